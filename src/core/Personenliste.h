#pragma once

#include <QString>

#include <array>
#include <vector>

class DatenZugriff;

// One entry per person record, in file order: what the name lists and listings need.
struct PersonEintrag
{
    int satz = 0;
    QString name;
    qint32 personNr = 0;
    qint16 datenbankId = 0;
    // Decoded master-data items used as second column: Arbeitsplatz (8), Kostenstelle (0),
    // Personalnummer (1), Wohnort (4).
    QString arbeitsplatz;
    QString kostenstelle;
    QString personalnummer;
    QString wohnort;

    // Second column of the name lists for choice 0..4.
    QString zweiteSpalte(int auswahl) const;
};

namespace Personenliste {

// Reads records 2 to the last one of the open file. Stops at the first read error (kept in
// Fehlerbeschreibung) and returns what it has.
std::vector<PersonEintrag> lesen(DatenZugriff& zugriff);

} // namespace Personenliste
