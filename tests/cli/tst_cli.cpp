#include "Exklusivhalter.h"
#include "Pdfbild.h"
#include "Pdftext.h"
#include "Testdatenbank.h"

#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DemoDatenbank.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "core/Version.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

#include <functional>
#include <tuple>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

// JSON written with ' for ", so that the texts stay readable here.
QByteArray json(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

// Runs the built tavinor-cli as a user would and reads what it prints.
class TstCli : public QObject
{
    Q_OBJECT

    struct Lauf
    {
        int code = -1;
        QByteArray ausgabe;
        QString fehler;

        QJsonObject objekt() const { return QJsonDocument::fromJson(ausgabe).object(); }
        QJsonArray liste() const { return QJsonDocument::fromJson(ausgabe).array(); }
    };

    QTemporaryDir m_ordner;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    static Lauf abwarten(QProcess& p)
    {
        Lauf lauf;
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return lauf;
        lauf.code = p.exitCode();
        lauf.ausgabe = p.readAllStandardOutput();
        lauf.fehler = QString::fromUtf8(p.readAllStandardError());
        return lauf;
    }

    static Lauf starten(const QStringList& argumente)
    {
        QProcess p;
        p.start(QStringLiteral(TAVINOR_CLI), argumente);
        return abwarten(p);
    }

    // With `eingabe` as standard input, closed after it.
    static Lauf starten(const QStringList& argumente, const QByteArray& eingabe)
    {
        QProcess p;
        p.start(QStringLiteral(TAVINOR_CLI), argumente);
        p.write(eingabe);
        p.closeWriteChannel();
        return abwarten(p);
    }

    // As with a full disk: the command may not let any file grow beyond `grenze` bytes.
    static Lauf startenMitGrenze(const QStringList& argumente, qint64 grenze)
    {
        QProcess p;
        p.setChildProcessModifier([grenze] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit r{};
            r.rlim_cur = r.rlim_max = static_cast<rlim_t>(grenze);
            setrlimit(RLIMIT_FSIZE, &r);
        });
        p.start(QStringLiteral(TAVINOR_CLI), argumente);
        return abwarten(p);
    }

    static QByteArray lesen(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool schreiben(const QString& datei, const QByteArray& daten)
    {
        QFile f(datei);
        return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
    }

    // A demo database, created through the tool.
    QString demo(const QString& name, int personen, int seed = 5, int jahr = 2026)
    {
        const QString datei = pfad(name);
        const Lauf lauf =
            starten({QStringLiteral("demo"), datei, QStringLiteral("--persons"), QString::number(personen),
                     QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--year"), QString::number(jahr)});
        if (lauf.code != 0)
            qWarning() << "demo:" << lauf.fehler;
        return datei;
    }

    QString einstellungen() const { return pfad(QStringLiteral("einstellungen.ini")); }

    // Header with the federal holidays of 2024; persons Mo-Fr, Mo-Sa with half Saturday. `aenderung` may
    // change the header and the first person (Meier, Anna, record 2) before they are written.
    QString zaehlDatenbank(const std::function<void(KopfDatensatz&, PersonDatensatz&)>& aenderung = {})
    {
        KopfDatensatz kopf = DemoDatenbank::erzeugen(0, 1, 2024).kopf;
        PersonDatensatz erste;
        if (aenderung)
            aenderung(kopf, erste);
        QByteArray daten = satzfelder::kopfSchreiben(kopf);
        const QList<std::pair<QString, QList<int>>> personen = {
            {QStringLiteral("Meier, Anna"), {0, 1, 1, 1, 1, 1, 0, 0, 0}},
            {QStringLiteral("Schulz, Uwe"), {0, 1, 1, 1, 1, 1, 1, 1, 0}}};
        for (const auto& [name, muster] : personen) {
            PersonDatensatz p = name == personen.first().first ? erste : PersonDatensatz();
            p.Name = Crypto::Verschluesseln(name);
            for (std::size_t i = 0; i < 7; ++i)
                p.Arbeitstage[i] = static_cast<quint8>(muster.at(static_cast<qsizetype>(i)));
            p.Halbtag = {static_cast<quint8>(muster.at(7)), static_cast<quint8>(muster.at(8))};
            daten.append(QByteArray(19780 - daten.size() % 19780, '\0'));
            daten.append(satzfelder::personSchreiben(p));
        }
        const QString datei = pfad(QStringLiteral("zaehlen.upd"));
        if (!schreiben(datei, daten))
            qWarning() << "zaehlen.upd";
        return datei;
    }

    // Three persons for the overviews: file order Weber, adler, Adler; 6 March 2026 (a Friday) is a holiday.
    QString uebersichtsDatenbank()
    {
        KopfDatensatz kopf = satzfelder::kopfLesen(lesen(demo(QStringLiteral("kopf.upd"), 0)));
        kopf.Feiertage[0] = kodierung::datum(2026, 3, 6);
        QByteArray daten = satzfelder::kopfSchreiben(kopf);
        auto person = [](const QString& name, float anspruch) {
            PersonDatensatz p;
            p.Name = Crypto::Verschluesseln(name);
            p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
            p.Urlaubsanspruch[0] = anspruch;
            return p;
        };
        PersonDatensatz weber = person(QStringLiteral("Weber, Lea"), 25.0F);
        weber.UrlaubVon[0] = kodierung::datum(2026, 3, 2);
        weber.UrlaubBis[0] = kodierung::datum(2026, 3, 4);
        weber.UrlaubTage[0] = 3.0F;
        PersonDatensatz klein = person(QStringLiteral("adler, Bo"), 10.0F);
        klein.Urlaubsanspruch[2] = 0.5F;
        klein.UrlaubVon[4] = kodierung::datum(2026, 8, 3);
        klein.UrlaubTage[4] = 10.0F;
        klein.KrankVon[0] = kodierung::datum(2026, 3, 5);
        PersonDatensatz gross = person(QStringLiteral("Adler, Bo"), 1.0F);
        for (const PersonDatensatz& p : {weber, klein, gross}) {
            daten.append(QByteArray(19780 - daten.size() % 19780, '\0'));
            daten.append(satzfelder::personSchreiben(p));
        }
        const QString datei = pfad(QStringLiteral("uebersicht.upd"));
        if (!schreiben(datei, daten))
            qWarning() << "uebersicht.upd";
        return datei;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QVERIFY2(QFileInfo::exists(QStringLiteral(TAVINOR_CLI)), TAVINOR_CLI);
        // The tool never reads the settings of the user running the tests.
        qputenv("TAVINOR_EINSTELLUNGEN", einstellungen().toLocal8Bit());
    }

    void uebersicht_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("ausgabe");
        const QByteArray wochentage =
            "                      So Mo Di Mi Do Fr Sa So Mo Di Mi Do Fr Sa So Mo Di Mi Do Fr Sa "
            "So Mo Di Mi Do Fr Sa So Mo Di\n";
        QByteArray zahlen(21, ' ');
        for (int t = 1; t <= 31; ++t)
            zahlen += QStringLiteral("|%1").arg(t, 2, 10, QLatin1Char('0')).toLatin1();
        zahlen += "|\n";
        const QStringList maerz = {"--from-month", "3", "--to-month", "3"};
        // Names equal but for case keep their file order.
        QTest::newRow("März") << maerz
                              << "Gesamtübersicht - März 2026\nMärz 2026\n"_ba + wochentage + zahlen +
                                     "            adler, Bo|--|  |  |  |Kr|FT|--|--|  |  |  |  |  |--|--|  |  |  |  |  "
                                     "|--|--|  |  |  |  |  |--|--|  |  |\n"
                                     "            Adler, Bo|--|  |  |  |  |FT|--|--|  |  |  |  |  |--|--|  |  |  |  |  "
                                     "|--|--|  |  |  |  |  |--|--|  |  |\n"
                                     "           Weber, Lea|--|Ur|Ur|Ur|  |FT|--|--|  |  |  |  |  |--|--|  |  |  |  |  "
                                     "|--|--|  |  |  |  |  |--|--|  |  |\n"
                                     "\nLegende\nFT = Feiertage\nUr = Urlaub; Fr = Freistellung; Kr = Krank; "
                                     "Sp = Urlaubssperre; S+ = allgemein gültige Urlaubssperre \n"
                                     "Dr = Dienstreise; Fo = Fortbildung; -- = kein Arbeitstag"_ba;
        QTest::newRow("nur Urlaub und Krankmeldungen")
            << maerz + QStringList{"--options", "0,2"}
            << "Gesamtübersicht - März 2026\nMärz 2026\n"_ba + wochentage + zahlen + "            adler, Bo" +
                   QByteArray("|  ").repeated(4) + "|Kr" + QByteArray("|  ").repeated(26) + "|\n            Adler, Bo" +
                   QByteArray("|  ").repeated(31) + "|\n           Weber, Lea|  " + QByteArray("|Ur").repeated(3) +
                   QByteArray("|  ").repeated(27) + "|\n\nLegende\nUr = Urlaub; Kr = Krank; "_ba;
        QTest::newRow("erster Monat nach dem letzten")
            << QStringList{"--from-month", "5", "--to-month", "4", "--options="}
            << "Gesamtübersicht - Mai bis Apr 2026\nLegende\n"_ba;
        // The remaining-vacation list counts vacation starting in the year; months and options play no part.
        QTest::newRow("Resturlaub") << QStringList{"--kind", "2", "--options", "1", "--from-month", "9"}
                                    << " Resturlaub für das Jahr 2026\n"
                                       "\n                      adler, Bo = Resturlaub 0,5 Tage"
                                       "\n                      Adler, Bo = Resturlaub 1 Tag"
                                       "\n                     Weber, Lea = Resturlaub 22 Tage"_ba;
    }
    void uebersicht()
    {
        QFETCH(QStringList, optionen);
        QFETCH(QByteArray, ausgabe);
        const Lauf lauf = starten(QStringList{"overview", uebersichtsDatenbank(), "--year", "2026"} + optionen);
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.fehler, QString());
        QCOMPARE(lauf.ausgabe, ausgabe);
    }

    void uebersichtVorgaben()
    {
        // January to December, every option on.
        const Lauf lauf = starten({"overview", uebersichtsDatenbank(), "--year=2026"});
        QCOMPARE(lauf.code, 0);
        const QList<QByteArray> zeilen = lauf.ausgabe.split('\n');
        QCOMPARE(zeilen.first(), "Gesamtübersicht - Jan bis Dez 2026"_ba);
        QCOMPARE(zeilen.at(1), "Januar 2026"_ba);
        // Per month: title, weekdays, day numbers, three persons, an empty line; then four lines of legend.
        QCOMPARE(zeilen.size(), 1 + 12 * 7 + 4);
        QCOMPARE(zeilen.at(1 + 11 * 7), "Dezember 2026"_ba);

        // A database without persons.
        const Lauf leer = starten({"overview", demo(QStringLiteral("leer-uebersicht.upd"), 0), "--year", "2026"});
        QCOMPARE(leer.code, 0);
        QCOMPARE(leer.ausgabe, "keine Daten gefunden"_ba);
        const Lauf rest =
            starten({"overview", demo(QStringLiteral("leer-rest.upd"), 0), "--year", "2026", "--kind", "2"});
        QCOMPARE(rest.ausgabe, "keine Daten vorhanden"_ba);
    }

    // print renders the program's pages into a PDF file without a window.
    void druckenUebersicht()
    {
        if (!pdftext::vorhanden())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString datei = uebersichtsDatenbank();
        const QString pdf = pfad(QStringLiteral("uebersicht.pdf"));
        const Lauf lauf = starten({"print", datei, "--what", "overview", "--year", "2026", "--pdf", pdf});
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.fehler, QString());
        QCOMPARE(lauf.ausgabe, QDir::toNativeSeparators(pdf).toUtf8() + '\n');
        const QString text = pdftext::text(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
        QVERIFY(text.contains(QStringLiteral("Gesamtübersicht - Jan bis Dez 2026")));
        QVERIFY2(text.contains(QStringLiteral("Weber, Lea|--|Ur|Ur|Ur| |FT|--|")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Dezember 2026")));
        // Margins of at least 10 mm: 12 dots at 30 dpi.
        const QRect tinte = pdftext::tinte(pdftext::bild(pdf));
        QVERIFY2(tinte.left() >= 11 && tinte.top() >= 11,
                 qPrintable(QStringLiteral("%1, %2").arg(tinte.left()).arg(tinte.top())));

        // One person's tree as the list printout.
        const Lauf eine =
            starten({"print", datei, "--what", "overview", "--year", "2026", "--person", "Weber, Lea", "--pdf", pdf});
        QCOMPARE(eine.code, 0);
        const QStringList zeilen = pdftext::zeilen(pdftext::text(pdf));
        QCOMPARE(zeilen.value(0), QStringLiteral("Übersicht 2026"));
        QCOMPARE(zeilen.value(1), QStringLiteral("Weber, Lea"));
        QVERIFY(!zeilen.join(u'\n').contains(QStringLiteral("Adler")));
    }

    void druckenFormular()
    {
        if (!pdftext::vorhanden())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString datei = uebersichtsDatenbank();
        const QString pdf = pfad(QStringLiteral("formular.pdf"));
        // One page per person, in file order, each with its own figures.
        const Lauf alle = starten({"print", datei, "--what", "form", "--year", "2026", "--pdf", pdf});
        QCOMPARE(alle.code, 0);
        QCOMPARE(alle.fehler, QString());
        const QStringList seiten = pdftext::seiten(pdf);
        QCOMPARE(seiten.size(), 3);
        for (const QString& seite : seiten)
            QVERIFY(seite.contains(QStringLiteral("Urlaubsantrag 2026")));
        QVERIFY(seiten[0].contains(QStringLiteral("Weber, Lea")));
        QVERIFY(seiten[0].contains(QStringLiteral("von 02.03.2026 bis 04.03.2026")));
        QVERIFY(seiten[1].contains(QStringLiteral("adler, Bo")));
        QVERIFY(!seiten[1].contains(QStringLiteral("02.03.2026")));
        // An upright sheet for the upright form, filled across, with nothing printed as selected.
        const QImage blatt = pdftext::bild(pdf);
        QVERIFY(blatt.height() > blatt.width());
        QVERIFY(pdftext::tinte(blatt).width() > blatt.width() * 3 / 4);
        QCOMPARE(pdftext::auswahlBlau(blatt), 0);

        // One person: the total with its unit, the remainder after the listed request.
        const Lauf eine =
            starten({"print", datei, "--what", "form", "--year", "2026", "--person", "Weber, Lea", "--pdf", pdf});
        QCOMPARE(eine.code, 0);
        const QStringList zeilen = pdftext::zeilen(pdftext::text(pdf));
        QCOMPARE(pdftext::seiten(pdf).size(), 1);
        const QString text = zeilen.join(u'\n');
        QVERIFY2(text.contains(QStringLiteral("25 Tage")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Weber, Lea")));
        QVERIFY(text.contains(QStringLiteral("22")));

        const Lauf keine = starten({"print", datei, "--what", "form", "--person", "Niemand", "--pdf", pdf});
        QCOMPARE(keine.code, 3);
        const Lauf leer =
            starten({"print", demo(QStringLiteral("leer-formular.upd"), 0), "--what", "form", "--pdf", pdf});
        QCOMPARE(leer.code, 3);
        QVERIFY(leer.fehler.contains(
            QStringLiteral("Ausdruck nicht möglich, es existiert keine Person in der Datenbank.")));
    }

    // export writes the year's absences; sick notes only after a login that may see personal data.
    void exportieren()
    {
        const QString datei = uebersichtsDatenbank();
        const Lauf csv = starten({"export", datei, "--year", "2026", "--csv"});
        QCOMPARE(csv.code, 0);
        QCOMPARE(csv.fehler, QString());
        QCOMPARE(csv.ausgabe, "\xEF\xBB\xBFPerson;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung\r\n"
                              "Weber, Lea;Urlaub;02.03.2026;04.03.2026;3;nein;nein;\r\n"
                              "adler, Bo;Urlaub;03.08.2026;03.08.2026;10;nein;nein;\r\n"_ba);
        // Sick notes when asked for; a database without accounts lets everybody see them.
        const Lauf krank =
            starten({"export", datei, "--year=2026", "--csv", "--kinds", "sick", "--person", "adler, Bo"});
        QCOMPARE(krank.code, 0);
        QVERIFY(krank.ausgabe.endsWith("adler, Bo;Krankmeldung;05.03.2026;05.03.2026;0;;nein;\r\n"));

        const QString ics = pfad(QStringLiteral("export.ics"));
        const Lauf kalender = starten({"export", datei, "--year", "2026", "--ics", "-o", ics});
        QCOMPARE(kalender.code, 0);
        QCOMPARE(kalender.ausgabe, QDir::toNativeSeparators(ics).toUtf8() + '\n');
        const QByteArray inhalt = lesen(ics);
        QVERIFY(inhalt.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(inhalt.count("BEGIN:VEVENT"), 2);
        QVERIFY(inhalt.contains("SUMMARY:Urlaub – Weber\\, Lea\r\n"));
        QVERIFY(inhalt.contains("DTEND;VALUE=DATE:20260305\r\n"));
    }

    void exportMitKonten_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        const QStringList krank = {"--kinds", "vacation,sick"};
        QTest::newRow("ohne Krankmeldungen, ohne Anmeldung") << QStringList{} << QByteArray() << 5;
        QTest::newRow("ohne Krankmeldungen, Stufe 1")
            << QStringList{"--user", "Lehrling", "--password-stdin"} << "azubi\n"_ba << 0;
        QTest::newRow("Krankmeldungen ohne Anmeldung") << krank << QByteArray() << 5;
        QTest::newRow("Krankmeldungen, Stufe 2")
            << krank + QStringList{"--user", "Schulz", "--password-stdin"} << "Kennwort 2\n"_ba << 5;
        QTest::newRow("Krankmeldungen, Stufe 6")
            << krank + QStringList{"--user", "Meier", "--password-stdin"} << "geheim\n"_ba << 0;
        QTest::newRow("Krankmeldungen, falsches Kennwort")
            << krank + QStringList{"--user", "Meier", "--password-stdin"} << "Geheim\n"_ba << 5;
    }
    void exportMitKonten()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        const Lauf lauf = starten(
            QStringList{"export", kontenDatenbank(QStringLiteral("Benutzer")), "--year", "2024", "--csv"} + argumente,
            eingabe);
        QCOMPARE(lauf.code, code);
        if (code != 0) {
            QVERIFY(lauf.ausgabe.isEmpty());
            QVERIFY(lauf.fehler.contains(QStringLiteral("Es wurde nichts exportiert.")));
        }
    }

    void druckenAdressbuch()
    {
        if (!pdftext::vorhanden())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString pdf = pfad(QStringLiteral("adressbuch.pdf"));
        const QString datei = demo(QStringLiteral("adressbuch.upd"), 3);
        const Lauf alle = starten({"print", datei, "--what", "addressbook", "--pdf", pdf});
        QCOMPARE(alle.code, 0);
        const QStringList zeilen = pdftext::zeilen(pdftext::text(pdf));
        QCOMPARE(zeilen.value(0), QStringLiteral("Adressbuch"));
        // As after "Aktualisieren": address, telephone and birthday, no personal data.
        QCOMPARE(zeilen.filter(QStringLiteral("Adresse")).size(), 3);
        QVERIFY(zeilen.filter(QStringLiteral("Personaldaten")).isEmpty());
        const QString name = zeilen.value(1);
        const Lauf eine = starten({"print", datei, "--what", "addressbook", "--person", name, "--pdf", pdf});
        QCOMPARE(eine.code, 0);
        QCOMPARE(pdftext::zeilen(pdftext::text(pdf)).filter(QStringLiteral("Adresse")).size(), 1);
    }

    void druckenMitKonten_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<QStringList>("anmeldung");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        const auto als = [](const char* name) {
            return QStringList{QStringLiteral("--user"), QLatin1String(name), QStringLiteral("--password-stdin")};
        };
        QTest::newRow("Übersicht ohne Anmeldung") << "overview" << QStringList{} << QByteArray() << 5;
        QTest::newRow("Übersicht, Stufe 1") << "overview" << als("Lehrling") << "azubi\n"_ba << 0;
        QTest::newRow("Vordrucke ohne Anmeldung") << "form" << QStringList{} << QByteArray() << 5;
        QTest::newRow("Vordrucke, Stufe 1") << "form" << als("Lehrling") << "azubi\n"_ba << 5;
        QTest::newRow("Vordrucke, Stufe 2") << "form" << als("Schulz") << "Kennwort 2\n"_ba << 0;
        QTest::newRow("Adressbuch, Stufe 2 ohne Einsicht") << "addressbook" << als("Schulz") << "Kennwort 2\n"_ba << 5;
        QTest::newRow("Adressbuch, Stufe 6") << "addressbook" << als("Meier") << "geheim\n"_ba << 0;
        QTest::newRow("Adressbuch, falsches Kennwort") << "addressbook" << als("Meier") << "Geheim\n"_ba << 5;
    }
    void druckenMitKonten()
    {
        QFETCH(QString, was);
        QFETCH(QStringList, anmeldung);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        const QString pdf = pfad(QStringLiteral("konten.pdf"));
        QFile::remove(pdf);
        const Lauf lauf = starten(QStringList{"print", kontenDatenbank(QStringLiteral("Benutzer")), "--what", was,
                                              "--year", "2024", "--pdf", pdf} +
                                      anmeldung,
                                  eingabe);
        QCOMPARE(lauf.code, code);
        QCOMPARE(QFile::exists(pdf), code == 0);
    }

    void druckenFehler_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unbekannte Art") << QStringList{"--what", "poster", "--pdf", "x.pdf"} << 1
                                        << QStringLiteral("Ungültiger Wert \"poster\" für --what");
        QTest::newRow("ohne PDF") << QStringList{"--what", "overview"} << 1 << QStringLiteral("--pdf");
        QTest::newRow("unbekannte Person") << QStringList{"--what", "overview", "--person", "Niemand", "--pdf", "x.pdf"}
                                           << 3 << QStringLiteral("Keine Person mit dem Namen \"Niemand\".");
        QTest::newRow("Ordner fehlt") << QStringList{"--what", "overview", "--pdf", "fehlt/x.pdf"} << 2
                                      << QStringLiteral("kann nicht geschrieben werden: Die Datei oder der Ordner ist "
                                                        "nicht vorhanden.");
    }
    void druckenFehler()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        for (QString& a : argumente) {
            if (a.endsWith(QStringLiteral(".pdf")))
                a = pfad(a);
        }
        const Lauf lauf = starten(QStringList{"print", uebersichtsDatenbank()} + argumente);
        QCOMPARE(lauf.code, code);
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("x.pdf"))));
    }

    void zaehlen_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QString>("einstellung"); // "Check_NoWorking"; empty: not stored
        QTest::addColumn<QByteArray>("ausgabe");

        const QString anna = QStringLiteral("Meier, Anna");
        const QString uwe = QStringLiteral("Schulz, Uwe");
        const QString aus = QStringLiteral("--no-working=off");
        const QString an = QStringLiteral("--no-working=on");
        QTest::newRow("Freitag bis Montag") << anna << "07.06.2024"
                                            << "10.06.2024" << QStringList{} << ""
                                            << "2\n"_ba;
        QTest::newRow("Schalter aus") << anna << "07.06.2024"
                                      << "10.06.2024" << QStringList{aus} << ""
                                      << "4\n"_ba;
        QTest::newRow("Einstellung aus") << anna << "07.06.2024"
                                         << "10.06.2024" << QStringList{} << "0"
                                         << "4\n"_ba;
        QTest::newRow("Einstellung an") << anna << "07.06.2024"
                                        << "10.06.2024" << QStringList{} << "1"
                                        << "2\n"_ba;
        QTest::newRow("Schalter vor Einstellung") << anna << "07.06.2024"
                                                  << "10.06.2024" << QStringList{an} << "0"
                                                  << "2\n"_ba;
        QTest::newRow("halber Samstag") << uwe << "03.06.2024"
                                        << "09.06.2024" << QStringList{} << ""
                                        << "5,5\n"_ba;
        QTest::newRow("krank: Samstag ganz") << uwe << "03.06.2024"
                                             << "09.06.2024" << QStringList{QStringLiteral("--sick")} << ""
                                             << "6\n"_ba;
        QTest::newRow("krank, Schalter aus") << uwe << "03.06.2024"
                                             << "09.06.2024" << QStringList{QStringLiteral("--sick"), aus} << ""
                                             << "7\n"_ba;
        // 1 May 2024 is a Wednesday.
        QTest::newRow("Feiertag der Datei") << anna << "29.04.2024"
                                            << "05.05.2024" << QStringList{} << ""
                                            << "4\n"_ba;
        QTest::newRow("Ende vor Beginn") << anna << "10.06.2024"
                                         << "07.06.2024" << QStringList{} << ""
                                         << "0\n"_ba;
    }
    void zaehlen()
    {
        QFETCH(QString, person);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, optionen);
        QFETCH(QString, einstellung);
        QFETCH(QByteArray, ausgabe);

        QFile::remove(einstellungen());
        if (!einstellung.isEmpty())
            Einstellungen(einstellungen())
                .EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Check_NoWorking"), einstellung);
        const QString datei = zaehlDatenbank();
        const QByteArray vorher = lesen(datei);
        const Lauf lauf = starten(QStringList{QStringLiteral("count"), datei, QStringLiteral("--person"), person,
                                              QStringLiteral("--from"), von, QStringLiteral("--to"), bis} +
                                  optionen);
        QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
        QCOMPARE(lauf.code, 0);
        QCOMPARE(lauf.ausgabe, ausgabe);
        QCOMPARE(lesen(datei), vorher);
    }

    void feiertage_data()
    {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QByteArray>("ausgabe");
        QTest::newRow("2024") << "2024"
                              << "01.01.2024\n31.03.2024\n29.03.2024\n01.04.2024\n09.05.2024\n19.05.2024\n"
                                 "20.05.2024\n01.05.2024\n03.10.2024\n25.12.2024\n26.12.2024\n"_ba;
        // Ascension Day is 1 May: the date is added once.
        QTest::newRow("2008") << "2008"
                              << "01.01.2008\n23.03.2008\n21.03.2008\n24.03.2008\n01.05.2008\n11.05.2008\n"
                                 "12.05.2008\n03.10.2008\n25.12.2008\n26.12.2008\n"_ba;
        // Beyond 2099 the Gregorian rule in full: Easter Sunday 2100 is 28 March.
        QTest::newRow("2100") << "2100"
                              << "01.01.2100\n28.03.2100\n26.03.2100\n29.03.2100\n06.05.2100\n16.05.2100\n"
                                 "17.05.2100\n01.05.2100\n03.10.2100\n25.12.2100\n26.12.2100\n"_ba;
        QTest::newRow("1900") << "1900"
                              << "01.01.1900\n15.04.1900\n13.04.1900\n16.04.1900\n24.05.1900\n03.06.1900\n"
                                 "04.06.1900\n01.05.1900\n03.10.1900\n25.12.1900\n26.12.1900\n"_ba;
    }
    void feiertage()
    {
        QFETCH(QString, jahr);
        QFETCH(QByteArray, ausgabe);
        const Lauf lauf = starten({QStringLiteral("holidays"), jahr});
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.fehler.isEmpty());
        QCOMPARE(lauf.ausgabe, ausgabe);
    }

    // With --state the nationwide part stays byte for byte what the command prints without it; the state's own
    // follow in date order, a day already printed not again.
    void feiertageMitLand_data()
    {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("land");
        QTest::addColumn<QByteArray>("landesteil");
        QTest::newRow("Sachsen 2024") << "2024"
                                      << "SN"
                                      << "31.10.2024\n20.11.2024\n"_ba;
        // Easter and Whit Sunday stand in the nationwide part already.
        QTest::newRow("Brandenburg 2024") << "2024"
                                          << "BB"
                                          << "31.10.2024\n"_ba;
        QTest::newRow("Bayern 2008") << "2008"
                                     << "BY"
                                     << "06.01.2008\n22.05.2008\n01.11.2008\n"_ba;
        QTest::newRow("Berlin 2019, erstes Jahr") << "2019"
                                                  << "BE"
                                                  << "08.03.2019\n"_ba;
        QTest::newRow("Berlin 2018") << "2018"
                                     << "BE"
                                     << ""_ba;
        QTest::newRow("Thüringen 2030") << "2030"
                                        << "TH"
                                        << "20.09.2030\n31.10.2030\n"_ba;
    }
    void feiertageMitLand()
    {
        QFETCH(QString, jahr);
        QFETCH(QString, land);
        QFETCH(QByteArray, landesteil);
        const Lauf bund = starten({QStringLiteral("holidays"), jahr});
        QCOMPARE(bund.code, 0);
        QCOMPARE(bund.ausgabe.count('\n'), jahr == QStringLiteral("2008") ? 10 : 11);
        for (const QStringList& argumente :
             {QStringList{QStringLiteral("holidays"), jahr, QStringLiteral("--state"), land},
              QStringList{QStringLiteral("holidays"), QStringLiteral("--state=") + land, jahr}}) {
            const Lauf lauf = starten(argumente);
            QCOMPARE(lauf.code, 0);
            QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
            QCOMPARE(lauf.ausgabe, bund.ausgabe + landesteil);
        }
    }

    void erstellenWieDasProgramm()
    {
        const QString datei = pfad(QStringLiteral("neu.upd"));
        const Lauf erstellt =
            starten({QStringLiteral("create"), datei, QStringLiteral("--description"), QStringLiteral("Filiale Süd")});
        QCOMPARE(erstellt.code, 0);
        QCOMPARE(erstellt.objekt().value(QStringLiteral("Datei")).toString(), QFileInfo(datei).absoluteFilePath());
        const int id = erstellt.objekt().value(QStringLiteral("DatenbankID")).toInt();
        QVERIFY(id >= 700 && id <= 32699);

        // The file is byte for byte the header the program writes, given its moment and number.
        const QByteArray bytes = lesen(datei);
        QCOMPARE(bytes.size(), 10294);
        const KopfDatensatz gelesen = satzfelder::kopfLesen(bytes);
        QCOMPARE(gelesen.DatenbankID, id);
        const FesteUhr uhr(kodierung::datum(gelesen.ErstelltDatum.date(), gelesen.ErstelltZeit.time()));
        const KopfDatensatz erwartet = NeueDatenbank::kopfErstellen(
            uhr, QStringLiteral("Filiale Süd"), SystemArbeitsplatz().Windowsbenutzer(), (id - 700 + 0.5) / 32000.0);
        QCOMPARE(bytes, satzfelder::kopfSchreiben(erwartet));

        const Lauf info = starten({QStringLiteral("info"), datei});
        QCOMPARE(info.code, 0);
        QVERIFY(info.fehler.isEmpty());
        const QJsonObject o = info.objekt();
        QCOMPARE(o.value(QStringLiteral("Dateigroesse")).toInteger(), 10294);
        QCOMPARE(o.value(QStringLiteral("Personen")).toInt(-1), 0);
        QCOMPARE(o.value(QStringLiteral("DatenbankID")).toInt(), id);
        QCOMPARE(o.value(QStringLiteral("Bezeichnung")).toString(), QStringLiteral("Filiale Süd"));
        QCOMPARE(o.value(QStringLiteral("LetzterBenutzer")).toString(), SystemArbeitsplatz().Windowsbenutzer());
        QCOMPARE(o.value(QStringLiteral("Kennung")).toString(), NeueDatenbank::Kennung().trimmed());
        QCOMPARE(o.value(QStringLiteral("Abgleich6")).toInt(), 1);
        QCOMPARE(o.value(QStringLiteral("Exklusiv")).type(), QJsonValue::Bool);
        QCOMPARE(o.value(QStringLiteral("ErstelltDatum")).toString(),
                 gelesen.ErstelltDatum.toString(QStringLiteral("yyyy-MM-dd'T'00:00:00")));
        const QJsonArray feiertage = o.value(QStringLiteral("Feiertage")).toArray();
        QCOMPARE(feiertage.size(), 40);
        for (const QJsonValue& f : feiertage)
            QVERIFY(f.isNull());
        QCOMPARE(o.value(QStringLiteral("BenutzerName")).toArray().size(), 20);
        for (const char* geheim :
             {"AdminKennwort", "BenutzerKennwort", "Reserve1", "Reserve2", "Reserve8", "Reserve14"})
            QVERIFY2(!o.contains(QLatin1String(geheim)), geheim);
        QVERIFY(!info.ausgabe.contains("Kennwort"));
    }

    void demoListetPersonenInDateireihenfolge_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("leer") << 0;
        QTest::newRow("eine Person") << 1;
        QTest::newRow("neun Personen") << 9;
    }
    void demoListetPersonenInDateireihenfolge()
    {
        QFETCH(int, anzahl);
        const QString datei = demo(QStringLiteral("demo%1.upd").arg(anzahl), anzahl);
        const QByteArray bytes = lesen(datei);
        QCOMPARE(bytes.size(), anzahl == 0 ? 10294 : 19780 * anzahl + 11695);

        const Lauf info = starten({QStringLiteral("info"), datei});
        QCOMPARE(info.code, 0);
        const QJsonObject kopf = info.objekt();
        QCOMPARE(kopf.value(QStringLiteral("Personen")).toInt(-1), anzahl);
        QCOMPARE(kopf.value(QStringLiteral("PersonenZaehler")).toInt(-1), anzahl);
        QCOMPARE(kopf.value(QStringLiteral("Feiertage")).toArray().at(1).toString(),
                 QStringLiteral("2026-04-03T00:00:00"));
        QVERIFY(kopf.value(QStringLiteral("SperrenAktiv")).toBool());
        QVERIFY(kopf.value(QStringLiteral("SperreVon")).toArray().at(0).isString());

        const Lauf personen = starten({QStringLiteral("persons"), datei});
        QCOMPARE(personen.code, 0);
        const QJsonArray liste = personen.liste();
        QCOMPARE(liste.size(), anzahl);
        QSet<QString> namen;
        const QRegularExpression form(QStringLiteral("^[^,]+, [^,]+$"));
        for (int i = 0; i < anzahl; ++i) {
            const QJsonObject p = liste.at(i).toObject();
            QCOMPARE(p.value(QStringLiteral("Record")).toInt(), i + 2);
            QCOMPARE(p.value(QStringLiteral("PersonNr")).toInt(), i + 1);
            QCOMPARE(p.value(QStringLiteral("DatenbankID")).toInt(), kopf.value(QStringLiteral("DatenbankID")).toInt());
            const QString name = p.value(QStringLiteral("Name")).toString();
            QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
            namen.insert(name);
        }
        QCOMPARE(namen.size(), anzahl);
    }

    void demoIstReproduzierbar_data()
    {
        QTest::addColumn<QStringList>("ersteOptionen");
        QTest::addColumn<QStringList>("zweiteOptionen");
        QTest::addColumn<bool>("gleich");
        const QString p = QStringLiteral("--persons");
        const QString s = QStringLiteral("--seed");
        const QString j = QStringLiteral("--year");
        QTest::newRow("gleicher Seed") << QStringList{p, "6", s, "42", j, "2025"}
                                       << QStringList{p, "6", s, "42", j, "2025"} << true;
        QTest::newRow("Seed 1 ist die Vorgabe")
            << QStringList{p, "6", j, "2025"} << QStringList{j + "=2025", s, "1", p, "6"} << true;
        QTest::newRow("anderer Seed") << QStringList{p, "6", s, "42", j, "2025"}
                                      << QStringList{p, "6", s, "43", j, "2025"} << false;
        QTest::newRow("anderes Jahr") << QStringList{p, "6", s, "42", j, "2025"}
                                      << QStringList{p, "6", s, "42", j, "2024"} << false;
    }
    void demoIstReproduzierbar()
    {
        QFETCH(QStringList, ersteOptionen);
        QFETCH(QStringList, zweiteOptionen);
        QFETCH(bool, gleich);
        const QString a = pfad(QStringLiteral("a.upd"));
        const QString b = pfad(QStringLiteral("b.upd"));
        // demo never replaces a database unasked.
        QFile::remove(a);
        QFile::remove(b);
        QCOMPARE(starten(QStringList{QStringLiteral("demo"), a} + ersteOptionen).code, 0);
        QCOMPARE(starten(QStringList{QStringLiteral("demo"), b} + zweiteOptionen).code, 0);
        const QByteArray erste = lesen(a);
        QCOMPARE(erste.size(), 19780 * 6 + 11695);
        QCOMPARE(erste == lesen(b), gleich);
    }

    void personZeigtAlleFelder()
    {
        const QString datei = demo(QStringLiteral("person.upd"), 12, 7, 2026);
        const QJsonArray liste = starten({QStringLiteral("persons"), datei}).liste();
        QCOMPARE(liste.size(), 12);
        const DemoDatenbank::Inhalt inhalt = DemoDatenbank::erzeugen(12, 7, 2026);
        const QByteArray bytes = lesen(datei);

        for (int i : {0, 11}) {
            const QString name = liste.at(i).toObject().value(QStringLiteral("Name")).toString();
            const Lauf lauf = starten({QStringLiteral("person"), datei, name});
            QCOMPARE(lauf.code, 0);
            const QJsonObject p = lauf.objekt();
            QCOMPARE(p.value(QStringLiteral("Name")).toString(), name);
            QCOMPARE(p.value(QStringLiteral("Record")).toInt(), i + 2);
            QCOMPARE(p.value(QStringLiteral("PersonNr")).toInt(), i + 1);
            QCOMPARE(p.value(QStringLiteral("LetzterBenutzer")).toString(), QStringLiteral("DEMO"));
            QCOMPARE(p.value(QStringLiteral("LetzteAenderung")).toString(), QStringLiteral("2026-01-02T08:00:00"));
            QCOMPARE(p.value(QStringLiteral("Aufnahme")).toString(), QStringLiteral("2026-01-02T00:00:00"));
            QCOMPARE(p.value(QStringLiteral("SperrenVerwenden")).toInt(), 1);

            // The name is stored scrambled, and printed plain.
            const QByteArray gespeichert = bytes.mid((i + 1) * 19780 + 2, 40);
            QVERIFY(!gespeichert.contains(name.toLatin1()));

            const QJsonArray tage = p.value(QStringLiteral("Arbeitstage")).toArray();
            QCOMPARE(tage.size(), 7);
            const PersonDatensatz& erwartet = inhalt.personen[static_cast<std::size_t>(i)];
            for (int t = 0; t < 7; ++t)
                QCOMPARE(tage.at(t).toInt(), int(erwartet.Arbeitstage[static_cast<std::size_t>(t)]));
            QCOMPARE(p.value(QStringLiteral("Halbtag")).toArray().size(), 2);
            QCOMPARE(p.value(QStringLiteral("DienstreiseZusatz")).toArray().size(), 10);

            const QJsonArray stammdaten = p.value(QStringLiteral("Stammdaten")).toArray();
            QCOMPARE(stammdaten.size(), 14);
            QCOMPARE(stammdaten.at(6).toString(), QString());
            QCOMPARE(stammdaten.at(3).toString().size(), 5); // Postleitzahl
            QVERIFY(p.value(QStringLiteral("Email")).toString().endsWith(QStringLiteral("@beispielfirma.de")));

            // Dates, days and flags as the generator made them; unused dates are null.
            const QJsonArray von = p.value(QStringLiteral("UrlaubVon")).toArray();
            const QJsonArray urlaubTage = p.value(QStringLiteral("UrlaubTage")).toArray();
            QCOMPARE(von.size(), 30);
            for (int e = 0; e < 30; ++e) {
                const QDateTime d = erwartet.UrlaubVon[static_cast<std::size_t>(e)];
                if (kodierung::istLeer(d))
                    QVERIFY(von.at(e).isNull());
                else
                    QCOMPARE(von.at(e).toString(), d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
                QCOMPARE(urlaubTage.at(e).toDouble(), double(erwartet.UrlaubTage[static_cast<std::size_t>(e)]));
            }
            QVERIFY(von.at(29).isNull());
            QVERIFY(p.value(QStringLiteral("TerminDatum")).toArray().at(19).isNull());
            QCOMPARE(p.value(QStringLiteral("RoteListeBearbeitbar")).toArray().at(19), QJsonValue(true));
            QCOMPARE(p.value(QStringLiteral("Urlaubsanspruch")).toArray().size(), 5);
            QCOMPARE(p.value(QStringLiteral("Urlaubsanspruch")).toArray().at(0).toDouble(),
                     double(erwartet.Urlaubsanspruch[0]));
            for (const char* reserve : {"ReserveA", "ReserveC", "ReserveF", "UrlaubReserve", "FreistellungReserve"})
                QVERIFY2(!p.contains(QLatin1String(reserve)), reserve);
        }
    }

    void personNurBeiGenauGleichemNamen_data()
    {
        QTest::addColumn<QString>("vorne");
        QTest::addColumn<QString>("hinten");
        QTest::addColumn<bool>("grossschreibung");
        QTest::addColumn<int>("code");
        QTest::newRow("genau") << ""
                               << "" << false << 0;
        QTest::newRow("Großschreibung") << ""
                                        << "" << true << 3;
        QTest::newRow("Blank davor") << " "
                                     << "" << false << 3;
        QTest::newRow("Blank dahinter") << ""
                                        << " " << false << 3;
        QTest::newRow("Zusatz") << ""
                                << "x" << false << 3;
    }
    void personNurBeiGenauGleichemNamen()
    {
        QFETCH(QString, vorne);
        QFETCH(QString, hinten);
        QFETCH(bool, grossschreibung);
        QFETCH(int, code);
        const QString datei = demo(QStringLiteral("namen.upd"), 4, 11);
        const QString name = starten({QStringLiteral("persons"), datei})
                                 .liste()
                                 .at(2)
                                 .toObject()
                                 .value(QStringLiteral("Name"))
                                 .toString();
        const QString gesucht = vorne + (grossschreibung ? name.toUpper() : name) + hinten;
        const Lauf lauf = starten({QStringLiteral("person"), datei, gesucht});
        QCOMPARE(lauf.code, code);
        if (code == 0) {
            QCOMPARE(lauf.objekt().value(QStringLiteral("Record")).toInt(), 4);
        } else {
            QVERIFY(lauf.ausgabe.isEmpty());
            QVERIFY2(lauf.fehler.contains(QStringLiteral("nicht vorhanden")), qPrintable(lauf.fehler));
        }
    }

    void dateilaenge_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("personen");
        QTest::newRow("ein Byte zu kurz") << 10103 << 2 << 0;
        QTest::newRow("kürzeste Datenbank") << 10104 << 0 << 0;
        QTest::newRow("ein ganzer Satz") << 19780 << 0 << 0;
        // A person record torn off after its first byte holds nobody.
        QTest::newRow("ein Byte im zweiten Satz") << 19781 << 0 << 0;
    }
    void dateilaenge()
    {
        QFETCH(int, laenge);
        QFETCH(int, code);
        QFETCH(int, personen);
        QByteArray daten = satzfelder::kopfSchreiben(DemoDatenbank::erzeugen(0, 1, 2026).kopf);
        daten.resize(laenge, '\0');
        const QString datei = pfad(QStringLiteral("laenge.upd"));
        QVERIFY(schreiben(datei, daten));

        const Lauf info = starten({QStringLiteral("info"), datei});
        QCOMPARE(info.code, code);
        if (code != 0) {
            QVERIFY2(info.fehler.contains(QString::number(laenge)), qPrintable(info.fehler));
            return;
        }
        QCOMPARE(info.objekt().value(QStringLiteral("Dateigroesse")).toInt(), laenge);
        QCOMPARE(info.objekt().value(QStringLiteral("Personen")).toInt(-1), personen);
        QCOMPARE(starten({QStringLiteral("persons"), datei}).liste().size(), personen);
    }

    // Scripts read a date of the year 1800 as absent: null, never a date.
    void jahr1800IstNull_data()
    {
        QTest::addColumn<QDateTime>("zeitpunkt");
        QTest::addColumn<QString>("json"); // empty: null

        QTest::newRow("leeres Datum") << kodierung::leeresDatum() << QString();
        QTest::newRow("anderer Tag 1800") << kodierung::datum(1800, 6, 15, 12) << QString();
        QTest::newRow("31.12.1799") << kodierung::datum(1799, 12, 31) << QStringLiteral("1799-12-31T00:00:00");
        QTest::newRow("1.1.1801") << kodierung::datum(1801, 1, 1) << QStringLiteral("1801-01-01T00:00:00");
        QTest::newRow("gewöhnlich") << kodierung::datum(2026, 12, 13, 14, 5, 37)
                                    << QStringLiteral("2026-12-13T14:05:37");
    }
    void jahr1800IstNull()
    {
        QFETCH(QDateTime, zeitpunkt);
        QFETCH(QString, json);
        KopfDatensatz kopf = DemoDatenbank::erzeugen(0, 1, 2026).kopf;
        kopf.Feiertage[0] = zeitpunkt;
        const QString datei = pfad(QStringLiteral("jahr1800.upd"));
        QVERIFY(schreiben(datei, satzfelder::kopfSchreiben(kopf)));

        const Lauf info = starten({QStringLiteral("info"), datei});
        QCOMPARE(info.code, 0);
        const QJsonValue wert = info.objekt().value(QStringLiteral("Feiertage")).toArray().at(0);
        if (json.isEmpty())
            QVERIFY2(wert.isNull(), qPrintable(wert.toString()));
        else
            QCOMPARE(wert.toString(), json);
    }

    void fehlerfaelle_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");

        // %DB% a demo database, %NEU% a path that must stay unwritten, %FEHLT% a missing path,
        // %LEER% an empty file, %ORDNER% a folder, %GESPERRT% a database locked by another workstation.
        QTest::newRow("kein Befehl") << QStringList{} << 1 << "kein Befehl";
        QTest::newRow("unbekannter Befehl") << QStringList{"exportieren", "%DB%"} << 1 << "Unbekannter Befehl";
        QTest::newRow("info ohne Datei") << QStringList{"info"} << 1 << "fehlt die Datei";
        QTest::newRow("person ohne Name") << QStringList{"person", "%DB%"} << 1 << "fehlt der Name";
        QTest::newRow("zu viele Angaben") << QStringList{"persons", "%DB%", "mehr"} << 1 << "Zu viele Angaben";
        QTest::newRow("Option eines anderen Befehls")
            << QStringList{"create", "%NEU%", "--persons", "3"} << 1 << "Unbekannte Option";
        QTest::newRow("Option ohne Wert") << QStringList{"demo", "%NEU%", "--seed"} << 1 << "fehlt ihr Wert";
        QTest::newRow("Personen keine Zahl")
            << QStringList{"demo", "%NEU%", "--persons", "viele"} << 1 << "Ungültiger Wert";
        QTest::newRow("Personen negativ") << QStringList{"demo", "%NEU%", "--persons", "-1"} << 1 << "Ungültiger Wert";
        QTest::newRow("Personen zu viele") << QStringList{"demo", "%NEU%", "--persons=20001"} << 1 << "Ungültiger Wert";
        QTest::newRow("Jahr zu früh") << QStringList{"demo", "%NEU%", "--year", "1899"} << 1 << "Ungültiger Wert";
        QTest::newRow("Seed zu groß") << QStringList{"demo", "%NEU%", "--seed", "4294967296"} << 1 << "Ungültiger Wert";
        QTest::newRow("fehlende Datei") << QStringList{"info", "%FEHLT%"} << 2 << "nicht gefunden";
        QTest::newRow("person in fehlender Datei") << QStringList{"person", "%FEHLT%", "A, B"} << 2 << "nicht gefunden";
        QTest::newRow("leere Datei") << QStringList{"persons", "%LEER%"} << 2 << "0 Bytes";
        QTest::newRow("Ordner") << QStringList{"info", "%ORDNER%"} << 2 << "nicht gelesen";
        QTest::newRow("gesperrt") << QStringList{"persons", "%GESPERRT%"} << 2 << "ANDERER-PC";
        QTest::newRow("create in fehlendem Ordner")
            << QStringList{"create", "%FEHLT%/neu.upd"} << 2 << "nicht geschrieben";
        QTest::newRow("demo in fehlendem Ordner") << QStringList{"demo", "%FEHLT%/neu.upd"} << 2 << "nicht geschrieben";
        QTest::newRow("Person fehlt") << QStringList{"person", "%DB%", "Niemand, Nemo"} << 3 << "nicht vorhanden";
        const QStringList zeitraum = {"--from", "01.06.2024", "--to", "30.06.2024"};
        QTest::newRow("count ohne Person")
            << QStringList{"count", "%DB%"} + zeitraum << 1 << "fehlt die Option --person";
        QTest::newRow("count ohne Ende") << QStringList{"count", "%DB%", "--person", "A, B", "--from", "01.06.2024"}
                                         << 1 << "fehlt die Option --to";
        QTest::newRow("count Datum ohne Nullen")
            << QStringList{"count", "%DB%", "--person", "A, B", "--from", "1.6.2024", "--to", "30.06.2024"} << 1
            << "Ungültiges Datum \"1.6.2024\"";
        QTest::newRow("count 31. Februar")
            << QStringList{"count", "%DB%", "--person", "A, B", "--from", "01.02.2024", "--to", "31.02.2024"} << 1
            << "Ungültiges Datum";
        QTest::newRow("count no-working ja")
            << QStringList{"count", "%DB%", "--person", "A, B", "--no-working", "ja"} + zeitraum << 1 << "on oder off";
        QTest::newRow("count sick mit Wert")
            << QStringList{"count", "%DB%", "--person", "A, B", "--sick=ja"} + zeitraum << 1 << "hat keinen Wert";
        QTest::newRow("count leerer Name")
            << QStringList{"count", "%DB%", "--person", ""} + zeitraum << 1 << "Name ist leer";
        QTest::newRow("count fehlende Datei")
            << QStringList{"count", "%FEHLT%", "--person", "A, B"} + zeitraum << 2 << "nicht gefunden";
        QTest::newRow("count gesperrt") << QStringList{"count", "%GESPERRT%", "--person", "A, B"} + zeitraum << 2
                                        << "ANDERER-PC";
        QTest::newRow("count Person fehlt") << QStringList{"count", "%DB%", "--person", "Niemand, Nemo"} + zeitraum << 3
                                            << "Die Person \"Niemand, Nemo\" ist in";
        const QStringList antrag = {"request", "%DB%", "--person", "A, B", "--from", "01.06.2024"};
        QTest::newRow("request ohne Art") << antrag << 1 << "fehlt die Option --kind";
        QTest::newRow("request ohne Beginn")
            << QStringList{"request", "%DB%", "--person", "A, B", "--kind", "leave"} << 1 << "fehlt die Option --from";
        QTest::newRow("request Art unbekannt")
            << antrag + QStringList{"--kind", "sick"} << 1 << "Ungültiger Wert \"sick\" für --kind";
        QTest::newRow("request Ende vor Beginn") << antrag + QStringList{"--kind", "leave", "--to", "31.05.2024"} << 1
                                                 << "Das Ende 31.05.2024 liegt vor dem Beginn 01.06.2024.";
        QTest::newRow("request Jahr 1800")
            << QStringList{"request", "%DB%", "--person", "A, B", "--kind", "leave", "--from", "02.01.1800"} << 1
            << "Ungültiges Datum \"02.01.1800\"";
        QTest::newRow("request Tage negativ")
            << antrag + QStringList{"--kind", "leave", "--days", "-1"} << 1 << "Ungültiger Wert \"-1\" für --days";
        QTest::newRow("request Tage zwei Kommas") << antrag + QStringList{"--kind", "leave", "--days", "1,5,0"} << 1
                                                  << "Ungültiger Wert \"1,5,0\" für --days";
        QTest::newRow("request Tage mit Exponent")
            << antrag + QStringList{"--kind", "leave", "--days", "1e3"} << 1 << "für --days";
        QTest::newRow("request approved mit Wert")
            << antrag + QStringList{"--kind", "leave", "--approved=ja"} << 1 << "hat keinen Wert";
        QTest::newRow("request Person fehlt")
            << QStringList{"request", "%DB%", "--person", "Niemand, Nemo", "--kind", "vacation", "--from", "01.06.2024"}
            << 3 << "Die Person \"Niemand, Nemo\" ist in";
        QTest::newRow("request gesperrt")
            << QStringList{"request", "%GESPERRT%", "--person", "A, B", "--kind", "vacation", "--from", "01.06.2024"}
            << 2 << "ANDERER-PC";
        QTest::newRow("request fehlende Datei")
            << QStringList{"request", "%FEHLT%", "--person", "A, B", "--kind", "vacation", "--from", "01.06.2024"} << 2
            << "nicht gefunden";
        QTest::newRow("holidays ohne Jahr") << QStringList{"holidays"} << 1 << "fehlt das Jahr";
        QTest::newRow("holidays 99") << QStringList{"holidays", "99"} << 1 << "von 100 bis 9999 außer 1800";
        QTest::newRow("holidays 1800") << QStringList{"holidays", "1800"} << 1 << "Ungültiges Jahr \"1800\"";
        QTest::newRow("holidays 10000") << QStringList{"holidays", "10000"} << 1 << "Ungültiges Jahr \"10000\"";
        QTest::newRow("holidays keine Zahl") << QStringList{"holidays", "nächstes"} << 1 << "Ungültiges Jahr";
        const QString kuerzel =
            "erlaubt sind die Kürzel BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN, ST, SH und TH.";
        QTest::newRow("holidays Land unbekannt") << QStringList{"holidays", "2024", "--state", "XX"} << 1
                                                 << "Unbekanntes Bundesland \"XX\" für --state: " + kuerzel;
        QTest::newRow("holidays Land klein") << QStringList{"holidays", "2024", "--state", "by"} << 1 << kuerzel;
        QTest::newRow("holidays Land leer")
            << QStringList{"holidays", "2024", "--state="} << 1 << "Unbekanntes Bundesland \"\"";
        QTest::newRow("holidays Land ohne Wert")
            << QStringList{"holidays", "2024", "--state"} << 1 << "Der Option --state fehlt ihr Wert.";
        QTest::newRow("overview ohne Jahr") << QStringList{"overview", "%DB%"} << 1 << "fehlt die Option --year";
        QTest::newRow("overview Art 0") << QStringList{"overview", "%DB%", "--year", "2026", "--kind", "0"} << 1
                                        << "Ungültiger Wert \"0\" für --kind";
        QTest::newRow("overview Monat 13")
            << QStringList{"overview", "%DB%", "--year", "2026", "--to-month", "13"} << 1 << "für --to-month";
        QTest::newRow("overview Option 12") << QStringList{"overview", "%DB%", "--year", "2026", "--options", "0,12"}
                                            << 1 << "Ungültiger Wert \"12\" für --options";
        QTest::newRow("overview Optionen mit Leerzeichen")
            << QStringList{"overview", "%DB%", "--year", "2026", "--options", "0, 1"} << 1 << "für --options";
        QTest::newRow("overview fehlende Datei")
            << QStringList{"overview", "%FEHLT%", "--year", "2026"} << 2 << "nicht gefunden";
        QTest::newRow("overview gesperrt")
            << QStringList{"overview", "%GESPERRT%", "--year", "2026"} << 2 << "ANDERER-PC";
    }
    void fehlerfaelle()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);

        const QString db = demo(QStringLiteral("fehler.upd"), 2);
        const QString leer = pfad(QStringLiteral("leer.upd"));
        QVERIFY(schreiben(leer, {}));
        const QString ordner = pfad(QStringLiteral("ordner.upd"));
        QVERIFY(QDir().mkpath(ordner));
        const QString gesperrt = pfad(QStringLiteral("gesperrt.upd"));
        KopfDatensatz kopf = satzfelder::kopfLesen(lesen(db));
        kopf.Exklusiv = true;
        kopf.ExklusivBenutzer = QStringLiteral("jemand");
        kopf.ExklusivComputer = QStringLiteral("ANDERER-PC");
        QVERIFY(schreiben(gesperrt, satzfelder::kopfSchreiben(kopf)));
        const Exklusivhalter halter(gesperrt);
        QVERIFY(halter.ok());
        const QString neu = pfad(QStringLiteral("nie-geschrieben.upd"));

        for (QString& a : argumente) {
            a.replace(QStringLiteral("%DB%"), db);
            a.replace(QStringLiteral("%NEU%"), neu);
            a.replace(QStringLiteral("%FEHLT%"), pfad(QStringLiteral("fehlt")));
            a.replace(QStringLiteral("%LEER%"), leer);
            a.replace(QStringLiteral("%ORDNER%"), ordner);
            a.replace(QStringLiteral("%GESPERRT%"), gesperrt);
        }
        const Lauf lauf = starten(argumente);
        QCOMPARE(lauf.code, code);
        QVERIFY(lauf.ausgabe.isEmpty());
        QVERIFY2(lauf.fehler.startsWith(QStringLiteral("tavinor-cli: ")), qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        QVERIFY(!QFileInfo::exists(neu));
        QVERIFY(!QFileInfo::exists(pfad(QStringLiteral("fehlt"))));
    }

    void hilfe()
    {
        const Lauf lauf = starten({QStringLiteral("help")});
        QCOMPARE(lauf.code, 0);
        const QString text = QString::fromUtf8(lauf.ausgabe);
        QVERIFY(text.contains(QStringLiteral("Rückgabewerte")));
        QVERIFY(text.contains(QStringLiteral("3  person")));
        QVERIFY(text.contains(QStringLiteral("count DATEI --person NAME --from TT.MM.JJJJ --to TT.MM.JJJJ")));
        QVERIFY(text.contains(QStringLiteral("holidays JAHR [--state LAND]")));
        QVERIFY(text.contains(QStringLiteral("in Datumsfolge")));
        QVERIFY(text.contains(QStringLiteral("import DATEI PERSONEN.json")));
        QVERIFY(text.contains(QStringLiteral("4  import")));
        QVERIFY(text.contains(QStringLiteral("5  import")));
        QVERIFY(text.contains(QStringLiteral("request DATEI --person NAME --kind vacation|leave --from TT.MM.JJJJ")));
        QVERIFY(text.contains(QStringLiteral("request: der Eintrag fällt in eine Urlaubssperre")));
        QVERIFY(text.contains(QStringLiteral("import DATEI PERSONEN.json [--user NAME [--password-stdin]]")));
        QVERIFY(text.contains(QStringLiteral("[--user NAME [--password-stdin]]\n                      trägt")));
        QVERIFY(text.contains(QStringLiteral(
            "5  import, request, backup, convert, reset, bridge, overtime: die Datenbank hat Benutzerkonten")));
        QVERIFY(
            text.contains(QStringLiteral("bridge DATEI --from TT.MM.JJJJ [--to TT.MM.JJJJ] --kind vacation|leave")));
        QVERIFY(text.contains(QStringLiteral("overtime DATEI --person NAME --date TT.MM.JJJJ --hours H [--code ABC]")));
        QVERIFY(text.contains(QStringLiteral("backup DATEI [--user NAME [--password-stdin]]")));
        QVERIFY(text.contains(QStringLiteral("convert DATEI [--user NAME [--password-stdin]]")));
        QVERIFY(text.contains(QStringLiteral("reset DATEI (--person NAME | --all) [--carry-over] [--plus]")));
        QVERIFY(text.contains(QStringLiteral("appointments DATEI [--missed] [--date TT.MM.JJJJ]")));
        QVERIFY(text.contains(QStringLiteral("birthdays DATEI --kind 0..5 [--days N] [--date TT.MM.JJJJ]")));
        QVERIFY(text.contains(
            QStringLiteral("print DATEI --what overview|form|addressbook [--year J] [--person NAME] --pdf AUS.pdf")));
        QVERIFY(!text.contains(QStringLiteral("--password ")));
    }

    void importLegtPersonenAn()
    {
        const QString datei = pfad(QStringLiteral("import.upd"));
        QCOMPARE(starten({QStringLiteral("create"), datei}).code, 0);
        QVERIFY(schreiben(pfad(QStringLiteral("vorher.json")), json("[{'Name': 'Krause, Tim'}]")));
        QCOMPARE(starten({QStringLiteral("import"), datei, pfad(QStringLiteral("vorher.json"))}).code, 0);

        // Every key of the page; a name taken earlier in the list; one taken in the file; one taken as stored
        // (Windows-1252 has no "Ł").
        const QByteArray eingabe = json(
            "[\n"
            "            {'Name': ' Meier, Anna ', 'Email': 'anna@beispiel.de',\n"
            "             'Stammdaten': ['KST 1', '4711', 'Hauptstr. 1', '50667', 'Köln', 'SV', '', 'V', 'Büro 3', "
            "'0221', '0170',\n"
            "                            'L2', 'G3', '3000'],\n"
            "             'Urlaubsanspruch': [30, 2, 12.5, 0, 0], 'Geburtstag': '1980-05-17', 'BeschaeftigtSeit': "
            "null,\n"
            "             'VertragBis': '2027-06-30T00:00:00', 'Zusatz': 'Teilzeit', 'Kontonummer': '1234567890',\n"
            "             'Bankleitzahl': '37050198', 'Bankname': 'Sparkasse', 'Einzugsermaechtigung': true,\n"
            "             'Arbeitstage': [0, 1, 1, 1, 1, 1, 1], 'Halbtag': [1, 0],\n"
            "             'Record': 17, 'PersonNr': 99, 'LetzterBenutzer': 'jemand', 'UrlaubVon': [null, null, null, "
            "null,\n"
            "             null, null, null, null, null, null, null, null, null, null, null, null, null, null, null, "
            "null, null,\n"
            "             null, null, null, null, null, null, null, null, null], 'SperrenVerwenden': 1},\n"
            "            {'Name': 'Arndt, Lea'},\n"
            "            {'Name': 'Meier, Anna'},\n"
            "            {'Name': 'Krause, Tim'},\n"
            "            {'Name': '?ukasz, Jan'},\n"
            "            {'Name': 'Łukasz, Jan'}\n"
            "        ]");
        QVERIFY(schreiben(pfad(QStringLiteral("personen.json")), eingabe));
        const Lauf lauf = starten({QStringLiteral("import"), datei, pfad(QStringLiteral("personen.json"))});
        QCOMPARE(lauf.code, 4);

        const QString doppelt =
            QStringLiteral("Die Person %1 ist bereit in der Datenbank. Der Name kann nicht mehrmals vergeben werden!");
        const QString lang = QStringLiteral("?ukasz, Jan");
        QCOMPARE(lauf.fehler, QStringLiteral("tavinor-cli: Eintrag 2 (\"Meier, Anna\"): %1\n"
                                             "tavinor-cli: Eintrag 3 (\"Krause, Tim\"): %2\n"
                                             "tavinor-cli: Eintrag 5 (\"%3\"): %4\n")
                                  .arg(doppelt.arg(QStringLiteral("Meier, Anna")),
                                       doppelt.arg(QStringLiteral("Krause, Tim")), lang, doppelt.arg(lang)));
        const QJsonObject ausgabe = lauf.objekt();
        auto zeile = [](int eintrag, const QString& name, const char* schluessel, const QJsonValue& wert) {
            return QJsonObject{{QStringLiteral("Eintrag"), eintrag},
                               {QStringLiteral("Name"), name},
                               {QLatin1String(schluessel), wert}};
        };
        QCOMPARE(ausgabe.value(QStringLiteral("Angelegt")).toArray(),
                 (QJsonArray{zeile(0, QStringLiteral("Meier, Anna"), "Record", 3),
                             zeile(1, QStringLiteral("Arndt, Lea"), "Record", 4), zeile(4, lang, "Record", 5)}));
        QCOMPARE(ausgabe.value(QStringLiteral("Abgelehnt")).toArray(),
                 (QJsonArray{zeile(2, QStringLiteral("Meier, Anna"), "Meldung", doppelt.arg("Meier, Anna")),
                             zeile(3, QStringLiteral("Krause, Tim"), "Meldung", doppelt.arg("Krause, Tim")),
                             zeile(5, lang, "Meldung", doppelt.arg(lang))}));
        QCOMPARE(starten({QStringLiteral("persons"), datei}).liste().size(), 4);

        // The fields arrive as the page would store them.
        const QJsonObject anna = starten({QStringLiteral("person"), datei, QStringLiteral("Meier, Anna")}).objekt();
        QCOMPARE(anna.value(QStringLiteral("Email")).toString(), QStringLiteral("anna@beispiel.de"));
        QCOMPARE(anna.value(QStringLiteral("Stammdaten")).toArray().at(4).toString(), QStringLiteral("Köln"));
        QCOMPARE(anna.value(QStringLiteral("Urlaubsanspruch")).toArray(), (QJsonArray{30, 2, 12.5, 0, 0}));
        QCOMPARE(anna.value(QStringLiteral("Geburtstag")).toString(), QStringLiteral("1980-05-17T00:00:00"));
        QVERIFY(anna.value(QStringLiteral("BeschaeftigtSeit")).isNull());
        QCOMPARE(anna.value(QStringLiteral("VertragBis")).toString(), QStringLiteral("2027-06-30T00:00:00"));
        QCOMPARE(anna.value(QStringLiteral("Kontonummer")).toString(), QStringLiteral("1234567890"));
        QVERIFY(anna.value(QStringLiteral("Einzugsermaechtigung")).toBool());
        QCOMPARE(anna.value(QStringLiteral("Arbeitstage")).toArray(), (QJsonArray{0, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(anna.value(QStringLiteral("Halbtag")).toArray(), (QJsonArray{1, 0}));
        // What the creation gives itself.
        QCOMPARE(anna.value(QStringLiteral("Record")).toInt(), 3);
        QCOMPARE(anna.value(QStringLiteral("PersonNr")).toInt(), 2);
        QCOMPARE(anna.value(QStringLiteral("LetzterBenutzer")).toString(), QStringLiteral("(nicht vorhanden)"));

        // Missing fields hold a new person's values: the same as a person created with nothing but a name.
        QJsonObject lea = starten({QStringLiteral("person"), datei, QStringLiteral("Arndt, Lea")}).objekt();
        QJsonObject tim = starten({QStringLiteral("person"), datei, QStringLiteral("Krause, Tim")}).objekt();
        QCOMPARE(lea.value(QStringLiteral("Arbeitstage")).toArray(), (QJsonArray{0, 1, 1, 1, 1, 1, 0}));
        QCOMPARE(lea.value(QStringLiteral("SperrenVerwenden")).toInt(), 1);
        for (const char* eigen : {"Name", "Record", "PersonNr", "LetzteAenderung"}) {
            lea.remove(QLatin1String(eigen));
            tim.remove(QLatin1String(eigen));
        }
        QCOMPARE(lea, tim);
    }

    // What "person" prints goes back in: a person copied into another database.
    void importNimmtAusgabeVonPerson()
    {
        const QString quelle = demo(QStringLiteral("quelle.upd"), 3, 21);
        const QString name = starten({QStringLiteral("persons"), quelle})
                                 .liste()
                                 .at(1)
                                 .toObject()
                                 .value(QStringLiteral("Name"))
                                 .toString();
        QJsonObject original = starten({QStringLiteral("person"), quelle, name}).objekt();
        // The demo's entries cannot come along: a new person starts with empty lists.
        const QString vorlage = pfad(QStringLiteral("vorlage.upd"));
        QCOMPARE(starten({QStringLiteral("create"), vorlage}).code, 0);
        QVERIFY(schreiben(pfad(QStringLiteral("nur-name.json")), json("[{'Name': 'Vorlage, Nur'}]")));
        QCOMPARE(starten({QStringLiteral("import"), vorlage, pfad(QStringLiteral("nur-name.json"))}).code, 0);
        const QJsonObject neu = starten({QStringLiteral("person"), vorlage, QStringLiteral("Vorlage, Nur")}).objekt();
        QJsonObject eingabe = original;
        for (const QString& schluessel : original.keys()) {
            if (schluessel.startsWith(QStringLiteral("Urlaub")) && schluessel != QStringLiteral("Urlaubsanspruch"))
                eingabe.insert(schluessel, neu.value(schluessel));
            for (const char* liste : {"Freistellung", "Krank", "RoteListe", "Termin", "Fortbildung", "Dienstreise",
                                      "Sperre", "Ueberstunden"}) {
                if (schluessel.startsWith(QLatin1String(liste)))
                    eingabe.insert(schluessel, neu.value(schluessel));
            }
        }
        QVERIFY(schreiben(pfad(QStringLiteral("kopie.json")), QJsonDocument(QJsonArray{eingabe}).toJson()));
        const QString ziel = pfad(QStringLiteral("ziel.upd"));
        QCOMPARE(starten({QStringLiteral("create"), ziel}).code, 0);
        const Lauf lauf = starten({QStringLiteral("import"), ziel, pfad(QStringLiteral("kopie.json"))});
        QCOMPARE(lauf.code, 0);
        QVERIFY(lauf.fehler.isEmpty());

        QJsonObject kopie = starten({QStringLiteral("person"), ziel, name}).objekt();
        for (const char* eigen :
             {"Record", "DatenbankID", "PersonNr", "Aufnahme", "LetzteAenderung", "LetzterBenutzer"}) {
            eingabe.remove(QLatin1String(eigen));
            kopie.remove(QLatin1String(eigen));
        }
        QCOMPARE(kopie, eingabe);
    }

    void importWeistEingabeZurueck_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("meldung");

        const QString vorn = QStringLiteral("Eintrag 1 (\"Busch, Ida\"), Schlüssel ");
        auto eintrag = [](const QByteArray& felder) {
            return QByteArray(json("[{'Name': 'Arndt, Lea'}, {'Name': 'Busch, Ida', ")) + felder + "}]";
        };
        QTest::newRow("kein JSON") << QByteArray(json("[{'Name': 'Arndt, Lea'}"))
                                   << QStringLiteral("Die Eingabe ist kein gültiges JSON");
        QTest::newRow("keine Liste") << QByteArray(json("{'Name': 'Arndt, Lea'}"))
                                     << QStringLiteral("Die Eingabe ist keine Liste (JSON-Array) von Personen.");
        QTest::newRow("Eintrag kein Objekt") << QByteArray(json("[{'Name': 'Arndt, Lea'}, 'Busch, Ida']"))
                                             << QStringLiteral("Eintrag 1: erwartet wird ein Objekt");
        QTest::newRow("unbekannter Schlüssel")
            << eintrag(json("'Farbe': 'rot'"))
            << QStringLiteral("Eintrag 1 (\"Busch, Ida\"): unbekannter Schlüssel \"Farbe\".");
        QTest::newRow("Name keine Zeichenkette")
            << QByteArray(json("[{'Name': 'Arndt, Lea'}, {'Name': 7}]"))
            << QStringLiteral("Eintrag 1, Schlüssel \"Name\": erwartet wird ein Text.");
        QTest::newRow("Wahrheitswert als Text")
            << eintrag(json("'Einzugsermaechtigung': 'ja'"))
            << vorn + QStringLiteral("\"Einzugsermaechtigung\": erwartet wird true oder false.");
        QTest::newRow("Zahl als Text") << eintrag(json("'Urlaubsanspruch': ['30', 0, 0, 0, 0]"))
                                       << vorn + QStringLiteral("\"Urlaubsanspruch[0]\": erwartet wird eine Zahl.");
        QTest::newRow("Zahl zu groß") << eintrag(json("'Urlaubsanspruch': [1e39, 0, 0, 0, 0]"))
                                      << vorn + QStringLiteral("\"Urlaubsanspruch[0]\": die Zahl ist zu groß");
        QTest::newRow("reservierter Anspruch") << eintrag(json("'Urlaubsanspruch': [30, 0, 0, 0, 1]"))
                                               << vorn + QStringLiteral("\"Urlaubsanspruch[4]\": ist reserviert");
        QTest::newRow("30. Februar") << eintrag(json("'Geburtstag': '2026-02-30'"))
                                     << vorn +
                                            QStringLiteral("\"Geburtstag\": \"2026-02-30\" ist kein gültiges Datum.");
        QTest::newRow("25 Uhr") << eintrag(json("'Aufnahme': '2026-02-03T25:00:00'"))
                                << vorn +
                                       QStringLiteral("\"Aufnahme\": \"2026-02-03T25:00:00\" ist kein gültiges Datum.");
        QTest::newRow("Datum in anderer Form") << eintrag(json("'VertragBis': '30.06.2027'"))
                                               << vorn + QStringLiteral("\"VertragBis\": erwartet wird ein Datum");
        QTest::newRow("Geburtstag mit Uhrzeit")
            << eintrag(json("'Geburtstag': '1980-05-17T12:00:00'"))
            << vorn + QStringLiteral("\"Geburtstag\": \"1980-05-17T12:00:00\" enthält eine Uhrzeit");
        QTest::newRow("Name zu lang")
            << QByteArray(json("[{'Name': 'Arndt, Lea'}, {'Name': 'Schmidt-Hohenberg-Waldeck, Maria-Theresa!'}]"))
            << QStringLiteral("Eintrag 1 (\"Schmidt-Hohenberg-Waldeck, Maria-Theresa!\"), Schlüssel \"Name\": der "
                              "Text hat 41 Zeichen, das Feld fasst 40.");
        QTest::newRow("Bankleitzahl zu lang") << eintrag(json("'Bankleitzahl': '370501980'"))
                                              << vorn + QStringLiteral("\"Bankleitzahl\": der Text hat 9 Zeichen");
        QTest::newRow("Stammdaten zu kurz")
            << eintrag(json("'Stammdaten': ['', '', '', '', '', '', '', '', '', '', '', '', '']"))
            << vorn + QStringLiteral("\"Stammdaten\": erwartet wird eine Liste von 14 Werten.");
        QTest::newRow("Stammdaten 6 belegt")
            << eintrag(json("'Stammdaten': ['', '', '', '', '', '', 'a@b.de', '', '', '', '', '', '', '']"))
            << vorn + QStringLiteral("\"Stammdaten[6]\": wird nicht mehr verwendet");
        QTest::newRow("Arbeitstag 2") << eintrag(json("'Arbeitstage': [0, 1, 1, 2, 1, 1, 0]"))
                                      << vorn + QStringLiteral("\"Arbeitstage[3]\": erwartet wird eine ganze Zahl "
                                                               "von 0 bis 1.");
        QTest::newRow("Liste mit Eintrag")
            << eintrag(
                   json("'KrankQuittiert': [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n"
                        "                       0, 0, 0, 0, 0, 0]"))
            << vorn + QStringLiteral("\"KrankQuittiert\": wird beim Anlegen nicht übernommen");
        QTest::newRow("Personendatei fehlt") << QByteArray() << QStringLiteral("kann nicht gelesen werden");
    }
    void importWeistEingabeZurueck()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, meldung);

        const QString datei = demo(QStringLiteral("zurueck.upd"), 2);
        const QByteArray vorher = lesen(datei);
        const QString personen = pfad(QStringLiteral("zurueck.json"));
        QFile::remove(personen);
        if (!json.isEmpty())
            QVERIFY(schreiben(personen, json));

        const Lauf lauf = starten({QStringLiteral("import"), datei, personen});
        QCOMPARE(lauf.code, 1);
        QVERIFY(lauf.ausgabe.isEmpty());
        QVERIFY2(lauf.fehler.startsWith(QStringLiteral("tavinor-cli: ")), qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(QStringLiteral("Es wurde nichts angelegt.")), qPrintable(lauf.fehler));
        QVERIFY(lesen(datei) == vorher);
    }

    static PersonDatensatz annaAus(const QByteArray& datei)
    {
        return satzfelder::personLesen(datei.mid(19780, PersonDatensatz::Groesse));
    }

    static QDateTime tag(const char* text)
    {
        return kodierung::datum(QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd.MM.yyyy")));
    }

    void antragSpeichern_data()
    {
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QString>("einstellung"); // "Check_NoWorking"; empty: not stored
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<double>("tage");
        QTest::addColumn<bool>("genehmigt");
        QTest::addColumn<QString>("notiz");

        // Anna works Monday to Friday; her vacation entries 0, 1 and 3 are taken, her leave entries free.
        const QStringList urlaub = {"--kind", "vacation", "--from", "07.06.2024"};
        const QStringList freitagBisMontag = urlaub + QStringList{"--to", "10.06.2024"};
        const QString fr = QStringLiteral("2024-06-07T00:00:00");
        const QString mo = QStringLiteral("2024-06-10T00:00:00");
        QTest::newRow("Urlaub, Tage gezählt") << freitagBisMontag << "" << 2 << fr << mo << 2.0 << false << "";
        QTest::newRow("Schalter aus") << freitagBisMontag + QStringList{"--no-working=off"} << "" << 2 << fr << mo
                                      << 4.0 << false << "";
        QTest::newRow("Einstellung aus") << freitagBisMontag << "0" << 2 << fr << mo << 4.0 << false << "";
        QTest::newRow("Schalter vor Einstellung")
            << freitagBisMontag + QStringList{"--no-working", "on"} << "0" << 2 << fr << mo << 2.0 << false << "";
        // 1 May 2024 is a Wednesday.
        QTest::newRow("Feiertag der Datei")
            << QStringList{"--kind", "vacation", "--from", "29.04.2024", "--to", "05.05.2024"} << "" << 2
            << "2024-04-29T00:00:00"
            << "2024-05-05T00:00:00" << 4.0 << false << "";
        QTest::newRow("ohne Ende ein Tag")
            << QStringList{"--kind", "vacation", "--from", "08.06.2024"} << "" << 2 << "2024-06-08T00:00:00"
            << "2024-06-08T00:00:00" << 1.0 << false << "";
        QTest::newRow("Tage mit Komma") << freitagBisMontag + QStringList{"--days", "2,5"} << "" << 2 << fr << mo << 2.5
                                        << false << "";
        QTest::newRow("Tage mit Punkt ohne Ende")
            << urlaub + QStringList{"--days=0.5"} << "" << 2 << fr << fr << 0.5 << false << "";
        QTest::newRow("genehmigt mit Kostenstelle, gekürzt")
            << freitagBisMontag + QStringList{"--approved", "--note", "Kostenstelle 4711 Nord-West"} << "" << 2 << fr
            << mo << 2.0 << true << "Kostenstelle 4711 No";
        QTest::newRow("Freistellung mit Grund")
            << QStringList{"--kind",    "leave",      "--from", "07.06.2024",
                           "--to",      "10.06.2024", "--note", "unbezahlter Urlaub",
                           "--approved"}
            << "" << 0 << fr << mo << 2.0 << true << "unbezahlter Urlaub";
    }
    void antragSpeichern()
    {
        QFETCH(QStringList, optionen);
        QFETCH(QString, einstellung);
        QFETCH(int, eintrag);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(double, tage);
        QFETCH(bool, genehmigt);
        QFETCH(QString, notiz);

        QFile::remove(einstellungen());
        if (!einstellung.isEmpty())
            Einstellungen(einstellungen())
                .EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Check_NoWorking"), einstellung);
        const QString datei = zaehlDatenbank([](KopfDatensatz&, PersonDatensatz& anna) {
            for (std::size_t i : {0, 1, 3}) {
                anna.UrlaubVon[i] = tag("02.01.2024");
                anna.UrlaubBis[i] = tag("03.01.2024");
                anna.UrlaubTage[i] = 2.0F;
            }
            // Text without a start date: the slot is free.
            anna.FreistellungGrund[0] = QStringLiteral("alt");
        });
        const QByteArray vorher = lesen(datei);
        const QDateTime davor = SystemUhr().jetzt();
        const Lauf lauf = starten(
            QStringList{QStringLiteral("request"), datei, QStringLiteral("--person"), QStringLiteral("Meier, Anna")} +
            optionen);
        const QDateTime danach = SystemUhr().jetzt();
        QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
        QCOMPARE(lauf.code, 0);

        const bool freistellung = optionen.contains(QStringLiteral("leave"));
        QCOMPARE(lauf.objekt(), (QJsonObject{{QStringLiteral("Person"), QStringLiteral("Meier, Anna")},
                                             {QStringLiteral("Art"),
                                              freistellung ? QStringLiteral("leave") : QStringLiteral("vacation")},
                                             {QStringLiteral("Eintrag"), eintrag},
                                             {QStringLiteral("Nr"), eintrag + 1},
                                             {QStringLiteral("Von"), von},
                                             {QStringLiteral("Bis"), bis},
                                             {QStringLiteral("Tage"), tage},
                                             {QStringLiteral("Genehmigt"), genehmigt},
                                             {QStringLiteral("Notiz"), notiz}}));

        // The entry and the stamps; not one other byte of the file.
        const QByteArray nachher = lesen(datei);
        PersonDatensatz erwartet = annaAus(vorher);
        const auto i = static_cast<std::size_t>(eintrag);
        const QDateTime beginn = QDateTime::fromString(von, Qt::ISODate);
        const QDateTime ende = QDateTime::fromString(bis, Qt::ISODate);
        if (freistellung) {
            erwartet.FreistellungVon[i] = kodierung::datum(beginn.date());
            erwartet.FreistellungBis[i] = kodierung::datum(ende.date());
            erwartet.FreistellungTage[i] = static_cast<float>(tage);
            erwartet.FreistellungGrund[i] = notiz;
            erwartet.FreistellungGenehmigt[i] = genehmigt ? 1 : 0;
        } else {
            erwartet.UrlaubVon[i] = kodierung::datum(beginn.date());
            erwartet.UrlaubBis[i] = kodierung::datum(ende.date());
            erwartet.UrlaubTage[i] = static_cast<float>(tage);
            erwartet.UrlaubKostenstelle[i] = notiz;
            erwartet.UrlaubGenehmigt[i] = genehmigt ? 1 : 0;
        }
        const PersonDatensatz anna = annaAus(nachher);
        QVERIFY2(anna.LetzteAenderung >= davor.addSecs(-1) && anna.LetzteAenderung <= danach.addSecs(1),
                 qPrintable(anna.LetzteAenderung.toString(Qt::ISODate)));
        erwartet.LetzteAenderung = anna.LetzteAenderung;
        // Without accounts nobody logs in: the stamp is the main window's "(nicht vorhanden)".
        const QString benutzer = QStringLiteral("(nicht vorhanden)");
        erwartet.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        KopfDatensatz kopf = satzfelder::kopfLesen(vorher);
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        QByteArray erwarteteDatei = vorher;
        erwarteteDatei.replace(0, KopfDatensatz::Groesse, satzfelder::kopfSchreiben(kopf));
        erwarteteDatei.replace(19780, PersonDatensatz::Groesse, satzfelder::personSchreiben(erwartet));
        QVERIFY(nachher == erwarteteDatei);
    }

    // The same entry against a block of the person and a general block over 03.06. to 07.06.2024.
    void antragMitSperren_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("einbeziehen"); // AdminOptionen(0)
        QTest::addColumn<bool>("eigene");      // "Sperren verwenden" of the person
        QTest::addColumn<bool>("allgemeine");  // SperrenAktiv
        QTest::addColumn<int>("code");

        QTest::newRow("Urlaub, eigene Sperre") << "vacation" << false << true << false << 4;
        QTest::newRow("Urlaub, allgemeine Sperre, eigene aus") << "vacation" << false << false << true << 4;
        QTest::newRow("Urlaub, keine Sperre in Kraft") << "vacation" << true << false << false << 0;
        QTest::newRow("Freistellung, Einstellung aus") << "leave" << false << true << true << 0;
        QTest::newRow("Freistellung, eigene Sperre") << "leave" << true << true << false << 4;
        QTest::newRow("Freistellung, allgemeine Sperre") << "leave" << true << false << true << 4;
    }
    void antragMitSperren()
    {
        QFETCH(QString, art);
        QFETCH(bool, einbeziehen);
        QFETCH(bool, eigene);
        QFETCH(bool, allgemeine);
        QFETCH(int, code);

        const QString datei = zaehlDatenbank([&](KopfDatensatz& kopf, PersonDatensatz& anna) {
            kopf.AdminOptionen[0] = einbeziehen ? 1 : 0;
            kopf.SperreVon[19] = tag("03.06.2024");
            kopf.SperreBis[19] = tag("07.06.2024");
            kopf.SperrenAktiv = allgemeine;
            anna.SperreVon[19] = tag("03.06.2024");
            anna.SperreBis[19] = tag("07.06.2024");
            anna.SperrenVerwenden = eigene ? 1 : 0;
        });
        const QByteArray vorher = lesen(datei);
        const Lauf lauf =
            starten({QStringLiteral("request"), datei, QStringLiteral("--person"), QStringLiteral("Meier, Anna"),
                     QStringLiteral("--kind"), art, QStringLiteral("--from"), QStringLiteral("07.06.2024"),
                     QStringLiteral("--to"), QStringLiteral("10.06.2024")});
        QCOMPARE(lauf.code, code);
        if (code == 4) {
            QCOMPARE(lauf.fehler, QStringLiteral("tavinor-cli: Der Eintrag Nr. 1 kann nicht gespeichert werden, da in "
                                                 "diesem Zeitraum eine Urlaubsperre gesetzt ist!\n"));
            QVERIFY(lauf.ausgabe.isEmpty());
            QVERIFY(lesen(datei) == vorher);
        } else {
            QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
            QCOMPARE(lauf.objekt().value(QStringLiteral("Eintrag")).toInt(), 0);
            const PersonDatensatz anna = annaAus(lesen(datei));
            QCOMPARE(art == QStringLiteral("leave") ? anna.FreistellungBis[0] : anna.UrlaubBis[0], tag("10.06.2024"));
        }
    }

    void antragOhneFreienEintrag()
    {
        const QString datei = zaehlDatenbank([](KopfDatensatz&, PersonDatensatz& anna) {
            for (std::size_t i = 0; i < 30; ++i)
                anna.UrlaubVon[i] = tag("02.01.2024").addDays(static_cast<qint64>(i));
        });
        const QByteArray vorher = lesen(datei);
        const QStringList antrag = {QStringLiteral("request"),  datei,
                                    QStringLiteral("--person"), QStringLiteral("Meier, Anna"),
                                    QStringLiteral("--from"),   QStringLiteral("07.06.2024"),
                                    QStringLiteral("--kind")};
        const Lauf lauf = starten(antrag + QStringList{QStringLiteral("vacation")});
        QCOMPARE(lauf.code, 4);
        QCOMPARE(lauf.fehler, QStringLiteral("tavinor-cli: Bei \"Meier, Anna\" ist kein Eintrag der Urlaubsanträge "
                                             "mehr frei: alle 30 Einträge sind belegt.\n"));
        QVERIFY(lauf.ausgabe.isEmpty());
        QVERIFY(lesen(datei) == vorher);
        // The leave entries are a list of their own.
        QCOMPARE(starten(antrag + QStringList{QStringLiteral("leave")}).code, 0);
    }

    // The accounts of the login tests: "keine" none at all; "Administrator" the administrator "Chef" with
    // all 20 user slots free (a database without accounts); "Benutzer" the administrator and four users,
    // in slots 0, 2, 5 and 7. AdminOptionen(4) is "Genehmigungen nur ab Stufe 6 setzen".
    QString kontenDatenbank(const QString& konten, bool genehmigungenAb6 = false)
    {
        return zaehlDatenbank([&](KopfDatensatz& k, PersonDatensatz&) {
            k.AdminOptionen[4] = genehmigungenAb6 ? 1 : 0;
            if (konten == QStringLiteral("keine"))
                return;
            k.AdminName = Crypto::Verschluesseln(QStringLiteral("Chef"));
            k.AdminKennwort = Crypto::Verschluesseln(QStringLiteral("Boss-10"));
            if (konten == QStringLiteral("Administrator"))
                return;
            const QList<std::tuple<int, QString, QString, int>> benutzer = {
                {0, QStringLiteral("Meier"), QStringLiteral("geheim"), 6},
                {2, QStringLiteral("Lehrling"), QStringLiteral("azubi"), 1},
                {5, QStringLiteral("Schulz"), QStringLiteral("Kennwort 2"), 2},
                {7, QStringLiteral("Köhler"), QStringLiteral("Grüße!"), 2}};
            for (const auto& [slot, name, kennwort, stufe] : benutzer) {
                const auto i = static_cast<std::size_t>(slot);
                k.BenutzerName[i] = Crypto::Verschluesseln(name);
                k.BenutzerKennwort[i] = Crypto::Verschluesseln(kennwort);
                k.BenutzerStufe[i] = static_cast<quint8>(stufe);
            }
        });
    }

    static QStringList antragArgumente(const QString& datei)
    {
        return {QStringLiteral("request"),  datei,
                QStringLiteral("--person"), QStringLiteral("Meier, Anna"),
                QStringLiteral("--kind"),   QStringLiteral("vacation"),
                QStringLiteral("--from"),   QStringLiteral("07.06.2024")};
    }

    // import or request on a database with or without accounts, logged in through --password-stdin or not.
    void anmeldung_data()
    {
        QTest::addColumn<QString>("konten");        // see kontenDatenbank
        QTest::addColumn<bool>("genehmigungenAb6"); // AdminOptionen(4)
        QTest::addColumn<QString>("befehl");        // import, request or "request --approved"
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("eingabe"); // standard input
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung"); // a part of stderr; empty: stderr empty
        QTest::addColumn<QString>("stempel"); // LetzterBenutzer of the record and the header when written

        const QString stdinSchalter = QStringLiteral("--password-stdin");
        auto als = [&](const char* name) {
            return QStringList{QStringLiteral("--user"), QLatin1String(name), stdinSchalter};
        };
        const QString falsch = QStringLiteral("Anmeldung fehlgeschlagen: Benutzername oder Kennwort ist falsch.");
        const QString ohneUser = QStringLiteral("hat Benutzerkonten: %1 nur nach einer Anmeldung mit --user NAME");
        const QString importieren = QStringLiteral("import");
        const QString antrag = QStringLiteral("request");
        const QString genehmigt = QStringLiteral("request --approved");

        // Logged in at the level the page needs; the name in any case, stamped upper-cased.
        QTest::newRow("import, Stufe 6") << "Benutzer" << false << importieren << als("Meier") << "geheim\n"_ba << 0
                                         << ""
                                         << "MEIER";
        QTest::newRow("import, Name in anderer Schreibung, CRLF")
            << "Benutzer" << false << importieren << als(" mEiEr") << "geheim\r\n"_ba << 0 << ""
            << "MEIER";
        QTest::newRow("import, Administrator")
            << "Benutzer" << false << importieren << als("CHEF") << "Boss-10\n"_ba << 0 << ""
            << "CHEF";
        QTest::newRow("import, nur die erste Zeile")
            << "Benutzer" << false << importieren << als("Meier") << "geheim\nanderes\n"_ba << 0 << ""
            << "MEIER";
        QTest::newRow("import, ohne Zeilenende")
            << "Benutzer" << false << importieren << als("Meier") << "geheim"_ba << 0 << ""
            << "MEIER";
        QTest::newRow("request, Stufe 2")
            << "Benutzer" << false << antrag << als("schulz") << "Kennwort 2\n"_ba << 0 << ""
            << "SCHULZ";
        QTest::newRow("request, Umlaute in Name und Kennwort")
            << "Benutzer" << false << antrag
            << QStringList{QStringLiteral("--user"), QStringLiteral("köhler"), stdinSchalter} << "Grüße!\n"_ba << 0
            << ""
            << "KÖHLER";
        QTest::newRow("request genehmigt, Stufe 2, Einstellung aus")
            << "Benutzer" << false << genehmigt << als("Schulz") << "Kennwort 2\n"_ba << 0 << ""
            << "SCHULZ";
        QTest::newRow("request genehmigt, Stufe 6, Einstellung an")
            << "Benutzer" << true << genehmigt << als("Meier") << "geheim\n"_ba << 0 << ""
            << "MEIER";
        QTest::newRow("request genehmigt, Administrator, Einstellung an")
            << "Benutzer" << true << genehmigt << als("chef") << "Boss-10\n"_ba << 0 << ""
            << "CHEF";

        // A failed login: the password exactly, the first line only.
        QTest::newRow("import, falsches Kennwort")
            << "Benutzer" << false << importieren << als("Meier") << "Geheim\n"_ba << 5 << falsch << "";
        QTest::newRow("import, Leerzeichen im Kennwort")
            << "Benutzer" << false << importieren << als("Meier") << "geheim \n"_ba << 5 << falsch << "";
        QTest::newRow("import, richtiges Kennwort erst in Zeile 2")
            << "Benutzer" << false << importieren << als("Meier") << "Geheim99\ngeheim\n"_ba << 5 << falsch << "";
        QTest::newRow("import, Kennwort eines anderen")
            << "Benutzer" << false << importieren << als("Meier") << "azubi\n"_ba << 5 << falsch << "";
        QTest::newRow("request, unbekannter Benutzer")
            << "Benutzer" << false << antrag << als("Niemand") << "geheim\n"_ba << 5 << falsch << "";
        QTest::newRow("request, leeres Kennwort")
            << "Benutzer" << false << antrag << als("Schulz") << "\n"_ba << 5 << falsch << "";

        // Too low a level for the page action.
        QTest::newRow("import, Stufe 2") << "Benutzer" << false << importieren << als("Schulz") << "Kennwort 2\n"_ba
                                         << 5
                                         << "Keine Berechtigung: Personen anlegen erfordert Stufe 6, der Benutzer "
                                            "\"SCHULZ\" hat Stufe 2."
                                         << "";
        QTest::newRow("request, Stufe 1") << "Benutzer" << false << antrag << als("Lehrling") << "azubi\n"_ba << 5
                                          << "Keine Berechtigung: Anträge speichern erfordert Stufe 2, der Benutzer "
                                             "\"LEHRLING\" hat Stufe 1."
                                          << "";
        QTest::newRow("request genehmigt, Stufe 2, Einstellung an")
            << "Benutzer" << true << genehmigt << als("Schulz") << "Kennwort 2\n"_ba << 5
            << "Keine Berechtigung: einen genehmigten Eintrag speichern erfordert Stufe 6"
            << "";

        // Without --user on a database with accounts.
        QTest::newRow("import ohne --user") << "Benutzer" << false << importieren << QStringList{} << ""_ba << 5
                                            << ohneUser.arg(QStringLiteral("Personen anlegen")) << "";
        QTest::newRow("request ohne --user") << "Benutzer" << false << antrag << QStringList{} << ""_ba << 5
                                             << ohneUser.arg(QStringLiteral("Anträge speichern")) << "";

        // A database without accounts: as before without --user; a given --user is checked all the same.
        QTest::newRow("ohne Konten: import") << "keine" << false << importieren << QStringList{} << ""_ba << 0 << ""
                                             << "(nicht vorhanden)";
        QTest::newRow("ohne Konten: request genehmigt")
            << "Administrator" << true << genehmigt << QStringList{} << ""_ba << 0 << ""
            << "(nicht vorhanden)";
        QTest::newRow("ohne Konten: Administrator")
            << "Administrator" << false << importieren << als("Chef") << "Boss-10\n"_ba << 0 << ""
            << "CHEF";
        QTest::newRow("ohne Konten: falsches Kennwort des Administrators")
            << "Administrator" << false << antrag << als("Chef") << "boss-10\n"_ba << 5 << falsch << "";
        QTest::newRow("ohne Konten: unbekannter Benutzer")
            << "keine" << false << importieren << als("Meier") << "geheim\n"_ba << 5 << falsch << "";
        QTest::newRow("ohne Konten und Administrator: leeres Kennwort")
            << "keine" << false << antrag << als("Chef") << "\n"_ba << 5 << falsch << "";

        // Wrong calls, refused before the file is opened.
        QTest::newRow("leere Standardeingabe")
            << "Benutzer" << false << importieren << als("Meier") << ""_ba << 1 << "Es wurde kein Kennwort eingegeben."
            << "";
        QTest::newRow("Kennwort zu lang")
            << "Benutzer" << false << antrag << als("Meier") << QByteArray(5000, 'x') + "\n"
            << 1 << "länger als 1024 Zeichen"
            << "";
        QTest::newRow("--password-stdin ohne --user") << "Benutzer" << false << antrag << QStringList{stdinSchalter}
                                                      << "geheim\n"_ba << 1 << "nur zusammen mit --user NAME"
                                                      << "";
        QTest::newRow("leerer Benutzername")
            << "Benutzer" << false << importieren << QStringList{QStringLiteral("--user= "), stdinSchalter}
            << "geheim\n"_ba << 1 << "Der Benutzername für --user ist leer."
            << "";
        QTest::newRow("--password gibt es nicht")
            << "Benutzer" << false << antrag
            << QStringList{QStringLiteral("--user"), QStringLiteral("Meier"), QStringLiteral("--password=geheim")}
            << ""_ba << 1 << "Die Option --password gibt es nicht"
            << "";
        QTest::newRow("--password mit Wert danach")
            << "Benutzer" << false << importieren << QStringList{QStringLiteral("--password"), QStringLiteral("geheim")}
            << ""_ba << 1 << "Die Option --password gibt es nicht"
            << "";
        QTest::newRow("--user bei info") << "Benutzer" << false << QStringLiteral("info") << als("Meier")
                                         << "geheim\n"_ba << 1 << "Unbekannte Option \"--user\" für den Befehl info."
                                         << "";
    }
    void anmeldung()
    {
        QFETCH(QString, konten);
        QFETCH(bool, genehmigungenAb6);
        QFETCH(QString, befehl);
        QFETCH(QStringList, optionen);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QFETCH(QString, stempel);

        QFile::remove(einstellungen());
        const QString datei = kontenDatenbank(konten, genehmigungenAb6);
        const QString personen = pfad(QStringLiteral("anmeldung.json"));
        QVERIFY(schreiben(personen, json("[{'Name': 'Neu, Nora'}]")));
        const bool importieren = befehl == QStringLiteral("import");
        QStringList argumente = importieren                        ? QStringList{befehl, datei, personen}
                                : befehl == QStringLiteral("info") ? QStringList{befehl, datei}
                                                                   : antragArgumente(datei);
        if (befehl.endsWith(QStringLiteral("--approved")))
            argumente.append(QStringLiteral("--approved"));
        const QByteArray vorher = lesen(datei);

        const Lauf lauf = starten(argumente + optionen, eingabe);
        QCOMPARE(lauf.code, code);
        if (meldung.isEmpty())
            QVERIFY2(lauf.fehler.isEmpty(), qPrintable(lauf.fehler));
        else
            QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        // Nothing of what was typed comes back.
        const QByteArray zeile = eingabe.left(eingabe.indexOf('\n')).trimmed();
        if (zeile.size() >= 5) {
            QVERIFY2(!lauf.fehler.contains(QString::fromUtf8(zeile)), qPrintable(lauf.fehler));
            QVERIFY(!lauf.ausgabe.contains(zeile));
        }

        const QByteArray nachher = lesen(datei);
        if (code != 0) {
            QVERIFY(lauf.ausgabe.isEmpty());
            QVERIFY(nachher == vorher);
            return;
        }
        QVERIFY(nachher != vorher);
        QCOMPARE(Crypto::Klartext(satzfelder::kopfLesen(nachher).LetzterBenutzer), stempel);
        if (importieren) {
            const QJsonArray angelegt = lauf.objekt().value(QStringLiteral("Angelegt")).toArray();
            QCOMPARE(angelegt.size(), 1);
            QCOMPARE(angelegt.at(0).toObject().value(QStringLiteral("Record")).toInt(), 4);
            const PersonDatensatz nora = satzfelder::personLesen(nachher.mid(3 * 19780, PersonDatensatz::Groesse));
            QCOMPARE(Crypto::Klartext(nora.Name), QStringLiteral("Neu, Nora"));
            QCOMPARE(Crypto::Klartext(nora.LetzterBenutzer), stempel);
        } else {
            QCOMPARE(lauf.objekt().value(QStringLiteral("Genehmigt")).toBool(), argumente.contains("--approved"));
            const PersonDatensatz anna = annaAus(nachher);
            QCOMPARE(anna.UrlaubVon[0], tag("07.06.2024"));
            QCOMPARE(Crypto::Klartext(anna.LetzterBenutzer), stempel);
        }
    }

    // backup and convert go through the same login as the other writing commands.
    void wartungsbefehle_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("konten");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        const QStringList lehrling = {QStringLiteral("--user"), QStringLiteral("lehrling"),
                                      QStringLiteral("--password-stdin")};
        for (const char* befehl : {"backup", "convert"}) {
            const QString b = QLatin1String(befehl);
            QTest::addRow("%s ohne Konten", befehl) << b << "keine" << QStringList() << QByteArray() << 0;
            QTest::addRow("%s ohne Anmeldung", befehl) << b << "Benutzer" << QStringList() << QByteArray() << 5;
            QTest::addRow("%s ab Stufe 1", befehl) << b << "Benutzer" << lehrling << QByteArray("azubi\n") << 0;
            QTest::addRow("%s falsches Kennwort", befehl) << b << "Benutzer" << lehrling << QByteArray("Azubi\n") << 5;
        }
    }

    void wartungsbefehle()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, konten);
        QFETCH(QStringList, optionen);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        const QString datei = kontenDatenbank(konten);
        const QString kopie = pfad(QStringLiteral("Sicherheitskopie von zaehlen.upd"));
        QFile::remove(kopie);
        // A file of an older version.
        QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& k) { k.VersionMajor = 0; }));
        const QByteArray vorher = lesen(datei);

        const Lauf lauf = starten(QStringList{befehl, datei} + optionen, eingabe);
        QCOMPARE(lauf.code, code);
        if (code != 0) {
            QVERIFY(lauf.ausgabe.isEmpty());
            QCOMPARE(lesen(datei), vorher);
            QVERIFY(!QFile::exists(kopie));
            return;
        }
        if (befehl == QStringLiteral("backup")) {
            QCOMPARE(lauf.ausgabe, QDir::toNativeSeparators(kopie).toUtf8() + '\n');
            QCOMPARE(lesen(kopie), vorher);
            QCOMPARE(lesen(datei), vorher);
        } else {
            QCOMPARE(lauf.ausgabe, QByteArray("- Abgleich zur aktuellen Version\n"));
            QCOMPARE(int(satzfelder::kopfLesen(lesen(datei)).VersionMajor), version::Major);
            QCOMPARE(lesen(datei).mid(19780), vorher.mid(19780));
        }
    }

    void ruecksetzen_data()
    {
        QTest::addColumn<QString>("konten");
        QTest::addColumn<QStringList>("optionen");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("rest");   // Meier, Anna's carried-over vacation afterwards
        QTest::addColumn<bool>("geleert"); // her vacation entry of 07.06.2024 cleared
        QTest::addColumn<bool>("kopie");
        const QStringList person = {QStringLiteral("--person"), QStringLiteral("Meier, Anna")};
        const QStringList alle = {QStringLiteral("--all")};
        const QStringList rest = {QStringLiteral("--carry-over")};
        const QStringList urlaub = {QStringLiteral("--clear"), QStringLiteral("vacation,sick")};
        QTest::newRow("eine Person, Rest") << "keine" << person + rest << QByteArray() << 0 << 27.0F << false << false;
        QTest::newRow("alle, Urlaub geleert") << "keine" << alle + urlaub << QByteArray() << 0 << 5.0F << true << true;
        QTest::newRow("anderer Jahrgang") << "keine" << person + urlaub + QStringList{"--year", "2023"} << QByteArray()
                                          << 0 << 5.0F << false << false;
        QTest::newRow("Jahrgang 2024") << "keine" << person + urlaub + QStringList{"--year", "2024"} << QByteArray()
                                       << 0 << 5.0F << true << false;
        QTest::newRow("Stufe 6 reicht nicht")
            << "Benutzer" << person + rest + QStringList{"--user", "meier", "--password-stdin"}
            << QByteArray("geheim\n") << 5 << 5.0F << false << false;
        QTest::newRow("Administrator") << "Benutzer" << alle + rest + QStringList{"--user", "chef", "--password-stdin"}
                                       << QByteArray("Boss-10\n") << 0 << 27.0F << false << true;
        QTest::newRow("unbekannte Person")
            << "keine" << QStringList{"--person", "Niemand"} << QByteArray() << 3 << 5.0F << false << false;
        QTest::newRow("Person und alle") << "keine" << person + alle << QByteArray() << 1 << 5.0F << false << false;
        QTest::newRow("unbekannte Liste") << "keine" << person + QStringList{"--clear", "vacation,urlaub"}
                                          << QByteArray() << 1 << 5.0F << false << false;
    }

    void ruecksetzen()
    {
        QFETCH(QString, konten);
        QFETCH(QStringList, optionen);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        QFETCH(float, rest);
        QFETCH(bool, geleert);
        QFETCH(bool, kopie);
        const QString datei = kontenDatenbank(konten);
        QVERIFY(testdatenbank::personAendern(datei, 2, [](PersonDatensatz& p) {
            p.Urlaubsanspruch = {30, 0, 5, 0, 0};
            p.UrlaubVon[0] = kodierung::datum(2024, 6, 7);
            p.UrlaubTage[0] = 8;
        }));
        // The copy before a reset of all persons carries the date and time in its name.
        const auto kopien = [&] {
            return QDir(QFileInfo(datei).absolutePath())
                .entryList({QStringLiteral("Sicherheitskopie von zaehlen.upd vor Rückstellung *")}, QDir::Files);
        };
        for (const QString& k : kopien())
            QFile::remove(pfad(k));
        const QByteArray vorher = lesen(datei);
        const Lauf lauf = starten(QStringList{QStringLiteral("reset"), datei} + optionen, eingabe);
        QCOMPARE(lauf.code, code);
        const PersonDatensatz anna = annaAus(lesen(datei));
        QCOMPARE(anna.Urlaubsanspruch[2], rest);
        QCOMPARE(kodierung::istLeer(anna.UrlaubVon[0]), geleert);
        QCOMPARE(kopien().size(), kopie ? 1 : 0);
        if (kopie)
            QCOMPARE(lesen(pfad(kopien().constFirst())), vorher);
        if (code != 0) {
            QCOMPARE(lesen(datei), vorher);
            return;
        }
        QCOMPARE(lauf.objekt().value(QStringLiteral("Sicherheitskopie")).isNull(), !kopie);
    }

    void brueckenUndUeberstunden_data()
    {
        QTest::addColumn<QString>("konten");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        const QStringList bruecke = {"bridge", "--from", "02.10.2024", "--to", "04.10.2024", "--kind", "leave"};
        const QStringList stunden = {"overtime", "--person", "Meier, Anna", "--date", "01.10.2024", "--hours", "12"};
        const auto als = [](const char* name) {
            return QStringList{"--user", QLatin1String(name), "--password-stdin"};
        };
        QTest::newRow("Brücke je Person") << "keine" << bruecke + QStringList{"--working-days"} << QByteArray() << 0;
        QTest::newRow("Brücke mit Tagen") << "keine" << bruecke + QStringList{"--days", "2,5"} << QByteArray() << 0;
        QTest::newRow("Brücke ohne Tagesangabe") << "keine" << bruecke << QByteArray() << 1;
        QTest::newRow("Brücke Stufe 1") << "Benutzer" << bruecke + QStringList{"--days", "1"} + als("lehrling")
                                        << QByteArray("azubi\n") << 5;
        QTest::newRow("Brücke genehmigt Stufe 2")
            << "Benutzer" << bruecke + QStringList{"--days", "1", "--approved"} + als("schulz")
            << QByteArray("Kennwort 2\n") << 0;
        QTest::newRow("Überstunden") << "keine" << stunden << QByteArray() << 0;
        QTest::newRow("Überstunden verbucht")
            << "keine" << stunden + QStringList{"--book-as-vacation"} << QByteArray() << 0;
        QTest::newRow("Überstunden Stufe 2")
            << "Benutzer" << stunden + als("schulz") << QByteArray("Kennwort 2\n") << 5;
        QTest::newRow("Verbuchen Stufe 6")
            << "Benutzer" << stunden + QStringList{"--book-as-vacation"} + als("meier") << QByteArray("geheim\n") << 0;
        QTest::newRow("Buchstaben als Stunden")
            << "keine" << QStringList{"overtime", "--person", "Meier, Anna", "--date", "01.10.2024", "--hours", "zwölf"}
            << QByteArray() << 1;
    }

    void brueckenUndUeberstunden()
    {
        QFETCH(QString, konten);
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        QFile::remove(einstellungen());
        const QString datei = kontenDatenbank(konten);
        const QByteArray vorher = lesen(datei);
        QStringList aufruf = argumente;
        aufruf.insert(1, datei);
        const Lauf lauf = starten(aufruf, eingabe);
        QVERIFY2(lauf.code == code, qPrintable(lauf.fehler));
        if (code != 0) {
            QCOMPARE(lesen(datei), vorher);
            return;
        }
        const PersonDatensatz anna = annaAus(lesen(datei));
        if (argumente.first() == QStringLiteral("bridge")) {
            QCOMPARE(lauf.objekt().value(QStringLiteral("OhneEintrag")).toArray().size(), 0);
            // 02.-04.10.2024 with 3 October a holiday: Meier works Monday to Friday.
            const float erwartet = argumente.contains(QStringLiteral("--working-days")) ? 2.0F
                                   : argumente.contains(QStringLiteral("2,5"))          ? 2.5F
                                                                                        : 1.0F;
            QCOMPARE(anna.FreistellungTage[0], erwartet);
            QCOMPARE(anna.FreistellungGrund[0].trimmed(), QStringLiteral("Brückentag"));
            QCOMPARE(anna.FreistellungGenehmigt[0], quint8(argumente.contains(QStringLiteral("--approved")) ? 1 : 0));
        } else {
            const bool verbucht = argumente.contains(QStringLiteral("--book-as-vacation"));
            QCOMPARE(anna.UeberstundenStunden[0], 12.0F);
            QCOMPARE(anna.UeberstundenVerbucht[0], verbucht);
            QCOMPARE(lauf.objekt().value(QStringLiteral("TageGutgeschrieben")).toDouble(), verbucht ? 1.5 : 0.0);
        }
    }

    void brueckeOhneFreienEintrag()
    {
        const QString datei = kontenDatenbank(QStringLiteral("keine"));
        QVERIFY(testdatenbank::personAendern(datei, 2, [](PersonDatensatz& p) {
            for (auto& von : p.UrlaubVon)
                von = kodierung::datum(2024, 1, 2);
        }));
        const Lauf lauf = starten({QStringLiteral("bridge"), datei, QStringLiteral("--from"),
                                   QStringLiteral("27.12.2024"), QStringLiteral("--kind"), QStringLiteral("vacation"),
                                   QStringLiteral("--days"), QStringLiteral("1")});
        QCOMPARE(lauf.code, 4);
        QCOMPARE(lauf.objekt().value(QStringLiteral("OhneEintrag")).toArray(),
                 QJsonArray{QStringLiteral("Meier, Anna")});
        QVERIFY(lauf.fehler.contains(QStringLiteral("Meier, Anna: kein freier Eintrag")));
        const PersonDatensatz schulz = satzfelder::personLesen(lesen(datei).mid(2 * 19780, PersonDatensatz::Groesse));
        QCOMPARE(schulz.UrlaubVon[0], kodierung::datum(2024, 12, 27));
    }

    void ruecksetzenOhneKopieNicht()
    {
        const QString datei = kontenDatenbank(QStringLiteral("keine"));
        const QByteArray vorher = lesen(datei);
        // The copy cannot be written whole, as on a full disk.
        const Lauf lauf = startenMitGrenze(
            {QStringLiteral("reset"), datei, QStringLiteral("--all"), QStringLiteral("--plus")}, vorher.size() / 2);
        QCOMPARE(lauf.code, 2);
        QVERIFY2(lauf.fehler.contains(QStringLiteral("Die Rückstellung wurde nicht begonnen.")),
                 qPrintable(lauf.fehler));
        QVERIFY2(lauf.fehler.contains(QStringLiteral("Der Datenträger ist voll")) ||
                     lauf.fehler.contains(QStringLiteral("größer, als das System erlaubt")),
                 qPrintable(lauf.fehler));
        QCOMPARE(lesen(datei), vorher);
        // Nothing is left beside the database.
        QCOMPARE(QDir(QFileInfo(datei).absolutePath())
                     .entryList({QStringLiteral("*vor Rückstellung*"), QStringLiteral(".*.neu")},
                                QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The password comes from the terminal or, with --password-stdin, from standard input: anything else
    // (a pipe left open, a closed one, /dev/null) is refused at once instead of waiting for input.
    void ohneTerminalKeinWarten_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::newRow("offene Pipe") << "offen";
        QTest::newRow("geschlossene Pipe") << "geschlossen";
        QTest::newRow("Nullgerät") << "null";
    }
    void ohneTerminalKeinWarten()
    {
        QFETCH(QString, eingabe);

        const QString datei = kontenDatenbank(QStringLiteral("Benutzer"));
        const QByteArray vorher = lesen(datei);
        QProcess p;
        if (eingabe == QStringLiteral("null"))
            p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(TAVINOR_CLI),
                antragArgumente(datei) + QStringList{QStringLiteral("--user"), QStringLiteral("Meier")});
        QVERIFY(p.waitForStarted(60000));
        if (eingabe == QStringLiteral("geschlossen"))
            p.closeWriteChannel();
        QVERIFY2(p.waitForFinished(60000), "tavinor-cli wartet auf eine Eingabe");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(fehler.contains(QStringLiteral("die Standardeingabe ist kein Terminal")), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral("--password-stdin")), qPrintable(fehler));
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY(lesen(datei) == vorher);
    }

