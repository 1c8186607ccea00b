/*
 * Tests DatenZugriff and the code around it on database files built byte by byte in a fresh
 * temporary folder per test: opening and its refusals, the exclusive lock between workstations,
 * record counting by file length, reading and writing persons in fixed slots, removing records by
 * rewriting the file, NeueDatenbank, DatenbankInfo and Anmeldung. init points a settings file at
 * urlaub.upd in that folder and builds one DatenZugriff for workstation PC-A / alice; cleanup
 * tears them down in reverse order. Helpers write files directly so each test controls every byte,
 * and read them back raw afterwards. A second DatenZugriff on the same file plays another
 * workstation; tests that need file permissions to bite drop root through OhneRootRechte and skip
 * when they cannot.
 */
#include "Exklusivhalter.h"
#include "OhneRootRechte.h"
#include "Personendatei.h"
#include "Testanmeldung.h"
#include "Testdatenbank.h"

#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/DatenbankInfo.h"
#include "core/Einstellungen.h"
#include "core/Exklusivsperre.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "core/Version.h"
#include "users/Anmeldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>
#include <optional>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;
using kodierung::datum;

namespace {

// Slot size of every record; the data rows below take it as 19780 bytes and a person's fields as
// 11695.
constexpr int SatzLaenge = DatenZugriff::SatzLaenge;
// The 8-byte value neueDatenbank expects in 40 fields at each of two places of a new header.
const QByteArray LeerBytes = QByteArray::fromHex("0000000040D5E1C0");

// Empty on failure, which differs from any expected non-empty file.
QByteArray lesenAlles(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Truncate keeps an older, longer file from leaving its tail; success only when every byte was
// written.
bool schreibenAlles(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(daten) == daten.size();
}

KopfDatensatz neuerKopf()
{
    // A fixed clock, 13.12.2026 14:05:37, makes the header bytes and the info texts predictable.
    const FesteUhr uhr(datum(2026, 12, 13, 14, 5, 37));
    // 0.25 is the random value that picks the database number, as datenbankNummer varies it.
    return NeueDatenbank::kopfErstellen(uhr, u"Testdatenbank Süd"_s, u"admin"_s, 0.25);
}

PersonDatensatz person(const QString& name, qint32 nr)
{
    PersonDatensatz p;
    // Stored scrambled, as the program keeps names; every other field is default.
    p.Name = Crypto::Verschluesseln(name);
    p.PersonNr = nr;
    return p;
}

// A file as the program lays it out: header, then each person at the start of its slot; the rest of a slot is `rest`.
QByteArray dateiBauen(const KopfDatensatz& kopf, const std::vector<PersonDatensatz>& personen, char rest = '\0')
{
    QByteArray daten = satzfelder::kopfSchreiben(kopf);
    for (const auto& p : personen) {
        // Pads to the next slot start: after the 10294-byte header 19780 − 10294 = 9486 bytes of
        // rest, after a person's 11695 bytes of fields 8085.
        daten.append(SatzLaenge - static_cast<int>(daten.size() % SatzLaenge), rest);
        daten.append(satzfelder::personSchreiben(p));
    }
    // The file ends right after the last person's fields, with no padding behind them.
    return daten;
}

// The temporary folder opened for the unprivileged user below (rwxr-xr-x).
constexpr QFile::Permissions OrdnerFuerAlle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

class TestDatenZugriff : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void oeffnenVerweigert_data();
    void oeffnenVerweigert();
    void mindestlaengeOeffnet();
    void exklusivSperre_data();
    void exklusivSperre();
    void verwaisteSperre();
    void eigeneSperreMitFremdenZeichen_data();
    void eigeneSperreMitFremdenZeichen();
    void exklusivSperreBrauchtStufe_data();
    void exklusivSperreBrauchtStufe();
    void satzAnzahl_data();
    void satzAnzahl();
    void schreibenHinterDasEndeFuelltMitNullen();
    void beispielUnveraendertZurueckgeschrieben();
    void schreibenLaesstSlotRestStehen();
    void personSuchen_data();
    void personSuchen();
    void leereDatenbankHatKeinePersonen();
    void listenfelderLassenPersonPufferStehen();
    void abgerissenerSatz_data();
    void abgerissenerSatz();
    void saetzeEntfernen_data();
    void saetzeEntfernen();
    void saetzeEntfernenNachErsetzen();
    void saetzeEntfernenOhnePlatzDaneben();
    void schreibgeschuetzt();
    void neueDatenbank();
    void datenbankNummer_data();
    void datenbankNummer();
    void neueDatenbankErsetztAlteDatei();
    void neueDatenbankInFehlendemOrdner();
    void kompatibilitaet_data();
    void kompatibilitaet();
    void datenbankInfoFelder();
    void datenbankInfoLeeresDatum_data();
    void datenbankInfoLeeresDatum();
    void groesseUndAnzahl_data();
    void groesseUndAnzahl();
    void anmeldungZustand_data();
    void anmeldungZustand();

private:
    // The default is the name init writes into the settings, so pfad() is the file zugriff()
    // opens.
    QString pfad(const QString& name = u"urlaub.upd"_s) const { return m_ordner->filePath(name); }
    void datenbankWaehlen(const QString& name)
    {
        m_einstellungen->EinstellungSchreiben(u"UrlaubPfad"_s, u"UPD_File"_s, name);
    }
    DatenZugriff& zugriff() { return *m_zugriff; }

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Einstellungen> m_einstellungen;
    std::unique_ptr<FesterArbeitsplatz> m_arbeitsplatz;
    std::unique_ptr<DatenZugriff> m_zugriff;
};

void TestDatenZugriff::init()
{
    // A new folder per test, so no file of one test reaches the next.
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    m_einstellungen = std::make_unique<Einstellungen>(m_ordner->filePath(u"einstellungen.ini"_s));
    m_einstellungen->EinstellungSchreiben(u"UrlaubPfad"_s, u"InitDir"_s, m_ordner->path());
    m_einstellungen->EinstellungSchreiben(u"UrlaubPfad"_s, u"UPD_File"_s, u"urlaub.upd"_s);
    m_arbeitsplatz = std::make_unique<FesterArbeitsplatz>(u"PC-A"_s, u"alice"_s);
    m_zugriff = std::make_unique<DatenZugriff>(*m_einstellungen, *m_arbeitsplatz);
    // The path built from the settings must be the test's file.
    QCOMPARE(m_zugriff->DatenbankPfad(), pfad());
}

void TestDatenZugriff::cleanup()
{
    // Reverse order of creation: the access object goes before the settings and workstation it was
    // built from, the folder and its files last.
    m_zugriff.reset();
    m_arbeitsplatz.reset();
    m_einstellungen.reset();
    m_ordner.reset();
}

void TestDatenZugriff::oeffnenVerweigert_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("status");
    // The exact message; "%1" stands for the database path. Empty: only its frame is fixed.
    QTest::addColumn<QString>("meldung");

    const QString nichtGefunden = u"Die Datenbank \"%1\" wurde nicht gefunden.\n"
                                  u"Wechseln Sie zu einer anderen Datenbank oder erstellen Sie eine neue."_s;
    const QString zuKurz = u"Datei enthält nicht die benötigten Daten.\nWechseln Sie die Datenbank."_s;
    // Turns the enum into an int for the data table.
    const auto st = [](DatenZugriff::Oeffnen s) { return static_cast<int>(s); };

    QTest::newRow("datei fehlt") << u"fehlt"_s << st(DatenZugriff::Oeffnen::NichtGefunden) << nichtGefunden;
    // An empty file is reported like a missing one.
    QTest::newRow("datei leer") << u"leer"_s << st(DatenZugriff::Oeffnen::NichtGefunden) << nichtGefunden;
    // 1 and 10103 bytes are too short; 10104 opens, as mindestlaengeOeffnet shows, so 10103 is the
    // longest refused length.
    QTest::newRow("ein byte") << u"1"_s << st(DatenZugriff::Oeffnen::ZuKurz) << zuKurz;
    QTest::newRow("10103 bytes") << u"10103"_s << st(DatenZugriff::Oeffnen::ZuKurz) << zuKurz;
    // For these the system's reason ends the message, so only its frame is checked.
    QTest::newRow("ordner statt datei") << u"ordner"_s << st(DatenZugriff::Oeffnen::NichtLesbar) << QString();
    QTest::newRow("keine leserechte") << u"chmod000"_s << st(DatenZugriff::Oeffnen::NichtLesbar) << QString();
}

