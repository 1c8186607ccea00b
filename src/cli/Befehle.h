#pragma once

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
    QString fehler;     // German message for stderr otherwise
};

Ergebnis info(const QString& pfad);
Ergebnis personen(const QString& pfad);
Ergebnis person(const QString& pfad, const QString& name);
Ergebnis erstellen(const QString& pfad, const QString& bezeichnung);
Ergebnis demo(const QString& pfad, int anzahl, quint32 seed, int jahr);

} // namespace Befehle
