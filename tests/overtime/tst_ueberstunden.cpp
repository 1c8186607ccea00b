/*
 * Tests the overtime entries of one person and the bridge-day booking for all persons against a
 * temporary database file. init builds a fresh file before every test slot: "Berg, Anna" in record
 * 2, "Ohne, Donnerstag" in record 3, a holiday on 3 October 2025, and access at level 6, which
 * single tests lower. The helpers speichern and laden reopen the database before each call,
 * because several tests check that the access is closed again after a save. Refused saves are
 * proven harmless by comparing the raw file bytes before and after.
 */
#include "Testdatenbank.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "overtime/Brueckentage.h"
#include "overtime/Ueberstunden.h"

#include <QTemporaryDir>
#include <QtTest>

using Ueberstunden::Eintrag;

namespace {

// Returns the whole file as bytes, or an empty array when it cannot be opened, so that two
// snapshots can be compared byte for byte.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestUeberstunden : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tage_data();
    void tage();
    void frage();
    void loeschenPackt();
    void verbuchenSchreibtGut();
    void ohneTagNichts_data();
    void ohneTagNichts();
    void verbuchenNurAbStufe6_data();
    void verbuchenNurAbStufe6();
    void speichernBrauchtRecht_data();
    void speichernBrauchtRecht();
    void anzahlImDialog_data();
    void anzahlImDialog();
    void brueckentageJePerson_data();
    void brueckentageJePerson();
    void brueckentageOhneFreienEintrag();
    void brueckentageGenehmigtNurMitRecht();

private:
    // Stores entry e in slot index of "Berg, Anna" at the fixed clock as user "CHEF"; tage is the
    // number of days of extra leave to credit, and 0 only stores or marks the entry.
    Ueberstunden::Status speichern(int index, const Eintrag& e, double tage = 0)
    {
        m_z->DatenbankOeffnen();
        return Ueberstunden::Speichern(*m_z, QStringLiteral("Berg, Anna"), index, e, tage, m_uhr,
                                       QStringLiteral("CHEF"));
    }
    // Reads back only the entry list of "Berg, Anna", reopening the database first for the same
    // reason as speichern.
    std::vector<Eintrag> laden()
    {
        m_z->DatenbankOeffnen();
        return Ueberstunden::Laden(*m_z, QStringLiteral("Berg, Anna")).eintraege;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_datei;
    std::unique_ptr<FesterArbeitsplatz> m_platz;
    std::unique_ptr<DatenZugriff> m_z;
    // A fixed clock keeps every stored time independent of when the test runs.
    FesteUhr m_uhr{kodierung::datum(2025, 9, 30, 9, 0)};
};

void TestUeberstunden::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_datei = m_dir->filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(
        m_datei, {{QStringLiteral("Berg, Anna"), {}, {}}, {QStringLiteral("Ohne, Donnerstag"), {}, {}}}));
    // Record 2 works on indices 1 to 5 of the week array and starts with 2 days in
    // Urlaubsanspruch[1]; the credit tests add to that value.
    QVERIFY(testdatenbank::personAendern(m_datei, 2, [](PersonDatensatz& p) {
        p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
        p.Urlaubsanspruch = {30, 2, 0, 0, 0};
    }));
    // Record 3 lacks index 4. The bridge-day rows show that this is Thursday: 2 October 2025 gives
    // it no day.
    QVERIFY(
        testdatenbank::personAendern(m_datei, 3, [](PersonDatensatz& p) { p.Arbeitstage = {0, 1, 1, 1, 0, 1, 0}; }));
    // The holiday on Friday 3 October 2025 is what the bridge-day and day-count rows work around.
    QVERIFY(
        testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.Feiertage[0] = kodierung::datum(2025, 10, 3); }));
    m_platz = std::make_unique<FesterArbeitsplatz>(QStringLiteral("PC"), QStringLiteral("anna"));
    m_z = std::make_unique<DatenZugriff>(m_datei, *m_platz);
    // Level 6 allows booking, so each test starts with every right and drops to a lower level
    // where it needs to.
    m_z->StufeSetzen(6);
}

