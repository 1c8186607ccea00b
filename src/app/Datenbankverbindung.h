#pragma once

#include "core/Meldung.h"
#include "core/Verbindungsstand.h"

#include <optional>

class DatenZugriff;
class Einstellungen;
class Uhr;

// The main window's connection lifecycle without a widget: which file is current, the connection
// refresh and what it shows, the login state refresh, creating a database, the compatibility and
// version checks. Each step returns what the user must be told; questions and dialogs between two
// steps are the window's.
class Datenbankverbindung
{
public:
    struct Ergebnis
    {
        bool ok = false;
        std::optional<Meldung> meldung;
        bool zeitschloss = false; // refused by the time lock: the window is reset
    };

    Datenbankverbindung(Einstellungen& einstellungen, DatenZugriff& zugriff, Uhr& uhr);

    const Verbindungsstand& stand() const { return m_stand; }
    bool istVerbunden() const { return m_stand.verbunden(); }

    // The connection refresh: opens the current file with its checks and computes what the window shows.
    // On success the file stays open for the caller; below level 1 nothing is shown. A refusal gives its
    // message, sets the level to -2 and leaves nothing shown.
    Ergebnis VerbindungAuffrischen();
    // The reset of a switch or logout: nothing connected, nobody logged in, no conversion offered.
    void zuruecksetzen();
    // The state refresh of the login on the current file; a refused file gives its message.
    Ergebnis ZustandAktualisieren();

    // Sets or releases the exclusive lock on the refreshed (open) file and closes it.
    bool exklusivSetzen(bool sperren);

    // "InitDir" and "UPD_File" of a chosen file.
    void dateiMerken(const QString& datei);
    // Takes the current database from a recent-list entry, split at its last separator.
    void topTenUebernehmen(const QString& eintrag);
    QString startOrdner() const;

    // Writes a new database with header only; the old file stays until the new one is complete.
    Ergebnis erstellen(const QString& datei, const QString& bezeichnung, double zufall);

    // After an activation: the database is older and should be converted.
    std::optional<Meldung> konvertierungsMeldung() const;
    // After an activation or a switch: the database was made for a newer version, or may not fit.
    std::optional<Meldung> versionsMeldung(bool wechsel) const;

private:
    Einstellungen& m_einstellungen;
    DatenZugriff& m_zugriff;
    Uhr& m_uhr;
    Verbindungsstand m_stand;
};
