/*
 * Holds the fixed captions of the leave page's reason buttons, paired with their Klick_Grund
 * indices. The list is built on the first call and returned by reference. Indices 6, 9, 11 and 15
 * have no entry here.
 */
#include "Freistellungsgruende.h"

namespace Freistellungsgruende {

const std::vector<std::pair<int, QString>>& knoepfe()
{
    static const std::vector<std::pair<int, QString>> liste = {
        {0, QStringLiteral("Behördentag")},   {1, QStringLiteral("Eheschließung")},
        {2, QStringLiteral("Niederkunft")},   {3, QStringLiteral("Wohnungswechsel")},
        {4, QStringLiteral("Sterbefall")},    {5, QStringLiteral("keine Angaben")},
        {7, QStringLiteral("Sonderurlaub")},  {8, QStringLiteral("unbezahlter Urlaub")},
        {10, QStringLiteral("Freistellung")}, {12, QStringLiteral("Fortbildung")},
        {13, QStringLiteral("Personalrat")},  {14, QStringLiteral("Untersuchung")},
    };
    return liste;
}

} // namespace Freistellungsgruende
