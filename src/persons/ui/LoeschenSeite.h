#pragma once

#include "core/ui/Seite.h"

#include <array>

class NamensListe;
class QCheckBox;
class QComboBox;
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
    // "Person Rücksetzen" (false) or "alle Personen Rücksetzen" (true): asks, resets and reloads.
    bool Ruecksetzen(bool alle);

private:
    void optionenAnwenden();

    NamensListe* m_loeschen;
    QPushButton* m_entfernen;
    NamensListe* m_ruecksetzen;
    QComboBox* m_jahrgang;
    std::array<QCheckBox*, 10> m_optionen{};
    std::array<QPushButton*, 2> m_reset{};
};