void TestUeberstunden::tage_data()
{
    QTest::addColumn<double>("stunden");
    QTest::addColumn<double>("soll");
    QTest::addColumn<double>("tage");
    // Tage divides hours by the target hours per day and rounds to two decimals: 12/8 = 1.5, and
    // 1/3 = 0.333… becomes 0.33.
    QTest::newRow("12/8") << 12.0 << 8.0 << 1.5;
    QTest::newRow("10/8") << 10.0 << 8.0 << 1.25;
    QTest::newRow("1/3") << 1.0 << 3.0 << 0.33;
    QTest::newRow("2/3") << 2.0 << 3.0 << 0.67;
}

void TestUeberstunden::tage()
{
    QFETCH(double, stunden);
    QFETCH(double, soll);
    QFETCH(double, tage);
    QCOMPARE(Ueberstunden::Tage(stunden, soll), tage);
}

void TestUeberstunden::frage()
{
    // The number of days is written with a German decimal comma, both in the question and in the
    // Yes line.
    QCOMPARE(Ueberstunden::VerbuchenFrage(QStringLiteral("12"), 1.5),
             QStringLiteral("Sollen die 12 Überstunden als Zusatzurlaub (1,5 Tage Urlaub) verbucht werden?\n\n"
                            "   Ja = 1,5 Tage Zusatzurlaub anrechnen\nNein = nur als Verbucht markieren"));
    // A row holds the number, the date as dd.MM.yyyy, the hours with two decimals and a comma, the
    // short sign and "offen" for an unbooked entry. A default entry gives empty fields and "nicht
    // belegt".
    QCOMPARE(Ueberstunden::zeile(3, {QDate(2025, 5, 2), 2.5, QStringLiteral("ABC"), false}),
             (QStringList{"3", "02.05.2025", "2,50", "ABC", "offen"}));
    QCOMPARE(Ueberstunden::zeile(4, {}), (QStringList{"4", "", "", "", "nicht belegt"}));
}

void TestUeberstunden::loeschenPackt()
{
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 1, "A", false}), Ueberstunden::Status::Ok);
    // A new entry in slot 5 moves up behind the used ones.
    QCOMPARE(speichern(5, {QDate(2025, 1, 3), 2, "B", false}), Ueberstunden::Status::Ok);
    // Slot 2 is used as given, because slots 0 and 1 are already taken.
    QCOMPARE(speichern(2, {QDate(2025, 1, 4), 3, "C", false}), Ueberstunden::Status::Ok);
    QCOMPARE(laden()[1].kuerzel, QStringLiteral("B"));
    QCOMPARE(laden()[2].kuerzel, QStringLiteral("C"));
    // Deleting entry 2 of three.
    QCOMPARE(speichern(1, {}), Ueberstunden::Status::Ok);
    const std::vector<Eintrag> l = laden();
    QCOMPARE(l[0].kuerzel, QStringLiteral("A"));
    QCOMPARE(l[1].kuerzel, QStringLiteral("C"));
    QCOMPARE(l[1].stunden, 3.0);
    QVERIFY(l[2].frei());
    // The header keeps the last user in encrypted form; Klartext turns it back into text so it can
    // be compared.
    QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(m_datei).LetzterBenutzer), QStringLiteral("CHEF"));
}

