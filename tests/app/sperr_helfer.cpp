// A second workstation in its own process: opens, locks or releases a database under the given names,
// logged in as the program is after opening (the state refresh: level 8 without user accounts).
// Prints the refusal message on stdout, or after opening the notice of a lifted orphaned lock; exit code
// 0 = done, 3 = refused, 1 = wrong use or write error. "sperren" keeps running as the lock's holder: it
// prints "gesperrt" and waits for a line on stdin; "freigeben" there releases the lock, the end of the
// input leaves without releasing it (as a workstation that dies).
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Exklusivsperre.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5)
        return 1;
    FesterArbeitsplatz platz(a[3], a[4]);
    DatenZugriff zugriff(a[1], platz);
    const auto offen = zugriff.DatenbankOeffnen();
    if (!offen.ok()) {
        std::printf("%s", offen.meldung.toUtf8().constData());
        return 3;
    }
    if (a[2] == QStringLiteral("oeffnen")) {
        std::printf("%s", offen.hinweis.toUtf8().constData());
        zugriff.DatenbankSchliessen();
        return 0;
    }
    testanmeldung::zustand(zugriff);
    if (a[2] != QStringLiteral("sperren"))
        return Exklusivsperre::setzen(zugriff, false) ? 0 : 1;
    if (!Exklusivsperre::setzen(zugriff, true))
        return 1;
    std::printf("gesperrt\n");
    std::fflush(stdout);
    std::string zeile;
    if (!std::getline(std::cin, zeile) || zeile != "freigeben")
        std::_Exit(0);
    if (!zugriff.DatenbankOeffnen().ok())
        return 1;
    testanmeldung::zustand(zugriff);
    return Exklusivsperre::setzen(zugriff, false) ? 0 : 1;
}
