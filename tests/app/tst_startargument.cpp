#include "app/Startargument.h"
#include "core/Einstellungen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStartargument : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data();
    void regeln();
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

QTEST_GUILESS_MAIN(TestStartargument)
#include "tst_startargument.moc"
