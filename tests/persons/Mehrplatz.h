#pragma once

#include "core/Kodierung.h"
#include "persons/Personendaten.h"

// What workstation `tag` saves in round `runde`: every field of the page carries both, so that a record
// made of two saves shows.
namespace mehrplatz {

// Saves of one round, one after another.
inline constexpr int SpeichernJeRunde = 5;

inline Personendaten fassung(const QString& name, const QString& tag, int runde)
{
    const bool a = tag == QStringLiteral("A");
    Personendaten d;
    d.name = name;
    for (std::size_t i = 0; i < d.daten.size(); ++i)
        d.daten[i] = QStringLiteral("%1 %2 %3").arg(tag).arg(runde).arg(i);
    d.daten[6] = QStringLiteral("%1.%2@example.org").arg(tag).arg(runde);
    d.urlaubsanspruch = {static_cast<double>(runde), a ? 1.0 : 2.0, 0.5 * runde, a ? 3.0 : 4.0};
    d.geburtstag = QDate(1950 + runde % 50, a ? 1 : 2, 1 + runde % 28);
    d.beschaeftigtSeit = QDate(2000 + runde % 20, a ? 3 : 4, 1);
    d.vertragBis = QDate(2030, a ? 5 : 6, 1 + runde % 28);
    // Long enough to cross pages of the file.
    d.zusatz = QStringLiteral("Fassung %1 %2 ").arg(tag).arg(runde).leftJustified(150, a ? u'a' : u'b');
    d.kontonummer = QStringLiteral("%1%2").arg(tag).arg(runde);
    d.bankleitzahl = QStringLiteral("%1%2").arg(tag).arg(runde + 1000);
    d.bankname = QStringLiteral("Bank %1 %2").arg(tag).arg(runde);
    d.einzugsermaechtigung = a;
    d.arbeitstage = a ? QStringLiteral("011111000") : QStringLiteral("111111111");
    return d;
}

inline QDateTime zeit(const QString& tag)
{
    return kodierung::datum(2026, 6, 1, tag == QStringLiteral("A") ? 8 : 9, 0);
}

inline bool seitenfelderGleich(const Personendaten& x, const Personendaten& y)
{
    return x.name == y.name && x.daten == y.daten && x.urlaubsanspruch == y.urlaubsanspruch &&
           x.geburtstag == y.geburtstag && x.beschaeftigtSeit == y.beschaeftigtSeit && x.vertragBis == y.vertragBis &&
           x.zusatz == y.zusatz && x.kontonummer == y.kontonummer && x.bankleitzahl == y.bankleitzahl &&
           x.bankname == y.bankname && x.einzugsermaechtigung == y.einzugsermaechtigung &&
           x.arbeitstage == y.arbeitstage;
}

} // namespace mehrplatz
