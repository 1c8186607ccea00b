#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class Exportdialog;
}

// "Exportieren…": a year's absences of all persons or of one as CSV for spreadsheets or as iCalendar for
// calendar programs. Sick notes are personal data: offered only with the view of them, never preset.
class Exportdialog : public QDialog
{
    Q_OBJECT
public:
    Exportdialog(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern = nullptr);
    ~Exportdialog() override;

    // Opens the dialog with the persons of the database, after the window's connection refresh.
    static void oeffnen(const SeitenKontext& kontext, QWidget* fenster);

    // "Exportieren": writes the file (replaced only by a complete one) and says how many entries it holds.
    bool Exportieren();

private:
    void dateiWaehlen();
    bool ics() const;
    // The name offered for `jahr` ("Abwesenheiten 2026"), without folder and extension.
    static QString angebotenerName(int jahr);
    void jahrGewaehlt();

    SeitenKontext m_k;
    const QScopedPointer<Ui::Exportdialog> m_ui;
    int m_namensJahr = 0; // the year in the offered file name
};
