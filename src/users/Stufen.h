#pragma once

#include <QString>

#include <optional>
#include <vector>

// The explanation of the rights levels that the dialog InfoRecht shows.
namespace Stufen {

struct Erlaeuterung
{
    int stufe = 0;
    QString text;
};

// One line per level, 1 to 8 and 10; level 9 does not exist.
const std::vector<Erlaeuterung>& erlaeuterungen();

// Which lines are lit (white) for a level, in the order of erlaeuterungen(): those up to the level. Nothing
// for a level of 0 or less: the dialog stays as it was.
std::optional<std::vector<bool>> Aktuell(int stufe);

} // namespace Stufen
