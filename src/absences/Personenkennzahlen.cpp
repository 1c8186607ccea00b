/*
 * Derives the figures shown above the vacation and leave rows from a stored record. The master
 * data are passed through Crypto::Klartext, the three entitlement values through
 * kodierung::dezimal, and the booked days are summed over every entry of the kind's tage array.
 * Sums are rounded through gezeigt, so comparisons and colours match the numbers on the labels.
 * The text and colour methods only format these values; verfuegbarZeigen off blanks the available
 * text and suppresses both colours.
 */
#include "Personenkennzahlen.h"

#include "Antragsart.h"
#include "Tageszaehlung.h"

#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"

namespace {

// As the labels show it: the colours compare the numbers shown, not the float sums behind them.
double gezeigt(double tage)
{
    // Printing with 15 significant digits and parsing back drops double tails: 0.1 + 0.2 =
    // 0.30000000000000004 becomes 0.3, so 0.3 total minus 0.3 booked gives exactly 0 and never
    // shows red.
    return QString::number(tage, 'g', 15).toDouble();
}

QString tageText(double tage)
{
    return Tageszaehlung::alsText(tage) + QStringLiteral(" Tage");
}

} // namespace

Personenkennzahlen Personenkennzahlen::aus(const Antragsart& art, const PersonDatensatz& person)
{
    Personenkennzahlen k;
    k.kostenstelle = Crypto::Klartext(person.Stammdaten[0]);
    k.personalnummer = Crypto::Klartext(person.Stammdaten[1]);
    k.grundurlaub = kodierung::dezimal(person.Urlaubsanspruch[0]);
    k.zusatzurlaub = kodierung::dezimal(person.Urlaubsanspruch[1]);
    k.resturlaub = kodierung::dezimal(person.Urlaubsanspruch[2]);
    k.gesamt = gezeigt(k.grundurlaub + k.zusatzurlaub + k.resturlaub);
    double summe = 0.0;
    // art.tage is a member pointer to the kind's array, so every stored entry counts, empty or
    // not.
    for (const float tage : person.*art.tage)
        summe += kodierung::dezimal(tage);
    k.verbucht = gezeigt(summe);
    k.verfuegbar = gezeigt(k.gesamt - k.verbucht);
    k.verfuegbarZeigen = art.verfuegbarZeigen;
    return k;
}

std::array<QString, 6> Personenkennzahlen::personDaten() const
{
    return {kostenstelle,
            personalnummer,
            Tageszaehlung::alsText(grundurlaub),
            Tageszaehlung::alsText(zusatzurlaub),
            Tageszaehlung::alsText(resturlaub),
            Tageszaehlung::alsText(gesamt)};
}

QString Personenkennzahlen::verbuchtText() const
{
    return tageText(verbucht);
}

QString Personenkennzahlen::verfuegbarText() const
{
    return verfuegbarZeigen ? tageText(verfuegbar) : QString();
}

std::optional<quint32> Personenkennzahlen::verbuchtFarbe() const
{
    if (!verfuegbarZeigen)
        return std::nullopt;
    return verbucht > gesamt ? Rot : Hellgrau;
}

std::optional<quint32> Personenkennzahlen::verfuegbarFarbe() const
{
    if (!verfuegbarZeigen)
        return std::nullopt;
    return verfuegbar < 0.0 ? Rot : Hellgrau;
}
