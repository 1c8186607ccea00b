#pragma once

#include <QString>

#include <array>
#include <vector>

class DatenZugriff;
struct PersonDatensatz;

// The vacation request form ("Urlaubsantrag") as data: what its fields hold for one person. The form page
// only shows it; printing one form per person reads every person first and prints afterwards.
namespace Antragsformular {

inline constexpr int Zeilen = 9;             // period rows on the form
inline constexpr int HoechstensAntraege = 8; // the ninth row stays free for a request written by hand
// A file of this length or shorter holds no person record.
inline constexpr qint64 LaengeOhnePersonen = 10332;
extern const QString KeinePersonText;

// What the settings panel asks for; `antraegeBis` is the number in "txt_MaxTage".
struct Optionen
{
    int jahr = 0;
    bool personalnummer = false; // Check_Antrag(0)
    bool gesamturlaub = false;   // Check_Antrag(1)
    bool resturlaub = false;     // Check_Antrag(2)
    bool antraege = false;       // Check_Antrag(3)
    bool gesamttage = false;     // Check_Antrag(4)
    bool ohneGenehmigte = false; // Check_Antrag(5)
    int antraegeBis = 9;
};

// The fields of one filled form; empty texts leave a field blank.
struct Inhalt
{
    QString name;
    QString personalnummer;
    QString gesamturlaub;
    QString resturlaub;
    std::array<QString, Zeilen> zeitraum; // Text_VonBis(0..8)
    std::array<QString, Zeilen> tage;     // Text_VonBis(10..18)
    QString gesamttage;                   // Text_VonBis(9)
};

enum class Art
{
    // One chosen person: the first n requests of the year are listed, the figures carry blank and unit.
    Einzeln,
    // Every person: only the first n of the 30 entry positions are looked at, the figures stand alone.
    AllePersonen
};

enum class Ergebnis
{
    Ok,
    KeinePerson,   // the file holds no person: KeinePersonText
    NichtGefunden, // mode 0: no record bears the name (the name alone is filled)
    Fehler         // not logged in, file not open or unreadable: Fehlerbeschreibung
};

// The form of person `p` (records as read, names still scrambled).
Inhalt fuellen(const PersonDatensatz& p, const Optionen& optionen, Art art);

// Days as the form shows them: shortest decimal, decimal comma ("5", "0,5", "2,25").
QString tageText(double tage);

// Mode 0: the form for the person named `name`. The file is open (the connection refresh opened it) and is
// closed at the end. Reading needs a login.
Ergebnis AntragsformularFuellen(DatenZugriff& zugriff, const QString& name, const Optionen& optionen, Inhalt& ziel);

// Mode 1: one form for every person record in file order. The file is open and is closed at the end.
Ergebnis AntragsformulareLesen(DatenZugriff& zugriff, const Optionen& optionen, std::vector<Inhalt>& ziel);

} // namespace Antragsformular
