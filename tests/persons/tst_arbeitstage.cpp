#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"
#include "persons/Arbeitstage.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The nine pattern characters against the bytes they become in the record: Arbeitstage(1..7) at
// offset 11459 (Sunday first), Halbtag(0..1) right behind them.
class TestArbeitstage : public QObject
{
    Q_OBJECT

private slots:
    void musterInDenSatz_data();
    void musterInDenSatz();
    void satzAlsMuster_data();
    void satzAlsMuster();
};

void TestArbeitstage::musterInDenSatz_data()
{
    QTest::addColumn<QString>("muster");
    QTest::addColumn<QByteArray>("bytes");
    // The pattern a record written from `bytes` shows again.
    QTest::addColumn<QString>("zurueck");

    QTest::newRow("vorgabe montag bis freitag")
        << Arbeitstage::Standard << QByteArray::fromHex("000101010101000000") << u"011111000"_s;
    QTest::newRow("samstag als halber tag")
        << u"011111110"_s << QByteArray::fromHex("000101010101010100") << u"011111110"_s;
    QTest::newRow("sonntag halb, samstag frei")
        << u"100000001"_s << QByteArray::fromHex("010000000000000001") << u"100000001"_s;
    // Unticking Saturday after its half-day box leaves the box ticked.
    QTest::newRow("halber samstag ohne samstag")
        << u"011111010"_s << QByteArray::fromHex("000101010101000100") << u"011111010"_s;
    QTest::newRow("anderes zeichen als 1 ist 0")
        << u"0x1 11?1\u00b9"_s << QByteArray::fromHex("000001000101000100") << u"001011010"_s;
    QTest::newRow("zu kurz") << u"11"_s << QByteArray::fromHex("010100000000000000") << u"110000000"_s;
    QTest::newRow("leer") << QString() << QByteArray(9, '\0') << u"000000000"_s;
    QTest::newRow("zu lang") << u"1111111111111"_s << QByteArray::fromHex("010101010101010101") << u"111111111"_s;
}

void TestArbeitstage::musterInDenSatz()
{
    QFETCH(QString, muster);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, zurueck);

    PersonDatensatz p;
    Arbeitstage::setzen(p, muster);
    const QByteArray satz = satzfelder::personSchreiben(p);
    QCOMPARE(satz.mid(11459, 9).toHex(), bytes.toHex());
    QCOMPARE(Arbeitstage::muster(satzfelder::personLesen(satz)), zurueck);
}

void TestArbeitstage::satzAlsMuster_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("muster");

    QTest::newRow("nie geschrieben") << QByteArray(9, '\0') << u"000000000"_s;
    QTest::newRow("alle tage") << QByteArray(9, '\1') << u"111111111"_s;
    // Each flag as its decimal digit; a byte without a single digit keeps the pattern at nine places.
    QTest::newRow("andere ziffern") << QByteArray::fromHex("020109000000000000") << u"219000000"_s;
    QTest::newRow("beschaedigtes byte") << QByteArray::fromHex("0A01FF0000000000FF") << u"?1?00000?"_s;
}

void TestArbeitstage::satzAlsMuster()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, muster);

    QByteArray satz = satzfelder::personSchreiben(PersonDatensatz());
    satz.replace(11459, 9, bytes);
    const QString gelesen = Arbeitstage::muster(satzfelder::personLesen(satz));
    QCOMPARE(gelesen, muster);

    // Stored again, every flag other than 1 becomes 0.
    PersonDatensatz p;
    Arbeitstage::setzen(p, gelesen);
    const QByteArray neu = satzfelder::personSchreiben(p).mid(11459, 9);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(int(neu.at(i)), bytes.at(i) == 1 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestArbeitstage)
#include "tst_arbeitstage.moc"
