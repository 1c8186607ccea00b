/*
 * Runs the command-line commands on a database file and packs each outcome into an Ergebnis: exit
 * code, error text, messages, JSON, text or raw bytes. Every file command opens through Leser,
 * which wraps DatenZugriff and maps its open status to messages. Commands that read persons or
 * write go through anmelden, which checks the time lock, the login and the level, then leaves the
 * file closed. Writing commands reopen the file as their own routine needs it, and reading
 * commands reopen it through angemeldetOeffnen. Names and messages that come from the file go
 * through Anzeige::ohneSteuerzeichen before they reach an error text.
 */
#include "Befehle.h"

#include "Anzeige.h"
#include "JsonAusgabe.h"
#include "PersonenImport.h"

#include "absences/Antraege.h"
#include "absences/Tageszaehlung.h"
#include "calendar/Feiertage.h"
#include "calendar/Jubilare.h"
#include "calendar/Termine.h"
#include "core/Arbeitsplatz.h"
#include "core/Berechtigung.h"
#include "core/Dateischutz.h"
#include "core/DatenZugriff.h"
#include "core/DemoDatenbank.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Personenliste.h"
#include "core/Systemfehler.h"
#include "core/Uhr.h"
#include "core/Wartung.h"
#include "overtime/Brueckentage.h"
#include "overtime/Ueberstunden.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"
#include "persons/Rueckstellung.h"
#include "reports/Adressbuch.h"
#include "reports/Antragsformular.h"
#include "reports/Baumdruck.h"
#include "reports/Export.h"
#include "reports/Jahresuebersicht.h"
#include "reports/Personenbaum.h"
#include "users/Anmeldung.h"
#include "users/Konten.h"
#include "users/Rechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <memory>

namespace Befehle {

namespace {

// Only the code and the error text are set; JSON, text and data stay empty.
Ergebnis fehler(int code, const QString& text)
{
    Ergebnis e;
    e.code = code;
    e.fehler = text;
    return e;
}

// The code keeps its default, the success that callers compare against Erfolg.
Ergebnis erfolg(const QJsonDocument& json)
{
    Ergebnis e;
    e.json = json;
    return e;
}

Ergebnis erfolg(const QString& text)
{
    Ergebnis e;
    e.text = text;
    return e;
}

// Both the name and the path are quoted as given, so an untrimmed name shows with its spaces.
Ergebnis nichtVorhanden(const QString& pfad, const QString& name)
{
    return fehler(NichtGefunden, QStringLiteral("Die Person \"%1\" ist in \"%2\" nicht vorhanden.").arg(name, pfad));
}

// Reads the given file through the access layer, with the program's checks; the user's settings
// are not involved.
class Leser
{
public:
    // Only the path is stored; nothing is opened until oeffnen.
    explicit Leser(const QString& pfad) : m_pfad(pfad) {}

