#pragma once

#include <QString>

#include <array>
#include <optional>

struct Antragsart;
struct PersonDatensatz;

// The person figures above the rows of the vacation and the leave page, from the stored record.
struct Personenkennzahlen
{
    static constexpr quint32 Rot = 0x0000FF;
    static constexpr quint32 Hellgrau = 0xE0E0E0;

    QString kostenstelle;   // Stammdaten(0), unscrambled
    QString personalnummer; // Stammdaten(1), unscrambled
    double grundurlaub = 0.0;
    double zusatzurlaub = 0.0;
    double resturlaub = 0.0;
    double gesamt = 0.0;     // the three together
    double verbucht = 0.0;   // the days of all 30 stored entries of the kind, whatever their flags
    double verfuegbar = 0.0; // gesamt - verbucht
    bool verfuegbarZeigen = false;

    static Personenkennzahlen aus(const Antragsart& art, const PersonDatensatz& person);

    // txt_Urlaub_PersonDaten(0..5) / txt_Freistellung_PersonDaten(0..5).
    std::array<QString, 6> personDaten() const;
    // "12 Tage", "-2 Tage", "2,5 Tage".
    QString verbuchtText() const;
    QString verfuegbarText() const;
    // Backgrounds as 0xBBGGRR. Vacation: booked red above the total, available red below 0, otherwise
    // light grey. The leave label is never coloured (nullopt), and leave shows no available days.
    std::optional<quint32> verbuchtFarbe() const;
    std::optional<quint32> verfuegbarFarbe() const;
};
