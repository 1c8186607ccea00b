// A second workstation in its own process: opens, locks or releases a database under the given names,
// logged in as the program is after opening (the state refresh: level 8 without user accounts).
// Prints the refusal message on stdout; exit code 0 = done, 3 = refused, 1 = wrong use or write error.
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Exklusivsperre.h"

#include <QCoreApplication>

#include <cstdio>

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
        zugriff.DatenbankSchliessen();
        return 0;
    }
    testanmeldung::zustand(zugriff);
    return Exklusivsperre::setzen(zugriff, a[2] == QStringLiteral("sperren")) ? 0 : 1;
}
