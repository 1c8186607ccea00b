#include "Auswertungsdatei.h"

#include "reports/Einzelauswertung.h"
#include "reports/Jahresgitter.h"
#include "reports/Monatsdiagramm.h"

#include "core/Arbeitsplatz.h"

#include <QTemporaryDir>
#include <QTest>

using auswertungsdatei::tag;
using Einzelauswertung::Ergebnis;

namespace {

const Auswertung::Legende& legende()
{
    return Auswertung::StandardLegende();
}

qint64 farbe(int index)
{
    return legende()[static_cast<std::size_t>(index)];
}

QString summe(const Jahresgitter& g, int monat)
{
    return g.zelle(monat, Jahresgitter::Summenspalte).text;
}

} // namespace

class TestEinzelauswertung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void person_data();
    void person();
    void personNichtGefunden();
    void urlaubMitUndOhneArbeitstage_data();
    void urlaubMitUndOhneArbeitstage();
    void sperrenUeberstundenFeiertage();
    void krankmeldungenUndFreistellungen();
    void monatsdiagramm_data();
    void monatsdiagramm();
    void abgeschalteteFeiertage();

private:
    QString datei() const { return m_ordner.filePath(QStringLiteral("firma.upd")); }
    std::unique_ptr<DatenZugriff> offen()
    {
        auto z = std::make_unique<DatenZugriff>(datei(), m_arbeitsplatz);
        if (!z->DatenbankOeffnen().ok())
            return nullptr;
        return z;
    }

    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{QStringLiteral("PC-A"), QStringLiteral("anna")};
};

void TestEinzelauswertung::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    KopfDatensatz k = auswertungsdatei::kopf();
    k.Feiertage[0] = tag(2026, 1, 1);
    k.Feiertage[1] = tag(2026, 5, 1);
    k.Feiertage[2] = tag(2025, 12, 25);
    k.SperreVon[0] = tag(2026, 8, 3);
    k.SperreBis[0] = tag(2026, 8, 4);
    k.SperrenAktiv = true;

    // Monday to Friday.
    PersonDatensatz krause = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    krause.UrlaubVon[0] = tag(2026, 3, 6); // Friday to Monday
    krause.UrlaubBis[0] = tag(2026, 3, 9);
    krause.UrlaubKostenstelle[0] = QStringLiteral("KST 4711");
    krause.FreistellungVon[0] = tag(2026, 3, 9);
    krause.FreistellungBis[0] = tag(2026, 3, 9);
    krause.FreistellungGrund[0] = QStringLiteral("Umzug");
    krause.KrankVon[0] = tag(2026, 4, 13);
    krause.KrankBis[0] = tag(2026, 4, 14);
    krause.KrankGrund[0] = Crypto::Verschluesseln(QStringLiteral("Grippe"));
    krause.UrlaubVon[1] = tag(2025, 12, 28); // into the year: January only
    krause.UrlaubBis[1] = tag(2026, 1, 3);
    krause.UrlaubVon[2] = tag(2026, 4, 30); // a single day without an end date
    krause.UrlaubVon[3] = tag(2026, 7, 20); // an end before the start marks nothing
    krause.UrlaubBis[3] = tag(2026, 7, 10);
    krause.SperreVon[0] = tag(2026, 8, 10); // the person's blocks are not in use
    krause.SperreBis[0] = tag(2026, 8, 10);
    krause.SperrenVerwenden = 0;
    krause.FortbildungVon[0] = tag(2026, 6, 15);
    krause.FortbildungBis[0] = tag(2026, 6, 16);
    krause.FortbildungGrund[0] = QStringLiteral("Excel");
    krause.DienstreiseVon[0] = tag(2026, 6, 17);
    krause.DienstreiseBis[0] = tag(2026, 6, 17);
    krause.DienstreiseGrund[0] = QStringLiteral("Messe");

    // Monday to Saturday, Saturday a half day.
    PersonDatensatz adler = auswertungsdatei::person(QStringLiteral("Adler, Anna"));
    adler.Arbeitstage = {0, 1, 1, 1, 1, 1, 1};
    adler.Halbtag = {1, 0};
    adler.UrlaubVon[0] = tag(2026, 6, 12); // Friday and Saturday
    adler.UrlaubBis[0] = tag(2026, 6, 13);
    adler.SperreVon[0] = tag(2026, 8, 3);
    adler.SperreBis[0] = tag(2026, 8, 3);
    adler.SperrenVerwenden = 1;
    adler.UeberstundenDatum[0] = tag(2026, 7, 7);
    adler.UeberstundenStunden[0] = 2.5F;
    adler.FreistellungVon[0] = tag(2026, 9, 1);
    adler.FreistellungBis[0] = tag(2026, 9, 1);
    adler.FreistellungGrund[0] = QStringLiteral("Hochzeit");

    PersonDatensatz berg = auswertungsdatei::person(QStringLiteral("Berg, Bea"));
    berg.UrlaubVon[0] = tag(2026, 6, 12); // Friday to Monday
    berg.UrlaubBis[0] = tag(2026, 6, 15);
    berg.SperreVon[0] = tag(2026, 8, 3);
    berg.SperreBis[0] = tag(2026, 8, 3);
    berg.SperrenVerwenden = 0;
    berg.UeberstundenDatum[0] = tag(2026, 7, 7);
    berg.UeberstundenStunden[0] = 1.5F;
    berg.UeberstundenDatum[1] = tag(2025, 7, 7);
    berg.UeberstundenStunden[1] = 9.0F;
    berg.KrankVon[0] = tag(2026, 10, 20);
    berg.KrankBis[0] = tag(2026, 10, 21);
    berg.KrankGrund[0] = Crypto::Verschluesseln(QStringLiteral("Grippe"));
    berg.UrlaubVon[1] = tag(2026, 2, 27); // Friday into March
    berg.UrlaubBis[1] = tag(2026, 3, 3);

    QVERIFY(auswertungsdatei::schreiben(datei(), k, {adler, krause, berg}));
}

