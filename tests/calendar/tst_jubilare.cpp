#include "Testdatenbank.h"

#include "calendar/Jubilare.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Jubilare::Person;

namespace {

QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

Person geboren(const QString& name, const char* geburtstag)
{
    return {name, d(geburtstag), {}, {}};
}

Person vertrag(const QString& name, const QDate& ende)
{
    return {name, {}, {}, ende};
}

// Persons for the searches, in record order: two share a birthday, one was born on 29 February, one
// has no dates at all.
std::vector<Person> belegschaft()
{
    return {
        {u"Abel, Anna"_s, d("02.01.1980"), d("15.01.2010"), {}},
        {u"Berg, Bernd"_s, d("30.12.1975"), d("01.01.2025"), {}},
        {u"Clausen, Clara"_s, d("29.02.1988"), d("29.02.2016"), {}},
        {u"Dorn, Dieter"_s, {}, {}, {}},
        {u"Eck, Emil"_s, d("02.01.1990"), d("02.01.2026"), {}},
        {u"Fink, Frieda"_s, d("28.02.2000"), {}, {}},
    };
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Jubilare::Person>)

class TestJubilare : public QObject
{
    Q_OBJECT

private slots:
    void geburtstageMelden_data()
    {
        QTest::addColumn<std::vector<Person>>("personen");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("text");
        const std::vector<Person> mai = {geboren(u"Samstag, Sam"_s, "10.05.1980"),
                                         geboren(u"Heute, Hanna"_s, "12.05.1980"),
                                         geboren(u"Sonntag, Sonja"_s, "11.05.1990")};
        QTest::newRow("Montag") << mai << d("12.05.2025")
                                << u"Samstag, Sam feiert am Wochenende den 45. Geburtstag\n"
                                   u"Heute, Hanna feiert heute den 45. Geburtstag\n"
                                   u"Sonntag, Sonja feiert am Wochenende den 35. Geburtstag\n"_s;
        QTest::newRow("Dienstag") << mai << d("13.05.2025") << QString();
        QTest::newRow("Sonntag ohne Wochenende")
            << mai << d("11.05.2025") << u"Sonntag, Sonja feiert heute den 35. Geburtstag\n"_s;
        // Monday 1 January: the weekend lies in the old year, and so does the age reached there.
        QTest::newRow("Neujahr ist Montag")
            << std::vector<Person>{geboren(u"Silvester, Sven"_s, "31.12.1990")} << d("01.01.2024")
            << u"Silvester, Sven feiert am Wochenende den 33. Geburtstag\n"_s;
        QTest::newRow("29.02. im Gemeinjahr am 28.02.")
            << std::vector<Person>{geboren(u"Schalt, Tag"_s, "29.02.1988"), geboren(u"Fink, Frieda"_s, "28.02.2000")}
            << d("28.02.2025")
            << u"Schalt, Tag feiert heute den 37. Geburtstag\nFink, Frieda feiert heute den 25. Geburtstag\n"_s;
        QTest::newRow("29.02. im Schaltjahr")
            << std::vector<Person>{geboren(u"Schalt, Tag"_s, "29.02.1988")} << d("28.02.2024") << QString();
        QTest::newRow("29.02. am Sonntag vor dem Montag")
            << std::vector<Person>{geboren(u"Schalt, Tag"_s, "29.02.1988")} << d("01.03.2027")
            << u"Schalt, Tag feiert am Wochenende den 39. Geburtstag\n"_s;
        // The day of birth itself, and a date not set, are no birthday.
        QTest::newRow("kein Geburtstag") << std::vector<Person>{geboren(u"Neu, Geboren"_s, "13.05.2025"),
                                                                Person{u"Ohne, Datum"_s, {}, {}, {}}}
                                         << d("13.05.2025") << QString();
    }
    void geburtstageMelden()
    {
        QFETCH(std::vector<Person>, personen);
        QFETCH(QDate, heute);
        QFETCH(QString, text);
        QCOMPARE(Jubilare::GeburtstageMelden(personen, heute), text);
    }

