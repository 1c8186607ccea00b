#pragma once

#include <QString>

#include <functional>
#include <vector>

class Seite;
class Verbindungssteuerung;
struct SeitenKontext;

// The pages of the main window in navigation order: where each stands, its title strip and how it is made.
namespace Seitentabelle {

using Fabrik = std::function<Seite*(const SeitenKontext&, Verbindungssteuerung&)>;

struct Eintrag
{
    int gruppe; // 1..8
    QString caption;
    QString titel; // the title strip's text; empty for none
    int streifen;  // index n of the strip roLabel(n); -1 for none
    Fabrik fabrik;
};

inline constexpr int AnzahlGruppen = 8;

// Group captions, group 1 first.
const std::vector<QString>& gruppen();
const std::vector<Eintrag>& seiten();
// Ties the pages of the table that share work once all are made (the coming appointments' page reads the
// missed ones in the same pass and hands them over); `gemacht` in the table's order.
void verbinden(const std::vector<Seite*>& gemacht);

} // namespace Seitentabelle