    // Opens the file with the program's checks; on failure the result carries the message.
    Ergebnis oeffnen()
    {
        // Taken before the open so that a directory and the file's size can be told apart in the
        // messages below.
        const QFileInfo info(m_pfad);
        // Each call builds a fresh access object, so a repeated oeffnen drops the previous one.
        // zugriff() and lesefehler() dereference it and need an oeffnen first.
        m_zugriff = std::make_unique<DatenZugriff>(m_pfad, m_arbeitsplatz);

        const DatenZugriff::OeffnenErgebnis ergebnis = m_zugriff->DatenbankOeffnen();
        switch (ergebnis.status) {
        // The empty Ergebnis is the success every caller tests with e.code != Erfolg.
        case DatenZugriff::Oeffnen::Ok:
            return {};
        case DatenZugriff::Oeffnen::NichtGefunden:
            // The access layer treats an empty file as missing; here it is a file too short.
            if (info.exists() && !info.isDir())
                return zuKurz(0);
            return fehler(Dateifehler, QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(m_pfad));
        case DatenZugriff::Oeffnen::ZuKurz:
            return zuKurz(info.size());
        case DatenZugriff::Oeffnen::NichtLesbar: {
            // Only the last line of the access layer's message is kept as the reason; a directory
            // gets its own reason instead.
            QString grund = info.isDir() ? QStringLiteral("Es ist ein Ordner.") : ergebnis.meldung.section(u'\n', -1);
            return fehler(Dateifehler,
                          QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden. %2").arg(m_pfad, grund));
        }
        case DatenZugriff::Oeffnen::Gesperrt:
            // The holder's names come from the file as they are.
            return fehler(Dateifehler, QStringLiteral("Die Datenbank \"%1\" ist exklusiv gesperrt. %2")
                                           .arg(m_pfad, Anzeige::ohneSteuerzeichen(ergebnis.meldung)));
        }
        // Reached only for a status value outside the cases above.
        return fehler(Dateifehler, QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(m_pfad));
    }

    DatenZugriff& zugriff() { return *m_zugriff; }

    Ergebnis lesefehler() const
    {
        return fehler(Dateifehler,
                      QStringLiteral("Fehler beim Lesen von \"%1\": %2").arg(m_pfad, m_zugriff->Fehlerbeschreibung()));
    }

private:
    // The message names the actual size against DatenZugriff::MindestLaenge, so a truncated file
    // shows how short it is.
    Ergebnis zuKurz(qint64 groesse) const
    {
        return fehler(Dateifehler,
                      QStringLiteral("Die Datei \"%1\" ist keine Datenbank: %2 Bytes, mindestens %3 nötig.")
                          .arg(m_pfad)
                          .arg(groesse)
                          .arg(DatenZugriff::MindestLaenge));
    }

    QString m_pfad;
    // Declared before m_zugriff, so it is destroyed after the access object it is passed to.
    SystemArbeitsplatz m_arbeitsplatz;
    std::unique_ptr<DatenZugriff> m_zugriff;
};

Ergebnis schreibfehler(const QString& pfad, const QString& grund)
{
    return fehler(Dateifehler, QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(pfad, grund));
}

// What a writing command does, as its messages name it, and the level its page action needs.
struct Aktion
{
    QString was;    // "Personen anlegen"
    int stufe = 0;  // the level of the page's button
    // Appended at the end of every refusal, so the user learns that nothing was changed.
    QString nichts; // "Es wurde nichts angelegt."
};

// The login a writing command needs, checked before anything is written, on the database the reader has
// just opened. The time lock of the database holds first, as at every connection of the program. With a
// user name the credentials are checked as the login dialog checks them, also on a database without
// accounts; without one only a database without accounts lets the command run, at level 8 as
// "(nicht vorhanden)". Then the level of the page action. The file is closed afterwards; on a refusal the
// result carries the message, and z.login() is who writes otherwise.
Ergebnis anmelden(DatenZugriff& z, const Uhr& uhr, const QString& pfad, const Anmeldedaten& anmeldung,
                  const Aktion& aktion)
{
    // The header comes from the open done by Leser::oeffnen. The lock is tested before any
    // credential, so even a valid login is refused during locked hours.
    if (const std::optional<Meldung> sperre = Rechte::ZeitschlossPruefen(z.kopf().AdminOptionen, uhr)) {
        z.DatenbankSchliessen();
        return fehler(Konten, QStringLiteral("%1 %2").arg(sperre->text, aktion.nichts));
    }

    // Without --user the login state is derived from the header alone. A level below 1 after that
    // means the database has accounts, and the message explains how to pass a name and password.
    if (!anmeldung.benutzer) {
        Anmeldung::ZustandAktualisieren(z.login(), z.kopf());
        z.DatenbankSchliessen();
        if (z.AktuelleStufe() < 1) {
            return fehler(Konten, QStringLiteral("Die Datenbank \"%1\" hat Benutzerkonten: %2 nur nach einer Anmeldung "
                                                 "mit --user NAME (ab Stufe %3). Das Kennwort wird ohne Echo vom "
                                                 "Terminal gelesen oder mit --password-stdin als erste Zeile der "
                                                 "Standardeingabe. %4")
                                      .arg(pfad, aktion.was)
                                      .arg(aktion.stufe)
                                      .arg(aktion.nichts));
        }
    } else {
        // The file is closed and any earlier login state cleared before LoginPruefen opens the
        // file again itself.
        z.DatenbankSchliessen();
        z.login() = LoginZustand{};
        const QString& name = *anmeldung.benutzer;
        // An empty name would only ask whether an administrator exists: it logs nobody in.
        const Konten::Ergebnis r = name.trimmed().isEmpty() ? Konten::Ergebnis{}
                                                            : Konten::LoginPruefen(z, uhr, name, anmeldung.kennwort,
                                                                                   Konten::LoginModus::Benutzer);
        z.DatenbankSchliessen();
        // An Information message, such as the time lock starting meanwhile, maps to Konten; any
        // other message is treated as a file problem.
        if (r.meldung) {
            // The file could not be opened again, or the time lock began meanwhile.
            return fehler(r.meldung->art == Meldung::Art::Information ? Konten : Dateifehler,
                          QStringLiteral("%1 %2").arg(Anzeige::ohneSteuerzeichen(r.meldung->text), aktion.nichts));
        }
        // A failed check and a negative level both give the same message, so it never tells
        // whether the name or the password was wrong. The login is reset so z.login() names
        // nobody.
        if (!r.ok || z.AktuelleStufe() < 0) {
            z.login() = LoginZustand{};
            return fehler(Konten, QStringLiteral("Anmeldung fehlgeschlagen: Benutzername oder Kennwort ist falsch. %1")
                                      .arg(aktion.nichts));
        }
    }

    // Shared by both branches. A user at level 2 running "Personen anlegen" (stufe 6) gets
    // "erfordert Stufe 6 ... hat Stufe 2".
    if (z.AktuelleStufe() < aktion.stufe) {
        return fehler(Konten, QStringLiteral("Keine Berechtigung: %1 erfordert Stufe %2, der Benutzer \"%3\" hat "
                                             "Stufe %4. %5")
                                  .arg(aktion.was)
                                  .arg(aktion.stufe)
                                  .arg(z.login().benutzerName)
                                  .arg(z.AktuelleStufe())
                                  .arg(aktion.nichts));
    }
    // Success leaves the file closed and z.login() holding the user that the writing routine
    // records as author.
    return {};
}

// A writing command's start: the file opened with its checks, then the login its action needs.
Ergebnis schreibendOeffnen(Leser& leser, const Uhr& uhr, const QString& pfad, const Anmeldedaten& anmeldung,
                           const Aktion& aktion)
{
    // Stops at the first failing step, so a file that cannot be opened is never asked for a login.
    if (Ergebnis e = leser.oeffnen(); e.code != Erfolg)
        return e;
    return anmelden(leser.zugriff(), uhr, pfad, anmeldung, aktion);
}

// A reading command that needs a login: the writing commands' start, then the file open again for reading.
Ergebnis angemeldetOeffnen(Leser& leser, const Uhr& uhr, const QString& pfad, const Anmeldedaten& anmeldung,
                           const Aktion& aktion)
{
    if (Ergebnis e = schreibendOeffnen(leser, uhr, pfad, anmeldung, aktion); e.code != Erfolg)
        return e;
    // anmelden leaves the file closed, so a reading command must reopen it. A failure here, after
    // a successful open moments before, is reported with the layer's message cleaned of control
    // characters.
    if (const DatenZugriff::OeffnenErgebnis offen = leser.zugriff().DatenbankOeffnen(); !offen.ok()) {
        return fehler(Dateifehler, QStringLiteral("Die Datenbank \"%1\" kann nicht mehr geöffnet werden: %2")
                                       .arg(pfad, Anzeige::ohneSteuerzeichen(offen.meldung)));
    }
    return {};
}

// A reading command's start: on a database with accounts nothing of its persons is shown without a login,
// as the program's window shows nothing before one; the time lock holds for reading as well.
Ergebnis lesendOeffnen(Leser& leser, const QString& pfad, const Anmeldedaten& anmeldung, const QString& was)
{
    // Reading needs only level 1, which on a database without accounts is always reached at level
    // 8.
    const SystemUhr uhr;
    return angemeldetOeffnen(leser, uhr, pfad, anmeldung, {was, 1, QStringLiteral("Es wurde nichts ausgegeben.")});
}

} // namespace

// Deliberately runs without a login: only the header fields, the file size and a person count are
// shown, nothing from the persons themselves.
Ergebnis info(const QString& pfad)
{
    Leser leser(pfad);
    if (Ergebnis e = leser.oeffnen(); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    QJsonObject o = JsonAusgabe::kopf(z.kopf());
    const qint64 laenge = z.Dateilaenge();
    // One record less than the file length holds, never below zero; a file with a single record
    // shows 0 persons.
    o.insert(QStringLiteral("Personen"), std::max(0, DatenZugriff::anzahlSaetze(laenge) - 1));
    o.insert(QStringLiteral("Dateigroesse"), laenge);
    return erfolg(QJsonDocument(o));
}

Ergebnis personen(const QString& pfad, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = lesendOeffnen(leser, pfad, anmeldung, QStringLiteral("die Liste der Personen")); e.code != Erfolg)
        return e;
    const std::vector<PersonEintrag> liste = Personenliste::lesen(leser.zugriff());
    // Read errors are collected in Fehlerbeschreibung instead of ending the read, so the list is
    // checked afterwards and dropped whole if anything failed.
    if (!leser.zugriff().Fehlerbeschreibung().isEmpty())
        return leser.lesefehler();
    QJsonArray a;
    for (const PersonEintrag& p : liste) {
        a.append(QJsonObject{{QStringLiteral("Record"), p.satz},
                             {QStringLiteral("Name"), p.name},
                             {QStringLiteral("PersonNr"), p.personNr},
                             {QStringLiteral("DatenbankID"), p.datenbankId}});
    }
    return erfolg(QJsonDocument(a));
}

Ergebnis person(const QString& pfad, const QString& name, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = lesendOeffnen(leser, pfad, anmeldung, QStringLiteral("die Daten einer Person")); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    // Record 0 means no match. The read error is checked first, so a failing read is not reported
    // as a missing person.
    const int satz = z.PersonSuchen(name);
    if (!z.Fehlerbeschreibung().isEmpty())
        return leser.lesefehler();
    if (satz == 0)
        return nichtVorhanden(pfad, name);
    QJsonObject o = JsonAusgabe::person(z.person());
    // Without the view of personal data those fields are not shown, as the pages do not show them.
    if (!Berechtigung::persoenlicheDatenSichtbar(z.login())) {
        // Personal fields keep their key but get null, so the JSON has the same shape with or
        // without the right to see them.
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (Berechtigung::persoenlichesFeld(it.key().toLatin1()))
                it.value() = QJsonValue::Null;
        }
    }
    // Added after the masking, so the record number is never hidden.
    o.insert(QStringLiteral("Record"), satz);
    return erfolg(QJsonDocument(o));
}

Ergebnis erstellen(const QString& pfad, const QString& bezeichnung, bool erzwingen)
{
    SystemArbeitsplatz arbeitsplatz;
    // A reason returned here refuses the target before anything is built; erzwingen is passed
    // through to that check.
    if (const auto grund = dateischutz::neueDatenbankVerweigert(pfad, erzwingen, arbeitsplatz))
        return fehler(Dateifehler, *grund);
    const KopfDatensatz kopf = NeueDatenbank::kopfErstellen(
        SystemUhr(), bezeichnung, SystemArbeitsplatz().Windowsbenutzer(), QRandomGenerator::global()->generateDouble());
    QString grund;
    if (!NeueDatenbank::dateiSchreiben(pfad, kopf, &grund))
        return schreibfehler(pfad, grund);
    return erfolg(QJsonDocument(QJsonObject{{QStringLiteral("Datei"), QFileInfo(pfad).absoluteFilePath()},
                                            {QStringLiteral("DatenbankID"), kopf.DatenbankID}}));
}

Ergebnis demo(const QString& pfad, int anzahl, quint32 seed, int jahr, bool erzwingen)
{
    SystemArbeitsplatz arbeitsplatz;
    if (const auto grund = dateischutz::neueDatenbankVerweigert(pfad, erzwingen, arbeitsplatz))
        return fehler(Dateifehler, *grund);
    const DemoDatenbank::Inhalt inhalt = DemoDatenbank::erzeugen(anzahl, seed, jahr);
    QString grund;
    if (!DemoDatenbank::dateiSchreiben(pfad, inhalt, &grund))
        return schreibfehler(pfad, grund);
    return erfolg(QJsonDocument(QJsonObject{{QStringLiteral("Datei"), QFileInfo(pfad).absoluteFilePath()},
                                            {QStringLiteral("DatenbankID"), inhalt.kopf.DatenbankID},
                                            {QStringLiteral("Personen"), anzahl},
                                            {QStringLiteral("Jahr"), jahr},
                                            {QStringLiteral("Seed"), static_cast<qint64>(seed)}}));
}

Ergebnis zaehlen(const QString& pfad, const QString& name, const QDate& von, const QDate& bis, bool krank,
                 bool nichtArbeitstageBeachten, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = lesendOeffnen(leser, pfad, anmeldung, QStringLiteral("das Zählen der Tage")); e.code != Erfolg)
        return e;
    const std::optional<Tageszaehlung::Grundlage> g = Tageszaehlung::Grundlage::lesen(leser.zugriff(), name);
    // No basis at all is a read error, which differs from a readable file without that person.
    if (!g)
        return leser.lesefehler();
    if (!g->personGefunden)
        return nichtVorhanden(pfad, name);
    // krank counts the working days lost in the range; otherwise it counts the days the range
    // needs. Both respect the non-working-days switch.
    const double tage = krank ? Tageszaehlung::AusgefalleneArbeitstage(von, bis, *g, nichtArbeitstageBeachten)
                              : Tageszaehlung::BenoetigteTage(von, bis, *g, nichtArbeitstageBeachten);
    return erfolg(Tageszaehlung::alsText(tage) + u'\n');
}

