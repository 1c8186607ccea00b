#pragma once

#include <QDate>
#include <QString>

#include <array>

class Einstellungen;

// The settings of the tab "Übersicht": the overview kind with its year and months, how kind 1 and 2 look,
// and the twelve overview options.
namespace Uebersicht {

enum Art
{
    Baum = 0,      // "Standardübersicht (Baumübersicht)"
    Tabelle = 1,   // "Tabellenübersicht"
    Resturlaub = 2 // "Übersicht Resturlaub"
};

// Check_GesamtÜbersicht(0..11), section "Tools", each on by default.
inline constexpr int AnzahlOptionen = 12;
enum Option
{
    Urlaubsantraege = 0,
    Freistellungen = 1,
    Krankmeldungen = 2,
    Fortbildungen = 3,
    Dienstreisen = 4,
    Termine = 5,
    RoteListe = 6,
    Urlaubsperren = 7,
    ArbeitsfreieTage = 8,
    Ueberstunden = 9,
    Urlaubsanspruch = 10,
    Feiertage = 11
};
using Optionen = std::array<bool, AnzahlOptionen>;
const std::array<QString, AnzahlOptionen>& OptionsTexte();
Optionen OptionenLesen(const Einstellungen& einstellungen);
void OptionSpeichern(Einstellungen& einstellungen, int index, bool an);
inline Optionen alleOptionen()
{
    Optionen o;
    o.fill(true);
    return o;
}

// Section "OptionÜbersicht"; colours as 0xBBGGRR, from 0x80000000 a colour of the system.
struct Einstellung
{
    static constexpr qint64 GrauerText = 0x80000011;

    int art = Baum;
    int jahr = 0;
    int monat = 1;
    int monatBis = 1;
    int schriftgrad = 0; // 2, 0 or -2 points
    // "Color 1" titles, "Color 2" and "Color 3" the person lines of kind 1 in turn.
    std::array<qint64, 3> farben = {GrauerText, 0, 0xFF0000};
    bool trennlinien = false; // "Check_Underline"
    bool mehrfarbig = true;   // "Check_Color"

    // The stored values; year and months default to today's.
    static Einstellung lesen(const Einstellungen& einstellungen, const QDate& heute);
    void speichern(Einstellungen& einstellungen) const;
};

// The heading of the tab for a kind: " Gesamtübersicht - 2026", " Gesamtübersicht - März 2026",
// " Gesamtübersicht - Jan bis Mär 2026", " Übersicht Resturlaub 2026". One month only when both are equal.
QString Ueberschrift(int art, int jahr, int monat, int monatBis);

} // namespace Uebersicht
