#pragma once

#include "absences/Tageszaehlung.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class DatenZugriff;
class Einstellungen;
struct KopfDatensatz;
struct PersonDatensatz;

// What every evaluation shares: the legend colours, German calendar words, the days an entry covers and
// one pass over the persons that reads only the fields an evaluation needs.
namespace Auswertung {

// Legend colours 0 to 6 (vacation, leave, block, sick note, training, business trip, collision) as
// 0xBBGGRR, kept under "Color"/"Legende0".."Legende6".
inline constexpr int AnzahlLegendenfarben = 7;
inline constexpr int Kollision = 6;
using Legende = std::array<qint64, AnzahlLegendenfarben>;
const Legende& StandardLegende();
Legende LegendeLesen(const Einstellungen& einstellungen);
void LegendenfarbeSpeichern(Einstellungen& einstellungen, int index, qint64 farbe);

// "Januar" .. "Dezember"; the first three letters of it; "So" .. "Sa".
QString Monatsname(int monat);
QString Monatskuerzel(int monat);
QString Wochentagskuerzel(const QDate& tag);
// The shortest decimal with a decimal comma: "9", "0,5", "-2".
QString Zahl(double wert);
// A stored float as the decimal it was written as (0.1F adds as 0.1).
double Wert(float wert);

// A date field as a calendar day; null for the empty date.
QDate Tag(const QDateTime& feld);

// The days of an entry from its start to its end, both included; an empty end means the start day alone.
// Empty for a free entry (no start) and for an end before the start.
struct Zeitraum
{
    QDate von;
    QDate bis;
    bool leer() const { return !von.isValid() || bis < von; }
};
Zeitraum Eintrag(const QDateTime& von, const QDateTime& bis);
// The same cut to the days from `erster` to `letzter`.
Zeitraum Schnitt(Zeitraum z, const QDate& erster, const QDate& letzter);

// The entry covers day.month.year and that day is a working day of the person.
bool TagImZeitraum(const QDate& start, const QDate& ende, int tag, int monat, int jahr,
                   const Tageszaehlung::Grundlage& person);

// The person's working-day pattern for the day-off test (no holidays: the evaluations mark them apart).
Tageszaehlung::Grundlage Muster(const PersonDatensatz& person);

// The holiday dates the evaluations mark: every used slot, none while holidays are switched off.
QList<QDate> Feiertage(const KopfDatensatz& kopf);

// Person fields by their names, in offset order; an unknown name is a programming error.
std::vector<Feld<PersonDatensatz>> Felder(const std::vector<const char*>& namen);

// One person record as an evaluation reads it: the fields it asked to decode in `person`, and its dates read
// as days straight from the record's bytes (thousands of them per evaluation).
struct Satz
{
    int nummer;
    const PersonDatensatz& person;
    const QByteArray& bytes;

    // Element `i` of a date field; null for the empty date.
    QDate tag(const Feld<PersonDatensatz>& feld, int i) const
    {
        const double wert = satzfelder::datumswert(bytes, feld, i);
        // Most slots are free.
        if (wert == kodierung::LeeresDatumWert)
            return {};
        return kodierung::tagAusOle(wert);
    }
    // Entry `i` of a list whose start and end dates are `von` and `bis`, as Eintrag() makes it.
    Zeitraum eintrag(const Feld<PersonDatensatz>& von, const Feld<PersonDatensatz>& bis, int i) const
    {
        const QDate anfang = tag(von, i);
        // A free entry: its end is not looked at.
        if (!anfang.isValid())
            return {};
        const QDate ende = tag(bis, i);
        return {anfang, ende.isValid() ? ende : anfang};
    }
};

// Reads every person record (record 2 to the last) of the open file once, one record after the other:
// `felder` decoded, `tage` only read (date fields for Satz::tag). A record that cannot be read is left out;
// false then, with the reason in Fehlerbeschreibung.
bool PersonenDurchlaufen(DatenZugriff& zugriff, const std::vector<Feld<PersonDatensatz>>& felder,
                         const std::vector<Feld<PersonDatensatz>>& tage,
                         const std::function<void(const Satz& satz)>& besuchen);

} // namespace Auswertung
