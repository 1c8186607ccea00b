#include "Tageszaehlung.h"

#include "calendar/Feiertage.h"
#include "core/DatenZugriff.h"
#include "core/PersonDatensatz.h"

namespace Tageszaehlung {

namespace {

// A flag byte other than 0 counts as set, as every flag of the file does.
bool gesetzt(quint8 wert)
{
    return wert != 0;
}

bool arbeitet(int wochentag, const Grundlage& g)
{
    return g.personGefunden && wochentag >= 1 && wochentag <= 7 &&
           gesetzt(g.arbeitstage[static_cast<std::size_t>(wochentag - 1)]);
}

// Visits every day from `von` to `bis`, both included; none when `bis` lies before `von`.
template <class Funktion> void tageDurchlaufen(const QDate& von, const QDate& bis, Funktion funktion)
{
    if (!von.isValid() || !bis.isValid())
        return;
    const qint64 spanne = von.daysTo(bis);
    for (qint64 i = 0; i <= spanne; ++i)
        funktion(von.addDays(i));
}

} // namespace

Grundlage Grundlage::aus(const QSet<QDate>& feiertage, const PersonDatensatz* person)
{
    Grundlage g;
    g.feiertage = feiertage;
    if (person) {
        g.personGefunden = true;
        g.arbeitstage = person->Arbeitstage;
        g.halbtag = person->Halbtag;
    }
    return g;
}

std::optional<Grundlage> Grundlage::lesen(DatenZugriff& zugriff, const QString& name)
{
    const bool fehlerVorher = !zugriff.Fehlerbeschreibung().isEmpty();
    // The connection refresh read the header a moment ago: one count reads it once.
    const QSet<QDate> feiertage = Feiertage::geltende(zugriff.kopf());
    const int satz = zugriff.PersonSuchen(name);
    zugriff.DatenbankSchliessen();
    // A record that cannot be read is an error, not a person missing.
    if (satz == 0 && !fehlerVorher && !zugriff.Fehlerbeschreibung().isEmpty())
        return std::nullopt;
    return aus(feiertage, satz > 0 ? &zugriff.person() : nullptr);
}

bool IstFeiertag(const Grundlage& g, const QDate& tag)
{
    return g.feiertage.contains(tag);
}

double Arbeitstagwert(int wochentag, const Grundlage& g)
{
    if (!arbeitet(wochentag, g))
        return 0.0;
    if (wochentag == 7)
        return gesetzt(g.halbtag[0]) ? 0.5 : 1.0;
    if (wochentag == 1)
        return gesetzt(g.halbtag[1]) ? 0.5 : 1.0;
    return 1.0;
}

bool IstArbeitsfrei(int wochentag, const Grundlage& g)
{
    return g.personGefunden && !arbeitet(wochentag, g);
}

int wochentag(const QDate& tag)
{
    // Qt counts Monday 1 to Sunday 7.
    return tag.dayOfWeek() % 7 + 1;
}

double BenoetigteTage(const QDate& von, const QDate& bis, const Grundlage& g, bool nichtArbeitstageBeachten)
{
    double summe = 0.0;
    tageDurchlaufen(von, bis, [&](const QDate& tag) {
        if (IstFeiertag(g, tag))
            return;
        summe += nichtArbeitstageBeachten ? Arbeitstagwert(wochentag(tag), g) : 1.0;
    });
    return summe;
}

int AusgefalleneArbeitstage(const QDate& von, const QDate& bis, const Grundlage& g, bool nichtArbeitstageBeachten)
{
    int summe = 0;
    tageDurchlaufen(von, bis, [&](const QDate& tag) {
        if (!IstFeiertag(g, tag) && !(nichtArbeitstageBeachten && IstArbeitsfrei(wochentag(tag), g)))
            ++summe;
    });
    return summe;
}

int TageOhneFeiertage(const QDate& von, const QDate& bis, const Grundlage& g)
{
    int summe = 0;
    tageDurchlaufen(von, bis, [&](const QDate& tag) {
        if (!IstFeiertag(g, tag))
            ++summe;
    });
    return summe;
}

QString alsText(double tage)
{
    return QString::number(tage, 'g', 15).replace(u'.', u',');
}

std::optional<QString> nachBeginnAenderung(Art art, const QDate& von, const QDate& bis, bool automatisch, bool laden)
{
    // The start rule of a request runs whatever the option says; that of a sick note only with it.
    if (laden || (art == Art::Krankmeldung && !automatisch))
        return std::nullopt;
    if (von.isNull() && bis.isNull())
        return QString();
    if (!von.isNull() && bis.isNull())
        return QStringLiteral("1");
    return std::nullopt;
}

std::optional<QString> nachEndeAenderung(Art art, const QDate& von, const QDate& bis, bool automatisch, bool laden,
                                         const std::function<QString()>& zaehlen)
{
    if (laden || !automatisch)
        return std::nullopt;
    const bool beide = !von.isNull() && !bis.isNull();
    if (beide)
        return zaehlen();
    if (art == Art::Krankmeldung || (von.isNull() && bis.isNull()))
        return QString();
    return QStringLiteral("1");
}

} // namespace Tageszaehlung
