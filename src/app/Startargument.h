#pragma once

#include <QString>

class Einstellungen;

// The one optional command-line argument: a database file to open at start.
namespace Startargument {

struct Ergebnis
{
    enum class Art
    {
        Keines,      // no argument
        Uebernommen, // stored as the database to open at start
        Ignoriert,   // a file name without a folder
        Ungueltig    // not a database file: `meldung` says so
    };
    Art art = Art::Keines;
    QString meldung;
    QString titel;
};

// Removes one leading and one trailing double quote; a "file:" URL stands for its local path. A ".upd" file (any case) longer than 9999
// bytes is stored as "InitDir"/"UPD_File" with "Check_AutoGo" = 1 (section "UrlaubPfad").
Ergebnis auswerten(const QString& argument, Einstellungen& einstellungen);

} // namespace Startargument
