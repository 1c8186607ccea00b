#pragma once

#include <QString>

#include <array>
#include <optional>

class DatenZugriff;

// The chart of the tab "Monatsauswertung": for one month, the person-days of seven categories.
namespace Monatsdiagramm {

inline constexpr int AnzahlSpalten = 7;
using Werte = std::array<int, AnzahlSpalten>;
// "Urlaub", "Freistellung", "Krankenscheine", "Urlaubssperren", "Fortbildung", "Dienstreise", "Feiertage".
const std::array<QString, AnzahlSpalten>& Beschriftungen();
// The legend colour of each column (Auswertung's "Legende0".."Legende6"): vacation, leave, sick notes, blocks,
// training, business trips by their kinds; the holidays take the seventh colour.
const std::array<int, AnzahlSpalten>& Legendenfarben();

// Per person and category the working days of `monat` in `jahr` that an entry starting in `jahr` covers
// (vacation, leave, sick notes, personal and general blocks, training, business trips), and the number of
// holidays in that month. The file is open (the connection refresh read its header) and is closed at the
// end; nullopt when it is not open.
std::optional<Werte> MonatsDiagrammErstellen(DatenZugriff& zugriff, int monat, int jahr);

} // namespace Monatsdiagramm