Ergebnis uebersicht(const QString& pfad, const Uebersicht::Einstellung& einstellung,
                    const Uebersicht::Optionen& optionen, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = lesendOeffnen(leser, pfad, anmeldung, QStringLiteral("die Übersicht")); e.code != Erfolg)
        return e;
    const Dokument dokument = einstellung.art == Uebersicht::Resturlaub
                                  ? Jahresuebersicht::ResturlaubListeErstellen(leser.zugriff(), einstellung)
                                  : Jahresuebersicht::JahresUebersichtErstellen(leser.zugriff(), einstellung, optionen);
    Ergebnis e = erfolg(dokument.text());
    // The overview leaves out a record it cannot read; the tool says so.
    if (!leser.zugriff().Fehlerbeschreibung().isEmpty()) {
        Ergebnis f = leser.lesefehler();
        f.text = e.text;
        return f;
    }
    return e;
}

Ergebnis feiertage(int jahr, const QString& bundesland)
{
    QString text;
    // Needs no database: the holidays come from the year and the state alone, one dd.MM.yyyy line
    // each.
    for (const QDate& tag : Feiertage::FeiertageSuchen({}, jahr, bundesland).liste)
        text += tag.toString(QStringLiteral("dd.MM.yyyy")) + u'\n';
    return erfolg(text);
}

