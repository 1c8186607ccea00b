#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;
using kodierung::datum;

namespace {

constexpr int SatzLaenge = 19780;

// The file layout written out by hand, independently of the field table under test.
struct Soll
{
    const char* name;
    int offset;
    int groesse;
    FeldTyp typ;
    int anzahl;
    bool verschluesselt;
    int ersterIndex = 0;
};

using T = FeldTyp;
constexpr bool scr = true;

const Soll KopfSoll[] = {
    {"DatenbankID", 0, 2, T::Int16, 1, false},
    {"AdminKennwort", 2, 20, T::Text, 1, scr},
    {"AdminName", 22, 20, T::Text, 1, scr},
    {"BenutzerKennwort", 42, 400, T::Text, 20, scr},
    {"BenutzerName", 442, 400, T::Text, 20, scr},
    {"BenutzerStufe", 842, 20, T::UInt8, 20, false},
    {"VersionMajor", 862, 2, T::Int16, 1, false},
    {"VersionMinor", 864, 2, T::Int16, 1, false},
    {"VersionRevision", 866, 2, T::Int16, 1, false},
    {"ErstelltDatum", 868, 8, T::Datum, 1, false},
    {"ErstelltZeit", 876, 8, T::Datum, 1, false},
    {"LetzterBenutzer", 884, 20, T::Text, 1, scr},
    {"Feiertage", 904, 320, T::Datum, 40, false},
    {"AdminOptionen", 1224, 18, T::UInt8, 18, false},
    {"Reserve1", 1242, 2, T::UInt8, 2, false},
    {"Reserve2", 1244, 40, T::Bool16, 20, false},
    {"PersonenZaehler", 1284, 4, T::Int32, 1, false},
    {"Abgleich1", 1288, 1, T::UInt8, 1, false},
    {"Abgleich2", 1289, 1, T::UInt8, 1, false},
    {"Abgleich3", 1290, 1, T::UInt8, 1, false},
    {"Abgleich4", 1291, 1, T::UInt8, 1, false},
    {"Abgleich5", 1292, 1, T::UInt8, 1, false},
    {"Abgleich6", 1293, 1, T::UInt8, 1, false},
    {"Reserve3", 1294, 1, T::UInt8, 1, false},
    {"Reserve4", 1295, 1, T::UInt8, 1, false},
    {"Reserve5", 1296, 1, T::UInt8, 1, false},
    {"Reserve6", 1297, 1, T::UInt8, 1, false},
    {"Reserve7", 1298, 1, T::UInt8, 1, false},
    {"Bezeichnung", 1299, 50, T::Text, 1, scr},
    {"ExklusivBenutzer", 1349, 30, T::Text, 1, false},
    {"Exklusiv", 1379, 2, T::Bool16, 1, false},
    {"ExklusivComputer", 1381, 30, T::Text, 1, false},
    {"BenutzerPersoenlicheDaten", 1411, 40, T::Bool16, 20, false},
    {"Reserve8", 1451, 8464, T::Text, 1, false},
    {"Reserve9", 9915, 1, T::UInt8, 1, false},
    {"Reserve10", 9916, 1, T::UInt8, 1, false},
    {"Reserve11", 9917, 1, T::UInt8, 1, false},
    {"Reserve12", 9918, 1, T::UInt8, 1, false},
    {"Reserve13", 9919, 1, T::UInt8, 1, false},
    {"Reserve14", 9920, 1, T::UInt8, 1, false},
    {"SperreVon", 9921, 160, T::Datum, 20, false},
    {"SperreBis", 10081, 160, T::Datum, 20, false},
    {"SperrenAktiv", 10241, 2, T::Bool16, 1, false},
    {"Kennung", 10243, 51, T::Text, 1, false},
};

const Soll PersonSoll[] = {
    {"DatenbankID", 0, 2, T::Int16, 1, false},
    {"Name", 2, 40, T::Text, 1, scr},
    {"Stammdaten", 42, 280, T::Text, 14, scr},
    {"Email", 322, 40, T::Text, 1, scr},
    {"Urlaubsanspruch", 362, 20, T::Float32, 5, false},
    {"Geburtstag", 382, 8, T::Datum, 1, false},
    {"BeschaeftigtSeit", 390, 8, T::Datum, 1, false},
    {"Aufnahme", 398, 8, T::Datum, 1, false},
    {"Zusatz", 406, 150, T::Text, 1, false},
    {"Kontonummer", 556, 10, T::Text, 1, false},
    {"Bankleitzahl", 566, 8, T::Text, 1, false},
    {"Bankname", 574, 30, T::Text, 1, false},
    {"Einzugsermaechtigung", 604, 2, T::Bool16, 1, false},
    {"ReserveA", 606, 48, T::Datum, 6, false},
    {"ReserveB", 654, 48, T::Datum, 6, false},
    {"UrlaubVon", 702, 240, T::Datum, 30, false},
    {"UrlaubBis", 942, 240, T::Datum, 30, false},
    {"UrlaubTage", 1182, 120, T::Float32, 30, false},
    {"UrlaubReserve", 1302, 30, T::UInt8, 30, false},
    {"UrlaubGenehmigt", 1332, 30, T::UInt8, 30, false},
    {"UrlaubQuittiert", 1362, 30, T::UInt8, 30, false},
    {"UrlaubKostenstelle", 1392, 600, T::Text, 30, false},
    {"FreistellungVon", 1992, 240, T::Datum, 30, false},
    {"FreistellungBis", 2232, 240, T::Datum, 30, false},
    {"FreistellungTage", 2472, 120, T::Float32, 30, false},
    {"FreistellungReserve", 2592, 30, T::UInt8, 30, false},
    {"FreistellungGenehmigt", 2622, 30, T::UInt8, 30, false},
    {"FreistellungQuittiert", 2652, 30, T::UInt8, 30, false},
    {"FreistellungGrund", 2682, 600, T::Text, 30, false},
    {"KrankVon", 3282, 240, T::Datum, 30, false},
    {"KrankBis", 3522, 240, T::Datum, 30, false},
    {"KrankTage", 3762, 120, T::Float32, 30, false},
    {"KrankGrund", 3882, 900, T::Text, 30, scr},
    {"KrankQuittiert", 4782, 30, T::UInt8, 30, false},
    {"RoteListeAm", 4812, 160, T::Datum, 20, false},
    {"RoteListeBis", 4972, 160, T::Datum, 20, false},
    {"RoteListeEintragVon", 5132, 600, T::Text, 20, scr},
    {"RoteListeArt", 5732, 600, T::Text, 20, scr},
    {"RoteListeGrund", 6332, 1000, T::Text, 20, scr},
    {"RoteListeAutoEntfernen", 7332, 40, T::Bool16, 20, false},
    {"RoteListeBearbeitbar", 7372, 40, T::Bool16, 20, false},
    {"TerminDatum", 7412, 160, T::Datum, 20, false},
    {"TerminNachricht", 7572, 1000, T::Text, 20, scr},
    {"FortbildungVon", 8572, 80, T::Datum, 10, false},
    {"FortbildungBis", 8652, 80, T::Datum, 10, false},
    {"FortbildungKosten", 8732, 40, T::Float32, 10, false},
    {"FortbildungGrund", 8772, 300, T::Text, 10, false},
    {"FortbildungOrt", 9072, 300, T::Text, 10, false},
    {"FortbildungKostentraeger", 9372, 300, T::Text, 10, false},
    {"FortbildungSonstiges", 9672, 300, T::Text, 10, false},
    {"DienstreiseVon", 9972, 80, T::Datum, 10, false},
    {"DienstreiseBis", 10052, 80, T::Datum, 10, false},
    {"DienstreiseKosten", 10132, 40, T::Float32, 10, false},
    {"DienstreiseGrund", 10172, 300, T::Text, 10, false},
    {"DienstreiseOrt", 10472, 300, T::Text, 10, false},
    {"DienstreiseFirmaZahlt", 10772, 20, T::Bool16, 10, false},
    {"DienstreiseZusatz", 10792, 300, T::Text, 10, false, 20},
    {"SperreVon", 11092, 160, T::Datum, 20, false},
    {"SperreBis", 11252, 160, T::Datum, 20, false},
    {"SperrenVerwenden", 11412, 1, T::UInt8, 1, false},
    {"LetzteAenderung", 11413, 8, T::Datum, 1, false},
    {"LetzterBenutzer", 11421, 20, T::Text, 1, scr},
    {"VertragBis", 11441, 8, T::Datum, 1, false},
    {"ReserveC", 11449, 6, T::Text, 1, false},
    {"PersonNr", 11455, 4, T::Int32, 1, false},
    {"Arbeitstage", 11459, 7, T::UInt8, 7, false, 1},
    {"Halbtag", 11466, 2, T::UInt8, 2, false},
    {"ReserveD", 11468, 8, T::Text, 1, false},
    {"ReserveE", 11476, 1, T::UInt8, 1, false},
    {"UeberstundenDatum", 11477, 80, T::Datum, 10, false},
    {"UeberstundenStunden", 11557, 40, T::Float32, 10, false},
    {"UeberstundenVerbucht", 11597, 20, T::Bool16, 10, false},
    {"UeberstundenKuerzel", 11617, 30, T::Text, 10, false},
    {"ReserveF", 11647, 48, T::Text, 1, false},
};

template <class Satz, std::size_t N> void layoutPruefen(const std::vector<Feld<Satz>>& felder, const Soll (&soll)[N])
{
    QCOMPARE(felder.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        const Feld<Satz>& f = felder[i];
        const Soll& s = soll[i];
        const QByteArray wo = QByteArray("field ") + s.name;
        QVERIFY2(qstrcmp(f.name, s.name) == 0, wo + " is named " + f.name);
        QVERIFY2(f.offset == s.offset, wo + " offset " + QByteArray::number(f.offset));
        QVERIFY2(f.groesse() == s.groesse, wo + " size " + QByteArray::number(f.groesse()));
        QVERIFY2(f.typ == s.typ, wo + " type");
        QVERIFY2(f.verschluesselt == s.verschluesselt, wo + " scrambled flag");
        QVERIFY2(f.ersterIndex == s.ersterIndex, wo + " first index");
        QVERIFY2(f.anzahl == s.anzahl, wo + " count " + QByteArray::number(f.anzahl));
        // Reserved fields are kept as raw bytes, so that a record read and written back stays identical.
        QVERIFY2(f.reserviert == QByteArray(s.name).contains("Reserve"), wo + " reserved flag");
    }
}

template <class Satz> void lueckenlosPruefen(const std::vector<Feld<Satz>>& felder, int ende)
{
    int erwartet = 0;
    QSet<QByteArray> namen;
    for (const auto& f : felder) {
        QVERIFY2(f.offset == erwartet, QByteArray(f.name) + " starts at " + QByteArray::number(f.offset) +
                                           ", expected " + QByteArray::number(erwartet));
        QVERIFY2(f.groesse() > 0, f.name);
        QVERIFY2(f.elementGroesse * f.anzahl == f.groesse(), f.name);
        erwartet = f.offset + f.groesse();
        QVERIFY2(!namen.contains(f.name), QByteArray("duplicate name ") + f.name);
        namen.insert(f.name);
    }
    QCOMPARE(erwartet, ende);
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray muster(int n, int start)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(start + i * 7);
    return b;
}

double doubleBei(const QByteArray& daten, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(daten.constData() + offset);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

QByteArray beispielDatei()
{
    QFile f(QStringLiteral(TAVINOR_TESTDATEN "/beispiel.upd"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool hatUndefiniertesByte(const QByteArray& text)
{
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return true;
    }
    return false;
}

const QByteArray LeerBytes = hex("00 00 00 00 40 D5 E1 C0");

// Arbitrary bytes decoded and written back: each date reads as a real date or as the empty date, and
// every field that is neither date nor text nor flag comes back unchanged.
template <class Satz>
void beliebigeBytesPruefen(const std::vector<Feld<Satz>>& felder, const QByteArray& roh, const Satz& satz,
                           const QByteArray& geschrieben)
{
    QCOMPARE(geschrieben.size(), roh.size());
    for (const auto& f : felder) {
        for (int i = 0; i < f.anzahl; ++i) {
            const int offset = f.offset + i * f.elementGroesse;
            const QByteArray vorher = roh.mid(offset, f.elementGroesse);
            const QByteArray nachher = geschrieben.mid(offset, f.elementGroesse);
            const QByteArray wo = QByteArray(f.name) + '[' + QByteArray::number(i) + ']';
            if (f.reserviert || f.typ == T::Int16 || f.typ == T::Int32 || f.typ == T::UInt8 || f.typ == T::Float32) {
                QVERIFY2(nachher == vorher, wo);
            } else if (f.typ == T::Datum) {
                const QDateTime d = *static_cast<const QDateTime*>(f.element(satz, i));
                const double wert = doubleBei(roh, offset);
                QVERIFY2(d.isValid(), wo);
                QVERIFY2(d.date().year() >= 100 && d.date().year() <= 9999, wo);
                if (!std::isfinite(wert) || wert <= -657435.0 || wert >= 2958466.0) {
                    // Outside the years 100 to 9999.
                    QVERIFY2(d == kodierung::leeresDatum(), wo);
                    QVERIFY2(nachher == LeerBytes, wo);
                } else if (wert >= 0.0 || wert <= -1.0) {
                    // Within a millisecond of the stored day number (between -1 and 0 the sign of the day is lost).
                    QVERIFY2(std::fabs(kodierung::oleAusDatum(d) - wert) < 1.0 / 86400000.0, wo);
                }
            } else if (f.typ == T::Bool16) {
                const bool b = *static_cast<const bool*>(f.element(satz, i));
                QVERIFY2(b == (vorher != hex("00 00")), wo);
                QVERIFY2(nachher == (b ? hex("FF FF") : hex("00 00")), wo);
            } else {
                QVERIFY2(static_cast<const QString*>(f.element(satz, i))->size() == f.elementGroesse, wo);
                if (!hatUndefiniertesByte(vorher))
                    QVERIFY2(nachher == vorher, wo);
            }
        }
    }
}

} // namespace

class TestSatzfelder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKopf();
    void layoutPerson();
    void lueckenlos();
    void personBytes_data();
    void personBytes();
    void kopfBytes_data();
    void kopfBytes();
    void beispielLesen();
    void beispielRundreise_data();
    void beispielRundreise();
    void kurzeDatenLesenNullen();
    void allesFF();
    void zufallsbytes_data();
    void zufallsbytes();

private:
    QByteArray m_personBytes;
    QByteArray m_kopfBytes;
    QByteArray m_beispiel;
};

void TestSatzfelder::initTestCase()
{
    PersonDatensatz p;
    p.DatenbankID = 0x1234;
    p.Name = u"Äb"_s;
    p.Stammdaten[13] = u"Gehalt"_s;
    p.Urlaubsanspruch[0] = 30.0f;
    p.Urlaubsanspruch[4] = 1.5f;
    p.Geburtstag = datum(2000, 1, 1);
    p.UrlaubVon[0] = datum(2026, 8, 3);
    p.UrlaubVon[29] = datum(2000, 1, 1);
    p.UrlaubGenehmigt[29] = 1;
    p.UrlaubQuittiert[0] = 1;
    p.KrankGrund[29] = u"Z"_s;
    p.RoteListeBearbeitbar[0] = false;
    p.TerminDatum[19] = datum(2000, 1, 1, 18);
    p.DienstreiseFirmaZahlt[9] = false;
    p.DienstreiseZusatz[0] = u"Zwanzig"_s;
    p.DienstreiseZusatz[9] = u"Neunundzwanzig"_s;
    p.LetzteAenderung = datum(2026, 12, 13, 14, 5, 37);
    p.PersonNr = 0x01020304;
    p.Arbeitstage = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    p.Halbtag = {0x88, 0x99};
    p.UeberstundenStunden[0] = -2.5f;
    p.UeberstundenVerbucht[9] = true;
    p.UeberstundenKuerzel[9] = u"ABCD"_s;
    p.ReserveF = muster(48, 1);
    m_personBytes = satzfelder::personSchreiben(p);

    KopfDatensatz k;
    k.DatenbankID = -2;
    k.BenutzerName[19] = u"Zoe"_s;
    k.BenutzerStufe[19] = 8;
    k.VersionRevision = 5;
    k.Feiertage[0] = kodierung::leeresDatum();
    k.Feiertage[39] = datum(2000, 1, 1);
    k.AdminOptionen[17] = 1;
    k.PersonenZaehler = 70000;
    k.Abgleich6 = 1;
    k.Exklusiv = true;
    k.ExklusivComputer = u"PC-B"_s;
    k.BenutzerPersoenlicheDaten[19] = true;
    k.SperreBis[19] = datum(2026, 8, 3);
    k.SperrenAktiv = true;
    k.Kennung = QString(50, u'K') + u'!';
    m_kopfBytes = satzfelder::kopfSchreiben(k);

    m_beispiel = beispielDatei();
    QCOMPARE(m_beispiel.size(), 2 * SatzLaenge + PersonDatensatz::Groesse);
}

void TestSatzfelder::layoutKopf()
{
    layoutPruefen(satzfelder::kopfFelder(), KopfSoll);
}

void TestSatzfelder::layoutPerson()
{
    layoutPruefen(satzfelder::personFelder(), PersonSoll);
}

void TestSatzfelder::lueckenlos()
{
    QCOMPARE(KopfDatensatz::Groesse, 10294);
    QCOMPARE(PersonDatensatz::Groesse, 11695);
    lueckenlosPruefen(satzfelder::kopfFelder(), 10294);
    lueckenlosPruefen(satzfelder::personFelder(), 11695);
}

void TestSatzfelder::personBytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("DatenbankID") << 0 << hex("34 12");
    QTest::newRow("Name, Windows-1252, aufgefuellt") << 2 << hex("C4 62 20");
    QTest::newRow("Name, letztes byte") << 41 << hex("20");
    QTest::newRow("Stammdaten(13)") << 302 << QByteArray("Gehalt ");
    QTest::newRow("Urlaubsanspruch(0)") << 362 << hex("00 00 F0 41");
    QTest::newRow("Urlaubsanspruch(4)") << 378 << hex("00 00 C0 3F");
    QTest::newRow("Geburtstag") << 382 << hex("00 00 00 00 C0 D5 E1 40");
    QTest::newRow("BeschaeftigtSeit leer") << 390 << LeerBytes;
    QTest::newRow("UrlaubVon(0)") << 702 << hex("00 00 00 00 A0 93 E6 40");
    QTest::newRow("UrlaubVon(29)") << 934 << hex("00 00 00 00 C0 D5 E1 40");
    QTest::newRow("UrlaubBis(0) leer") << 942 << LeerBytes;
    QTest::newRow("UrlaubGenehmigt(29), UrlaubQuittiert(0)") << 1361 << hex("01 01");
    QTest::newRow("KrankGrund(29)") << 4752 << QByteArray("Z ");
    QTest::newRow("RoteListeBearbeitbar(0) und (1)") << 7372 << hex("00 00 FF FF");
    QTest::newRow("RoteListeBearbeitbar(19)") << 7410 << hex("FF FF");
    QTest::newRow("TerminDatum(19)") << 7564 << hex("00 00 00 00 D8 D5 E1 40");
    QTest::newRow("DienstreiseFirmaZahlt(0)") << 10772 << hex("FF FF");
    QTest::newRow("DienstreiseFirmaZahlt(9)") << 10790 << hex("00 00");
    QTest::newRow("DienstreiseZusatz(20)") << 10792 << QByteArray("Zwanzig ");
    QTest::newRow("DienstreiseZusatz(29)") << 11062 << QByteArray("Neunundzwanzig ");
    QTest::newRow("SperrenVerwenden neu") << 11412 << hex("01");
    QTest::newRow("LetzteAenderung") << 11413 << hex("C6 87 9E CA 32 A4 E6 40");
    QTest::newRow("PersonNr") << 11455 << hex("04 03 02 01");
    QTest::newRow("Arbeitstage(1) Sonntag bis (7)") << 11459 << hex("11 22 33 44 55 66 77");
    QTest::newRow("Halbtag") << 11466 << hex("88 99");
    QTest::newRow("UeberstundenStunden(0)") << 11557 << hex("00 00 20 C0");
    QTest::newRow("UeberstundenVerbucht(9)") << 11615 << hex("FF FF");
    QTest::newRow("UeberstundenKuerzel(9) gekuerzt") << 11644 << QByteArray("ABC") + muster(3, 1);
    QTest::newRow("ReserveF, letztes byte") << 11694 << muster(48, 1).right(1);
}

void TestSatzfelder::personBytes()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QCOMPARE(m_personBytes.size(), PersonDatensatz::Groesse);
    QCOMPARE(m_personBytes.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
}

void TestSatzfelder::kopfBytes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("DatenbankID") << 0 << hex("FE FF");
    QTest::newRow("BenutzerName(19)") << 822 << QByteArray("Zoe ");
    QTest::newRow("BenutzerName(19) endet, BenutzerStufe(0)") << 841 << hex("20 00");
    QTest::newRow("BenutzerStufe(19)") << 861 << hex("08");
    QTest::newRow("VersionRevision") << 866 << hex("05 00");
    QTest::newRow("Feiertage(0) leer") << 904 << LeerBytes;
    QTest::newRow("Feiertage(39)") << 1216 << hex("00 00 00 00 C0 D5 E1 40");
    QTest::newRow("AdminOptionen(17)") << 1241 << hex("01");
    QTest::newRow("PersonenZaehler") << 1284 << hex("70 11 01 00");
    QTest::newRow("Abgleich5, Abgleich6") << 1292 << hex("00 01");
    QTest::newRow("Exklusiv") << 1379 << hex("FF FF");
    QTest::newRow("ExklusivComputer") << 1381 << QByteArray("PC-B ");
    QTest::newRow("BenutzerPersoenlicheDaten(19)") << 1449 << hex("FF FF");
    QTest::newRow("Reserve8 neu: blanks") << 1451 << QByteArray(8, ' ');
    QTest::newRow("SperreBis(19)") << 10233 << hex("00 00 00 00 A0 93 E6 40");
    QTest::newRow("SperrenAktiv") << 10241 << hex("FF FF");
    QTest::newRow("Kennung") << 10243 << QByteArray(50, 'K') + '!';
}

