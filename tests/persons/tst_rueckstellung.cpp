/*
 * Drives Rueckstellung::Rueckstellen, the reset of person records, against a small database file
 * that is built fresh for each test. init writes two persons with the entitlement {30, 2, 5, 3, 0}
 * and opens a DatenZugriff at level 7. Each test calls zuruecksetzen with options built by mit,
 * then reads the records straight back from the file to check the vacation rest, the cleared
 * lists, the stamps and the safety copy. The clock is fixed, so the name of the copy is
 * predictable. A failed copy or too low a level must leave the file byte for byte as it was.
 */
#include "Testdatenbank.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Wartung.h"
#include "persons/Rueckstellung.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

using Rueckstellung::Antwort;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// bytes.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Switches on each listed option by its index and leaves all others at their default. A repeated
// index only sets the same flag again. The year defaults to 2023, the year before the fixed clock.
Rueckstellung::Auswahl mit(std::initializer_list<int> optionen, int jahr = 2023)
{
    Rueckstellung::Auswahl a;
    for (const int o : optionen)
        a.optionen[static_cast<std::size_t>(o)] = true;
    a.jahr = jahr;
    return a;
}

} // namespace

class TestRueckstellung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void resturlaub_data();
    void resturlaub();
    void jahrgangsfilter();
    void plusurlaubZweimal();
    void allePersonenMitFrageUndKopie();
    void ohneKopieKeineRueckstellung();
    void nurAbStufe7();

private:
    // Runs the reset as user CHEF at the fixed time. A name limits it to that person, and
    // std::nullopt covers all persons. An empty question is replaced by one that answers Ja, so
    // tests that don't care about the rest question still get an answer.
    bool zuruecksetzen(const std::optional<QString>& name, const Rueckstellung::Auswahl& a,
                       const Rueckstellung::Frage& frage = {})
    {
        return Rueckstellung::Rueckstellen(
            *m_z, *m_e, m_uhr, name, a, frage ? frage : [](const QString&, double, double) { return Antwort::Ja; },
            QStringLiteral("CHEF"));
    }
    // Reads record satz from the file itself, so the checks see what was written rather than
    // anything m_z keeps.
    PersonDatensatz person(int satz) const { return testdatenbank::personLesen(m_datei, satz); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_datei;
    std::unique_ptr<FesterArbeitsplatz> m_platz;
    std::unique_ptr<DatenZugriff> m_z;
    std::unique_ptr<Einstellungen> m_e;
    // This time shows up in the name of the safety copy as "2024-01-08 09.00".
    FesteUhr m_uhr{kodierung::datum(2024, 1, 8, 9, 0)};
};

void TestRueckstellung::init()
{
    // A new directory and database for each test, so changes never carry over.
    m_dir = std::make_unique<QTemporaryDir>();
    m_datei = m_dir->filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(m_datei,
                                     {{QStringLiteral("Berg, Anna"), {}, {}}, {QStringLiteral("Ost, Olaf"), {}, {}}}));
    // The two persons land in records 2 and 3, Berg first. SperrenVerwenden starts at 0, so the
    // tests can see the reset set it to 1.
    for (const int satz : {2, 3}) {
        QVERIFY(testdatenbank::personAendern(m_datei, satz, [](PersonDatensatz& p) {
            p.Urlaubsanspruch = {30, 2, 5, 3, 0};
            p.SperrenVerwenden = 0;
        }));
    }
    m_platz = std::make_unique<FesterArbeitsplatz>(QStringLiteral("PC"), QStringLiteral("anna"));
    m_z = std::make_unique<DatenZugriff>(m_datei, *m_platz);
    // Level 7 is needed for a reset; nurAbStufe7 shows that level 6 is refused.
    m_z->StufeSetzen(7);
    m_e = std::make_unique<Einstellungen>(m_dir->filePath(QStringLiteral("t.ini")));
}

