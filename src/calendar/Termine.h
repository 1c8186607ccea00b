#pragma once

#include "core/PersonDatensatz.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class DatenZugriff;
class Uhr;

// The 20 appointments of every person: a date with a time of day and a message of 50 characters,
// free while the date is empty. An appointment is past once its minute lies before the current minute;
// one of the current minute still counts as coming.
//
// The operations work on the file the caller's connection refresh opened, and close it. A file error
// keeps its description in Fehlerbeschreibung.
namespace Termine {

inline constexpr int Anzahl = PersonDatensatz::AnzahlTermine;
inline constexpr int NachrichtLaenge = 50;
// Writing an appointment is level 3; the reminder's removal of an announced one is the program's own
// job and needs a login only.
inline constexpr int StufeSchreiben = 3;
inline constexpr int StufeMelden = 1;

struct Termin
{
    QString person;
    QDateTime zeitpunkt; // as stored
    QString nachricht;
};

// Whole minutes of `zeitpunkt` since 1970 (negative before).
qint64 minutenZahl(const QDateTime& zeitpunkt);
// The minute of `zeitpunkt` lies before the minute of `jetzt`.
bool vorbei(const QDateTime& zeitpunkt, const QDateTime& jetzt);
// `zeitpunkt` without seconds.
QDateTime minute(const QDateTime& zeitpunkt);

// The overview of today's and coming appointments: every used slot that is not past, in record and slot
// order; with `nurHeute` only those of the day of `jetzt`.
std::vector<Termin> AnstehendeTermineLaden(DatenZugriff& zugriff, const QDateTime& jetzt, bool nurHeute);
// Every used slot that is past, in record and slot order.
std::vector<Termin> VerpassteTermineLaden(DatenZugriff& zugriff, const QDateTime& jetzt);

// Both lists as the two functions above give them, from one pass over the file: what a load that shows
// both reads.
struct Terminlisten
{
    std::vector<Termin> anstehend;
    std::vector<Termin> verpasst;
};
Terminlisten BeideListenLaden(DatenZugriff& zugriff, const QDateTime& jetzt, bool nurHeute);

enum class Status
{
    Ok,
    NichtGefunden, // the caller reports MeldeNichtGefunden
    Fehler,        // refused, or a file error; the reason is in Fehlerbeschreibung
    Geaendert      // changed at another workstation since the editor loaded it: nothing written
};

struct Eintrag
{
    QDateTime zeitpunkt; // the empty date (year 1800) for a free slot
    QString nachricht;
};

struct PersonTermine
{
    Status status = Status::Fehler;
    std::array<Eintrag, Anzahl> eintraege{};
    QByteArray stand; // the appointments' stored bytes, handed back to the save
};
// The stored bytes of the appointments of `p`.
QByteArray Stand(const PersonDatensatz& p);

// The editor's list: the 20 slots of the person called `name`.
PersonTermine TermineLaden(DatenZugriff& zugriff, const QString& name);

// Writes slot `slot` (0..19) of the person: `zeitpunkt` (null or empty: the slot becomes free) and the
// trimmed message. Stamps the record (now, the logged-in user) and the header's LetzterBenutzer. Level 3.
// With `geladen` (the editor's Stand) nothing is written when the stored appointments differ from it; `stand`
// (when given) receives the new one after a save.
Status TerminSpeichern(DatenZugriff& zugriff, const QString& name, int slot, const QDateTime& zeitpunkt,
                       const QString& nachricht, const Uhr& uhr, const QByteArray& geladen = {},
                       QByteArray* stand = nullptr);

// Frees every past slot of every person; each changed record is stamped, and the header when anything
// changed. Level 3. True when no step failed.
bool VerpassteTermineLoeschen(DatenZugriff& zugriff, const Uhr& uhr);

// The reminder's removal: frees every slot of the first person called `name` that holds exactly
// `zeitpunkt`. True when a slot was freed. Needs a login only.
bool TerminLoeschen(DatenZugriff& zugriff, const QString& name, const QDateTime& zeitpunkt);

} // namespace Termine
