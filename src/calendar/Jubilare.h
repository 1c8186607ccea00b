#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class DatenZugriff;

// Birthdays, service anniversaries and the end of employment contracts. A date of the year 1800 is not
// set, and a person whose date is not set is passed over by every search on it. The day of a date in
// another year keeps its day and month; 29 February falls on 28 February in a year without it. Ages and
// years of service are differences of calendar years; a day that is not after the date itself (an age
// below 1) is no anniversary.
namespace Jubilare {

struct Person
{
    QString name;
    QDate geburtstag;       // null when not set
    QDate beschaeftigtSeit; // null when not set
    QDate vertragBis;       // null when not set
};

// The search kinds of the dialog "Jubiläums suche", by index.
enum Art : int
{
    GeburtstageHeute = 0,
    GeburtstageVorher30 = 1,
    GeburtstageKommende30 = 2,
    GeburtstageKommendeTage = 3,
    AlleGeburtstage = 4,
    Betriebsangehoerigkeit = 5,
};
inline constexpr int AnzahlArten = 6;

// Reads the name and the contract end of every person record, in record order, from the file the caller's
// connection refresh opened, and closes it. With `persoenlich` also the birthday and the date of joining,
// which need the personal-data permission. Needs a login. nullopt when refused (the reason is in
// Fehlerbeschreibung); a read error ends the list there and keeps its description.
std::optional<std::vector<Person>> lesen(DatenZugriff& zugriff, bool persoenlich);

// The day of `datum` in `jahr`.
QDate tagImJahr(const QDate& datum, int jahr);

// The greeting of the day: today's birthdays, on a Monday also those of the weekend before; one line
// each, ending in a line break. Empty when nobody celebrates.
QString GeburtstageMelden(const std::vector<Person>& personen, const QDate& heute);

// The contract report: a line break and a line for each contract that has ended (in the expired form)
// or ends within `tage` days. Empty when none does.
QString VertraegePruefen(const std::vector<Person>& personen, const QDate& heute, int tage);

// The lines of the list for search kind `art`; `tage` is the number of days of kind 3. "Keine Daten
// vorhanden" without person records, "Suche erfolglos" without hits.
QStringList JubilareSuchen(const std::vector<Person>& personen, int art, const QDate& heute, int tage = 0);

} // namespace Jubilare