void TestRueckstellung::resturlaub_data()
{
    QTest::addColumn<QList<float>>("tage");
    QTest::addColumn<bool>("bestaetigen");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<float>("rest");
    QTest::addColumn<bool>("gefragt");
    // The expected rests are 30 + 2 + 5 = 37 from the first three entitlement entries, less the
    // days taken. 37 − 28 = 9. 37 − 40 gives 0, not a negative rest. 37 − 27.5 = 9.5. The old rest
    // of 5 survives only on Abbrechen. No question is asked when confirming is off or nothing is
    // left.
    const QList<float> achtundzwanzig = {10, 8, 10};
    QTest::newRow("9 Tage") << achtundzwanzig << false << 0 << 9.0F << false;
    QTest::newRow("zu viel genommen: 0") << QList<float>{20, 20} << true << 0 << 0.0F << false;
    QTest::newRow("bestätigt") << achtundzwanzig << true << int(Antwort::Ja) << 9.0F << true;
    QTest::newRow("Nein: 0") << achtundzwanzig << true << int(Antwort::Nein) << 0.0F << true;
    QTest::newRow("Abbrechen behält 5") << achtundzwanzig << true << int(Antwort::Abbrechen) << 5.0F << true;
    QTest::newRow("halbe Tage") << QList<float>{27.5F} << false << 0 << 9.5F << false;
}

void TestRueckstellung::resturlaub()
{
    QFETCH(QList<float>, tage);
    QFETCH(bool, bestaetigen);
    QFETCH(int, antwort);
    QFETCH(float, rest);
    QFETCH(bool, gefragt);
    // One entry per given value, each dated in March 2023 inside the year being reset.
    QVERIFY(testdatenbank::personAendern(m_datei, 2, [&](PersonDatensatz& p) {
        for (qsizetype i = 0; i < tage.size(); ++i) {
            p.UrlaubVon[std::size_t(i)] = kodierung::datum(2023, 3, int(i) + 1);
            p.UrlaubTage[std::size_t(i)] = tage.at(i);
        }
    }));
    QStringList fragen;
    // Records the question text as FrageText builds it and returns this row's answer, cast back to
    // Antwort.
    const auto frage = [&](const QString& name, double r, double alt) {
        fragen << Rueckstellung::FrageText(name, r, alt);
        return Antwort(antwort);
    };
    // ResturlaubVerarbeiten computes the rest. ResturlaubBestaetigen is set per row, so both the
    // silent path and the asking path run.
    auto a = mit({Rueckstellung::ResturlaubVerarbeiten});
    a.optionen[Rueckstellung::ResturlaubBestaetigen] = bestaetigen;
    QVERIFY(zuruecksetzen(QStringLiteral("Berg, Anna"), a, frage));
    // Entitlement entry 2 holds the rest after the reset.
    QCOMPARE(person(2).Urlaubsanspruch[2], rest);
    QCOMPARE(fragen.size(), gefragt ? 1 : 0);
    if (gefragt) {
        QCOMPARE(fragen.first(), QStringLiteral("Berg, Anna, verfügt über einen Resturlaub von 9 Tag(en).\n\n"
                                                "Ja = Resturlaub  auf 9 Tage setzen\nNein = Resturlaub auf 0 Tage "
                                                "setzen\nAbbrechen = alten Resturlaub von 5 Tag(en) nicht ändern"));
    }
    // Nothing else of the person changed but the stamps and the block switch; the other person is untouched.
    QCOMPARE(person(2).UrlaubTage[0], tage.first());
    QCOMPARE(person(2).SperrenVerwenden, quint8(1));
    // LetzterBenutzer is compared through Crypto::Klartext with the user that zuruecksetzen passes
    // in.
    QCOMPARE(Crypto::Klartext(person(2).LetzterBenutzer), QStringLiteral("CHEF"));
    QCOMPARE(person(3).SperrenVerwenden, quint8(0));
}

