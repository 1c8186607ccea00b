#pragma once

#include "core/PersonDatensatz.h"

#include <QDate>
#include <QString>

#include <vector>

class DatenZugriff;
class Uhr;

// The ten overtime entries of a person: stored, deleted, booked (and credited as additional vacation).
// The operations work on a file the caller's connection refresh opened, and close it.
namespace Ueberstunden {

constexpr int Anzahl = 10;
constexpr int StandardSollStunden = 8;
inline const QString OhneTag = QStringLiteral("Geben Sie zuvor den Tag der Überstunden ein.");

struct Eintrag
{
    QDate datum; // null: a free slot
    double stunden = 0;
    QString kuerzel;
    bool verbucht = false;

    bool frei() const { return datum.isNull(); }
    bool operator==(const Eintrag&) const = default;
};

// One row of "ListView_Überstunden": "Nr.", "Datum", "Stunden", "Kürzel", "Status".
QStringList zeile(int nr, const Eintrag& e);

enum class Status
{
    Ok,
    NichtGefunden,
    Fehler,   // a read or write error or a refusal, in Fehlerbeschreibung
    Voll,     // ErsterFreier asked for, and every entry is used: nothing written
    Geaendert // the entries were changed at another workstation since they were loaded: nothing written
};

struct Geladen
{
    Status status = Status::Fehler;
    std::vector<Eintrag> eintraege;
    QByteArray stand; // the entries' stored bytes, handed back to the save
};
// The stored bytes of the overtime entries of `p`.
QByteArray Stand(const PersonDatensatz& p);
Geladen Laden(DatenZugriff& zugriff, const QString& name);

// Hours as days of a working day, rounded to two decimals: 12 h / 8 = 1,5.
double Tage(double stunden, double sollStunden);
// The booking question with the hours as typed.
QString VerbuchenFrage(const QString& stundenText, double tage);
// A number as the dialogs show it: plain German decimal form.
QString zahlText(double zahl);

// Stores the editor into slot `index` (a free entry with no hours clears it; hours or a booking without a day
// are refused with OhneTag), credits `tage` to the additional vacation,
// packs the used slots to the front and stamps record and header. Storing needs the overtime right (level 4,
// or level 1 with the administrator's setting 10); booking an entry or crediting days needs level 6.
// With `geladen` (the Stand of the load) nothing is written when the stored entries differ from it; after a
// save `stand` (when given) receives the new one.
// `index` ErsterFreier takes the first free entry as the record stands under its lock, so that two saves at
// once never take the same one; `gewaehlt` (when given) receives the entry written.
inline constexpr int ErsterFreier = -1;
Status Speichern(DatenZugriff& zugriff, const QString& name, int index, const Eintrag& eintrag, double tage,
                 const Uhr& uhr, const QString& benutzer, const QByteArray& geladen = {}, QByteArray* stand = nullptr,
                 int* gewaehlt = nullptr);

} // namespace Ueberstunden
