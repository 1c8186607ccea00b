#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class Jubilaeum;
}

// "Jubiläums suche": birthdays of several periods and the service anniversaries of the coming year, and
// the chosen lines printed.
class Jubilaeum : public QDialog
{
    Q_OBJECT
public:
    explicit Jubilaeum(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~Jubilaeum() override;

    int art() const;
    void JubilareSuchen();
    // Prints an empty line and the selected lines in list order; `alsPdf` saves them as a PDF file instead.
    void Drucken(bool alsPdf = false);
    // Stores the number of days, whichever way the dialog closes.
    void done(int ergebnis) override;

private:
    void artWaehlen(int art);

    SeitenKontext m_k;
    const QScopedPointer<Ui::Jubilaeum> m_ui;
};
