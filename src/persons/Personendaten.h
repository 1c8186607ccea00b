#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>

struct PersonDatensatz;

// The fields of a person as the person pages show and edit them: texts unscrambled and trimmed, an
// empty date as a null QDate.
struct Personendaten
{
    QString name;
    // Index 6 is the e-mail address (stored in `Email`); the others are `Stammdaten`(i).
    std::array<QString, 14> daten;
    // Basic, additional, carried-over and plus vacation in days.
    std::array<double, 4> urlaubsanspruch{};
    QDate geburtstag;
    QDate beschaeftigtSeit;
    QDate vertragBis;
    QString zusatz;
    QString kontonummer;
    QString bankleitzahl;
    QString bankname;
    bool einzugsermaechtigung = false;
    QString arbeitstage = QStringLiteral("011111000");

    // Read-only on the pages.
    qint16 datenbankId = 0;
    qint32 personNr = 0;
    QDate aufnahme;
    // The stored bytes of what the pages show (Personen::Stand), when read from the file.
    QByteArray stand;

    static Personendaten aus(const PersonDatensatz& satz);
};
