#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "app/Startargument.h"
#include "core/Crypto.h"
#include "core/Satzfelder.h"
#include "core/Version.h"
#include "core/Wartung.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestDatenbanken : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void erstellenUndOeffnen();
    void erstellenOhneOeffnen_data();
    void erstellenOhneOeffnen();
    void erstellenScheitertMitMeldung();
    void erstellenFragtVorDemErsetzen_data();
    void erstellenFragtVorDemErsetzen();
    void wechselRaeumtDasFensterAuf_data();
    void wechselRaeumtDasFensterAuf();
    void wechselnLaedtGewaehlteDatei();
    void topTenBehaeltReihenfolge();
    void topTenLoeschen_data();
    void topTenLoeschen();
    void versionsPruefung_data();
    void versionsPruefung();
    void sperreZwischenProzessen();
    void wartungAufDerSeite();
    void konvertierungBeimAktivieren();

private:
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    QString ini() const { return pfad(QStringLiteral("einstellungen.ini")); }
    QString lesen(Arbeitsumgebung& u, const QString& abschnitt, const QString& schluessel) const
    {
        return u.einstellungen.EinstellungLesen(abschnitt, schluessel);
    }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestDatenbanken::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(testdatenbank::erstellen(pfad(QStringLiteral("firma.upd")), {{QStringLiteral("Krause, Tim"), {}, {}},
                                                                         {QStringLiteral("Arndt, Lea"), {}, {}}}));
    QVERIFY(testdatenbank::erstellen(pfad(QStringLiteral("filiale.upd")), {{QStringLiteral("Weber, Ute"), {}, {}}}));
}

void TestDatenbanken::erstellenUndOeffnen()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    // Creating over an existing file replaces it.
    u.dialoge.dateien.enqueue(pfad(QStringLiteral("firma.upd")));
    u.dialoge.eingaben.enqueue(QStringLiteral("Filiale Nord"));
    u.dialoge.antworten.enqueue(QMessageBox::Yes);
    fenster->DatenbankErstellen();

    QCOMPARE(u.dialoge.meldungen.size(), 1);
    const auto& frage = u.dialoge.meldungen.first();
    QCOMPARE(frage.titel, QStringLiteral("neue Datenbank"));
    QCOMPARE(frage.text, QStringLiteral("Neu Datenbank wurde erstellt. Soll diese jetzt geöffnet werden?"));
    QCOMPARE(int(frage.symbol), int(Dialoge::Symbol::Information));
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);

    QCOMPARE(QFileInfo(pfad(QStringLiteral("firma.upd"))).size(), qint64(KopfDatensatz::Groesse));
    const KopfDatensatz kopf = testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd")));
    QCOMPARE(Crypto::Klartext(kopf.Bezeichnung), QStringLiteral("Filiale Nord"));
    QVERIFY(kopf.DatenbankID >= 700 && kopf.DatenbankID <= 32699);
    QCOMPARE(kopf.ErstelltDatum.date(), QDate(2026, 12, 13));
    QCOMPARE(kopf.VersionMajor, qint16(version::Major));

    QCOMPARE(QDir(lesen(u, QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir"))).canonicalPath(),
             QDir(m_ordner->path()).canonicalPath());
    QCOMPARE(lesen(u, QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")), QStringLiteral("firma.upd"));
    QVERIFY(fenster->istVerbunden());
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("txt_DatenbankInfo(6)"))->text(), QStringLiteral("0"));
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), 0);
    QVERIFY(lesen(u, QStringLiteral("TopTen"), QStringLiteral("TopTen_0")).endsWith(QStringLiteral("firma.upd")));
}

void TestDatenbanken::erstellenOhneOeffnen_data()
{
    QTest::addColumn<bool>("dateiGewaehlt");
    QTest::newRow("Nein auf die Frage") << true;
    QTest::newRow("Dialog abgebrochen") << false;
}