void TestEinzelauswertung::person_data()
{
    QTest::addColumn<bool>("feiertage");
    QTest::newRow("mit Feiertagen") << true;
    QTest::newRow("ohne Feiertage") << false;
}

void TestEinzelauswertung::person()
{
    QFETCH(bool, feiertage);
    auto z = offen();
    QVERIFY(z);
    Jahresgitter g(2000);
    g.TagAddieren(QDate(2000, 3, 1), 1.0, QStringLiteral("alt"));
    QCOMPARE(Einzelauswertung::Personauswertung(*z, g, QStringLiteral("Krause, Tim"), 2026, legende(), feiertage),
             Ergebnis::Ok);
    QVERIFY(!z->istOffen());
    QCOMPARE(g.beschriftung, QStringLiteral("Übersicht von Krause, Tim für das Jahr 2026"));
    QCOMPARE(g.ueberschrift, QStringLiteral("Grund oder Kostenstelle"));
    QCOMPARE(g.zelle(0, 0).text, QStringLiteral("2026"));
    QVERIFY(g.zelle(0, 0).fett);
    QCOMPARE(g.notiz(3, 1), QString());

    // Friday and Monday in the vacation's colour, the weekend "¤", Monday also a leave: collision.
    QCOMPARE(g.zelle(3, 6).farbe, farbe(0));
    QCOMPARE(g.notiz(3, 6), QStringLiteral("\rKST 4711"));
    QCOMPARE(g.zelle(3, 7).text, QStringLiteral("¤"));
    QCOMPARE(g.zelle(3, 8).farbe, Jahresgitter::Weiss);
    QCOMPARE(g.zelle(3, 9).farbe, farbe(Auswertung::Kollision));
    QCOMPARE(g.notiz(3, 9), Jahresgitter::KollisionsText);
    // The sick note's comment is decoded; training and business trip in their colours.
    QCOMPARE(g.zelle(4, 13).farbe, farbe(3));
    QCOMPARE(g.notiz(4, 14), QStringLiteral("\rGrippe"));
    QCOMPARE(g.zelle(6, 15).farbe, farbe(4));
    QCOMPARE(g.notiz(6, 16), QStringLiteral("\rExcel"));
    QCOMPARE(g.zelle(6, 17).farbe, farbe(5));
    QCOMPARE(g.notiz(6, 17), QStringLiteral("\rMesse"));
    // A single day without an end date; an end before the start marks nothing.
    QCOMPARE(g.zelle(4, 30).farbe, farbe(0));
    for (int t = 10; t <= 20; ++t)
        QCOMPARE(g.zelle(7, t).farbe, Jahresgitter::Weiss);
    // General blocks apply, the person's own not (not in use).
    QCOMPARE(g.zelle(8, 3).farbe, farbe(2));
    QCOMPARE(g.zelle(8, 4).farbe, farbe(2));
    QCOMPARE(g.notiz(8, 3), QStringLiteral("\r"));
    QCOMPARE(g.zelle(8, 10).farbe, Jahresgitter::Weiss);

    // The vacation from the previous year paints its January days; 1 January is a holiday.
    QCOMPARE(g.zelle(1, 2).farbe, farbe(0));
    QCOMPARE(g.zelle(1, 3).text, QStringLiteral("¤"));
    if (feiertage) {
        QCOMPARE(g.zelle(1, 1).farbe, Jahresgitter::Weiss);
        QCOMPARE(g.zelle(1, 1).text, QStringLiteral("F"));
        QCOMPARE(g.notiz(1, 1), QString());
        QCOMPARE(g.zelle(5, 1).text, QStringLiteral("F"));
        QCOMPARE(summe(g, 1), QStringLiteral("1"));
    } else {
        QCOMPARE(g.zelle(1, 1).farbe, farbe(0));
        QCOMPARE(g.zelle(1, 1).text, QString());
        QCOMPARE(g.zelle(5, 1).text, QString());
        QCOMPARE(summe(g, 1), QStringLiteral("2"));
    }
    QCOMPARE(summe(g, 3), QStringLiteral("2"));
    QCOMPARE(summe(g, 4), QStringLiteral("3"));
    QCOMPARE(summe(g, 6), QStringLiteral("3"));
    QCOMPARE(summe(g, 8), QStringLiteral("2"));
    QCOMPARE(summe(g, 12), QStringLiteral("0"));
}

