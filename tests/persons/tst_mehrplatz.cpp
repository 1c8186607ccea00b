#include "Mehrplatz.h"
#include "Personendatei.h"
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Personenliste.h"
#include "core/Satzfelder.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What PersonAendern writes: the fields of the page and the stamps.
const QSet<QByteArray> Geschrieben = {"Name",        "Stammdaten",       "Email",           "Urlaubsanspruch",
                                      "Geburtstag",  "BeschaeftigtSeit", "VertragBis",      "Zusatz",
                                      "Kontonummer", "Bankleitzahl",     "Bankname",        "Einzugsermaechtigung",
                                      "Arbeitstage", "Halbtag",          "LetzteAenderung", "LetzterBenutzer"};

} // namespace

// Several workstations as real processes on one real file.
class TestMehrplatz : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void abbruchMittenImEntfernen();
    void gleichzeitigSpeichern_data();
    void gleichzeitigSpeichern();

private:
    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }
    static QString helfer() { return QCoreApplication::applicationDirPath() + u"/personen_helfer"_s; }
    static QString name(int nr) { return u"Person %1, Test"_s.arg(nr); }

    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestMehrplatz::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY2(QFileInfo::exists(helfer()), qPrintable(helfer()));
}

void TestMehrplatz::abbruchMittenImEntfernen()
{
    constexpr int Anzahl = 3000;
    QStringList namen;
    for (int nr = 1; nr <= Anzahl; ++nr)
        namen << name(nr);
    const KopfDatensatz kopf = personendatei::kopf(Anzahl);
    const QByteArray vorher = personendatei::datei(kopf, personendatei::personen(namen));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    // The workstation is killed once half the records are copied.
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"TAVINOR_HALT_NACH_SATZ"_s, QString::number(Anzahl / 2));
    p.setProcessEnvironment(umgebung);
    p.start(helfer(), {u"entfernen"_s, pfad(), u"PC-A"_s, u"anna"_s, name(10)});
    QVERIFY(p.waitForStarted());
    while (!p.canReadLine() && p.state() == QProcess::Running)
        p.waitForReadyRead(60000);
    QCOMPARE(p.readLine(), QByteArray("halt\n"));
    // Mid-rewrite: the database itself untouched; the new file is written beside it.
    QVERIFY(personendatei::lesen(pfad()) == vorher);
    p.kill();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);

    // Every byte as before: no lock left behind, nothing half replaced.
    QVERIFY(personendatei::lesen(pfad()) == vorher);

    // Another workstation opens it, finds every person and can finish the removal.
    {
        FesterArbeitsplatz anderer(u"PC-B"_s, u"bernd"_s);
        DatenZugriff zugriff(pfad(), anderer);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
    }
    // The same workstation opens it, finds every person and can finish the removal.
    FesterArbeitsplatz platz(u"PC-A"_s, u"anna"_s);
    DatenZugriff zugriff(pfad(), platz);
    QVERIFY(zugriff.DatenbankOeffnen().ok());
    QCOMPARE(testanmeldung::zustand(zugriff), 8);
    const std::vector<PersonEintrag> liste = Personenliste::lesen(zugriff);
    QCOMPARE(int(liste.size()), Anzahl);
    for (int i = 0; i < Anzahl; ++i)
        QCOMPARE(liste[std::size_t(i)].name, name(i + 1));
    QVERIFY(Personen::PersonEntfernen(zugriff, name(10), u"anna"_s).ok);
    QVERIFY(zugriff.DatenbankOeffnen().ok());
    QCOMPARE(zugriff.AnzahlSaetze(), Anzahl);
    QCOMPARE(zugriff.PersonSuchen(name(10)), 0);
    QCOMPARE(zugriff.PersonSuchen(name(11)), 11);
}

void TestMehrplatz::gleichzeitigSpeichern_data()
{
    QTest::addColumn<int>("personA");
    QTest::addColumn<int>("personB");

    QTest::newRow("jeder seine person") << 2 << 5;
    QTest::newRow("dieselbe person") << 3 << 3;
}

