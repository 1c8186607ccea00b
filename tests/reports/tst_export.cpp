#include "Auswertungsdatei.h"
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/Kodierung.h"
#include "reports/Auswertung.h"
#include "reports/Export.h"

#include <cmath>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using auswertungsdatei::tag;
using namespace Qt::StringLiterals;

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eintraegeDesJahres_data();
    void eintraegeDesJahres();
    void krankmeldungenNurMitEinsicht();
    void csv();
    void csvOhneFormeln_data();
    void csvOhneFormeln();
    void icsMitEchtemParser();
    void icsZeilenUndEscapes();
    void icsGenau();
    void tageWieGeschrieben_data();
    void tageWieGeschrieben();

private:
    std::optional<std::vector<Export::Eintrag>> lesen(int jahr, const Export::Arten& arten,
                                                      const std::optional<QString>& person = {}, int stufe = 8)
    {
        DatenZugriff z(m_ordner.filePath(u"firma.upd"_s), m_arbeitsplatz);
        if (!z.DatenbankOeffnen().ok())
            return std::nullopt;
        testanmeldung::als(z, stufe);
        auto e = Export::EintraegeLesen(z, jahr, arten, person);
        z.DatenbankSchliessen();
        return e;
    }

    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{u"PC-A"_s, u"anna"_s};
};

void TestExport::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    KopfDatensatz k = auswertungsdatei::kopf();
    PersonDatensatz a = auswertungsdatei::person(u"Krause, Tim"_s);
    a.DatenbankID = 4711;
    a.PersonNr = 12;
    a.UrlaubVon[0] = tag(2026, 3, 2);
    a.UrlaubBis[0] = tag(2026, 3, 6);
    a.UrlaubTage[0] = 4.5F;
    a.UrlaubGenehmigt[0] = 1;
    a.UrlaubKostenstelle[0] = u"KST; \"Nord\""_s;
    a.UrlaubVon[1] = tag(2025, 12, 29); // over the turn of the year: in both years
    a.UrlaubBis[1] = tag(2026, 1, 2);
    a.UrlaubTage[1] = 3.0F;
    a.UrlaubVon[2] = tag(2025, 7, 1); // last year only
    a.UrlaubBis[2] = tag(2025, 7, 3);
    a.UrlaubVon[4] = tag(2026, 8, 3); // no end: the start day alone
    a.KrankVon[0] = tag(2026, 2, 9);
    a.KrankBis[0] = tag(2026, 2, 10);
    a.KrankTage[0] = 2.0F;
    a.KrankGrund[0] = Crypto::Verschluesseln(u"Grippe"_s);
    a.FortbildungVon[3] = tag(2026, 5, 5);
    a.FortbildungBis[3] = tag(2026, 5, 7);
    a.FortbildungGrund[3] = u"Erste Hilfe"_s;
    a.FortbildungOrt[3] = u"Köln"_s;
    PersonDatensatz b = auswertungsdatei::person(u"Ähnlich-Überlang, Maximiliane-Josephine"_s);
    b.DatenbankID = 4711;
    b.PersonNr = 13;
    b.FreistellungVon[0] = tag(2026, 6, 1);
    b.FreistellungBis[0] = tag(2026, 6, 1);
    b.FreistellungTage[0] = 0.5F;
    b.FreistellungGrund[0] = u"Umzug, Teil 1\\2"_s;
    b.DienstreiseVon[0] = tag(2026, 12, 31);
    b.DienstreiseBis[0] = tag(2027, 1, 2);
    b.DienstreiseGrund[0] = u"Messe"_s;
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(u"firma.upd"_s), k, {a, b}));
}

void TestExport::eintraegeDesJahres_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QStringList>("erwartet");
    QTest::newRow("2026, Vorgabe")
        << 2026 << QString()
        << QStringList{u"Krause, Tim|Urlaub|0|02.03.2026|06.03.2026"_s,
                       u"Krause, Tim|Urlaub|1|29.12.2025|02.01.2026"_s,
                       u"Krause, Tim|Urlaub|4|03.08.2026|03.08.2026"_s,
                       u"Krause, Tim|Fortbildung|3|05.05.2026|07.05.2026"_s,
                       u"Ähnlich-Überlang, Maximiliane-Josephine|Freistellung|0|01.06.2026|01.06.2026"_s,
                       u"Ähnlich-Überlang, Maximiliane-Josephine|Dienstreise|0|31.12.2026|02.01.2027"_s};
    QTest::newRow("2025") << 2025 << QString()
                          << QStringList{u"Krause, Tim|Urlaub|1|29.12.2025|02.01.2026"_s,
                                         u"Krause, Tim|Urlaub|2|01.07.2025|03.07.2025"_s};
    QTest::newRow("eine Person")
        << 2027 << u"Ähnlich-Überlang, Maximiliane-Josephine"_s
        << QStringList{u"Ähnlich-Überlang, Maximiliane-Josephine|Dienstreise|0|31.12.2026|02.01.2027"_s};
    QTest::newRow("unbekannte Person") << 2026 << u"Krause"_s << QStringList{};
}