void TestEinzelauswertung::personNichtGefunden()
{
    auto z = offen();
    QVERIFY(z);
    Jahresgitter g(2026);
    g.zelle(3, 3).farbe = farbe(0);
    // Names are compared exactly.
    QCOMPARE(Einzelauswertung::Personauswertung(*z, g, QStringLiteral("krause, tim"), 2026, legende(), true),
             Ergebnis::NichtGefunden);
    QVERIFY(!z->istOffen());
    QCOMPARE(g.zelle(3, 3).farbe, Jahresgitter::Weiss);
    for (int m = 1; m <= 12; ++m)
        QCOMPARE(summe(g, m), QStringLiteral("0"));

    // A file that is not open is an error, not a missing person.
    DatenZugriff zu(datei(), m_arbeitsplatz);
    QCOMPARE(Einzelauswertung::Personauswertung(zu, g, QStringLiteral("Krause, Tim"), 2026, legende(), true),
             Ergebnis::Fehler);
}

void TestEinzelauswertung::urlaubMitUndOhneArbeitstage_data()
{
    QTest::addColumn<bool>("nichtArbeitstage");
    QTest::addColumn<QStringList>("zellen"); // 12. to 15. June
    QTest::addColumn<QString>("juni");
    // Adler works a half Saturday: with the option it rounds to 0 and is not counted.
    QTest::newRow("mit Check_NoWorking") << true << QStringList{"2", "", "", "1"} << QStringLiteral("3");
    QTest::newRow("ohne Check_NoWorking") << false << QStringList{"2", "2", "1", "1"} << QStringLiteral("6");
}

