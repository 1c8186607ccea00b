#include "Antragsformularseite.h"

#include "Papierseite.h"
#include "core/ui/Farben.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

using namespace papierseite;

QPalette textfarbe(QPalette p, qint64 wert)
{
    p.setColor(QPalette::WindowText, farben::ausWert(wert));
    return p;
}

constexpr std::array<int, 9> ZeilenOben = {2340, 2730, 3120, 3540, 3960, 4380, 4770, 5190, 5610};
constexpr std::array<int, 9> LinienY = {2640, 3030, 3420, 3840, 4260, 4680, 5070, 5490, 5910};

} // namespace

Antragsformularseite::Antragsformularseite(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(px(BreiteTwips), px(HoeheTwips));
    setAutoFillBackground(true);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::Base, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    weiss.setColor(QPalette::Text, Qt::black);
    setPalette(weiss);
    setFont(sansSerif(9.75));

    m_firma = new QLabel(QStringLiteral("Name der Firma"), this);
    m_firma->setObjectName(QStringLiteral("txt_Firma"));
    m_firma->setGeometry(twipsRechteck(150, 30, 7425, 330));
    m_firma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_firma->setFont(sansSerif(12, true));
    m_firma->setPalette(textfarbe(m_firma->palette(), 0x000040));

    m_titel = new QLabel(QStringLiteral("Urlaubsantrag "), this);
    m_titel->setObjectName(QStringLiteral("LabelTitel"));
    m_titel->setFont(sansSerif(24, true, true));
    m_titel->setPalette(textfarbe(m_titel->palette(), 0x0000C0));
    m_titel->move(0, px(150));
    m_titel->adjustSize();

    text(QStringLiteral("Name"), 120, 675, 9.75);
    auto feld = [this](const QString& name, int x, int y, int b, int h, qreal punkt, bool fett, Qt::Alignment a) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setGeometry(twipsRechteck(x, y, b, h));
        f->setFont(sansSerif(punkt, fett));
        f->setAlignment(a | Qt::AlignVCenter);
        return f;
    };
    m_name = feld(QStringLiteral("txt_Name"), 120, 900, 4275, 330, 12, true, Qt::AlignLeft);
    text(QStringLiteral("Personalnummer"), 4800, 525, 9.75);
    m_personalnummer = feld(QStringLiteral("txt_PersonalNummer"), 6420, 480, 1155, 375, 12, true, Qt::AlignHCenter);
    text(QStringLiteral("Gesamturlaub"), 5040, 930, 9.75);
    m_gesamturlaub = feld(QStringLiteral("txt_Geamturlaub"), 6420, 930, 1155, 300, 9.75, true, Qt::AlignHCenter);
    text(QStringLiteral("verfügbarer Resturlaub"), 4260, 1290, 9.75);
    m_resturlaub = feld(QStringLiteral("txt_Resturlaub"), 6420, 1290, 1155, 300, 9.75, true, Qt::AlignHCenter);
    text(QStringLiteral("Ich beantrage folgenden Urlaub"), 60, 1470, 9.75, true);
    text(QStringLiteral("Zeitraum von - bis"), 120, 1920, 9.75);
    text(QStringLiteral("Anzahl Tage"), 6300, 1980, 9.75);

    for (std::size_t j = 0; j < ZeilenOben.size(); ++j) {
        const int oben = ZeilenOben[j];
        m_vonBis[j] = feld(QStringLiteral("Text_VonBis(%1)").arg(j), 120, oben, 5925, 285, 9.75, false, Qt::AlignLeft);
        m_vonBis[10 + j] = feld(QStringLiteral("Text_VonBis(%1)").arg(10 + j), j == 8 ? 6360 : 6330, oben, 1005, 285,
                                9.75, false, Qt::AlignHCenter);
    }
    m_vonBis[9] = feld(QStringLiteral("Text_VonBis(9)"), 6360, 6000, 1035, 285, 9.75, true, Qt::AlignHCenter);
    for (QLineEdit* z : m_vonBis)
        z->setFrame(false);

    text(QStringLiteral("Datum / Unterschrift Antragsteller"), 180, 6420, 9.75);
    text(QStringLiteral("Gesamttage"), 6240, 6375, 9.75);

    text(QStringLiteral("Bemerkungen"), 180, 6720, 9.75);

    const std::array<std::pair<int, int>, 3> boxen = {{{120, 2055}, {2340, 1935}, {4440, 1995}}};
    const std::array<QString, 3> entscheidungen = {
        QStringLiteral("Antrag genehmigt"), QStringLiteral("Antrag abgelehnt"), QStringLiteral("Antrag geändert")};
    const std::array<int, 3> indizes = {0, 1, 3};
    for (std::size_t i = 0; i < boxen.size(); ++i) {
        auto* box = new QCheckBox(entscheidungen[i], this);
        box->setObjectName(QStringLiteral("Check(%1)").arg(indizes[i]));
        box->setGeometry(twipsRechteck(boxen[i].first, 8205, boxen[i].second, 315));
        box->setFont(schrift(QStringLiteral("Arial"), 9.75, false, true));
        m_entscheidung[static_cast<std::size_t>(indizes[i])] = box;
    }
    auto* uebernommen = new QCheckBox(QStringLiteral("Anträge in TAVINOR übernommen, am") + QString(21, u' ') +
                                          QStringLiteral("um") + QString(21, u' ') + QStringLiteral("Uhr"),
                                      this);
    uebernommen->setObjectName(QStringLiteral("Check(2)"));
    uebernommen->setGeometry(twipsRechteck(60, 9660, 7515, 315));
    uebernommen->setFont(schrift(QStringLiteral("Arial"), 9.75, false, true));
    m_entscheidung[2] = uebernommen;

    auto* datum = text(QStringLiteral("Datum / Unterschrift"), 120, 9165, 12);
    datum->setObjectName(QStringLiteral("lbl_UnterschriftArbeitgeber"));
}