Ergebnis importieren(const QString& pfad, const QString& jsonDatei, const Anmeldedaten& anmeldung)
{
    // "-" is standard input, read after the password line of --password-stdin.
    QFile datei;
    const bool standardeingabe = jsonDatei == QStringLiteral("-");
    // The comma operator sets the file name before opening. Standard input is wrapped as it is, so
    // the password line read earlier is already consumed.
    const bool offen = standardeingabe ? datei.open(stdin, QIODevice::ReadOnly)
                                       : (datei.setFileName(jsonDatei), datei.open(QIODevice::ReadOnly));
    const QString name = standardeingabe ? QStringLiteral("(Standardeingabe)") : jsonDatei;
    if (!offen) {
        return fehler(FalscherAufruf,
                      QStringLiteral("Die Personendatei \"%1\" kann nicht gelesen werden: %2 Es wurde nichts angelegt.")
                          .arg(name, systemfehler::text(errno)));
    }
    const auto zuGross = [&] {
        return fehler(FalscherAufruf, QStringLiteral("Die Personendatei \"%1\" ist größer als %2 MiB und wird nicht "
                                                     "gelesen. Es wurde nichts angelegt.")
                                          .arg(name)
                                          .arg(ImportGrenze / (1024 * 1024)));
    };
    // Refused before it is read whole: a huge file or an endless device never fills the memory.
    if (!datei.isSequential() && datei.size() > ImportGrenze)
        return zuGross();
    QByteArray json;
    // A sequential device can report atEnd early, so for it the loop ends only on an empty read.
    while (!datei.atEnd() || datei.isSequential()) {
        const QByteArray block = datei.read(1 << 20);
        if (block.isEmpty())
            break;
        json += block;
        if (json.size() > ImportGrenze)
            return zuGross();
    }
    return personenAnlegen(pfad, json, anmeldung);
}

Ergebnis personenAnlegen(const QString& pfad, const QByteArray& json, const Anmeldedaten& anmeldung)
{
    // The whole JSON is validated before the database is touched, so a malformed entry means
    // nothing is opened or written.
    const PersonenImport::Pruefung pruefung = PersonenImport::pruefen(json);
    if (!pruefung.fehler.isEmpty())
        return fehler(FalscherAufruf, pruefung.fehler + QStringLiteral(" Es wurde nichts angelegt."));

    Leser leser(pfad);
    if (Ergebnis e = leser.oeffnen(); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    const SystemUhr uhr;
    // "Speichern" of the new-person page needs level 6.
    if (Ergebnis e = anmelden(z, uhr, pfad, anmeldung,
                              {QStringLiteral("Personen anlegen"), 6, QStringLiteral("Es wurde nichts angelegt.")});
        e.code != Erfolg)
        return e;

    QJsonArray angelegt;
    QJsonArray abgelehnt;
    Ergebnis ergebnis;
    // All at once: one look at the stored names per batch, not one per person.
    std::vector<Personendaten> liste;
    liste.reserve(pruefung.eintraege.size());
    for (const PersonenImport::Eintrag& e : pruefung.eintraege)
        liste.push_back(e.daten);
    // anmelden leaves the file closed, so the batch reopens it; a failure here means the file
    // changed state since the login.
    if (!z.istOffen()) {
        const DatenZugriff::OeffnenErgebnis offen = z.DatenbankOeffnen();
        if (!offen.ok()) {
            return fehler(Dateifehler, QStringLiteral("Die Datenbank \"%1\" kann nicht mehr geöffnet werden: %2")
                                           .arg(pfad, Anzeige::ohneSteuerzeichen(offen.meldung)));
        }
    }
    // Returns one result per entry it reached; fewer results than entries means it stopped at a
    // file error.
    const std::vector<Personen::Ergebnis> ergebnisse = Personen::PersonenAnlegen(z, liste, uhr, z.login().benutzerName);
    // i runs one past the results to reach the first entry not written. With 5 entries and 3
    // results, i = 0..2 report those results, i = 3 reports the write error at entry 4 and breaks,
    // and entry 5 is not mentioned.
    for (std::size_t i = 0; i <= ergebnisse.size() && i < pruefung.eintraege.size(); ++i) {
        const PersonenImport::Eintrag& e = pruefung.eintraege[i];
        const QString name = Personen::NameWieGespeichert(e.daten.name);
        if (i == ergebnisse.size()) {
            // The first entry not created: the file error that ended the import.
            ergebnis.code = Dateifehler;
            ergebnis.fehler = QStringLiteral("Fehler beim Schreiben in \"%1\" bei %2: %3")
                                  .arg(pfad, PersonenImport::bezeichnung(e.index, name),
                                       Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung()));
            break;
        }
        const Personen::Ergebnis& r = ergebnisse[i];
        // A result with neither ok nor a message is listed nowhere.
        if (r.ok) {
            angelegt.append(QJsonObject{{QStringLiteral("Eintrag"), e.index},
                                        {QStringLiteral("Name"), name},
                                        {QStringLiteral("Record"), r.satz}});
        } else if (r.meldung) {
            abgelehnt.append(QJsonObject{{QStringLiteral("Eintrag"), e.index},
                                         {QStringLiteral("Name"), name},
                                         {QStringLiteral("Meldung"), r.meldung->text}});
            ergebnis.meldungen.append(QStringLiteral("%1: %2").arg(PersonenImport::bezeichnung(e.index, name),
                                                                   Anzeige::ohneSteuerzeichen(r.meldung->text)));
        }
    }
    z.DatenbankSchliessen();
    // The last person was written, but the header could not follow it.
    if (ergebnis.code == Erfolg && ergebnisse.size() == pruefung.eintraege.size() &&
        !z.Fehlerbeschreibung().isEmpty()) {
        ergebnis.code = Dateifehler;
        ergebnis.fehler = QStringLiteral("Fehler beim Schreiben in \"%1\": %2")
                              .arg(pfad, Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung()));
    }
    // Rejections without a file error give Verweigert, so a partly refused batch does not end as a
    // plain success.
    if (ergebnis.code == Erfolg && !abgelehnt.isEmpty())
        ergebnis.code = Verweigert;
    // Set on every path, error included, so the persons already created are always reported.
    ergebnis.json =
        QJsonDocument(QJsonObject{{QStringLiteral("Angelegt"), angelegt}, {QStringLiteral("Abgelehnt"), abgelehnt}});
    return ergebnis;
}