void TestDatenZugriff::oeffnenVerweigert()
{
    QFETCH(QString, fall);
    QFETCH(int, status);
    QFETCH(QString, meldung);

    // The header of a new database is the source for the short files.
    const QByteArray kopf = satzfelder::kopfSchreiben(neuerKopf());
    if (fall == u"leer")
        QVERIFY(schreibenAlles(pfad(), {}));
    else if (fall == u"1")
        QVERIFY(schreibenAlles(pfad(), kopf.left(1)));
    else if (fall == u"10103")
        QVERIFY(schreibenAlles(pfad(), kopf.left(10103)));
    else if (fall == u"ordner")
        QVERIFY(QDir(m_ordner->path()).mkdir(u"urlaub.upd"_s));
    else if (fall == u"chmod000") {
        // The file has no rights at all; the folder is opened to others so an unprivileged user
        // reaches the file and is stopped by the file's own rights alone.
        QVERIFY(schreibenAlles(pfad(), kopf));
        QVERIFY(QFile::setPermissions(pfad(), {}));
        QVERIFY(QFile::setPermissions(m_ordner->path(), OrdnerFuerAlle));
    }

    // A level is set first so the check that a refusal resets it to -2 means something.
    zugriff().StufeSetzen(5);
    DatenZugriff::OeffnenErgebnis ergebnis;
    if (fall == u"chmod000") {
        // Switches away from root for this scope only, since root reads the file despite its
        // rights.
        OhneRootRechte gast;
        if (!gast.ok())
            QSKIP("running as root without the right to switch users: permissions do not stop root from reading");
        ergebnis = zugriff().DatenbankOeffnen();
    } else {
        ergebnis = zugriff().DatenbankOeffnen();
    }

    QCOMPARE(static_cast<int>(ergebnis.status), status);
    QVERIFY(!ergebnis.ok());
    if (!meldung.isEmpty()) {
        // The path goes into "%1" only where the message has it.
        QCOMPARE(ergebnis.meldung, meldung.contains(u"%1"_s) ? meldung.arg(pfad()) : meldung);
    } else {
        // The system's reason in parentheses after the fixed text.
        const QString anfang = u"Wechseln Sie die Datenbank oder erstellen Sie eine neue.\n("_s;
        QVERIFY2(ergebnis.meldung.startsWith(anfang), qPrintable(ergebnis.meldung));
        QVERIFY2(ergebnis.meldung.endsWith(u')') && ergebnis.meldung.size() > anfang.size() + 1,
                 qPrintable(ergebnis.meldung));
    }
    QVERIFY(ergebnis.titel.isEmpty());
    QCOMPARE(zugriff().AktuelleStufe(), -2);
    QVERIFY(!zugriff().istOffen());
    if (fall == u"fehlt")
        QVERIFY2(!QFile::exists(pfad()), "a refused opening must not leave a file behind");
}

void TestDatenZugriff::mindestlaengeOeffnet()
{
    KopfDatensatz kopf = neuerKopf();
    // A known ID inside the kept part proves the header was read.
    kopf.DatenbankID = 1234;
    // Cuts the header to 10104 bytes, the smallest accepted length.
    QVERIFY(schreibenAlles(pfad(), satzfelder::kopfSchreiben(kopf).left(10104)));

    const auto ergebnis = zugriff().DatenbankOeffnen();
    QVERIFY2(ergebnis.ok(), qPrintable(ergebnis.meldung));
    QVERIFY(zugriff().istOffen());
    QCOMPARE(zugriff().kopf().DatenbankID, qint16(1234));
    // The missing tail of the header reads as zero.
    QVERIFY(kodierung::trimmen(zugriff().kopf().Kennung).isEmpty());
    QVERIFY(!zugriff().kopf().SperrenAktiv);
    // The header is the only record.
    QCOMPARE(zugriff().AnzahlSaetze(), 1);
}

void TestDatenZugriff::exklusivSperre_data()
{
    QTest::addColumn<bool>("exklusiv");
    QTest::addColumn<QString>("sperrComputer");
    QTest::addColumn<QString>("sperrBenutzer");
    QTest::addColumn<QString>("meinComputer");
    QTest::addColumn<QString>("meinBenutzer");
    QTest::addColumn<bool>("verweigert");

    QTest::newRow("anderer arbeitsplatz") << true << u"PC-B"_s << u"bob"_s << u"PC-A"_s << u"alice"_s << true;
    QTest::newRow("gleicher pc, anderer benutzer") << true << u"PC-B"_s << u"bob"_s << u"PC-B"_s << u"alice"_s << true;
    QTest::newRow("anderer pc, gleicher benutzer") << true << u"PC-B"_s << u"bob"_s << u"PC-A"_s << u"bob"_s << true;
    // User names are compared case-sensitively: bob and Bob differ.
    QTest::newRow("gross und klein zaehlen") << true << u"PC-B"_s << u"bob"_s << u"PC-B"_s << u"Bob"_s << true;
    QTest::newRow("eigene sperre") << true << u"PC-B"_s << u"bob"_s << u"PC-B"_s << u"bob"_s << false;
    // A lock with no user name lets anyone in.
    QTest::newRow("sperre ohne benutzer") << true << u"PC-B"_s << QString() << u"PC-A"_s << u"alice"_s << false;
    QTest::newRow("nicht exklusiv") << false << u"PC-B"_s << u"bob"_s << u"PC-A"_s << u"alice"_s << false;
    // The field holds 30 characters; the workstation's longer name is compared cut to 30 as well.
    const QString langerName = u"ABTEILUNG-PERSONAL-RECHNER-0042-XYZ"_s;
    // The lock keeps the first 30 characters; the workstation's 35-character name still counts as
    // the holder.
    QTest::newRow("langer rechnername") << true << langerName.left(30) << u"bob"_s << langerName << u"bob"_s << false;
}

void TestDatenZugriff::exklusivSperre()
{
    QFETCH(bool, exklusiv);
    QFETCH(QString, sperrComputer);
    QFETCH(QString, sperrBenutzer);
    QFETCH(QString, meinComputer);
    QFETCH(QString, meinBenutzer);
    QFETCH(bool, verweigert);

    KopfDatensatz kopf = neuerKopf();
    kopf.Exklusiv = exklusiv;
    kopf.ExklusivComputer = sperrComputer;
    kopf.ExklusivBenutzer = sperrBenutzer;
    QVERIFY(schreibenAlles(pfad(), dateiBauen(kopf, {person(u"Meier, Anna"_s, 1)})));
    // The holder is alive: it keeps the OS lock behind the flag.
    FesterArbeitsplatz halterPlatz(sperrComputer, sperrBenutzer);
    DatenZugriff halter(pfad(), halterPlatz);
    if (exklusiv)
        QVERIFY(halter.ExklusivHalten(true));

    FesterArbeitsplatz arbeitsplatz(meinComputer, meinBenutzer);
    // Built from the settings, so it opens the same file as the holder.
    DatenZugriff zugang(*m_einstellungen, arbeitsplatz);
    const auto ergebnis = zugang.DatenbankOeffnen();
    // No hint: no orphaned lock was lifted.
    QVERIFY(ergebnis.hinweis.isEmpty());

    if (verweigert) {
        QCOMPARE(ergebnis.status, DatenZugriff::Oeffnen::Gesperrt);
        QCOMPARE(ergebnis.meldung, u"Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"%1\" "
                                   u"beim Benutzer %2."_s.arg(sperrComputer, sperrBenutzer));
        QCOMPARE(ergebnis.titel, u"Exklusive Berechtigung"_s);
        QCOMPARE(zugang.AktuelleStufe(), -2);
        QVERIFY(!zugang.istOffen());
    } else {
        QVERIFY2(ergebnis.ok(), qPrintable(ergebnis.meldung));
        QVERIFY(zugang.istOffen());
        // Open, but nobody is logged in: level -1.
        QCOMPARE(zugang.AktuelleStufe(), -1);
        // Record 2 is the first person.
        QCOMPARE(zugang.PersonSuchen(u"Meier, Anna"_s), 2);
    }
}

