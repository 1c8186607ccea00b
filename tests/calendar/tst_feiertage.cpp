/*
 * Tests the holiday calendar: the Easter date checked against a second formula, the range of
 * allowed years, the nationwide and per-state lists, the search that fills a list up to its limit,
 * and storing, loading and removing holidays in the fixed date slots of a database file's header.
 * init() gives every test function a new temporary directory with a freshly created database. The
 * file tests open it through DatenZugriff, log in, call one Feiertage operation and then read the
 * raw file to see which 8-byte slots changed. Expected slot bytes come from the header encoder
 * itself, so the offsets below are the only layout the tests hard-code.
 */
#include "OhneRootRechte.h"
#include "Testanmeldung.h"
#include "Testdatenbank.h"

#include "calendar/Feiertage.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Byte position of slot 0 in the file; slot n starts 8 * n bytes further on. This must match the
// layout that satzfelder::kopfSchreiben produces, because datumBytes reads its slot 0 at the same
// offset.
constexpr int FeiertageOffset = 904;
// The bytes from here up to FeiertageOffset are checked as a 20-byte window that must not hold the
// plain name. The saving test lets only that range and the slot area differ from the file as it
// was before.
constexpr int LetzterBenutzerOffset = 884;
// The exact 8 bytes that every cleared slot must hold after a write; the tests compare raw bytes
// against it.
const QByteArray LeerBytes = QByteArray::fromHex("0000000040D5E1C0");

// The format string is fixed, so a badly formed text gives an invalid QDate, and any comparison
// with it then fails.
QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

