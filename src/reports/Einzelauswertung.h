#pragma once

#include "Auswertung.h"

#include <QString>

#include <array>

class DatenZugriff;
class Jahresgitter;

// The evaluations of the tab "Einzelübersicht" into the year grid: one person's entries painted in their
// category colours (person evaluation), or one kind of entry counted over all persons (request evaluation).
namespace Einzelauswertung {

// A kind of the request evaluation as the list "Combo_AuswertungArt" shows it.
struct Antragsart
{
    QString text;
    int symbol;   // picture number of the list
    int legende;  // legend colour of the cells, -1 for `farbe`
    qint64 farbe; // the fixed cell colour where no legend colour is used
};
inline constexpr int AnzahlArten = 8;
enum Art
{
    Urlaub,
    Freistellungen,
    Fortbildung,
    Dienstreise,
    Krankmeldungen,
    Ueberstunden,
    Urlaubssperren,
    Feiertage
};
const std::array<Antragsart, AnzahlArten>& Antragsarten();
qint64 Farbe(int art, const Auswertung::Legende& legende);

enum class Ergebnis
{
    Ok,
    NichtGefunden, // no record carries the name: "Datensatz nicht gefunden! ..."
    Fehler         // a step failed; the reason is in Fehlerbeschreibung
};

// "Auswerten" with "Personauswertung": prepares grid and notes for `jahr`, sets caption and heading,
// paints the person's entries (PersonAuswerten) and counts the painted days per month. The file is open
// (the connection refresh read its header) and is closed at the end.
Ergebnis Personauswertung(DatenZugriff& zugriff, Jahresgitter& gitter, const QString& name, int jahr,
                          const Auswertung::Legende& legende, bool feiertageAuswerten);
// "Auswerten" with "Antragsauswertung": the same for kind `art` over all persons (AntragAuswerten), the
// cells with a number in the kind's colour and the monthly totals.
Ergebnis Antragsauswertung(DatenZugriff& zugriff, Jahresgitter& gitter, int art, int jahr,
                           const Auswertung::Legende& legende, bool nichtArbeitstageBeachten);

// The entries of the person `name` in the year of the grid, each day in its legend colour; with
// `feiertageAuswerten` the holidays of the year white with "F".
Ergebnis PersonAuswerten(DatenZugriff& zugriff, Jahresgitter& gitter, const QString& name,
                         const Auswertung::Legende& legende, bool feiertageAuswerten);
// Kind `art` over all persons: per day the number of persons (overtime: their hours) with a note line each.
bool AntragAuswerten(DatenZugriff& zugriff, Jahresgitter& gitter, int art, bool nichtArbeitstageBeachten);

} // namespace Einzelauswertung
