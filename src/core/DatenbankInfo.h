#pragma once

#include <QDateTime>
#include <QString>

#include <array>

struct KopfDatensatz;
struct LoginZustand;

// What the database page shows about the open database, as text.
struct DatenbankInfo
{
    enum class Konvertierung
    {
        Verborgen,
        Angeboten,
        Unveraendert
    };

    struct Kompatibilitaet
    {
        QString text;
        bool rot = false;
        Konvertierung konvertierung = Konvertierung::Verborgen;
    };

    std::array<QString, 9> felder;
    bool feld8Rot = false;
    Konvertierung konvertierung = Konvertierung::Verborgen;
    QString bezeichnung; // a blank and the decoded description
    QString rahmenTitel; // "Datenbank (ID: n)"
    QString neueId;      // "DatenbankID-next PersonNr"

    // Program version M.m against the header's DM.Dm.
    static Kompatibilitaet kompatibilitaet(int dm, int dmMinor, int m, int mMinor);
    // "13.Dez.2026 um 14:05 Uhr"; empty for the empty date (any day of 1800)
    static QString zeitpunkt(const QDate& tag, const QTime& zeit);

    static DatenbankInfo berechnen(const KopfDatensatz& kopf, qint64 dateilaenge, const QDateTime& geaendert,
                                   const LoginZustand& login, int programmMajor, int programmMinor);
};
