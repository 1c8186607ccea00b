#pragma once

#include <QDate>
#include <QJsonDocument>
#include <QString>

// The commands of tavinor-cli. Each returns what to print and the exit code; none prints itself.
namespace Befehle {

enum Code
{
    Erfolg = 0,
    FalscherAufruf = 1,
    Dateifehler = 2, // missing, too short, unreadable, locked or not writable
    NichtGefunden = 3
};

struct Ergebnis
{
    int code = Erfolg;
    QJsonDocument json; // on success
    QString text;       // on success of a command that prints plain text instead
    QString fehler;     // German message for stderr otherwise
};

Ergebnis info(const QString& pfad);
Ergebnis personen(const QString& pfad);
Ergebnis person(const QString& pfad, const QString& name);
Ergebnis erstellen(const QString& pfad, const QString& bezeichnung);
Ergebnis demo(const QString& pfad, int anzahl, quint32 seed, int jahr);
// The needed days from `von` to `bis` for the person `name` (with `krank` the lost working days of a
// sick note), as the program counts them from the file.
Ergebnis zaehlen(const QString& pfad, const QString& name, const QDate& von, const QDate& bis, bool krank,
                 bool nichtArbeitstageBeachten);
// The dates "Feiertage (BRD) suchen" adds to an empty list for `jahr`, one per line.
Ergebnis feiertage(int jahr);

} // namespace Befehle
