// Reading a database through the core, measured beside the plain read of the same file.
// Every core figure is printed as a ratio to the raw read of the same size.

#include "absences/Tageszaehlung.h"
#include "calendar/Feiertage.h"
#include "calendar/Jubilare.h"
#include "calendar/Termine.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Personenliste.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "reports/Adressbuch.h"
#include "reports/Einzelauswertung.h"
#include "reports/Export.h"
#include "reports/Jahresgitter.h"
#include "reports/Jahresuebersicht.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

constexpr int Groessen[] = {100, 1000, 5000};

const char* const Nachnamen[] = {"Müller", "Schmidt", "Schneider", "Fischer",  "Weber",   "Meyer",
                                 "Wagner", "Becker",  "Schulz",    "Hoffmann", "Schäfer", "Koch"};
const char* const Vornamen[] = {"Anna", "Jörg", "Lena", "Peter", "Sabine", "Uwe", "Jürgen", "Maria", "Tim"};

QString personName(int nr)
{
    return QStringLiteral("%1, %2 %3")
        .arg(QString::fromUtf8(Nachnamen[nr % std::size(Nachnamen)]),
             QString::fromUtf8(Vornamen[nr % std::size(Vornamen)]))
        .arg(nr);
}

PersonDatensatz personErzeugen(int nr, qint16 datenbankId)
{
    PersonDatensatz p;
    p.DatenbankID = datenbankId;
    p.PersonNr = nr;
    p.Name = Crypto::Verschluesseln(personName(nr));
    p.Stammdaten[0] = Crypto::Verschluesseln(QStringLiteral("KST %1").arg(100 + nr % 17));
    p.Stammdaten[1] = Crypto::Verschluesseln(QString::number(40000 + nr));
    p.Stammdaten[4] = Crypto::Verschluesseln(QStringLiteral("Köln"));
    p.Stammdaten[8] = Crypto::Verschluesseln(QStringLiteral("Büro %1").arg(nr % 40));
    p.Urlaubsanspruch[0] = 30.0F;
    p.Geburtstag = kodierung::datum(1960 + nr % 40, 1 + nr % 12, 1 + nr % 28);
    p.BeschaeftigtSeit = kodierung::datum(2000 + nr % 24, 1, 1);
    // A few vacation blocks per person, the rest of the slots stay free.
    for (int i = 0; i < 4; ++i) {
        const QDate von = QDate(2024, 1 + i * 3, 1 + nr % 20);
        p.UrlaubVon[static_cast<std::size_t>(i)] = kodierung::datum(von);
        p.UrlaubBis[static_cast<std::size_t>(i)] = kodierung::datum(von.addDays(4));
        p.UrlaubTage[static_cast<std::size_t>(i)] = 5.0F;
    }
    for (std::size_t tag = 1; tag <= 5; ++tag)
        p.Arbeitstage[tag] = 1;
    // Three appointments around the measured day, one of them past; every tenth contract ends that month.
    for (int i = 0; i < 3; ++i) {
        p.TerminDatum[static_cast<std::size_t>(i * 5)] = kodierung::datum(2024, 3, 1 + i, 8 + nr % 9, 30);
        p.TerminNachricht[static_cast<std::size_t>(i * 5)] = Crypto::Verschluesseln(QStringLiteral("Termin %1").arg(i));
    }
    if (nr % 10 == 0)
        p.VertragBis = kodierung::datum(2024, 3, 1 + nr % 28);
    return p;
}