// Returns an empty array when the file cannot be opened, so a later byte comparison fails instead
// of the test crashing.
QByteArray lesenAlles(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns fewer than 8 bytes if the data is too short, for example when the file could not be
// read.
QByteArray slotBytes(const QByteArray& datei, int slot)
{
    return datei.mid(FeiertageOffset + 8 * slot, 8);
}

// Encodes the date through a fresh header and cuts out slot 0. Expected bytes therefore always
// match the encoder in use, whatever its date format is.
QByteArray datumBytes(const QDateTime& datum)
{
    KopfDatensatz kopf;
    kopf.Feiertage[0] = datum;
    return slotBytes(satzfelder::kopfSchreiben(kopf), 0);
}

// Easter Sunday by Oudin's algorithm, a different published computus of the Gregorian calendar.
QDate osternNachOudin(int jahr)
{
    // Worked example for 2024: g = 10 and c = 20 give h = 214 % 30 = 4, so i = 4. Then j = 2521 %
    // 7 = 1 and l = 3, so the month is 3 + 43 / 44 = 3 and the day is 3 + 28 = 31, which is 31
    // March 2024.
    const int g = jahr % 19;
    const int c = jahr / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (jahr + jahr / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    // The month is 3 or 4. The term 31 * (monat / 4) takes 31 days off the day only in April.
    const int monat = 3 + (l + 40) / 44;
    return QDate(jahr, monat, l + 28 - 31 * (monat / 4));
}

QList<QDate> liste2024()
{
    // The order matters: the searches must return exactly this order, Easter Sunday before Good
    // Friday and 1 May after the Whit days. The list holds 11 dates.
    return {d("01.01.2024"), d("31.03.2024"), d("29.03.2024"), d("01.04.2024"), d("09.05.2024"), d("19.05.2024"),
            d("20.05.2024"), d("01.05.2024"), d("03.10.2024"), d("25.12.2024"), d("26.12.2024")};
}

// `anzahl` different dates that are no federal holidays.
QList<QDate> andereTage(int anzahl)
{
    QList<QDate> tage;
    // Consecutive days from 2 January 2023; 41 of them run to 11 February. This never overlaps the
    // 2024 lists, so none of them is skipped as already present.
    for (int i = 0; i < anzahl; ++i)
        tage.append(d("02.01.2023").addDays(i));
    return tage;
}

// Keeps the order as given; tests use it both for expected state lists and for ready-made input
// lists.
QList<QDate> tage(std::initializer_list<const char*> texte)
{
    QList<QDate> l;
    for (const char* t : texte)
        l.append(d(t));
    return l;
}

// Only the dates are kept, in the order Landesfeiertage returns them, so the comparison also
// checks that order.
QList<QDate> landesDaten(const QString& land, int jahr)
{
    QList<QDate> l;
    for (const Feiertage::Landesfeiertag& f : Feiertage::Landesfeiertage(land, jahr))
        l.append(f.tag);
    return l;
}

} // namespace

// Every test function that touches the file relies on init() having created a new database first,
// so tests share no file state.
class TestFeiertage : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // The fixed workstation identity passed to every DatenZugriff in these tests.
    FesterArbeitsplatz m_arbeitsplatz{u"PC-A"_s, u"anna"_s};

    // The path changes with each test, because init() replaces m_ordner.
    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }

    // The test database, opened as every operation expects it and logged in as the program does: it has no
    // user accounts (level 8).
    std::unique_ptr<DatenZugriff> geoeffnet()
    {
        // If opening fails, the warning shows the reason and the unopened access is still
        // returned; the calling test then fails at its own checks.
        auto zugriff = std::make_unique<DatenZugriff>(pfad(), m_arbeitsplatz);
        const auto ergebnis = zugriff->DatenbankOeffnen();
        if (!ergebnis.ok())
            qWarning() << ergebnis.meldung;
        else
            testanmeldung::zustand(*zugriff);
        return zugriff;
    }

    bool slotSetzen(int slot, const QDateTime& datum)
    {
        // Changes a single slot directly in the file, bypassing Feiertage, and reports whether the
        // change succeeded. The cast is needed because the slot array is indexed by std::size_t.
        return testdatenbank::kopfAendern(
            pfad(), [&](KopfDatensatz& kopf) { kopf.Feiertage[static_cast<std::size_t>(slot)] = datum; });
    }

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes that test's
        // directory and its file.
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        // The database is created with a single person.
        const QList<testdatenbank::Person> personen = {{u"Meier, Anna"_s, {}, {}}};
        QVERIFY(testdatenbank::erstellen(pfad(), personen));
    }

    void ostersonntag_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostern");
        QTest::newRow("2024") << 2024 << d("31.03.2024");
        // The rule gives 26 April here; its first correction moves it to the 19th.
        QTest::newRow("1981") << 1981 << d("19.04.1981");
        QTest::newRow("2076") << 2076 << d("19.04.2076");
        // 25 April with d = 28, e = 6 and a > 10: the second correction.
        QTest::newRow("1954") << 1954 << d("18.04.1954");
        QTest::newRow("2049") << 2049 << d("18.04.2049");
        // 25 April that stays (a = 2), the earliest date (22 March does not occur in this range), the ends of the
        // range.
        QTest::newRow("1943") << 1943 << d("25.04.1943");
        QTest::newRow("2008") << 2008 << d("23.03.2008");
        QTest::newRow("1900") << 1900 << d("15.04.1900");
        QTest::newRow("2099") << 2099 << d("12.04.2099");
        // Beyond the century constants 24 and 5, which would give 27.03.2100 and 04.04.2200.
        QTest::newRow("2100") << 2100 << d("28.03.2100");
        QTest::newRow("2200") << 2200 << d("06.04.2200");
        QTest::newRow("2285, frühester Tag") << 2285 << d("22.03.2285");
        QTest::newRow("1899") << 1899 << d("02.04.1899");
        QTest::newRow("1583") << 1583 << d("10.04.1583");
        QTest::newRow("9999") << 9999 << d("28.03.9999");
    }
    void ostersonntag()
    {
        QFETCH(int, jahr);
        QFETCH(QDate, ostern);
        // Both the program's function and the independent formula must agree with the table, so an
        // error in either one shows up.
        QCOMPARE(Feiertage::Ostersonntag(jahr), ostern);
        QCOMPARE(osternNachOudin(jahr), ostern);
    }

    // The Gregorian Easter for every year a date of the file can hold.
    void ostersonntagGregorianisch()
    {
        // Besides the agreement with the second formula, every result must fall on a Sunday.
        for (int jahr = Feiertage::MinJahr; jahr <= Feiertage::MaxJahr; ++jahr) {
            const QDate ostern = Feiertage::Ostersonntag(jahr);
            QVERIFY2(ostern == osternNachOudin(jahr), qPrintable(QString::number(jahr)));
            QCOMPARE(ostern.dayOfWeek(), Qt::Sunday);
        }
    }

    void jahrZulaessig_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<bool>("zulaessig");
        // The rows pin both edges of the allowed range, 100 and 9999, and the single year inside
        // it that is refused.
        QTest::newRow("99") << 99 << false;
        QTest::newRow("100") << 100 << true;
        QTest::newRow("1799") << 1799 << true;
        QTest::newRow("1800, das leere Datum") << 1800 << false;
        QTest::newRow("2100") << 2100 << true;
        QTest::newRow("9999") << 9999 << true;
        QTest::newRow("10000") << 10000 << false;
    }
    void jahrZulaessig()
    {
        QFETCH(int, jahr);
        QFETCH(bool, zulaessig);
        QCOMPARE(Feiertage::JahrZulaessig(jahr), zulaessig);
    }

    void bundesfeiertage2024()
    {
        // The result is copied into a QList so that the order is compared too, not only the
        // contents.
        const auto tage = Feiertage::Bundesfeiertage(2024);
        QCOMPARE(QList<QDate>(tage.begin(), tage.end()), liste2024());
    }

    void suchen_data()
    {
        QTest::addColumn<QList<QDate>>("vorher");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QList<QDate>>("nachher");
        QTest::addColumn<bool>("voll");

        // An empty list gets all 11 nationwide dates, and with 11 rows the list is not full.
        QTest::newRow("leere Liste") << QList<QDate>{} << 2024 << liste2024() << false;
        // Every date is already present, so nothing is appended, and the order of the input stays
        // as it is.
        QTest::newRow("zweite Suche fügt nichts hinzu") << liste2024() << 2024 << liste2024() << false;
        // Dates already present keep their places at the front; the rest follow in the nationwide
        // order without the two duplicates.
        QTest::newRow("vorhandene übersprungen")
            << QList<QDate>{d("25.12.2024"), d("01.01.2024")} << 2024
            << QList<QDate>{d("25.12.2024"), d("01.01.2024"), d("31.03.2024"), d("29.03.2024"),
                            d("01.04.2024"), d("09.05.2024"), d("19.05.2024"), d("20.05.2024"),
                            d("01.05.2024"), d("03.10.2024"), d("26.12.2024")}
            << false;
        // Ascension Day 2008 is 1 May: the date stands once, where Ascension comes.
        QTest::newRow("Himmelfahrt am 1. Mai")
            << QList<QDate>{} << 2008
            << QList<QDate>{d("01.01.2008"), d("23.03.2008"), d("21.03.2008"), d("24.03.2008"), d("01.05.2008"),
                            d("11.05.2008"), d("12.05.2008"), d("03.10.2008"), d("25.12.2008"), d("26.12.2008")}
            << false;
        // 30 + 10 reaches the limit: only the first 10 dates of the nationwide order fit, 26
        // December is dropped, and voll is set.
        QTest::newRow("30 Zeilen: zehn kommen dazu")
            << andereTage(30) << 2024 << andereTage(30) + liste2024().mid(0, 10) << true;
        // A list that is already at the limit stays unchanged but is still reported as full.
        QTest::newRow("40 Zeilen: keiner kommt dazu") << andereTage(40) << 2024 << andereTage(40) << true;
    }
    void suchen()
    {
        QFETCH(QList<QDate>, vorher);
        QFETCH(int, jahr);
        QFETCH(QList<QDate>, nachher);
        QFETCH(bool, voll);
        // The input list is passed in and the result holds it with the additions appended, not the
        // new dates alone.
        const Feiertage::Suchergebnis ergebnis = Feiertage::BundesfeiertageSuchen(vorher, jahr);
        QCOMPARE(ergebnis.liste, nachher);
        QCOMPARE(ergebnis.voll, voll);
    }

    // The state's own holidays in date order, around the years their laws began.
    void landesfeiertage_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QList<QDate>>("erwartet");

        // Easter 2024: 31 March, Corpus Christi 30 May.
        QTest::newRow("BW 2024") << u"BW"_s << 2024 << tage({"06.01.2024", "30.05.2024", "01.11.2024"});
        // Easter 2017: 16 April; 31 October once in every state.
        QTest::newRow("BW 2017") << u"BW"_s << 2017 << tage({"06.01.2017", "15.06.2017", "31.10.2017", "01.11.2017"});
        // Mariä Himmelfahrt is left out for Bavaria as a whole.
        QTest::newRow("BY 2024") << u"BY"_s << 2024 << tage({"06.01.2024", "30.05.2024", "01.11.2024"});
        // Before Berlin's own days exist the list is empty, not null; the rows for 2019 and 2020
        // show each day appearing from its year on.
        QTest::newRow("BE 2018") << u"BE"_s << 2018 << QList<QDate>{};
        QTest::newRow("BE 2019 Frauentag") << u"BE"_s << 2019 << tage({"08.03.2019"});
        QTest::newRow("BE 2020 Befreiung") << u"BE"_s << 2020 << tage({"08.03.2020", "08.05.2020"});
        QTest::newRow("BE 2024") << u"BE"_s << 2024 << tage({"08.03.2024"});
        QTest::newRow("BE 2025 Befreiung") << u"BE"_s << 2025 << tage({"08.03.2025", "08.05.2025"});
        QTest::newRow("BB 2024") << u"BB"_s << 2024 << tage({"31.03.2024", "19.05.2024", "31.10.2024"});
        QTest::newRow("HB 2016") << u"HB"_s << 2016 << QList<QDate>{};
        QTest::newRow("HB 2017") << u"HB"_s << 2017 << tage({"31.10.2017"});
        QTest::newRow("HH 2018") << u"HH"_s << 2018 << tage({"31.10.2018"});
        QTest::newRow("NI 2016") << u"NI"_s << 2016 << QList<QDate>{};
        QTest::newRow("SH 2030") << u"SH"_s << 2030 << tage({"31.10.2030"});
        QTest::newRow("HE 2016") << u"HE"_s << 2016 << tage({"26.05.2016"});
        QTest::newRow("MV 2022") << u"MV"_s << 2022 << tage({"31.10.2022"});
        QTest::newRow("MV 2023 Frauentag") << u"MV"_s << 2023 << tage({"08.03.2023", "31.10.2023"});
        QTest::newRow("NW 2024") << u"NW"_s << 2024 << tage({"30.05.2024", "01.11.2024"});
        QTest::newRow("RP 2019") << u"RP"_s << 2019 << tage({"20.06.2019", "01.11.2019"});
        QTest::newRow("SL 2024") << u"SL"_s << 2024 << tage({"30.05.2024", "15.08.2024", "01.11.2024"});
        // Buß- und Bettag: 23 November 2024 is a Saturday, 2022 a Wednesday (a week back), 2023 a Thursday.
        QTest::newRow("SN 2024") << u"SN"_s << 2024 << tage({"31.10.2024", "20.11.2024"});
        QTest::newRow("SN 2022") << u"SN"_s << 2022 << tage({"31.10.2022", "16.11.2022"});
        QTest::newRow("SN 2023") << u"SN"_s << 2023 << tage({"31.10.2023", "22.11.2023"});
        QTest::newRow("ST 2024") << u"ST"_s << 2024 << tage({"06.01.2024", "31.10.2024"});
        QTest::newRow("TH 2018") << u"TH"_s << 2018 << tage({"31.10.2018"});
        QTest::newRow("TH 2019 Weltkindertag") << u"TH"_s << 2019 << tage({"20.09.2019", "31.10.2019"});
        // Only the exact upper-case codes are known; an unknown code, a lower-case code or an
        // empty string all give an empty list rather than an error.
        QTest::newRow("unbekannt") << u"XX"_s << 2024 << QList<QDate>{};
        QTest::newRow("klein geschrieben") << u"by"_s << 2024 << QList<QDate>{};
        QTest::newRow("leer") << QString() << 2024 << QList<QDate>{};
    }
    void landesfeiertage()
    {
        QFETCH(QString, land);
        QFETCH(int, jahr);
        QFETCH(QList<QDate>, erwartet);
        QCOMPARE(landesDaten(land, jahr), erwartet);
    }

    // The search with a state: the nationwide part exactly as without, then the state's own under the same limit.
    void suchenMitLand_data()
    {
        QTest::addColumn<QList<QDate>>("vorher");
        QTest::addColumn<QString>("land");
        QTest::addColumn<QList<QDate>>("nachher");
        QTest::addColumn<bool>("voll");

        // Without a state, or with one that is unknown, the result equals the plain nationwide
        // search.
        QTest::newRow("ohne Land") << QList<QDate>{} << QString() << liste2024() << false;
        QTest::newRow("unbekanntes Land") << QList<QDate>{} << u"XX"_s << liste2024() << false;
        QTest::newRow("Bayern") << QList<QDate>{} << u"BY"_s
                                << liste2024() + tage({"06.01.2024", "30.05.2024", "01.11.2024"}) << false;
        // Easter and Whit Sunday are there from the nationwide part: only 31 October comes.
        QTest::newRow("Brandenburg") << QList<QDate>{} << u"BB"_s << liste2024() + tage({"31.10.2024"}) << false;
        QTest::newRow("vorhandener Landesfeiertag übersprungen")
            << tage({"01.11.2024"}) << u"NW"_s << tage({"01.11.2024"}) + liste2024() + tage({"30.05.2024"}) << false;
        // Running the search again on its own result adds nothing, including the state's days.
        QTest::newRow("zweite Suche fügt nichts hinzu") << liste2024() + tage({"31.10.2024", "20.11.2024"}) << u"SN"_s
                                                        << liste2024() + tage({"31.10.2024", "20.11.2024"}) << false;
        // 28 + 11 nationwide = 39, so only one state day fits: 31 October, the first in the
        // state's order. The list is then full.
        QTest::newRow("28 Zeilen: einer des Landes kommt dazu")
            << andereTage(28) << u"SN"_s << andereTage(28) + liste2024() + tage({"31.10.2024"}) << true;
        // 29 + 11 = 40 leaves no room for the state's days.
        QTest::newRow("29 Zeilen: keiner des Landes kommt dazu")
            << andereTage(29) << u"SN"_s << andereTage(29) + liste2024() << true;
        // With 30 rows the nationwide part is already cut to 10, and the state's days never get a
        // turn.
        QTest::newRow("30 Zeilen: wie ohne Land")
            << andereTage(30) << u"SN"_s << andereTage(30) + liste2024().mid(0, 10) << true;
    }
    void suchenMitLand()
    {
        QFETCH(QList<QDate>, vorher);
        QFETCH(QString, land);
        QFETCH(QList<QDate>, nachher);
        QFETCH(bool, voll);
        const Feiertage::Suchergebnis ergebnis = Feiertage::FeiertageSuchen(vorher, 2024, land);
        QCOMPARE(ergebnis.liste, nachher);
        QCOMPARE(ergebnis.voll, voll);
    }

    // Every state against the Debian package python3-holidays (0.10.1), year by year: the program's nationwide list
    // with the state's own against the package's holidays of that province. Where the two disagree the reason is
    // named below; any other difference fails.
    void vergleichMitPythonHolidays()
    {
        const QString python = u"/usr/bin/python3"_s;
        // QProcess::execute returns a value other than 0 when Python cannot start or the import
        // fails; either way the test is skipped instead of failing.
        if (QProcess::execute(python, {u"-c"_s, u"import holidays"_s}) != 0)
            QSKIP("/usr/bin/python3 with the module holidays is not installed");
        constexpr int von = 2015;
        constexpr int bis = 2030;
        const QString skript = uR"(
import json, sys, holidays
jahre = list(range(int(sys.argv[1]), int(sys.argv[2]) + 1))
print(json.dumps({"version": holidays.__version__,
                  "laender": {p: sorted(d.strftime("%d.%m.%Y") for d in holidays.Germany(prov=p, years=jahre))
                              for p in holidays.Germany.PROVINCES}}))
)"_s;
        QProcess p;
        p.start(python, {u"-c"_s, skript, QString::number(von), QString::number(bis)});
        // The script covers every state for 16 years; after 60 seconds the test fails instead of
        // hanging.
        QVERIFY(p.waitForFinished(60000));
        // On a non-zero exit the script's error output becomes the failure message.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QJsonObject antwort = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        const QJsonObject paket = antwort.value(u"laender"_s).toObject();
        qInfo() << "python3-holidays" << antwort.value(u"version"_s).toString();

        // The package names the states by the same codes.
        QStringList kuerzel;
        for (const Feiertage::Bundesland& land : Feiertage::Bundeslaender())
            kuerzel.append(land.kuerzel);
        // The package's province codes are the keys of its JSON object; both sides are sorted so
        // that only the set of codes is compared.
        QStringList provinzen = paket.keys();
        kuerzel.sort();
        provinzen.sort();
        // The two lists must match exactly, otherwise the comparison per state below would miss a
        // state.
        QCOMPARE(kuerzel, provinzen);

        // Each difference becomes one text key made of state, date and side, so expected and found
        // differences can be matched as plain strings.
        const auto schluessel = [](const QString& land, const QDate& tag, bool nurHier) {
            return u"%1 %2 %3"_s.arg(land, tag.toString(u"dd.MM.yyyy"_s), nurHier ? u"nur hier"_s : u"nur im Paket"_s);
        };

        // Known differences, each with its reason.
        QMap<QString, QString> erwartet;
        // Whit Sunday is Easter plus 49 days, so for each year the expected differences follow
        // from the program's own Easter date.
        for (int jahr = von; jahr <= bis; ++jahr) {
            const QDate ostern = Feiertage::Ostersonntag(jahr);
            for (const QString& land : kuerzel) {
                // The program's nationwide list has always held Easter and Whit Sunday; the package counts them
                // for Brandenburg alone, whose law names them.
                if (land != u"BB"_s) {
                    erwartet.insert(schluessel(land, ostern, true), u"Ostersonntag in der bundesweiten Liste"_s);
                    erwartet.insert(schluessel(land, ostern.addDays(49), true),
                                    u"Pfingstsonntag in der bundesweiten Liste"_s);
                }
            }
            // The package counts Mariä Himmelfahrt for the whole of Bavaria; the state's law makes it a holiday
            // only in communities with a Catholic majority.
            erwartet.insert(schluessel(u"BY"_s, QDate(jahr, 8, 15), false),
                            u"Mariä Himmelfahrt nur in Gemeinden mit katholischer Mehrheit"_s);
            // Laws younger than the package.
            if (jahr >= 2023)
                erwartet.insert(schluessel(u"MV"_s, QDate(jahr, 3, 8), true),
                                u"Internationaler Frauentag in Mecklenburg-Vorpommern seit 2023"_s);
        }
        erwartet.insert(schluessel(u"BE"_s, d("08.05.2025"), true), u"Tag der Befreiung 2025 in Berlin (einmalig)"_s);

        // Only the keys are used; the values stay empty.
        QMap<QString, QString> gefunden;
        for (const QString& land : kuerzel) {
            QSet<QDate> ihre;
            for (const QJsonValue& v : paket.value(land).toArray())
                ihre.insert(d(v.toString().toLatin1().constData()));
            QSet<QDate> unsere;
            for (int jahr = von; jahr <= bis; ++jahr) {
                // Each year is searched from an empty list; one year's holidays stay far below the
                // limit, so no date is cut off.
                for (const QDate& tag : Feiertage::FeiertageSuchen({}, jahr, land).liste)
                    unsere.insert(tag);
            }
            // Set differences in both directions: dates only in the program are marked "nur hier",
            // dates only in the package "nur im Paket".
            for (const QDate& tag : unsere - ihre)
                gefunden.insert(schluessel(land, tag, true), {});
            for (const QDate& tag : ihre - unsere)
                gefunden.insert(schluessel(land, tag, false), {});
        }

        QStringList unerwartet;
        // A difference that has no expected reason fails the test.
        for (const QString& k : gefunden.keys()) {
            if (!erwartet.contains(k))
                unerwartet.append(k);
        }
        QStringList ausgeblieben;
        // An expected difference that did not occur also fails, so the list of reasons has to stay
        // exact in both directions.
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
            if (!gefunden.contains(it.key()))
                ausgeblieben.append(it.key() + u" ("_s + it.value() + u')');
        }
        QVERIFY2(unerwartet.isEmpty(), qPrintable(u"unerwartete Unterschiede: "_s + unerwartet.join(u", "_s)));
        QVERIFY2(ausgeblieben.isEmpty(), qPrintable(u"erwartete Unterschiede fehlen: "_s + ausgeblieben.join(u", "_s)));
    }

    void speichernUndLadenInReihenfolge()
    {
        // Slot 20 gets a date before saving; a save of three dates must clear it, which shows that
        // saving clears every slot beyond the list.
        QVERIFY(slotSetzen(20, kodierung::datum(2020, 5, 1)));
        const QByteArray vorher = lesenAlles(pfad());
        // The order of the list, not of the calendar.
        const QList<QDate> tage = {d("25.12.2024"), d("01.01.2023"), d("03.10.2024")};

        auto zugriff = geoeffnet();
        // The name is passed with spaces around it and must come back trimmed.
        QVERIFY(Feiertage::FeiertageSpeichern(*zugriff, tage, u" Bauer, Udo "_s));
        // The save closes the access itself.
        QVERIFY(!zugriff->istOffen());

        const QByteArray nachher = lesenAlles(pfad());
        // The file keeps its size; slots are overwritten in place.
        QCOMPARE(nachher.size(), vorher.size());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(slotBytes(nachher, i), datumBytes(kodierung::datum(tage.at(i))));
        // All slots after the list hold the cleared bytes, including slot 20 from above.
        for (int i = 3; i < Feiertage::Anzahl; ++i)
            QCOMPARE(slotBytes(nachher, i), LeerBytes);
        const KopfDatensatz kopf = testdatenbank::kopfLesen(pfad());
        QCOMPARE(Crypto::Klartext(kopf.LetzterBenutzer), u"Bauer, Udo"_s);
        // The name is stored in a form where the plain text does not appear in the 20-byte window
        // at LetzterBenutzerOffset.
        QVERIFY(!nachher.mid(LetzterBenutzerOffset, 20).contains("Bauer"));
        // Nothing else of the file changed.
        QCOMPARE(nachher.left(LetzterBenutzerOffset), vorher.left(LetzterBenutzerOffset));
        // 40 slots of 8 bytes make 320, so this compares everything after the slot area.
        QCOMPARE(nachher.mid(FeiertageOffset + 320), vorher.mid(FeiertageOffset + 320));

        zugriff = geoeffnet();
        // Loading returns the dates in the stored slot order, not sorted by calendar, and closes
        // the access again.
        QCOMPARE(Feiertage::FeiertageLaden(*zugriff), std::optional<QList<QDate>>(tage));
        QVERIFY(!zugriff->istOffen());
    }

    void einundvierzigsterNichtGeschrieben()
    {
        // One date more than the slots can hold; saving still succeeds.
        const QList<QDate> tage = andereTage(41);
        auto zugriff = geoeffnet();
        QVERIFY(Feiertage::FeiertageSpeichern(*zugriff, tage, u"anna"_s));
        const QByteArray datei = lesenAlles(pfad());
        // Each slot holds the date of the same index, so the first 40 are written and the 41st is
        // dropped.
        for (int i = 0; i < Feiertage::Anzahl; ++i)
            QCOMPARE(slotBytes(datei, i), datumBytes(kodierung::datum(tage.at(i))));

        zugriff = geoeffnet();
        // Only the first 40 come back when loading.
        QCOMPARE(Feiertage::FeiertageLaden(*zugriff), std::optional<QList<QDate>>(tage.mid(0, 40)));
    }

    void entfernenLeertJedenSlot()
    {
        const QDateTime weihnachten = kodierung::datum(2024, 12, 25);
        const QDateTime mittags = kodierung::datum(2024, 12, 25, 12, 0);
        const QDateTime neujahr = kodierung::datum(2024, 1, 1);
        // The same date in three slots, the first and last slots among them: removing must clear
        // every copy, not only the first one found.
        for (int slot : {0, 7, 39})
            QVERIFY(slotSetzen(slot, weihnachten));
        // The same day at noon, and a different date, both have to survive the removal.
        QVERIFY(slotSetzen(3, mittags));
        QVERIFY(slotSetzen(5, neujahr));

        auto zugriff = geoeffnet();
        QVERIFY(Feiertage::FeiertagEntfernen(*zugriff, weihnachten.date(), u"anna"_s));
        QVERIFY(!zugriff->istOffen());
        const QByteArray datei = lesenAlles(pfad());
        for (int slot : {0, 7, 39})
            QCOMPARE(slotBytes(datei, slot), LeerBytes);
        // A stored time of day is not the date itself.
        QCOMPARE(slotBytes(datei, 3), datumBytes(mittags));
        QCOMPARE(slotBytes(datei, 5), datumBytes(neujahr));
        QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(pfad()).LetzterBenutzer), u"anna"_s);

        // No slot holds it any more: false, and the file is not written.
        zugriff = geoeffnet();
        // A second removal finds nothing and returns false.
        QVERIFY(!Feiertage::FeiertagEntfernen(*zugriff, weihnachten.date(), u"bernd"_s));
        // Finding nothing is not an error, so no error description is set.
        QVERIFY(zugriff->Fehlerbeschreibung().isEmpty());
        QVERIFY(!zugriff->istOffen());
        // The file stays byte for byte the same, including the stored user name, although a
        // different user was passed.
        QCOMPARE(lesenAlles(pfad()), datei);
    }

    void istFeiertag_data()
    {
        QTest::addColumn<QDateTime>("gespeichert");
        QTest::addColumn<QDate>("gefragt");
        QTest::addColumn<bool>("deaktiviert");
        QTest::addColumn<bool>("feiertag");

        const QDateTime weihnachten = kodierung::datum(2024, 12, 25);
        // Slot 17 is used so that a match is found in the middle of the slots, not only at slot 0.
        QTest::newRow("gespeichert") << weihnachten << d("25.12.2024") << false << true;
        QTest::newRow("abgeschaltet") << weihnachten << d("25.12.2024") << true << false;
        QTest::newRow("anderes Jahr") << weihnachten << d("25.12.2023") << false << false;
        QTest::newRow("mit Uhrzeit") << kodierung::datum(2024, 12, 25, 12, 0) << d("25.12.2024") << false << false;
        // A free slot never counts as a holiday, even when the date asked for is the one such a
        // slot holds.
        QTest::newRow("freier Slot") << kodierung::leeresDatum() << d("01.01.1800") << false << false;
    }
    void istFeiertag()
    {
        QFETCH(QDateTime, gespeichert);
        QFETCH(QDate, gefragt);
        QFETCH(bool, deaktiviert);
        QFETCH(bool, feiertag);

        KopfDatensatz kopf;
        // All other slots are cleared, so only slot 17 can decide the answer.
        kopf.Feiertage.fill(kodierung::leeresDatum());
        kopf.Feiertage[17] = gespeichert;
        // The switch is stored in the admin options, and when it is set IstFeiertag says false
        // even for a stored date.
        kopf.AdminOptionen[Feiertage::AdminDeaktiviert] = deaktiviert ? 1 : 0;
        QCOMPARE(Feiertage::IstFeiertag(kopf, gefragt), feiertag);
        // geltende must agree with IstFeiertag in every row, the switched-off case included.
        QCOMPARE(Feiertage::geltende(kopf).contains(gefragt), feiertag);

        // From the file: the header as it stands when asked, not as it was opened.
        auto zugriff = geoeffnet();
        // The header is changed on disk after the access was opened; the answer must follow this
        // new state.
        QVERIFY(testdatenbank::kopfAendern(pfad(), [&](KopfDatensatz& k) {
            k.Feiertage = kopf.Feiertage;
            k.AdminOptionen = kopf.AdminOptionen;
        }));
        // The overload taking the access reads the header when it is called, and closes the access
        // afterwards.
        QCOMPARE(Feiertage::IstFeiertag(*zugriff, gefragt), feiertag);
        QVERIFY(!zugriff->istOffen());
    }

    // Switching the holidays off hides them from the counting only; the list keeps them.
    void abgeschaltetBleibenGespeichert()
    {
        QVERIFY(slotSetzen(0, kodierung::datum(2024, 12, 25)));
        // The test expects index 3 of the admin options to switch the holidays off, checked below
        // through deaktiviert().
        QVERIFY(testdatenbank::kopfAendern(pfad(), [](KopfDatensatz& k) { k.AdminOptionen[3] = 1; }));
        auto zugriff = geoeffnet();
        QCOMPARE(Feiertage::FeiertageLaden(*zugriff), std::optional<QList<QDate>>({d("25.12.2024")}));
        // The stored date is still loaded while deaktiviert() reports true.
        QVERIFY(Feiertage::deaktiviert(zugriff->kopf()));
    }

    // Both writers check the level themselves, whoever calls them: one level below, they fail with the reason,
    // close the file and leave every byte of it; at the level they write.
    void schreibenBrauchtStufe_data()
    {
        QTest::addColumn<bool>("entfernen");
        QTest::newRow("FeiertageSpeichern") << false;
        QTest::newRow("FeiertagEntfernen") << true;
    }
    void schreibenBrauchtStufe()
    {
        QFETCH(bool, entfernen);
        const int stufe = Feiertage::StufeSpeichern;
        // Pins the required level, so the levels used in this test are exactly one below it and
        // equal to it.
        QCOMPARE(stufe, 2);
        QVERIFY(slotSetzen(0, kodierung::datum(2024, 12, 25)));
        const QByteArray vorher = lesenAlles(pfad());

        // Opens the database, logs in at the given level and runs the writer chosen by the data
        // row; if opening fails, false is returned.
        const auto lauf = [&](int angemeldet, DatenZugriff& zugriff) {
            if (!zugriff.DatenbankOeffnen().ok())
                return false;
            testanmeldung::als(zugriff, angemeldet);
            return entfernen ? Feiertage::FeiertagEntfernen(zugriff, d("25.12.2024"), u"anna"_s)
                             : Feiertage::FeiertageSpeichern(zugriff, liste2024(), u"anna"_s);
        };

        DatenZugriff darunter(pfad(), m_arbeitsplatz);
        // A separate access is used for each level, so state left over from the refused attempt
        // cannot affect the second one.
        QVERIFY(!lauf(stufe - 1, darunter));
        // The message names both the required level and the logged-in level.
        QCOMPARE(darunter.Fehlerbeschreibung(),
                 u"Keine Berechtigung: diese Aktion erfordert Stufe 2, angemeldet ist Stufe 1."_s);
        QVERIFY(!darunter.istOffen());
        QCOMPARE(lesenAlles(pfad()), vorher);

        DatenZugriff genau(pfad(), m_arbeitsplatz);
        // At the exact level the writer succeeds. Both writers then change the file: saving writes
        // the 2024 list, and removing clears slot 0.
        QVERIFY2(lauf(stufe, genau), qPrintable(genau.Fehlerbeschreibung()));
        QVERIFY(genau.Fehlerbeschreibung().isEmpty());
        QVERIFY(!genau.istOffen());
        // Comparing with the bytes from before the two runs proves that the write reached the
        // disk.
        QVERIFY(lesenAlles(pfad()) != vorher);
    }

    void schreibgeschuetzt_data()
    {
        QTest::addColumn<bool>("entfernen");
        QTest::newRow("speichern") << false;
        QTest::newRow("entfernen") << true;
    }
    void schreibgeschuetzt()
    {
        QFETCH(bool, entfernen);
        QVERIFY(slotSetzen(0, kodierung::datum(2024, 12, 25)));
        const QByteArray vorher = lesenAlles(pfad());
        // The file is made read-only for everyone.
        QVERIFY(QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The group too: a switched user keeps root's group.
        QVERIFY(QFile::setPermissions(m_ordner->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                            QFile::ExeOther));
        std::unique_ptr<DatenZugriff> zugriff;
        {
            // Only the opening runs inside this scope; the writers are called after it ends, and
            // the test still expects them to fail.
            OhneRootRechte gast;
            if (!gast.ok())
                QSKIP("running as root without the right to switch users: a read-only file stays writable for root");
            // Opening works on the read-only file, so the failure below comes from the write
            // itself.
            zugriff = geoeffnet();
        }
        // The access is open before the write and must be closed after the failure.
        QVERIFY(zugriff->istOffen());
        const bool ok = entfernen ? Feiertage::FeiertagEntfernen(*zugriff, d("25.12.2024"), u"anna"_s)
                                  : Feiertage::FeiertageSpeichern(*zugriff, liste2024(), u"anna"_s);
        // Whichever writer runs, it fails, sets a description, closes the access and leaves the
        // file's bytes unchanged.
        QVERIFY(!ok);
        QVERIFY(!zugriff->Fehlerbeschreibung().isEmpty());
        QVERIFY(!zugriff->istOffen());
        QCOMPARE(lesenAlles(pfad()), vorher);
    }
};

// Generates main() without a GUI application object; the test needs only the event loop for
// QProcess.
QTEST_GUILESS_MAIN(TestFeiertage)
#include "tst_feiertage.moc"
