/*
 * Checks that the Einstellungen settings store keeps section/key/value text across separate
 * instances opened on the same INI file. Each test opens a store on a file in a fresh temporary
 * folder, writes, and usually opens a second store on the same path to read back. Other tests
 * cover what defaults a read returns when a key is missing, deleting one key or a whole section,
 * reading a stored text as a number or switch, and keys that are full file paths.
 */
#include "core/Einstellungen.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestEinstellungen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rundreise_data();
    void rundreise();
    void fehlenderSchluesselGibtStandard();
    void schluesselLoeschen();
    void abschnittLoeschen();
    void einsAlsZahl_data();
    void einsAlsZahl();
    void pfadeAlsSchluessel_data();
    void pfadeAlsSchluessel();

private:
    // Every store in a test opens this one path, so a second instance reads exactly what the first
    // one left in the file.
    QString ini() const { return m_ordner->filePath(u"tavinor.ini"_s); }

    // Held through a pointer so that init() can swap in a new folder; the old QTemporaryDir is
    // destroyed when it is replaced.
    std::unique_ptr<QTemporaryDir> m_ordner;
};

// Qt Test runs init() before every test function and every data row, so no row sees files left
// behind by an earlier one.
void TestEinstellungen::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestEinstellungen::rundreise_data()
{
    // Each row names a section, a key and a value that must come back unchanged after a write.
    QTest::addColumn<QString>("abschnitt");
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("wert");

    QTest::newRow("datenbankordner") << u"UrlaubPfad"_s << u"InitDir"_s << u"/srv/daten/urlaub"_s;
    QTest::newRow("farbe") << u"Color"_s << u"Streak0"_s << u"16711680"_s;
    QTest::newRow("umlaut im schluessel") << u"Tools"_s << u"Check_GesamtÜbersicht11"_s << u"0"_s;
    QTest::newRow("umlaut im abschnitt") << u"OptionÜbersicht"_s << u"OptionÜbersicht"_s << u"2"_s;
    QTest::newRow("schluessel mit wert des dateinamens")
        << u"UrlaubPfad"_s << u"LastUserLogInName_urlaub.upd"_s << u"MEIER"_s;
    // Commas, semicolons, '=', a line break and double quotes in one value; all of them must come
    // back unchanged.
    QTest::newRow("notizen mit komma, zeilen, umlauten")
        << u"Tools"_s << u"txt_Notizen"_s << u"Urlaub, Krank; Überstunden = 3\nzweite Zeile \"zitiert\""_s;
    QTest::newRow("fuehrendes @") << u"Tools"_s << u"UserPicture"_s << u"@bild.png"_s;
    // A null QString must read back as a null QString, not as the "fehlt" default, so an empty
    // stored value still counts as present.
    QTest::newRow("leerer wert") << u"Tools"_s << u"txt_AudioFile"_s << QString();
    QTest::newRow("windows-pfad") << u"UrlaubPfad"_s << u"InitDir"_s << u"C:\\Daten\\Urlaub"_s;
}

void TestEinstellungen::rundreise()
{
    QFETCH(QString, abschnitt);
    QFETCH(QString, schluessel);
    QFETCH(QString, wert);

    {
        // The braces close this store before the second one opens, so the later read can only pass
        // if the value is in the file.
        Einstellungen e(ini());
        e.EinstellungSchreiben(abschnitt, schluessel, wert);
        QCOMPARE(e.EinstellungLesen(abschnitt, schluessel, u"fehlt"_s), wert);
    }
    // A fresh store on the same file: the value was written, not only held in memory.
    Einstellungen neu(ini());
    QCOMPARE(neu.EinstellungLesen(abschnitt, schluessel, u"fehlt"_s), wert);
}

// The first write makes sure the file and the Color section exist, so the reads below test a
// missing key, not a missing file.
void TestEinstellungen::fehlenderSchluesselGibtStandard()
{
    Einstellungen e(ini());
    e.EinstellungSchreiben(u"Color"_s, u"StreakItalic"_s, u"0"_s);
    QCOMPARE(e.EinstellungLesen(u"Color"_s, u"STY_Style"_s, u"0"_s), u"0"_s);
    QCOMPARE(e.EinstellungLesen(u"Color"_s, u"STY_Style"_s, u"1"_s), u"1"_s);
    // With no default given, a missing key reads as a null QString.
    QCOMPARE(e.EinstellungLesen(u"Color"_s, u"STY_Style"_s), QString());
    // The Tools section was never written, so zahl and schalter return whatever default is passed,
    // including 0 and false.
    QCOMPARE(e.zahl(u"Tools"_s, u"Width"_s, 8445), 8445);
    QCOMPARE(e.zahl(u"Tools"_s, u"Width"_s, 0), 0);
    QCOMPARE(e.schalter(u"Tools"_s, u"Check_Bestätigung"_s, true), true);
    QCOMPARE(e.schalter(u"Tools"_s, u"Check_Bestätigung"_s, false), false);
    // A stored key wins over any default.
    QCOMPARE(e.EinstellungLesen(u"Color"_s, u"StreakItalic"_s, u"1"_s), u"0"_s);
    // The stored "0" reads as false even though the default is true.
    QCOMPARE(e.schalter(u"Color"_s, u"StreakItalic"_s, true), false);
}