// The file as the access layer writes it: header in slot 1, one person per following slot, the
// gap behind each record's fields zero, the file ending after the last record's fields.
QByteArray dateiInhalt(int personen)
{
    const FesteUhr uhr(kodierung::datum(2024, 3, 1, 8, 0, 0));
    KopfDatensatz kopf = NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Benchmark"), QStringLiteral("Admin"), 0.5);
    kopf.PersonenZaehler = personen;
    const auto feiertage = Feiertage::Bundesfeiertage(2024);
    for (std::size_t i = 0; i < feiertage.size(); ++i)
        kopf.Feiertage[i] = kodierung::datum(feiertage[i]);

    QByteArray inhalt(static_cast<qsizetype>(personen) * DatenZugriff::SatzLaenge + PersonDatensatz::Groesse, '\0');
    const QByteArray kopfBytes = satzfelder::kopfSchreiben(kopf);
    std::memcpy(inhalt.data(), kopfBytes.constData(), static_cast<std::size_t>(kopfBytes.size()));
    for (int nr = 1; nr <= personen; ++nr) {
        const QByteArray satz = satzfelder::personSchreiben(personErzeugen(nr, kopf.DatenbankID));
        std::memcpy(inhalt.data() + static_cast<qsizetype>(nr) * DatenZugriff::SatzLaenge, satz.constData(),
                    static_cast<std::size_t>(satz.size()));
    }
    return inhalt;
}

struct Datenbank
{
    QString pfad;
    QByteArray inhalt;
};

// The generated files, made once per process before the first measurement and removed before the
// application ends.
class Dateien
{
public:
    static Dateien& instanz()
    {
        if (!s_instanz)
            s_instanz.reset(new Dateien);
        return *s_instanz;
    }
    static void freigeben() { s_instanz.reset(); }

    Datenbank& fuer(int personen) { return m_dateien.at(personen); }

private:
    static inline std::unique_ptr<Dateien> s_instanz;

    Dateien()
    {
        if (!m_ordner.isValid())
            qFatal("Kein temporärer Ordner: %s", qPrintable(m_ordner.errorString()));
        for (int n : Groessen) {
            Datenbank db;
            const QString name = QStringLiteral("bench%1.upd").arg(n);
            db.pfad = m_ordner.filePath(name);
            QFile datei(db.pfad);
            db.inhalt = dateiInhalt(n);
            if (!datei.open(QIODevice::WriteOnly) || datei.write(db.inhalt) != db.inhalt.size())
                qFatal("Kann %s nicht schreiben", qPrintable(db.pfad));
            datei.close();
            m_dateien.emplace(n, std::move(db));
        }
    }

    QTemporaryDir m_ordner;
    std::map<int, Datenbank> m_dateien;
};