void TestDatenbanken::erstellenOhneOeffnen()
{
    QFETCH(bool, dateiGewaehlt);
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    if (dateiGewaehlt) {
        u.dialoge.dateien.enqueue(pfad(QStringLiteral("neu.upd")));
        u.dialoge.eingaben.enqueue(std::nullopt); // cancel gives an empty description
        u.dialoge.antworten.enqueue(QMessageBox::No);
    }
    fenster->DatenbankErstellen();
    QCOMPARE(QFile::exists(pfad(QStringLiteral("neu.upd"))), dateiGewaehlt);
    QCOMPARE(u.dialoge.meldungen.size(), dateiGewaehlt ? 1 : 0);
    QVERIFY(lesen(u, QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir")).isEmpty());
    QVERIFY(lesen(u, QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")).isEmpty());
    QVERIFY(!fenster->istVerbunden());
}

void TestDatenbanken::erstellenScheitertMitMeldung()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    u.dialoge.dateien.enqueue(pfad(QStringLiteral("gibtsnicht/neu.upd")));
    u.dialoge.eingaben.enqueue(QStringLiteral("x"));
    fenster->DatenbankErstellen();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Fehler"));
    QVERIFY(u.dialoge.meldungen.first().text.startsWith(
        QStringLiteral("Datenbank konnte nicht korrekt erstellt werden!\n(")));
    QVERIFY(u.dialoge.meldungen.first().text.endsWith(u')'));
}

void TestDatenbanken::erstellenFragtVorDemErsetzen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Nein behält die Datenbank") << int(QMessageBox::No);
    QTest::newRow("Ja ersetzt sie") << int(QMessageBox::Yes);
}

void TestDatenbanken::erstellenFragtVorDemErsetzen()
{
    QFETCH(int, antwort);
    const QString firma = pfad(QStringLiteral("firma.upd"));
    QFile alt(firma);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    const QByteArray vorher = alt.readAll();
    alt.close();

    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    // The user typed the name without its extension.
    u.dialoge.dateien.enqueue(pfad(QStringLiteral("firma")));
    u.dialoge.antworten.enqueue(QMessageBox::StandardButton(antwort));
    u.dialoge.eingaben.enqueue(QStringLiteral("leer"));
    u.dialoge.antworten.enqueue(QMessageBox::No); // do not open it
    fenster->DatenbankErstellen();

    QCOMPARE(u.dialoge.letzteEndung, QStringLiteral("upd"));
    const auto& frage = u.dialoge.meldungen.first();
    QCOMPARE(int(frage.symbol), int(Dialoge::Symbol::Frage));
    QCOMPARE(frage.text, QStringLiteral("Die Datei \"firma.upd\" ist bereits vorhanden.\nSoll sie ersetzt werden?"));
    QCOMPARE(frage.standard, QMessageBox::No);
    QVERIFY(!QFile::exists(pfad(QStringLiteral("firma"))));
    QVERIFY(alt.open(QIODevice::ReadOnly));
    const QByteArray nachher = alt.readAll();
    if (antwort == QMessageBox::No) {
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.eingaben.size(), 1); // not even the description was asked
        QCOMPARE(nachher, vorher);
    } else {
        QCOMPARE(nachher.size(), qint64(KopfDatensatz::Groesse));
        QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(firma).Bezeichnung), QStringLiteral("leer"));
    }
}

void TestDatenbanken::wechselRaeumtDasFensterAuf_data()
{
    QTest::addColumn<QString>("ziel");
    QTest::newRow("andere Datenbank") << "filiale.upd";
    QTest::newRow("verweigerte Datei") << "kaputt.upd";
}

