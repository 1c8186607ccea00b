#pragma once

#include "persons/Personendaten.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The input of "tavinor-cli import": a JSON array of objects with the keys that "tavinor-cli person" prints,
// any of them. The fields of the new-person page are taken; those the creation gives itself (Record,
// DatenbankID, PersonNr, Aufnahme, LetzteAenderung, LetzterBenutzer) are checked and passed over; every
// other field must hold what a new person holds, as creating a person starts every list empty.
namespace PersonenImport {

struct Eintrag
{
    int index = 0; // in the array, from 0
    Personendaten daten;
};

struct Pruefung
{
    std::vector<Eintrag> eintraege;
    // German, naming the entry (index and name) and the key; empty when the whole input can be used.
    QString fehler;
};

// Checks the whole input before anything is written: JSON, known keys, types, possible dates, widths.
Pruefung pruefen(const QByteArray& json);

// "Eintrag 3 (\"Meier, Anna\")", or without the name when there is none.
QString bezeichnung(int index, const QString& name);

} // namespace PersonenImport
