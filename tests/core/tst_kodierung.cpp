/*
 * Tests the kodierung helpers that turn text into fixed-width Windows-1252 byte fields and back,
 * turn day numbers with fractional time into QDateTime and back, and read and write two-byte
 * switches. Data functions give stored bytes or numbers next to the values expected in memory.
 * Each test then goes in both directions: textKodieren and textDekodieren, datumAusOle and
 * oleAusDatum, bool16Lesen and bool16Schreiben. Doubles are compared by bit pattern, so a write
 * must produce exactly the stored number. Text fields are padded with blanks or cut to the given
 * width, and trimmen removes blanks and NULs from both ends on reading.
 */
#include "core/Kodierung.h"

#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

using namespace kodierung;
using namespace Qt::StringLiterals;

namespace {

// The five bytes Windows-1252 leaves undefined.
bool istUndefiniert(int b)
{
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Each int is cast to char, so values up to 0xFF can be written as plain hex in the tables.
QByteArray bytes(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(static_cast<char>(w));
    return b;
}

// Copies the double's bits so that comparisons are exact: QCOMPARE on doubles allows a small
// tolerance, and 0.0 and -0.0 would compare equal.
quint64 bitsVon(double wert)
{
    quint64 bits;
    std::memcpy(&bits, &wert, sizeof bits);
    return bits;
}

// Writes the bits in little-endian order, giving the same eight bytes on any host.
QByteArray leBytes(double wert)
{
    QByteArray b(8, '\0');
    qToLittleEndian(bitsVon(wert), b.data());
    return b;
}

} // namespace

class TestKodierung : public QObject
{
    Q_OBJECT

private slots:
    void textRundreise_data();
    void textRundreise();
    void jedesDefinierteByteWieReferenz();
    void undefinierteBytesBleiben_data();
    void undefinierteBytesBleiben();
    void fremdeZeichenWerdenFragezeichen_data();
    void fremdeZeichenWerdenFragezeichen();
    void kuerzenUndAuffuellen_data();
    void kuerzenUndAuffuellen();
    void trimmen_data();
    void trimmen();
    void oleDatum_data();
    void oleDatum();
    void leeresDatumBytes();
    void sekundenGenauRundreise_data();
    void sekundenGenauRundreise();
    void bool16_data();
    void bool16();
};

// The width passed to textKodieren equals the byte count, so these rows test only the mapping,
// with no padding or cutting.
void TestKodierung::textRundreise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gespeichert");

    QTest::newRow("ascii") << u"Anna Meier 42"_s << QByteArray("Anna Meier 42");
    QTest::newRow("euro") << u"80 €"_s << bytes({'8', '0', ' ', 0x80});
    QTest::newRow("umlaute und ß") << u"ÄÖÜäöüß"_s << bytes({0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF});
    QTest::newRow("typografische zeichen") << u"„a“ – b…"_s << bytes({0x84, 'a', 0x93, ' ', 0x96, ' ', 'b', 0x85});
    QTest::newRow("0x80 bis 0x9F") << u"ŠšŽžŸœŒƒ†‡‰‹›™˜ˆ"_s
                                   << bytes({0x8A, 0x9A, 0x8E, 0x9E, 0x9F, 0x9C, 0x8C, 0x83, 0x86, 0x87, 0x89, 0x8B,
                                             0x9B, 0x99, 0x98, 0x88});
    QTest::newRow("latin-1 oben") << u"é©°ÿ"_s << bytes({0xE9, 0xA9, 0xB0, 0xFF});
}

void TestKodierung::textRundreise()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, gespeichert);

    QCOMPARE(textKodieren(text, static_cast<int>(gespeichert.size())), gespeichert);
    QCOMPARE(textDekodieren(gespeichert.constData(), static_cast<int>(gespeichert.size())), text);
}

void TestKodierung::jedesDefinierteByteWieReferenz()
{
    // The system's own code-page tables are an independent reference for all 251 defined bytes.
    QStringDecoder referenz("windows-1252");
    if (!referenz.isValid())
        QSKIP("Qt was built without a Windows-1252 codec to compare with");
    // Each byte is decoded on its own, and the result must also encode back to that one byte at
    // width 1.
    for (int b = 1; b <= 0xFF; ++b) {
        if (istUndefiniert(b))
            continue;
        const char byte = static_cast<char>(b);
        const QString erwartet = referenz.decode(QByteArrayView(&byte, 1));
        const QString gelesen = textDekodieren(&byte, 1);
        // The message prints the byte as two hex digits, e.g. "byte 0x0a", so a failing byte can
        // be found directly.
        QVERIFY2(gelesen == erwartet, qPrintable(QStringLiteral("byte 0x%1").arg(b, 2, 16, QLatin1Char('0'))));
        QVERIFY2(textKodieren(gelesen, 1) == QByteArray(1, byte),
                 qPrintable(QStringLiteral("byte 0x%1 written back").arg(b, 2, 16, QLatin1Char('0'))));
    }
}