void TestRueckstellung::jahrgangsfilter()
{
    // Entry 0 starts in 2023 and ends in 2024; entry 1 starts in 2024. With NurJahrgang 2023 only
    // entry 0 goes, so the start date decides. Travel and overtime entries lie in 2023.
    QVERIFY(testdatenbank::personAendern(m_datei, 2, [](PersonDatensatz& p) {
        p.UrlaubVon[0] = kodierung::datum(2023, 12, 28);
        p.UrlaubBis[0] = kodierung::datum(2024, 1, 3);
        p.UrlaubTage[0] = 4;
        p.UrlaubKostenstelle[0] = QStringLiteral("K1");
        p.UrlaubVon[1] = kodierung::datum(2024, 1, 2);
        p.UrlaubTage[1] = 1;
        p.DienstreiseVon[0] = kodierung::datum(2023, 5, 1);
        p.DienstreiseFirmaZahlt[0] = false;
        p.UeberstundenDatum[0] = kodierung::datum(2023, 6, 1);
        p.UeberstundenStunden[0] = 2;
        p.UeberstundenVerbucht[0] = true;
    }));
    QVERIFY(zuruecksetzen(QStringLiteral("Berg, Anna"), mit({Rueckstellung::Urlaub, Rueckstellung::Dienstreisen,
                                                             Rueckstellung::Ueberstunden, Rueckstellung::NurJahrgang},
                                                            2023)));
    const PersonDatensatz p = person(2);
    QVERIFY(kodierung::istLeer(p.UrlaubVon[0]));
    QVERIFY(kodierung::istLeer(p.UrlaubBis[0]));
    QCOMPARE(p.UrlaubTage[0], 0.0F);
    QCOMPARE(p.UrlaubKostenstelle[0].trimmed(), QString());
    // The entry of the new year stays where it was: nothing moves up.
    QCOMPARE(p.UrlaubVon[1], kodierung::datum(2024, 1, 2));
    QVERIFY(kodierung::istLeer(p.DienstreiseVon[0]));
    // Clearing also resets the flags: DienstreiseFirmaZahlt, set to false, comes back true, and
    // the booked overtime comes back unbooked.
    QVERIFY(p.DienstreiseFirmaZahlt[0]);
    QVERIFY(!p.UeberstundenVerbucht[0]);

    // Without the filter every entry of the chosen list goes.
    QVERIFY(zuruecksetzen(QStringLiteral("Berg, Anna"), mit({Rueckstellung::Urlaub})));
    // mit keeps the year at 2023, but without NurJahrgang the year limits nothing, so the 2024
    // entry is cleared too.
    QVERIFY(kodierung::istLeer(person(2).UrlaubVon[1]));
}

void TestRueckstellung::plusurlaubZweimal()
{
    // Each run adds entry 3, which is 3, to entry 0: 30 → 33 → 36. Entry 3 itself stays, and
    // person 2 keeps 30.
    QVERIFY(zuruecksetzen(QStringLiteral("Ost, Olaf"), mit({Rueckstellung::PlusurlaubHinzufuegen})));
    QCOMPARE(person(3).Urlaubsanspruch[0], 33.0F);
    QVERIFY(zuruecksetzen(QStringLiteral("Ost, Olaf"), mit({Rueckstellung::PlusurlaubHinzufuegen})));
    QCOMPARE(person(3).Urlaubsanspruch[0], 36.0F);
    QCOMPARE(person(3).Urlaubsanspruch[3], 3.0F);
    QCOMPARE(person(2).Urlaubsanspruch[0], 30.0F);
}