void TestUeberstunden::verbuchenSchreibtGut()
{
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "X", false}), Ueberstunden::Status::Ok);
    // Booking with Tage(12, 8) = 1.5 raises Urlaubsanspruch[1] from 2 to 3.5 and sets the booked
    // flag of slot 0.
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "X", true}, Ueberstunden::Tage(12, 8)), Ueberstunden::Status::Ok);
    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 2);
    QCOMPARE(p.Urlaubsanspruch[1], 3.5F);
    QVERIFY(p.UeberstundenVerbucht[0]);
    // A second credit of the same entry is refused, whoever asks; storing it unchanged is not.
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "X", true}, Ueberstunden::Tage(12, 8)), Ueberstunden::Status::Fehler);
    QCOMPARE(m_z->Fehlerbeschreibung(), QStringLiteral("Diese Überstunden sind bereits verbucht."));
    // Even a refused save leaves the access closed.
    QVERIFY(!m_z->istOffen());
    QCOMPARE(testdatenbank::personLesen(m_datei, 2).Urlaubsanspruch[1], 3.5F);
    // With no days to credit, the booked entry can still be stored with another short sign, and
    // nothing is added.
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "Y", true}), Ueberstunden::Status::Ok);
    // Deleting a booked entry does not take the days back.
    QCOMPARE(speichern(0, {}), Ueberstunden::Status::Ok);
    QCOMPARE(testdatenbank::personLesen(m_datei, 2).Urlaubsanspruch[1], 3.5F);
}

void TestUeberstunden::ohneTagNichts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("stunden");
    QTest::addColumn<bool>("verbucht");
    QTest::addColumn<double>("tage");
    // Slot 1 is free, slot 0 holds a stored entry whose date the editor lost.
    QTest::newRow("freier Eintrag, Stunden") << 1 << 12.0 << false << 0.0;
    QTest::newRow("freier Eintrag, gutschreiben") << 1 << 12.0 << true << 1.5;
    QTest::newRow("freier Eintrag, nur markieren") << 1 << 12.0 << true << 0.0;
    QTest::newRow("gespeicherter Eintrag, Stunden") << 0 << 8.0 << false << 0.0;
    QTest::newRow("gespeicherter Eintrag, gutschreiben") << 0 << 8.0 << true << 1.0;
    QTest::newRow("Gutschrift ohne Stunden") << 1 << 0.0 << false << 1.0;
}

void TestUeberstunden::ohneTagNichts()
{
    QFETCH(int, index);
    QFETCH(double, stunden);
    QFETCH(bool, verbucht);
    QFETCH(double, tage);
    // A stored entry in slot 0 gives the "gespeicherter Eintrag" rows something to lose. The
    // snapshot after it is the state every refused attempt must keep.
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 8, "A", false}), Ueberstunden::Status::Ok);
    const QByteArray vorher = inhalt(m_datei);
    // Hours without a day neither vanish with the stored entry nor credit days, however often they are sent.
    for (int mal = 0; mal < 2; ++mal) {
        QCOMPARE(speichern(index, {QDate(), stunden, "B", verbucht}, tage), Ueberstunden::Status::Fehler);
        QCOMPARE(m_z->Fehlerbeschreibung(), Ueberstunden::OhneTag);
        QVERIFY(!m_z->istOffen());
    }
    // After two refused attempts, not one byte of the file has changed.
    QCOMPARE(inhalt(m_datei), vorher);
}

void TestUeberstunden::verbuchenNurAbStufe6_data()
{
    QTest::addColumn<bool>("verbucht");
    QTest::addColumn<double>("tage");
    QTest::newRow("nur markieren") << true << 0.0;
    QTest::newRow("gutschreiben") << true << 1.5;
}

void TestUeberstunden::verbuchenNurAbStufe6()
{
    QFETCH(bool, verbucht);
    QFETCH(double, tage);
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "X", false}), Ueberstunden::Status::Ok);
    const QByteArray vorher = inhalt(m_datei);
    // At level 5, both marking and crediting are refused with a message that starts "Keine
    // Berechtigung", and the file stays as it was.
    m_z->StufeSetzen(5);
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 12, "X", verbucht}, tage), Ueberstunden::Status::Fehler);
    QVERIFY(m_z->Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung")));
    QCOMPARE(inhalt(m_datei), vorher);
    // A level-4 user still stores and deletes.
    m_z->StufeSetzen(4);
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 10, "X", false}), Ueberstunden::Status::Ok);
    QCOMPARE(speichern(0, {}), Ueberstunden::Status::Ok);
}

