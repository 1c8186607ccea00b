#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class DatenZugriff;
class Einstellungen;
class Uhr;

// Keeping a database file in order: the safety copy, the conversion of files written by older versions,
// the description, and the removal of expired red-list entries.
namespace Wartung {

// "Sicherheitskopie von " and the file name, in the database's folder.
QString KopieName(const QString& datenbankPfad);

// The copy made before a year change of all persons: "Sicherheitskopie von NAME vor Rückstellung
// 2026-12-31 17.05", with " (2)" and on when that name is taken; it never replaces any file.
QString KopieVorRueckstellung(const QString& datenbankPfad, const QDateTime& zeit, int nummer = 1);
// Makes that copy of the current database; its path, or empty with the reason in Fehlerbeschreibung.
QString SicherheitskopieVorRueckstellung(DatenZugriff& zugriff, const Uhr& uhr);

// The copy of the current database file. A manual copy is made every time; the automatic one once a day
// (the date is kept per database in section "Safety Copy", also after a failed copy). The new copy is
// written completely beside the old one and only then takes its place, so a failed copy never destroys
// the previous one. False with the reason in Fehlerbeschreibung on failure. Does not open the database.
bool SicherheitskopieErstellen(DatenZugriff& zugriff, Einstellungen& einstellungen, const Uhr& uhr, bool manuell);

// "Soll die aktuelle Datenbank auf die TAVINOR Version … gesetzt werden um 100% kompatibel zu werden?"
QString KonvertierungsFrage();

struct Konvertierung
{
    bool ok = false;
    QStringList aenderungen; // the lines of the change list, in order
    // "Folgendes wurde geändert...", an empty line and the change list.
    QString bericht() const;
};
// Brings an older file to the current layout: each outstanding step once, then the current version, the
// identification text and all step flags. A record that fails is passed over; the result is then false.
Konvertierung DatenbankKonvertieren(DatenZugriff& zugriff);

// Stores a new description (cut to 50 characters; a single blank clears it) and stamps the header with
// the user. False for an empty text, a refusal or a file error (in Fehlerbeschreibung).
bool BezeichnungAendern(DatenZugriff& zugriff, const QString& text, const QString& benutzer);

// Empties, in place, every red-list entry marked for automatic removal whose end date is today or past.
// Returns the number of entries removed.
int RoteListeBereinigen(DatenZugriff& zugriff, const Uhr& uhr);

} // namespace Wartung
