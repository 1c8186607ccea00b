#pragma once

#include <QString>

#include <utility>
#include <vector>

// The reason picker of the leave page: the buttons Klick_Grund(i) whose caption becomes the reason.
// Index 6 is "Abbruch" and 15 "Ok" (the free text); 9 and 11 do not exist.
namespace Freistellungsgruende {

// (index, caption) in index order.
const std::vector<std::pair<int, QString>>& knoepfe();

} // namespace Freistellungsgruende