void TestEinstellungen::schluesselLoeschen()
{
    Einstellungen e(ini());
    e.EinstellungSchreiben(u"Tools"_s, u"UserPicture"_s, u"/tmp/bild.png"_s);
    e.EinstellungSchreiben(u"Tools"_s, u"WindowState"_s, u"2"_s);
    // Only UserPicture goes; WindowState in the same section has to survive, which the fresh store
    // below checks.
    e.EinstellungLoeschen(u"Tools"_s, u"UserPicture"_s);

    Einstellungen neu(ini());
    QCOMPARE(neu.EinstellungLesen(u"Tools"_s, u"UserPicture"_s, u"weg"_s), u"weg"_s);
    QCOMPARE(neu.EinstellungLesen(u"Tools"_s, u"WindowState"_s), u"2"_s);
}

void TestEinstellungen::abschnittLoeschen()
{
    Einstellungen e(ini());
    // Ten keys such as TopTen_3 with the value "/daten/db3.upd" fill the section that is deleted
    // below.
    for (int i = 0; i < 10; ++i)
        e.EinstellungSchreiben(u"TopTen"_s, u"TopTen_"_s + QString::number(i), u"/daten/db%1.upd"_s.arg(i));
    e.EinstellungSchreiben(u"UrlaubPfad"_s, u"UPD_File"_s, u"urlaub.upd"_s);
    e.EinstellungSchreiben(u"Tools"_s, u"TopTen"_s, u"bleibt"_s);

    // Called with only a section name, this removes every key of that section.
    e.EinstellungLoeschen(u"TopTen"_s);

    Einstellungen neu(ini());
    for (int i = 0; i < 10; ++i)
        QCOMPARE(neu.EinstellungLesen(u"TopTen"_s, u"TopTen_"_s + QString::number(i)), QString());
    QCOMPARE(neu.EinstellungLesen(u"UrlaubPfad"_s, u"UPD_File"_s), u"urlaub.upd"_s);
    // A key named like the deleted section, but in a different section, stays.
    QCOMPARE(neu.EinstellungLesen(u"Tools"_s, u"TopTen"_s), u"bleibt"_s);
}

void TestEinstellungen::einsAlsZahl_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<bool>("schalter");

    QTest::newRow("1") << u"1"_s << 1 << true;
    QTest::newRow("0") << u"0"_s << 0 << false;
    QTest::newRow("-1") << u"-1"_s << -1 << true;
    QTest::newRow("twips") << u"8445"_s << 8445 << true;
    // "ja" is not a number, so zahl falls back to the default 7; the expected switch value matches
    // schalter's default of true.
    QTest::newRow("keine zahl gibt standard") << u"ja"_s << 7 << true;
}

void TestEinstellungen::einsAlsZahl()
{
    QFETCH(QString, gespeichert);
    QFETCH(int, zahl);
    QFETCH(bool, schalter);

    {
        // The value is written by one store and read by a fresh one, so zahl and schalter parse
        // the text that was stored in the file.
        Einstellungen e(ini());
        e.EinstellungSchreiben(u"UrlaubPfad"_s, u"Check_AutoGo"_s, gespeichert);
    }
    Einstellungen neu(ini());
    QCOMPARE(neu.zahl(u"UrlaubPfad"_s, u"Check_AutoGo"_s, 7), zahl);
    QCOMPARE(neu.schalter(u"UrlaubPfad"_s, u"Check_AutoGo"_s, true), schalter);

    // Written as a number, read back as the same text.
    neu.schreiben(u"Tools"_s, u"Combo_TageVor"_s, zahl);
    // In the "ja" row zahl is 7, so "7" is written and read back.
    QCOMPARE(neu.EinstellungLesen(u"Tools"_s, u"Combo_TageVor"_s), QString::number(zahl));
}

void TestEinstellungen::pfadeAlsSchluessel_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("anderer");

    QTest::newRow("unix") << u"/srv/daten/urlaub.upd"_s << u"/srv/daten"_s;
    QTest::newRow("windows") << u"C:\\Daten\\Urlaub\\urlaub.upd"_s << u"C:\\Daten\\Urlaub"_s;
    QTest::newRow("netzwerkfreigabe") << u"\\\\server\\freigabe\\urlaub.upd"_s << u"\\\\server\\freigabe"_s;
    // If "%2F" were read as an escaped '/', the first path would equal the second and both dates
    // would land on one key.
    QTest::newRow("prozentzeichen") << u"/daten/a%2Fb/urlaub.upd"_s << u"/daten/a/b/urlaub.upd"_s;
}

void TestEinstellungen::pfadeAlsSchluessel()
{
    // The safety-copy dates are keyed by the database's full path; a folder that is a prefix of
    // another path, or a path that looks escaped, is a key of its own.
    QFETCH(QString, pfad);
    QFETCH(QString, anderer);
    {
        Einstellungen e(ini());
        e.EinstellungSchreiben(u"Safety Copy"_s, pfad, u"12.12.2026"_s);
        e.EinstellungSchreiben(u"Safety Copy"_s, anderer, u"03.03.2026"_s);
    }
    Einstellungen neu(ini());
    QCOMPARE(neu.EinstellungLesen(u"Safety Copy"_s, pfad), u"12.12.2026"_s);
    QCOMPARE(neu.EinstellungLesen(u"Safety Copy"_s, anderer), u"03.03.2026"_s);

    // Deleting the shorter key must not touch the longer path that starts with it.
    neu.EinstellungLoeschen(u"Safety Copy"_s, anderer);
    QCOMPARE(neu.EinstellungLesen(u"Safety Copy"_s, anderer, u"weg"_s), u"weg"_s);
    QCOMPARE(neu.EinstellungLesen(u"Safety Copy"_s, pfad), u"12.12.2026"_s);
}

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
