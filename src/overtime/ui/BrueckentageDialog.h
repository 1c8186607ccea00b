#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class BrueckentageDialog;
}

// "Brückentage": one period entered as a vacation request or leave for every person at once.
class BrueckentageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BrueckentageDialog(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~BrueckentageDialog() override;

    // "Übernehmen": checks, asks (twice on a second run) and stores for everybody.
    bool Uebernehmen();

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void datumWaehlen(bool ende);
    void anzahlZeigen();
    void artGewaehlt();
    void genehmigungPruefen();

    const QScopedPointer<Ui::BrueckentageDialog> m_ui;
    SeitenKontext m_k;
    int m_laeufe = 0;
};