void TestDatenbanken::wechselRaeumtDasFensterAuf()
{
    QFETCH(QString, ziel);
    QFile kaputt(pfad(QStringLiteral("kaputt.upd")));
    QVERIFY(kaputt.open(QIODevice::WriteOnly));
    QVERIFY(kaputt.write(QByteArray(5000, 'x')) == 5000);
    kaputt.close();
    // An older database that the program would convert, opened with the exclusive lock.
    QVERIFY(testdatenbank::kopfAendern(pfad(QStringLiteral("firma.upd")),
                                       [](KopfDatensatz& kopf) { kopf.VersionMajor = qint16(version::Major - 1); }));

    Arbeitsumgebung u(ini());
    u.einstellungen.schreiben(QStringLiteral("Tools"), QStringLiteral("Check_Exklusiv"), 1);
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), u.einstellungen);
    auto fenster = u.fenster();
    fenster->DatenbankAktivieren(0);
    auto* bild = fenster->findChild<QLabel*>(QStringLiteral("Image_Exklusiv"));
    auto* menue = fenster->findChild<QAction*>(QStringLiteral("cmd_Exklusiv"));
    QVERIFY(!bild->isHidden());
    QVERIFY(menue->isChecked());
    QVERIFY(fenster->verbindung().stand().konvertierungAngeboten);

    u.dialoge.meldungen.clear();
    u.einstellungen.schreiben(QStringLiteral("Tools"), QStringLiteral("Check_Exklusiv"), 0);
    u.dialoge.dateien.enqueue(pfad(ziel));
    fenster->DatenbankWechseln();
    // Nothing of the previous database stays: neither its lock nor its conversion.
    QVERIFY(bild->isHidden());
    QVERIFY(!menue->isChecked());
    QVERIFY(!fenster->verbindung().stand().konvertierungAngeboten);
    const bool geladen = ziel == QStringLiteral("filiale.upd");
    QCOMPARE(fenster->istVerbunden(), geladen);
    QCOMPARE(menue->isEnabled(), geladen);
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), geladen ? 1 : 0);
    QCOMPARE(u.dialoge.meldungen.size(), geladen ? 0 : 1);
}

void TestDatenbanken::wechselnLaedtGewaehlteDatei()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    u.dialoge.dateien.enqueue(pfad(QStringLiteral("filiale.upd")));
    fenster->DatenbankWechseln();
    QVERIFY(fenster->istVerbunden());
    auto* liste = fenster->findChild<QComboBox*>(QStringLiteral("Name_Krankenschein"));
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->itemText(0), QStringLiteral("Weber, Ute"));
    QCOMPARE(lesen(u, QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File")), QStringLiteral("filiale.upd"));

    // Cancelling the dialog keeps the connection.
    fenster->DatenbankWechseln();
    QVERIFY(fenster->istVerbunden());
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestDatenbanken::topTenBehaeltReihenfolge()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    auto* waehlen = fenster->findChild<QPushButton*>(QStringLiteral("cmd_OpenDatenbank(1)"));
    waehlen->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Wählen Sie eine Datenbank auf der TopTen Liste."));

    u.dialoge.dateien.enqueue(pfad(QStringLiteral("firma.upd")));
    fenster->DatenbankWechseln();
    u.dialoge.dateien.enqueue(pfad(QStringLiteral("filiale.upd")));
    fenster->DatenbankWechseln();
    auto* topTen = fenster->findChild<QComboBox*>(QStringLiteral("Combo_Last_TopTen"));
    QCOMPARE(topTen->count(), 2);
    QVERIFY(topTen->itemText(0).endsWith(QStringLiteral("filiale.upd")));

    // Activating the older entry from the list opens it and leaves the order as it was.
    topTen->setCurrentIndex(1);
    waehlen->click();
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), 2);
    QVERIFY(lesen(u, QStringLiteral("TopTen"), QStringLiteral("TopTen_0")).endsWith(QStringLiteral("filiale.upd")));
    QVERIFY(lesen(u, QStringLiteral("TopTen"), QStringLiteral("TopTen_1")).endsWith(QStringLiteral("firma.upd")));
}

void TestDatenbanken::topTenLoeschen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja") << int(QMessageBox::Yes);
    QTest::newRow("Nein") << int(QMessageBox::No);
}

void TestDatenbanken::topTenLoeschen()
{
    QFETCH(int, antwort);
    Arbeitsumgebung u(ini());
    u.einstellungen.EinstellungSchreiben(QStringLiteral("TopTen"), QStringLiteral("TopTen_0"),
                                         pfad(QStringLiteral("firma.upd")));
    auto fenster = u.fenster();
    u.dialoge.antworten.enqueue(QMessageBox::StandardButton(antwort));
    fenster->findChild<QPushButton*>(QStringLiteral("cmd_TopTen_Del"))->click();
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("TopTen Liste löschen"));
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Wollen Sie die TopTen Liste jetzt löschen?"));
    const bool geloescht = antwort == QMessageBox::Yes;
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Combo_Last_TopTen"))->count(), geloescht ? 0 : 1);
    QCOMPARE(lesen(u, QStringLiteral("TopTen"), QStringLiteral("TopTen_0")).isEmpty(), geloescht);
}

