#include "reports/Auswertung.h"
#include "reports/Jahresgitter.h"

#include "core/PersonDatensatz.h"

#include <QTest>

namespace {

Tageszaehlung::Grundlage montagBisFreitag()
{
    PersonDatensatz p;
    p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
    return Auswertung::Muster(p);
}

constexpr qint64 Gruen = 0x80FF80;
constexpr qint64 Blau = 0xFF0000;
constexpr qint64 Grau = 0xE0E0E0;

} // namespace

class TestJahresgitter : public QObject
{
    Q_OBJECT

private slots:
    void vorbereiten_data();
    void vorbereiten();
    void markierenUndKollision();
    void addieren();
    void tagImZeitraum_data();
    void tagImZeitraum();
    void tagInfo();
    void summen();
};

void TestJahresgitter::vorbereiten_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("tageImFebruar");
    QTest::newRow("Schaltjahr") << 2024 << 29;
    QTest::newRow("Gemeinjahr") << 2026 << 28;
    QTest::newRow("kein Schaltjahr trotz durch 4 teilbar") << 2100 << 28;
    QTest::newRow("Schaltjahr durch 400 teilbar") << 2000 << 29;
}

void TestJahresgitter::vorbereiten()
{
    QFETCH(int, jahr);
    QFETCH(int, tageImFebruar);
    Jahresgitter g(1999);
    g.zelle(3, 5).text = QStringLiteral("7");
    g.zelle(3, 5).farbe = Gruen;
    g.ueberschrift = QStringLiteral("alt");
    g.beschriftung = QStringLiteral("alt");
    g.GitterVorbereiten(jahr);

    QVERIFY(g.ueberschrift.isEmpty());
    QVERIFY(g.beschriftung.isEmpty());
    QCOMPARE(g.zelle(3, 5).text, QString());
    QCOMPARE(g.zelle(3, 5).farbe, Jahresgitter::Weiss);
    for (int t = 1; t <= 31; ++t) {
        const qint64 erwartet = t <= tageImFebruar ? Jahresgitter::Weiss : Jahresgitter::Hintergrund;
        QCOMPARE(g.zelle(2, t).farbe, erwartet);
    }
    // 31 days in January and December, 30 in April, June, September and November.
    for (int m : {1, 3, 5, 7, 8, 10, 12})
        QCOMPARE(g.zelle(m, 31).farbe, Jahresgitter::Weiss);
    for (int m : {4, 6, 9, 11}) {
        QCOMPARE(g.zelle(m, 30).farbe, Jahresgitter::Weiss);
        QCOMPARE(g.zelle(m, 31).farbe, Jahresgitter::Hintergrund);
    }
    QCOMPARE(g.zelle(2, 0).text, QStringLiteral("Februar "));
    QCOMPARE(g.zelle(2, 0).ausrichtung, Jahresgitter::Ausrichtung::Rechts);
    QCOMPARE(g.zelle(3, 0).text, QStringLiteral("März "));
    QCOMPARE(g.zelle(0, 1).text, QStringLiteral("1"));
    QCOMPARE(g.zelle(0, 31).text, QStringLiteral("31"));
    QCOMPARE(g.zelle(0, Jahresgitter::Summenspalte).text, QStringLiteral("Summe"));
    for (int z = 0; z < Jahresgitter::Zeilen; ++z) {
        QCOMPARE(g.zelle(z, Jahresgitter::Summenspalte).farbe, Jahresgitter::Hintergrund);
        QCOMPARE(g.zelle(z, Jahresgitter::Trennspalte).farbe, Jahresgitter::GrauerText);
    }
}

void TestJahresgitter::markierenUndKollision()
{
    Jahresgitter g(2026);
    const auto person = montagBisFreitag();
    // Friday 6 March to Monday 9 March.
    for (QDate d(2026, 3, 6); d <= QDate(2026, 3, 9); d = d.addDays(1))
        g.TagMarkieren(d, Gruen, QStringLiteral("  KST 4711  "), Grau, person);
    QCOMPARE(g.zelle(3, 6).farbe, Gruen);
    QCOMPARE(g.zelle(3, 9).farbe, Gruen);
    QCOMPARE(g.notiz(3, 6), QStringLiteral("\rKST 4711"));
    for (int t : {7, 8}) {
        QCOMPARE(g.zelle(3, t).farbe, Jahresgitter::Weiss);
        QCOMPARE(g.zelle(3, t).text, QStringLiteral("¤"));
        QCOMPARE(g.notiz(3, t), QString());
    }

    // A second entry on a working day: the collision colour and text; a third leaves both.
    g.TagMarkieren(QDate(2026, 3, 9), Blau, QStringLiteral("Umzug"), Grau, person);
    QCOMPARE(g.zelle(3, 9).farbe, Grau);
    QCOMPARE(g.notiz(3, 9), Jahresgitter::KollisionsText);
    g.TagMarkieren(QDate(2026, 3, 9), Blau, QStringLiteral("Arzt"), Grau, person);
    QCOMPARE(g.zelle(3, 9).farbe, Grau);
    QCOMPARE(g.notiz(3, 9), Jahresgitter::KollisionsText);
    // A day off inside a second entry is no collision.
    g.TagMarkieren(QDate(2026, 3, 7), Blau, QStringLiteral("Umzug"), Grau, person);
    QCOMPARE(g.zelle(3, 7).farbe, Jahresgitter::Weiss);
    // An empty text still starts a line of its own.
    g.TagMarkieren(QDate(2026, 3, 10), Blau, QString(), Grau, person);
    QCOMPARE(g.notiz(3, 10), QStringLiteral("\r"));
}

