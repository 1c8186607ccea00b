#include "Testdatenbank.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Version.h"
#include "core/Wartung.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

} // namespace

class TestWartung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sicherheitskopieEinmalTaeglich();
    void sicherheitskopieScheitertOhneAlteZuVerlieren();
    void konvertieren_data();
    void konvertieren();
    void konvertierenSchreibtDieFelder();
    void bezeichnung_data();
    void bezeichnung();
    void roteListeBereinigen();
    void nichtAngemeldetAendertNichts();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_datei;
    std::unique_ptr<FesterArbeitsplatz> m_platz;
    std::unique_ptr<DatenZugriff> m_z;
};

void TestWartung::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_datei = m_dir->filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(m_datei,
                                     {{QStringLiteral("Berg, Anna"), {}, {}}, {QStringLiteral("Ost, Olaf"), {}, {}}}));
    m_platz = std::make_unique<FesterArbeitsplatz>(QStringLiteral("PC"), QStringLiteral("anna"));
    m_z = std::make_unique<DatenZugriff>(m_datei, *m_platz);
    m_z->StufeSetzen(1);
}

void TestWartung::sicherheitskopieEinmalTaeglich()
{
    Einstellungen e(m_dir->filePath(QStringLiteral("t.ini")));
    FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    const QString kopie = Wartung::KopieName(m_datei);
    QCOMPARE(QFileInfo(kopie).fileName(), QStringLiteral("Sicherheitskopie von firma.upd"));
    QCOMPARE(QFileInfo(kopie).absolutePath(), QFileInfo(m_datei).absolutePath());

    QVERIFY(Wartung::SicherheitskopieErstellen(*m_z, e, uhr, false));
    const QByteArray erste = inhalt(m_datei);
    QCOMPARE(inhalt(kopie), erste);
    QCOMPARE(e.EinstellungLesen(QStringLiteral("Safety Copy"), m_datei), QStringLiteral("2026-12-13"));

    // The database changes; the automatic copy of the same day is not made again, the manual one is.
    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.PersonenZaehler = 7; }));
    QVERIFY(Wartung::SicherheitskopieErstellen(*m_z, e, uhr, false));
    QCOMPARE(inhalt(kopie), erste);
    QVERIFY(Wartung::SicherheitskopieErstellen(*m_z, e, uhr, true));
    QCOMPARE(inhalt(kopie), inhalt(m_datei));

    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.PersonenZaehler = 8; }));
    uhr.setzen(kodierung::datum(2026, 12, 14, 7, 0));
    QVERIFY(Wartung::SicherheitskopieErstellen(*m_z, e, uhr, false));
    QCOMPARE(inhalt(kopie), inhalt(m_datei));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 3); // database, copy, settings
}

void TestWartung::sicherheitskopieScheitertOhneAlteZuVerlieren()
{
    Einstellungen e(m_dir->filePath(QStringLiteral("t.ini")));
    const FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    const QString kopie = Wartung::KopieName(m_datei);
    const QByteArray alteKopie = QByteArray("eine gute alte Kopie");
    QVERIFY(schreiben(kopie, alteKopie));
    QVERIFY(inhalt(m_datei).size() > 30000);

    // A real write failure half-way: files may not grow beyond 30000 bytes, like a full disk.
    rlimit vorher{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit eng = vorher;
    eng.rlim_cur = 30000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &eng), 0);
    const bool ok = Wartung::SicherheitskopieErstellen(*m_z, e, uhr, true);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &vorher), 0);
    std::signal(SIGXFSZ, signal);

    QVERIFY(!ok);
    QVERIFY(!m_z->Fehlerbeschreibung().isEmpty());
    QCOMPARE(inhalt(kopie), alteKopie);
    // No half-written file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 3);
    // The failed day counts: the automatic copy does not try again today.
    QCOMPARE(e.EinstellungLesen(QStringLiteral("Safety Copy"), m_datei), QStringLiteral("2026-12-13"));
}

void TestWartung::konvertieren_data()
{
    QTest::addColumn<int>("personen");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("flaggen");
    QTest::addColumn<QStringList>("aenderungen");
    const QStringList alle = {QStringLiteral("- bei alle Personen wurden die Arbeitstage auf Mo-Fr gesetzt"),
                              QStringLiteral("- die Eingabe der Email wurde auf 40 Zeichen erweitert"),
                              QStringLiteral("- Einrichtung der Überstundeneingabe (max 10 Einträge/Person)"),
                              QStringLiteral("- halbe Arbeitstage für Sa/So eingerichtet (Standard=voller AT)"),
                              QStringLiteral("- Eingabe von allgemein gültigen Urlaubssperren"),
                              QStringLiteral("- Datumseinrichtung zur Eingabe der Vertragslänge (Vertrag bis)"),
                              QStringLiteral("- Sichtschutz persönlicher Daten")};
    QTest::newRow("alle Schritte offen") << 2 << 0 << 9 << false << alle;
    QStringList ohneEmail = alle;
    ohneEmail.removeAt(1);
    QTest::newRow("Version 1.3 behält die Email") << 2 << 1 << 3 << false << ohneEmail;
    QTest::newRow("ohne Personen") << 0 << 0 << 9 << false << QStringList{QStringLiteral("- Datenbank Optimierung")};
    QTest::newRow("alle Schritte erledigt, ältere Version")
        << 2 << 0 << 9 << true << QStringList{QStringLiteral("- Abgleich zur aktuellen Version")};
}

