#pragma once

#include "core/ui/SeitenKontext.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class QSpinBox;
struct Verbindungsstand;

// The options of the settings page that greet birthdays and report expiring contracts when a database's
// data are loaded, and "Suchen" for the contracts. Every change is stored at once.
class Erinnerungsoptionen : public QWidget
{
    Q_OBJECT
public:
    explicit Erinnerungsoptionen(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand);
    void zuruecksetzen();
    // The jobs of a load: the greeting and the contract report, as chosen, from one pass over the file.
    void datenbankGeladen();
    // "Suchen": the contract report, or that none was found.
    void VertraegeSuchen();

private:
    void hilfeSetzen();

    SeitenKontext m_k;
    QCheckBox* m_geburtstage;
    QCheckBox* m_vertraege;
    QSpinBox* m_tage;
    QPushButton* m_suchen;
};