    void vertraegePruefen_data()
    {
        QTest::addColumn<int>("tage");
        QTest::addColumn<QString>("text");
        QTest::newRow("n = 30") << 30
                                << u"\n!ABGELAUFEN > 12.05.2025 bei Gestern, Geendet < ABGELAUFEN!"
                                   u"\n13.05.2025 bei Heute, Endet"
                                   u"\n12.06.2025 bei In30, Tagen"_s;
        QTest::newRow("n = 31") << 31
                                << u"\n!ABGELAUFEN > 12.05.2025 bei Gestern, Geendet < ABGELAUFEN!"
                                   u"\n13.05.2025 bei Heute, Endet"
                                   u"\n12.06.2025 bei In30, Tagen"
                                   u"\n13.06.2025 bei In31, Tagen"_s;
        QTest::newRow("n = 0") << 0
                               << u"\n!ABGELAUFEN > 12.05.2025 bei Gestern, Geendet < ABGELAUFEN!"
                                  u"\n13.05.2025 bei Heute, Endet"_s;
    }
    void vertraegePruefen()
    {
        QFETCH(int, tage);
        QFETCH(QString, text);
        const QDate heute = d("13.05.2025");
        const std::vector<Person> personen = {vertrag(u"Gestern, Geendet"_s, heute.addDays(-1)),
                                              vertrag(u"Ohne, Vertragsende"_s, {}), vertrag(u"Heute, Endet"_s, heute),
                                              vertrag(u"In30, Tagen"_s, heute.addDays(30)),
                                              vertrag(u"In31, Tagen"_s, heute.addDays(31))};
        QCOMPARE(Jubilare::VertraegePruefen(personen, heute, tage), text);
        QCOMPARE(Jubilare::VertraegePruefen({vertrag(u"Lange, Noch"_s, heute.addYears(2))}, heute, tage), QString());
    }

    void suchen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("tage");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("0: heute") << 0 << d("02.01.2026") << 0
                                  << QStringList{u"Abel, Anna feiert heute den 46. Geburtstag"_s,
                                                 u"Eck, Emil feiert heute den 36. Geburtstag"_s};
        QTest::newRow("0: 29.02. am 28.02.") << 0 << d("28.02.2027") << 0
                                             << QStringList{u"Clausen, Clara feiert heute den 39. Geburtstag"_s,
                                                            u"Fink, Frieda feiert heute den 27. Geburtstag"_s};
        QTest::newRow("1: über den Jahreswechsel zurück")
            << 1 << d("10.01.2026") << 0
            << QStringList{u"Abel, Anna feierte am 02.01 den 46. Geburtstag"_s,
                           u"Berg, Bernd feierte am 30.12 den 50. Geburtstag"_s,
                           u"Eck, Emil feierte am 02.01 den 36. Geburtstag"_s};
        // Today is not part of the coming days; ages are those reached in the new year.
        QTest::newRow("2: am 31.12.") << 2 << d("31.12.2025") << 0
                                      << QStringList{u"Abel, Anna feiert am 02.01 den 46. Geburtstag"_s,
                                                     u"Eck, Emil feiert am 02.01 den 36. Geburtstag"_s};
        QTest::newRow("2: 29.02. im Schaltjahr") << 2 << d("15.02.2028") << 0
                                                 << QStringList{u"Clausen, Clara feiert am 29.02 den 40. Geburtstag"_s,
                                                                u"Fink, Frieda feiert am 28.02 den 28. Geburtstag"_s};
        QTest::newRow("2: 29.02. im Gemeinjahr") << 2 << d("15.02.2027") << 0
                                                 << QStringList{u"Clausen, Clara feiert am 28.02 den 39. Geburtstag"_s,
                                                                u"Fink, Frieda feiert am 28.02 den 27. Geburtstag"_s};
        QTest::newRow("3: 2 Tage") << 3 << d("31.12.2025") << 2
                                   << QStringList{u"Abel, Anna feiert am 02.01 den 46. Geburtstag"_s,
                                                  u"Eck, Emil feiert am 02.01 den 36. Geburtstag"_s};
        QTest::newRow("3: 1 Tag") << 3 << d("31.12.2025") << 1 << QStringList{u"Suche erfolglos"_s};
        // Sorted by date; one day keeps the record order; today is the first day, the same day a year on is not.
        QTest::newRow("4: alle") << 4 << d("30.12.2025") << 0
                                 << QStringList{u"30.12.2025, Geburtstag bei Berg, Bernd (50 Jahre)"_s,
                                                u"02.01.2026, Geburtstag bei Abel, Anna (46 Jahre)"_s,
                                                u"02.01.2026, Geburtstag bei Eck, Emil (36 Jahre)"_s,
                                                u"28.02.2026, Geburtstag bei Clausen, Clara (38 Jahre)"_s,
                                                u"28.02.2026, Geburtstag bei Fink, Frieda (26 Jahre)"_s};
        // Joining this year is no anniversary yet: Bernd joined on 01.01.2025, Emil will on 02.01.2026.
        QTest::newRow("5: Angehörigkeit") << 5 << d("01.01.2026") << 0
                                          << QStringList{u"01.01.2026, Angehörigkeit bei Berg, Bernd 1 Jahre"_s,
                                                         u"15.01.2026, Angehörigkeit bei Abel, Anna 16 Jahre"_s,
                                                         u"28.02.2026, Angehörigkeit bei Clausen, Clara 10 Jahre"_s};
        QTest::newRow("5: im Schaltjahr") << 5 << d("01.02.2028") << 0
                                          << QStringList{u"29.02.2028, Angehörigkeit bei Clausen, Clara 12 Jahre"_s,
                                                         u"01.01.2029, Angehörigkeit bei Berg, Bernd 4 Jahre"_s,
                                                         u"02.01.2029, Angehörigkeit bei Eck, Emil 3 Jahre"_s,
                                                         u"15.01.2029, Angehörigkeit bei Abel, Anna 19 Jahre"_s};
        QTest::newRow("0: niemand") << 0 << d("01.08.2026") << 0 << QStringList{u"Suche erfolglos"_s};
    }
    void suchen()
    {
        QFETCH(int, art);
        QFETCH(QDate, heute);
        QFETCH(int, tage);
        QFETCH(QStringList, zeilen);
        QCOMPARE(Jubilare::JubilareSuchen(belegschaft(), art, heute, tage), zeilen);
    }

