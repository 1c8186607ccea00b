#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>

// A person record (records 2 onward). Arrays are indexed from 0 in C++: `Arbeitstage[0]` is the
// stored index 1 (Sunday), `DienstreiseZusatz[0]` the stored index 20.
// A default-constructed record is a cleared one: free entries everywhere.
struct PersonDatensatz
{
    static constexpr int Groesse = 11695;
    static constexpr int AnzahlStammdaten = 14;
    static constexpr int AnzahlUrlaub = 30;
    static constexpr int AnzahlFreistellung = 30;
    static constexpr int AnzahlKrank = 30;
    static constexpr int AnzahlRoteListe = 20;
    static constexpr int AnzahlTermine = 20;
    static constexpr int AnzahlFortbildung = 10;
    static constexpr int AnzahlDienstreise = 10;
    static constexpr int AnzahlSperren = 20;
    static constexpr int AnzahlUeberstunden = 10;

    qint16 DatenbankID = 0;
    QString Name;
    std::array<QString, AnzahlStammdaten> Stammdaten;
    QString Email;
    std::array<float, 5> Urlaubsanspruch{};
    QDateTime Geburtstag;
    QDateTime BeschaeftigtSeit;
    QDateTime Aufnahme;
    QString Zusatz;
    QString Kontonummer;
    QString Bankleitzahl;
    QString Bankname;
    bool Einzugsermaechtigung = false;
    QByteArray ReserveA = QByteArray(48, '\0');
    QByteArray ReserveB = QByteArray(48, '\0');

    std::array<QDateTime, AnzahlUrlaub> UrlaubVon;
    std::array<QDateTime, AnzahlUrlaub> UrlaubBis;
    std::array<float, AnzahlUrlaub> UrlaubTage{};
    QByteArray UrlaubReserve = QByteArray(30, '\0');
    std::array<quint8, AnzahlUrlaub> UrlaubGenehmigt{};
    std::array<quint8, AnzahlUrlaub> UrlaubQuittiert{};
    std::array<QString, AnzahlUrlaub> UrlaubKostenstelle;

    std::array<QDateTime, AnzahlFreistellung> FreistellungVon;
    std::array<QDateTime, AnzahlFreistellung> FreistellungBis;
    std::array<float, AnzahlFreistellung> FreistellungTage{};
    QByteArray FreistellungReserve = QByteArray(30, '\0');
    std::array<quint8, AnzahlFreistellung> FreistellungGenehmigt{};
    std::array<quint8, AnzahlFreistellung> FreistellungQuittiert{};
    std::array<QString, AnzahlFreistellung> FreistellungGrund;

    std::array<QDateTime, AnzahlKrank> KrankVon;
    std::array<QDateTime, AnzahlKrank> KrankBis;
    std::array<float, AnzahlKrank> KrankTage{};
    std::array<QString, AnzahlKrank> KrankGrund;
    std::array<quint8, AnzahlKrank> KrankQuittiert{};

    std::array<QDateTime, AnzahlRoteListe> RoteListeAm;
    std::array<QDateTime, AnzahlRoteListe> RoteListeBis;
    std::array<QString, AnzahlRoteListe> RoteListeEintragVon;
    std::array<QString, AnzahlRoteListe> RoteListeArt;
    std::array<QString, AnzahlRoteListe> RoteListeGrund;
    std::array<bool, AnzahlRoteListe> RoteListeAutoEntfernen{};
    std::array<bool, AnzahlRoteListe> RoteListeBearbeitbar = alleWahr<AnzahlRoteListe>();

    std::array<QDateTime, AnzahlTermine> TerminDatum;
    std::array<QString, AnzahlTermine> TerminNachricht;

    std::array<QDateTime, AnzahlFortbildung> FortbildungVon;
    std::array<QDateTime, AnzahlFortbildung> FortbildungBis;
    std::array<float, AnzahlFortbildung> FortbildungKosten{};
    std::array<QString, AnzahlFortbildung> FortbildungGrund;
    std::array<QString, AnzahlFortbildung> FortbildungOrt;
    std::array<QString, AnzahlFortbildung> FortbildungKostentraeger;
    std::array<QString, AnzahlFortbildung> FortbildungSonstiges;

    std::array<QDateTime, AnzahlDienstreise> DienstreiseVon;
    std::array<QDateTime, AnzahlDienstreise> DienstreiseBis;
    std::array<float, AnzahlDienstreise> DienstreiseKosten{};
    std::array<QString, AnzahlDienstreise> DienstreiseGrund;
    std::array<QString, AnzahlDienstreise> DienstreiseOrt;
    std::array<bool, AnzahlDienstreise> DienstreiseFirmaZahlt = alleWahr<AnzahlDienstreise>();
    std::array<QString, AnzahlDienstreise> DienstreiseZusatz;

    std::array<QDateTime, AnzahlSperren> SperreVon;
    std::array<QDateTime, AnzahlSperren> SperreBis;
    quint8 SperrenVerwenden = 1;
    QDateTime LetzteAenderung;
    QString LetzterBenutzer;
    QDateTime VertragBis;
    QByteArray ReserveC = QByteArray(6, ' ');
    qint32 PersonNr = 0;
    std::array<quint8, 7> Arbeitstage{};
    std::array<quint8, 2> Halbtag{};
    QByteArray ReserveD = QByteArray(8, ' ');
    QByteArray ReserveE = QByteArray(1, '\0');

    std::array<QDateTime, AnzahlUeberstunden> UeberstundenDatum;
    std::array<float, AnzahlUeberstunden> UeberstundenStunden{};
    std::array<bool, AnzahlUeberstunden> UeberstundenVerbucht{};
    std::array<QString, AnzahlUeberstunden> UeberstundenKuerzel;
    QByteArray ReserveF = QByteArray(48, ' ');

private:
    template <std::size_t N> static constexpr std::array<bool, N> alleWahr()
    {
        std::array<bool, N> a{};
        a.fill(true);
        return a;
    }
};
