#pragma once

#include "Antrag.h"
#include "Antragsart.h"
#include "Antragsliste.h"
#include "Antragszeile.h"
#include "Personenkennzahlen.h"

#include "core/Meldung.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class DatenZugriff;
class Uhr;
struct KopfDatensatz;

// The operations of the vacation page and the leave page, one implementation for both kinds: the
// Antragsart of the working copy says which record fields they use. Each works on a file the caller has
// opened (DatenbankOeffnen succeeded, header read) and closes it; a file error keeps its description in
// Fehlerbeschreibung, and the caller passes the outcome to ErgebnisMelden. The savers check the rights
// themselves (Berechtigung::pruefen, DarfGenehmigen) before anything is written; a refusal writes nothing
// and keeps its reason in Fehlerbeschreibung.
namespace Antraege {

// The level every save needs.
inline constexpr int StufeSpeichern = 2;

enum class Status
{
    Ok,
    // At least one entry was refused by a block (or, when appending, no slot was free, or the rights did
    // not suffice).
    Abgelehnt,
    NichtGefunden, // no person of that name: the caller reports MeldeNichtGefunden
    Fehler,        // a read or write error, kept in Fehlerbeschreibung
    // What the page loaded was changed at another workstation since: nothing was written, the page asks
    // whether to load it again.
    Geaendert
};

struct Geladen
{
    Status status = Status::Fehler;
    Antragsliste liste;
    Personenkennzahlen kennzahlen;
    QString vermerk; // Bearbeitungsvermerk
    // The stored bytes of what the page shows (Stand), handed back to the save.
    QByteArray stand;
};

// UrlaubLaden / FreistellungLaden: the working copy, the figures and the stamp of the person `name`.
// The page then shows the rows at offset 0 and sets its lamp grey.
Geladen Laden(DatenZugriff& zugriff, const Antragsart& art, const QString& name);
// The stored bytes of what the page of `art` shows of `p`: its entries and the entitlement. A save given
// the bytes it loaded writes nothing when the record's differ (Status::Geaendert).
QByteArray Stand(const Antragsart& art, const PersonDatensatz& p);

struct Gespeichert
{
    Status status = Status::Fehler;
    // The refused entries (from 0) and their messages "Der Eintrag Nr. …" in the same order; each of
    // these entries kept what the record held.
    std::vector<int> abgelehnt;
    std::vector<Meldung> meldungen;
    // As the record now stands: booked and available days, the new stamp.
    Personenkennzahlen kennzahlen;
    QString vermerk;
    // What the page now shows as stored: the new snapshot for its next save.
    QByteArray stand;

    // The lamp turns green and ErgebnisMelden reports success only then.
    bool ok() const { return status == Status::Ok; }
};

// Writes the working copy into the record of `name`, read again first. Each entry is tested against
// the person's blocks (SperrePruefen) and, while SperrenAktiv, the general blocks: vacation always,
// leave only while AdminOptionen(0) is on. An entry that passes is stored (an empty end becomes its
// start); a refused one keeps its stored values. Then LetzteAenderung (now from `uhr`) and
// LetzterBenutzer (`benutzer`, scrambled) are stamped, the whole record is written, and the header's
// LetzterBenutzer too. The record is written even when entries were refused.
// Rights: below level 2 nothing is written (status Fehler, the reason in Fehlerbeschreibung). An entry
// ticked "genehmigt" is an approval unless the record already holds it approved: in its slot (whatever
// else of it changed), or moved by cleaning or sorting (an approved stored entry with the same dates,
// days and text). A save with an approval that DarfGenehmigen refuses writes nothing either (status
// Fehler, Fehlerbeschreibung names the entry). Unticking or keeping an approval needs no more than saving.
Gespeichert Speichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                      const QString& benutzer, const QByteArray& geladen = {});
// The page names of the same save; the list must be of that kind.
Gespeichert UrlaubSpeichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                            const QString& benutzer, const QByteArray& geladen = {});
Gespeichert FreistellungSpeichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                                  const QString& benutzer, const QByteArray& geladen = {});

// The block test of one entry as the save runs it: an empty `bis` becomes `von`; true when the entry may
// be stored. Block ends of `person` may be normalised (see SperrePruefen).
bool EintragPruefen(const Antragsart& art, const KopfDatensatz& kopf, PersonDatensatz& person, const QDateTime& von,
                    QDateTime& bis);

// One new entry for the person's first free slot (the first whose start is empty).
struct Neuantrag
{
    QDate von;
    QDate bis;                  // null: one day, the start
    std::optional<double> tage; // nullopt: as the page fills the count (1 without end, else BenoetigteTage)
    QString text;               // cost bearer / reason; cut to the field's 20 characters
    bool genehmigt = false;
};

struct Angefuegt
{
    Status status = Status::Fehler;
    std::optional<Meldung> meldung; // why it was refused
    int eintrag = -1;               // the slot, from 0
    Antrag antrag;                  // as stored
};

// Stores `neu` through the save above, for its slot alone; a refused entry writes nothing at all.
// `nichtArbeitstageBeachten` is the option "Check_NoWorking" of the count. Below level 2, or when `neu`
// arrives approved and DarfGenehmigen refuses it, the status is Abgelehnt with the reason as `meldung`
// and in Fehlerbeschreibung.
Angefuegt EintragAnfuegen(DatenZugriff& zugriff, const Antragsart& art, const QString& name, const Neuantrag& neu,
                          bool nichtArbeitstageBeachten, const Uhr& uhr, const QString& benutzer);

// "Freimachen": the last receipted row of those on view (from the bottom up) is unticked; its index, or
// -1 when no row is receipted. The page then applies Zeilenzustand to it and turns its lamp yellow.
int Freimachen(std::vector<Antragszeile>& zeilen);

// " letzte Bearbeitung: 13.Dez.2026 um 14:05 durch " and the unscrambled LetzterBenutzer with its
// trailing blanks; empty while LetzteAenderung is empty.
QString Bearbeitungsvermerk(const PersonDatensatz& person);

// Rights: saving needs level 2; the approval boxes need level 6, or level 2 while the administrator
// setting "Genehmigungen nur ab Stufe 6 setzen" (AdminOptionen(4)) is off.
bool DarfSpeichern(int stufe);
bool DarfGenehmigen(int stufe, const KopfDatensatz& kopf);

// "Der Eintrag Nr. " i + 1 " kann nicht gespeichert werden, …", title "Urlaubsperre", error icon.
Meldung SperrMeldung(int eintrag);
// Save without a chosen name (information).
Meldung KeinNameMeldung();
// Asked before cleaning or sorting while the page's lamp is yellow (question, Yes/No).
QString UngesichertFrage();
// Appending to a person whose 30 entries of the kind are all taken.
Meldung KeinFreierEintrag(const Antragsart& art, const QString& name);

} // namespace Antraege
