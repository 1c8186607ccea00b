#pragma once

#include "Sperrliste.h"

#include "core/KopfDatensatz.h"
#include "core/Meldung.h"
#include "core/PersonDatensatz.h"

#include <QDateTime>
#include <QString>

#include <optional>

class DatenZugriff;
class Uhr;
struct KopfDatensatz;
struct PersonDatensatz;

// Vacation blocks: the 20 ranges of a person (in force while its "Sperren verwenden" is on) and the
// 20 general ranges of the header (in force while SperrenAktiv). A range covers its first and last
// day; one whose start is empty is not used, one whose end is empty covers its start day only, and no
// day of the year 1800 (the empty date) is ever blocked.
//
// The loaders and savers work on a file the caller has opened (DatenbankOeffnen succeeded, header
// read) and close it; a file error keeps its description in Fehlerbeschreibung. The savers check the
// level themselves (Berechtigung::pruefen): below it they write nothing and fail with the reason in
// Fehlerbeschreibung.
namespace Urlaubssperren {

// The level both savers need: a person's blocks and the general blocks.
inline constexpr int StufeSpeichern = 6;

// Tests the entry `von`..`bis` against the person's blocks; true when no day of it is blocked.
// An empty `bis` becomes `von` first (the caller stores it so). Every block end that is empty is set
// to its start in `person`, where it stays when the caller writes the record, whether the person's
// switch is on or not.
bool SperrePruefen(PersonDatensatz& person, const QDateTime& von, QDateTime& bis);

// The general test of the savers: true when no day of `von`..`bis` lies in a general block, or while
// the header's SperrenAktiv is off. The person's switch plays no part. `bis` must be normalised as
// SperrePruefen leaves it.
bool AllgemeineSperrePruefen(const KopfDatensatz& kopf, const QDateTime& von, const QDateTime& bis);

enum class Status
{
    Ok,
    NichtGefunden, // the caller reports MeldeNichtGefunden
    Fehler,        // a read or write error; its description is in Fehlerbeschreibung
    Geaendert      // the blocks were changed at another workstation since they were loaded: nothing written
};

// The stored bytes of the blocks of a person or of the header, handed from the load to the save.
QByteArray Stand(const PersonDatensatz& p);
QByteArray Stand(const KopfDatensatz& k);

struct PersonSperren
{
    Status status = Status::Fehler;
    Sperrliste sperren; // dates of the year 1800 are empty fields
    QByteArray stand;
};

// The person page " Urlaubsperren": the blocks and "Sperren verwenden" of `name`.
PersonSperren SperrenLaden(DatenZugriff& zugriff, const QString& name);

// Writes the page into the person's record: an empty start stores the empty date, an empty end the
// start. Stamps LetzteAenderung (now) and LetzterBenutzer (`benutzer`, scrambled) of the record and
// LetzterBenutzer of the header.
// With `geladen` (the Stand of the load) nothing is written when the stored blocks differ from it.
Status SperrenSpeichern(DatenZugriff& zugriff, const QString& name, const Sperrliste& sperren, const Uhr& uhr,
                        const QString& benutzer, const QByteArray& geladen = {});

struct AllgemeineSperren
{
    Sperrliste sperren; // only dates from the year 1900 on; older ones are empty fields
    // "Ein Fehler beim lesen der Urlaubsspereen ist aufgetreten!" when the header could not be read;
    // the list then holds what the connection refresh had read.
    std::optional<Meldung> meldung;
    QByteArray stand;
};

// The dialog "Urlaubssperren": the general blocks and SperrenAktiv.
AllgemeineSperren AllgemeineSperrenLaden(DatenZugriff& zugriff);

// Writes the dialog into the header with the rules of SperrenSpeichern, SperrenAktiv from `verwenden`
// and the header's LetzterBenutzer. False on a file error.
Status AllgemeineSperrenSpeichern(DatenZugriff& zugriff, const Sperrliste& sperren, const QString& benutzer,
                                  const QByteArray& geladen = {});

// The page's messages (no icon in the page's own words: shown as information).
Meldung KeinNameGewaehlt();  // save without a chosen name
Meldung ZuerstNameWaehlen(); // a date field clicked without a chosen name

} // namespace Urlaubssperren
