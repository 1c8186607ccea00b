#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

class DatenZugriff;
class Uhr;

// Days entered for every person at once (a company holiday): one new vacation request or leave each.
namespace Brueckentage {

// The count the dialog shows: both dates empty nothing, one of them 1, otherwise the days of the period
// that are not public holidays (weekends included).
QString AnzahlText(const QDate& von, const QDate& bis, const QSet<QDate>& feiertage);

struct Angaben
{
    QDate von;
    QDate bis;
    bool urlaub = false;          // a vacation request, otherwise leave
    double tage = 1;              // the typed number, used without nichtArbeitstage
    bool nichtArbeitstage = true; // "Nicht-Arbeitstage und Feiertage beachten": counted per person
    QString text;                 // cost centre (vacation) or reason (leave)
    bool genehmigt = false;
    bool quittiert = false;
};

struct Ergebnis
{
    bool ok = false;
    QStringList ohneEintrag; // persons whose list had no free entry
};

// Adds the entry to the first free slot of the chosen list of every person and stamps record and header.
// Names without a free entry become the error description, one per line, and make the result false.
// Needs level 2, and an approved entry what the approval boxes need.
Ergebnis Speichern(DatenZugriff& zugriff, const Angaben& angaben, const Uhr& uhr, const QString& benutzer);

} // namespace Brueckentage
