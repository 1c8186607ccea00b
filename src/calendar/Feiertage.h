#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

class DatenZugriff;
struct KopfDatensatz;

// The public holidays of a database: at most 40 dates in the header.
namespace Feiertage {

inline constexpr int Anzahl = 40;
// Administrator setting "Feiertage deaktivieren".
inline constexpr int AdminDeaktiviert = 3;
// The years a date of the file can hold.
inline constexpr int MinJahr = 100;
inline constexpr int MaxJahr = 9999;
// A year whose holidays can be stored: within the file's years, but not the year of its empty date.
bool JahrZulaessig(int jahr);

// Easter Sunday of the Gregorian calendar (anonymous Gregorian algorithm), for every year from MinJahr.
QDate Ostersonntag(int jahr);
// The eleven nationwide holidays of Germany in their fixed order: New Year, Easter Sunday, Good Friday,
// Easter Monday, Ascension, Whit Sunday, Whit Monday, 1 May, 3 October, 25 and 26 December.
std::array<QDate, 11> Bundesfeiertage(int jahr);

// "Feiertage (BRD) suchen" on the displayed list: appends the federal holidays of `jahr` that the list
// lacks, in their fixed order; stops as soon as the list holds 40 dates (`voll`).
struct Suchergebnis
{
    QList<QDate> liste;
    bool voll = false;
    QMap<QDate, QString> namen; // the name of each day the search added
};
// The names of the eleven nationwide holidays, in the order of Bundesfeiertage.
const std::array<QString, 11>& Bundesfeiertagsnamen();
Suchergebnis BundesfeiertageSuchen(QList<QDate> liste, int jahr);

// The holidays of the federal states on top of the nationwide ones. The table in Feiertage.cpp holds per state
// its rules, each with the first (and for a one-off the last) year its law applies. It follows the law since
// 1995, when Buß- und Bettag ceased everywhere but in Saxony; older history is not reconstructed: a rule without
// a first year applies to every year from MinJahr. Holidays of single towns or communities are no state holidays.
struct Bundesland
{
    QString kuerzel; // "BW", "BY", … as the states' official abbreviations
    QString name;    // German name
};
// The 16 states in the usual order of their codes.
const QList<Bundesland>& Bundeslaender();
bool istBundesland(const QString& kuerzel);

struct Landesfeiertag
{
    QDate tag;
    QString name;
};
// The state's own holidays in `jahr` (MinJahr to MaxJahr), in date order; empty for an unknown code. A day that is
// a nationwide holiday as well (Easter and Whit Sunday in Brandenburg) is listed too.
QList<Landesfeiertag> Landesfeiertage(const QString& kuerzel, int jahr);

// "Feiertage (BRD) suchen" with a state chosen: first exactly what BundesfeiertageSuchen appends, then the state's
// own holidays in date order that the list lacks, under the same limit of 40. An empty or unknown code adds no
// state holidays.
Suchergebnis FeiertageSuchen(QList<QDate> liste, int jahr, const QString& bundesland);

bool deaktiviert(const KopfDatensatz& kopf);
// The slots in use, in slot order.
QList<QDate> ausKopf(const KopfDatensatz& kopf);
// On a header already read: false for every date while the holidays are switched off.
bool IstFeiertag(const KopfDatensatz& kopf, const QDate& tag);
// Every date IstFeiertag answers true for (a slot with a time part matches no day); empty while switched off.
QSet<QDate> geltende(const KopfDatensatz& kopf);

// The level the writers (FeiertageSpeichern, FeiertagEntfernen) need.
inline constexpr int StufeSpeichern = 2;

// Operations on the file opened by the connection refresh; each closes it. The writers check the level
// themselves (Berechtigung::pruefen): below it they write nothing and return false with the reason in
// Fehlerbeschreibung.
// The dates in use; nullopt when the header cannot be read.
std::optional<QList<QDate>> FeiertageLaden(DatenZugriff& zugriff);
// Writes `tage` into slots 0, 1, … in this order and frees the rest (more than 40 are not written).
bool FeiertageSpeichern(DatenZugriff& zugriff, const QList<QDate>& tage, const QString& benutzer);
// Frees every slot holding `tag`; false (and nothing written) when none does.
bool FeiertagEntfernen(DatenZugriff& zugriff, const QDate& tag, const QString& benutzer);
// Opens nothing: reads the header of the open file; false when it cannot be read.
bool IstFeiertag(DatenZugriff& zugriff, const QDate& tag);

} // namespace Feiertage