Ergebnis antragStellen(const QString& pfad, const Antragsangaben& angaben, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = leser.oeffnen(); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    const SystemUhr uhr;
    const QString nichts = QStringLiteral("Es wurde nichts gespeichert.");
    // "Übernehmen" of the vacation and leave pages needs level 2 (Antraege::DarfSpeichern).
    if (Ergebnis e = anmelden(z, uhr, pfad, anmeldung, {QStringLiteral("Anträge speichern"), 2, nichts});
        e.code != Erfolg)
        return e;
    Q_ASSERT(Antraege::DarfSpeichern(z.AktuelleStufe()));
    // The box "genehmigt" as the page enables it, by the header the login has just read.
    if (angaben.genehmigt && !Antraege::DarfGenehmigen(z.AktuelleStufe(), z.kopf())) {
        return fehler(Konten, QStringLiteral("Keine Berechtigung: einen genehmigten Eintrag speichern erfordert Stufe "
                                             "6, solange die Einstellung \"Genehmigungen nur ab Stufe 6 setzen\" an "
                                             "ist; der Benutzer \"%1\" hat Stufe %2. %3")
                                  .arg(z.login().benutzerName)
                                  .arg(z.AktuelleStufe())
                                  .arg(nichts));
    }
    // The save works on the open file, as the page's connection refresh leaves it.
    if (const DatenZugriff::OeffnenErgebnis offen = z.DatenbankOeffnen(); !offen.ok()) {
        return fehler(Dateifehler, QStringLiteral("Die Datenbank \"%1\" kann nicht mehr geöffnet werden: %2")
                                       .arg(pfad, Anzeige::ohneSteuerzeichen(offen.meldung)));
    }

    const Antragsart& art = angaben.freistellung ? Antragsart::freistellung() : Antragsart::urlaub();
    Antraege::Neuantrag neu;
    neu.von = angaben.von;
    neu.bis = angaben.bis;
    neu.tage = angaben.tage;
    neu.text = angaben.notiz;
    neu.genehmigt = angaben.genehmigt;
    const Antraege::Angefuegt r = Antraege::EintragAnfuegen(z, art, angaben.name, neu, angaben.nichtArbeitstageBeachten,
                                                            uhr, z.login().benutzerName);
    // Each status maps to one exit code. A rejection passes the routine's own message through, or
    // an empty text if it gave none.
    switch (r.status) {
    case Antraege::Status::Ok:
        break;
    case Antraege::Status::Abgelehnt:
        return fehler(Verweigert, r.meldung ? r.meldung->text : QString());
    case Antraege::Status::NichtGefunden:
        return nichtVorhanden(pfad, angaben.name);
    case Antraege::Status::Fehler:
    case Antraege::Status::Geaendert: // only a page's save compares what it loaded
        return fehler(Dateifehler, QStringLiteral("Fehler beim Schreiben in \"%1\": %2")
                                       .arg(pfad, Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung())));
    }
    const Antrag& a = r.antrag;
    return erfolg(QJsonDocument(QJsonObject{
        {QStringLiteral("Person"), kodierung::trimmen(angaben.name)},
        {QStringLiteral("Art"), angaben.freistellung ? QStringLiteral("leave") : QStringLiteral("vacation")},
        {QStringLiteral("Eintrag"), r.eintrag},
        {QStringLiteral("Nr"), r.eintrag + 1},
        {QStringLiteral("Von"), JsonAusgabe::datum(kodierung::datum(a.von))},
        {QStringLiteral("Bis"), JsonAusgabe::datum(kodierung::datum(a.bis))},
        {QStringLiteral("Tage"), a.tage},
        {QStringLiteral("Genehmigt"), a.genehmigt},
        {QStringLiteral("Notiz"), a.text}}));
}

Ergebnis sicherheitskopie(const QString& pfad, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    if (Ergebnis e = schreibendOeffnen(
            leser, uhr, pfad, anmeldung,
            {QStringLiteral("Sicherheitskopie erzeugen"), 1, QStringLiteral("Es wurde keine Kopie erstellt.")});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    Einstellungen einstellungen;
    // A failed copy leaves any earlier copy untouched, which the message states.
    if (!Wartung::SicherheitskopieErstellen(z, einstellungen, uhr, true)) {
        return fehler(Dateifehler, QStringLiteral("Die Sicherheitskopie von \"%1\" ist fehlgeschlagen: %2 Eine "
                                                  "vorhandene Kopie bleibt unverändert.")
                                       .arg(pfad, Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung())));
    }
    Ergebnis e;
    // Prints the path of the copy as KopieName derives it from the database path, with native
    // separators.
    e.text = QDir::toNativeSeparators(Wartung::KopieName(z.DatenbankPfad())) + u'\n';
    return e;
}

Ergebnis konvertieren(const QString& pfad, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    if (Ergebnis e =
            schreibendOeffnen(leser, uhr, pfad, anmeldung,
                              {QStringLiteral("Konvertieren"), 1, QStringLiteral("Es wurde nichts geändert.")});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    const Wartung::Konvertierung k = Wartung::DatenbankKonvertieren(z);
    Ergebnis e;
    // The changes are listed even when the conversion fails, so the steps done before the error
    // stay visible next to the error text.
    e.text = k.aenderungen.join(u'\n') + u'\n';
    if (!k.ok) {
        e.code = Dateifehler;
        e.fehler = QStringLiteral("Fehler beim Konvertieren von \"%1\": %2")
                       .arg(pfad, Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung()));
    }
    return e;
}