void TestExport::eintraegeDesJahres()
{
    QFETCH(int, jahr);
    QFETCH(QString, person);
    QFETCH(QStringList, erwartet);
    const auto e = lesen(jahr, Export::Vorgabe(), person.isEmpty() ? std::nullopt : std::optional(person));
    QVERIFY(e);
    QStringList gelesen;
    for (const Export::Eintrag& x : *e) {
        gelesen << u"%1|%2|%3|%4|%5"_s.arg(x.person, Export::Name(x.art))
                       .arg(x.index)
                       .arg(x.von.toString(u"dd.MM.yyyy"_s), x.bis.toString(u"dd.MM.yyyy"_s));
    }
    QCOMPARE(gelesen, erwartet);
}

void TestExport::krankmeldungenNurMitEinsicht()
{
    Export::Arten arten{};
    arten[Export::Krank] = true;
    // Level 5 has no view of personal data: nothing is read at all.
    QVERIFY(!lesen(2026, arten, {}, 5));
    const auto e = lesen(2026, arten, {}, 6);
    QVERIFY(e);
    QCOMPARE(e->size(), std::size_t(1));
    QCOMPARE(e->front().bemerkung, u"Grippe"_s);
    QCOMPARE(e->front().tage, std::optional<double>(2.0));
    // The default leaves them out, whatever the level.
    QVERIFY(!Export::Vorgabe()[Export::Krank]);
}

void TestExport::csv()
{
    const auto e = lesen(2026, Export::Vorgabe(), u"Krause, Tim"_s);
    QVERIFY(e);
    const QByteArray csv = Export::Csv({e->at(0), e->at(2), e->at(3)});
    QCOMPARE(csv, "\xEF\xBB\xBFPerson;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung\r\n"
                  "Krause, Tim;Urlaub;02.03.2026;06.03.2026;4,5;ja;nein;\"KST; \"\"Nord\"\"\"\r\n"
                  "Krause, Tim;Urlaub;03.08.2026;03.08.2026;0;nein;nein;\r\n"
                  "Krause, Tim;Fortbildung;05.05.2026;07.05.2026;;;;Erste Hilfe (Köln)\r\n"_ba);
}

void TestExport::csvOhneFormeln_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zelle");
    QTest::newRow("gleich") << u"=1+1"_s << u"'=1+1"_s;
    QTest::newRow("plus") << u"+49 30 123"_s << u"'+49 30 123"_s;
    QTest::newRow("minus") << u"-5"_s << u"'-5"_s;
    QTest::newRow("at") << u"@SUMME(A1)"_s << u"'@SUMME(A1)"_s;
    QTest::newRow("befehl") << u"=cmd|' /C calc'!A0"_s << u"'=cmd|' /C calc'!A0"_s;
    QTest::newRow("tabulator") << u"\t=1"_s << u"'\uFFFD=1"_s;
    QTest::newRow("mitten im text") << u"a=b"_s << u"a=b"_s;
    QTest::newRow("steuerzeichen") << u"a\x1b[2Jb"_s << u"a\uFFFD[2Jb"_s;
}

void TestExport::csvOhneFormeln()
{
    QFETCH(QString, text);
    QFETCH(QString, zelle);
    Export::Eintrag e;
    e.person = text;
    e.art = Export::Urlaub;
    e.von = QDate(2026, 3, 2);
    e.bis = QDate(2026, 3, 3);
    e.tage = -1.5;
    e.genehmigt = true;
    e.quittiert = false;
    e.bemerkung = text;
    const QString zeile = QString::fromUtf8(Export::Csv({e})).section(u"\r\n"_s, 1, 1);
    // The name and the note protected; the number and date columns as they are.
    QCOMPARE(zeile, u"%1;Urlaub;02.03.2026;03.03.2026;-1,5;ja;nein;%1"_s.arg(zelle));
}

