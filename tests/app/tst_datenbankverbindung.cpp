#include "Testdatenbank.h"

#include "app/Datenbankverbindung.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Version.h"

#include <QTemporaryDir>
#include <QtTest>

// The connection lifecycle without a window.
class TestDatenbankverbindung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void auffrischenZeigtDieDatenbank();
    void verweigerteDateiZeigtNichts();
    void konvertierungBisZumZuruecksetzen();
    void exklusivSperreImStand();
    void topTenEintragUebernehmen_data();
    void topTenEintragUebernehmen();

private:
    struct Umgebung
    {
        explicit Umgebung(const QString& ini)
            : einstellungen(ini), arbeitsplatz(QStringLiteral("PC-A"), QStringLiteral("anna")),
              uhr(kodierung::datum(2026, 12, 13, 10, 0)), zugriff(einstellungen, arbeitsplatz),
              verbindung(einstellungen, zugriff, uhr)
        {
        }
        Einstellungen einstellungen;
        FesterArbeitsplatz arbeitsplatz;
        FesteUhr uhr;
        DatenZugriff zugriff;
        Datenbankverbindung verbindung;
    };

    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    std::unique_ptr<Umgebung> umgebung(const QString& datei)
    {
        auto u = std::make_unique<Umgebung>(pfad(QStringLiteral("einstellungen.ini")));
        u->verbindung.dateiMerken(pfad(datei));
        return u;
    }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestDatenbankverbindung::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(testdatenbank::erstellen(pfad(QStringLiteral("firma.upd")),
                                     {{QStringLiteral("Krause, Tim"), {}, {}}, {QStringLiteral("Arndt, Lea"), {}, {}}},
                                     QStringLiteral("Zentrale")));
}

void TestDatenbankverbindung::auffrischenZeigtDieDatenbank()
{
    auto u = umgebung(QStringLiteral("firma.upd"));
    // Before the login state refresh nobody is logged in: the file opens, nothing is shown.
    auto e = u->verbindung.VerbindungAuffrischen();
    QVERIFY(e.ok);
    QVERIFY(!e.meldung);
    QVERIFY(!u->verbindung.istVerbunden());
    QVERIFY(u->zugriff.istOffen());

    QVERIFY(u->verbindung.ZustandAktualisieren().ok);
    QVERIFY(!u->zugriff.istOffen());
    e = u->verbindung.VerbindungAuffrischen();
    QVERIFY(e.ok);
    const Verbindungsstand& stand = u->verbindung.stand();
    QVERIFY(stand.verbunden());
    QCOMPARE(stand.aktiveDatenbank, u' ' + u->zugriff.DatenbankPfad());
    QCOMPARE(stand.info.bezeichnung, QStringLiteral(" Zentrale"));
    QCOMPARE(stand.info.felder[6], QStringLiteral("2"));
    QCOMPARE(stand.info.felder[3], QStringLiteral("8"));
    QVERIFY(!stand.konvertierungAngeboten);
    QVERIFY(!u->verbindung.konvertierungsMeldung());
    QVERIFY(!u->verbindung.versionsMeldung(false));
    u->zugriff.DatenbankSchliessen();
}

void TestDatenbankverbindung::verweigerteDateiZeigtNichts()
{
    auto u = umgebung(QStringLiteral("firma.upd"));
    QVERIFY(u->verbindung.ZustandAktualisieren().ok);
    QVERIFY(u->verbindung.VerbindungAuffrischen().ok);
    QVERIFY(u->verbindung.istVerbunden());
    u->zugriff.DatenbankSchliessen();

    u->verbindung.dateiMerken(pfad(QStringLiteral("fehlt.upd")));
    const auto e = u->verbindung.VerbindungAuffrischen();
    QVERIFY(!e.ok);
    QVERIFY(e.meldung);
    QCOMPARE(int(e.meldung->art), int(Meldung::Art::Fehler));
    QVERIFY(e.meldung->text.contains(QStringLiteral("wurde nicht gefunden.")));
    QVERIFY(!u->verbindung.istVerbunden());
    QVERIFY(u->verbindung.stand().info.felder[3].isEmpty());
    QCOMPARE(u->zugriff.AktuelleStufe(), -2);
}

