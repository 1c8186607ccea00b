#include "MonatsuebersichtSeite.h"

#include "DruckenMonatsauswertung.h"
#include "Symbole.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "reports/Auswertung.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>

namespace {

const QString Tools = QStringLiteral("Tools");

} // namespace

MonatsuebersichtSeite::MonatsuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_monat(new QComboBox), m_jahr(new QComboBox), m_typ(new QComboBox),
      m_auswerten(new QPushButton(QStringLiteral("Auswerten"))),
      m_druckvorschau(new QPushButton(QStringLiteral("Druckvorschau"))), m_ansicht(new QChartView)
{
    const QDate heute = m_k.uhr.heute();
    m_monat->setObjectName(QStringLiteral("Combo_Monat"));
    m_monat->setToolTip(QStringLiteral("Auszuwertender Monat"));
    for (int m = 1; m <= 12; ++m)
        m_monat->addItem(Auswertung::Monatsname(m));
    m_monat->setCurrentIndex(heute.month() - 1);
    m_jahr->setObjectName(QStringLiteral("Combo_Jahr(1)"));
    m_jahr->setToolTip(QStringLiteral("Auszuwertendes Jahr"));
    for (int j = heute.year() - 3; j <= heute.year() + 2; ++j)
        m_jahr->addItem(QString::number(j));
    m_jahr->setCurrentText(QString::number(heute.year()));
    m_typ->setObjectName(QStringLiteral("Combo_chartType"));
    m_typ->setToolTip(QStringLiteral("Wahl der Darstellung"));
    const QStringList typen = {QStringLiteral("2D Darstellung"), QStringLiteral("3D Darstellung"),
                               QStringLiteral("Tortendiagramm")};
    for (int i = 0; i < typen.size(); ++i)
        m_typ->addItem(symbole::diagramm(i), typen.at(i));
    m_typ->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_monat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_typ->setCurrentIndex(std::clamp(m_k.einstellungen.zahl(Tools, QStringLiteral("Combo_chartType"), 0), 0, 2));
    m_auswerten->setObjectName(QStringLiteral("cmd_Auswerten_2"));
    m_auswerten->setToolTip(QStringLiteral("Daten auslesen bzw. Aktualisieren"));
    m_auswerten->setEnabled(false);
    m_druckvorschau->setObjectName(QStringLiteral("cmd_Drucken2"));
    m_druckvorschau->setToolTip(QStringLiteral("Diagramm drucken"));
    m_druckvorschau->setEnabled(false);
    m_ansicht->setObjectName(QStringLiteral("MSChart"));
    m_ansicht->setToolTip(QStringLiteral("Grafische Übersicht eines Monats"));
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setMinimumHeight(150);

    // The commands keep their whole captions at the smallest window; the lists give way.
    for (QPushButton* k : {m_auswerten, m_druckvorschau})
        k->setMinimumWidth(k->sizeHint().width());
    auto* l = new QGridLayout(this);
    // The chart type below the month: side by side they do not fit the smallest window.
    l->addWidget(m_monat, 0, 0);
    l->addWidget(m_jahr, 0, 1);
    l->addWidget(m_auswerten, 0, 2);
    l->addWidget(m_typ, 1, 0, 1, 2);
    l->addWidget(m_druckvorschau, 1, 2);
    l->setColumnStretch(3, 1);
    l->addWidget(m_ansicht, 2, 0, 1, 4);
    l->setRowStretch(2, 1);

    connect(m_auswerten, &QPushButton::clicked, this, &MonatsuebersichtSeite::MonatsDiagrammErstellen);
    connect(m_typ, &QComboBox::activated, this, &MonatsuebersichtSeite::DarstellungSetzen);
    connect(m_druckvorschau, &QPushButton::clicked, this, &MonatsuebersichtSeite::Druckvorschau);
    zeichnen();
}

QChart* MonatsuebersichtSeite::chart() const
{
    return m_ansicht->chart();
}

void MonatsuebersichtSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_auswerten->setEnabled(stand.frei(QStringLiteral("Auswerten")));
    m_druckvorschau->setEnabled(stand.frei(QStringLiteral("Auswertung Druckvorschau")));
}

void MonatsuebersichtSeite::zuruecksetzen()
{
    m_auswerten->setEnabled(false);
    m_druckvorschau->setEnabled(false);
    m_werte.fill(0);
    m_titel = QStringLiteral(" ");
    zeichnen();
}

void MonatsuebersichtSeite::MonatsDiagrammErstellen()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int monat = m_monat->currentIndex() + 1;
    const int jahr = m_jahr->currentText().toInt();
    m_werte.fill(0);
    if (m_k.fenster.VerbindungAuffrischen()) {
        if (const auto werte = Monatsdiagramm::MonatsDiagrammErstellen(m_k.zugriff, monat, jahr))
            m_werte = *werte;
    }
    m_k.zugriff.DatenbankSchliessen();
    m_titel = m_monat->currentText() + u' ' + m_jahr->currentText();
    zeichnen();
    QGuiApplication::restoreOverrideCursor();
}