void TestWartung::konvertieren()
{
    QFETCH(int, personen);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, flaggen);
    QFETCH(QStringList, aenderungen);
    if (personen == 0)
        QVERIFY(testdatenbank::erstellen(m_datei, {}));
    QVERIFY(testdatenbank::kopfAendern(m_datei, [&](KopfDatensatz& k) {
        k.VersionMajor = static_cast<qint16>(major);
        k.VersionMinor = static_cast<qint16>(minor);
        k.Kennung = QStringLiteral("alt");
        for (quint8* f : {&k.Abgleich1, &k.Abgleich2, &k.Abgleich3, &k.Abgleich4, &k.Abgleich5, &k.Abgleich6})
            *f = flaggen ? 1 : 0;
    }));
    const QByteArray personenVorher = inhalt(m_datei).mid(19780);

    const Wartung::Konvertierung k = Wartung::DatenbankKonvertieren(*m_z);
    QVERIFY(k.ok);
    QCOMPARE(k.aenderungen, aenderungen);
    QCOMPARE(k.bericht(), QStringLiteral("Folgendes wurde geändert...\n\n") + aenderungen.join(u'\n') + u'\n');
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    QCOMPARE(int(kopf.VersionMajor), version::Major);
    QCOMPARE(int(kopf.VersionMinor), version::Minor);
    QCOMPARE(int(kopf.VersionRevision), version::Revision);
    QCOMPARE(kopf.Kennung, NeueDatenbank::Kennung());
    for (quint8 f : {kopf.Abgleich1, kopf.Abgleich2, kopf.Abgleich3, kopf.Abgleich4, kopf.Abgleich5, kopf.Abgleich6})
        QCOMPARE(int(f), 1);
    if (flaggen || personen == 0)
        QCOMPARE(inhalt(m_datei).mid(19780), personenVorher); // the persons stay byte for byte

    // A second run has nothing left to do.
    QCOMPARE(Wartung::DatenbankKonvertieren(*m_z).aenderungen,
             QStringList{personen == 0 ? QStringLiteral("- Datenbank Optimierung")
                                       : QStringLiteral("- Abgleich zur aktuellen Version")});
}

void TestWartung::konvertierenSchreibtDieFelder()
{
    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) {
        for (quint8* f : {&k.Abgleich1, &k.Abgleich2, &k.Abgleich3, &k.Abgleich4, &k.Abgleich5, &k.Abgleich6})
            *f = 0;
        k.SperreVon[3] = kodierung::datum(2026, 7, 1);
        k.SperrenAktiv = true;
        k.BenutzerName[0] = Crypto::Verschluesseln(QStringLiteral("Sechs"));
        k.BenutzerStufe[0] = 6;
        k.BenutzerName[1] = Crypto::Verschluesseln(QStringLiteral("Zwei"));
        k.BenutzerStufe[1] = 2;
        k.BenutzerPersoenlicheDaten[1] = true;
    }));
    QVERIFY(testdatenbank::personAendern(m_datei, 3, [](PersonDatensatz& p) {
        p.Arbeitstage = {1, 1, 0, 1, 0, 1, 1};
        p.Stammdaten[6] = Crypto::Verschluesseln(QStringLiteral("olaf@example.org"));
        p.UeberstundenDatum[2] = kodierung::datum(2026, 5, 5);
        p.UeberstundenStunden[2] = 3.5F;
        p.UeberstundenVerbucht[2] = true;
        p.Halbtag = {1, 1};
        p.VertragBis = kodierung::datum(2027, 1, 31);
    }));
    m_z->StufeSetzen(1);
    QVERIFY(Wartung::DatenbankKonvertieren(*m_z).ok);

    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 3);
    QCOMPARE(Crypto::Klartext(p.Name), QStringLiteral("Ost, Olaf"));
    QCOMPARE(p.Arbeitstage, (std::array<quint8, 7>{0, 1, 1, 1, 1, 1, 0}));
    QCOMPARE(Crypto::Klartext(p.Email), QStringLiteral("olaf@example.org"));
    QCOMPARE(Crypto::Klartext(p.Stammdaten[6]), QString());
    QVERIFY(kodierung::istLeer(p.UeberstundenDatum[2]));
    QCOMPARE(p.UeberstundenStunden[2], 0.0F);
    QVERIFY(!p.UeberstundenVerbucht[2]);
    QCOMPARE(p.Halbtag, (std::array<quint8, 2>{0, 0}));
    QVERIFY(kodierung::istLeer(p.VertragBis));
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    QVERIFY(kodierung::istLeer(kopf.SperreVon[3]));
    QVERIFY(!kopf.SperrenAktiv);
    QVERIFY(kopf.BenutzerPersoenlicheDaten[0]);
    QVERIFY(!kopf.BenutzerPersoenlicheDaten[1]);
}

