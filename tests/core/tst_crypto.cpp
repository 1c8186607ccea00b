/*
 * Tests the text scrambling: Verschluesseln maps each character by its position in the text,
 * Entschluesseln reverses it, and the results must equal values that stored database files already
 * hold. Letters, digits, umlauts and ß of Alphabet are substituted with a key that repeats every
 * 69 positions; blanks become non-blank characters from a cycle of 13; other characters pass
 * through unchanged but still take up a position. A text of blanks only becomes empty.
 * blanksVerschluesselt yields the characters blanks turn into, and the last test checks that every
 * scrambled character survives a Windows-1252 field.
 */
#include "core/Crypto.h"
#include "core/Kodierung.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using Crypto::Entschluesseln;
using Crypto::Verschluesseln;

namespace {

// 69 characters: 26 capitals, 26 small letters, 10 digits and the 7 of ÄÖÜßäöü.
const QString Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ÄÖÜßäöü"_s;

// The scrambled form of blanks: characters outside the alphabet that are not blanks.
QString blanksVerschluesselt(int anzahl)
{
    // The trailing 'x' keeps the text from being blanks only, which would scramble to an empty
    // string; left(anzahl) then drops its scrambled form.
    return Verschluesseln(QString(anzahl, u' ') + u'x').left(anzahl);
}

} // namespace

class TestCrypto : public QObject
{
    Q_OBJECT

private slots:
    void eingefroreneWerte_data();
    void eingefroreneWerte();
    void leerBleibtLeer_data();
    void leerBleibtLeer();
    void rundreise_data();
    void rundreise();
    void positionAendertZeichen();
    void wiederholungDurchlaeuftSchluessel();
    void fremdeZeichenUnveraendertAberMitgezaehlt();
    void leerzeichenSatzWirdBlank();
    void fuehrendeBlanksUeberleben();
    void langeTexteWiederholenSich();
    void alleZeichenInWindows1252();
};

void TestCrypto::eingefroreneWerte_data()
{
    QTest::addColumn<QString>("klar");
    QTest::addColumn<QString>("verschluesselt");

    // Frozen: existing database files hold exactly these forms.
    QTest::newRow("name") << u"Mustermann, Erika"_s << u"wS2IÄIceSI,¢7NImu"_s;
    QTest::newRow("name mit umlauten") << u"Müller-Lüdenscheid, Jürgen"_s << u"wgXyÄI-MD9yCNZSzC2,ºK6RxdE"_s;
    QTest::newRow("umlaute und ziffern") << u"ÄÖÜßäöü 0123456789"_s << u"ÜEä4VHß¶8ÜEä4VHßDO"_s;
    QTest::newRow("e-mail") << u"erika.mustermann@example.org"_s << u"PclXP.c3hdydCX3d@SfzLÜü3.Rgü"_s;
    QTest::newRow("fuehrende blanks") << u"  Anna"_s << u"¦¨nuoY"_s;
}

void TestCrypto::eingefroreneWerte()
{
    QFETCH(QString, klar);
    QFETCH(QString, verschluesselt);

    QCOMPARE(Verschluesseln(klar), verschluesselt);
    QCOMPARE(Entschluesseln(verschluesselt), klar);
}

void TestCrypto::leerBleibtLeer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("leer") << QString();
    QTest::newRow("ein blank") << u" "_s;
    QTest::newRow("viele blanks") << QString(40, u' ');
}

void TestCrypto::leerBleibtLeer()
{
    QFETCH(QString, text);
    // Blanks only, in any number, give an empty string both ways, not scrambled blanks.
    QCOMPARE(Verschluesseln(text), QString());
    QCOMPARE(Entschluesseln(text), QString());
}

void TestCrypto::rundreise_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("alphabet") << Alphabet;
    QString rueckwaerts = Alphabet;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    QTest::newRow("alphabet rueckwaerts") << rueckwaerts;
    QTest::newRow("satzzeichen und blanks") << u"Straße 12 b, 50667 Köln (Hinterhaus) - 3. OG!"_s;
    QTest::newRow("nachlaufende blanks") << u"Meier   "_s;
    QTest::newRow("ein zeichen") << u"ß"_s;
}

void TestCrypto::rundreise()
{
    QFETCH(QString, text);
    const QString verschluesselt = Verschluesseln(text);
    QCOMPARE(verschluesselt.size(), text.size());
    // The scrambled form must differ from the text, even for the single "ß".
    QVERIFY(verschluesselt != text);
    QCOMPARE(Entschluesseln(verschluesselt), text);
}

void TestCrypto::positionAendertZeichen()
{
    const QString v = Verschluesseln(u"aaaa"_s);
    // Four equal letters give four different characters, none the letter itself: the substitution
    // depends on position.
    QCOMPARE(QSet<QChar>(v.begin(), v.end()).size(), 4);
    QVERIFY(!v.contains(u'a'));
}

