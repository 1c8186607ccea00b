/*
 * Runs the real command-line tool as separate processes against database files in one temporary
 * folder, then checks the files' raw bytes. starte launches a process, optionally under a
 * file-size limit, and returns at once. abwarten collects its exit code, standard output and
 * standard error into a Lauf, and lauf does both steps in one call. datenbank builds a fresh file
 * through the tool's own create and import commands, and inhalt splits raw bytes into header and
 * persons without the tool. The concurrency tests start every process before waiting on any so
 * their writes overlap, and the kill tests stop a process after a seeded random delay.
 */
#include "Exklusivhalter.h"
#include "Personendatei.h"

#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Several workstations as real tavinor-cli processes on one real file: no save that reports success is lost,
// no rewrite is left half done, and nothing the program writes lands on a database by mistake.
class TstMehrplatzCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Every file of every test, and of every data row, lives in this one folder, which
    // QTemporaryDir removes with the test object; helpers therefore remove or overwrite old names
    // before reuse.
    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    // Outcome of one run. code stays -1 when the process did not finish within the wait or did not
    // exit normally, so a check for 0, 2 or 4 fails instead of reading output of a crash.
    struct Lauf
    {
        int code = -1;
        // Standard output, which the callers parse as a JSON object.
        QByteArray ausgabe;
        // Standard error decoded as UTF-8; shown in failure messages and searched for the expected
        // German error text.
        QString fehler;
    };

    // Starts the tool and returns without waiting, so a test can start many before it collects
    // any; the caller owns the process and passes it to abwarten.
    static std::unique_ptr<QProcess> starte(const QStringList& argumente, qint64 grenze = 0)
    {
        auto p = std::make_unique<QProcess>();
        // A limit of 0, the default, or below leaves the child unrestricted.
        if (grenze > 0) {
            // As on a full disk: no file may grow beyond `grenze` bytes.
            p->setChildProcessModifier([grenze] {
                // With SIGXFSZ ignored, a write past the limit fails with an error the tool can
                // report, instead of the signal ending it; the test then sees the tool's own exit
                // code and message.
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit r{};
                // Soft and hard limit are both set, so the child cannot raise it again; the
                // modifier runs in the child after the fork, so the test process itself stays
                // unlimited.
                r.rlim_cur = r.rlim_max = static_cast<rlim_t>(grenze);
                setrlimit(RLIMIT_FSIZE, &r);
            });
        }
        p->start(QStringLiteral(TAVINOR_CLI), argumente);
        return p;
    }

    // Waits up to 240000 ms, four minutes, which has to cover the largest runs here such as the
    // reset of 1500 persons.
    static Lauf abwarten(QProcess& p)
    {
        Lauf lauf;
        if (!p.waitForFinished(240000) || p.exitStatus() != QProcess::NormalExit)
            return lauf;
        // The exit code is read only after a normal exit, since after a crash it carries no
        // meaning.
        lauf.code = p.exitCode();
        // Output is read in one piece after exit; the process buffers all of it until then.
        lauf.ausgabe = p.readAllStandardOutput();
        lauf.fehler = QString::fromUtf8(p.readAllStandardError());
        return lauf;
    }

    // Runs one command to its end; the process object is destroyed on return, after its results
    // are copied into the Lauf.
    static Lauf lauf(const QStringList& argumente, qint64 grenze = 0)
    {
        const auto p = starte(argumente, grenze);
        return abwarten(*p);
    }

    // Builds a compact JSON array of objects holding only a Name, numbered from von for anzahl
    // entries with five zero-padded digits: ("Meier", 1, 1) gives one object with Name "Meier
    // 00001, Test", the name vieleAntraegeFuerEinePerson then asks for.
    static QByteArray namenJson(const QString& vorsilbe, int von, int anzahl)
    {
        QJsonArray liste;
        for (int i = von; i < von + anzahl; ++i)
            liste.append(QJsonObject{{u"Name"_s, u"%1 %2, Test"_s.arg(vorsilbe).arg(i, 5, 10, QLatin1Char('0'))}});
        return QJsonDocument(liste).toJson(QJsonDocument::Compact);
    }

    // A new database with the persons of `json`, made through the tool.
    QString datenbank(const QString& name, const QByteArray& json)
    {
        const QString datei = pfad(name);
        // The old file goes first: create on an existing database is refused without --force, as
        // keineDatenbankUeberschrieben checks, so a name reused by a later test or data row would
        // fail here.
        QFile::remove(datei);
        // An empty path signals failure; every caller checks for it with QVERIFY before going on.
        if (lauf({u"create"_s, datei}).code != 0)
            return {};
        const QString liste = pfad(name + u".json"_s);
        // The person list is written beside the database as "<name>.json"; importing "[]" leaves a
        // valid database with no persons, which several tests start from.
        if (!personendatei::schreiben(liste, json) || lauf({u"import"_s, datei, liste}).code != 0)
            return {};
        return datei;
    }

    // A database file as it lies on disk, split into its header and its person records.
    struct Inhalt
    {
        // Header read from the first KopfDatensatz::Groesse bytes.
        KopfDatensatz kopf;
        // Whole person records from record 2 on, in file order.
        std::vector<PersonDatensatz> personen;
        bool ganz = true; // the file ends after a whole record
    };
    // Parses the bytes directly, without opening the file through the program, so no lock is taken
    // and a half-written file is seen exactly as the process left it.
    static Inhalt inhalt(const QByteArray& datei)
    {
        Inhalt i;
        i.kopf = satzfelder::kopfLesen(datei.left(KopfDatensatz::Groesse));
        // For a whole file of n persons, header slot plus n − 1 full slots plus the last fields,
        // the size minus one slot leaves (n − 1) slots plus the fields, so its remainder by the
        // slot size equals the fields' size; a file ending in padding or torn bytes gives another
        // remainder.
        const qsizetype personenBytes = datei.size() - personendatei::SatzLaenge;
        i.ganz = datei.size() == KopfDatensatz::Groesse ||
                 (personenBytes >= 0 && personenBytes % personendatei::SatzLaenge == PersonDatensatz::Groesse);
        // anzahlSaetze counts a torn last record as none, so personen holds whole records only,
        // even when ganz is false.
        const int saetze = DatenZugriff::anzahlSaetze(datei.size());
        // Record 1 is the header; persons start at record 2.
        for (int satz = 2; satz <= saetze; ++satz)
            i.personen.push_back(personendatei::personAus(datei, satz));
        return i;
    }