void TestDatenZugriff::verwaisteSperre()
{
    KopfDatensatz kopf = neuerKopf();
    kopf.Exklusiv = true;
    kopf.ExklusivComputer = u"PC-B"_s;
    kopf.ExklusivBenutzer = u"bob"_s;
    QVERIFY(schreibenAlles(pfad(), dateiBauen(kopf, {person(u"Meier, Anna"_s, 1)})));

    // Nobody holds the OS lock behind the flag: its holder is gone, the flag is lifted once.
    FesterArbeitsplatz arbeitsplatz(u"PC-A"_s, u"alice"_s);
    DatenZugriff zugang(*m_einstellungen, arbeitsplatz);
    const auto ergebnis = zugang.DatenbankOeffnen();
    QVERIFY2(ergebnis.ok(), qPrintable(ergebnis.meldung));
    // The hint names the former holder as computer / user.
    QCOMPARE(ergebnis.hinweis, u"Die exklusive Sperre von PC-B / bob ist verwaist und wurde aufgehoben."_s);
    QVERIFY(!zugang.kopf().Exklusiv);
    // Lifting is written to the file, so it holds after closing.
    zugang.DatenbankSchliessen();
    const KopfDatensatz danach = satzfelder::kopfLesen(personendatei::lesen(pfad()));
    QVERIFY(!danach.Exklusiv);
    QVERIFY(kodierung::trimmen(danach.ExklusivBenutzer).isEmpty());
    // A second open finds no flag, so no hint: the flag is lifted only once.
    QVERIFY(zugang.DatenbankOeffnen().hinweis.isEmpty());

    // A lock taken through the program is alive while its holder lives, and ends with it.
    FesterArbeitsplatz halterPlatz(u"PC-B"_s, u"bob"_s);
    auto halter = std::make_unique<DatenZugriff>(pfad(), halterPlatz);
    // Level 10 is above the level 2 that setting the lock requires.
    halter->StufeSetzen(10);
    QVERIFY(halter->DatenbankOeffnen().ok());
    QVERIFY(Exklusivsperre::setzen(*halter, true));
    // Refused while the holder lives.
    QCOMPARE(zugang.DatenbankOeffnen().status, DatenZugriff::Oeffnen::Gesperrt);
    // Destroying the holder ends its OS lock; the next open finds the flag orphaned, lifts it and
    // says so.
    halter.reset();
    const auto spaeter = zugang.DatenbankOeffnen();
    QVERIFY(spaeter.ok());
    QVERIFY(!spaeter.hinweis.isEmpty());
}

void TestDatenZugriff::eigeneSperreMitFremdenZeichen_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("benutzer");
    // The names as the header keeps them and the refusal message shows them.
    QTest::addColumn<QString>("gespeicherterComputer");
    QTest::addColumn<QString>("gespeicherterBenutzer");

    // Characters Windows-1252 lacks are stored as '?'.
    QTest::newRow("polnisches L") << u"PC-A"_s << u"Łukasz"_s << u"PC-A"_s << u"?ukasz"_s;
    QTest::newRow("chinesisch") << u"PC-A"_s << u"王芳"_s << u"PC-A"_s << u"??"_s;
    // A character outside the Basic Multilingual Plane is two UTF-16 units but becomes a single
    // '?'.
    QTest::newRow("ausserhalb der basisebene") << u"PC-A"_s << u"𝔄nna"_s << u"PC-A"_s << u"?nna"_s;
    QTest::newRow("rechnername") << u"BÜRO-ŁÓDŹ"_s << u"anna"_s << u"BÜRO-?ÓD?"_s << u"anna"_s;
    // ü and € exist in Windows-1252 and are kept.
    QTest::newRow("windows-1252 bleibt") << u"PC-Süd"_s << u"Jürgen €"_s << u"PC-Süd"_s << u"Jürgen €"_s;
    // Cut to 30 characters first: the half of a pair that remains becomes '?' as well.
    QTest::newRow("gekuerzt") << u"PC-A"_s << QString(29, u'x') + u"𝔄z"_s << u"PC-A"_s << QString(29, u'x') + u'?';
    // Ł becomes '?', then 29 of the 40 y make 30 characters.
    QTest::newRow("langer name mit Ł") << u"PC-A"_s << u"Ł"_s + QString(40, u'y') << u"PC-A"_s
                                       << u"?"_s + QString(29, u'y');
}

void TestDatenZugriff::eigeneSperreMitFremdenZeichen()
{
    QFETCH(QString, computer);
    QFETCH(QString, benutzer);
    QFETCH(QString, gespeicherterComputer);
    QFETCH(QString, gespeicherterBenutzer);

    QVERIFY(schreibenAlles(pfad(), dateiBauen(neuerKopf(), {person(u"Meier, Anna"_s, 1)})));
    FesterArbeitsplatz halter(computer, benutzer);
    DatenZugriff zugang(*m_einstellungen, halter);
    QVERIFY(zugang.DatenbankOeffnen().ok());
    // The test requires level 8 from testanmeldung here, above the level 2 that setting the lock
    // needs.
    QCOMPARE(testanmeldung::zustand(zugang), 8);
    QVERIFY(Exklusivsperre::setzen(zugang, true));
    // The raw header, so the check sees the names as stored.
    const KopfDatensatz kopf = satzfelder::kopfLesen(lesenAlles(pfad()));
    QVERIFY(kopf.Exklusiv);
    QCOMPARE(kodierung::trimmen(kopf.ExklusivComputer), gespeicherterComputer);
    QCOMPARE(kodierung::trimmen(kopf.ExklusivBenutzer), gespeicherterBenutzer);

    // The holder gets in again.
    const auto eigenes = zugang.DatenbankOeffnen();
    QVERIFY2(eigenes.ok(), qPrintable(eigenes.meldung));
    QCOMPARE(zugang.PersonSuchen(u"Meier, Anna"_s), 2);

    // Everybody else is refused: another computer, and another user on the holder's computer.
    const QString meldung = u"Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"%1\" "
                            u"beim Benutzer %2."_s.arg(gespeicherterComputer, gespeicherterBenutzer);
    // Refused are PC-B and also the holder's own computer with another user; the message shows the
    // stored forms of the names.
    for (const auto& [pc, name] : {std::pair(u"PC-B"_s, u"bernd"_s), std::pair(computer, u"bernd"_s)}) {
        FesterArbeitsplatz anderer(pc, name);
        DatenZugriff fremd(*m_einstellungen, anderer);
        const auto ergebnis = fremd.DatenbankOeffnen();
        QCOMPARE(ergebnis.status, DatenZugriff::Oeffnen::Gesperrt);
        QCOMPARE(ergebnis.meldung, meldung);
    }

    // The holder releases its lock, also with nobody logged in: it knows the lock as its own in the form the
    // fields keep the names. The others get in.
    QVERIFY(zugang.DatenbankOeffnen().ok());
    // LoginZustand{} means nobody is logged in; release still works because the lock is recognised
    // as this workstation's own.
    zugang.login() = LoginZustand{};
    QVERIFY2(Exklusivsperre::setzen(zugang, false), qPrintable(zugang.Fehlerbeschreibung()));
    QVERIFY(!satzfelder::kopfLesen(lesenAlles(pfad())).Exklusiv);
    FesterArbeitsplatz anderer(u"PC-B"_s, u"bernd"_s);
    DatenZugriff fremd(*m_einstellungen, anderer);
    QVERIFY(fremd.DatenbankOeffnen().ok());
}

void TestDatenZugriff::exklusivSperreBrauchtStufe_data()
{
    QTest::addColumn<QString>("vorher"); // the lock in the header when it is set or released: keine, eigene, fremde
    QTest::addColumn<bool>("sperren");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("ok");

    // Level 1 is below the 2 needed to set the lock.
    QTest::newRow("setzen, Stufe 1") << u"keine"_s << true << 1 << false;
    QTest::newRow("setzen, niemand angemeldet") << u"keine"_s << true << -1 << false;
    QTest::newRow("setzen, Stufe 2") << u"keine"_s << true << 2 << true;
    // This workstation's own lock is released at any level: logging out and closing leave no lock behind.
    QTest::newRow("eigene aufheben, Stufe 1") << u"eigene"_s << false << 1 << true;
    // Level 0 stands for a failed password check.
    QTest::newRow("eigene aufheben, fehlgeschlagene Prüfung") << u"eigene"_s << false << 0 << true;
    QTest::newRow("eigene aufheben, niemand angemeldet") << u"eigene"_s << false << -1 << true;
    // Any other release writes the header: it needs the level of setting.
    QTest::newRow("ohne Sperre aufheben, Stufe 1") << u"keine"_s << false << 1 << false;
    QTest::newRow("ohne Sperre aufheben, Stufe 2") << u"keine"_s << false << 2 << true;
    QTest::newRow("fremde aufheben, Stufe 1") << u"fremde"_s << false << 1 << false;
}

