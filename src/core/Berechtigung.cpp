#include "Berechtigung.h"

#include "DatenZugriff.h"

namespace Berechtigung {

bool pruefen(DatenZugriff& zugriff, int stufe)
{
    const int aktuell = zugriff.AktuelleStufe();
    if (aktuell >= stufe)
        return true;
    if (stufe >= Administrator) {
        zugriff.FehlerMerken(QStringLiteral("Keine Berechtigung: diese Aktion ist dem Administrator vorbehalten."));
    } else if (aktuell < 1) {
        zugriff.FehlerMerken(
            QStringLiteral("Keine Berechtigung: melden Sie sich zuerst an (erforderlich ist Stufe %1).").arg(stufe));
    } else {
        zugriff.FehlerMerken(
            QStringLiteral("Keine Berechtigung: diese Aktion erfordert Stufe %1, angemeldet ist Stufe %2.")
                .arg(stufe)
                .arg(aktuell));
    }
    return false;
}

bool persoenlicheDatenPruefen(DatenZugriff& zugriff)
{
    if (zugriff.AktuelleStufe() >= 1 && zugriff.login().persoenlicheDaten)
        return true;
    zugriff.FehlerMerken(
        QStringLiteral("Keine Berechtigung: diese Aktion erfordert die Einsicht in persönliche Daten."));
    return false;
}

bool zuBeginnPruefen(DatenZugriff& zugriff, int stufe)
{
    zugriff.FehlerbeschreibungLeeren();
    if (pruefen(zugriff, stufe))
        return true;
    zugriff.DatenbankSchliessen();
    return false;
}

bool persoenlicheDatenSichtbar(const LoginZustand& login)
{
    return login.stufe >= 1 && login.persoenlicheDaten;
}

bool persoenlichesFeld(QByteArrayView feld)
{
    static const QByteArrayView felder[] = {
        "Stammdaten", "Email",       "Geburtstag",   "BeschaeftigtSeit", "VertragBis",
        "Zusatz",     "Kontonummer", "Bankleitzahl", "Bankname",         "Einzugsermaechtigung"};
    for (const QByteArrayView f : felder) {
        if (feld == f)
            return true;
    }
    return feld.startsWith("Krank") || feld.startsWith("RoteListe");
}

} // namespace Berechtigung
