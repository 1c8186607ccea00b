#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class DatenZugriff;
class Einstellungen;
class Uhr;

// The person reset for a new year: carry the remaining vacation forward, clear last year's entries, add
// the plus vacation. Started from level 7.
namespace Rueckstellung {

enum Option : int
{
    ResturlaubVerarbeiten = 0,
    ResturlaubBestaetigen = 1,
    PlusurlaubHinzufuegen = 2,
    Urlaub = 3,
    Freistellungen = 4,
    Fortbildungen = 5,
    Dienstreisen = 6,
    Krankenscheine = 7,
    Ueberstunden = 8,
    NurJahrgang = 9,
};
constexpr int AnzahlOptionen = 10;

struct Auswahl
{
    std::array<bool, AnzahlOptionen> optionen{};
    int jahr = 0; // the year the filter of option 9 keeps to
};

enum class Antwort
{
    Ja,       // store the new remainder
    Nein,     // store 0
    Abbrechen // keep the old value
};
// Asked for a positive remainder while option 1 is on: the decoded name, the new and the old remainder.
using Frage = std::function<Antwort(const QString& name, double rest, double alt)>;

// The question's text, numbers in the plain German form.
QString FrageText(const QString& name, double rest, double alt);
QString zahlText(double zahl);

// Resets the person `name`, or every person when `name` is empty. Before a reset of all persons the
// safety copy of the database is made; when it fails nothing is reset. A file error does not stop the
// reset of the others; the result is then false with the last error in Fehlerbeschreibung. The file is
// opened and closed here.
bool Rueckstellen(DatenZugriff& zugriff, Einstellungen& einstellungen, const Uhr& uhr,
                  const std::optional<QString>& name, const Auswahl& auswahl, const Frage& frage,
                  const QString& benutzer);

} // namespace Rueckstellung