// The lock checks the level itself, whoever calls it; a refusal writes nothing and closes the file.
void TestDatenZugriff::exklusivSperreBrauchtStufe()
{
    QFETCH(QString, vorher);
    QFETCH(bool, sperren);
    QFETCH(int, stufe);
    QFETCH(bool, ok);
    // The rows assume level 2 as the level needed.
    QCOMPARE(Exklusivsperre::StufeSetzen, 2);

    KopfDatensatz kopf = neuerKopf();
    if (vorher == u"eigene"_s)
        Exklusivsperre::eintragen(kopf, *m_arbeitsplatz, true);
    QVERIFY(schreibenAlles(pfad(), dateiBauen(kopf, {person(u"Meier, Anna"_s, 1)})));
    QVERIFY(zugriff().DatenbankOeffnen().ok());
    // Another workstation locks the file right after this one opened it.
    if (vorher == u"fremde"_s) {
        // The foreign lock is written after zugriff opened the file, so zugriff's header copy does
        // not show it.
        QVERIFY(testdatenbank::kopfAendern(pfad(), [](KopfDatensatz& k) {
            Exklusivsperre::eintragen(k, FesterArbeitsplatz(u"PC-B"_s, u"bob"_s), true);
        }));
    }
    std::optional<Exklusivhalter> halter;
    if (vorher == u"fremde"_s)
        halter.emplace(pfad());
    // Taken after all setup: a refusal must leave exactly these bytes.
    const QByteArray davor = lesenAlles(pfad());
    // The login is set directly, without Anmeldung.
    zugriff().login() = {stufe, u"JEMAND"_s, false};

    QCOMPARE(Exklusivsperre::setzen(zugriff(), sperren), ok);
    // The file is closed afterwards whatever the result.
    QVERIFY(!zugriff().istOffen());
    const QByteArray danach = lesenAlles(pfad());
    if (!ok) {
        QVERIFY(danach == davor);
        // Levels 0 and -1 both get the message asking to log in first.
        const QString grund =
            stufe < 1 ? u"Keine Berechtigung: melden Sie sich zuerst an (erforderlich ist Stufe 2)."_s
                      : u"Keine Berechtigung: diese Aktion erfordert Stufe 2, angemeldet ist Stufe %1."_s.arg(stufe);
        QCOMPARE(zugriff().Fehlerbeschreibung(), grund);
        return;
    }
    QVERIFY(zugriff().Fehlerbeschreibung().isEmpty());
    const KopfDatensatz k = satzfelder::kopfLesen(danach);
    QCOMPARE(k.Exklusiv, sperren);
    // alice, this workstation's user, when set; empty when released.
    QCOMPARE(kodierung::trimmen(k.ExklusivBenutzer), sperren ? u"alice"_s : QString());
    QCOMPARE(Exklusivsperre::eigene(k, *m_arbeitsplatz), sperren);
}

void TestDatenZugriff::satzAnzahl_data()
{
    QTest::addColumn<qint64>("laenge");
    QTest::addColumn<int>("saetze");

    // Record k ≥ 2 is whole once the length reaches (k − 1) × 19780 + 11695: record 2 ends at
    // 31475, record 3 at 51255.
    QTest::newRow("mindestlaenge") << qint64(10104) << 1;
    QTest::newRow("nur kopf") << qint64(10294) << 1;
    // 19780 is the header slot with its padding: still only the header.
    QTest::newRow("ein voller slot") << qint64(19780) << 1;
    // A last record that does not hold its fields whole was torn by a writer that died: no record.
    QTest::newRow("ein byte mehr") << qint64(19781) << 1;
    QTest::newRow("ein byte zu wenig fuer eine person") << qint64(31474) << 1;
    QTest::newRow("eine person") << qint64(31475) << 2;
    // 39561 is two full slots and one byte of a third record.
    QTest::newRow("eine person und ein abgerissener satz") << qint64(39561) << 2;
    QTest::newRow("zwei volle slots") << qint64(39560) << 2;
    QTest::newRow("zwei personen") << qint64(51255) << 3;
}

void TestDatenZugriff::satzAnzahl()
{
    QFETCH(qint64, laenge);
    QFETCH(int, saetze);

    // The static count first, then the same through an opened file.
    QCOMPARE(DatenZugriff::anzahlSaetze(laenge), saetze);

    QByteArray daten = dateiBauen(neuerKopf(), {});
    // resize pads with zeros, or cuts the header short for 10104.
    daten.resize(laenge, '\0');
    QVERIFY(schreibenAlles(pfad(), daten));
    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QCOMPARE(zugriff().Dateilaenge(), laenge);
    QCOMPARE(zugriff().AnzahlSaetze(), saetze);
    QVERIFY(zugriff().KopfLesen());
    // With only the header, reading it reaches the last record.
    QCOMPARE(zugriff().IstLetzterSatz(), saetze == 1);
    if (saetze > 1) {
        // Reading the last person makes it the last record read.
        QVERIFY(zugriff().PersonLesen(saetze));
        QVERIFY(zugriff().IstLetzterSatz());
    }
}

void TestDatenZugriff::schreibenHinterDasEndeFuelltMitNullen()
{
    const QByteArray kopf = satzfelder::kopfSchreiben(neuerKopf());
    QVERIFY(schreibenAlles(pfad(), kopf));
    QVERIFY(zugriff().DatenbankOeffnen().ok());

    zugriff().person() = person(u"Schulz, Jan"_s, 7);
    // Record 3 written to a header-only file, skipping record 2.
    QVERIFY(zugriff().PersonSchreiben(3));
    QCOMPARE(zugriff().Fehlerbeschreibung(), QString());
    QCOMPARE(zugriff().AnzahlSaetze(), 3);
    QVERIFY(zugriff().PersonLesen(2));
    // The gap record reads as an empty name and number 0.
    QVERIFY(Crypto::Klartext(zugriff().person().Name).isEmpty());
    QCOMPARE(zugriff().person().PersonNr, 0);
    zugriff().DatenbankSchliessen();

    const QByteArray datei = lesenAlles(pfad());
    // Two slots and the fields: the file ends after the new record.
    QCOMPARE(datei.size(), 2 * SatzLaenge + PersonDatensatz::Groesse);
    QCOMPARE(datei.left(kopf.size()), kopf);
    // Header padding and the whole record 2 slot are zeros.
    const QByteArray luecke = datei.mid(kopf.size(), 2 * SatzLaenge - kopf.size());
    QCOMPARE(luecke, QByteArray(luecke.size(), '\0'));
    QCOMPARE(Crypto::Klartext(satzfelder::personLesen(datei.mid(2 * SatzLaenge)).Name), u"Schulz, Jan"_s);
}

void TestDatenZugriff::beispielUnveraendertZurueckgeschrieben()
{
    // Every record of the sample read and written back: the file stays identical, slot padding included.
    const QByteArray original = lesenAlles(QStringLiteral(TAVINOR_TESTDATEN "/beispiel.upd"));
    // The sample holds two persons.
    QCOMPARE(original.size(), 2 * SatzLaenge + PersonDatensatz::Groesse);
    QVERIFY(schreibenAlles(pfad(), original));

    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QVERIFY(zugriff().KopfLesen());
    // The header is written back as well.
    QVERIFY(zugriff().KopfSchreiben());
    for (int satz = 2; satz <= zugriff().AnzahlSaetze(); ++satz) {
        QVERIFY(zugriff().PersonLesen(satz));
        QVERIFY(zugriff().PersonSchreiben(satz));
    }
    zugriff().DatenbankSchliessen();
    QCOMPARE(zugriff().Fehlerbeschreibung(), QString());

    const QByteArray danach = lesenAlles(pfad());
    QCOMPARE(danach.size(), original.size());
    // The loop reports the first differing byte, which a bare compare of large arrays would not.
    for (int i = 0; i < original.size(); ++i) {
        if (danach.at(i) != original.at(i))
            QFAIL(qPrintable(u"first difference at byte %1"_s.arg(i)));
    }
}

void TestDatenZugriff::schreibenLaesstSlotRestStehen()
{
    const QByteArray original =
        dateiBauen(neuerKopf(), {person(u"Meier, Anna"_s, 1), person(u"Schulz, Jan"_s, 2)}, '\x5A');
    QVERIFY(schreibenAlles(pfad(), original));

    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QVERIFY(zugriff().PersonLesen(2));
    zugriff().person().Name = Crypto::Verschluesseln(u"Meier-Berg, Anna"_s);
    QVERIFY(zugriff().PersonSchreiben(2));
    zugriff().DatenbankSchliessen();

    const QByteArray danach = lesenAlles(pfad());
    QCOMPARE(danach.size(), original.size());
    // Only the field bytes of record 2 change; the rest of its slot and every other record stay.
    QCOMPARE(danach.left(SatzLaenge), original.left(SatzLaenge));
    QVERIFY(danach.mid(SatzLaenge, PersonDatensatz::Groesse) != original.mid(SatzLaenge, PersonDatensatz::Groesse));
    // From the end of record 2's fields on: its padding and record 3.
    QCOMPARE(danach.mid(SatzLaenge + PersonDatensatz::Groesse), original.mid(SatzLaenge + PersonDatensatz::Groesse));
    QCOMPARE(Crypto::Klartext(satzfelder::personLesen(danach.mid(SatzLaenge)).Name), u"Meier-Berg, Anna"_s);
}

