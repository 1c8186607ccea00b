#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class DatenZugriff;
struct PersonDatensatz;

// How many days an absence costs: the person's working days, the public holidays and the option
// "nicht Arbeitstage beachten". Weekdays are numbered 1 (Sunday) to 7 (Saturday).
namespace Tageszaehlung {

// What one count needs, read once from the file: the holidays (empty while they are switched off)
// and the person's pattern (absent when no record carries the name).
struct Grundlage
{
    QSet<QDate> feiertage;
    bool personGefunden = false;
    std::array<quint8, 7> arbeitstage{};
    std::array<quint8, 2> halbtag{};

    static Grundlage aus(const QSet<QDate>& feiertage, const PersonDatensatz* person);
    // Takes the header the connection refresh has just read and finds the person in the open file
    // (scanning names only); closes it. nullopt when the file cannot be read.
    static std::optional<Grundlage> lesen(DatenZugriff& zugriff, const QString& name);
};

bool IstFeiertag(const Grundlage& g, const QDate& tag);
// 0, 0.5 or 1; 0 for a person not found.
double Arbeitstagwert(int wochentag, const Grundlage& g);
// The person does not work on this weekday (half days are working days); false for a person not found.
bool IstArbeitsfrei(int wochentag, const Grundlage& g);
// 1 (Sunday) .. 7 (Saturday).
int wochentag(const QDate& tag);

// The needed days of a vacation request or leave entry; 0 when `bis` lies before `von`.
double BenoetigteTage(const QDate& von, const QDate& bis, const Grundlage& g, bool nichtArbeitstageBeachten);
// The lost working days of a sick note (half days count whole).
int AusgefalleneArbeitstage(const QDate& von, const QDate& bis, const Grundlage& g, bool nichtArbeitstageBeachten);
int TageOhneFeiertage(const QDate& von, const QDate& bis, const Grundlage& g);

// "2,5" for 2.5 days, "3" for 3: a count as the fields show it (decimal comma).
QString alsText(double tage);

// The automatic filling of a day-count field beside a start and an end field (a null date is an empty
// field). nullopt: leave the count as it is; an empty text: empty it; otherwise the new text. Nothing is
// computed while the editor loads its fields (`laden`). `zaehlen` is asked only when both dates are set
// and a count is due.
enum class Art
{
    Antrag, // vacation request or leave
    Krankmeldung
};
std::optional<QString> nachBeginnAenderung(Art art, const QDate& von, const QDate& bis, bool automatisch, bool laden);
std::optional<QString> nachEndeAenderung(Art art, const QDate& von, const QDate& bis, bool automatisch, bool laden,
                                         const std::function<QString()>& zaehlen);

} // namespace Tageszaehlung