QLabel* Antragsformularseite::text(const QString& inhalt, int x, int y, qreal punkt, bool fett)
{
    auto* l = new QLabel(inhalt, this);
    l->setFont(sansSerif(punkt, fett));
    l->move(px(x), px(y));
    l->adjustSize();
    return l;
}

void Antragsformularseite::setJahr(const QString& jahr)
{
    m_titel->setText(QStringLiteral("Urlaubsantrag ") + jahr);
    m_titel->adjustSize();
}

void Antragsformularseite::setFirma(const QString& text)
{
    m_firma->setText(text);
}

void Antragsformularseite::anzeigen(const Antragsformular::Inhalt& inhalt)
{
    m_name->setText(inhalt.name);
    m_personalnummer->setText(inhalt.personalnummer);
    m_gesamturlaub->setText(inhalt.gesamturlaub);
    m_resturlaub->setText(inhalt.resturlaub);
    // Rows the form leaves free keep what they show (the preview's hint, a text typed in).
    auto setzen = [](QLineEdit* feld, const QString& text) {
        if (!text.isEmpty())
            feld->setText(text);
    };
    for (std::size_t j = 0; j < Antragsformular::Zeilen; ++j) {
        setzen(m_vonBis[j], inhalt.zeitraum[j]);
        setzen(m_vonBis[10 + j], inhalt.tage[j]);
    }
    setzen(m_vonBis[9], inhalt.gesamttage);
}

void Antragsformularseite::zeilenLeeren()
{
    for (QLineEdit* z : m_vonBis)
        z->clear();
}

void Antragsformularseite::kopfLeeren()
{
    for (QLineEdit* f : {m_name, m_personalnummer, m_gesamturlaub, m_resturlaub})
        f->clear();
}

void Antragsformularseite::paintEvent(QPaintEvent*)
{
    // The header band and the remarks box are painted on the sheet, under the fields and captions.
    QPainter maler(this);
    // The band and the box are wider than the sheet: on screen the widget's edge cuts them, and on paper too,
    // so that they keep off the page margin.
    maler.setClipRect(rect(), Qt::IntersectClip);
    maler.fillRect(twipsRechteck(0, 0, 7875, 1725), QPalette().color(QPalette::Button)); // Label1
    maler.fillRect(twipsRechteck(0, 6690, 7935, 1365), farben::ausWert(0xC0FFFF));       // Label2
    const QPen duenn(Qt::black, 1);
    maler.setPen(duenn);
    auto linie = [&](int x1, int y, int x2) { maler.drawLine(QPointF(px(x1), px(y)), QPointF(px(x2), px(y))); };
    for (const int y : LinienY) {
        linie(120, y, 6000);
        linie(6315, y, 7315);
    }
    linie(0, 7305, 7860);
    linie(0, 7710, 7860);
    linie(6240, 6315, 7380);
    linie(6240, 6345, 7380);
    linie(180, 6360, 4140);
    linie(120, 9105, 4080);
    linie(4680, 9105, 7500);
    maler.setPen(QPen(Qt::black, 3));
    linie(0, 8070, 8070);
}
