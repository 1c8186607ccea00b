/*
 * Supplies the level explanations for the InfoRecht dialog and works out which of its lines are
 * lit for a given level.
 */
#include "Stufen.h"

namespace Stufen {

const std::vector<Erlaeuterung>& erlaeuterungen()
{
    // Built once; the order of these lines is the order of the flags that Aktuell returns.
    static const std::vector<Erlaeuterung> zeilen = {
        {1, QStringLiteral("1 = nur Leserechte")},
        {2, QStringLiteral("2 = Stufe 1 inkl. Drucken und Schreibrechte bei \"Urlaub / Freistellung\"")},
        {3, QStringLiteral("3 = Stufe 2 inkl. Schreibrechte bei \"Terminverwaltung\"")},
        {4, QStringLiteral("4 = Stufe 3 inkl. Schreibrechte bei \"weitere Anträge\" ohne Rote Liste und Verwaltung "
                           "Überstunden ohne Verbuchung")},
        {5, QStringLiteral("5 = Stufe 3 inkl. Schreibrechte bei \"weitere Anträge\" mit Rote Liste")},
        {6, QStringLiteral("6 = Stufe 5 inkl. Schreibrechte bei \"Personaldaten\" und Überstunden verbuchen")},
        {7, QStringLiteral("7 = Stufe 6 inkl. Löschen von Personen und Rücksetzung")},
        {8, QStringLiteral("8 = Stufe 7 inkl. Freigabe zum Löschen in der  \"Rote Liste\" bei Sperrung")},
        {10, QStringLiteral("10 = Administratorstufe, alle Berechtigungen")},
    };
    return zeilen;
}

std::optional<std::vector<bool>> Aktuell(int stufe)
{
    if (stufe <= 0)
        return std::nullopt;
    std::vector<bool> hell;
    // For example, level 5 lights the lines of levels 1 to 5 and leaves 6, 7, 8 and 10 dark, and
    // level 9 lights all but the line of 10.
    for (const Erlaeuterung& e : erlaeuterungen())
        hell.push_back(e.stufe <= stufe);
    return hell;
}

} // namespace Stufen
