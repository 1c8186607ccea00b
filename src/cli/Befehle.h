#pragma once

#include "core/Dokument.h"
#include "reports/Antragsformular.h"
#include "reports/Uebersicht.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The commands of tavinor-cli. Each returns what to print and the exit code; none prints itself.
namespace Befehle {

enum Code
{
    Erfolg = 0,
    FalscherAufruf = 1,
    Dateifehler = 2, // missing, too short, unreadable, locked or not writable
    NichtGefunden = 3,
    Verweigert = 4, // refused by a rule
    Konten = 5      // refused by the accounts of the database: no login, a failed one, too low a level
};

struct Ergebnis
{
    int code = Erfolg;
    QJsonDocument json;    // printed whenever set, also beside refusals
    QString text;          // on success of a command that prints plain text instead
    QByteArray daten;      // on success of a command that prints bytes as they are (an export to stdout)
    QString fehler;        // German message for stderr when the command failed
    QStringList meldungen; // German messages for stderr about single entries (refusals)
};

// Who runs a writing command: `--user NAME` and the password read for it. Without a name nobody logs in,
// which only a database without accounts lets write (at level 8 as "(nicht vorhanden)"). With a name the
// credentials are checked as the login dialog checks them, on every database: a wrong password never passes.
struct Anmeldedaten
{
    std::optional<QString> benutzer;
    QString kennwort;
};

// One new vacation request or leave for `request`.
struct Antragsangaben
{
    QString name;
    bool freistellung = false;
    QDate von;
    QDate bis;                  // null: the start day alone
    std::optional<double> tage; // nullopt: counted as the page counts them
    bool genehmigt = false;
    QString notiz; // cost bearer / reason
    bool nichtArbeitstageBeachten = true;
};

// Every command that reads persons logs in first, as the writing ones do (on a database without accounts
// nobody needs to); the time lock closes the database for them too (exit 5). info and holidays show no person
// and stay open.
Ergebnis info(const QString& pfad);
Ergebnis personen(const QString& pfad, const Anmeldedaten& anmeldung = {});
// Without the view of personal data the personal fields (Berechtigung::persoenlichesFeld) are null.
Ergebnis person(const QString& pfad, const QString& name, const Anmeldedaten& anmeldung = {});
// Both refuse an existing file that is not empty unless `erzwingen`, and never replace a database under
// another workstation's exclusive lock (exit 2, the file unchanged).
Ergebnis erstellen(const QString& pfad, const QString& bezeichnung, bool erzwingen = false);
Ergebnis demo(const QString& pfad, int anzahl, quint32 seed, int jahr, bool erzwingen = false);
// The needed days from `von` to `bis` for the person `name` (with `krank` the lost working days of a
// sick note), as the program counts them from the file.
Ergebnis zaehlen(const QString& pfad, const QString& name, const QDate& von, const QDate& bis, bool krank,
                 bool nichtArbeitstageBeachten, const Anmeldedaten& anmeldung = {});
// The overview of kind 1 (year overview) or 2 (remaining-vacation list) as the tab "Übersicht" builds it, as
// plain text: its runs in order, each line break one "\n".
Ergebnis uebersicht(const QString& pfad, const Uebersicht::Einstellung& einstellung,
                    const Uebersicht::Optionen& optionen, const Anmeldedaten& anmeldung = {});
// The dates "Feiertage (BRD) suchen" adds to an empty list for `jahr`, one per line; with a state chosen the
// state's own follow in date order, as the search with that choice adds them.
Ergebnis feiertage(int jahr, const QString& bundesland = {});
// Creates the persons of a JSON file through PersonAnlegen, as the new-person page does: level 6 needed.
// A person file larger than this is refused before it is read.
inline constexpr qint64 ImportGrenze = 64LL * 1024 * 1024;
// `jsonDatei` "-" reads standard input (after the password line of --password-stdin).
Ergebnis importieren(const QString& pfad, const QString& jsonDatei, const Anmeldedaten& anmeldung = {});
// The same from the bytes of the JSON input.
Ergebnis personenAnlegen(const QString& pfad, const QByteArray& json, const Anmeldedaten& anmeldung = {});
// Stores one new entry in the person's first free slot through the save of the vacation or leave page,
// with its block tests; a refused entry writes nothing. Level 2 needed, for an approved entry what
// Antraege::DarfGenehmigen asks.
Ergebnis antragStellen(const QString& pfad, const Antragsangaben& angaben, const Anmeldedaten& anmeldung = {});

// The safety copy "Sicherheitskopie von NAME" beside the database, as the button of the database page makes
// it (the old copy is replaced only by a complete new one); prints its path. Level 1 needed.
Ergebnis sicherheitskopie(const QString& pfad, const Anmeldedaten& anmeldung = {});
// "100% Konvertieren" without its question: brings an older file to the current layout and prints the change
// list, one line each. Level 1 needed.
Ergebnis konvertieren(const QString& pfad, const Anmeldedaten& anmeldung = {});

// "Person Rücksetzen" (a name) or "alle Personen Rücksetzen" (none) with the chosen options; a positive
// remainder is stored without the question. Before all persons the safety copy is made, and nothing is reset
// when it fails. Level 7 needed.
struct Rueckstellungsangaben
{
    std::optional<QString> name;
    bool uebertragen = false; // carry the remaining vacation forward
    bool plus = false;        // add the plus vacation to the base vacation
    QList<int> leeren;        // Rueckstellung options 3..8
    std::optional<int> jahr;  // only entries starting in this year
};
Ergebnis ruecksetzen(const QString& pfad, const Rueckstellungsangaben& angaben, const Anmeldedaten& anmeldung = {});

// Bridge days: the period for every person as a new vacation request or leave (first free entry). Persons
// without a free entry are named in `meldungen` and give exit 4. Level 2 needed; an approved entry what the
// approval boxes need.
struct Brueckenangaben
{
    QDate von;
    QDate bis;
    bool urlaub = false;
    std::optional<double> tage; // nullopt: counted per person (working days without holidays)
    bool genehmigt = false;
    bool quittiert = false;
    QString notiz;
};
Ergebnis brueckentage(const QString& pfad, const Brueckenangaben& angaben, const Anmeldedaten& anmeldung = {});

// One overtime entry in the person's first free slot; with `alsUrlaub` booked at once, hours ÷ `sollStunden`
// days credited to the additional vacation. Level 4 (1 with the administrator's setting), booking 6.
struct Ueberstundenangaben
{
    QString name;
    QDate datum;
    double stunden = 0;
    QString kuerzel;
    bool alsUrlaub = false;
    double sollStunden = 8;
};
Ergebnis ueberstunden(const QString& pfad, const Ueberstundenangaben& angaben, const Anmeldedaten& anmeldung = {});

// The coming appointments of all persons (with `verpasste` the missed ones) as the program's lists show them at
// `jetzt`: [{"Person", "Zeitpunkt", "Nachricht"}, ...]. Reads only.
Ergebnis termine(const QString& pfad, bool verpasste, const QDateTime& jetzt, bool nurHeute,
                 const Anmeldedaten& anmeldung = {});
// The lines of the anniversary search of kind `art` (0..5; kind 3 over `tage` days) on `heute`, one per line.
// Birthdays are personal data: on a database with accounts only after a login that may see them.
Ergebnis jubilare(const QString& pfad, int art, int tage, const QDate& heute, const Anmeldedaten& anmeldung = {});

// The writing commands stamp the records and the header's LetzterBenutzer with the logged-in name:
// the upper-cased user name, or "(nicht vorhanden)" on a database without accounts. No command ever
// prints a password.

// The absences of `jahr` of the chosen kinds as CSV (`ics` false) or iCalendar, of all persons or of the one
// named, into `ausgabe` (replaced only by a complete file) or, without one, as the text to print. Sick notes
// need a login with the view of personal data.
Ergebnis exportieren(const QString& pfad, int jahr, bool ics, const std::array<bool, 5>& arten,
                     const std::optional<QString>& person, const QString& ausgabe, const Anmeldedaten& anmeldung = {});

// What `print` puts on the pages, before a printer sees it.
enum class Druckart
{
    Uebersicht, // the year overview of every person, or the tree of one person as "wie Übersicht" prints it
    Formular,   // the vacation request form, pre-filled, for one person or every person
    Adressbuch  // the address book as "Auswahl drucken" prints it after "Aktualisieren"
};
struct Druckinhalt
{
    Ergebnis ergebnis;                              // not Erfolg: nothing to print, the reason is in it
    Dokument text;                                  // the lines of the overview and the address book
    bool quer = false;                              // the page lies in landscape
    bool festeBreite = false;                       // runs without a face of their own are set in a fixed-pitch face
    std::vector<Antragsformular::Inhalt> formulare; // the request forms, one page each
};
Druckinhalt druckinhalt(const QString& pfad, Druckart art, int jahr, const std::optional<QString>& person,
                        const Anmeldedaten& anmeldung = {});

} // namespace Befehle
