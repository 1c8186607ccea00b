#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

// The header record (record 1). Scrambled texts are held as stored; see Crypto and Satzfelder.
// Reserved fields keep their raw bytes, so a record read and written back is byte-identical.
// A default-constructed record is the cleared header of a new file.
struct KopfDatensatz
{
    static constexpr int Groesse = 10294;
    static constexpr int AnzahlBenutzer = 20;
    static constexpr int AnzahlFeiertage = 40;
    static constexpr int AnzahlSperren = 20;
    static constexpr int AnzahlAdminOptionen = 18;

    qint16 DatenbankID = 0;
    QString AdminKennwort;
    QString AdminName;
    std::array<QString, AnzahlBenutzer> BenutzerKennwort;
    std::array<QString, AnzahlBenutzer> BenutzerName;
    std::array<quint8, AnzahlBenutzer> BenutzerStufe{};
    qint16 VersionMajor = 0;
    qint16 VersionMinor = 0;
    qint16 VersionRevision = 0;
    QDateTime ErstelltDatum;
    QDateTime ErstelltZeit;
    QString LetzterBenutzer;
    std::array<QDateTime, AnzahlFeiertage> Feiertage;
    std::array<quint8, AnzahlAdminOptionen> AdminOptionen{};
    QByteArray Reserve1 = QByteArray(2, '\0');
    QByteArray Reserve2 = QByteArray(40, '\0');
    qint32 PersonenZaehler = 0;
    quint8 Abgleich1 = 0;
    quint8 Abgleich2 = 0;
    quint8 Abgleich3 = 0;
    quint8 Abgleich4 = 0;
    quint8 Abgleich5 = 0;
    quint8 Abgleich6 = 0;
    QByteArray Reserve3 = QByteArray(1, '\0');
    QByteArray Reserve4 = QByteArray(1, '\0');
    QByteArray Reserve5 = QByteArray(1, '\0');
    QByteArray Reserve6 = QByteArray(1, '\0');
    QByteArray Reserve7 = QByteArray(1, '\0');
    QString Bezeichnung;
    QString ExklusivBenutzer;
    bool Exklusiv = false;
    QString ExklusivComputer;
    std::array<bool, AnzahlBenutzer> BenutzerPersoenlicheDaten{};
    QByteArray Reserve8 = QByteArray(8464, ' ');
    QByteArray Reserve9 = QByteArray(1, '\0');
    QByteArray Reserve10 = QByteArray(1, '\0');
    QByteArray Reserve11 = QByteArray(1, '\0');
    QByteArray Reserve12 = QByteArray(1, '\0');
    QByteArray Reserve13 = QByteArray(1, '\0');
    QByteArray Reserve14 = QByteArray(1, '\0');
    std::array<QDateTime, AnzahlSperren> SperreVon;
    std::array<QDateTime, AnzahlSperren> SperreBis;
    bool SperrenAktiv = false;
    QString Kennung;
};