private slots:
    // Many workstations add a request for the same person at the same moment: every one is stored, each in
    // an entry of its own, and each process reports the entry it got.
    void vieleAntraegeFuerEinePerson()
    {
        // One person only, so every request below must land in that person's record.
        const QString datei = datenbank(u"antraege.upd"_s, namenJson(u"Meier"_s, 1, 1));
        QVERIFY(!datei.isEmpty());
        const QString name = u"Meier 00001, Test"_s;
        constexpr int Anzahl = 20;
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (int i = 0; i < Anzahl; ++i) {
            // All 20 processes start before any is waited on, so their writes overlap; each asks
            // for its own day, 1 to 20 March 2027, so every stored entry can be told apart
            // afterwards.
            prozesse.push_back(starte({u"request"_s, datei, u"--person"_s, name, u"--kind"_s, u"vacation"_s,
                                       u"--from"_s, QDate(2027, 3, 1 + i).toString(u"dd.MM.yyyy"_s)}));
        }
        QSet<int> eintraege;
        for (auto& p : prozesse) {
            const Lauf l = abwarten(*p);
            QCOMPARE(l.code, 0);
            // A missing "Eintrag" reads as -1; a repeated -1 or a repeated number shrinks the set
            // below 20.
            eintraege.insert(QJsonDocument::fromJson(l.ausgabe).object().value(u"Eintrag"_s).toInt(-1));
        }
        QCOMPARE(eintraege.size(), Anzahl);

        // Read raw once all processes have ended.
        const Inhalt danach = inhalt(personendatei::lesen(datei));
        QCOMPARE(int(danach.personen.size()), 1);
        QSet<QDate> tage;
        // Empty date slots are skipped; counting distinct days shows that no request overwrote
        // another's entry.
        for (const QDateTime& von : danach.personen.front().UrlaubVon) {
            if (!kodierung::istLeer(von))
                tage.insert(von.date());
        }
        QCOMPARE(tage.size(), Anzahl);
        for (int i = 0; i < Anzahl; ++i)
            QVERIFY(tage.contains(QDate(2027, 3, 1 + i)));
    }

    // Vacation, leave and overtime of one person saved at once by different workstations: all stay.
    void gemischteSchreiber()
    {
        const QString datei = datenbank(u"gemischt.upd"_s, namenJson(u"Berg"_s, 1, 3));
        QVERIFY(!datei.isEmpty());
        const QString name = u"Berg 00002, Test"_s;
        std::vector<std::unique_ptr<QProcess>> prozesse;
        // Eight rounds start three processes each, vacation, leave and overtime for the same
        // person and day, 24 writers in all.
        for (int i = 0; i < 8; ++i) {
            const QString tag = QDate(2027, 5, 3 + i).toString(u"dd.MM.yyyy"_s);
            prozesse.push_back(
                starte({u"request"_s, datei, u"--person"_s, name, u"--kind"_s, u"vacation"_s, u"--from"_s, tag}));
            prozesse.push_back(
                starte({u"request"_s, datei, u"--person"_s, name, u"--kind"_s, u"leave"_s, u"--from"_s, tag}));
            prozesse.push_back(starte(
                {u"overtime"_s, datei, u"--person"_s, name, u"--date"_s, tag, u"--hours"_s, QString::number(i + 1)}));
        }
        for (auto& p : prozesse) {
            const Lauf l = abwarten(*p);
            QVERIFY2(l.code == 0, qPrintable(l.fehler));
        }
        const Inhalt danach = inhalt(personendatei::lesen(datei));
        // The test takes the second record as the person named in name, "Berg 00002, Test", and
        // records 0 and 2 as its untouched neighbours.
        const PersonDatensatz& p = danach.personen.at(1);
        // Counts the non-empty dates of any array of them.
        const auto belegt = [](const auto& daten) {
            return std::count_if(daten.begin(), daten.end(), [](const QDateTime& d) { return !kodierung::istLeer(d); });
        };
        QCOMPARE(belegt(p.UrlaubVon), 8);
        QCOMPARE(belegt(p.FreistellungVon), 8);
        QCOMPARE(belegt(p.UeberstundenDatum), 8);
        float stunden = 0;
        for (const float h : p.UeberstundenStunden)
            stunden += h;
        // Hours 1 to 8, one value per overtime run, sum to exactly 36 in float, so each writer's
        // value is there once.
        QCOMPARE(stunden, 36.0F);
        // The neighbours are untouched.
        for (const int andere : {0, 2})
            QCOMPARE(belegt(danach.personen.at(std::size_t(andere)).UrlaubVon), 0);
    }

    // Imports into one file at the same time: every person is there once, with a number of its own.
    void paralleleImporte()
    {
        // Starts from an empty database.
        const QString datei = datenbank(u"importe.upd"_s, "[]");
        QVERIFY(!datei.isEmpty());
        constexpr int Prozesse = 4;
        constexpr int JeProzess = 300;
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (int i = 0; i < Prozesse; ++i) {
            // Each process gets its own list with prefix P0 to P3, so all 1200 names differ and no
            // process refuses another's person as a duplicate.
            const QString liste = pfad(u"import%1.json"_s.arg(i));
            QVERIFY(personendatei::schreiben(liste, namenJson(u"P%1"_s.arg(i), 0, JeProzess)));
            prozesse.push_back(starte({u"import"_s, datei, liste}));
        }
        int gemeldet = 0;
        for (auto& p : prozesse) {
            const Lauf l = abwarten(*p);
            QVERIFY2(l.code == 0, qPrintable(l.fehler));
            // Each process reports the persons it added in "Angelegt"; the sum must match the
            // total, so no process reports a person the file lacks.
            gemeldet += int(QJsonDocument::fromJson(l.ausgabe).object().value(u"Angelegt"_s).toArray().size());
        }
        QCOMPARE(gemeldet, Prozesse * JeProzess);

        const Inhalt danach = inhalt(personendatei::lesen(datei));
        QVERIFY(danach.ganz);
        QCOMPARE(int(danach.personen.size()), Prozesse * JeProzess);
        QSet<QString> namen;
        QSet<qint32> nummern;
        for (const PersonDatensatz& p : danach.personen) {
            namen.insert(Crypto::Klartext(p.Name));
            nummern.insert(p.PersonNr);
        }
        QCOMPARE(namen.size(), Prozesse * JeProzess);
        QCOMPARE(nummern.size(), Prozesse * JeProzess);
        // The header's person counter must reach the total, so no increment was lost between
        // processes.
        QCOMPARE(danach.kopf.PersonenZaehler, Prozesse * JeProzess);
        // 0 is what a zero-filled record holds, as schreibenHinterDasEndeFuelltMitNullen shows for
        // a gap record.
        QVERIFY(!nummern.contains(0));
    }

    // The year change killed at any moment: every person as before, or every person reset.
    void rueckstellungAbgebrochen()
    {
        // 1500 persons give the reset enough work to be killed midway.
        const QString vorlage = datenbank(u"vorlage.upd"_s, namenJson(u"R"_s, 0, 1500));
        QVERIFY(!vorlage.isEmpty());
        // Each person carries a vacation entry that the reset clears.
        QByteArray bytes = personendatei::lesen(vorlage);
        // The edits go into the byte copy, not through the tool: each record is replaced at its
        // slot start, (satz − 1) × SatzLaenge, over the fields' length only, so the slot padding
        // stays.
        for (int satz = 2; satz <= DatenZugriff::anzahlSaetze(bytes.size()); ++satz) {
            PersonDatensatz p = personendatei::personAus(bytes, satz);
            p.UrlaubVon[0] = p.UrlaubBis[0] = kodierung::datum(2026, 8, 3);
            p.UrlaubTage[0] = 1;
            bytes.replace(qsizetype(satz - 1) * personendatei::SatzLaenge, PersonDatensatz::Groesse,
                          satzfelder::personSchreiben(p));
        }
        // Fixed seed: every run sleeps the same sequence of delays, so a failing round can be
        // repeated.
        QRandomGenerator zufall(20261213);
        int ganz = 0;
        int nichts = 0;
        for (int runde = 0; runde < 8; ++runde) {
            const QString datei = pfad(u"abbruch%1.upd"_s.arg(runde));
            // Each round starts from a fresh copy of the same bytes in a file of its own.
            QVERIFY(personendatei::schreiben(datei, bytes));
            auto p = starte({u"reset"_s, datei, u"--all"_s, u"--clear"_s, u"vacation"_s});
            // Waiting for the start before sleeping makes the delay count from a running process.
            QVERIFY(p->waitForStarted());
            // Up to a little beyond the time a whole run takes here: some runs end before the kill.
            QThread::msleep(zufall.bounded(10, 1800));
            p->kill();
            // The file is read only after the killed process is gone.
            p->waitForFinished(60000);

            const QByteArray danach = personendatei::lesen(datei);
            const Inhalt i = inhalt(danach);
            QVERIFY(i.ganz);
            QCOMPARE(int(i.personen.size()), 1500);
            int geleert = 0;
            for (const PersonDatensatz& person : i.personen)
                geleert += kodierung::istLeer(person.UrlaubVon[0]) ? 1 : 0;
            QVERIFY2(geleert == 0 || geleert == 1500, qPrintable(u"%1 von 1500 zurückgesetzt"_s.arg(geleert)));
            if (geleert == 0) {
                // When nothing was cleared the file must equal the input byte for byte, not only
                // in its vacation fields.
                QVERIFY(danach == bytes);
                ++nichts;
            } else {
                ++ganz;
            }
            // A second run on a half-done file never happens: what is there is whole, and nothing but
            // copies is left beside it.
            const QStringList daneben = QDir(m_ordner.path()).entryList({u".abbruch*"_s}, QDir::Files | QDir::Hidden);
            for (const QString& rest : daneben)
                QFile::remove(pfad(rest));
        }
        // Both outcomes are allowed; the log shows how the delays split between them.
        qInfo("abgebrochen: %d unverändert, %d ganz zurückgesetzt", nichts, ganz);
    }

    // Import killed at any moment: only whole persons, each with a number of its own; a second import
    // adds the rest.
    void importAbgebrochen()
    {
        const QString liste = pfad(u"abbruch.json"_s);
        // One list of 3000 names serves all rounds.
        QVERIFY(personendatei::schreiben(liste, namenJson(u"K"_s, 0, 3000)));
        QRandomGenerator zufall(4711);
        for (int runde = 0; runde < 6; ++runde) {
            // Each round kills an import on a fresh empty database.
            const QString datei = datenbank(u"import-abbruch%1.upd"_s.arg(runde), "[]");
            QVERIFY(!datei.isEmpty());
            auto p = starte({u"import"_s, datei, liste});
            QVERIFY(p->waitForStarted());
            // Kills between 20 and 399 ms after the start.
            QThread::msleep(zufall.bounded(20, 400));
            p->kill();
            p->waitForFinished(60000);

            // A record torn by the kill mid-write may end the file; it counts as nobody.
            const Inhalt i = inhalt(personendatei::lesen(datei));
            QSet<qint32> nummern;
            for (const PersonDatensatz& person : i.personen) {
                // Every surviving person must come from the list, carry a number above 0 and have
                // a non-zero byte in Arbeitstage, which a record of zeros lacks.
                QVERIFY(Crypto::Klartext(person.Name).startsWith(u"K "_s));
                QVERIFY(person.PersonNr > 0);
                nummern.insert(person.PersonNr);
                QVERIFY(person.Arbeitstage != (std::array<quint8, 7>{}));
            }
            // Equal counts mean every number is unique.
            QCOMPARE(nummern.size(), int(i.personen.size()));

            // The same list is imported again to add the missing persons: exit 4 when some names
            // are already there and refused as duplicates, 0 when none were.
            const Lauf weiter = lauf({u"import"_s, datei, liste});
            QVERIFY2(weiter.code == 0 || weiter.code == 4, qPrintable(weiter.fehler));
            const Inhalt fertig = inhalt(personendatei::lesen(datei));
            QVERIFY(fertig.ganz);
            // After the second import all 3000 are there, once each.
            QCOMPARE(int(fertig.personen.size()), 3000);
            QSet<qint32> alle;
            for (const PersonDatensatz& person : fertig.personen)
                alle.insert(person.PersonNr);
            QCOMPARE(alle.size(), 3000);
        }
    }

    // A full disk during import leaves whole persons, and the command names exactly those; during the year
    // change it leaves the file as it was.
    void vollerDatentraeger()
    {
        const QString datei = datenbank(u"voll.upd"_s, "[]");
        QVERIFY(!datei.isEmpty());
        const QString liste = pfad(u"voll.json"_s);
        QVERIFY(personendatei::schreiben(liste, namenJson(u"V"_s, 0, 200)));
        // Room for 50 persons and a half.
        const qint64 grenze = 51 * qint64(personendatei::SatzLaenge) + PersonDatensatz::Groesse / 2;
        const Lauf l = lauf({u"import"_s, datei, liste}, grenze);
        QCOMPARE(l.code, 2);
        // Which of the two messages appears depends on how the system reports the refused write.
        QVERIFY2(l.fehler.contains(u"Der Datenträger ist voll"_s) || l.fehler.contains(u"größer, als das System"_s),
                 qPrintable(l.fehler));
        const QJsonArray angelegt = QJsonDocument::fromJson(l.ausgabe).object().value(u"Angelegt"_s).toArray();
        const Inhalt i = inhalt(personendatei::lesen(datei));
        QVERIFY(i.ganz);
        // The reported list and the file agree exactly: the torn 51st person is neither counted as
        // a whole record nor reported.
        QCOMPARE(int(i.personen.size()), int(angelegt.size()));
        QCOMPARE(int(i.personen.size()), 50);
        QCOMPARE(i.kopf.PersonenZaehler, 50);
        // With room again the same import adds the others; those there are refused as duplicates.
        const Lauf weiter = lauf({u"import"_s, datei, liste});
        // Exit 4: the 50 persons already stored are refused, the other 150 added.
        QCOMPARE(weiter.code, 4);
        QCOMPARE(int(inhalt(personendatei::lesen(datei)).personen.size()), 200);

        const QByteArray vorher = personendatei::lesen(datei);
        // Half the file's size is too small for a full new copy, so the reset fails while writing
        // and must leave the database as it was.
        const Lauf zurueck = lauf({u"reset"_s, datei, u"--all"_s, u"--plus"_s}, vorher.size() / 2);
        QCOMPARE(zurueck.code, 2);
        // Byte for byte, not only in the fields the reset touches.
        QVERIFY(personendatei::lesen(datei) == vorher);
        // Neither the copy nor a new file is left half written.
        QCOMPARE(QDir(m_ordner.path())
                     .entryList({u".voll.upd*"_s, u"Sicherheitskopie von voll.upd*"_s}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A link planted at the safety copy's name is replaced, never written through; the copy is no more
    // readable than the database.
    void sicherheitskopie()
    {
        const QString datei = datenbank(u"privat.upd"_s, namenJson(u"S"_s, 0, 3));
        QVERIFY(!datei.isEmpty());
        // Owner read and write only on the database, which the copy's mode must match.
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner));
        const QString opfer = pfad(u"opfer.txt"_s);
        QVERIFY(personendatei::schreiben(opfer, "bleibt"));
        const QString kopie = pfad(u"Sicherheitskopie von privat.upd"_s);
        // A symbolic link at the exact name the backup uses, pointing at another file.
        QVERIFY(QFile::link(opfer, kopie));

        const Lauf l = lauf({u"backup"_s, datei});
        QVERIFY2(l.code == 0, qPrintable(l.fehler));
        // The target still holds its content, so the backup did not write through the link.
        QCOMPARE(personendatei::lesen(opfer), QByteArray("bleibt"));
        QVERIFY(!QFileInfo(kopie).isSymLink());
        QVERIFY(personendatei::lesen(kopie) == personendatei::lesen(datei));
        struct stat st = {};
        // Permission bits through POSIX stat; 0600 is owner read and write only, the database's
        // own mode.
        QCOMPARE(::stat(QFile::encodeName(kopie).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }

    // Nothing the tool writes lands on a database unasked.
    void keineDatenbankUeberschrieben_data()
    {
        // Each row gives arguments with placeholders, replaced in the test, and a piece of the
        // expected error text: %DB% is a database with two persons, %GESPERRT% one locked by
        // another workstation, %LINK% a symbolic link to %DB%.
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");

        // create and demo on an existing database without --force.
        QTest::newRow("create auf eine Datenbank") << QStringList{u"create"_s, u"%DB%"_s} << u"--force"_s;
        QTest::newRow("demo auf eine Datenbank") << QStringList{u"demo"_s, u"%DB%"_s} << u"--force"_s;
        // --force is still refused while another workstation holds the exclusive lock.
        QTest::newRow("create --force unter fremder Sperre")
            << QStringList{u"create"_s, u"%GESPERRT%"_s, u"--force"_s} << u"exklusiv gesperrt"_s;
        // PDF output onto the database itself, directly and through the link, which must be
        // recognised as the same file.
        QTest::newRow("print auf die Datenbank")
            << QStringList{u"print"_s, u"%DB%"_s, u"--what"_s, u"overview"_s, u"--pdf"_s, u"%DB%"_s}
            << u"die Datenbank selbst"_s;
        QTest::newRow("print auf eine Verknüpfung zur Datenbank")
            << QStringList{u"print"_s, u"%DB%"_s, u"--what"_s, u"overview"_s, u"--pdf"_s, u"%LINK%"_s}
            << u"die Datenbank selbst"_s;
        // Output onto a different database, even one that is not the one being printed.
        QTest::newRow("print auf eine andere Datenbank")
            << QStringList{u"print"_s, u"%DB%"_s, u"--what"_s, u"overview"_s, u"--pdf"_s, u"%GESPERRT%"_s}
            << u"eine TAVINOR-Datenbank"_s;
        // Export onto the open database through the link, then an ICS export onto another
        // database.
        QTest::newRow("export auf die Datenbank")
            << QStringList{u"export"_s, u"%DB%"_s, u"--year"_s, u"2026"_s, u"--csv"_s, u"-o"_s, u"%LINK%"_s}
            << u"die Datenbank selbst"_s;
        QTest::newRow("export auf eine andere Datenbank")
            << QStringList{u"export"_s, u"%DB%"_s, u"--year"_s, u"2026"_s, u"--ics"_s, u"-o"_s, u"%GESPERRT%"_s}
            << u"eine TAVINOR-Datenbank"_s;
    }
    void keineDatenbankUeberschrieben()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        // Both databases are rebuilt for every row, since m_ordner keeps its files from row to
        // row.
        const QString db = datenbank(u"ziel.upd"_s, namenJson(u"Z"_s, 0, 2));
        QVERIFY(!db.isEmpty());
        const QString gesperrt = datenbank(u"gesperrt.upd"_s, "[]");
        QVERIFY(!gesperrt.isEmpty());
        // The header flag says another workstation holds the lock; the Exklusivhalter keeps its OS
        // lock alive, so the flag is not lifted as orphaned the way verwaisteSperre shows.
        QVERIFY(testSperren(gesperrt));
        const Exklusivhalter halter(gesperrt);
        QVERIFY(halter.ok());
        const QString link = pfad(u"ausgabe.pdf"_s);
        // A link from an earlier row would make QFile::link fail.
        QFile::remove(link);
        QVERIFY(QFile::link(db, link));
        // Placeholders are replaced in place within each argument.
        argumente.replaceInStrings(u"%DB%"_s, db);
        argumente.replaceInStrings(u"%GESPERRT%"_s, gesperrt);
        argumente.replaceInStrings(u"%LINK%"_s, link);
        // Snapshots of both files, compared byte for byte after the run.
        const QByteArray dbVorher = personendatei::lesen(db);
        const QByteArray gesperrtVorher = personendatei::lesen(gesperrt);

        const Lauf l = lauf(argumente);
        // Every refusal here must end with exit code 2 and leave both files unchanged.
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(meldung), qPrintable(l.fehler));
        QVERIFY(personendatei::lesen(db) == dbVorher);
        QVERIFY(personendatei::lesen(gesperrt) == gesperrtVorher);
    }

private:
    // Another workstation's flag in the header, as Exklusivsperre writes it.
    static bool testSperren(const QString& datei)
    {
        // Reads the whole file, rewrites only the header's lock flag and names, and writes
        // everything back.
        QByteArray bytes = personendatei::lesen(datei);
        KopfDatensatz k = satzfelder::kopfLesen(bytes.left(KopfDatensatz::Groesse));
        k.Exklusiv = true;
        k.ExklusivComputer = u"PC-X"_s;
        k.ExklusivBenutzer = u"xaver"_s;
        bytes.replace(0, KopfDatensatz::Groesse, satzfelder::kopfSchreiben(k));
        return personendatei::schreiben(datei, bytes);
    }
};

QTEST_GUILESS_MAIN(TstMehrplatzCli)
#include "tst_mehrplatz_cli.moc"