#ifdef Q_OS_UNIX
    // From a terminal: the echo is off while the password is typed, and on again afterwards, also when the
    // tool is ended meanwhile.
    void kennwortVomTerminal_data()
    {
        QTest::addColumn<QByteArray>("getippt"); // empty: ended by SIGTERM while it waits
        QTest::addColumn<int>("code");
        QTest::newRow("richtig") << "geheim\n"_ba << 0;
        QTest::newRow("falsch") << "Geheimnis\n"_ba << 5;
        QTest::newRow("beendet") << ""_ba << -1;
    }
    void kennwortVomTerminal()
    {
        QFETCH(QByteArray, getippt);
        QFETCH(int, code);

        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0)
            QSKIP("Dieses System gibt kein Pseudo-Terminal her.");
        const auto zu = qScopeGuard([&] { ::close(master); });
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const QString geraet = QString::fromLocal8Bit(ptsname(master));
        const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        const auto slaveZu = qScopeGuard([&] { ::close(slave); });
        auto echo = [&] {
            termios t{};
            return tcgetattr(slave, &t) == 0 && (t.c_lflag & ECHO) != 0;
        };
        QVERIFY(echo());

        const QString datei = kontenDatenbank(QStringLiteral("Benutzer"));
        const QByteArray vorher = lesen(datei);
        QProcess p;
        p.setStandardInputFile(geraet);
        p.start(QStringLiteral(TAVINOR_CLI),
                antragArgumente(datei) + QStringList{QStringLiteral("--user"), QStringLiteral("Meier")});
        QVERIFY(p.waitForStarted(60000));
        // The prompt stands on stderr once the echo is off.
        QByteArray fehler;
        QDeadlineTimer frist(60000);
        while (!fehler.contains(": ") && !frist.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(1000);
            fehler += p.readAllStandardError();
        }
        QCOMPARE(fehler, "Kennwort für Meier: "_ba);
        QVERIFY(!echo());
        if (getippt.isEmpty()) {
            p.terminate();
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            QVERIFY(echo());
            QVERIFY(lesen(datei) == vorher);
            return;
        }
        QCOMPARE(::write(master, getippt.constData(), static_cast<size_t>(getippt.size())),
                 static_cast<ssize_t>(getippt.size()));
        QVERIFY(p.waitForFinished(60000));
        fehler += p.readAllStandardError();
        QCOMPARE(p.exitCode(), code);
        QVERIFY(echo());

        // What the terminal showed: not one character of the password.
        QByteArray angezeigt;
        const int flags = fcntl(master, F_GETFL);
        fcntl(master, F_SETFL, flags | O_NONBLOCK);
        char puffer[256];
        for (ssize_t n; (n = ::read(master, puffer, sizeof puffer)) > 0;)
            angezeigt.append(puffer, n);
        const QByteArray kennwort = getippt.trimmed();
        QVERIFY2(!angezeigt.contains(kennwort.left(3)), angezeigt.constData());
        QVERIFY(!fehler.contains(kennwort));
        if (code == 0) {
            QCOMPARE(Crypto::Klartext(annaAus(lesen(datei)).LetzterBenutzer), QStringLiteral("MEIER"));
        } else {
            QVERIFY2(QString::fromUtf8(fehler).contains(QStringLiteral("Anmeldung fehlgeschlagen")),
                     fehler.constData());
            QVERIFY(lesen(datei) == vorher);
        }
    }