void TestDatenbanken::versionsPruefung_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("feld8");
    QTest::addColumn<QString>("meldungAnfang"); // empty: no message
    QTest::addColumn<int>("symbol");

    const int fehler = int(Dialoge::Symbol::Fehler);
    QTest::newRow("gleich") << version::Major << version::Minor << "100% kompatibel"
                            << "" << fehler;
    // An older file is not opened without a word.
    QTest::newRow("ältere Hauptversion") << version::Major - 1 << version::Minor << "75% kompatibel"
                                         << "Ihre Datenbank ist nicht mehr 100% kompatibel."
                                         << int(Dialoge::Symbol::Warnung);
    QTest::newRow("neuere Nebenversion")
        << version::Major << version::Minor + 1 << "? 101% kompatibel"
        << "Die gewählte Datenbank wurde für eine höhere Version optimiert und könnte hier zu Problemen führen! "
           "Verwenden Sie möglichst die Version V "
        << fehler;
    QTest::newRow("neuere Hauptversion") << version::Major + 1 << 0 << "problematisch"
                                         << "Die gewählte Datenbank ist möglicherweise inkompatibel zur dieser Version "
                                            "und könnte zu Fehlfunktionen führer!"
                                         << fehler;
}

void TestDatenbanken::versionsPruefung()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, feld8);
    QFETCH(QString, meldungAnfang);
    QFETCH(int, symbol);

    QVERIFY(testdatenbank::kopfAendern(pfad(QStringLiteral("firma.upd")), [&](KopfDatensatz& kopf) {
        kopf.VersionMajor = static_cast<qint16>(major);
        kopf.VersionMinor = static_cast<qint16>(minor);
    }));

    Arbeitsumgebung u(ini());
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), u.einstellungen);
    auto fenster = u.fenster();
    fenster->DatenbankAktivieren(0);
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("txt_DatenbankInfo(8)"))->text(), feld8);
    if (meldungAnfang.isEmpty()) {
        QVERIFY(u.dialoge.meldungen.isEmpty());
    } else {
        QCOMPARE(int(u.dialoge.meldungen.first().symbol), symbol);
        QVERIFY2(u.dialoge.meldungen.first().text.startsWith(meldungAnfang),
                 qPrintable(u.dialoge.meldungen.first().text));
    }
    // Only an older file offers the conversion, and it asks before it rewrites anything (declined here).
    const bool aelter = major < version::Major;
    QCOMPARE(fenster->findChild<QAction*>(QStringLiteral("cmd_Komplett"))->isVisible(), aelter);
    QCOMPARE(u.dialoge.meldungen.size(), meldungAnfang.isEmpty() ? 0 : aelter ? 2 : 1);
    if (aelter)
        QCOMPARE(u.dialoge.meldungen.last().text, Wartung::KonvertierungsFrage());
}

void TestDatenbanken::sperreZwischenProzessen()
{
    const QString helfer = QCoreApplication::applicationDirPath() + QStringLiteral("/sperr_helfer");
    const QString datei = pfad(QStringLiteral("firma.upd"));
    auto lauf = [&](const QString& was, const QString& pc, const QString& benutzer, QString* ausgabe = nullptr) {
        QProcess p;
        p.start(helfer, {datei, was, pc, benutzer});
        if (!p.waitForFinished(20000))
            return -1;
        if (ausgabe)
            *ausgabe = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    };

    // The holder keeps running while it holds the lock, as the program does.
    const auto halten = [&](QProcess& halter, const QString& pc, const QString& benutzer) {
        halter.start(helfer, {datei, QStringLiteral("sperren"), pc, benutzer});
        return halter.waitForStarted() && halter.waitForReadyRead(20000) &&
               halter.readLine() == QByteArray("gesperrt\n");
    };
    QProcess halter;
    QVERIFY(halten(halter, QStringLiteral("PC-A"), QStringLiteral("anna")));
    QString meldung;
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd"), &meldung), 3);
    QCOMPARE(meldung, QStringLiteral("Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"PC-A\" beim "
                                     "Benutzer anna."));
    // The other user on the same computer is refused too; the holder is not.
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-A"), QStringLiteral("bernd")), 3);
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-A"), QStringLiteral("anna")), 0);

    halter.write("freigeben\n");
    QVERIFY(halter.waitForFinished(20000));
    QCOMPARE(halter.exitCode(), 0);
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd"), &meldung), 0);
    QCOMPARE(meldung, QString());

    // A holder that dies leaves the flag without its OS lock: the next workstation lifts it and says so.
    QProcess toter;
    QVERIFY(halten(toter, QStringLiteral("PC-A"), QStringLiteral("anna")));
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd")), 3);
    toter.kill();
    QVERIFY(toter.waitForFinished(20000));
    QVERIFY(testdatenbank::kopfLesen(datei).Exklusiv);
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd"), &meldung), 0);
    QCOMPARE(meldung, QStringLiteral("Die exklusive Sperre von PC-A / anna ist verwaist und wurde aufgehoben."));
    QVERIFY(!testdatenbank::kopfLesen(datei).Exklusiv);
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd"), &meldung), 0);
    QCOMPARE(meldung, QString());

    // A lock without a user name refuses nobody.
    QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& kopf) {
        kopf.Exklusiv = true;
        kopf.ExklusivBenutzer.clear();
        kopf.ExklusivComputer = QStringLiteral("PC-A");
    }));
    QCOMPARE(lauf(QStringLiteral("oeffnen"), QStringLiteral("PC-B"), QStringLiteral("bernd")), 0);
}