void TestDatenZugriff::personSuchen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("satz");
    QTest::addColumn<bool>("letzter");

    // The file holds "meier, anna" in record 2 and "Meier, Anna" in records 3 and 4; the search
    // returns the first exact match, 3.
    QTest::newRow("erster von zwei gleichen") << u"Meier, Anna"_s << 3 << false;
    // The lower-case form matches only record 2.
    QTest::newRow("gross und klein zaehlen") << u"meier, anna"_s << 2 << false;
    QTest::newRow("mitten in der datei") << u"Schulz, Jan"_s << 5 << false;
    QTest::newRow("letzter satz, umlaute") << u"Müller-Lüdenscheid, Jürgen"_s << 6 << true;
    // Part of a name matches nothing; the whole name must match.
    QTest::newRow("nur nachname") << u"Meier"_s << 0 << true;
    // A trailing blank is not ignored.
    QTest::newRow("mit blank am ende") << u"Schulz, Jan "_s << 0 << true;
    // Not found gives 0 and leaves the last record read.
    QTest::newRow("nicht vorhanden") << u"Wagner, Eva"_s << 0 << true;
}

void TestDatenZugriff::listenfelderLassenPersonPufferStehen()
{
    // The sample holds two persons, records 2 and 3.
    QVERIFY(schreibenAlles(pfad(), lesenAlles(QStringLiteral(TAVINOR_TESTDATEN "/beispiel.upd"))));
    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QVERIFY(zugriff().PersonLesen(3));
    const PersonDatensatz voll = zugriff().person();
    QVERIFY(zugriff().PersonLesen(2));
    // Record 2's bytes, to show later that the list read left this buffer alone.
    const QByteArray zweiterSatz = satzfelder::personSchreiben(zugriff().person());

    // The list read gives the same list fields as a full read, and the writers' buffer keeps record 2.
    QVERIFY(zugriff().PersonListenfelderLesen(3));
    const PersonDatensatz& liste = zugriff().listenPerson();
    QCOMPARE(liste.Name, voll.Name);
    QCOMPARE(liste.PersonNr, voll.PersonNr);
    QCOMPARE(liste.DatenbankID, voll.DatenbankID);
    // The master-data items the name lists show.
    for (std::size_t i : {0, 1, 4, 8})
        QCOMPARE(liste.Stammdaten[i], voll.Stammdaten[i]);
    // The list read of record 3 also leaves it as the last record read.
    QVERIFY(zugriff().IstLetzterSatz());
    QCOMPARE(satzfelder::personSchreiben(zugriff().person()), zweiterSatz);
}

void TestDatenZugriff::personSuchen()
{
    QFETCH(QString, name);
    QFETCH(int, satz);
    QFETCH(bool, letzter);

    // Each PersonNr is its record minus 1: the first person has number 1 in record 2.
    QVERIFY(schreibenAlles(pfad(), dateiBauen(neuerKopf(), {person(u"meier, anna"_s, 1), person(u"Meier, Anna"_s, 2),
                                                            person(u"Meier, Anna"_s, 3), person(u"Schulz, Jan"_s, 4),
                                                            person(u"Müller-Lüdenscheid, Jürgen"_s, 5)})));

    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QCOMPARE(zugriff().PersonSuchen(name), satz);
    if (satz > 0) {
        QCOMPARE(zugriff().person().PersonNr, satz - 1);
        QCOMPARE(Crypto::Klartext(zugriff().person().Name), name);
    }
    // True after a search that scanned to the end, or after a hit in the last record.
    QCOMPARE(zugriff().IstLetzterSatz(), letzter);
}

void TestDatenZugriff::leereDatenbankHatKeinePersonen()
{
    // Header only, and header padded to a full slot: neither holds a person.
    for (int laenge : {KopfDatensatz::Groesse, SatzLaenge}) {
        QByteArray daten = satzfelder::kopfSchreiben(neuerKopf());
        daten.resize(laenge, '\0');
        QVERIFY(schreibenAlles(pfad(), daten));
        QVERIFY(zugriff().DatenbankOeffnen().ok());
        // An empty search name finds nothing either.
        QCOMPARE(zugriff().PersonSuchen(QString()), 0);
        QCOMPARE(zugriff().PersonSuchen(u"Meier, Anna"_s), 0);
        QVERIFY(zugriff().IstLetzterSatz());
        zugriff().DatenbankSchliessen();
    }
}

void TestDatenZugriff::schreibgeschuetzt()
{
    const QByteArray original = dateiBauen(neuerKopf(), {person(u"Meier, Anna"_s, 1)});
    QVERIFY(schreibenAlles(pfad(), original));
    // Read-only for everyone; the folder is opened so the unprivileged user reaches the file.
    QVERIFY(QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(m_ordner->path(), OrdnerFuerAlle));
    {
        // The file is opened as that user, within this block only; the rest of the test runs as
        // before.
        OhneRootRechte gast;
        if (!gast.ok())
            QSKIP("running as root without the right to switch users: a read-only file stays writable for root");
        const auto ergebnis = zugriff().DatenbankOeffnen();
        QVERIFY2(ergebnis.ok(), qPrintable(ergebnis.meldung));
    }

    QVERIFY(zugriff().PersonLesen(2));
    QCOMPARE(Crypto::Klartext(zugriff().person().Name), u"Meier, Anna"_s);
    zugriff().person().Name = Crypto::Verschluesseln(u"Wagner, Eva"_s);
    // The write fails and sets an error message.
    QVERIFY(!zugriff().PersonSchreiben(2));
    QVERIFY(!zugriff().Fehlerbeschreibung().isEmpty());
    const QString ersterFehler = zugriff().Fehlerbeschreibung();
    QVERIFY(!zugriff().KopfSchreiben());
    QVERIFY(!zugriff().PersonSchreiben(3));
    // Later failures keep the first message.
    QCOMPARE(zugriff().Fehlerbeschreibung(), ersterFehler);
    zugriff().DatenbankSchliessen();

    // The file is unchanged.
    QCOMPARE(lesenAlles(pfad()), original);
    // The message outlasts closing; only FehlerbeschreibungLeeren clears it.
    zugriff().FehlerbeschreibungLeeren();
    QCOMPARE(zugriff().Fehlerbeschreibung(), QString());
}

void TestDatenZugriff::neueDatenbank()
{
    const KopfDatensatz kopf = neuerKopf();
    QString fehler;
    // fehler is filled on failure.
    QVERIFY2(NeueDatenbank::dateiSchreiben(pfad(), kopf, &fehler), qPrintable(fehler));

    const QByteArray datei = lesenAlles(pfad());
    // A new database is the header only, KopfDatensatz::Groesse bytes.
    QCOMPARE(datei.size(), 10294);
    // Six bytes from offset 1288 hold 1 each.
    QCOMPARE(datei.mid(1288, 6), QByteArray(6, '\x01'));
    // 10243 + 51 = 10294: the identifier fills the header's last 51 bytes.
    const QString kennung = kodierung::textDekodieren(datei.constData() + 10243, 51);
    QCOMPARE(kennung, NeueDatenbank::Kennung());
    QCOMPARE(NeueDatenbank::Kennung().size(), 51);
    QVERIFY(!kodierung::trimmen(kennung).isEmpty());
    // 40 eight-byte values from offset 904 and 40 from 9921.
    for (int i = 0; i < 40; ++i)
        QCOMPARE(datei.mid(904 + 8 * i, 8), LeerBytes);
    for (int i = 0; i < 40; ++i)
        QCOMPARE(datei.mid(9921 + 8 * i, 8), LeerBytes);
    // The description is stored scrambled.
    QVERIFY(!datei.contains("Testdatenbank"));

    QVERIFY(zugriff().DatenbankOeffnen().ok());
    const KopfDatensatz& k = zugriff().kopf();
    // The database number lies in 700 to 32699, the range datenbankNummer pins down.
    QVERIFY(k.DatenbankID >= 700 && k.DatenbankID <= 32699);
    QCOMPARE(Crypto::Klartext(k.Bezeichnung), u"Testdatenbank Süd"_s);
    QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"admin"_s);
    QCOMPARE(k.ErstelltDatum, datum(2026, 12, 13));
    // The time is stored on 30.12.1899 as its day.
    QCOMPARE(k.ErstelltZeit, datum(1899, 12, 30, 14, 5, 37));
    QCOMPARE(k.VersionMajor, qint16(version::Major));
    QCOMPARE(k.VersionMinor, qint16(version::Minor));
    QCOMPARE(k.VersionRevision, qint16(version::Revision));
    QCOMPARE(k.PersonenZaehler, 0);
    QVERIFY(!k.Exklusiv);
    QVERIFY(!k.SperrenAktiv);
    // Every user slot is empty, as is the administrator.
    for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i)
        QVERIFY(Crypto::Klartext(k.BenutzerName[static_cast<std::size_t>(i)]).isEmpty());
    QVERIFY(Crypto::Klartext(k.AdminName).isEmpty());
    QCOMPARE(zugriff().AnzahlSaetze(), 1);
    QCOMPARE(zugriff().PersonSuchen(u"Meier, Anna"_s), 0);
}