    void ohnePersonen()
    {
        for (int art = 0; art < Jubilare::AnzahlArten; ++art)
            QCOMPARE(Jubilare::JubilareSuchen({}, art, d("01.08.2026"), 5), QStringList{u"Keine Daten vorhanden"_s});
    }

    void lesenMitBerechtigung()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"urlaub.upd"_s);
        QVERIFY(testdatenbank::erstellen(pfad, {{u"Abel, Anna"_s, {}, {}}, {u"Berg, Bernd"_s, {}, {}}}));
        QVERIFY(testdatenbank::personAendern(pfad, 2, [](PersonDatensatz& p) {
            p.Geburtstag = kodierung::datum(1980, 1, 2);
            p.BeschaeftigtSeit = kodierung::datum(2010, 1, 15);
            p.VertragBis = kodierung::datum(2026, 6, 30);
        }));
        // Bernd's dates stay empty (1800), one of them with a time of day.
        QVERIFY(testdatenbank::personAendern(
            pfad, 3, [](PersonDatensatz& p) { p.VertragBis = kodierung::datum(1800, 1, 1, 12, 0); }));
        FesterArbeitsplatz arbeitsplatz(u"PC-A"_s, u"anna"_s);
        const auto lesen = [&](LoginZustand login, bool persoenlich) {
            DatenZugriff zugriff(pfad, arbeitsplatz);
            if (!zugriff.DatenbankOeffnen().ok())
                qWarning() << "not opened";
            zugriff.login() = login;
            auto personen = Jubilare::lesen(zugriff, persoenlich);
            if (zugriff.istOffen())
                qWarning() << "left open";
            return std::make_pair(personen, zugriff.Fehlerbeschreibung());
        };

        const auto [alle, fehler] = lesen({1, u"ANNA"_s, true}, true);
        QVERIFY(alle.has_value());
        QCOMPARE(alle->size(), std::size_t(2));
        QCOMPARE(alle->at(0).name, u"Abel, Anna"_s);
        QCOMPARE(alle->at(0).geburtstag, d("02.01.1980"));
        QCOMPARE(alle->at(0).beschaeftigtSeit, d("15.01.2010"));
        QCOMPARE(alle->at(0).vertragBis, d("30.06.2026"));
        QVERIFY(alle->at(1).geburtstag.isNull());
        QVERIFY(alle->at(1).vertragBis.isNull());

        // Without the personal-data permission the contracts can be read, the birthdays cannot.
        const auto [vertraege, ohneFehler] = lesen({3, u"ANNA"_s, false}, false);
        QVERIFY(vertraege.has_value());
        QCOMPARE(vertraege->at(0).vertragBis, d("30.06.2026"));
        QVERIFY(vertraege->at(0).geburtstag.isNull());
        QVERIFY(ohneFehler.isEmpty());
        const auto [verweigert, grund] = lesen({3, u"ANNA"_s, false}, true);
        QVERIFY(!verweigert.has_value());
        QVERIFY(grund.contains(u"persönliche Daten"_s));
        const auto [abgemeldet, grund2] = lesen({-1, u"(kein Login)"_s, false}, false);
        QVERIFY(!abgemeldet.has_value());
        QVERIFY(!grund2.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJubilare)
#include "tst_jubilare.moc"
