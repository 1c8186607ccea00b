#pragma once

#include "core/DatenZugriff.h"
#include "core/LoginZustand.h"
#include "users/Anmeldung.h"

#include <QString>

// Logging in for tests that call the core operations directly. Every writing operation checks the level it
// needs itself, and a fresh DatenZugriff has nobody logged in (-1), as the program before its state refresh.
// A test that includes this links tavinor_users.
namespace testanmeldung {

// The state refresh the program runs after opening a database, on the header the open has read: level 8
// "(nicht vorhanden)" while the database has no user account. Gives the level.
inline int zustand(DatenZugriff& zugriff)
{
    Anmeldung::ZustandAktualisieren(zugriff.login(), zugriff.kopf());
    return zugriff.AktuelleStufe();
}

// A login as a successful check leaves it: `stufe` 1 to 8 for a user (personal data from level 6), 10 for
// the administrator; the name in capitals.
inline void als(DatenZugriff& zugriff, int stufe, const QString& name = QStringLiteral("PRUEFER"))
{
    zugriff.login() = {stufe, name.toUpper(), stufe > 5};
}

} // namespace testanmeldung