void TestDatenZugriff::datenbankNummer_data()
{
    QTest::addColumn<double>("zufall");
    QTest::addColumn<int>("mindestens");
    QTest::addColumn<int>("hoechstens");

    // 0.0 gives exactly 700, a value just below 1 exactly 32699: the two ends of the range.
    QTest::newRow("untere grenze") << 0.0 << 700 << 700;
    QTest::newRow("mitte") << 0.5 << 700 << 32699;
    QTest::newRow("knapp unter eins") << 0.9999999 << 32699 << 32699;
    // 1.0 and negative values lie outside [0, 1) and must still give a number in range.
    QTest::newRow("eins") << 1.0 << 700 << 32699;
    QTest::newRow("negativ") << -0.5 << 700 << 32699;
}

void TestDatenZugriff::datenbankNummer()
{
    QFETCH(double, zufall);
    QFETCH(int, mindestens);
    QFETCH(int, hoechstens);

    const FesteUhr uhr(datum(2026, 1, 1));
    const KopfDatensatz kopf = NeueDatenbank::kopfErstellen(uhr, QString(), QString(), zufall);
    QVERIFY2(kopf.DatenbankID >= mindestens && kopf.DatenbankID <= hoechstens,
             qPrintable(QString::number(kopf.DatenbankID)));
}

void TestDatenZugriff::neueDatenbankErsetztAlteDatei()
{
    QVERIFY(schreibenAlles(pfad(), dateiBauen(neuerKopf(), {person(u"Meier, Anna"_s, 1)})));
    QString fehler;
    QVERIFY2(NeueDatenbank::dateiSchreiben(pfad(), neuerKopf(), &fehler), qPrintable(fehler));
    // The replaced file is a header only; the old person is gone.
    QCOMPARE(QFileInfo(pfad()).size(), qint64(KopfDatensatz::Groesse));
    // Only the settings and the database remain, no leftover temporary or copy.
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
}

void TestDatenZugriff::neueDatenbankInFehlendemOrdner()
{
    const QString ziel = m_ordner->filePath(u"fehlt/urlaub.upd"_s);
    QString fehler;
    // Fails with a message and creates nothing.
    QVERIFY(!NeueDatenbank::dateiSchreiben(ziel, neuerKopf(), &fehler));
    QVERIFY(!fehler.isEmpty());
    QVERIFY(!QFile::exists(ziel));
}

void TestDatenZugriff::kompatibilitaet_data()
{
    QTest::addColumn<int>("dateiMajor");
    QTest::addColumn<int>("dateiMinor");
    QTest::addColumn<int>("programmMajor");
    QTest::addColumn<int>("programmMinor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rot");
    QTest::addColumn<int>("konvertierung");

    const int verborgen = static_cast<int>(DatenbankInfo::Konvertierung::Verborgen);
    const int angeboten = static_cast<int>(DatenbankInfo::Konvertierung::Angeboten);
    const int unveraendert = static_cast<int>(DatenbankInfo::Konvertierung::Unveraendert);

    // In the same-major rows the percentage differs from 100 by the minor difference: 1.2 with 1.3
    // gives 99, 1.0 with 1.5 gives 95, 1.4 with 1.3 gives 101, shown red and without conversion.
    QTest::newRow("gleiche version") << 1 << 3 << 1 << 3 << u"100% kompatibel"_s << false << verborgen;
    QTest::newRow("1.2 mit 1.3") << 1 << 2 << 1 << 3 << u"99% kompatibel"_s << false << angeboten;
    QTest::newRow("1.0 mit 1.5") << 1 << 0 << 1 << 5 << u"95% kompatibel"_s << false << angeboten;
    QTest::newRow("1.4 mit 1.3") << 1 << 4 << 1 << 3 << u"? 101% kompatibel"_s << true << verborgen;
    QTest::newRow("1.9 mit 2.0") << 1 << 9 << 2 << 0 << u"71% kompatibel"_s << false << angeboten;
    QTest::newRow("1.0 mit 3.2") << 1 << 0 << 3 << 2 << u"66% kompatibel"_s << false << angeboten;
    // A file of a newer major version than the program is problematic, red, and left unconverted.
    QTest::newRow("3.0 mit 2.9") << 3 << 0 << 2 << 9 << u"problematisch"_s << true << unveraendert;
}

void TestDatenZugriff::kompatibilitaet()
{
    QFETCH(int, dateiMajor);
    QFETCH(int, dateiMinor);
    QFETCH(int, programmMajor);
    QFETCH(int, programmMinor);
    QFETCH(QString, text);
    QFETCH(bool, rot);
    QFETCH(int, konvertierung);

    const auto k = DatenbankInfo::kompatibilitaet(dateiMajor, dateiMinor, programmMajor, programmMinor);
    QCOMPARE(k.text, text);
    QCOMPARE(k.rot, rot);
    QCOMPARE(static_cast<int>(k.konvertierung), konvertierung);

    // The same through the header of an opened database.
    KopfDatensatz kopf = neuerKopf();
    kopf.VersionMajor = static_cast<qint16>(dateiMajor);
    kopf.VersionMinor = static_cast<qint16>(dateiMinor);
    // Header size only, no moment, nobody logged in.
    const DatenbankInfo info = DatenbankInfo::berechnen(kopf, KopfDatensatz::Groesse, QDateTime(), LoginZustand{},
                                                        programmMajor, programmMinor);
    // Field 8 holds the compatibility text, feld8Rot its colour.
    QCOMPARE(info.felder[8], text);
    QCOMPARE(info.feld8Rot, rot);
    QCOMPARE(static_cast<int>(info.konvertierung), konvertierung);
}

void TestDatenZugriff::datenbankInfoFelder()
{
    const QByteArray beispiel = lesenAlles(QStringLiteral(TAVINOR_TESTDATEN "/beispiel.upd"));
    const KopfDatensatz kopf = satzfelder::kopfLesen(beispiel);
    // Level 5, user MEIER.
    const LoginZustand login{5, u"MEIER"_s, false};

    const DatenbankInfo info =
        DatenbankInfo::berechnen(kopf, beispiel.size(), datum(2027, 10, 1, 8, 9, 59), login, 1, 3);
    QCOMPARE(info.felder[0], u"13.Dez.2026 um 14:05 Uhr"_s);
    // The sample is 51255 bytes, two slots and the fields; 51255 / 1024 ≈ 50.05 shows 50.
    QCOMPARE(info.felder[1], u"50 KByte"_s);
    // User name and description are shown with a leading blank.
    QCOMPARE(info.felder[2], u" MEIER"_s);
    QCOMPARE(info.felder[3], u"5"_s);
    QCOMPARE(info.felder[4], u"V 1.03.05"_s);
    QCOMPARE(info.felder[5], u"01.Okt.2027 um 08:09 Uhr"_s);
    QCOMPARE(info.felder[6], u"2"_s);
    QCOMPARE(info.felder[7], u" Meier"_s);
    QCOMPARE(info.felder[8], u"100% kompatibel"_s);
    QCOMPARE(info.bezeichnung, u" Beispieldatenbank Nord"_s);
    // 4711 is the sample's database ID.
    QCOMPARE(info.rahmenTitel, u"Datenbank (ID: 4711)"_s);
    QCOMPARE(info.neueId, u"4711-3"_s);
}

void TestDatenZugriff::datenbankInfoLeeresDatum_data()
{
    QTest::addColumn<QDateTime>("zeitpunkt");
    QTest::addColumn<QString>("text");

    // The empty date and another day in 1800 show nothing; 31.12.1799 and 1.1.1801 on either side
    // are shown.
    QTest::newRow("leeres datum") << kodierung::leeresDatum() << QString();
    QTest::newRow("anderer tag 1800") << datum(1800, 6, 15, 12) << QString();
    QTest::newRow("31.12.1799") << datum(1799, 12, 31) << u"31.Dez.1799 um 00:00 Uhr"_s;
    QTest::newRow("1.1.1801") << datum(1801, 1, 1) << u"01.Jan.1801 um 00:00 Uhr"_s;
    QTest::newRow("gewoehnlich") << datum(2026, 12, 13, 14, 5, 37) << u"13.Dez.2026 um 14:05 Uhr"_s;
}