void TestJahresgitter::addieren()
{
    Jahresgitter g(2026);
    const QDate tag(2026, 7, 14);
    g.TagAddieren(tag, 1.0, QStringLiteral("Krause, Tim"));
    g.TagAddieren(tag, 1.0, QStringLiteral("Lange, Eva"));
    g.TagAddieren(tag, 2.5, QStringLiteral("Ott, Uwe (2,5 Stunden)"));
    QCOMPARE(g.zelle(7, 14).text, QStringLiteral("4,5"));
    QCOMPARE(g.notiz(7, 14), QStringLiteral("Krause, Tim\rLange, Eva\rOtt, Uwe (2,5 Stunden)\r"));
    // No text, no note line.
    g.TagAddieren(tag, 1.0, QString());
    QCOMPARE(g.zelle(7, 14).text, QStringLiteral("5,5"));
    QCOMPARE(g.notiz(7, 14).count(u'\r'), 3);
}

void TestJahresgitter::tagImZeitraum_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("ende");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("erwartet");
    const QDate leer(1800, 1, 1);
    const QDate mo(2026, 3, 2);
    const QDate fr(2026, 3, 6);
    QTest::newRow("erster Tag") << mo << fr << 2 << 3 << 2026 << true;
    QTest::newRow("letzter Tag") << mo << fr << 6 << 3 << 2026 << true;
    QTest::newRow("danach") << mo << fr << 9 << 3 << 2026 << false;
    QTest::newRow("Samstag im Zeitraum") << fr << QDate(2026, 3, 9) << 7 << 3 << 2026 << false;
    QTest::newRow("ohne Ende: der erste Tag") << QDate(2026, 3, 4) << leer << 4 << 3 << 2026 << true;
    QTest::newRow("ohne Ende: nur der erste Tag") << QDate(2026, 3, 4) << leer << 5 << 3 << 2026 << false;
    QTest::newRow("Ende vor Beginn") << fr << mo << 4 << 3 << 2026 << false;
    QTest::newRow("über den Jahreswechsel") << QDate(2025, 12, 29) << QDate(2026, 1, 2) << 2 << 1 << 2026 << true;
    QTest::newRow("30. Februar") << QDate(2026, 2, 1) << QDate(2026, 3, 31) << 30 << 2 << 2026 << false;
}

void TestJahresgitter::tagImZeitraum()
{
    QFETCH(QDate, start);
    QFETCH(QDate, ende);
    QFETCH(int, tag);
    QFETCH(int, monat);
    QFETCH(int, jahr);
    QFETCH(bool, erwartet);
    QCOMPARE(Auswertung::TagImZeitraum(start, ende, tag, monat, jahr, montagBisFreitag()), erwartet);
}

void TestJahresgitter::tagInfo()
{
    Jahresgitter g(2026);
    g.ueberschrift = QStringLiteral("Grund oder Kostenstelle");
    g.TagMarkieren(QDate(2026, 3, 9), Gruen, QStringLiteral("KST 4711"), Grau, montagBisFreitag());
    const auto info = g.TagInfo(3, 9);
    QVERIFY(info);
    QCOMPARE(info->titel, QStringLiteral("Montag, 9. März 2026"));
    QCOMPARE(info->text, QStringLiteral("Grund oder Kostenstelle\r\rKST 4711"));
    // An empty note, the month names, the header row and the sum column show nothing.
    QVERIFY(!g.TagInfo(3, 10));
    QVERIFY(!g.TagInfo(3, 0));
    QVERIFY(!g.TagInfo(0, 9));
    QVERIFY(!g.TagInfo(3, Jahresgitter::Summenspalte));
    QVERIFY(!g.TagInfo(13, 9));
}

void TestJahresgitter::summen()
{
    Jahresgitter g(2026);
    const auto person = montagBisFreitag();
    for (QDate d(2026, 3, 6); d <= QDate(2026, 3, 10); d = d.addDays(1))
        g.TagMarkieren(d, Gruen, {}, Grau, person);
    g.TagMarkieren(QDate(2026, 3, 10), Blau, {}, Grau, person);
    g.SummenZaehlen();
    // Friday, Monday and the collision Tuesday; the "¤" weekend stays white.
    QCOMPARE(g.zelle(3, Jahresgitter::Summenspalte).text, QStringLiteral("3"));
    QCOMPARE(g.zelle(2, Jahresgitter::Summenspalte).text, QStringLiteral("0"));

    Jahresgitter a(2026);
    a.TagAddieren(QDate(2026, 5, 4), 1.0, {});
    a.TagAddieren(QDate(2026, 5, 4), 1.5, {});
    a.zelle(5, 1).text = QStringLiteral("F");
    a.SummenAddieren(0xC0FFFF);
    QCOMPARE(a.zelle(5, Jahresgitter::Summenspalte).text, QStringLiteral("3,5"));
    QCOMPARE(a.zelle(5, 1).farbe, 0xC0FFFF);
    QCOMPARE(a.zelle(5, 4).farbe, 0xC0FFFF);
    QCOMPARE(a.zelle(5, 5).farbe, Jahresgitter::Weiss);
    QCOMPARE(a.zelle(6, Jahresgitter::Summenspalte).text, QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestJahresgitter)
#include "tst_jahresgitter.moc"