void TestSatzfelder::kopfBytes()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QCOMPARE(m_kopfBytes.size(), KopfDatensatz::Groesse);
    QCOMPARE(m_kopfBytes.mid(offset, bytes.size()).toHex(' '), bytes.toHex(' '));
}

void TestSatzfelder::beispielLesen()
{
    // The committed sample decodes to what was written into it.
    const KopfDatensatz k = satzfelder::kopfLesen(m_beispiel.left(KopfDatensatz::Groesse));
    QCOMPARE(k.DatenbankID, qint16(4711));
    QCOMPARE(Crypto::Klartext(k.Bezeichnung), u"Beispieldatenbank Nord"_s);
    QCOMPARE(Crypto::Klartext(k.AdminName), u"Chef"_s);
    QCOMPARE(Crypto::Klartext(k.BenutzerName[0]), u"Meier"_s);
    QCOMPARE(Crypto::Klartext(k.BenutzerName[19]), u"Zoe"_s);
    QVERIFY(Crypto::Klartext(k.BenutzerName[1]).isEmpty());
    QCOMPARE(k.BenutzerStufe[19], quint8(8));
    QCOMPARE(k.VersionMinor, qint16(3));
    QCOMPARE(k.ErstelltDatum, datum(2026, 12, 13));
    QCOMPARE(k.ErstelltZeit.time(), QTime(14, 5));
    QCOMPARE(k.Feiertage[1], datum(2026, 12, 26));
    QVERIFY(kodierung::istLeer(k.Feiertage[2]));
    QCOMPARE(k.PersonenZaehler, 2);
    QVERIFY(k.SperrenAktiv);
    QVERIFY(!k.Exklusiv);
    QVERIFY(k.BenutzerPersoenlicheDaten[0]);
    QVERIFY(!k.BenutzerPersoenlicheDaten[1]);
    QCOMPARE(k.Kennung.size(), 51);

    const PersonDatensatz a = satzfelder::personLesen(m_beispiel.mid(SatzLaenge, PersonDatensatz::Groesse));
    QCOMPARE(Crypto::Klartext(a.Name), u"Mustermann, Erika"_s);
    QCOMPARE(Crypto::Klartext(a.Stammdaten[4]), u"Köln"_s);
    QCOMPARE(Crypto::Klartext(a.Email), u"erika.mustermann@example.org"_s);
    QCOMPARE(kodierung::trimmen(a.Zusatz), u"Teilzeit Mo–Fr, „Gleitzeit“ – 80 €"_s);
    QCOMPARE(a.Urlaubsanspruch[2], 3.5f);
    QCOMPARE(a.UrlaubVon[0], datum(2026, 8, 3));
    QCOMPARE(a.UrlaubTage[1], 0.5f);
    QCOMPARE(Crypto::Klartext(a.RoteListeGrund[0]), u"Verspätung"_s);
    QVERIFY(!a.RoteListeBearbeitbar[0]);
    QVERIFY(a.RoteListeBearbeitbar[1]);
    QCOMPARE(a.TerminDatum[0], datum(2026, 12, 20, 9, 30));
    QCOMPARE(kodierung::trimmen(a.DienstreiseZusatz[0]), u"Zusatz zwanzig"_s);
    QVERIFY(!a.DienstreiseFirmaZahlt[3]);
    QVERIFY(a.DienstreiseFirmaZahlt[2]);
    QCOMPARE(a.LetzteAenderung, datum(2026, 12, 13, 14, 5, 37));
    QCOMPARE(a.PersonNr, 1);
    QCOMPARE(a.Arbeitstage, (std::array<quint8, 7>{0, 1, 1, 1, 1, 1, 0}));
    QCOMPARE(kodierung::trimmen(a.UeberstundenKuerzel[0]), u"ÜSt"_s);

    const PersonDatensatz b = satzfelder::personLesen(m_beispiel.mid(2 * SatzLaenge));
    QCOMPARE(Crypto::Klartext(b.Name), u"Müller-Lüdenscheid, Jürgen"_s);
    QCOMPARE(b.PersonNr, 2);
    QCOMPARE(b.UrlaubVon[29], datum(2026, 7, 20));
    QVERIFY(kodierung::istLeer(b.UrlaubVon[0]));
    QCOMPARE(b.SperrenVerwenden, quint8(0));
}

