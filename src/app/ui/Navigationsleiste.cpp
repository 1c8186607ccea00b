#include "Navigationsleiste.h"

#include "app/Navigationsstil.h"
#include "core/ui/Farben.h"

#include <QListWidget>

#include <algorithm>

namespace {

// Captions wider than the bar wrap at their blanks, so the pages keep their room; the bar only grows
// for a single word that would not fit.
constexpr int MindestBreite = 1860 / 15;

} // namespace

Navigationsleiste::Navigationsleiste(const std::vector<Gruppe>& gruppen, QWidget* eltern)
    : QToolBox(eltern), m_letzterPunkt(gruppen.size(), 0)
{
    setObjectName(QStringLiteral("MenueBar"));
    QFont klein = font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    setFont(klein);

    int breite = MindestBreite;
    for (std::size_t g = 0; g < gruppen.size(); ++g) {
        auto* punkte = new QListWidget;
        punkte->setObjectName(QStringLiteral("MenueBar_Gruppe(%1)").arg(g + 1));
        // Every caption is shown whole: never a horizontal scroll bar, long captions wrap.
        punkte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        punkte->setWordWrap(true);
        punkte->setTextElideMode(Qt::ElideNone);
        punkte->setResizeMode(QListView::Adjust);
        punkte->setMouseTracking(true);
        punkte->addItems(gruppen[g].punkte);
        const int gruppe = static_cast<int>(g) + 1;
        connect(punkte, &QListWidget::itemClicked, this,
                [this, gruppe, punkte](QListWidgetItem* item) { emit punktGewaehlt(gruppe, punkte->row(item) + 1); });
        addItem(punkte, gruppen[g].caption);

        const QFontMetrics metrik(punkte->font());
        const int rand = 2 * punkte->frameWidth() + 2 * punkte->spacing() + 12;
        for (const QString& p : gruppen[g].punkte) {
            for (const QString& wort : p.split(u' '))
                breite = std::max(breite, metrik.horizontalAdvance(wort) + rand);
        }
    }
    // The group headers are never cut either; the style draws a slanted edge beside their text.
    const QFontMetrics kopfMetrik(font());
    for (const Gruppe& gruppe : gruppen)
        breite = std::max(breite, kopfMetrik.horizontalAdvance(gruppe.caption) + 48);
    setFixedWidth(breite);
    connect(this, &QToolBox::currentChanged, this, &Navigationsleiste::gruppeGewaehlt);
    stilAnwenden(Navigationsstil{});
}

Navigationsleiste::~Navigationsleiste()
{
    // The box changes its current group while its lists are destroyed; nobody is to hear of it.
    blockSignals(true);
}

void Navigationsleiste::stilAnwenden(const Navigationsstil& stil)
{
    const bool flach = stil.darstellung == 0;
    QString kopf;
    QString punkte;
    if (stil.standard) {
        kopf = flach ? QStringLiteral("QToolBox::tab { border: 1px solid palette(mid); background: palette(button); }")
                     : QString();
        punkte = QStringLiteral("QListWidget::item:hover { background: palette(midlight); }"
                                "QListWidget::item:selected { background: palette(highlight); "
                                "color: palette(highlighted-text); }");
    } else {
        auto name = [&stil](int rolle) { return farben::ausWert(stil.farben[static_cast<std::size_t>(rolle)]).name(); };
        const QColor aktiv = farben::ausWert(stil.farben[Navigationsstil::Aktiv]);
        const QString aktivSchrift = qGray(aktiv.rgb()) < 128 ? QStringLiteral("white") : QStringLiteral("black");
        kopf =
            QStringLiteral("QToolBox::tab { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, "
                           "stop:1 %2); color: %3; %4 }")
                .arg(name(Navigationsstil::KopfVon), name(Navigationsstil::KopfBis), name(Navigationsstil::KopfSchrift),
                     flach ? QStringLiteral("border: 1px solid %1;").arg(name(Navigationsstil::KopfBis))
                           : QStringLiteral("border: 2px outset %1;").arg(name(Navigationsstil::KopfVon)));
        punkte = QStringLiteral("QListWidget { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                                "stop:1 %2); color: %3; }"
                                "QListWidget::item:hover { background: %4; }"
                                "QListWidget::item:selected { background: %5; color: %6; }")
                     .arg(name(Navigationsstil::FlaecheVon), name(Navigationsstil::FlaecheBis),
                          name(Navigationsstil::PunktSchrift), name(Navigationsstil::Hover),
                          name(Navigationsstil::Aktiv), aktivSchrift);
    }
    setStyleSheet(kopf);
    for (int g = 0; g < count(); ++g) {
        if (auto* liste = qobject_cast<QListWidget*>(widget(g))) {
            liste->setStyleSheet(punkte);
            liste->setFrameShape(flach ? QFrame::NoFrame : QFrame::StyledPanel);
        }
    }
}

int Navigationsleiste::anzahlPunkte(int gruppe) const
{
    const auto* liste = qobject_cast<const QListWidget*>(widget(gruppe - 1));
    return liste ? liste->count() : 0;
}

int Navigationsleiste::letzterPunkt(int gruppe) const
{
    if (gruppe < 1 || gruppe > anzahlGruppen())
        return 0;
    return m_letzterPunkt[static_cast<std::size_t>(gruppe - 1)];
}

void Navigationsleiste::markieren(int gruppe, int punkt)
{
    if (gruppe < 1 || gruppe > anzahlGruppen())
        return;
    const QSignalBlocker sperre(this);
    setCurrentIndex(gruppe - 1);
    if (auto* liste = qobject_cast<QListWidget*>(widget(gruppe - 1)))
        liste->setCurrentRow(punkt - 1);
    m_letzterPunkt[static_cast<std::size_t>(gruppe - 1)] = punkt;
}

void Navigationsleiste::gruppeGewaehlt(int index)
{
    // A group not shown since the start only opens; the page stays.
    const int punkt = letzterPunkt(index + 1);
    if (punkt > 0)
        emit punktGewaehlt(index + 1, punkt);
}
