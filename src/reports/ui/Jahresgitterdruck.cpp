#include "Jahresgitterdruck.h"

#include "Papierseite.h"
#include "core/ui/Farben.h"
#include "reports/Jahresgitter.h"

#include <QLabel>

namespace {

using namespace papierseite;

// The days a month can have on the page: February always 29, hidden in other years.
constexpr std::array<int, 12> Monatslaenge = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QString zellenstil(const QColor& farbe, bool rand)
{
    return QStringLiteral("background-color: %1; border: %2;")
        .arg(farbe.name(), rand ? QStringLiteral("1px solid black") : QStringLiteral("none"));
}

} // namespace

Jahresgitterdruck::Jahresgitterdruck(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Einzelauswertung"));
    setWindowTitle(QStringLiteral("Auswertung drucken"));
    setFixedSize(px(BreiteTwips), px(HoeheTwips));
    setAutoFillBackground(true);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    setPalette(weiss);
    setFont(sansSerif(9.75));

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("txt_name"));
    m_name->setFont(sansSerif(12, true));
    m_name->move(px(120), px(120));

    auto* tag = new QLabel(QStringLiteral("Tag"), this);
    tag->setFont(schrift(QStringLiteral("Arial"), 6, false, true));
    tag->move(px(1095), px(480));
    tag->adjustSize();
    for (int d = 2; d <= 30; d += 2) {
        auto* nummer = new QLabel(QString::number(d), this);
        nummer->setFont(schrift(QStringLiteral("Arial"), 6));
        nummer->setAlignment(Qt::AlignCenter);
        // Centred above the day's column, which is wider than the number's box.
        nummer->setGeometry(twipsRechteck(1110 + 270 * (d - 1) + 45, 525, 195, 195));
    }

    QFont zellenschrift = sansSerif(7);
    for (int m = 1; m <= 12; ++m) {
        auto* monat = new QLabel(Auswertung::Monatsname(m), this);
        monat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        monat->setGeometry(twipsRechteck(-30, 705 + 300 * (m - 1), 1095, 270));
        for (int d = 1; d <= Monatslaenge[static_cast<std::size_t>(m - 1)]; ++d) {
            auto* zelle = new QLabel(this);
            zelle->setObjectName(QStringLiteral("Monat_%1(%2)").arg(m).arg(d));
            zelle->setAlignment(Qt::AlignCenter);
            zelle->setFont(zellenschrift);
            zelle->setGeometry(twipsRechteck(1110 + 270 * (d - 1), 720 + 300 * (m - 1), 285, 240));
            m_zellen[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(d - 1)] = zelle;
        }
    }

    const std::array<int, 4> zeilen = {4380, 4620, 4860, 5100};
    const std::array<QString, 8> namen = {QStringLiteral("Urlaub"),
                                          QStringLiteral("Freistellung"),
                                          QStringLiteral("Urlaubsperre"),
                                          QStringLiteral("Krankmeldung"),
                                          QStringLiteral("Fortbildung"),
                                          QStringLiteral("Dienstreise"),
                                          QStringLiteral("Kollision / Überschneidung"),
                                          QStringLiteral("kein Eintrag vorhanden")};
    for (std::size_t i = 0; i < 8; ++i) {
        const int links = i < 4 ? 1140 : 2610;
        const int oben = zeilen[i % 4];
        auto* feld = new QLabel(this);
        feld->setGeometry(twipsRechteck(links, oben, 195, 195));
        feld->setStyleSheet(zellenstil(Qt::white, true));
        if (i < m_legende.size()) {
            feld->setObjectName(QStringLiteral("LegendeColor(%1)").arg(i));
            m_legende[i] = feld;
        }
        auto* name = new QLabel(namen[i], this);
        name->setFont(sansSerif(8));
        name->move(px(links + 240), px(oben) - 1);
        name->adjustSize();
    }
    for (const auto& [text, oben] : {std::pair{QStringLiteral("¤ = kein Arbeitstag (innerhalb von Anträgen)"), 4380},
                                     std::pair{QStringLiteral("F = Feiertag"), 4620}}) {
        auto* erklaerung = new QLabel(text, this);
        erklaerung->setFont(sansSerif(8));
        erklaerung->move(px(5370), px(oben) - 1);
        erklaerung->adjustSize();
    }
}

QLabel* Jahresgitterdruck::zelle(int monat, int tag) const
{
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31)
        return nullptr;
    return m_zellen[static_cast<std::size_t>(monat - 1)][static_cast<std::size_t>(tag - 1)];
}

void Jahresgitterdruck::uebernehmen(const Jahresgitter& gitter, const Auswertung::Legende& legende,
                                    const QString& beschriftung, bool gitternetz)
{
    const QPalette pal;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            QLabel* feld = zelle(m, d);
            if (!feld)
                continue;
            const Jahresgitter::Zelle& z = gitter.zelle(m, d);
            const qint64 wert = z.farbe == Jahresgitter::Ungesetzt ? Jahresgitter::Weiss : z.farbe;
            feld->setStyleSheet(zellenstil(farben::ausWert(wert, pal), gitternetz));
            feld->setText(z.text);
        }
    }
    zelle(2, 29)->setVisible(QDate::isLeapYear(gitter.jahr()));
    for (std::size_t i = 0; i < m_legende.size(); ++i)
        m_legende[i]->setStyleSheet(zellenstil(farben::ausWert(legende[i]), true));
    m_name->setText(beschriftung);
    m_name->adjustSize();
}