void TestRueckstellung::allePersonenMitFrageUndKopie()
{
    // Taken before the reset, so the safety copy can be compared with it afterwards.
    const QByteArray vorher = inhalt(m_datei);
    QStringList gefragt;
    const auto frage = [&](const QString& name, double, double) {
        gefragt << name;
        return Antwort::Ja;
    };
    // std::nullopt resets every person, with one question per person in record order. Neither
    // person has vacation entries, so each rest is 30 + 2 + 5 = 37.
    QVERIFY(zuruecksetzen(std::nullopt,
                          mit({Rueckstellung::ResturlaubVerarbeiten, Rueckstellung::ResturlaubBestaetigen}), frage));
    QCOMPARE(gefragt, (QStringList{QStringLiteral("Berg, Anna"), QStringLiteral("Ost, Olaf")}));
    QCOMPARE(person(2).Urlaubsanspruch[2], 37.0F);
    QCOMPARE(person(3).Urlaubsanspruch[2], 37.0F);
    // The copy beside the database holds the state before the reset, under a name of its own.
    const QString kopie = Wartung::KopieVorRueckstellung(m_datei, m_uhr.jetzt());
    QCOMPARE(
        QFileInfo(kopie).fileName(),
        QStringLiteral("Sicherheitskopie von %1 vor Rückstellung 2024-01-08 09.00").arg(QFileInfo(m_datei).fileName()));
    QCOMPARE(inhalt(kopie), vorher);
    // After a reset of all persons the header carries the user stamp as well.
    QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(m_datei).LetzterBenutzer), QStringLiteral("CHEF"));
}

void TestRueckstellung::ohneKopieKeineRueckstellung()
{
    // The copy cannot be written whole: the system refuses files larger than half the database, as a full
    // disk would (root too).
    const QByteArray vorher = inhalt(m_datei);
    rlimit alt{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
    // SIGXFSZ would end the test process on a write past the limit. Ignored, the write fails
    // instead, and Rueckstellen can report it.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = alt;
    // Half the database size: a copy holding the same bytes as the database can never be written
    // whole.
    knapp.rlim_cur = static_cast<rlim_t>(vorher.size() / 2);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const bool ok = zuruecksetzen(std::nullopt, mit({Rueckstellung::Urlaub, Rueckstellung::PlusurlaubHinzufuegen}));
    // The limit and the signal are restored before any check, because a failing QVERIFY returns at
    // once and would leave the limit in place for the tests that follow.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &alt), 0);
    std::signal(SIGXFSZ, signalVorher);
    QVERIFY(!ok);
    QVERIFY2(m_z->Fehlerbeschreibung().startsWith(QStringLiteral("Die Sicherheitskopie konnte nicht erstellt werden")),
             qPrintable(m_z->Fehlerbeschreibung()));
    QVERIFY(m_z->Fehlerbeschreibung().endsWith(QStringLiteral("Die Rückstellung wurde nicht begonnen.")));
    // The database is unchanged, so the reset never began. Hidden files are listed too, so a
    // partly written copy would be caught by the "upd" filter.
    QCOMPARE(inhalt(m_datei), vorher);
    // Nothing is left beside the database.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("upd")),
             QStringList{QFileInfo(m_datei).fileName()});
}

void TestRueckstellung::nurAbStufe7()
{
    // One level below what init sets.
    m_z->StufeSetzen(6);
    const QByteArray vorher = inhalt(m_datei);
    // Both a single person and all persons are refused.
    QVERIFY(!zuruecksetzen(QStringLiteral("Berg, Anna"), mit({Rueckstellung::PlusurlaubHinzufuegen})));
    QVERIFY(!zuruecksetzen(std::nullopt, mit({Rueckstellung::PlusurlaubHinzufuegen})));
    QVERIFY(m_z->Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung")));
    QCOMPARE(inhalt(m_datei), vorher);
    // No copy exists afterwards, so the refusal comes before any copy is made.
    QVERIFY(!QFile::exists(Wartung::KopieName(m_datei)));
}

// QTEST_GUILESS_MAIN is enough here, as no widgets are created.
QTEST_GUILESS_MAIN(TestRueckstellung)
#include "tst_rueckstellung.moc"