void TestDatenZugriff::datenbankInfoLeeresDatum()
{
    QFETCH(QDateTime, zeitpunkt);
    QFETCH(QString, text);

    // The creation moment as a new database stores it: the day, and the time on day 0; read back from the bytes.
    KopfDatensatz kopf = neuerKopf();
    kopf.ErstelltDatum = datum(zeitpunkt.date());
    kopf.ErstelltZeit = datum(QDate(1899, 12, 30), zeitpunkt.time());
    // Written and read back, so the test sees the moment as stored.
    kopf = satzfelder::kopfLesen(satzfelder::kopfSchreiben(kopf));

    // The same moment serves as the last access, shown in field 5.
    const DatenbankInfo info = DatenbankInfo::berechnen(kopf, KopfDatensatz::Groesse, zeitpunkt, LoginZustand{}, 1, 0);
    QCOMPARE(info.felder[0], text);
    QCOMPARE(info.felder[5], text);
}

void TestDatenZugriff::groesseUndAnzahl_data()
{
    QTest::addColumn<qint64>("laenge");
    QTest::addColumn<QString>("kbyte");
    QTest::addColumn<QString>("personen");

    // KByte rounds to nearest: 10104 / 1024 ≈ 9.87 shows 10, 19780 / 1024 ≈ 19.3 shows 19.
    QTest::newRow("mindestlaenge") << qint64(10104) << u"10 KByte"_s << u"0"_s;
    QTest::newRow("nur kopf") << qint64(10294) << u"10 KByte"_s << u"0"_s;
    QTest::newRow("ein voller slot") << qint64(19780) << u"19 KByte"_s << u"0"_s;
    // Rounded to the nearest slot, not up: a slot filled below half counts no person.
    QTest::newRow("zweiter slot angebrochen") << qint64(25000) << u"24 KByte"_s << u"0"_s;
    // 31475 bytes are about 1.59 slots and count one person, 25000 are about 1.26 and count none.
    QTest::newRow("eine person") << qint64(31475) << u"31 KByte"_s << u"1"_s;
    QTest::newRow("zwei personen") << qint64(51255) << u"50 KByte"_s << u"2"_s;
    // 1989695 bytes ≈ 1943.1 KByte.
    QTest::newRow("hundert personen") << qint64(100 * 19780 + 11695) << u"1943 KByte"_s << u"100"_s;
}

void TestDatenZugriff::groesseUndAnzahl()
{
    QFETCH(qint64, laenge);
    QFETCH(QString, kbyte);
    QFETCH(QString, personen);

    const DatenbankInfo info = DatenbankInfo::berechnen(neuerKopf(), laenge, QDateTime(), LoginZustand{}, 1, 0);
    QCOMPARE(info.felder[1], kbyte);
    QCOMPARE(info.felder[6], personen);
}

void TestDatenZugriff::anmeldungZustand_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("stufeVorher");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<QString>("benutzer");
    QTest::addColumn<bool>("persoenlich");

    // No users and no administrator: level 8, "(nicht vorhanden)", personal data on.
    QTest::newRow("alle plaetze frei") << u"frei"_s << -1 << 8 << u"(nicht vorhanden)"_s << true;
    // An administrator alone requires no login.
    QTest::newRow("nur ein administrator") << u"admin"_s << -1 << 8 << u"(nicht vorhanden)"_s << true;
    // One user entry requires a login: level -1.
    QTest::newRow("ein benutzer") << u"benutzer"_s << -1 << -1 << u"(kein Login)"_s << false;
    // A password in slot 19 without a name counts as well.
    QTest::newRow("nur ein kennwort") << u"kennwort"_s << -1 << -1 << u"(kein Login)"_s << false;
    // Level 0, a failed check, goes back to -1.
    QTest::newRow("gescheiterte pruefung") << u"benutzer"_s << 0 << -1 << u"(kein Login)"_s << false;
    // A logged-in level is kept.
    QTest::newRow("angemeldet bleibt") << u"frei"_s << 5 << 5 << u"MEIER"_s << false;
}

void TestDatenZugriff::anmeldungZustand()
{
    QFETCH(QString, fall);
    QFETCH(int, stufeVorher);
    QFETCH(int, stufe);
    QFETCH(QString, benutzer);
    QFETCH(bool, persoenlich);

    KopfDatensatz kopf = neuerKopf();
    if (fall == u"admin") {
        kopf.AdminName = Crypto::Verschluesseln(u"Chef"_s);
        kopf.AdminKennwort = Crypto::Verschluesseln(u"geheim"_s);
    } else if (fall == u"benutzer") {
        kopf.BenutzerName[7] = Crypto::Verschluesseln(u"Meier"_s);
        kopf.BenutzerKennwort[7] = Crypto::Verschluesseln(u"pw"_s);
        kopf.BenutzerStufe[7] = 3;
    } else if (fall == u"kennwort") {
        kopf.BenutzerKennwort[19] = Crypto::Verschluesseln(u"pw"_s);
    }
    QVERIFY(schreibenAlles(pfad(), satzfelder::kopfSchreiben(kopf)));

    // A user name for positive levels, "(kein Login)" otherwise.
    zugriff().login() = LoginZustand{stufeVorher, stufeVorher > 0 ? u"MEIER"_s : u"(kein Login)"_s, false};
    QVERIFY(Anmeldung::ZustandAktualisieren(zugriff()));
    QCOMPARE(zugriff().AktuelleStufe(), stufe);
    QCOMPARE(zugriff().login().benutzerName, benutzer);
    QCOMPARE(zugriff().login().persoenlicheDaten, persoenlich);
    // The refresh opens and closes the file itself.
    QVERIFY(!zugriff().istOffen());

    // A refused connection ends the refresh at level -2.
    kopf.Exklusiv = true;
    kopf.ExklusivComputer = u"PC-B"_s;
    kopf.ExklusivBenutzer = u"bob"_s;
    QVERIFY(schreibenAlles(pfad(), satzfelder::kopfSchreiben(kopf)));
    // Flag plus a held OS lock, so the refresh is refused.
    const Exklusivhalter halter(pfad());
    QVERIFY(!Anmeldung::ZustandAktualisieren(zugriff()));
    QCOMPARE(zugriff().AktuelleStufe(), -2);
}

void TestDatenZugriff::abgerissenerSatz_data()
{
    QTest::addColumn<int>("laenge"); // bytes of the last record that the file holds

    // Each length ends inside the last record's fields; 11694 is one byte short of 11695.
    QTest::newRow("im namen") << 20;
    QTest::newRow("nach den stammdaten") << 322;
    QTest::newRow("in der personennummer") << 11457;
    QTest::newRow("ein byte fehlt") << PersonDatensatz::Groesse - 1;
}

void TestDatenZugriff::abgerissenerSatz()
{
    QFETCH(int, laenge);

    // A writer that died mid-write left a record without its end: nobody is there, and the next new person
    // takes its place.
    const PersonDatensatz p = personendatei::person(u"Müller-Lüdenscheid, Hans-Jürgen"_s, 7);
    QByteArray datei = personendatei::datei(neuerKopf(), {personendatei::person(u"Meier, Anna"_s, 1), p});
    // Two slots and laenge bytes: record 3 is torn.
    datei.truncate(2 * SatzLaenge + laenge);
    QVERIFY(schreibenAlles(pfad(), datei));

    QVERIFY(zugriff().DatenbankOeffnen().ok());
    // The torn record is not counted.
    QCOMPARE(zugriff().AnzahlSaetze(), 2);
    QCOMPARE(zugriff().PersonSuchen(u"Müller-Lüdenscheid, Hans-Jürgen"_s), 0);
    QCOMPARE(zugriff().PersonSuchen(u"Meier, Anna"_s), 2);
    QVERIFY(zugriff().IstLetzterSatz());

    {
        // KopfSperren gives a lock that tests true once taken; PersonAnhaengen needs it, and the
        // block ends it before the file is read.
        const DatenZugriff::Kopfsperre sperre = zugriff().KopfSperren();
        QVERIFY(sperre);
        // The new person takes record 3 over the torn bytes.
        QCOMPARE(zugriff().PersonAnhaengen(sperre, personendatei::person(u"Neu, Nina"_s, 2)), 3);
    }
    const QByteArray danach = lesenAlles(pfad());
    // The torn tail is overwritten; nothing follows the new record.
    QCOMPARE(danach.size(), 2 * SatzLaenge + PersonDatensatz::Groesse);
    QCOMPARE(Crypto::Klartext(personendatei::personAus(danach, 3).Name), u"Neu, Nina"_s);
    // The first two slots are unchanged.
    QVERIFY(danach.left(2 * SatzLaenge) == datei.left(2 * SatzLaenge));
}

