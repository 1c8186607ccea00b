#include "Testdatenbank.h"

#include "app/ui/Programmstart.h"
#include "core/Einstellungen.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestProgrammstart : public QObject
{
    Q_OBJECT

private slots:
    void optionen_data();
    void optionen();
    void groesse_data();
    void groesse();
    void bildschirmfotoMitDatenbank();
    void hilfeUndVersionOhneBildschirm();
    void datenbankAlsUrlMitLeerzeichen();
};

void TestProgrammstart::optionen_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datenbank");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<bool>("version");

    QTest::newRow("nichts") << QStringList{} << ""
                            << ""
                            << "" << false << false;
    QTest::newRow("Datenbank") << QStringList{"/daten/urlaub.upd"} << "/daten/urlaub.upd"
                               << ""
                               << "" << false << false;
    QTest::newRow("Bild, Seite, Datenbank") << QStringList{"--screenshot", "a.png", "--page", "3/1", "x.upd"} << "x.upd"
                                            << "a.png"
                                            << "3/1" << false << false;
    QTest::newRow("Bild ohne Wert") << QStringList{"--screenshot"} << ""
                                    << ""
                                    << "" << true << false;
    QTest::newRow("zwei Dateien") << QStringList{"a.upd", "b.upd"} << "a.upd"
                                  << ""
                                  << "" << true << false;
    QTest::newRow("Version") << QStringList{"--version"} << ""
                             << ""
                             << "" << false << true;
    QTest::newRow("Version neben Datenbank") << QStringList{"x.upd", "--version"} << "x.upd"
                                             << ""
                                             << "" << false << true;
    QTest::newRow("URL als Datenbank") << QStringList{"file:///daten/mein%20urlaub.upd"}
                                       << "file:///daten/mein%20urlaub.upd"
                                       << ""
                                       << "" << false << false;
}

void TestProgrammstart::optionen()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, datenbank);
    QFETCH(QString, bild);
    QFETCH(QString, seite);
    QFETCH(bool, fehler);
    QFETCH(bool, version);

    argumente.prepend(QStringLiteral("tavinor"));
    const auto o = Programmstart::auswerten(argumente);
    QCOMPARE(o.datenbank, datenbank);
    QCOMPARE(o.bildschirmfoto, bild);
    QCOMPARE(o.seite, seite);
    QCOMPARE(!o.fehler.isEmpty(), fehler);
    QCOMPARE(o.version, version);
}

void TestProgrammstart::groesse_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("kleinste") << QStringList{"--screenshot", "a.png", "--size", "563x474"} << QSize(563, 474);
    QTest::newRow("ohne") << QStringList{"--screenshot", "a.png"} << QSize();
    QTest::newRow("ohne Wert") << QStringList{"--size"} << QSize();
    QTest::newRow("ein Maß") << QStringList{"--size", "563"} << QSize();
    QTest::newRow("null") << QStringList{"--size", "0x474"} << QSize();
    QTest::newRow("Text") << QStringList{"--size", "groß"} << QSize();
}

// A size is read only in full; anything else is wrong use.
void TestProgrammstart::groesse()
{
    QFETCH(QStringList, argumente);
    QFETCH(QSize, groesse);
    argumente.prepend(QStringLiteral("tavinor"));
    const auto o = Programmstart::auswerten(argumente);
    QCOMPARE(o.groesse, groesse);
    QCOMPARE(o.fehler.isEmpty(), groesse.isValid() || !argumente.contains(QStringLiteral("--size")));
}