#endif

    // On a database with accounts the reading commands log in first, as the window shows nothing before a
    // login; info and holidays show no person and stay open.
    void lesenMitKonten_data()
    {
        QTest::addColumn<QStringList>("aufruf");
        QTest::addColumn<bool>("offen");
        const QString d = QStringLiteral("%DB%");
        QTest::newRow("info") << QStringList{"info", d} << true;
        QTest::newRow("holidays") << QStringList{"holidays", "2026"} << true;
        QTest::newRow("persons") << QStringList{"persons", d} << false;
        QTest::newRow("person") << QStringList{"person", d, "Meier, Anna"} << false;
        QTest::newRow("count") << QStringList{"count",      d,      "--person",  "Meier, Anna", "--from",
                                              "07.06.2024", "--to", "10.06.2024"}
                               << false;
        QTest::newRow("overview") << QStringList{"overview", d, "--year", "2024"} << false;
        QTest::newRow("appointments") << QStringList{"appointments", d} << false;
        QTest::newRow("birthdays") << QStringList{"birthdays", d, "--kind", "0"} << false;
        QTest::newRow("export") << QStringList{"export", d, "--year", "2024", "--csv"} << false;
    }
    void lesenMitKonten()
    {
        QFETCH(QStringList, aufruf);
        QFETCH(bool, offen);
        aufruf.replaceInStrings(QStringLiteral("%DB%"), kontenDatenbank(QStringLiteral("Benutzer")));
        const Lauf ohne = starten(aufruf);
        if (offen) {
            QCOMPARE(ohne.code, 0);
            return;
        }
        QCOMPARE(ohne.code, 5);
        QVERIFY(ohne.ausgabe.isEmpty());
        QVERIFY2(ohne.fehler.contains(QStringLiteral("nur nach einer Anmeldung mit --user NAME")),
                 qPrintable(ohne.fehler));
        const Lauf falsch = starten(aufruf + QStringList{"--user", "Meier", "--password-stdin"}, "falsch\n");
        QCOMPARE(falsch.code, 5);
        QVERIFY(falsch.ausgabe.isEmpty());
        const Lauf mit = starten(aufruf + QStringList{"--user", "Meier", "--password-stdin"}, "geheim\n");
        QVERIFY2(mit.code == 0, qPrintable(mit.fehler));
    }

    // Without the view of personal data "person" gives those fields as null, as the pages do not show them.
    void personOhneEinsicht_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QByteArray>("kennwort");
        QTest::addColumn<bool>("einsicht");
        QTest::newRow("Stufe 1 ohne Einsicht") << "Lehrling"
                                               << "azubi\n"_ba << false;
        QTest::newRow("Stufe 6 mit Einsicht") << "Meier"
                                              << "geheim\n"_ba << true;
    }
    void personOhneEinsicht()
    {
        QFETCH(QString, benutzer);
        QFETCH(QByteArray, kennwort);
        QFETCH(bool, einsicht);
        const QString datei = kontenDatenbank(QStringLiteral("Benutzer"));
        QVERIFY(testdatenbank::personAendern(datei, 2, [](PersonDatensatz& p) {
            p.Geburtstag = kodierung::datum(1980, 5, 17);
            p.BeschaeftigtSeit = kodierung::datum(2001, 4, 1);
            p.Stammdaten[13] = Crypto::Verschluesseln(QStringLiteral("Gehalt 4711"));
            p.Kontonummer = QStringLiteral("987654");
            p.KrankVon[0] = kodierung::datum(2024, 3, 4);
            p.KrankGrund[0] = Crypto::Verschluesseln(QStringLiteral("Grippe"));
            p.RoteListeGrund[0] = Crypto::Verschluesseln(QStringLiteral("Abmahnung"));
        }));
        const Lauf lauf = starten(
            {QStringLiteral("person"), datei, QStringLiteral("Meier, Anna"), "--user", benutzer, "--password-stdin"},
            kennwort);
        QCOMPARE(lauf.code, 0);
        const QJsonObject o = lauf.objekt();
        QCOMPARE(o.value(QStringLiteral("Name")).toString(), QStringLiteral("Meier, Anna"));
        QVERIFY(o.value(QStringLiteral("Urlaubsanspruch")).isArray());
        for (const char* feld : {"Geburtstag", "Stammdaten", "Kontonummer", "KrankVon", "KrankGrund", "RoteListeGrund",
                                 "BeschaeftigtSeit", "Email", "Bankname"})
            QCOMPARE(o.value(QLatin1String(feld)).isNull(), !einsicht);
        const QByteArray text = lauf.ausgabe;
        QCOMPARE(text.contains("Gehalt 4711"), einsicht);
        QCOMPARE(text.contains("Grippe"), einsicht);
        QCOMPARE(text.contains("987654"), einsicht);
    }

    // None prints a password: neither as typed nor as the header holds it, neither in JSON nor in text.
    void keinKennwortInDerAusgabe()
    {
        const QString datei = kontenDatenbank(QStringLiteral("Benutzer"));
        const QByteArray vorher = lesen(datei);
        const QList<QStringList> aufrufe = {
            {QStringLiteral("info"), datei},
            {QStringLiteral("persons"), datei},
            {QStringLiteral("person"), datei, QStringLiteral("Meier, Anna")},
            {QStringLiteral("count"), datei, QStringLiteral("--person"), QStringLiteral("Meier, Anna"),
             QStringLiteral("--from"), QStringLiteral("07.06.2024"), QStringLiteral("--to"),
             QStringLiteral("10.06.2024")},
            {QStringLiteral("person"), datei, QStringLiteral("Niemand")},
        };
        QList<QByteArray> geheim;
        for (const QString& kennwort : {u"Boss-10"_s, u"geheim"_s, u"azubi"_s, u"Kennwort 2"_s, u"Grüße!"_s}) {
            geheim.append(kennwort.toUtf8());
            geheim.append(Crypto::Verschluesseln(kennwort).toUtf8());
        }
        for (const QStringList& aufruf : aufrufe) {
            const bool info = aufruf.first() == QStringLiteral("info");
            const Lauf lauf = info ? starten(aufruf)
                                   : starten(aufruf + QStringList{"--user", "Meier", "--password-stdin"}, "geheim\n");
            QVERIFY2(lauf.code == 0 || lauf.code == 3, qPrintable(aufruf.first() + lauf.fehler));
            for (const QByteArray& g : geheim) {
                QVERIFY2(!lauf.ausgabe.contains(g), qPrintable(aufruf.first() + u' ' + QString::fromUtf8(g)));
                QVERIFY2(!lauf.fehler.toUtf8().contains(g), qPrintable(aufruf.first() + u' ' + QString::fromUtf8(g)));
            }
        }
        // The header's JSON names the accounts but holds no password field.
        const QJsonObject kopf = starten({QStringLiteral("info"), datei}).objekt();
        QCOMPARE(kopf.value(QStringLiteral("AdminName")).toString(), QStringLiteral("Chef"));
        QCOMPARE(kopf.value(QStringLiteral("BenutzerName")).toArray().at(5).toString(), QStringLiteral("Schulz"));
        QCOMPARE(kopf.value(QStringLiteral("BenutzerStufe")).toArray().at(0).toInt(), 6);
        for (const QString& schluessel : kopf.keys())
            QVERIFY2(!schluessel.contains(QStringLiteral("Kennwort")), qPrintable(schluessel));
        QVERIFY(lesen(datei) == vorher);
    }

    // A crafted file must not send escape sequences to the terminal through a message.
    void steuerzeichenAusDerDatei_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("argumente"); // %DB% the file
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung"); // a part of stderr as it must show

        QByteArray zufall(50000, '\0');
        QRandomGenerator erzeuger(20261213);
        erzeuger.fillRange(reinterpret_cast<quint32*>(zufall.data()), zufall.size() / 4);
        QTest::newRow("zufällige 50 000 Bytes") << zufall << QStringList{QStringLiteral("info"), QStringLiteral("%DB%")}
                                                << 2 << QStringLiteral("Alle Rechte liegen zur Zeit auf dem PC \"");

        KopfDatensatz kopf = DemoDatenbank::erzeugen(0, 1, 2026).kopf;
        kopf.Exklusiv = true;
        kopf.ExklusivComputer = QStringLiteral("\x1b]0;Titel\x07PC\x1b[2J");
        kopf.ExklusivBenutzer = QStringLiteral("\x1b[31mbob\r\nroot\x7f\x08");
        QTest::newRow("Escape-Folgen im Sperrvermerk")
            << satzfelder::kopfSchreiben(kopf) << QStringList{QStringLiteral("persons"), QStringLiteral("%DB%")} << 2
            << QStringLiteral("Alle Rechte liegen zur Zeit auf dem PC \"?]0;Titel?PC?[2J\" beim Benutzer "
                              "?[31mbob??root??.\n");
    }
    void steuerzeichenAusDerDatei()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);

        const QString db = pfad(QStringLiteral("steuerzeichen.upd"));
        QVERIFY(schreiben(db, datei));
        // A lock flag in the file is held by a living workstation.
        const Exklusivhalter halter(db);
        argumente.replaceInStrings(QStringLiteral("%DB%"), db);
        QProcess p;
        p.start(QStringLiteral(TAVINOR_CLI), argumente);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), code);
        const QByteArray fehler = p.readAllStandardError();
        QVERIFY2(QString::fromUtf8(fehler).contains(meldung), fehler.constData());
        // Not one control character but the line ends: no C0 byte, no DEL, no C1 character in UTF-8.
        for (qsizetype i = 0; i < fehler.size(); ++i) {
            const auto b = static_cast<unsigned char>(fehler.at(i));
            QVERIFY2((b >= 0x20 || b == '\n') && b != 0x7f,
                     qPrintable(QStringLiteral("Byte %1 an Stelle %2").arg(b).arg(i)));
            if (b == 0xC2 && i + 1 < fehler.size())
                QVERIFY(static_cast<unsigned char>(fehler.at(i + 1)) > 0x9F);
        }
    }

    // The person list from standard input after the password line; an endless input is refused, not read whole.
    void importAusStandardeingabe()
    {
        const QString datei = kontenDatenbank(QStringLiteral("Benutzer"));
        const Lauf lauf = starten({QStringLiteral("import"), datei, QStringLiteral("-"), QStringLiteral("--user"),
                                   QStringLiteral("Meier"), QStringLiteral("--password-stdin")},
                                  "geheim\n" + json("[{'Name': 'Neu, Nina'}, {'Name': 'Neu, Nils'}]"));
        QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
        QCOMPARE(lauf.objekt().value(QStringLiteral("Angelegt")).toArray().size(), 2);

        const QByteArray vorher = lesen(datei);
        const Lauf endlos =
            starten({QStringLiteral("import"), datei, QStringLiteral("/dev/zero"), QStringLiteral("--user"),
                     QStringLiteral("Meier"), QStringLiteral("--password-stdin")},
                    "geheim\n");
        QCOMPARE(endlos.code, 1);
        QVERIFY2(endlos.fehler.contains(QStringLiteral("ist größer als 64 MiB")), qPrintable(endlos.fehler));
        QCOMPARE(lesen(datei), vorher);
    }

    // Every file error reaches the user as a German sentence, never as the system's English text.
    void deutscheFehlertexte_data()
    {
        QTest::addColumn<QStringList>("aufruf");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("ungültiges JSON") << QStringList{"import", "%DB%", "%JSON%"} << "[{'Name': truex}]"_ba
                                         << QStringLiteral("kein gültiges JSON: ein Objekt ist nicht abgeschlossen");
        QTest::newRow("create in einen Ordner")
            << QStringList{"create", "%ORDNER%"} << QByteArray() << QStringLiteral("ist ein Ordner");
        QTest::newRow("export in einen fehlenden Ordner")
            << QStringList{"export", "%DB%", "--year", "2024", "--csv", "-o", "%FEHLT%/a.csv"} << QByteArray()
            << QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
        QTest::newRow("Datenbank ist ein Ordner")
            << QStringList{"persons", "%ORDNER%"} << QByteArray() << QStringLiteral("Es ist ein Ordner");
    }
    void deutscheFehlertexte()
    {
        QFETCH(QStringList, aufruf);
        QFETCH(QByteArray, json);
        QFETCH(QString, meldung);
        const QString ordner = pfad(QStringLiteral("ein-ordner.upd"));
        QVERIFY(QDir().mkpath(ordner));
        QVERIFY(schreiben(pfad(QStringLiteral("fehler.json")), json.replace('\'', '"')));
        aufruf.replaceInStrings(QStringLiteral("%DB%"), kontenDatenbank(QStringLiteral("keine")));
        aufruf.replaceInStrings(QStringLiteral("%JSON%"), pfad(QStringLiteral("fehler.json")));
        aufruf.replaceInStrings(QStringLiteral("%ORDNER%"), ordner);
        aufruf.replaceInStrings(QStringLiteral("%FEHLT%"), pfad(QStringLiteral("fehlt")));
        const Lauf lauf = starten(aufruf);
        QVERIFY(lauf.code != 0);
        QVERIFY2(lauf.fehler.contains(meldung), qPrintable(lauf.fehler));
        for (const char* englisch : {"denied", "directory", "No such", "illegal", "Unknown error", "No space"})
            QVERIFY2(!lauf.fehler.contains(QLatin1String(englisch)), qPrintable(lauf.fehler));
    }

    // Names and notes with control characters are refused before anything is written; the refusal shows the
    // name without them.
    void steuerzeichenWerdenAbgewiesen()
    {
        const QString datei = pfad(QStringLiteral("escape.upd"));
        QFile::remove(datei);
        QCOMPARE(starten({QStringLiteral("create"), datei}).code, 0);
        QVERIFY(schreiben(pfad(QStringLiteral("escape.json")),
                          json("[{'Name': 'Gut, Anna'}, {'Name': '\\u001b[31mRot, Anna'}]")));
        const QByteArray vorher = lesen(datei);
        const Lauf lauf = starten({QStringLiteral("import"), datei, pfad(QStringLiteral("escape.json"))});
        QCOMPARE(lauf.code, 1);
        QCOMPARE(lauf.fehler, QStringLiteral("tavinor-cli: Eintrag 1 (\"?[31mRot, Anna\"), Schlüssel \"Name\": der "
                                             "Text enthält ein Steuerzeichen (U+001B). Es wurde nichts angelegt.\n"));
        QCOMPARE(lesen(datei), vorher);

        QVERIFY(schreiben(pfad(QStringLiteral("gut.json")), json("[{'Name': 'Gut, Anna'}]")));
        QCOMPARE(starten({QStringLiteral("import"), datei, pfad(QStringLiteral("gut.json"))}).code, 0);
        const QByteArray danach = lesen(datei);
        const Lauf notiz = starten({QStringLiteral("request"), datei, QStringLiteral("--person"),
                                    QStringLiteral("Gut, Anna"), QStringLiteral("--kind"), QStringLiteral("vacation"),
                                    QStringLiteral("--from"), QStringLiteral("03.05.2027"), QStringLiteral("--note"),
                                    QStringLiteral("a\x07"
                                                   "b")});
        QCOMPARE(notiz.code, 1);
        QVERIFY2(notiz.fehler.contains(QStringLiteral("--note enthält ein Steuerzeichen (U+0007)")),
                 qPrintable(notiz.fehler));
        QCOMPARE(lesen(datei), danach);
    }

    // Control characters a file holds (any program can write them) never reach the terminal raw: not in
    // JSON, not in the overview's text, not in the CSV export; a cell a spreadsheet would run as a formula starts
    // with an apostrophe.
    void steuerzeichenAufDerAusgabe_data()
    {
        QTest::addColumn<QStringList>("aufruf");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("persons") << QStringList{"persons", "%DB%"} << QStringLiteral("\\u001b]0;Titel\\u0007");
        QTest::newRow("person") << QStringList{"person", "%DB%", "%NAME%"} << QStringLiteral("\\u009d2J");
        QTest::newRow("overview") << QStringList{"overview", "%DB%", "--year", "2024"}
                                  << QStringLiteral("\\x1b]0;Titel\\x07");
        QTest::newRow("export csv") << QStringList{"export", "%DB%", "--year", "2024", "--csv"}
                                    << QStringLiteral("'=cmd|' /C calc'!A0");
    }
    void steuerzeichenAufDerAusgabe()
    {
        QFETCH(QStringList, aufruf);
        QFETCH(QString, erwartet);
        const QString name = QStringLiteral("\x1b]0;Titel\x07, Eva");
        const QString datei = kontenDatenbank(QStringLiteral("keine"));
        QVERIFY(testdatenbank::personAendern(datei, 2, [&](PersonDatensatz& p) {
            p.Name = Crypto::Verschluesseln(name);
            p.Stammdaten[0] = Crypto::Verschluesseln(QString(QChar(0x9d)) + QStringLiteral("2J"));
            p.UrlaubVon[0] = kodierung::datum(2024, 6, 7);
            p.UrlaubBis[0] = kodierung::datum(2024, 6, 7);
            p.UrlaubTage[0] = 1;
            p.UrlaubKostenstelle[0] = QStringLiteral("=cmd|' /C calc'!A0");
        }));
        aufruf.replaceInStrings(QStringLiteral("%DB%"), datei);
        aufruf.replaceInStrings(QStringLiteral("%NAME%"), name);
        const Lauf lauf = starten(aufruf);
        QVERIFY2(lauf.code == 0, qPrintable(lauf.fehler));
        const QByteArray& aus = lauf.ausgabe;
        QVERIFY2(QString::fromUtf8(aus).contains(erwartet), aus.constData());
        const bool csv = aufruf.first() == QStringLiteral("export");
        for (qsizetype i = 0; i < aus.size(); ++i) {
            const auto b = static_cast<unsigned char>(aus.at(i));
            QVERIFY2(b >= 0x20 || b == '\n' || b == '\t' || (csv && b == '\r'),
                     qPrintable(QStringLiteral("Byte %1 an Stelle %2").arg(b).arg(i)));
            QVERIFY(b != 0x7f);
            if (b == 0xC2 && i + 1 < aus.size())
                QVERIFY(static_cast<unsigned char>(aus.at(i + 1)) > 0x9F);
        }
    }

    // appointments and birthdays read as the lists show them on the given day; birthdays need the permission.
    void termineUndJubilare_data()
    {
        QTest::addColumn<QString>("konten"); // see kontenDatenbank
        QTest::addColumn<bool>("nurHeute");  // the stored "nur Termine von heute"
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("ausgabe"); // JSON (with ' for ") or text lines; empty on failure
        const QByteArray frueh = "{'Person': 'Meier, Anna', 'Zeitpunkt': '2026-12-13T08:00:00', 'Nachricht': 'Früh'}";
        const QByteArray zehn =
            "{'Person': 'Meier, Anna', 'Zeitpunkt': '2026-12-13T10:00:00', 'Nachricht': 'Zahnarzt'}";
        const QByteArray morgen =
            "{'Person': 'Meier, Anna', 'Zeitpunkt': '2026-12-14T09:00:00', 'Nachricht': 'Morgen'}";
        const QStringList termine = {"appointments", "--date", "13.12.2026"};
        const QStringList geburtstage = {"birthdays", "--kind", "2", "--date", "13.12.2026"};
        const QByteArray gruss = "Meier, Anna feiert am 14.12 den 46. Geburtstag\n";
        QTest::newRow("heute") << "keine" << true << termine << QByteArray() << 0 << "[" + frueh + "," + zehn + "]";
        // In record and slot order, as the list shows them.
        QTest::newRow("alle Tage") << "keine" << false << termine << QByteArray() << 0
                                   << "[" + frueh + "," + morgen + "," + zehn + "]";
        QTest::newRow("verpasst") << "keine" << true << QStringList{"appointments", "--missed", "--date", "14.12.2026"}
                                  << QByteArray() << 0 << "[" + frueh + "," + zehn + "]";
        QTest::newRow("Geburtstage") << "keine" << true << geburtstage << QByteArray() << 0 << gruss;
        QTest::newRow("Angehörigkeit") << "keine" << true
                                       << QStringList{"birthdays", "--kind", "5", "--date", "01.12.2026"}
                                       << QByteArray() << 0
                                       << QByteArray("01.01.2027, Angehörigkeit bei Meier, Anna 27 Jahre\n");
        QTest::newRow("kein Suchzeitraum") << "keine" << true << QStringList{"birthdays", "--kind", "3", "--days", "0"}
                                           << QByteArray() << 1 << QByteArray();
        QTest::newRow("Konten ohne Anmeldung")
            << "Benutzer" << true << geburtstage << QByteArray() << 5 << QByteArray();
        QTest::newRow("ohne persönliche Daten")
            << "Benutzer" << true << geburtstage + QStringList{"--user", "lehrling", "--password-stdin"}
            << QByteArray("azubi\n") << 5 << QByteArray();
        QTest::newRow("Stufe 6") << "Benutzer" << true
                                 << geburtstage + QStringList{"--user", "meier", "--password-stdin"}
                                 << QByteArray("geheim\n") << 0 << gruss;
    }

    void termineUndJubilare()
    {
        QFETCH(QString, konten);
        QFETCH(bool, nurHeute);
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        QFETCH(QByteArray, ausgabe);
        QFile::remove(einstellungen());
        Einstellungen(einstellungen())
            .schreiben(QStringLiteral("Einstellung"), QStringLiteral("Check_NurToyday"), nurHeute);
        const QString datei = kontenDatenbank(konten);
        QVERIFY(schreiben(datei, [&] {
            QByteArray daten = lesen(datei);
            PersonDatensatz anna = annaAus(daten);
            anna.Geburtstag = kodierung::datum(1980, 12, 14);
            anna.BeschaeftigtSeit = kodierung::datum(2000, 1, 1);
            const QList<std::tuple<int, QDateTime, QString>> termine = {
                {0, kodierung::datum(2026, 12, 13, 8, 0), QStringLiteral("Früh")},
                {4, kodierung::datum(2026, 12, 14, 9, 0), QStringLiteral("Morgen")},
                {9, kodierung::datum(2026, 12, 13, 10, 0), QStringLiteral("Zahnarzt")}};
            for (const auto& [slot, zeit, text] : termine) {
                anna.TerminDatum[static_cast<std::size_t>(slot)] = zeit;
                anna.TerminNachricht[static_cast<std::size_t>(slot)] = Crypto::Verschluesseln(text);
            }
            daten.replace(19780, PersonDatensatz::Groesse, satzfelder::personSchreiben(anna));
            return daten;
        }()));
        const QByteArray vorher = lesen(datei);
        QStringList aufruf = argumente;
        aufruf.insert(1, datei);
        const Lauf lauf = starten(aufruf, eingabe);
        QVERIFY2(lauf.code == code, qPrintable(lauf.fehler));
        QCOMPARE(lesen(datei), vorher);
        if (code == 5 && eingabe.isEmpty())
            QVERIFY(lauf.fehler.contains(QStringLiteral("--user")));
        else if (code == 5)
            QVERIFY(lauf.fehler.contains(QStringLiteral("persönliche Daten")));
        if (code != 0) {
            QVERIFY(lauf.ausgabe.isEmpty());
            return;
        }
        if (ausgabe.startsWith('['))
            QCOMPARE(QJsonDocument::fromJson(lauf.ausgabe), QJsonDocument::fromJson(json(ausgabe.constData())));
        else
            QCOMPARE(lauf.ausgabe, ausgabe);
    }
};

QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
