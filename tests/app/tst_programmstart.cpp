#include "Testdatenbank.h"

#include "app/ui/Programmstart.h"
#include "core/Einstellungen.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProgrammstart : public QObject
{
    Q_OBJECT

private slots:
    void optionen_data();
    void optionen();
    void bildschirmfotoMitDatenbank();
};

void TestProgrammstart::optionen_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("datenbank");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<bool>("fehler");

    QTest::newRow("nichts") << QStringList{} << ""
                            << ""
                            << "" << false;
    QTest::newRow("Datenbank") << QStringList{"/daten/urlaub.upd"} << "/daten/urlaub.upd"
                               << ""
                               << "" << false;
    QTest::newRow("Bild, Seite, Datenbank") << QStringList{"--screenshot", "a.png", "--page", "3/1", "x.upd"} << "x.upd"
                                            << "a.png"
                                            << "3/1" << false;
    QTest::newRow("Bild ohne Wert") << QStringList{"--screenshot"} << ""
                                    << ""
                                    << "" << true;
    QTest::newRow("zwei Dateien") << QStringList{"a.upd", "b.upd"} << "a.upd"
                                  << ""
                                  << "" << true;
}

void TestProgrammstart::optionen()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, datenbank);
    QFETCH(QString, bild);
    QFETCH(QString, seite);
    QFETCH(bool, fehler);

    argumente.prepend(QStringLiteral("tavinor"));
    const auto o = Programmstart::auswerten(argumente);
    QCOMPARE(o.datenbank, datenbank);
    QCOMPARE(o.bildschirmfoto, bild);
    QCOMPARE(o.seite, seite);
    QCOMPARE(!o.fehler.isEmpty(), fehler);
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

QTEST_GUILESS_MAIN(TestProgrammstart)
#include "tst_programmstart.moc"
