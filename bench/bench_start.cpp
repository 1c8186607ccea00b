// The program's start with every load job, as a user meets it: the whole process of `tavinor --screenshot`,
// which builds the main window offscreen, opens the database, loads the name lists, appointments, red-list
// clean-up, birthdays and contracts, and renders the window. Each size is measured beside the start with an
// empty database, the runs of all sizes taking turns, and printed as a ratio to it: time, CPU and peak memory.

#include "core/DemoDatenbank.h"
#include "core/Einstellungen.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int Groessen[] = {0, 100, 1000, 5000};

struct Lauf
{
    double sekunden = 0;
    double cpu = 0;
    double speicherMiB = 0;
};

// The program's settings for a run: this database at start, every load job switched on.
void einstellungenSchreiben(const QString& ini, const QString& datenbank)
{
    Einstellungen e(ini);
    const QFileInfo info(datenbank);
    const QString pfad = QStringLiteral("UrlaubPfad");
    const QString tools = QStringLiteral("Tools");
    e.EinstellungSchreiben(pfad, QStringLiteral("InitDir"), QDir::toNativeSeparators(info.absolutePath()));
    e.EinstellungSchreiben(pfad, QStringLiteral("UPD_File"), info.fileName());
    e.EinstellungSchreiben(pfad, QStringLiteral("Check_AutoGo"), QStringLiteral("1"));
    e.EinstellungSchreiben(tools, QStringLiteral("Check_Birthday"), QStringLiteral("1"));
    e.EinstellungSchreiben(tools, QStringLiteral("Check_VertragGültigBis_Checked"), QStringLiteral("1"));
    e.EinstellungSchreiben(tools, QStringLiteral("Check_VertragGültigBis_Wert"), QStringLiteral("30"));
    e.EinstellungSchreiben(tools, QStringLiteral("Check_SuchenVerpassteTermine"), QStringLiteral("1"));
    e.EinstellungSchreiben(tools, QStringLiteral("Check_MsgboxVerpassteTermine"), QStringLiteral("1"));
}

// One start as its own process; false when it could not run or did not end well.
bool starten(const std::string& programm, const QString& ini, const QString& bild, Lauf& lauf)
{
    const std::string umgebungIni = "TAVINOR_EINSTELLUNGEN=" + ini.toStdString();
    std::vector<std::string> umgebung = {umgebungIni, "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e; ++e) {
        const std::string eintrag(*e);
        if (eintrag.rfind("TAVINOR_EINSTELLUNGEN=", 0) != 0 && eintrag.rfind("QT_QPA_PLATFORM=", 0) != 0)
            umgebung.push_back(eintrag);
    }
    std::vector<char*> envp;
    for (std::string& e : umgebung)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string a0 = programm;
    std::string a1 = "--screenshot";
    std::string a2 = bild.toStdString();
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer uhr;
    uhr.start();
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return false;
    int status = 0;
    rusage verbrauch{};
    if (wait4(pid, &status, 0, &verbrauch) != pid)
        return false;
    lauf.sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    lauf.cpu = static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
               static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e6;
    lauf.speicherMiB = static_cast<double>(verbrauch.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int runden = 7;
    std::string programm = TAVINOR_PROGRAMM;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--runden") && i + 1 < args.size())
            runden = std::max(1, args[++i].toInt());
        else if (args[i] == QStringLiteral("--programm") && i + 1 < args.size())
            programm = args[++i].toStdString();
    }

    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        std::fprintf(stderr, "Kein temporärer Ordner\n");
        return 1;
    }
    // Demo databases of this year, so that today's appointments, birthdays and contracts are among them.
    const int jahr = QDate::currentDate().year();
    std::map<int, QString> inis;
    for (int n : Groessen) {
        const QString db = ordner.filePath(QStringLiteral("start%1.upd").arg(n));
        QString grund;
        if (!DemoDatenbank::dateiSchreiben(db, DemoDatenbank::erzeugen(n, 24, jahr), &grund)) {
            std::fprintf(stderr, "%s\n", qPrintable(grund));
            return 1;
        }
        inis[n] = ordner.filePath(QStringLiteral("start%1.ini").arg(n));
        einstellungenSchreiben(inis[n], db);
    }

    // One start of each size before measuring: the program and Qt's libraries in the page cache.
    std::map<int, std::vector<Lauf>> laeufe;
    const QString bild = ordner.filePath(QStringLiteral("fenster.png"));
    for (int runde = -1; runde < runden; ++runde) {
        for (int n : Groessen) {
            Lauf lauf;
            if (!starten(programm, inis[n], bild, lauf)) {
                std::fprintf(stderr, "Der Start mit %d Personen ist gescheitert (%s)\n", n, programm.c_str());
                return 1;
            }
            if (runde >= 0)
                laeufe[n].push_back(lauf);
        }
    }

    auto wert = [&](int n, double Lauf::*was) {
        std::vector<double> w;
        for (const Lauf& l : laeufe[n])
            w.push_back(l.*was);
        return median(w);
    };
    const double leerZeit = wert(0, &Lauf::sekunden);
    const double leerCpu = wert(0, &Lauf::cpu);
    const double leerSpeicher = wert(0, &Lauf::speicherMiB);
    std::printf("Start mit allen Ladeaufgaben (tavinor --screenshot, offscreen), Median aus %d Läufen je Größe, "
                "im Wechsel\n(Ziel: Zeit höchstens 1.2x bei 1000 und 1.5x bei 5000 Personen; Speicher bei 5000 "
                "höchstens 1.3x der leeren Datenbank)\n",
                runden);
    std::printf("%-9s %10s %8s %10s %8s %12s %8s\n", "Personen", "Zeit ms", "Faktor", "CPU ms", "Faktor",
                "Speicher MiB", "Faktor");
    for (int n : Groessen) {
        const double zeit = wert(n, &Lauf::sekunden);
        const double cpu = wert(n, &Lauf::cpu);
        const double speicher = wert(n, &Lauf::speicherMiB);
        const bool ueber = (n == 1000 && zeit / leerZeit > 1.2) || (n == 5000 && zeit / leerZeit > 1.5) ||
                           (n == 5000 && speicher / leerSpeicher > 1.3);
        std::printf("%-9d %10.1f %7.2fx %10.1f %7.2fx %12.1f %7.2fx%s\n", n, zeit * 1e3, zeit / leerZeit, cpu * 1e3,
                    cpu / leerCpu, speicher, speicher / leerSpeicher, ueber ? "  (über Ziel)" : "");
    }
    return 0;
}