void TestProgrammstart::bildschirmfotoMitDatenbank()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = ordner.filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(datei, {{QStringLiteral("Lang, Ida"), {}, {}}}));
    const QString ini = ordner.filePath(QStringLiteral("e.ini"));
    const QString bild = ordner.filePath(QStringLiteral("fenster.png"));

    auto starten = [&](QStringList argumente) {
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("TAVINOR_EINSTELLUNGEN"), ini);
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(TAVINOR_PROGRAMM), argumente);
        return programm.waitForFinished(60000) ? programm.exitCode() : -1;
    };

    // A picture taken by a tool does not count as the user's first start.
    QCOMPARE(starten({QStringLiteral("--screenshot"), bild}), 0);
    QVERIFY(Einstellungen(ini).EinstellungLesen(QStringLiteral("Start"), QStringLiteral("FirstGo")).isEmpty());

    QCOMPARE(starten({QStringLiteral("--screenshot"), bild, QStringLiteral("--page"), QStringLiteral("3/1"), datei}),
             0);
    const QImage png(bild);
    QVERIFY(!png.isNull());
    QVERIFY(png.width() >= 8445 / 15 && png.height() >= 7110 / 15);
    // The database given on the command line became the current one, and the page was shown.
    Einstellungen einstellungen(ini);
    QCOMPARE(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")),
             QStringLiteral("firma.upd"));
    QCOMPARE(einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("MenueBar_Group")),
             QStringLiteral("3"));
    QVERIFY(einstellungen.EinstellungLesen(QStringLiteral("TopTen"), QStringLiteral("TopTen_0"))
                .endsWith(QStringLiteral("firma.upd")));
}

// --help and --version answer without a window system: a platform that cannot start would abort the program.
void TestProgrammstart::hilfeUndVersionOhneBildschirm()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.remove(QStringLiteral("WAYLAND_DISPLAY"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("TAVINOR_EINSTELLUNGEN"), ordner.filePath(QStringLiteral("e.ini")));

    auto starten = [&](const QString& option, QByteArray& ausgabe) {
        QProcess programm;
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(TAVINOR_PROGRAMM), {option});
        if (!programm.waitForFinished(30000) || programm.exitStatus() != QProcess::NormalExit)
            return -1;
        ausgabe = programm.readAllStandardOutput();
        return programm.exitCode();
    };

    QByteArray ausgabe;
    QCOMPARE(starten(QStringLiteral("--version"), ausgabe), 0);
    QCOMPARE(ausgabe, QByteArray("TAVINOR " TAVINOR_VERSION_TEXT "\n"));
    QCOMPARE(starten(QStringLiteral("--help"), ausgabe), 0);
    QVERIFY(ausgabe.startsWith("Aufruf: tavinor "));
    QVERIFY(ausgabe.contains("--version"));
    QVERIFY(ausgabe.contains("--screenshot"));
    // Nothing was started, so nothing was stored.
    QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("e.ini"))));
}

// A double click in a file manager: the database as a file URL, in a folder with spaces.
void TestProgrammstart::datenbankAlsUrlMitLeerzeichen()
{
    QTemporaryDir basis;
    QVERIFY(basis.isValid());
    const QString ordner = QDir(basis.path()).filePath(QStringLiteral("Personal Abteilung 3"));
    QVERIFY(QDir().mkpath(ordner));
    const QString datei = QDir(ordner).filePath(QStringLiteral("Urlaub 2026.upd"));
    QVERIFY(testdatenbank::erstellen(datei, {{QStringLiteral("Lang, Ida"), {}, {}}}));
    const QString ini = basis.filePath(QStringLiteral("e.ini"));

    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TAVINOR_EINSTELLUNGEN"), ini);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programm.setProcessEnvironment(umgebung);
    programm.start(QStringLiteral(TAVINOR_PROGRAMM),
                   {QStringLiteral("--screenshot"), basis.filePath(QStringLiteral("f.png")),
                    QUrl::fromLocalFile(datei).toString(QUrl::FullyEncoded)});
    QVERIFY(programm.waitForFinished(60000));
    QCOMPARE(programm.exitCode(), 0);

    // The file became the current database and was opened.
    Einstellungen einstellungen(ini);
    QCOMPARE(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")),
             QStringLiteral("Urlaub 2026.upd"));
    QCOMPARE(QDir(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir")))
                 .canonicalPath(),
             QDir(ordner).canonicalPath());
    QVERIFY(einstellungen.EinstellungLesen(QStringLiteral("TopTen"), QStringLiteral("TopTen_0"))
                .endsWith(QStringLiteral("Urlaub 2026.upd")));
}

QTEST_GUILESS_MAIN(TestProgrammstart)
#include "tst_programmstart.moc"