void TestKodierung::undefinierteBytesBleiben_data()
{
    QTest::addColumn<int>("byte");
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QTest::addRow("0x%02X", b) << b;
}

void TestKodierung::undefinierteBytesBleiben()
{
    QFETCH(int, byte);
    // As the WHATWG encoding standard maps them: the C1 character of the same number, and back to the byte,
    // so that a save never changes a stored text.
    const char roh[3] = {'a', static_cast<char>(byte), 'b'};
    // The neighbours 'a' and 'b' show that an undefined byte turns into exactly one character and
    // leaves the bytes next to it alone.
    const QString text = textDekodieren(roh, 3);
    QCOMPARE(text.size(), 3);
    QCOMPARE(text.at(0), u'a');
    QCOMPARE(text.at(1).unicode(), char16_t(byte));
    QCOMPARE(text.at(2), u'b');
    QCOMPARE(textKodieren(text, 3), QByteArray(roh, 3));
    // textWieGespeichert must not replace these characters, so a text that holds them survives a
    // save unchanged.
    QCOMPARE(textWieGespeichert(text, 3), text);
}

void TestKodierung::fremdeZeichenWerdenFragezeichen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gespeichert");

    // Three characters and width 5: 'Ā' and 'ā' are not in the code page, so each becomes '?' and
    // two blanks fill the field.
    QTest::newRow("lateinisch erweitert") << u"Ājā"_s << QByteArray("?j?  ");
    QTest::newRow("griechisch") << u"Ωmega"_s << QByteArray("?mega");
    QTest::newRow("chinesisch") << u"中文 x"_s << QByteArray("?? x ");
    QTest::newRow("ersatzzeichen") << QString(QChar(0xFFFD)) + u"x"_s << QByteArray("?x   ");
    // One character outside the basic plane is still one character: one '?', not one per UTF-16 half.
    QTest::newRow("emoji ist ein zeichen") << u"a😀b"_s << QByteArray("a?b  ");
}

void TestKodierung::fremdeZeichenWerdenFragezeichen()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, gespeichert);
    // Every row uses width 5, so shorter results end in blanks.
    QCOMPARE(textKodieren(text, 5), gespeichert);
}

void TestKodierung::kuerzenUndAuffuellen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::addColumn<QString>("gelesen");

    QTest::newRow("25 zeichen in 20") << u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s << 20 << QByteArray("ABCDEFGHIJKLMNOPQRST")
                                      << u"ABCDEFGHIJKLMNOPQRST"_s;
    QTest::newRow("kurz wird aufgefuellt") << u"Anna"_s << 10 << QByteArray("Anna      ") << u"Anna"_s;
    QTest::newRow("leer wird blanks") << QString() << 5 << QByteArray("     ") << QString();
    QTest::newRow("genau passend") << u"12345"_s << 5 << QByteArray("12345") << u"12345"_s;
    QTest::newRow("umlaute gekuerzt") << u"ÄÖÜäöü"_s << 3 << bytes({0xC4, 0xD6, 0xDC}) << u"ÄÖÜ"_s;
    // The leading blanks are written into the field; only trimmen drops them when the field is
    // read back.
    QTest::newRow("fuehrende blanks bleiben im feld") << u"  x"_s << 4 << QByteArray("  x ") << u"x"_s;
}

void TestKodierung::kuerzenUndAuffuellen()
{
    QFETCH(QString, text);
    QFETCH(int, breite);
    QFETCH(QByteArray, gespeichert);
    QFETCH(QString, gelesen);

    // The field has exactly breite bytes: 25 letters at width 20 keep only the first 20, and
    // "Anna" at width 10 gets six blanks.
    const QByteArray feld = textKodieren(text, breite);
    QCOMPARE(feld, gespeichert);
    QCOMPARE(kodierung::trimmen(textDekodieren(feld.constData(), breite)), gelesen);
}