Ergebnis ruecksetzen(const QString& pfad, const Rueckstellungsangaben& angaben, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    // Reset needs level 7, whether for one person or for all.
    const QString was = angaben.name ? QStringLiteral("Person Rücksetzen") : QStringLiteral("alle Personen Rücksetzen");
    if (Ergebnis e =
            schreibendOeffnen(leser, uhr, pfad, anmeldung, {was, 7, QStringLiteral("Es wurde nichts zurückgesetzt.")});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    // With a name the person is looked up, trimmed, before the reset starts. A record of 0 or less
    // stops the command before anything is changed.
    if (angaben.name) {
        if (!z.DatenbankOeffnen().ok())
            return leser.lesefehler();
        const int satz = z.PersonSuchen(kodierung::trimmen(*angaben.name));
        z.DatenbankSchliessen();
        if (satz <= 0)
            return nichtVorhanden(pfad, *angaben.name);
    }
    Rueckstellung::Auswahl auswahl;
    auswahl.optionen[Rueckstellung::ResturlaubVerarbeiten] = angaben.uebertragen;
    auswahl.optionen[Rueckstellung::PlusurlaubHinzufuegen] = angaben.plus;
    // Each index in angaben.leeren switches on one clearing option; the index is used as given.
    for (const int option : angaben.leeren)
        auswahl.optionen[static_cast<std::size_t>(option)] = true;
    // A year limits the reset to one year group; without one the option is off and jahr is 0.
    auswahl.optionen[Rueckstellung::NurJahrgang] = angaben.jahr.has_value();
    auswahl.jahr = angaben.jahr.value_or(0);
    Einstellungen einstellungen;
    const bool ok = Rueckstellung::Rueckstellen(
        z, einstellungen, uhr, angaben.name, auswahl,
        [](const QString&, double, double) { return Rueckstellung::Antwort::Ja; }, z.login().benutzerName);
    if (!ok) {
        return fehler(Dateifehler, QStringLiteral("Die Rückstellung in \"%1\" ist fehlgeschlagen: %2")
                                       .arg(pfad, Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung())));
    }
    // A copy path is output only for a run over all persons; for a single person the field is
    // null, and so is Person for a run over all.
    QJsonObject ausgabe{
        {QStringLiteral("Person"), angaben.name ? QJsonValue(*angaben.name) : QJsonValue()},
        {QStringLiteral("Sicherheitskopie"),
         angaben.name ? QJsonValue() : QJsonValue(QDir::toNativeSeparators(Wartung::KopieName(z.DatenbankPfad())))}};
    return erfolg(QJsonDocument(ausgabe));
}

Ergebnis brueckentage(const QString& pfad, const Brueckenangaben& angaben, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    if (Ergebnis e = schreibendOeffnen(
            leser, uhr, pfad, anmeldung,
            {QStringLiteral("Brückentage eintragen"), 2, QStringLiteral("Es wurde nichts gespeichert.")});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    Brueckentage::Angaben a;
    a.von = angaben.von;
    a.bis = angaben.bis;
    a.urlaub = angaben.urlaub;
    // Without a day count the non-working days decide the count, and tage stays 0.
    a.nichtArbeitstage = !angaben.tage.has_value();
    a.tage = angaben.tage.value_or(0);
    // Only a missing note gets the default, empty for vacation and "Brückentag" otherwise; a note
    // given as an empty string stays empty.
    a.text = angaben.notiz.isNull() ? (angaben.urlaub ? QString() : QStringLiteral("Brückentag")) : angaben.notiz;
    a.genehmigt = angaben.genehmigt;
    a.quittiert = angaben.quittiert;
    const Brueckentage::Ergebnis r = Brueckentage::Speichern(z, a, uhr, z.login().benutzerName);
    QJsonArray ohne;
    for (const QString& name : r.ohneEintrag)
        ohne.append(name);
    Ergebnis e = erfolg(QJsonDocument(QJsonObject{{QStringLiteral("OhneEintrag"), ohne}}));
    // Persons without a free entry take precedence over a failure flag: the JSON and one message
    // per name are returned with Verweigert.
    if (!r.ohneEintrag.isEmpty()) {
        e.code = Verweigert;
        for (const QString& name : r.ohneEintrag)
            e.meldungen << QStringLiteral("%1: kein freier Eintrag").arg(Anzeige::ohneSteuerzeichen(name));
    } else if (!r.ok) {
        // The routine's own text decides the code: a message starting "Keine Berechtigung" maps to
        // Konten, anything else to a file error.
        return fehler(z.Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung")) ? Konten : Dateifehler,
                      QStringLiteral("Die Brückentage wurden nicht gespeichert: %1")
                          .arg(Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung())));
    }
    return e;
}

Ergebnis ueberstunden(const QString& pfad, const Ueberstundenangaben& angaben, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    const QString nichts = QStringLiteral("Es wurde nichts gespeichert.");
    if (Ergebnis e =
            schreibendOeffnen(leser, uhr, pfad, anmeldung, {QStringLiteral("Überstunden erfassen"), 1, nichts});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    // Booking hours as vacation needs DarfVerbuchen on top of level 1, and it is checked before
    // the file is reopened.
    if (angaben.alsUrlaub && !z.login().DarfVerbuchen()) {
        return fehler(Konten,
                      QStringLiteral("Keine Berechtigung: Überstunden verbuchen erfordert Stufe 6, der Benutzer "
                                     "\"%1\" hat Stufe %2. %3")
                          .arg(z.login().benutzerName)
                          .arg(z.AktuelleStufe())
                          .arg(nichts));
    }
    // The header must be read before the day count is derived from the hours and the target hours.
    if (!z.DatenbankOeffnen().ok() || !z.KopfLesen())
        return leser.lesefehler();
    const Ueberstunden::Eintrag eintrag{angaben.datum, angaben.stunden, angaben.kuerzel, angaben.alsUrlaub};
    // Days are credited only when hours are booked as vacation; plain overtime credits 0.
    const double tage = angaben.alsUrlaub ? Ueberstunden::Tage(angaben.stunden, angaben.sollStunden) : 0;
    // The file is opened and the header read once more right before the save.
    if (!z.DatenbankOeffnen().ok() || !z.KopfLesen())
        return leser.lesefehler();
    // The free entry is chosen under the record's lock: two saves at once never take the same one.
    int frei = -1;
    // ErsterFreier lets the routine pick the entry; frei receives the index it chose, which the
    // output reports.
    const Ueberstunden::Status s = Ueberstunden::Speichern(z, angaben.name, Ueberstunden::ErsterFreier, eintrag, tage,
                                                           uhr, z.login().benutzerName, {}, nullptr, &frei);
    if (s == Ueberstunden::Status::NichtGefunden)
        return nichtVorhanden(pfad, angaben.name);
    if (s == Ueberstunden::Status::Voll) {
        return fehler(Verweigert, QStringLiteral("\"%1\" hat keinen freien Überstunden-Eintrag. %2")
                                      .arg(Anzeige::ohneSteuerzeichen(angaben.name), nichts));
    }
    // Any other failure is sorted by its message prefix, as in brueckentage.
    if (s != Ueberstunden::Status::Ok) {
        const bool recht = z.Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung"));
        return fehler(recht ? Konten : Dateifehler,
                      QStringLiteral("%1 %2").arg(Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung()), nichts));
    }
    return erfolg(QJsonDocument(QJsonObject{{QStringLiteral("Person"), angaben.name},
                                            {QStringLiteral("Eintrag"), frei},
                                            {QStringLiteral("Nr"), frei + 1},
                                            {QStringLiteral("Stunden"), angaben.stunden},
                                            {QStringLiteral("Verbucht"), angaben.alsUrlaub},
                                            {QStringLiteral("TageGutgeschrieben"), tage}}));
}

