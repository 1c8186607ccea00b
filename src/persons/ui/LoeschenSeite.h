#pragma once

#include "core/ui/Seite.h"

class NamensListe;
class QPushButton;

// "Löschen / Rücksetzen": removing a person, and resetting persons for the new year.
class LoeschenSeite : public Seite
{
    Q_OBJECT
public:
    explicit LoeschenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Entfernen": asks, then removes the chosen person; false when nothing was removed.
    bool PersonLoeschen();

private:
    NamensListe* m_loeschen;
    QPushButton* m_entfernen;
};