void TestDatenbankverbindung::konvertierungBisZumZuruecksetzen()
{
    const QString datei = pfad(QStringLiteral("firma.upd"));
    auto version = [&](int major) {
        return testdatenbank::kopfAendern(datei, [major](KopfDatensatz& k) { k.VersionMajor = qint16(major); });
    };
    QVERIFY(version(version::Major - 1));
    auto u = umgebung(QStringLiteral("firma.upd"));
    QVERIFY(u->verbindung.ZustandAktualisieren().ok);
    QVERIFY(u->verbindung.VerbindungAuffrischen().ok);
    u->zugriff.DatenbankSchliessen();
    const auto meldung = u->verbindung.konvertierungsMeldung();
    QVERIFY(meldung);
    QCOMPARE(int(meldung->art), int(Meldung::Art::Warnung));
    QCOMPARE(meldung->text, QStringLiteral("Ihre Datenbank ist nicht mehr 100% kompatibel."));

    // A file of a newer main version leaves the offer as it was; the reset of a switch clears it.
    QVERIFY(version(version::Major + 1));
    QVERIFY(u->verbindung.VerbindungAuffrischen().ok);
    u->zugriff.DatenbankSchliessen();
    QCOMPARE(u->verbindung.stand().info.felder[8], QStringLiteral("problematisch"));
    QVERIFY(u->verbindung.stand().konvertierungAngeboten);
    QCOMPARE(u->verbindung.versionsMeldung(false)->text,
             QStringLiteral("Die gewählte Datenbank ist möglicherweise inkompatibel zur dieser Version und könnte zu "
                            "Fehlfunktionen führer!"));
    u->verbindung.zuruecksetzen();
    QVERIFY(!u->verbindung.konvertierungsMeldung());
}

void TestDatenbankverbindung::exklusivSperreImStand()
{
    auto u = umgebung(QStringLiteral("firma.upd"));
    QVERIFY(u->verbindung.ZustandAktualisieren().ok);
    QVERIFY(u->verbindung.VerbindungAuffrischen().ok);
    QVERIFY(u->verbindung.exklusivSetzen(true));
    QVERIFY(!u->zugriff.istOffen());
    QVERIFY(u->verbindung.stand().exklusiv);
    QVERIFY(u->verbindung.stand().aktiveDatenbank.startsWith(QStringLiteral("🔒 ")));
    QVERIFY(testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd"))).Exklusiv);

    QVERIFY(u->verbindung.VerbindungAuffrischen().ok);
    QVERIFY(u->verbindung.exklusivSetzen(false));
    QVERIFY(!u->verbindung.stand().exklusiv);
    QVERIFY(u->verbindung.stand().aktiveDatenbank.startsWith(u' '));
    QVERIFY(!testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd"))).Exklusiv);
}

void TestDatenbankverbindung::topTenEintragUebernehmen_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("ordner");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Schrägstrich") << "/daten/firma.upd"
                                  << "/daten"
                                  << "firma.upd";
    QTest::newRow("Backslash") << "\\\\server\\urlaub\\firma.upd"
                               << "\\\\server\\urlaub"
                               << "firma.upd";
    QTest::newRow("gemischt, letzter zählt") << "X:\\a/b\\c.upd"
                                             << "X:\\a/b"
                                             << "c.upd";
    QTest::newRow("ohne Ordner") << "firma.upd"
                                 << ""
                                 << "firma.upd";
}

void TestDatenbankverbindung::topTenEintragUebernehmen()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, ordner);
    QFETCH(QString, datei);
    auto u = umgebung(QStringLiteral("firma.upd"));
    u->verbindung.topTenUebernehmen(eintrag);
    QCOMPARE(u->einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir")), ordner);
    QCOMPARE(u->einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")), datei);
}

QTEST_GUILESS_MAIN(TestDatenbankverbindung)
#include "tst_datenbankverbindung.moc"