Ergebnis termine(const QString& pfad, bool verpasste, const QDateTime& jetzt, bool nurHeute,
                 const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    if (Ergebnis e = lesendOeffnen(leser, pfad, anmeldung, QStringLiteral("die Liste der Termine")); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    // nurHeute only applies to upcoming appointments. jetzt comes from the caller, so missed and
    // upcoming are judged against the same given time.
    const std::vector<Termine::Termin> liste =
        verpasste ? Termine::VerpassteTermineLaden(z, jetzt) : Termine::AnstehendeTermineLaden(z, jetzt, nurHeute);
    if (!z.Fehlerbeschreibung().isEmpty())
        return leser.lesefehler();
    QJsonArray a;
    for (const Termine::Termin& t : liste) {
        a.append(QJsonObject{{QStringLiteral("Person"), t.person},
                             {QStringLiteral("Zeitpunkt"), JsonAusgabe::datum(t.zeitpunkt)},
                             {QStringLiteral("Nachricht"), t.nachricht}});
    }
    return erfolg(QJsonDocument(a));
}

Ergebnis jubilare(const QString& pfad, int art, int tage, const QDate& heute, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    // With an empty nichts the refusal messages have no trailing sentence.
    if (Ergebnis e = angemeldetOeffnen(leser, uhr, pfad, anmeldung,
                                       {QStringLiteral("die Suche nach Geburtstagen und Jubiläen"), 1, {}});
        e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    const std::optional<std::vector<Jubilare::Person>> personen = Jubilare::lesen(z, true);
    // No list at all means a refusal, reported under Konten with the routine's text; read errors
    // on single records are checked after that.
    if (!personen)
        return fehler(Konten, z.Fehlerbeschreibung());
    if (!z.Fehlerbeschreibung().isEmpty())
        return leser.lesefehler();
    return erfolg(Jubilare::JubilareSuchen(*personen, art, heute, tage).join(u'\n') + u'\n');
}

namespace {

// The year overview of all persons, or one person's tree as its list printout.
Druckinhalt uebersichtsdruck(DatenZugriff& z, int jahr, const std::optional<QString>& person)
{
    Druckinhalt d;
    // Without a person the printout is the year's table, January to December with every option on,
    // in fixed width.
    if (!person) {
        Uebersicht::Einstellung e;
        e.art = Uebersicht::Tabelle;
        e.jahr = jahr;
        e.monat = 1;
        e.monatBis = 12;
        d.text = Jahresuebersicht::JahresUebersichtErstellen(z, e, Uebersicht::alleOptionen());
        d.festeBreite = true;
        return d;
    }
    const Personenbaum::Baum baum = Personenbaum::BaumErstellen(z, jahr, Uebersicht::alleOptionen());
    std::vector<Druckknoten> knoten;
    bool gefunden = false;
    bool seine = false;
    for (const Personenbaum::Knoten& k : baum.knoten) {
        // Each root node decides for itself and its children. seine is true only at the first root
        // whose text matches, so for roots A, B, B the first B is marked and the second is not.
        if (k.eltern < 0)
            seine = !gefunden && k.text == *person;
        gefunden = gefunden || seine;
        // Every node is printed; only the chosen person's nodes keep their marks.
        knoten.push_back({k.schluessel, k.text, seine && k.markiert});
    }
    if (!gefunden) {
        d.ergebnis = fehler(NichtGefunden, QStringLiteral("Keine Person mit dem Namen \"%1\".").arg(*person));
        return d;
    }
    d.text = Baumdruck::BaumDrucken(knoten, jahr, false);
    return d;
}

// The request form pre-filled as "Vordrucke" fills it with every figure switched on: for one person or for
// every person, one page each.
Druckinhalt formulardruck(DatenZugriff& z, int jahr, const std::optional<QString>& person)
{
    Druckinhalt d;
    d.quer = true; // as the dialog presets the printer
    Antragsformular::Optionen o;
    o.jahr = jahr;
    // Every figure on the form is switched on.
    o.personalnummer = o.gesamturlaub = o.resturlaub = o.antraege = o.gesamttage = true;
    Antragsformular::Ergebnis e;
    if (person) {
        // One person gives exactly one form, filled in place; without a name the routine fills the
        // whole list.
        d.formulare.resize(1);
        e = Antragsformular::AntragsformularFuellen(z, *person, o, d.formulare.front());
    } else {
        e = Antragsformular::AntragsformulareLesen(z, o, d.formulare);
    }
    switch (e) {
    case Antragsformular::Ergebnis::Ok:
        break;
    case Antragsformular::Ergebnis::KeinePerson:
        d.ergebnis = fehler(NichtGefunden, Antragsformular::KeinePersonText);
        break;
    case Antragsformular::Ergebnis::NichtGefunden:
        // Reached only with a name, since only the single-person fill can report a missing name.
        d.ergebnis = fehler(NichtGefunden, QStringLiteral("Keine Person mit dem Namen \"%1\".").arg(*person));
        break;
    case Antragsformular::Ergebnis::Fehler:
        d.ergebnis = fehler(Dateifehler, QStringLiteral("Die Datenbank kann nicht gelesen werden: %1")
                                             .arg(Anzeige::ohneSteuerzeichen(z.Fehlerbeschreibung())));
        break;
    }
    return d;
}

// The address book as "Auswahl drucken" prints it right after "Aktualisieren"; with a name only that person is
// checked.
Druckinhalt adressbuchdruck(DatenZugriff& z, const std::optional<QString>& person)
{
    Druckinhalt d;
    const std::optional<Adressbuch::Baum> baum = Adressbuch::AdressbuchErstellen(z);
    if (!baum) {
        d.ergebnis = fehler(Konten, z.Fehlerbeschreibung() + QStringLiteral(" Es wurde nichts gedruckt."));
        return d;
    }
    std::vector<Druckknoten> knoten;
    bool gefunden = false;
    // Starts true, so without a name every node keeps its mark.
    bool seine = true;
    for (const Adressbuch::Knoten& k : baum->knoten) {
        // Unlike the overview, every root matching the name is marked, duplicates included.
        if (k.eltern < 0 && person) {
            seine = k.text == *person;
            gefunden = gefunden || seine;
        }
        knoten.push_back({k.schluessel, k.text, seine && k.markiert});
    }
    if (person && !gefunden) {
        d.ergebnis = fehler(NichtGefunden, QStringLiteral("Keine Person mit dem Namen \"%1\".").arg(*person));
        return d;
    }
    d.text = Adressbuch::AuswahlDrucken(knoten);
    return d;
}

} // namespace

Druckinhalt druckinhalt(const QString& pfad, Druckart art, int jahr, const std::optional<QString>& person,
                        const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    Druckinhalt d;
    const SystemUhr uhr;
    // Every printout goes with a login, as its page does.
    const Aktion aktion = art == Druckart::Formular
                              ? Aktion{QStringLiteral("der Druck der Vordrucke für Urlaubsanträge"), 2, {}}
                          : art == Druckart::Adressbuch ? Aktion{QStringLiteral("der Druck des Adressbuchs"), 1, {}}
                                                        : Aktion{QStringLiteral("der Druck der Übersicht"), 1, {}};
    d.ergebnis = angemeldetOeffnen(leser, uhr, pfad, anmeldung, aktion);
    if (d.ergebnis.code != Erfolg)
        return d;
    DatenZugriff& z = leser.zugriff();
    switch (art) {
    case Druckart::Uebersicht:
        // The helper's result replaces d whole, including its ergebnis, which stays success unless
        // the helper set an error.
        d = uebersichtsdruck(z, jahr, person);
        break;
    case Druckart::Formular:
        d = formulardruck(z, jahr, person);
        break;
    case Druckart::Adressbuch:
        d = adressbuchdruck(z, person);
        break;
    }
    // The file is closed on every path after printing.
    z.DatenbankSchliessen();
    // A read error is reported only when the helper found nothing worse, so a missing person is
    // not hidden by it.
    if (d.ergebnis.code == Erfolg && !z.Fehlerbeschreibung().isEmpty())
        d.ergebnis = leser.lesefehler();
    return d;
}

Ergebnis exportieren(const QString& pfad, int jahr, bool ics, const std::array<bool, 5>& arten,
                     const std::optional<QString>& person, const QString& ausgabe, const Anmeldedaten& anmeldung)
{
    Leser leser(pfad);
    const SystemUhr uhr;
    // The sick-leave flag only changes the wording of the messages; the level stays 1.
    const bool krank = arten[Export::Krank];
    const Aktion aktion{krank ? QStringLiteral("der Export von Krankmeldungen") : QStringLiteral("der Export"), 1,
                        QStringLiteral("Es wurde nichts exportiert.")};
    if (Ergebnis e = angemeldetOeffnen(leser, uhr, pfad, anmeldung, aktion); e.code != Erfolg)
        return e;
    DatenZugriff& z = leser.zugriff();
    // A lookup of 0 with an error text is a read failure, not a missing person.
    if (person && z.PersonSuchen(*person) == 0) {
        if (!z.Fehlerbeschreibung().isEmpty())
            return leser.lesefehler();
        return nichtVorhanden(pfad, *person);
    }
    const std::optional<std::vector<Export::Eintrag>> eintraege = Export::EintraegeLesen(z, jahr, arten, person);
    z.DatenbankSchliessen();
    if (!eintraege)
        return fehler(Konten, z.Fehlerbeschreibung() + QStringLiteral(" Es wurde nichts exportiert."));
    if (!z.Fehlerbeschreibung().isEmpty())
        return leser.lesefehler();
    // ICS needs a timestamp, taken from the same clock the login used.
    const QByteArray daten = ics ? Export::Ics(*eintraege, uhr.jetzt()) : Export::Csv(*eintraege);
    if (!ausgabe.isEmpty()) {
        // The output path is checked against the database before any write, so the export can
        // never overwrite the file it was read from.
        if (const auto grund = dateischutz::ausgabeVerweigert(ausgabe, pfad))
            return fehler(Dateifehler, *grund + QStringLiteral(" Es wurde nichts exportiert."));
    }
    // Without an output path the bytes are returned in daten, for the caller to write to standard
    // output.
    if (ausgabe.isEmpty()) {
        Ergebnis e;
        e.daten = daten;
        return e;
    }
    // Whole or not at all: a full disk leaves the old file, or none.
    QSaveFile datei(ausgabe);
    // QSaveFile writes to a temporary file and renames it on commit. With the fallback off it
    // never writes straight into the target, so a failure leaves the old file intact.
    datei.setDirectWriteFallback(false);
    // Cleared so that the message names this write's error and not one left over from earlier
    // calls.
    errno = 0;
    // A short write counts as a failure too, and commit is skipped, so the target stays as it was.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit())
        return schreibfehler(ausgabe, systemfehler::text(errno));
    Ergebnis e;
    e.text = QDir::toNativeSeparators(ausgabe) + u'\n';
    return e;
}

} // namespace Befehle