void TestKodierung::trimmen_data()
{
    QTest::addColumn<QString>("roh");
    QTest::addColumn<QString>("getrimmt");

    QTest::newRow("blanks an beiden enden") << u"  Anna Meier   "_s << u"Anna Meier"_s;
    // A field full of NULs reads as empty, the same as one full of blanks.
    QTest::newRow("nie geschriebenes feld") << QString(20, QChar(0)) << QString();
    QTest::newRow("nur blanks") << QString(20, u' ') << QString();
    QTest::newRow("nul und blanks gemischt") << QString(QChar(0)) + u" Anna "_s + QChar(0) + QChar(0) << u"Anna"_s;
    // Only the ends are trimmed; double blanks and a NUL inside the text stay.
    QTest::newRow("innen bleibt") << u"a  b"_s + QChar(0) + u"c"_s << u"a  b"_s + QChar(0) + u"c"_s;
    QTest::newRow("leer") << QString() << QString();
}

void TestKodierung::trimmen()
{
    QFETCH(QString, roh);
    QFETCH(QString, getrimmt);
    QCOMPARE(kodierung::trimmen(roh), getrimmt);
}

// Rows map a day number to a QDateTime, where the whole part counts days from day 0 and the
// fraction is the time of day.
void TestKodierung::oleDatum_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<QDateTime>("erwartet");
    QTest::addColumn<bool>("leer");
    // Whether writing the expected date gives the same number back (not for values read as empty).
    QTest::addColumn<bool>("zurueck");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("tag null") << 0.0 << datum(1899, 12, 30) << false << true;
    QTest::newRow("mittag") << 0.5 << datum(1899, 12, 30, 12) << false << true;
    // -1.25 is day -1 at 06:00: the fraction 0.25 of the magnitude is the time after that day's
    // midnight, not a step back from it.
    QTest::newRow("negativ, bruch zaehlt vorwaerts") << -1.25 << datum(1899, 12, 29, 6) << false << true;
    QTest::newRow("minus eins") << -1.0 << datum(1899, 12, 29) << false << true;
    QTest::newRow("2000") << 36526.0 << datum(2000, 1, 1) << false << true;
    QTest::newRow("2000 abends") << 36526.75 << datum(2000, 1, 1, 18) << false << true;
    // 36526.9999999999 is within a few microseconds of the next midnight and rounds to day 36527,
    // so writing it back cannot give the input, hence zurueck is false.
    QTest::newRow("kurz vor mitternacht rundet auf") << 36526.9999999999 << datum(2000, 1, 2) << false << false;
    QTest::newRow("31.12.1799 ist nicht leer") << -36523.0 << datum(1799, 12, 31) << false << true;
    // Day numbers from -36522 through -36158, including the noon value -36522.5, read as a valid
    // QDateTime that istLeer still reports as empty; -36523 and -36157 on either side are not.
    QTest::newRow("leeres datum") << -36522.0 << datum(1800, 1, 1) << true << true;
    QTest::newRow("1800 mittags ist leer") << -36522.5 << datum(1800, 1, 1, 12) << true << true;
    QTest::newRow("ende 1800 ist leer") << -36158.0 << datum(1800, 12, 31) << true << true;
    QTest::newRow("1.1.1801 ist nicht leer") << -36157.0 << datum(1801, 1, 1) << false << true;
    // -657434 and 2958465 are the outermost days that read as dates; one day beyond either end, as
    // well as NaN, infinities and huge values, gives leeresDatum().
    QTest::newRow("jahr 100") << -657434.0 << datum(100, 1, 1) << false << true;
    QTest::newRow("jahr 9999") << 2958465.0 << datum(9999, 12, 31) << false << true;
    QTest::newRow("jahr 99") << -657435.0 << leeresDatum() << true << false;
    QTest::newRow("jahr 10000") << 2958466.0 << leeresDatum() << true << false;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << leeresDatum() << true << false;
    QTest::newRow("plus unendlich") << inf << leeresDatum() << true << false;
    QTest::newRow("minus unendlich") << -inf << leeresDatum() << true << false;
    QTest::newRow("1e300") << 1e300 << leeresDatum() << true << false;
    QTest::newRow("-1e300") << -1e300 << leeresDatum() << true << false;
    QTest::newRow("groesster double") << std::numeric_limits<double>::max() << leeresDatum() << true << false;
}

