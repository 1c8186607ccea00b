#pragma once

#include "KopfDatensatz.h"

#include <QString>

class Uhr;

// Creating a new, empty database file: the header of a new file, written alone.
namespace NeueDatenbank {

// The 51-character identification text written into every new header.
QString Kennung();

// The header of a new database. `zufall` in [0, 1) draws the database number 700..32699.
KopfDatensatz kopfErstellen(const Uhr& uhr, const QString& bezeichnung, const QString& letzterBenutzer, double zufall);

// Replaces whatever stands at `pfad` by a file holding only `kopf`. The old file stays untouched
// until the new one is complete. Returns false and the reason in `fehler` on failure.
bool dateiSchreiben(const QString& pfad, const KopfDatensatz& kopf, QString* fehler);

} // namespace NeueDatenbank
