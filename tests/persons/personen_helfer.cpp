// A second workstation in its own process.
//   personen_helfer entfernen DATEI COMPUTER BENUTZER NAME
//       removes the person; with TAVINOR_HALT_NACH_SATZ=n it prints "halt" once record slot n is copied
//       and waits there until it is killed.
//   personen_helfer aendern DATEI COMPUTER BENUTZER NAME TAG RUNDEN
//       for each round: waits for a line on stdin, saves mehrplatz::fassung(NAME, TAG, round) as the page
//       does (open, PersonAendern) several times in a row, so that the saves of two helpers overlap, and
//       answers "ok". The user and the clock are TAG's.
// Each logs in as the program does after opening: the state refresh (level 8 without user accounts).
// Exit code 0 = done, 1 = a refusal or failure (its text on stdout), 2 = wrong use.
#include "Mehrplatz.h"
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Uhr.h"
#include "persons/Personen.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int gescheitert(const DatenZugriff& zugriff, const Personen::Ergebnis& e)
{
    const QString text = e.meldung ? e.meldung->text : zugriff.Fehlerbeschreibung();
    std::printf("%s\n", text.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 6)
        return 2;
    FesterArbeitsplatz platz(a[3], a[4]);
    DatenZugriff zugriff(a[2], platz);

    if (a[1] == QStringLiteral("entfernen") && a.size() == 6) {
        const int halt = qEnvironmentVariableIntValue("TAVINOR_HALT_NACH_SATZ");
        zugriff.FortschrittSetzen([halt](int satz, int) {
            if (satz != halt)
                return;
            std::printf("halt\n");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(60);
        });
        const auto offen = zugriff.DatenbankOeffnen();
        if (!offen.ok()) {
            std::printf("%s\n", offen.meldung.toUtf8().constData());
            return 1;
        }
        testanmeldung::zustand(zugriff);
        const Personen::Ergebnis e = Personen::PersonEntfernen(zugriff, a[5], a[4]);
        return e.ok ? 0 : gescheitert(zugriff, e);
    }

    if (a[1] == QStringLiteral("aendern") && a.size() == 8) {
        const QString& tag = a[6];
        const int runden = a[7].toInt();
        const FesteUhr uhr(mehrplatz::zeit(tag));
        std::string los;
        for (int runde = 1; runde <= runden && std::getline(std::cin, los); ++runde) {
            for (int mal = 0; mal < mehrplatz::SpeichernJeRunde; ++mal) {
                const auto offen = zugriff.DatenbankOeffnen();
                if (!offen.ok()) {
                    std::printf("Runde %d: %s\n", runde, offen.meldung.toUtf8().constData());
                    return 1;
                }
                testanmeldung::zustand(zugriff);
                const Personen::Ergebnis e =
                    Personen::PersonAendern(zugriff, a[5], mehrplatz::fassung(a[5], tag, runde), uhr, tag);
                if (!e.ok)
                    return gescheitert(zugriff, e);
            }
            std::printf("ok\n");
            std::fflush(stdout);
        }
        return 0;
    }
    return 2;
}