void TestDatenZugriff::saetzeEntfernen_data()
{
    QTest::addColumn<int>("personen");
    QTest::addColumn<int>("letzteBytes"); // of the last record in the file
    QTest::addColumn<QList<int>>("weglassen");

    // Persons are records 2 to 5.
    QTest::newRow("in der mitte") << 4 << PersonDatensatz::Groesse << QList<int>{3};
    QTest::newRow("mehrere") << 4 << PersonDatensatz::Groesse << QList<int>{2, 4};
    // The new last record ends the file after its fields; the rest of its old slot is dropped.
    QTest::newRow("der letzte") << 4 << PersonDatensatz::Groesse << QList<int>{5};
    QTest::newRow("keiner") << 2 << PersonDatensatz::Groesse << QList<int>{};
    QTest::newRow("alle") << 2 << PersonDatensatz::Groesse << QList<int>{2, 3};
    // A last record torn short is no record: the new file ends with the one before it.
    QTest::newRow("letzter satz abgeschnitten") << 3 << 5000 << QList<int>{2};
    // A full last slot ends like every other file.
    QTest::newRow("letzter slot voll") << 3 << SatzLaenge << QList<int>{2};
}

void TestDatenZugriff::saetzeEntfernen()
{
    QFETCH(int, personen);
    QFETCH(int, letzteBytes);
    QFETCH(QList<int>, weglassen);

    std::vector<std::optional<PersonDatensatz>> liste;
    for (int nr = 1; nr <= personen; ++nr)
        liste.emplace_back(personendatei::person(u"Person %1"_s.arg(nr), nr));
    QByteArray vorher = personendatei::datei(neuerKopf(), liste);
    // resize cuts or pads with 'z', so the last record has exactly letzteBytes bytes and the
    // padding is visible.
    vorher.resize(qsizetype(personen) * SatzLaenge + letzteBytes, 'z');
    QVERIFY(schreibenAlles(pfad(), vorher));

    QList<QPair<int, int>> fortschritt;
    // The progress callback is set before opening and records every call.
    zugriff().FortschrittSetzen([&](int satz, int anzahl) { fortschritt.append({satz, anzahl}); });
    QVERIFY(zugriff().DatenbankOeffnen().ok());
    const auto ergebnis = zugriff().SaetzeEntfernen(std::vector<int>(weglassen.begin(), weglassen.end()),
                                                    [](KopfDatensatz& k) { k.Bezeichnung = u"neu"_s; });
    QCOMPARE(ergebnis, DatenZugriff::Neuschreiben::Ok);
    QVERIFY(!zugriff().istOffen());
    QCOMPARE(zugriff().Fehlerbeschreibung(), QString());

    // The header's fields through the adjustment, every slot kept byte for byte, in order.
    KopfDatensatz kopf = neuerKopf();
    kopf.Bezeichnung = u"neu"_s;
    // Header fields from the adjusted header; the rest of slot 1 is kept from the old file.
    QByteArray erwartet = satzfelder::kopfSchreiben(kopf) + personendatei::slot(vorher, 1).mid(KopfDatensatz::Groesse);
    int bleiben = 0;
    // A torn last record is not among the whole ones.
    const int ganze = letzteBytes >= PersonDatensatz::Groesse ? personen : personen - 1;
    for (int satz = 2; satz <= ganze + 1; ++satz) {
        if (!weglassen.contains(satz)) {
            erwartet += personendatei::slot(vorher, satz);
            ++bleiben;
        }
    }
    // Row "letzter satz abgeschnitten": ganze 2, records 2 and 3, record 2 dropped, bleiben 1,
    // size 19780 + 11695 = 31475.
    erwartet.resize(bleiben == 0 ? KopfDatensatz::Groesse : qsizetype(bleiben) * SatzLaenge + PersonDatensatz::Groesse,
                    '\0');
    const QByteArray danach = lesenAlles(pfad());
    QCOMPARE(danach.size(), erwartet.size());
    QVERIFY(danach == erwartet);
    // No temporary file is left.
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"einstellungen.ini"_s, u"urlaub.upd"_s}));

    // One call per record including the header, (1, n) to (n, n) with n = ganze + 1: five calls
    // for four whole persons.
    QCOMPARE(fortschritt.size(), ganze + 1);
    for (int i = 0; i < fortschritt.size(); ++i)
        QCOMPARE(fortschritt.at(i), qMakePair(i + 1, ganze + 1));
}

void TestDatenZugriff::saetzeEntfernenNachErsetzen()
{
    const QByteArray vorher = personendatei::datei(
        neuerKopf(), personendatei::personen({u"Arndt, Lea"_s, u"Busch, Ida"_s, u"Meier, Anna"_s, u"Zorn, Uwe"_s}));
    QVERIFY(schreibenAlles(pfad(), vorher));
    QVERIFY(zugriff().DatenbankOeffnen().ok());

    // Another workstation rewrote the file after this one opened it: the record numbers this one chose
    // may name other persons now, so nothing is rewritten and the caller is told to look again.
    FesterArbeitsplatz andererPlatz(u"PC-B"_s, u"bernd"_s);
    DatenZugriff anderer(pfad(), andererPlatz);
    QVERIFY(anderer.DatenbankOeffnen().ok());
    // Removing Arndt moves Busch to 2, Meier from 4 to 3 and Zorn from 5 to 4; record 4 now names
    // Zorn.
    QCOMPARE(anderer.SaetzeEntfernen({2}, [](KopfDatensatz&) {}), DatenZugriff::Neuschreiben::Ok);
    const QByteArray ersetzt = lesenAlles(pfad());

    // Refused: the file was replaced, and it stays as the other workstation left it.
    QCOMPARE(zugriff().SaetzeEntfernen({4}, [](KopfDatensatz&) {}), DatenZugriff::Neuschreiben::Geaendert);
    QVERIFY(lesenAlles(pfad()) == ersetzt);
    QCOMPARE(QDir(m_ordner->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{u"einstellungen.ini"_s, u"urlaub.upd"_s}));
    // The new file is open now: the next attempt works on it.
    QVERIFY(zugriff().istOffen());
    QCOMPARE(zugriff().PersonSuchen(u"Meier, Anna"_s), 3);
    QCOMPARE(zugriff().SaetzeEntfernen({3}, [](KopfDatensatz&) {}), DatenZugriff::Neuschreiben::Ok);
    QVERIFY(zugriff().DatenbankOeffnen().ok());
    QCOMPARE(zugriff().PersonSuchen(u"Meier, Anna"_s), 0);
    QCOMPARE(zugriff().PersonSuchen(u"Zorn, Uwe"_s), 3);
}

void TestDatenZugriff::saetzeEntfernenOhnePlatzDaneben()
{
    // The open file moves with its folder; a plain file stands where the folder was. Stops root as well.
    QVERIFY(QDir(m_ordner->path()).mkdir(u"daten"_s));
    const QString datei = m_ordner->filePath(u"daten/urlaub.upd"_s);
    const QByteArray vorher = personendatei::datei(neuerKopf(), personendatei::personen({u"Arndt, Lea"_s}));
    QVERIFY(schreibenAlles(datei, vorher));
    // Opened by path, not through the settings.
    DatenZugriff zugang(datei, *m_arbeitsplatz);
    QVERIFY(zugang.DatenbankOeffnen().ok());
    // The folder is renamed while the file is open, and a plain file takes its name, so nothing
    // can be created beside the database's path.
    QVERIFY(QDir(m_ordner->path()).rename(u"daten"_s, u"verschoben"_s));
    QVERIFY(schreibenAlles(m_ordner->filePath(u"daten"_s), "kein Ordner"));

    QCOMPARE(zugang.SaetzeEntfernen({2}, [](KopfDatensatz&) {}), DatenZugriff::Neuschreiben::Fehler);
    QVERIFY2(zugang.Fehlerbeschreibung().startsWith(u"Die Datenbank ist an ihrem Ort nicht mehr vorhanden: "_s),
             qPrintable(zugang.Fehlerbeschreibung()));
    // The moved folder holds only the database, byte for byte unchanged.
    QCOMPARE(QDir(m_ordner->filePath(u"verschoben"_s)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"urlaub.upd"_s});
    QVERIFY(lesenAlles(m_ordner->filePath(u"verschoben/urlaub.upd"_s)) == vorher);
}

QTEST_GUILESS_MAIN(TestDatenZugriff)
#include "tst_datenzugriff.moc"
