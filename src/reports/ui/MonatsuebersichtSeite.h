#pragma once

#include "core/ui/Seite.h"
#include "reports/Auswertung.h"
#include "reports/Monatsdiagramm.h"

class QChart;
class QChartView;
class QComboBox;
class QPushButton;

// "Zusammenfassung Monatsauswertung": the person-days of seven categories in one month as a chart, in
// bars or as a pie.
class MonatsuebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit MonatsuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Auswerten": the values of the chosen month and year; the title names them.
    void MonatsDiagrammErstellen();
    // 0 "2D Darstellung", 1 "3D Darstellung", 2 "Tortendiagramm".
    void DarstellungSetzen(int typ);

    // "Druckvorschau": the chart in the print window, modal.
    void Druckvorschau();
    // The chart of `werte` under `titel` in one of the three types; the caller owns it.
    // The pie takes the evaluations' legend colours and names each slice's value.
    static QChart* diagrammBauen(const Monatsdiagramm::Werte& werte, const QString& titel, int typ,
                                 const Auswertung::Legende& legende);

    const Monatsdiagramm::Werte& werte() const { return m_werte; }
    QChart* chart() const;

private:
    void zeichnen();

    QComboBox* m_monat;
    QComboBox* m_jahr;
    QComboBox* m_typ;
    QPushButton* m_auswerten;
    QPushButton* m_druckvorschau;
    QChartView* m_ansicht;
    Monatsdiagramm::Werte m_werte{};
    QString m_titel;
};
