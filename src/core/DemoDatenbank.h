#pragma once

#include "KopfDatensatz.h"
#include "PersonDatensatz.h"

#include <QDate>
#include <QString>

#include <vector>

// A database full of plausible staff and absences, for trying the program out, for demonstrations
// and for measuring it on large files. The same seed, person count and year always give the same
// bytes: every stamp comes from a fixed clock in that year, and the random numbers from a
// generator whose sequence is fixed by the language standard.
namespace DemoDatenbank {

inline constexpr int MaxPersonen = 20000;
inline constexpr int MinJahr = 1900;
inline constexpr int MaxJahr = 9990;

struct Inhalt
{
    KopfDatensatz kopf;
    std::vector<PersonDatensatz> personen; // person k (from 0) is record k + 2
};

// The moment every stamp of a demo database of year `jahr` carries: 2 January, 08:00.
QDateTime zeitpunkt(int jahr);

// Easter Sunday of the Gregorian year.
QDate ostersonntag(int jahr);
// The nationwide public holidays of Germany in `jahr`, in date order.
std::vector<QDate> bundesfeiertage(int jahr);

// `anzahl` persons (0..MaxPersonen) with their entries in `jahr` (MinJahr..MaxJahr).
Inhalt erzeugen(int anzahl, quint32 seed, int jahr);

// Replaces whatever stands at `pfad` by the database; the old file stays untouched until the new
// one is complete. Returns false and the reason in `fehler` on failure.
bool dateiSchreiben(const QString& pfad, const Inhalt& inhalt, QString* fehler);

} // namespace DemoDatenbank
