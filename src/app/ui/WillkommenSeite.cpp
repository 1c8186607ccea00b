/*
 * Builds the welcome page: a centred title picture over a clickable version label that opens the
 * about message. The picture comes from the "Tools"/"UserPicture" setting, falls back to a painted
 * picture when that file is unset, missing or unreadable, and is reloaded whenever that setting
 * changes.
 */
#include "WillkommenSeite.h"

#include "core/Einstellungen.h"
#include "core/Version.h"
#include "core/ui/Dialoge.h"
#include "core/ui/KlickLabel.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Painted at the same 560x300 bound that titelbildLaden scales to, so the fallback is shown at its
// own size.
QPixmap eingebautesTitelbild()
{
    QPixmap bild(560, 300);
    QPainter maler(&bild);
    QLinearGradient verlauf(0, 0, 560, 300);
    verlauf.setColorAt(0, QColor(0x1f, 0x3c, 0x88));
    verlauf.setColorAt(1, QColor(0x9f, 0xc5, 0xe8));
    maler.fillRect(bild.rect(), verlauf);
    maler.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    maler.setFont(f);
    maler.drawText(QRect(0, 70, 560, 80), Qt::AlignCenter, QStringLiteral("TAVINOR"));
    f.setPointSize(14);
    f.setBold(false);
    maler.setFont(f);
    maler.drawText(QRect(0, 160, 560, 40), Qt::AlignCenter, QStringLiteral("Urlaub und Abwesenheiten im Blick"));
    return bild;
}

} // namespace

WillkommenSeite::WillkommenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_titelbild(new QLabel)
{
    // The title picture gets stretch 1 and the logo none, so extra height goes to the picture.
    auto* l = new QVBoxLayout(this);
    m_titelbild->setObjectName(QStringLiteral("Titelbild"));
    m_titelbild->setAlignment(Qt::AlignCenter);
    l->addWidget(m_titelbild, 1);
    auto* logo = new KlickLabel(QStringLiteral("TAVINOR – Version %1").arg(version::text()));
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setCursor(Qt::PointingHandCursor);
    logo->setAlignment(Qt::AlignCenter);
    connect(logo, &KlickLabel::geklickt, this, [this] { ueberZeigen(m_k.dialoge); });
    l->addWidget(logo);
    // Called last, once m_titelbild has been created and placed.
    titelbildLaden();
}

void WillkommenSeite::einstellungGeaendert(const QString& abschnitt, const QString& schluessel)
{
    // Every other setting is ignored here.
    if (abschnitt == QStringLiteral("Tools") && schluessel == QStringLiteral("UserPicture"))
        titelbildLaden();
}

void WillkommenSeite::titelbildLaden()
{
    // A picture that cannot be loaded falls back to the built-in one.
    const QString datei = m_k.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("UserPicture"));
    QPixmap bild;
    if (datei.isEmpty() || !QFileInfo::exists(datei) || !bild.load(datei))
        bild = eingebautesTitelbild();
    // boundedTo only shrinks: a 400x200 file stays 400x200, while a 1120x900 one is fitted into
    // 560x300 and keeps its aspect ratio, giving 373x300.
    m_titelbild->setPixmap(
        bild.scaled(QSize(560, 300).boundedTo(bild.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void WillkommenSeite::ueberZeigen(Dialoge& dialoge)
{
    dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("Über TAVINOR"),
                    QStringLiteral("TAVINOR\nVersion %1\n\nUrlaub, Freistellungen, Krankmeldungen und weitere "
                                   "Abwesenheiten Ihrer Mitarbeiter in einer Datei.")
                        .arg(version::text()));
}