void TestSatzfelder::beispielRundreise_data()
{
    QTest::addColumn<int>("satz");
    QTest::newRow("kopf") << 1;
    QTest::newRow("person 1") << 2;
    QTest::newRow("person 2") << 3;
}

void TestSatzfelder::beispielRundreise()
{
    QFETCH(int, satz);
    const QByteArray slot = m_beispiel.mid((satz - 1) * SatzLaenge, SatzLaenge);
    QByteArray geschrieben;
    int groesse = 0;
    if (satz == 1) {
        groesse = KopfDatensatz::Groesse;
        geschrieben = satzfelder::kopfSchreiben(satzfelder::kopfLesen(slot));
    } else {
        groesse = PersonDatensatz::Groesse;
        geschrieben = satzfelder::personSchreiben(satzfelder::personLesen(slot));
    }
    const QByteArray original = slot.left(groesse);
    QCOMPARE(geschrieben.size(), groesse);
    for (int i = 0; i < groesse; ++i) {
        if (geschrieben.at(i) != original.at(i))
            QFAIL(qPrintable(QStringLiteral("first difference at offset %1").arg(i)));
    }
}

void TestSatzfelder::kurzeDatenLesenNullen()
{
    // Bytes beyond the data read as zero.
    const PersonDatensatz p = satzfelder::personLesen(QByteArray(100, '\xFF'));
    QCOMPARE(p.DatenbankID, qint16(-1));
    QCOMPARE(p.Name, QString(40, QChar(0xFF)));
    QCOMPARE(kodierung::trimmen(p.Stammdaten[2]), QString(18, QChar(0xFF)));
    QCOMPARE(p.PersonNr, 0);
    QCOMPARE(p.UrlaubVon[0], datum(1899, 12, 30));
    QVERIFY(!p.DienstreiseFirmaZahlt[0]);
    QCOMPARE(p.ReserveF, QByteArray(48, '\0'));

    const KopfDatensatz k = satzfelder::kopfLesen(QByteArray());
    QCOMPARE(k.DatenbankID, qint16(0));
    QVERIFY(!k.Exklusiv);
}