void TestWartung::bezeichnung_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("neu") << "Filiale Nord" << true << "Filiale Nord";
    QTest::newRow("ein Leerzeichen leert") << " " << true << "";
    QTest::newRow("leer ändert nichts") << "" << false << "Test";
    QTest::newRow("auf 50 Zeichen gekürzt") << QString(60, u'x') << true << QString(50, u'x');
}

void TestWartung::bezeichnung()
{
    QFETCH(QString, antwort);
    QFETCH(bool, ok);
    QFETCH(QString, gespeichert);
    QCOMPARE(Wartung::BezeichnungAendern(*m_z, antwort, QStringLiteral("ANNA")), ok);
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    QCOMPARE(Crypto::Klartext(kopf.Bezeichnung), gespeichert);
    QCOMPARE(Crypto::Klartext(kopf.LetzterBenutzer), ok ? QStringLiteral("ANNA") : QStringLiteral("TEST"));
}

void TestWartung::roteListeBereinigen()
{
    const FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    QVERIFY(testdatenbank::personAendern(m_datei, 2, [](PersonDatensatz& p) {
        const auto eintrag = [&](std::size_t i, const QDateTime& bis, bool auto_) {
            p.RoteListeAm[i] = kodierung::datum(2026, 1, 5);
            p.RoteListeBis[i] = bis;
            p.RoteListeArt[i] = Crypto::Verschluesseln(QStringLiteral("Warnung"));
            p.RoteListeGrund[i] = Crypto::Verschluesseln(QStringLiteral("Grund %1").arg(i));
            p.RoteListeAutoEntfernen[i] = auto_;
            p.RoteListeBearbeitbar[i] = false;
        };
        eintrag(0, kodierung::datum(2026, 12, 13), true); // ends today: removed
        eintrag(1, kodierung::datum(2026, 12, 14), true); // tomorrow: stays
        eintrag(2, kodierung::leeresDatum(), true);       // no end: stays
        eintrag(3, kodierung::datum(2026, 11, 1), false); // not marked: stays
        eintrag(4, kodierung::datum(2025, 1, 1), true);   // long past: removed
    }));
    QCOMPARE(Wartung::RoteListeBereinigen(*m_z, uhr), 2);
    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 2);
    for (const std::size_t i : {0U, 4U}) {
        QVERIFY(kodierung::istLeer(p.RoteListeAm[i]));
        QVERIFY(kodierung::istLeer(p.RoteListeBis[i]));
        QCOMPARE(Crypto::Klartext(p.RoteListeGrund[i]), QString());
        QVERIFY(!p.RoteListeAutoEntfernen[i]);
        QVERIFY(p.RoteListeBearbeitbar[i]);
    }
    // The others stay where they are.
    for (const std::size_t i : {1U, 2U, 3U})
        QCOMPARE(Crypto::Klartext(p.RoteListeGrund[i]), QStringLiteral("Grund %1").arg(i));

    // A file of at most 10332 bytes is left alone.
    QVERIFY(testdatenbank::personAendern(
        m_datei, 2, [](PersonDatensatz& p2) { p2.RoteListeBis[1] = kodierung::datum(2026, 1, 1); }));
    QFile f(m_datei);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(10332));
    f.close();
    QCOMPARE(Wartung::RoteListeBereinigen(*m_z, uhr), 0);
}

void TestWartung::nichtAngemeldetAendertNichts()
{
    Einstellungen e(m_dir->filePath(QStringLiteral("t.ini")));
    const FesteUhr uhr(kodierung::datum(2026, 12, 13, 9, 0));
    const QByteArray vorher = inhalt(m_datei);
    m_z->StufeSetzen(-1);
    QVERIFY(!Wartung::BezeichnungAendern(*m_z, QStringLiteral("neu"), QStringLiteral("X")));
    QVERIFY(m_z->Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung")));
    QVERIFY(!Wartung::DatenbankKonvertieren(*m_z).ok);
    QVERIFY(!Wartung::SicherheitskopieErstellen(*m_z, e, uhr, true));
    QCOMPARE(inhalt(m_datei), vorher);
    QVERIFY(!QFile::exists(Wartung::KopieName(m_datei)));
}

QTEST_GUILESS_MAIN(TestWartung)
#include "tst_wartung.moc"
