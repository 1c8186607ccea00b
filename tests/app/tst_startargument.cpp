#include "app/Startargument.h"
#include "core/Einstellungen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestStartargument : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data();
    void regeln();
    void pfadeVomDesktop_data();
    void pfadeVomDesktop();
    void fremdeUrl();
};

void TestStartargument::regeln_data()
{
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<int>("groesse");
    QTest::addColumn<bool>("mitOrdner");
    QTest::addColumn<bool>("inAnfuehrung");
    QTest::addColumn<int>("art");

    using A = Startargument::Ergebnis::Art;
    QTest::newRow("Endung in Großbuchstaben, 10000 Bytes")
        << "GROSS.UPD" << 10000 << true << false << int(A::Uebernommen);
    QTest::newRow("in Anführungszeichen") << "firma.upd" << 20000 << true << true << int(A::Uebernommen);
    QTest::newRow("9999 Bytes sind zu kurz") << "klein.upd" << 9999 << true << false << int(A::Ungueltig);
    QTest::newRow("andere Endung") << "liste.txt" << 20000 << true << false << int(A::Ungueltig);
    QTest::newRow("ohne Ordner") << "lokal.upd" << 20000 << false << false << int(A::Ignoriert);
}

void TestStartargument::regeln()
{
    QFETCH(QString, dateiname);
    QFETCH(int, groesse);
    QFETCH(bool, mitOrdner);
    QFETCH(bool, inAnfuehrung);
    QFETCH(int, art);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString pfad = ordner.filePath(dateiname);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(groesse, '\0'));
    datei.close();

    Einstellungen einstellungen(ordner.filePath(QStringLiteral("einstellungen.ini")));
    QString argument = mitOrdner ? pfad : dateiname;
    if (!mitOrdner)
        QDir::setCurrent(ordner.path());
    if (inAnfuehrung)
        argument = u'"' + argument + u'"';

    const auto ergebnis = Startargument::auswerten(argument, einstellungen);
    QCOMPARE(int(ergebnis.art), art);

    const QString upd = einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File"));
    const QString init = einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir"));
    const QString autoGo = einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_AutoGo"));
    if (art == int(Startargument::Ergebnis::Art::Uebernommen)) {
        QCOMPARE(upd, dateiname);
        QCOMPARE(QDir(init).canonicalPath(), QDir(ordner.path()).canonicalPath());
        QCOMPARE(autoGo, QStringLiteral("1"));
    } else {
        QVERIFY(upd.isEmpty());
        QVERIFY(init.isEmpty());
        QVERIFY(autoGo.isEmpty());
    }
    if (art == int(Startargument::Ergebnis::Art::Ungueltig)) {
        QCOMPARE(ergebnis.meldung, argument + QStringLiteral(" ist keine gültige Urlaubsdatei."));
        QCOMPARE(ergebnis.titel, QStringLiteral("Unbekannte Datei"));
    } else {
        QVERIFY(ergebnis.meldung.isEmpty());
    }
}

// What a file manager hands over on a double click: a path with spaces or umlauts, or a file URL.
void TestStartargument::pfadeVomDesktop_data()
{
    QTest::addColumn<QString>("unterordner");
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<bool>("alsUrl");

    QTest::newRow("Pfad mit Leerzeichen") << "Personal Abteilung 3" << "Urlaub 2026.upd" << false;
    QTest::newRow("URL mit Leerzeichen") << "Personal Abteilung 3" << "Urlaub 2026.upd" << true;
    QTest::newRow("URL mit Umlauten und #") << "Büro #2" << "Übersicht ä.upd" << true;
}

void TestStartargument::pfadeVomDesktop()
{
    QFETCH(QString, unterordner);
    QFETCH(QString, dateiname);
    QFETCH(bool, alsUrl);

    QTemporaryDir basis;
    QVERIFY(basis.isValid());
    QVERIFY(QDir(basis.path()).mkpath(unterordner));
    const QString ordner = QDir(basis.path()).filePath(unterordner);
    const QString pfad = QDir(ordner).filePath(dateiname);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(20000, '\0'));
    datei.close();

    const QString argument = alsUrl ? QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded) : pfad;
    if (alsUrl)
        QVERIFY(argument.startsWith(QStringLiteral("file:///")) && !argument.contains(u' '));
    Einstellungen einstellungen(basis.filePath(QStringLiteral("einstellungen.ini")));
    const auto ergebnis = Startargument::auswerten(argument, einstellungen);
    QCOMPARE(int(ergebnis.art), int(Startargument::Ergebnis::Art::Uebernommen));
    QCOMPARE(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")), dateiname);
    QCOMPARE(QDir(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir")))
                 .canonicalPath(),
             QDir(ordner).canonicalPath());
}

// Only a local file URL names a file; a remote one stays an unknown file and changes nothing.
void TestStartargument::fremdeUrl()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    Einstellungen einstellungen(ordner.filePath(QStringLiteral("einstellungen.ini")));
    const QString argument = QStringLiteral("sftp://server/freigabe/firma.upd");
    const auto ergebnis = Startargument::auswerten(argument, einstellungen);
    QCOMPARE(int(ergebnis.art), int(Startargument::Ergebnis::Art::Ungueltig));
    QCOMPARE(ergebnis.meldung, argument + QStringLiteral(" ist keine gültige Urlaubsdatei."));
    QVERIFY(einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")).isEmpty());
}

QTEST_GUILESS_MAIN(TestStartargument)
#include "tst_startargument.moc"
