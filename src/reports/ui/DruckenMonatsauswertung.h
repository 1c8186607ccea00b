#pragma once

#include "core/ui/SeitenKontext.h"
#include "reports/Monatsdiagramm.h"

#include <QDialog>

class QChartView;
class QPushButton;

// The print window of the monthly chart: a copy of the page's chart filling the window, printed as the window
// shows it on the default printer. The buttons at the top right are hidden while it prints.
class DruckenMonatsauswertung : public QDialog
{
    Q_OBJECT
public:
    DruckenMonatsauswertung(const SeitenKontext& kontext, const Monatsdiagramm::Werte& werte, const QString& titel,
                            int typ, QWidget* eltern = nullptr);

    // "Drucken" on the default printer, or "Als PDF speichern"; the window closes unless it was cancelled.
    void Drucken(bool alsPdf = false);
    QChartView* diagramm() const { return m_ansicht; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The chart over the whole window, the buttons at its right edge.
    void anordnen();

    SeitenKontext m_k;
    QChartView* m_ansicht;
    QPushButton* m_drucken;
    QPushButton* m_abbruch;
    QPushButton* m_alsPdf;
};