void TestExport::icsMitEchtemParser()
{
    const QString python = u"/usr/bin/python3"_s;
    if (QProcess::execute(python, {u"-c"_s, u"import icalendar"_s}) != 0)
        QSKIP("python3-icalendar is not installed");
    const auto e = lesen(2026, Export::Vorgabe());
    QVERIFY(e);
    const QString datei = m_ordner.filePath(u"a.ics"_s);
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Export::Ics(*e, QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC)));
    f.close();
    const QString skript = uR"(
import json, sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
out = []
for ev in cal.walk('VEVENT'):
    out.append({'uid': str(ev['UID']), 'start': ev.decoded('DTSTART').isoformat(),
                'end': ev.decoded('DTEND').isoformat(), 'summary': str(ev['SUMMARY']),
                'description': str(ev.get('DESCRIPTION', ''))})
print(json.dumps(out))
)"_s;
    QProcess p;
    p.start(python, {u"-c"_s, skript, datei});
    QVERIFY(p.waitForFinished(30000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QJsonArray events = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    QCOMPARE(events.size(), 6);
    const QJsonObject erster = events.at(0).toObject();
    QCOMPARE(erster[u"uid"_s].toString(), u"4711-12-vacation-1@tavinor"_s);
    QCOMPARE(erster[u"start"_s].toString(), u"2026-03-02"_s);
    QCOMPARE(erster[u"end"_s].toString(), u"2026-03-07"_s); // exclusive
    QCOMPARE(erster[u"summary"_s].toString(), u"Urlaub – Krause, Tim"_s);
    QCOMPARE(erster[u"description"_s].toString(), u"Tage: 4,5\ngenehmigt: ja\nquittiert: nein\nKST; \"Nord\""_s);
    const QJsonObject freistellung = events.at(4).toObject();
    QCOMPARE(freistellung[u"summary"_s].toString(), u"Freistellung – Ähnlich-Überlang, Maximiliane-Josephine"_s);
    QVERIFY(freistellung[u"description"_s].toString().endsWith(u"Umzug, Teil 1\\2"_s));
    QCOMPARE(events.at(5).toObject()[u"end"_s].toString(), u"2027-01-03"_s);
    // A second export gives the same UIDs: a calendar updates instead of adding.
    const auto nochmal = lesen(2026, Export::Vorgabe());
    QCOMPARE(Export::Ics(*nochmal, QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC)),
             Export::Ics(*e, QDateTime(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC)));
}