void TestMehrplatz::gleichzeitigSpeichern()
{
    QFETCH(int, personA);
    QFETCH(int, personB);
    constexpr int Runden = 200;

    QStringList namen;
    for (int nr = 1; nr <= 6; ++nr)
        namen << name(nr);
    const QByteArray vorher = personendatei::datei(personendatei::kopf(6), personendatei::personen(namen));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    QProcess a;
    QProcess b;
    a.start(helfer(), {u"aendern"_s, pfad(), u"PC-A"_s, u"anna"_s, name(personA), u"A"_s, QString::number(Runden)});
    b.start(helfer(), {u"aendern"_s, pfad(), u"PC-B"_s, u"bernd"_s, name(personB), u"B"_s, QString::number(Runden)});
    QVERIFY(a.waitForStarted());
    QVERIFY(b.waitForStarted());

    QSet<QString> gewonnen;
    for (int runde = 1; runde <= Runden; ++runde) {
        // Both save at the same moment, each round the other one first; the file is looked at once both
        // are done.
        QProcess& erster = runde % 2 ? a : b;
        QProcess& zweiter = runde % 2 ? b : a;
        // Handed to the pipes right away: QProcess writes only while it waits for that process.
        erster.write("\n");
        zweiter.write("\n");
        QVERIFY(erster.waitForBytesWritten(30000));
        QVERIFY(zweiter.waitForBytesWritten(30000));
        for (QProcess* p : {&a, &b}) {
            while (!p->canReadLine() && p->state() == QProcess::Running)
                p->waitForReadyRead(30000);
            QCOMPARE(p->readLine(), QByteArray("ok\n"));
        }

        const QByteArray danach = personendatei::lesen(pfad());
        QCOMPARE(danach.size(), vorher.size());
        for (int satz = 2; satz <= 7; ++satz) {
            const QByteArray alt = personendatei::slot(vorher, satz);
            const QByteArray neu = personendatei::slot(danach, satz);
            const int nr = satz - 1;
            if (nr != personA && nr != personB) {
                QVERIFY2(neu == alt, qPrintable(name(nr)));
                continue;
            }
            // One workstation's save of this round, whole: never fields of both.
            const PersonDatensatz p = satzfelder::personLesen(neu.left(PersonDatensatz::Groesse));
            const QString tag = Crypto::Klartext(p.LetzterBenutzer);
            if (personA != personB)
                QCOMPARE(tag, nr == personA ? u"A"_s : u"B"_s);
            QVERIFY2(tag == u"A"_s || tag == u"B"_s, qPrintable(tag));
            QVERIFY2(mehrplatz::seitenfelderGleich(Personendaten::aus(p), mehrplatz::fassung(name(nr), tag, runde)),
                     qPrintable(u"Runde %1"_s.arg(runde)));
            QCOMPARE(p.LetzteAenderung, mehrplatz::zeit(tag));
            gewonnen.insert(tag);
            // Everything else of the record and the rest of its slot as before.
            for (const auto& f : satzfelder::personFelder()) {
                if (!Geschrieben.contains(QByteArray(f.name)))
                    QVERIFY2(neu.mid(f.offset, f.groesse()) == alt.mid(f.offset, f.groesse()), f.name);
            }
            QVERIFY(neu.mid(PersonDatensatz::Groesse) == alt.mid(PersonDatensatz::Groesse));
        }
    }
    a.closeWriteChannel();
    b.closeWriteChannel();
    QVERIFY(a.waitForFinished(30000));
    QVERIFY(b.waitForFinished(30000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    qInfo("Gespeichert blieb die Fassung von: %s", qPrintable(QStringList(gewonnen.values()).join(u", "_s)));

    // Every record reads whole.
    FesterArbeitsplatz platz(u"PC-C"_s, u"carla"_s);
    DatenZugriff zugriff(pfad(), platz);
    QVERIFY(zugriff.DatenbankOeffnen().ok());
    const std::vector<PersonEintrag> liste = Personenliste::lesen(zugriff);
    QCOMPARE(int(liste.size()), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(liste[std::size_t(i)].name, name(i + 1));
}

QTEST_GUILESS_MAIN(TestMehrplatz)
#include "tst_mehrplatz.moc"
