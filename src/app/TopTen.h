#pragma once

#include <QStringList>

class Einstellungen;

// The list of recently used databases: up to ten full paths, "TopTen_0" the newest (section "TopTen").
namespace TopTen {

inline constexpr int Anzahl = 10;

// The non-empty entries in their order.
QStringList eintraege(const Einstellungen& einstellungen);
// Puts `pfad` in front and lets the oldest fall out; false (and no change) when it is listed already.
bool aufnehmen(Einstellungen& einstellungen, const QString& pfad);
void loeschen(Einstellungen& einstellungen);

} // namespace TopTen
