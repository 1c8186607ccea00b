#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DatenZugriff;
class Uhr;
struct PersonDatensatz;

// The four further lists of a person – trainings, business trips, sick notes, red list – as one editor
// driven by a description of each list. The operations work on a file the caller's connection refresh
// opened, and close it.
namespace Eintragslisten {

enum class Art
{
    Fortbildung,
    Dienstreise,
    Krankenschein,
    RoteListe
};

// One entry as the editor shows it: plain texts, null dates for the empty date.
struct Eintrag
{
    QDate von;
    QDate bis;
    QStringList texte;          // the list's text fields, in the order of its description
    double zahl = 0;            // days (sick note) or cost; unused on the red list
    std::vector<bool> schalter; // sick note: Quittiert; trip: Firma zahlt; red list: automatisch, bearbeitbar

    bool operator==(const Eintrag&) const = default;
};

struct Spalte
{
    QString titel;
    int breite = 0; // twips
};

struct Textfeld
{
    QString name;  // objectName of its editor control
    QString titel; // its label
    int laenge = 30;
};

struct Beschreibung
{
    Art art;
    QString seitenTitel; // " Krankenschein"
    int anzahl = 0;      // entries in the record
    int angezeigt = 0;   // rows the list shows (the red list keeps ten more, unseen)
    QString namensListe;
    QString listenAnsicht;
    QString nummer; // label of the entry being edited
    QString vonFeld;
    QString vonTitel;
    QString bisFeld;
    QString bisTitel;
    std::vector<Textfeld> texte;
    QString zahlFeld; // empty: none
    QString zahlTitel;
    std::vector<Spalte> spalten;
    QString speichern;
    QString entfernen; // empty: the list has no remove command
    QString vermerkFeld;
    // Keys of the enabling table.
    QString freigabeSpeichern;
    QString freigabeEntfernen;
    int lampe = 0;
    int stufe = 4; // to save and remove
    bool verschluesselt = false;
    bool getrimmt = false;           // texts are stored trimmed, otherwise as typed
    std::vector<bool> freieSchalter; // what the switches of a freed entry hold

    // The column texts of a row.
    QStringList zeile(int nr, const Eintrag& e) const;
    // What a row of the list gives back to the editor.
    Eintrag ausZeile(const QStringList& zeile) const;
    // The entry as the record holds it, and back.
    Eintrag lesen(const PersonDatensatz& p, int i) const;
    void schreiben(PersonDatensatz& p, int i, const Eintrag& e) const;
    void leeren(PersonDatensatz& p, int i) const;
    // Copies everything the page edits from entry `von` into entry `nach`, as stored.
    void verschieben(PersonDatensatz& p, int von, int nach) const;

    // Filled by the description table.
    std::function<void(const PersonDatensatz&, int, Eintrag&)> felderLesen;
    std::function<void(PersonDatensatz&, int, const Eintrag&)> felderSchreiben;
    std::function<void(PersonDatensatz&, int, int)> felderVerschieben;
    std::function<void(PersonDatensatz&, int)> felderLeeren;
};

const Beschreibung& beschreibung(Art art);

// The red list's kinds offered in "txt_RoteListeArt".
QStringList RoteListeArten();

// After a save the entries with a start date stand at the front, in their order, and the rest is empty.
void verdichten(const Beschreibung& b, PersonDatensatz& p);

enum class Status
{
    Ok,
    NichtGefunden,
    Fehler,   // a read or write error or a refusal, kept in Fehlerbeschreibung
    Geaendert // the list was changed at another workstation since the page loaded it: nothing written
};

struct Geladen
{
    Status status = Status::Fehler;
    std::vector<Eintrag> eintraege; // the rows shown
    QString vermerk;
    QByteArray stand; // the list's stored bytes, handed back to the save
};
Geladen Laden(DatenZugriff& zugriff, Art art, const QString& name);
// The stored bytes of the list `art` in `p`.
QByteArray Stand(Art art, const PersonDatensatz& p);

// Writes the editor into entry `index` (from 0), compacts the list and stamps the record and the header.
// Saving needs the list's level.
struct Gespeichert
{
    Status status = Status::Fehler;
    QString vermerk;
    QByteArray stand; // the list as now stored
    bool ok() const { return status == Status::Ok; }
};
// With `geladen` (the page's Stand) nothing is written when the stored list differs from it.
Gespeichert Speichern(DatenZugriff& zugriff, Art art, const QString& name, int index, const Eintrag& eintrag,
                      const Uhr& uhr, const QString& benutzer, const QByteArray& geladen = {});

} // namespace Eintragslisten