void TestCrypto::wiederholungDurchlaeuftSchluessel()
{
    for (QChar c : {QChar(u'A'), QChar(u'e'), QChar(u'7'), QChar(u'ß')}) {
        // 69 copies of one character meet each key position once; the output set equals the
        // alphabet, so every position maps the character to a different one and never outside the
        // alphabet.
        const QString v = Verschluesseln(QString(69, c));
        const QSet<QChar> zeichen(v.begin(), v.end());
        QCOMPARE(zeichen, QSet<QChar>(Alphabet.begin(), Alphabet.end()));
    }
}

void TestCrypto::fremdeZeichenUnveraendertAberMitgezaehlt()
{
    for (QChar fremd : {QChar(u'-'), QChar(u'@'), QChar(u'é'), QChar(u'Ω')}) {
        const QString v = Verschluesseln(QString(fremd) + u"AB"_s);
        QCOMPARE(v.at(0), fremd);
        // The foreign character took position 1: "A" is scrambled as at position 2.
        QCOMPARE(v.mid(1), Verschluesseln(u"xAB"_s).mid(1));
        QVERIFY(v.mid(1) != Verschluesseln(u"AB"_s));
        QCOMPARE(Entschluesseln(v), QString(fremd) + u"AB"_s);
    }
}

void TestCrypto::leerzeichenSatzWirdBlank()
{
    // A character that scrambled blanks use, typed into a plain text, is kept and later read as a blank.
    const QString blankZeichen = blanksVerschluesselt(13);
    // 13 distinct characters, one per position of the blank cycle.
    QCOMPARE(QSet<QChar>(blankZeichen.begin(), blankZeichen.end()).size(), 13);
    for (QChar s : blankZeichen) {
        QVERIFY(s != u' ');
        QVERIFY(!Alphabet.contains(s));
        const QString klar = u"ab"_s + s + u"cd"_s;
        const QString v = Verschluesseln(klar);
        // Whichever of the 13 is typed, it is kept at its position and read back as a blank.
        QCOMPARE(v.at(2), s);
        QCOMPARE(Entschluesseln(v), u"ab cd"_s);
    }
}

void TestCrypto::fuehrendeBlanksUeberleben()
{
    const QString klar = u"   Anna"_s;
    const QString v = Verschluesseln(klar);
    // Scrambled leading blanks are not whitespace, so trimming a stored field keeps them.
    QCOMPARE(kodierung::trimmen(v), v);
    QCOMPARE(Entschluesseln(v), klar);
}

void TestCrypto::langeTexteWiederholenSich()
{
    QString block;
    // (i × 5) mod 69 visits every index once, since 5 and 69 share no factor, so block is the
    // whole alphabet reordered.
    for (int i = 0; i < 69; ++i)
        block.append(Alphabet.at((i * 5) % 69));
    // 69 + 69 + 30 = 168 characters.
    const QString klar = block + block + block.left(30);
    const QString v = Verschluesseln(klar);
    // The key repeats every 69 positions: the text repeats, so does its scrambled form.
    QCOMPARE(v.size(), klar.size());
    QCOMPARE(v.mid(69, 69), v.left(69));
    QCOMPARE(v.mid(138), v.left(30));
    QCOMPARE(Entschluesseln(v), klar);
    // A prefix of 150 unscrambles on its own to the plain prefix: each position is decoded
    // independently of what follows it.
    QCOMPARE(Entschluesseln(v.mid(0, 150)), klar.left(150));

    // Blanks repeat every 13 positions.
    const QString blanks = blanksVerschluesselt(100);
    for (int i = 0; i + 13 < blanks.size(); ++i)
        QCOMPARE(blanks.at(i + 13), blanks.at(i));
}

void TestCrypto::alleZeichenInWindows1252()
{
    // Every position of the blank set and of the key, with letters and blanks mixed.
    QString klar;
    // 69 × 13 = 897 positions meet every pair of key position and blank position, as 69 and 13
    // share no factor; every seventh character, from index 3 on, is a blank.
    for (int i = 0; i < 69 * 13; ++i)
        klar.append(i % 7 == 3 ? QChar(u' ') : Alphabet.at(i % 69));
    klar.append(u'x');
    const QString v = Verschluesseln(klar);
    const QByteArray feld = kodierung::textKodieren(v, static_cast<int>(v.size()));
    // textKodieren writes '?' for a character the encoding lacks; the test takes any '?' as a
    // scrambled character that a stored field would lose.
    QVERIFY2(!feld.contains('?'), "a scrambled character has no Windows-1252 byte");
    // The round trip through the field's bytes must give the plain text back.
    QCOMPARE(Entschluesseln(kodierung::textDekodieren(feld.constData(), static_cast<int>(feld.size()))), klar);
}

QTEST_GUILESS_MAIN(TestCrypto)
#include "tst_crypto.moc"