void TestDatenbanken::wartungAufDerSeite()
{
    const QString datei = pfad(QStringLiteral("firma.upd"));
    const QString kopie = Wartung::KopieName(datei);
    QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& k) { k.AdminOptionen[5] = 1; }));
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei);
    // Setting 5: loading the data made today's copy; loading again does not make another.
    QVERIFY(QFile::exists(kopie));
    QVERIFY(QFile::remove(kopie));
    f->AnsichtLaden();
    QVERIFY(!QFile::exists(kopie));
    // The button makes one every time.
    f->findChild<QPushButton*>(QStringLiteral("cmd_SaveKopie"))->click();
    QVERIFY(QFile::exists(kopie));
    QVERIFY(u.dialoge.meldungen.isEmpty());

    // The description: a new text is stored and shown; cancelling reports the failure.
    auto* aendern = f->findChild<QPushButton*>(QStringLiteral("cmd_Bezeichnung"));
    QVERIFY(aendern->isEnabled() && !aendern->isHidden());
    u.dialoge.eingaben.enqueue(QStringLiteral("Zentrale"));
    aendern->click();
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt_Bezeichnung"))->text(), QStringLiteral(" Zentrale"));
    QVERIFY(u.dialoge.meldungen.isEmpty());
    u.dialoge.eingaben.enqueue(std::nullopt);
    aendern->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QVERIFY(u.dialoge.meldungen.first().text.startsWith(QStringLiteral("Daten wurden nicht")));
    QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(datei).Bezeichnung), QStringLiteral("Zentrale"));

    // Setting 7 hides the button at the next refresh.
    QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& k) { k.AdminOptionen[7] = 1; }));
    QVERIFY(f->VerbindungAuffrischen());
    u.zugriff.DatenbankSchliessen();
    QVERIFY(aendern->isHidden());
}

void TestDatenbanken::konvertierungBeimAktivieren()
{
    const QString datei = pfad(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& k) {
        k.VersionMajor = static_cast<qint16>(version::Major - 1);
        k.Abgleich1 = 0;
    }));
    Arbeitsumgebung u(ini());
    u.dialoge.antworten << QMessageBox::Ok << QMessageBox::Yes;
    auto f = u.verbunden(datei);
    QCOMPARE(u.dialoge.meldungen.size(), 3);
    QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Ihre Datenbank ist nicht mehr 100% kompatibel."));
    QCOMPARE(u.dialoge.meldungen[1].text, Wartung::KonvertierungsFrage());
    QCOMPARE(u.dialoge.meldungen[2].text,
             QStringLiteral("Folgendes wurde geändert...\n\n- bei alle Personen wurden die Arbeitstage auf Mo-Fr "
                            "gesetzt\n"));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt_DatenbankInfo(8)"))->text(),
             QStringLiteral("100% kompatibel"));
    QVERIFY(!f->findChild<QAction*>(QStringLiteral("cmd_Komplett"))->isVisible());
    QCOMPARE(int(testdatenbank::kopfLesen(datei).VersionMajor), version::Major);
}

QTEST_MAIN(TestDatenbanken)
#include "tst_datenbanken.moc"