void TestKodierung::oleDatum()
{
    QFETCH(double, wert);
    QFETCH(QDateTime, erwartet);
    QFETCH(bool, leer);
    QFETCH(bool, zurueck);

    // istLeer and tagAusOle are checked against the same row, so an empty date has to show up as a
    // null QDate in tagAusOle as well.
    const QDateTime gelesen = datumAusOle(wert);
    QCOMPARE(gelesen, erwartet);
    QCOMPARE(istLeer(gelesen), leer);
    // The day alone, as the evaluations read it.
    QCOMPARE(tagAusOle(wert), leer ? QDate() : erwartet.date());
    // Rows that round or come back as leeresDatum() cannot reproduce their input, so the
    // write-back check runs only where zurueck is set.
    if (zurueck)
        QCOMPARE(bitsVon(oleAusDatum(erwartet)), bitsVon(wert));
}

void TestKodierung::leeresDatumBytes()
{
    // The expected eight bytes are the stored form of the empty date, given in little-endian
    // order.
    QCOMPARE(leBytes(oleAusDatum(leeresDatum())), bytes({0x00, 0x00, 0x00, 0x00, 0x40, 0xD5, 0xE1, 0xC0}));
    // A date that was never set is stored as the empty date, not as day 0.
    QCOMPARE(leBytes(oleAusDatum(QDateTime())), bytes({0x00, 0x00, 0x00, 0x00, 0x40, 0xD5, 0xE1, 0xC0}));
    QVERIFY(istLeer(QDateTime()));
}

void TestKodierung::sekundenGenauRundreise_data()
{
    QTest::addColumn<QDateTime>("zeitpunkt");
    QTest::addColumn<double>("wert");

    // 14:05:37 is 50737 seconds, so the stored number is 46369 + 50737/86400, which oleAusDatum
    // must hit bit for bit.
    QTest::newRow("nachmittag") << datum(2026, 12, 13, 14, 5, 37) << 46369.0 + (14 * 3600 + 5 * 60 + 37) / 86400.0;
    QTest::newRow("schalttag kurz vor mitternacht")
        << datum(2024, 2, 29, 23, 59, 59) << 45351.0 + (23 * 3600 + 59 * 60 + 59) / 86400.0;
    QTest::newRow("eine sekunde") << datum(1900, 1, 1, 0, 0, 1) << 2.0 + 1 / 86400.0;
    // Before day 0 the time is subtracted: day -2 at 07:15:42 is -2 minus 26142/86400, just as
    // -1.25 is day -1 at 06:00.
    QTest::newRow("vor dem nulltag") << datum(1899, 12, 28, 7, 15, 42) << -2.0 - (7 * 3600 + 15 * 60 + 42) / 86400.0;
}

void TestKodierung::sekundenGenauRundreise()
{
    QFETCH(QDateTime, zeitpunkt);
    QFETCH(double, wert);

    // Three checks: the write gives the expected bits, the read gives the same second, and a
    // second write gives the same bits again.
    const double geschrieben = oleAusDatum(zeitpunkt);
    QCOMPARE(bitsVon(geschrieben), bitsVon(wert));
    QCOMPARE(datumAusOle(geschrieben), zeitpunkt);
    // Read and written again, the stored number must not drift.
    QCOMPARE(bitsVon(oleAusDatum(datumAusOle(geschrieben))), bitsVon(geschrieben));
}

void TestKodierung::bool16_data()
{
    QTest::addColumn<QByteArray>("gespeichert");
    QTest::addColumn<bool>("wert");

    // Any nonzero pair of bytes reads as true, whether the low byte, the high byte or both are
    // set.
    QTest::newRow("FF FF") << bytes({0xFF, 0xFF}) << true;
    QTest::newRow("1 statt -1") << bytes({0x01, 0x00}) << true;
    QTest::newRow("nur hohes byte") << bytes({0x00, 0x01}) << true;
    QTest::newRow("-2") << bytes({0xFE, 0xFF}) << true;
    QTest::newRow("null") << bytes({0x00, 0x00}) << false;
}

void TestKodierung::bool16()
{
    QFETCH(QByteArray, gespeichert);
    QFETCH(bool, wert);

    QCOMPARE(bool16Lesen(gespeichert.constData()), wert);
    // Both bytes start as 0x55, so the check below fails unless bool16Schreiben overwrites both of
    // them.
    char geschrieben[2] = {0x55, 0x55};
    bool16Schreiben(geschrieben, wert);
    // A write is always FF FF for true or 00 00 for false, whatever bytes the value was read from.
    QCOMPARE(QByteArray(geschrieben, 2), wert ? bytes({0xFF, 0xFF}) : bytes({0x00, 0x00}));
}

QTEST_GUILESS_MAIN(TestKodierung)
#include "tst_kodierung.moc"