void Rohlesen(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    QByteArray puffer(DatenZugriff::SatzLaenge, '\0');
    for (auto _ : state) {
        QFile datei(db.pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            state.SkipWithError("Datei lässt sich nicht öffnen");
            break;
        }
        qint64 gelesen = 0;
        for (;;) {
            const qint64 n = datei.read(puffer.data(), puffer.size());
            if (n <= 0)
                break;
            gelesen += n;
        }
        datei.close();
        if (gelesen != db.inhalt.size()) {
            state.SkipWithError("Datei unvollständig gelesen");
            break;
        }
        benchmark::DoNotOptimize(puffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

void Kernpfad(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        benchmark::DoNotOptimize(zugriff.kopf().DatenbankID);
        const std::vector<PersonEintrag> liste = Personenliste::lesen(zugriff);
        zugriff.DatenbankSchliessen();
        if (static_cast<int>(liste.size()) != personen || liste.back().name.isEmpty()) {
            state.SkipWithError("Personenliste unvollständig");
            break;
        }
        benchmark::DoNotOptimize(liste.data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// Finding the last person by name, as every editor finds its person: names only up to the match, then
// the match whole.
void PersonSuchen(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    const QString letzter = personName(personen);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        const int satz = zugriff.PersonSuchen(letzter);
        zugriff.DatenbankSchliessen();
        if (satz != personen + 1) {
            state.SkipWithError("Person nicht gefunden");
            break;
        }
        benchmark::DoNotOptimize(zugriff.person().PersonNr);
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// One day count over the whole year 2024 for the last person of the file, as a page or the tool
// counts: open, find the person by name, count.
void Tageszahl(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    const QString name = personName(personen);
    const QDate von(2024, 1, 1);
    const QDate bis(2024, 12, 31);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        const std::optional<Tageszaehlung::Grundlage> g = Tageszaehlung::Grundlage::lesen(zugriff, name);
        if (!g || !g->personGefunden) {
            state.SkipWithError("Person nicht gefunden");
            break;
        }
        // Monday to Friday in 2024, less the nine federal holidays that fall on a weekday.
        const double tage = Tageszaehlung::BenoetigteTage(von, bis, *g, true);
        if (tage != 253.0) {
            state.SkipWithError("falsche Tageszahl");
            break;
        }
        benchmark::DoNotOptimize(tage);
    }
    state.SetItemsProcessed(state.iterations() * personen);
}

// The appointment jobs of a load: the coming and the missed appointments of all persons, both from the one
// pass a load makes when it shows both lists.
void TerminListen(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    const QDateTime jetzt = kodierung::datum(2024, 3, 2, 12, 0);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        const Termine::Terminlisten listen = Termine::BeideListenLaden(zugriff, jetzt, false);
        // Every person's three appointments are coming or missed; the first day's always missed.
        if (static_cast<int>(listen.anstehend.size() + listen.verpasst.size()) != 3 * personen ||
            static_cast<int>(listen.verpasst.size()) < personen) {
            state.SkipWithError("Termine unvollständig");
            break;
        }
        benchmark::DoNotOptimize(listen.anstehend.data());
        benchmark::DoNotOptimize(listen.verpasst.data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// The birthday and contract jobs of a load from their one pass, and the search of all birthdays.
// The address book's read: every person's nodes, with the permission to see personal data.
void AdressbuchLesen(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        zugriff.login() = {8, QStringLiteral("(nicht vorhanden)"), true};
        const auto baum = Adressbuch::AdressbuchErstellen(zugriff);
        // Fifteen nodes per person.
        if (!baum || !baum->ok || static_cast<int>(baum->knoten.size()) != 15 * personen ||
            baum->knoten.back().text.isEmpty()) {
            state.SkipWithError("Adressbuch unvollständig");
            break;
        }
        benchmark::DoNotOptimize(baum->knoten.data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

void JubilareUndVertraege(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    const QDate heute(2024, 3, 4);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        zugriff.login() = {8, QStringLiteral("(nicht vorhanden)"), true};
        const auto gelesen = Jubilare::lesen(zugriff, true);
        if (!gelesen || static_cast<int>(gelesen->size()) != personen) {
            state.SkipWithError("Personen unvollständig");
            break;
        }
        const QString gruss = Jubilare::GeburtstageMelden(*gelesen, heute);
        const QString bericht = Jubilare::VertraegePruefen(*gelesen, heute, 30);
        const QStringList alle = Jubilare::JubilareSuchen(*gelesen, Jubilare::AlleGeburtstage, heute);
        if (bericht.isEmpty() || alle.size() != personen) {
            state.SkipWithError("falsches Ergebnis");
            break;
        }
        benchmark::DoNotOptimize(gruss.data());
        benchmark::DoNotOptimize(alle.data());
    }
    state.SetItemsProcessed(state.iterations() * personen);
}

// The year overview of January to December as the tab builds it: every person read once, the names sorted,
// one line per person and month.
void Tabellenuebersicht(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    Uebersicht::Einstellung einstellung;
    einstellung.art = Uebersicht::Tabelle;
    einstellung.jahr = 2024;
    einstellung.monat = 1;
    einstellung.monatBis = 12;
    auto erstellen = [&]() -> std::optional<Dokument> {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok())
            return std::nullopt;
        return Jahresuebersicht::JahresUebersichtErstellen(zugriff, einstellung, Uebersicht::alleOptionen());
    };
    // Checked once, outside the measurement: title, per month its title, weekdays, numbers, persons and an
    // empty line, three lines of legend.
    const std::optional<Dokument> probe = erstellen();
    if (!probe || static_cast<int>(probe->text().count(u'\n')) != 1 + 12 * (4 + personen) + 3) {
        state.SkipWithError("Jahresübersicht unvollständig");
        return;
    }
    for (auto _ : state) {
        const std::optional<Dokument> d = erstellen();
        if (!d || d->leer()) {
            state.SkipWithError("Jahresübersicht leer");
            break;
        }
        benchmark::DoNotOptimize(d->laeufe().data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// The request evaluation of vacation over all persons into the year grid.
void Antragsauswertung(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    Jahresgitter gitter(2024);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        if (Einzelauswertung::Antragsauswertung(zugriff, gitter, Einzelauswertung::Urlaub, 2024,
                                                Auswertung::StandardLegende(),
                                                false) != Einzelauswertung::Ergebnis::Ok) {
            state.SkipWithError("Antragsauswertung gescheitert");
            break;
        }
        // Each person takes five days off four times a year; every day counts.
        double tage = 0;
        for (int m = 1; m <= 12; ++m)
            tage += gitter.zelle(m, Jahresgitter::Summenspalte).text.toDouble();
        if (tage != 20.0 * personen) {
            state.SkipWithError("falsche Summe");
            break;
        }
        benchmark::DoNotOptimize(gitter.zelle(1, 1).text.data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// Every absence of the year of every person as CSV and as iCalendar, as the export writes them.
void Abwesenheitsexport(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    Datenbank& db = Dateien::instanz().fuer(personen);
    FesterArbeitsplatz arbeitsplatz(QStringLiteral("BENCH-PC"), QStringLiteral("bench"));
    const Export::Arten alle = {true, true, true, true, true};
    const QDateTime jetzt(QDate(2024, 12, 31), QTime(12, 0), Qt::UTC);
    for (auto _ : state) {
        DatenZugriff zugriff(db.pfad, arbeitsplatz);
        if (!zugriff.DatenbankOeffnen().ok()) {
            state.SkipWithError("DatenbankOeffnen gescheitert");
            break;
        }
        zugriff.login() = {8, QStringLiteral("BENCH"), true};
        const auto eintraege = Export::EintraegeLesen(zugriff, 2024, alle);
        // Each person takes five days off four times a year.
        if (!eintraege || eintraege->size() < std::size_t(4) * personen) {
            state.SkipWithError("Export unvollständig");
            break;
        }
        const QByteArray csv = Export::Csv(*eintraege);
        const QByteArray ics = Export::Ics(*eintraege, jetzt);
        benchmark::DoNotOptimize(csv.data());
        benchmark::DoNotOptimize(ics.data());
    }
    state.SetBytesProcessed(state.iterations() * db.inhalt.size());
    state.SetItemsProcessed(state.iterations() * personen);
}

// The record decoder alone, from memory: separates decoding from file access.
void Dekodieren(benchmark::State& state)
{
    const int personen = static_cast<int>(state.range(0));
    const QByteArray& inhalt = Dateien::instanz().fuer(personen).inhalt;
    for (auto _ : state) {
        for (int nr = 1; nr <= personen; ++nr) {
            const QByteArray satz =
                inhalt.mid(static_cast<qsizetype>(nr) * DatenZugriff::SatzLaenge, PersonDatensatz::Groesse);
            const PersonDatensatz p = satzfelder::personLesen(satz);
            benchmark::DoNotOptimize(p.PersonNr);
        }
    }
    state.SetItemsProcessed(state.iterations() * personen);
}

void groessen(benchmark::internal::Benchmark* b)
{
    for (int n : Groessen)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Adds "ratio_to_raw" to every core figure whose raw read was already measured, and keeps the
// figures for the summary.
class VerhaeltnisReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal, so that logs stay readable.
    VerhaeltnisReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> ergaenzt = runs;
        for (Run& r : ergaenzt) {
            if (r.error_occurred ||
                (r.run_type == Run::RT_Aggregate && r.aggregate_name != "mean" && r.aggregate_name != "median"))
                continue;
            const double sekunden = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const Schluessel schluessel{std::strtoll(r.run_name.args.c_str(), nullptr, 10), r.aggregate_name};
            m_zeiten[r.run_name.function_name][schluessel] = sekunden;
            if (r.run_name.function_name == "Rohlesen")
                continue;
            const auto& roh = m_zeiten["Rohlesen"];
            const auto it = roh.find(schluessel);
            if (it != roh.end() && it->second > 0)
                r.counters["ratio_to_raw"] = benchmark::Counter(sekunden / it->second);
        }
        ConsoleReporter::ReportRuns(ergaenzt);
    }

    // One line per size and core figure: time, raw time, ratio, and whether it keeps its target.
    void zusammenfassen() const
    {
        const auto rohIt = m_zeiten.find("Rohlesen");
        if (rohIt == m_zeiten.end())
            return;
        std::printf(
            "\nVerhältnis zum Rohlesen derselben Datei (Ziel bei 5000 Personen: Kernpfad, die Namenslisten, "
            "höchstens 1x, Tageszahl höchstens 0.5x, TerminListen und AdressbuchLesen höchstens 1.5x, "
            "Abwesenheitsexport (CSV und iCalendar) höchstens 3x; ab 1000 Personen: Tabellenuebersicht (Januar bis "
            "Dezember) und Antragsauswertung höchstens 3x)\n");
        std::printf("%-20s %-14s %12s %12s %10s\n", "Messung", "Personen", "ms", "roh ms", "Faktor");
        for (const auto& [messung, zeiten] : m_zeiten) {
            if (messung == "Rohlesen")
                continue;
            for (const auto& [schluessel, sekunden] : zeiten) {
                const auto roh = rohIt->second.find(schluessel);
                if (roh == rohIt->second.end() || roh->second <= 0)
                    continue;
                const double faktor = sekunden / roh->second;
                const auto zielIt = Ziele.find(messung);
                const bool ziel = zielIt == Ziele.end() || schluessel.first < zielIt->second.abPersonen ||
                                  faktor <= zielIt->second.faktor;
                const std::string groesse =
                    std::to_string(schluessel.first) + (schluessel.second.empty() ? "" : " " + schluessel.second);
                std::printf("%-20s %-14s %12.3f %12.3f %9.2fx%s\n", messung.c_str(), groesse.c_str(), sekunden * 1e3,
                            roh->second * 1e3, faktor, ziel ? "" : "  (über Ziel)");
            }
        }
        std::fflush(stdout);
    }

private:
    // The most a figure may take, as a multiple of the raw read, from a file size on: the single count
    // is measured against the large file, where the scan dominates its fixed costs.
    struct Ziel
    {
        double faktor;
        long long abPersonen;
    };
    static inline const std::map<std::string, Ziel> Ziele = {{"Kernpfad", {1.0, 5000}},
                                                             {"Tageszahl", {0.5, 5000}},
                                                             {"Tabellenuebersicht", {3.0, 1000}},
                                                             {"Antragsauswertung", {3.0, 1000}},
                                                             {"TerminListen", {1.5, 5000}},
                                                             {"AdressbuchLesen", {1.5, 5000}},
                                                             {"Abwesenheitsexport", {3.0, 5000}}};
    // Persons and aggregate ("" for a single run).
    using Schluessel = std::pair<long long, std::string>;
    std::map<std::string, std::map<Schluessel, double>> m_zeiten;
};

} // namespace

BENCHMARK(Rohlesen)->Apply(groessen);
BENCHMARK(Kernpfad)->Apply(groessen);
BENCHMARK(PersonSuchen)->Apply(groessen);
BENCHMARK(Dekodieren)->Apply(groessen);
BENCHMARK(Tageszahl)->Apply(groessen);
BENCHMARK(TerminListen)->Apply(groessen);
BENCHMARK(JubilareUndVertraege)->Apply(groessen);
BENCHMARK(AdressbuchLesen)->Apply(groessen);
BENCHMARK(Tabellenuebersicht)->Apply(groessen);
BENCHMARK(Antragsauswertung)->Apply(groessen);
BENCHMARK(Abwesenheitsexport)->Apply(groessen);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Dateien::instanz();
    VerhaeltnisReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.zusammenfassen();
    Dateien::freigeben();
    benchmark::Shutdown();
    return 0;
}