void TestEinzelauswertung::urlaubMitUndOhneArbeitstage()
{
    QFETCH(bool, nichtArbeitstage);
    QFETCH(QStringList, zellen);
    QFETCH(QString, juni);
    auto z = offen();
    QVERIFY(z);
    Jahresgitter g(2026);
    QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Urlaub, 2026, legende(), nichtArbeitstage),
             Ergebnis::Ok);
    QCOMPARE(g.beschriftung, QStringLiteral("Übersicht der Anträge Urlaub für das Jahr 2026"));
    QCOMPARE(g.ueberschrift, QStringLiteral("Anträge Urlaub"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g.zelle(6, 12 + i).text, zellen.at(i));
    QCOMPARE(g.zelle(6, 12).farbe, farbe(0));
    QCOMPARE(g.notiz(6, 12), QStringLiteral("Adler, Anna\rBerg, Bea\r"));
    QCOMPARE(summe(g, 6), juni);
    // Krause's vacations: the one from the previous year counts its days of this year.
    QCOMPARE(g.zelle(1, 2).text, QStringLiteral("1"));
    QCOMPARE(g.zelle(4, 30).text, QStringLiteral("1"));
}

void TestEinzelauswertung::sperrenUeberstundenFeiertage()
{
    {
        auto z = offen();
        QVERIFY(z);
        Jahresgitter g(2026);
        QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Urlaubssperren, 2026, legende(), true),
                 Ergebnis::Ok);
        // Three persons in the general block, one more with a block of her own in use.
        QCOMPARE(g.zelle(8, 3).text, QStringLiteral("4"));
        QCOMPARE(g.zelle(8, 4).text, QStringLiteral("3"));
        QCOMPARE(g.notiz(8, 3), QStringLiteral("Adler, Anna\rallgemein gültige Sperre für alle Personen\r"));
        QCOMPARE(g.notiz(8, 4), QStringLiteral("allgemein gültige Sperre für alle Personen\r"));
        QCOMPARE(g.zelle(8, 3).farbe, farbe(2));
        QCOMPARE(summe(g, 8), QStringLiteral("7"));
    }
    {
        auto z = offen();
        QVERIFY(z);
        Jahresgitter g(2026);
        QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Ueberstunden, 2026, legende(), true),
                 Ergebnis::Ok);
        QCOMPARE(g.zelle(7, 7).text, QStringLiteral("4"));
        QCOMPARE(g.notiz(7, 7), QStringLiteral("Adler, Anna (2,5 Stunden)\rBerg, Bea (1,5 Stunden)\r"));
        QCOMPARE(g.zelle(7, 7).farbe, 0xC0FFFF);
        QCOMPARE(summe(g, 7), QStringLiteral("4"));
    }
    {
        auto z = offen();
        QVERIFY(z);
        Jahresgitter g(2026);
        QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Feiertage, 2026, legende(), true),
                 Ergebnis::Ok);
        QCOMPARE(g.zelle(5, 1).text, QStringLiteral("F"));
        QCOMPARE(g.zelle(5, 1).farbe, 0xC0FFFF);
        QCOMPARE(summe(g, 5), QStringLiteral("1"));
        QCOMPARE(summe(g, 12), QStringLiteral("0"));
        QCOMPARE(g.notiz(5, 1), QString());
    }
}

void TestEinzelauswertung::krankmeldungenUndFreistellungen()
{
    {
        auto z = offen();
        QVERIFY(z);
        Jahresgitter g(2026);
        QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Krankmeldungen, 2026, legende(), true),
                 Ergebnis::Ok);
        QCOMPARE(g.zelle(10, 20).text, QStringLiteral("1"));
        QCOMPARE(g.zelle(10, 20).farbe, farbe(3));
        QCOMPARE(g.notiz(10, 21), QStringLiteral("Berg, Bea (Grippe)\r"));
        QCOMPARE(g.notiz(4, 13), QStringLiteral("Krause, Tim (Grippe)\r"));
    }
    {
        auto z = offen();
        QVERIFY(z);
        Jahresgitter g(2026);
        QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Freistellungen, 2026, legende(), true),
                 Ergebnis::Ok);
        QCOMPARE(g.notiz(9, 1), QStringLiteral("Adler, Anna (Hochzeit)\r"));
        QCOMPARE(g.zelle(9, 1).farbe, farbe(1));
        QCOMPARE(summe(g, 3), QStringLiteral("1"));
    }
}