void TestUeberstunden::speichernBrauchtRecht_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("abStufe1");
    QTest::addColumn<bool>("ok");
    QTest::newRow("3") << 3 << false << false;
    QTest::newRow("4") << 4 << false << true;
    QTest::newRow("1 mit Einstellung 10") << 1 << true << true;
    QTest::newRow("0 mit Einstellung 10") << 0 << true << false;
}

void TestUeberstunden::speichernBrauchtRecht()
{
    QFETCH(int, stufe);
    QFETCH(bool, abStufe1);
    QFETCH(bool, ok);
    // Setting AdminOptionen[10] lets level 1 store entries, while level 0 is still refused.
    // Without the option, level 4 is the lowest that may store, as the rows for 3 and 4 show.
    QVERIFY(testdatenbank::kopfAendern(m_datei, [&](KopfDatensatz& k) { k.AdminOptionen[10] = abStufe1 ? 1 : 0; }));
    const QByteArray vorher = inhalt(m_datei);
    m_z->StufeSetzen(stufe);
    QCOMPARE(speichern(0, {QDate(2025, 1, 2), 1, "A", false}) == Ueberstunden::Status::Ok, ok);
    // Only refused saves are compared with the snapshot, since a successful save changes the file.
    if (!ok)
        QCOMPARE(inhalt(m_datei), vorher);
}

void TestUeberstunden::anzahlImDialog_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<QString>("anzahl");
    QTest::newRow("leer") << QDate() << QDate() << "";
    QTest::newRow("nur von") << QDate(2025, 10, 2) << QDate() << "1";
    QTest::newRow("mit Feiertag") << QDate(2025, 10, 2) << QDate(2025, 10, 3) << "1";
    // From the rows: the days of the range are counted inclusive, and the listed holidays are
    // taken off, but weekend days are not. 3 to 6 October is four days, minus the holiday on the
    // 3rd, which gives 3.
    QTest::newRow("mit Wochenende") << QDate(2025, 10, 3) << QDate(2025, 10, 6) << "3";
}

void TestUeberstunden::anzahlImDialog()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(QString, anzahl);
    QCOMPARE(Brueckentage::AnzahlText(von, bis, {QDate(2025, 10, 3)}), anzahl);
}

void TestUeberstunden::brueckentageJePerson_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("bis");
    QTest::addColumn<bool>("urlaub");
    QTest::addColumn<float>("anna");
    QTest::addColumn<float>("ohneDonnerstag");
    // Thursday 2 and Friday 3 October, the 3rd a holiday: Anna gets one day, while record 3 has
    // Thursday off and gets none.
    QTest::newRow("2. bis 3. Oktober") << QDate(2025, 10, 2) << QDate(2025, 10, 3) << true << 1.0F << 0.0F;
    // A holiday on a day off takes nothing away: Saturday to Monday with the holiday on Sunday.
    QTest::newRow("Feiertag am Sonntag") << QDate(2025, 10, 4) << QDate(2025, 10, 6) << false << 1.0F << 1.0F;
    // A range made only of days that neither person works books 0 days for both.
    QTest::newRow("nur Wochenende") << QDate(2025, 10, 4) << QDate(2025, 10, 5) << false << 0.0F << 0.0F;
    // Without an end date only the start day counts, and the stored end date is the start date.
    QTest::newRow("ohne bis") << QDate(2025, 10, 2) << QDate() << true << 1.0F << 0.0F;
}

