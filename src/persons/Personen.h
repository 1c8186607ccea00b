#pragma once

#include "core/Meldung.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class DatenZugriff;
class Uhr;
struct Personendaten;
struct PersonDatensatz;

// The operations on person records. Each expects the file opened by the connection refresh (header
// read) and closes it; a failure keeps its description in Fehlerbeschreibung. Names are compared
// unscrambled and trimmed, exactly (case counts). Each writer first checks the level it needs itself
// (Berechtigung::pruefen); below it, it writes nothing, closes the file and fails with the reason in
// Fehlerbeschreibung.
namespace Personen {

// The levels the writers need: a new person and changed person data 6, removing a person 7.
inline constexpr int StufeAnlegen = 6;
inline constexpr int StufeAendern = 6;
inline constexpr int StufeEntfernen = 7;

struct Ergebnis
{
    bool ok = false;
    // A message the user must see before the shared result message ("Doppelname", not found).
    std::optional<Meldung> meldung;
    int satz = 0; // the record written
    // Nothing written: the person was changed at another workstation since the page loaded it.
    bool geaendert = false;
    QByteArray stand; // after a change: the new Stand
};

// Appends a new person built from `daten` (PersonNr from PersonenZaehler + 1, Aufnahme today, every
// entry list empty) and counts it in the header. A name in use is refused with "Doppelname".
Ergebnis PersonAnlegen(DatenZugriff& zugriff, const Personendaten& daten, const Uhr& uhr, const QString& benutzer);
// Many new persons at once, as PersonAnlegen creates one (its messages for a refused entry), with one look at
// the stored names per hold of the header's lock instead of one per person. One result per entry, in order,
// up to the first file error (its reason in Fehlerbeschreibung); the entries after it are not tried.
inline constexpr std::size_t AnlegenJeSperre = 2000;
std::vector<Ergebnis> PersonenAnlegen(DatenZugriff& zugriff, const std::vector<Personendaten>& liste, const Uhr& uhr,
                                      const QString& benutzer);

// The person of that name; nullopt when no record carries it (the caller reports MeldeNichtGefunden).
std::optional<Personendaten> PersonLaden(DatenZugriff& zugriff, const QString& name);

// Writes the editable fields back to the person `alterName`, possibly under a new name; an empty date
// keeps the stored one; the entry lists stay as read.
// With `geladen` (the Stand the page loaded) nothing is written when the stored fields differ from it.
Ergebnis PersonAendern(DatenZugriff& zugriff, const QString& alterName, const Personendaten& daten, const Uhr& uhr,
                       const QString& benutzer, const QByteArray& geladen = {});
// The stored bytes of the fields the person pages show.
QByteArray Stand(const PersonDatensatz& p);

// The name as the file gives it back once stored: trimmed, scrambled, cut to the field's 40 characters
// and Windows-1252, unscrambled. Names are unique in this form.
QString NameWieGespeichert(const QString& name);

// Removes the person `name` (an empty name: every record whose name was never written) by writing the
// file anew without it and replacing the database atomically. Other workstations are kept out while
// the file is rewritten; on any failure the database stands as before and the result says so.
Ergebnis PersonEntfernen(DatenZugriff& zugriff, const QString& name, const QString& benutzer);

} // namespace Personen