void TestEinzelauswertung::monatsdiagramm_data()
{
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QList<int>>("werte");
    // Working days only: Berg's vacation from Friday 27 February counts one February day, none beyond the 28th.
    QTest::newRow("Februar") << 2 << 2026 << QList<int>{1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("März") << 3 << 2026 << QList<int>{4, 1, 0, 0, 0, 0, 0};
    QTest::newRow("April: ein Tag ohne Ende") << 4 << 2026 << QList<int>{1, 0, 2, 0, 0, 0, 0};
    QTest::newRow("Mai: Feiertag") << 5 << 2026 << QList<int>{0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("Juni: halber Samstag zählt") << 6 << 2026 << QList<int>{4, 0, 0, 0, 2, 1, 0};
    // Three persons in the general block of two days, Adler's own block in use, Berg's and Krause's not.
    QTest::newRow("August: Sperren") << 8 << 2026 << QList<int>{0, 0, 0, 7, 0, 0, 0};
    QTest::newRow("September") << 9 << 2026 << QList<int>{0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("Oktober") << 10 << 2026 << QList<int>{0, 0, 2, 0, 0, 0, 0};
    // Krause's vacation from 28.12.2025 counts in the year it starts only.
    QTest::newRow("Januar") << 1 << 2026 << QList<int>{0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("Dezember des Vorjahres") << 12 << 2025 << QList<int>{3, 0, 0, 0, 0, 0, 1};
}

void TestEinzelauswertung::monatsdiagramm()
{
    QFETCH(int, monat);
    QFETCH(int, jahr);
    QFETCH(QList<int>, werte);
    auto z = offen();
    QVERIFY(z);
    const auto ergebnis = Monatsdiagramm::MonatsDiagrammErstellen(*z, monat, jahr);
    QVERIFY(ergebnis);
    QVERIFY(!z->istOffen());
    QCOMPARE(QList<int>(ergebnis->begin(), ergebnis->end()), werte);
    // Nothing without an open file.
    QVERIFY(!Monatsdiagramm::MonatsDiagrammErstellen(*z, monat, jahr));
}

void TestEinzelauswertung::abgeschalteteFeiertage()
{
    // With "Feiertage deaktivieren" the holidays count nowhere, so no evaluation marks them either.
    const QString pfad = m_ordner.filePath(QStringLiteral("aus.upd"));
    KopfDatensatz k = auswertungsdatei::kopf();
    k.Feiertage[0] = tag(2026, 5, 1);
    k.AdminOptionen[3] = 1;
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Ott, Uwe"));
    p.UrlaubVon[0] = tag(2026, 5, 1);
    QVERIFY(auswertungsdatei::schreiben(pfad, k, {p}));
    auto oeffnen = [&] {
        auto z = std::make_unique<DatenZugriff>(pfad, m_arbeitsplatz);
        return z->DatenbankOeffnen().ok() ? std::move(z) : nullptr;
    };
    Jahresgitter g(2026);
    auto z = oeffnen();
    QVERIFY(z);
    QCOMPARE(Einzelauswertung::Personauswertung(*z, g, QStringLiteral("Ott, Uwe"), 2026, legende(), true),
             Ergebnis::Ok);
    QCOMPARE(g.zelle(5, 1).text, QString());
    QCOMPARE(g.zelle(5, 1).farbe, farbe(0));
    z = oeffnen();
    QVERIFY(z);
    QCOMPARE(Einzelauswertung::Antragsauswertung(*z, g, Einzelauswertung::Feiertage, 2026, legende(), true),
             Ergebnis::Ok);
    QCOMPARE(g.zelle(5, 1).text, QString());
    QCOMPARE(summe(g, 5), QStringLiteral("0"));
    z = oeffnen();
    QVERIFY(z);
    QCOMPARE(Monatsdiagramm::MonatsDiagrammErstellen(*z, 5, 2026)->at(6), 0);
}

QTEST_GUILESS_MAIN(TestEinzelauswertung)
#include "tst_einzelauswertung.moc"