void TestExport::icsZeilenUndEscapes()
{
    Export::Eintrag e;
    e.person = u"Ähnlich-Überlang, Maximiliane-Josephine"_s;
    e.art = Export::Freistellung;
    e.von = QDate(2026, 6, 1);
    e.bis = e.von;
    e.bemerkung = QString(40, u'ü') + u";,\\"_s;
    const QByteArray ics = Export::Ics({e}, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    QVERIFY(!ics.contains("\n\n") && ics.count('\n') == ics.count("\r\n"));
    for (const QByteArray& zeile : ics.split('\n')) {
        QVERIFY2(zeile.size() <= 76, zeile.constData());     // 75 octets and the CR
        QVERIFY(QString::fromUtf8(zeile).toUtf8() == zeile); // no fold inside a character
    }
    // Unfolded, the text is escaped as the format asks.
    QByteArray entfaltet = ics;
    entfaltet.replace("\r\n ", "");
    QVERIFY(entfaltet.contains(QString(40, u'ü').toUtf8() + "\\;\\,\\\\"));
}

// The whole object, byte for byte: numbers with a decimal comma, missing and present flags, line breaks, control
// characters, characters of two to four octets and a stray surrogate in the text, a line folded several times,
// a person without a name and entries without any description.
void TestExport::icsGenau()
{
    Export::Eintrag urlaub{u"Krause, Tim"_s, 4711, 12, Export::Urlaub, 0, QDate(2026, 3, 2), QDate(2026, 3, 6),
                           4.5, true, false, u"KST; \"Nord\""_s};
    const QString name = u"Zoë 😀, Ähnlich"_s;
    Export::Eintrag krank{name, -3, 7, Export::Krank, 29, QDate(2026, 12, 31), QDate(2027, 1, 2), 0.25, {}, true,
                          u"Zeile 1\r\nZeile 2\tTab\\ "_s + QString(30, u'€') + QChar(0xD800) + u"; Ende, gut"_s};
    Export::Eintrag fortbildung{name, -3, 7, Export::Fortbildung, 1, QDate(2026, 5, 5), QDate(2026, 5, 7), {}, {}, {},
                                {}};
    Export::Eintrag dienstreise{{}, 0, 0, Export::Dienstreise, 19, QDate(2026, 8, 1), QDate(2026, 8, 1), {}, {}, {},
                                u"\r"_s};
    const QByteArray ics =
        Export::Ics({urlaub, krank, fortbildung, dienstreise}, QDateTime(QDate(2026, 12, 13), QTime(8, 5, 9), Qt::UTC));
    const QByteArray erwartet =
        "BEGIN:VCALENDAR\r\n"
        "VERSION:2.0\r\n"
        "PRODID:-//TAVINOR//Abwesenheiten//DE\r\n"
        "CALSCALE:GREGORIAN\r\n"
        "METHOD:PUBLISH\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:4711-12-vacation-1@tavinor\r\n"
        "DTSTAMP:20261213T080509Z\r\n"
        "DTSTART;VALUE=DATE:20260302\r\n"
        "DTEND;VALUE=DATE:20260307\r\n"
        "SUMMARY:Urlaub \xE2\x80\x93 Krause\\, Tim\r\n"
        "DESCRIPTION:Tage: 4\\,5\\ngenehmigt: ja\\nquittiert: nein\\nKST\\; \"Nord\"\r\n"
        "CATEGORIES:Urlaub\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:-3-7-sick-30@tavinor\r\n"
        "DTSTAMP:20261213T080509Z\r\n"
        "DTSTART;VALUE=DATE:20261231\r\n"
        "DTEND;VALUE=DATE:20270103\r\n"
        "SUMMARY:Krankmeldung \xE2\x80\x93 Zo\xC3\xAB \xF0\x9F\x98\x80\\, \xC3\x84hnlich\r\n"
        "DESCRIPTION:Tage: 0\\,25\\nquittiert: ja\\nZeile 1\\nZeile 2 Tab\\\\ \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\r\n"
        " \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\r\n"
        " \xE2\x82\xAC\xE2\x82\xAC?\\; Ende\\, gut\r\n"
        "CATEGORIES:Krankmeldung\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:-3-7-training-2@tavinor\r\n"
        "DTSTAMP:20261213T080509Z\r\n"
        "DTSTART;VALUE=DATE:20260505\r\n"
        "DTEND;VALUE=DATE:20260508\r\n"
        "SUMMARY:Fortbildung \xE2\x80\x93 Zo\xC3\xAB \xF0\x9F\x98\x80\\, \xC3\x84hnlich\r\n"
        "CATEGORIES:Fortbildung\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "END:VEVENT\r\n"
        "BEGIN:VEVENT\r\n"
        "UID:0-0-trips-20@tavinor\r\n"
        "DTSTAMP:20261213T080509Z\r\n"
        "DTSTART;VALUE=DATE:20260801\r\n"
        "DTEND;VALUE=DATE:20260802\r\n"
        "SUMMARY:Dienstreise \xE2\x80\x93 \r\n"
        "DESCRIPTION:\r\n"
        "CATEGORIES:Dienstreise\r\n"
        "TRANSP:TRANSPARENT\r\n"
        "END:VEVENT\r\n"
        "END:VCALENDAR\r\n"_ba;
    QCOMPARE(ics, erwartet);
}

void TestExport::tageWieGeschrieben_data()
{
    QTest::addColumn<float>("wert");
    QTest::addColumn<double>("erwartet");
    QTest::newRow("ganz") << 5.0F << 5.0;
    QTest::newRow("halb") << 4.5F << 4.5;
    QTest::newRow("viertel negativ") << -2.75F << -2.75;
    QTest::newRow("null") << 0.0F << 0.0;
    QTest::newRow("zehntel") << 0.1F << 0.1;
    QTest::newRow("drittel") << 1.0F / 3.0F << 0.33333334;
    QTest::newRow("groß") << 1234567.5F << 1234567.5;
    QTest::newRow("sehr groß") << 3.0e9F << 3.0e9;
}

// A stored float becomes the decimal it was written as, on the short way for whole and quarter days as well.
void TestExport::tageWieGeschrieben()
{
    QFETCH(float, wert);
    QFETCH(double, erwartet);
    QCOMPARE(Auswertung::Wert(wert), erwartet);
    for (int k = -40000; k <= 40000; ++k) {
        const float viertel = static_cast<float>(k) / 4.0F;
        if (Auswertung::Wert(viertel) != kodierung::dezimal(viertel))
            QFAIL(qPrintable(QString::number(static_cast<double>(viertel))));
    }
    QCOMPARE(std::signbit(Auswertung::Wert(-0.0F)), std::signbit(kodierung::dezimal(-0.0F)));
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