void TestUeberstunden::brueckentageJePerson()
{
    QFETCH(QDate, von);
    QFETCH(QDate, bis);
    QFETCH(bool, urlaub);
    QFETCH(float, anna);
    QFETCH(float, ohneDonnerstag);
    // The extra holiday on Sunday 5 October is only added for the rows that start on 4 October.
    if (von.month() == 10 && von.day() == 4)
        QVERIFY(testdatenbank::kopfAendern(m_datei,
                                           [](KopfDatensatz& k) { k.Feiertage[1] = kodierung::datum(2025, 10, 5); }));
    // Level 2 is enough for this booking run.
    m_z->StufeSetzen(2);
    const Brueckentage::Ergebnis e = Brueckentage::Speichern(
        *m_z, {von, bis, urlaub, 7, true, QStringLiteral("Brückentag"), false, true}, m_uhr, QStringLiteral("CHEF"));
    QVERIFY(e.ok);
    // Checks the first slot of vacation, or of leave when urlaub is false, in both records: the
    // days, the end date, the acknowledged flag set to 1, and the text in the cost centre or the
    // reason field.
    for (const auto& [satz, tage] : {std::pair{2, anna}, std::pair{3, ohneDonnerstag}}) {
        const PersonDatensatz p = testdatenbank::personLesen(m_datei, satz);
        QCOMPARE(urlaub ? p.UrlaubTage[0] : p.FreistellungTage[0], tage);
        QCOMPARE(urlaub ? p.UrlaubBis[0] : p.FreistellungBis[0], kodierung::datum(bis.isNull() ? von : bis));
        QCOMPARE(urlaub ? p.UrlaubQuittiert[0] : p.FreistellungQuittiert[0], quint8(1));
        QCOMPARE((urlaub ? p.UrlaubKostenstelle[0] : p.FreistellungGrund[0]).trimmed(), QStringLiteral("Brückentag"));
    }
    QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(m_datei).LetzterBenutzer), QStringLiteral("CHEF"));
    QVERIFY(!m_z->istOffen());
}

void TestUeberstunden::brueckentageOhneFreienEintrag()
{
    // Filling every vacation start slot of record 2 leaves it no free entry.
    QVERIFY(testdatenbank::personAendern(m_datei, 2, [](PersonDatensatz& p) {
        for (auto& von : p.UrlaubVon)
            von = kodierung::datum(2025, 1, 1);
    }));
    m_z->StufeSetzen(2);
    const Brueckentage::Angaben a{QDate(2025, 12, 29), QDate(2025, 12, 30), true, 2, false, {}, false, false};
    Brueckentage::Ergebnis e = Brueckentage::Speichern(*m_z, a, m_uhr, QStringLiteral("CHEF"));
    // The run fails and names the person without a free entry. The error description puts a
    // newline before each name, and record 3 is still booked with 2 days for Monday 29 and Tuesday
    // 30 December.
    QVERIFY(!e.ok);
    QCOMPARE(e.ohneEintrag, QStringList{QStringLiteral("Berg, Anna")});
    QCOMPARE(m_z->Fehlerbeschreibung(), QStringLiteral("\nBerg, Anna"));
    QCOMPARE(testdatenbank::personLesen(m_datei, 3).UrlaubTage[0], 2.0F);
    // A second run enters the period again.
    e = Brueckentage::Speichern(*m_z, a, m_uhr, QStringLiteral("CHEF"));
    // The first run already used slot 0 of record 3, so the second run writes the period into slot
    // 1.
    QCOMPARE(testdatenbank::personLesen(m_datei, 3).UrlaubVon[1], kodierung::datum(2025, 12, 29));
}

void TestUeberstunden::brueckentageGenehmigtNurMitRecht()
{
    // With AdminOptionen[4] set, both calls below are refused: level 5 with the seventh field
    // true, and level 1 with it false. The file stays unchanged after each.
    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.AdminOptionen[4] = 1; }));
    const QByteArray vorher = inhalt(m_datei);
    m_z->StufeSetzen(5);
    const Brueckentage::Angaben a{QDate(2025, 12, 29), {}, true, 1, false, {}, true, false};
    QVERIFY(!Brueckentage::Speichern(*m_z, a, m_uhr, QStringLiteral("CHEF")).ok);
    QCOMPARE(inhalt(m_datei), vorher);
    m_z->StufeSetzen(1);
    QVERIFY(!Brueckentage::Speichern(*m_z, {QDate(2025, 12, 29), {}, true, 1, false, {}, false, false}, m_uhr,
                                     QStringLiteral("CHEF"))
                 .ok);
    QCOMPARE(inhalt(m_datei), vorher);
}

QTEST_GUILESS_MAIN(TestUeberstunden)
#include "tst_ueberstunden.moc"
