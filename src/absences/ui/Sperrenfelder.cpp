/*
 * Builds the grid of block date fields and the switch, and converts between those widgets and a
 * Sperrliste: liste() reads every pair and the switch, anzeigen() writes them back, and leeren()
 * shows a default Sperrliste through anzeigen(). Clicks and key presses in the fields are passed
 * on as signals carrying the block index, so the owning page or dialog decides what a click does.
 * The end fields are recoloured whenever the switch changes state.
 */
#include "Sperrenfelder.h"

#include "core/ui/Datumsfeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

Sperrenfelder::Sperrenfelder(QWidget* eltern)
    : QWidget(eltern), m_schalter(new QCheckBox(QStringLiteral("Sperren verwenden")))
{
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setVerticalSpacing(2);
    // Blocks fill the left column top to bottom, then the right one; the header row puts "von" in
    // columns 1 and 4 and "bis" in 2 and 5, leaving columns 0 and 3 for the numbers.
    constexpr int Zeilen = Sperrliste::Anzahl / 2;
    for (int spalte = 0; spalte < 2; ++spalte) {
        raster->addWidget(new QLabel(QStringLiteral("Sperre von")), 0, spalte * 3 + 1);
        auto* bis = new QLabel(QStringLiteral("bis einschl."));
        bis->setToolTip(QStringLiteral("bis einschließlich"));
        raster->addWidget(bis, 0, spalte * 3 + 2);
    }
    for (int i = 0; i < Sperrliste::Anzahl; ++i) {
        auto* von = new Datumsfeld;
        von->setObjectName(QStringLiteral("txt_SperreVon(%1)").arg(i));
        auto* bis = new Datumsfeld;
        bis->setObjectName(QStringLiteral("txt_SperreBis(%1)").arg(i));
        m_von[static_cast<std::size_t>(i)] = von;
        m_bis[static_cast<std::size_t>(i)] = bis;
        // If Anzahl is 20, Zeilen is 10, so block i = 13 lands in row 13 % 10 + 1 = 4 and starts
        // at column 13 / 10 * 3 = 3, labelled "14."; row 0 holds the headers.
        const int zeile = i % Zeilen + 1;
        const int spalte = i / Zeilen * 3;
        raster->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1)), zeile, spalte);
        raster->addWidget(von, zeile, spalte + 1);
        raster->addWidget(bis, zeile, spalte + 2);
        connect(von, &Datumsfeld::geklickt, this, [this, i] { emit datumGeklickt(i, false); });
        connect(bis, &Datumsfeld::geklickt, this, [this, i] { emit datumGeklickt(i, true); });
        connect(von, &Datumsfeld::tasteGedrueckt, this, &Sperrenfelder::tasteGedrueckt);
        connect(bis, &Datumsfeld::tasteGedrueckt, this, &Sperrenfelder::tasteGedrueckt);
    }
    // Only the date columns stretch, so the number labels keep their natural width.
    for (int spalte : {1, 2, 4, 5})
        raster->setColumnStretch(spalte, 1);
    m_schalter->setObjectName(QStringLiteral("Check_Urlaubsperren"));
    raster->addWidget(m_schalter, Zeilen + 1, 0, 1, 6);
    // clicked fires only on a user click, so schalterGeklickt reports a change only then; toggled
    // also fires when anzeigen() sets the switch, so the grey of the end fields follows loaded
    // data too.
    connect(m_schalter, &QCheckBox::clicked, this, &Sperrenfelder::schalterGeklickt);
    connect(m_schalter, &QCheckBox::toggled, this, &Sperrenfelder::endenFaerben);
    // Colours the ends once for the initial switch state, for which no toggled signal is sent.
    endenFaerben();
}

Sperrliste Sperrenfelder::liste() const
{
    Sperrliste l;
    for (std::size_t i = 0; i < m_von.size(); ++i) {
        l.von[i] = m_von[i]->datum();
        l.bis[i] = m_bis[i]->datum();
    }
    l.verwenden = m_schalter->isChecked();
    return l;
}

void Sperrenfelder::anzeigen(const Sperrliste& liste)
{
    for (std::size_t i = 0; i < m_von.size(); ++i) {
        m_von[i]->setDatum(liste.von[i]);
        m_bis[i]->setDatum(liste.bis[i]);
    }
    m_schalter->setChecked(liste.verwenden);
}

// Goes through anzeigen(), so a switch change recolours the end fields as on any load.
void Sperrenfelder::leeren()
{
    anzeigen({});
}

void Sperrenfelder::endenFaerben()
{
    // The end fields show in grey while the blocks are not in force.
    const QColor farbe =
        m_schalter->isChecked() ? QColor(Qt::black) : QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    for (Datumsfeld* feld : m_bis) {
        QPalette p = feld->palette();
        p.setColor(QPalette::Text, farbe);
        feld->setPalette(p);
    }
}
