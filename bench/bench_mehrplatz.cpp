// What the record locks cost: one save with its lock beside the same save without it, and several processes
// saving their own persons at once beside one process making all those saves one after the other.

#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Personen = 1000;
constexpr int Prozesse = 8;
constexpr int SpeichernJeProzess = 2000;

QTemporaryDir& ordner()
{
    static QTemporaryDir d;
    return d;
}

QString datei()
{
    return ordner().filePath(QStringLiteral("mehrplatz.upd"));
}

QString name(int nr)
{
    return QStringLiteral("Person %1, Test").arg(nr, 5, 10, QLatin1Char('0'));
}

bool erstellen()
{
    const FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    QByteArray bytes = satzfelder::kopfSchreiben(NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Bank"), {}, 0.5));
    for (int nr = 1; nr <= Personen; ++nr) {
        PersonDatensatz p;
        p.PersonNr = nr;
        p.Name = Crypto::Verschluesseln(name(nr));
        p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
        bytes.append(DatenZugriff::SatzLaenge - bytes.size() % DatenZugriff::SatzLaenge, '\0');
        bytes.append(satzfelder::personSchreiben(p));
    }
    QFile f(datei());
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One save as the pages make it: the record read again, one field changed, written back.
bool speichern(DatenZugriff& zugriff, int satz, int wert)
{
    return zugriff.SatzAendern(satz, [wert](PersonDatensatz& p) {
        p.UrlaubTage[0] = static_cast<float>(wert % 30);
        return true;
    }) == DatenZugriff::Aenderung::Ok;
}

void Speichern(benchmark::State& state)
{
    const bool mitSperre = state.range(0) != 0;
    SystemArbeitsplatz platz;
    DatenZugriff zugriff(datei(), platz);
    zugriff.SperrenAbschalten(!mitSperre);
    if (!zugriff.DatenbankOeffnen().ok()) {
        state.SkipWithError("Datenbank nicht geöffnet");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        if (!speichern(zugriff, 2 + i % Personen, i)) {
            state.SkipWithError("nicht gespeichert");
            return;
        }
        ++i;
    }
    state.SetLabel(mitSperre ? "mit Sperre" : "ohne Sperre");
}
BENCHMARK(Speichern)->Arg(0)->Arg(1);

// `anzahl` saves of one process, with or without the locks; the time in ms.
double nacheinander(bool mitSperre, int anzahl)
{
    SystemArbeitsplatz platz;
    DatenZugriff zugriff(datei(), platz);
    zugriff.SperrenAbschalten(!mitSperre);
    if (!zugriff.DatenbankOeffnen().ok())
        return -1;
    QElapsedTimer uhr;
    uhr.start();
    for (int i = 0; i < anzahl; ++i) {
        if (!speichern(zugriff, 2 + i % Personen, i))
            return -1;
    }
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// `prozesse` processes at once, each saving `je` times among its own persons; the wall time in ms.
double gleichzeitig(int prozesse, int je)
{
    QElapsedTimer uhr;
    uhr.start();
    std::vector<pid_t> kinder;
    for (int k = 0; k < prozesse; ++k) {
        const pid_t pid = fork();
        if (pid == 0) {
            SystemArbeitsplatz platz;
            DatenZugriff zugriff(datei(), platz);
            if (!zugriff.DatenbankOeffnen().ok())
                _exit(1);
            // Its own block of persons: no two processes save the same record.
            const int anteil = Personen / prozesse;
            for (int i = 0; i < je; ++i) {
                if (!speichern(zugriff, 2 + k * anteil + i % anteil, i))
                    _exit(1);
            }
            _exit(0);
        }
        kinder.push_back(pid);
    }
    bool ok = true;
    for (const pid_t pid : kinder) {
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok ? static_cast<double>(uhr.nsecsElapsed()) / 1e6 : -1.0;
}

// An import of `anzahl` persons into a new database, as tavinor-cli import makes it; the time in ms.
double importieren(int anzahl)
{
    const QString pfad = ordner().filePath(QStringLiteral("import.upd"));
    const FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    {
        QFile f(pfad);
        const QByteArray kopf =
            satzfelder::kopfSchreiben(NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Import"), {}, 0.5));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(kopf) != kopf.size())
            return -1;
    }
    std::vector<Personendaten> liste(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        liste[static_cast<std::size_t>(i)].name = name(i + 1);
    SystemArbeitsplatz platz;
    DatenZugriff zugriff(pfad, platz);
    if (!zugriff.DatenbankOeffnen().ok())
        return -1;
    zugriff.login() = LoginZustand{8, QStringLiteral("(nicht vorhanden)"), true};
    QElapsedTimer zeit;
    zeit.start();
    const std::vector<Personen::Ergebnis> e = Personen::PersonenAnlegen(zugriff, liste, uhr, QStringLiteral("BANK"));
    const double ms = static_cast<double>(zeit.nsecsElapsed()) / 1e6;
    return int(e.size()) == anzahl ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!ordner().isValid() || !erstellen()) {
        std::fprintf(stderr, "Die Datenbank für die Messung kann nicht angelegt werden.\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // With and without the lock, in turns, so that the machine's moods fall on both alike.
    double mit = 0;
    double ohne = 0;
    for (int runde = 0; runde < 5; ++runde) {
        const double o = nacheinander(false, 5000);
        const double m = nacheinander(true, 5000);
        if (o < 0 || m < 0) {
            std::fprintf(stderr, "Eine Speicherung ist gescheitert.\n");
            return 1;
        }
        ohne += o;
        mit += m;
    }
    std::printf("\n25000 Speicherungen: ohne Sperre %.1f ms, mit Sperre %.1f ms, Verhältnis %.2f (Ziel höchstens "
                "1,2)\n",
                ohne, mit, mit / ohne);

    // The same saves, once by one process after the other, once spread over processes at the same time.
    double einer = 0;
    double alle = 0;
    for (int runde = 0; runde < 3; ++runde) {
        const double e = gleichzeitig(1, Prozesse * SpeichernJeProzess);
        const double a = gleichzeitig(Prozesse, SpeichernJeProzess);
        if (e < 0 || a < 0) {
            std::fprintf(stderr, "Ein Prozess konnte nicht speichern.\n");
            return 1;
        }
        einer += e;
        alle += a;
    }
    std::printf("\n%d Speicherungen: ein Prozess nacheinander %.1f ms, %d Prozesse gleichzeitig %.1f ms, "
                "Verhältnis %.2f (Ziel höchstens 1,5)\n",
                Prozesse * SpeichernJeProzess, einer / 3, Prozesse, alle / 3, alle / einer);

    // The import grows with the count of persons, not with its square.
    const double tausend = importieren(1000);
    const double zehntausend = importieren(10000);
    if (tausend < 0 || zehntausend < 0) {
        std::fprintf(stderr, "Der Import ist gescheitert.\n");
        return 1;
    }
    std::printf("Import: 1000 Personen %.1f ms, 10000 Personen %.1f ms, Verhältnis %.2f (Ziel höchstens 12)\n", tausend,
                zehntausend, zehntausend / tausend);
    return 0;
}