void TestSatzfelder::allesFF()
{
    const QByteArray person(PersonDatensatz::Groesse, '\xFF');
    const PersonDatensatz p = satzfelder::personLesen(person);
    for (const QDateTime& d : p.UrlaubVon)
        QCOMPARE(d, kodierung::leeresDatum());
    QVERIFY(p.Einzugsermaechtigung);
    QCOMPARE(p.PersonNr, -1);
    beliebigeBytesPruefen(satzfelder::personFelder(), person, p, satzfelder::personSchreiben(p));

    const QByteArray kopf(KopfDatensatz::Groesse, '\xFF');
    const KopfDatensatz k = satzfelder::kopfLesen(kopf);
    QVERIFY(k.Exklusiv);
    QCOMPARE(k.ErstelltDatum, kodierung::leeresDatum());
    beliebigeBytesPruefen(satzfelder::kopfFelder(), kopf, k, satzfelder::kopfSchreiben(k));
}

void TestSatzfelder::zufallsbytes_data()
{
    QTest::addColumn<quint32>("saat");
    for (quint32 saat : {1u, 2u, 3u, 20261213u, 0xDEADBEEFu})
        QTest::addRow("saat %u", saat) << saat;
}

void TestSatzfelder::zufallsbytes()
{
    QFETCH(quint32, saat);
    QRandomGenerator zufall(saat);
    auto zufallsbytes = [&](const auto& felder, int n) {
        QByteArray b(n, '\0');
        for (int i = 0; i < n; ++i)
            b[i] = static_cast<char>(zufall.bounded(256));
        // Half of the dates get a plausible day number, a little beyond both ends of the years 100 to 9999,
        // so that decoding real dates is checked as well as noise.
        for (const auto& f : felder) {
            for (int i = 0; f.typ == T::Datum && i < f.anzahl; ++i) {
                if (zufall.bounded(2) == 0)
                    continue;
                const double wert = -700000.0 + zufall.bounded(3700000.0);
                quint64 bits;
                std::memcpy(&bits, &wert, sizeof bits);
                qToLittleEndian(bits, b.data() + f.offset + i * f.elementGroesse);
            }
        }
        return b;
    };

    const QByteArray person = zufallsbytes(satzfelder::personFelder(), PersonDatensatz::Groesse);
    const PersonDatensatz p = satzfelder::personLesen(person);
    beliebigeBytesPruefen(satzfelder::personFelder(), person, p, satzfelder::personSchreiben(p));

    const QByteArray kopf = zufallsbytes(satzfelder::kopfFelder(), KopfDatensatz::Groesse);
    const KopfDatensatz k = satzfelder::kopfLesen(kopf);
    beliebigeBytesPruefen(satzfelder::kopfFelder(), kopf, k, satzfelder::kopfSchreiben(k));
}

QTEST_GUILESS_MAIN(TestSatzfelder)
#include "tst_satzfelder.moc"
