#pragma once

#include "core/ui/Seite.h"

class Personenfelder;
class QLabel;
class QLineEdit;
class QPushButton;
class Schreibschutz;

// "Erstaufnahme": a new person with all its fields, stored by "Übernehmen".
class ErstaufnahmeSeite : public Seite
{
    Q_OBJECT
public:
    explicit ErstaufnahmeSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Übernehmen": creates the person; false when nothing was stored.
    bool NeuSpeichern();
    // "alles löschen": asks, then empties the page.
    void NeuLoeschen();
    void ArbeitstageWaehlen();

private:
    void leeren();
    void datumWaehlen(int index);
    void markieren();

    QLabel* m_neuId;
    QLineEdit* m_name;
    Personenfelder* m_felder;
    QLabel* m_arbeitstage;
    QPushButton* m_speichern;
    Schreibschutz* m_schutz = nullptr;
};