void MonatsuebersichtSeite::DarstellungSetzen(int typ)
{
    m_k.einstellungen.schreiben(Tools, QStringLiteral("Combo_chartType"), typ);
    zeichnen();
    m_ansicht->setFocus();
}

void MonatsuebersichtSeite::zeichnen()
{
    // A new chart each time: the chart view takes it over and drops the old one.
    QChart* diagramm =
        diagrammBauen(m_werte, m_titel, m_typ->currentIndex(), Auswertung::LegendeLesen(m_k.einstellungen));
    QChart* alt = m_ansicht->chart();
    m_ansicht->setChart(diagramm);
    delete alt;
}

QChart* MonatsuebersichtSeite::diagrammBauen(const Monatsdiagramm::Werte& werte, const QString& titel, int typ,
                                             const Auswertung::Legende& legende)
{
    auto* diagramm = new QChart;
    diagramm->setTitle(titel);
    diagramm->setAnimationOptions(QChart::NoAnimation);
    diagramm->setMargins(QMargins(4, 4, 4, 4));
    const auto& beschriftungen = Monatsdiagramm::Beschriftungen();
    if (typ == 2) {
        auto* torte = new QPieSeries;
        for (std::size_t i = 0; i < beschriftungen.size(); ++i) {
            // Each kind in its colour of the evaluations, its number on its slice; a kind without days has no
            // slice to name.
            auto* stueck = torte->append(QString::number(werte[i]), werte[i]);
            const auto index = static_cast<std::size_t>(Monatsdiagramm::Legendenfarben()[i]);
            const QColor farbe = farben::ausWert(legende[index]);
            stueck->setColor(farbe);
            stueck->setBorderColor(farbe.darker(150));
            stueck->setLabelVisible(werte[i] > 0);
            stueck->setLabelPosition(QPieSlice::LabelInsideHorizontal);
            stueck->setLabelColor(qGray(farbe.rgb()) < 128 ? Qt::white : Qt::black);
        }
        diagramm->addSeries(torte);
        // The legend names the kinds; the slices carry the numbers.
        const QList<QLegendMarker*> marken = diagramm->legend()->markers(torte);
        for (qsizetype i = 0; i < marken.size() && i < qsizetype(beschriftungen.size()); ++i)
            marken[i]->setLabel(beschriftungen[static_cast<std::size_t>(i)]);
        diagramm->legend()->setVisible(true);
        diagramm->legend()->setAlignment(Qt::AlignRight);
    } else {
        auto* satz = new QBarSet(QString());
        for (int wert : werte)
            *satz << wert;
        if (typ == 1) {
            // A raised look: the bars shaded from light to dark with a darker edge.
            QLinearGradient verlauf(0, 0, 1, 0);
            verlauf.setCoordinateMode(QGradient::ObjectMode);
            verlauf.setColorAt(0.0, QColor(150, 180, 235));
            verlauf.setColorAt(0.6, QColor(60, 100, 190));
            verlauf.setColorAt(1.0, QColor(25, 50, 120));
            satz->setBrush(verlauf);
            satz->setPen(QPen(QColor(20, 35, 90), 2));
        }
        auto* reihe = new QBarSeries;
        reihe->append(satz);
        diagramm->addSeries(reihe);
        auto* kategorien = new QBarCategoryAxis;
        for (const QString& b : beschriftungen)
            kategorien->append(b);
        // Seven names side by side do not fit a narrow window; slanted and whole they do.
        kategorien->setLabelsAngle(-60);
        kategorien->setTruncateLabels(false);
        QFont schrift = kategorien->labelsFont();
        schrift.setPointSizeF(7.5);
        kategorien->setLabelsFont(schrift);
        diagramm->addAxis(kategorien, Qt::AlignBottom);
        reihe->attachAxis(kategorien);
        // Whole numbers on the axis: at most five steps of a whole size.
        auto* achse = new QValueAxis;
        const int hoechster = std::max(1, *std::max_element(werte.begin(), werte.end()));
        const int schritt = (hoechster + 4) / 5;
        const int oben = (hoechster + schritt - 1) / schritt * schritt;
        achse->setRange(0, oben);
        achse->setTickCount(oben / schritt + 1);
        achse->setLabelFormat(QStringLiteral("%d"));
        diagramm->addAxis(achse, Qt::AlignLeft);
        reihe->attachAxis(achse);
        diagramm->legend()->setVisible(false);
    }
    return diagramm;
}

void MonatsuebersichtSeite::Druckvorschau()
{
    DruckenMonatsauswertung fenster(m_k, m_werte, m_titel, m_typ->currentIndex(), this);
    m_k.dialoge.zeigen(fenster);
}
