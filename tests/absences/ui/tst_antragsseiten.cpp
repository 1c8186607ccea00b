/*
 * Drives the vacation and leave pages through an Arbeitsumgebung as a user would, and checks what
 * they show and what they write back. Each test writes a header and one person into a file in a
 * fresh temporary folder. It opens the page for that person with waehlen and fills rows by
 * queueing a date in dialoge.daten before clicking a date field, or an answer in dialoge.antworten
 * before clicking a button that asks. It then compares row widgets, found by object names of the
 * form name(row), lamp states, the messages collected in dialoge.meldungen, and the record read
 * back from the file.
 */
#include "Arbeitsumgebung.h"
#include "Personendatei.h"

#include "absences/ui/FreistellungsGrund.h"
#include "core/Crypto.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/NamensListe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Shorthand so that stored dates are built by kodierung::datum, the same way the code under test
// builds them.
QDateTime tag(int j, int m, int t)
{
    return kodierung::datum(j, m, t);
}

// A person working Monday to Friday with 30 days of entitlement.
PersonDatensatz person(const QString& name, qint32 nr)
{
    // The entitlement parts add up to 30 (25 + 3 + 2), the total the first test expects on the
    // page and the base for the remaining days in the later checks.
    PersonDatensatz p;
    p.Name = Crypto::Verschluesseln(name);
    p.PersonNr = nr;
    p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
    p.Urlaubsanspruch = {25.0F, 3.0F, 2.0F, 0.0F, 0.0F};
    return p;
}

} // namespace

// Qt Test runs each private slot as one test and calls init before every one of them. The private
// helpers all work on the file in the current test's folder.
class TestAntragsseiten : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void antragWaehlenZaehlenSpeichern();
    void sperrenWeisenEintraegeAb();
    void keineSteuerzeichen();
    // Supplies one row per answer to the reload question, so anderswoGeaendert runs once with Yes
    // and once with No.
    void anderswoGeaendert_data();
    void anderswoGeaendert();
    void blaetternBehaeltEingaben();
    void reinigenUndSortieren();
    void freimachenVonUnten();
    void kennzahlenWerdenRot();
    void freistellungMitGrund();

private:
    // Every helper uses this one path, so m_ordner must have been set by init before any of them
    // is called.
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    // On failure QVERIFY returns from this helper, not from the calling test.
    void schreiben(const KopfDatensatz& kopf, const std::vector<std::optional<PersonDatensatz>>& personen)
    {
        QVERIFY(personendatei::schreiben(datei(), personendatei::datei(kopf, personen)));
    }
    // The tests write the header followed by one person, so that person is read back as record 2.
    PersonDatensatz gespeichert(int satz) const
    {
        return personendatei::personAus(personendatei::lesen(datei()), satz);
    }
    // The page loads a person on activated, so the signal is emitted explicitly after the index is
    // set. blaetternBehaeltEingaben re-emits it the same way to force a reload.
    std::unique_ptr<Urlaubsplan> waehlen(Arbeitsumgebung& u, const QString& liste, const QString& name)
    {
        auto f = u.verbunden(datei());
        auto* namen = f->findChild<NamensListe*>(liste);
        namen->setCurrentIndex(namen->findText(name));
        emit namen->activated(namen->currentIndex());
        return f;
    }
    // Row widgets are named like txt_UrlaubVon(0). findChild returns null when no such row exists,
    // which freistellungMitGrund uses to check that a row is absent.
    template <class T> T* feld(Urlaubsplan& f, const QString& name, int r)
    {
        return f.findChild<T*>(QStringLiteral("%1(%2)").arg(name).arg(r));
    }
    // Dereferences the lamp found by name without a check, so lamp i must exist on the page.
    KontrollLampe::Zustand lampe(Urlaubsplan& f, int i)
    {
        return f.findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(%1)").arg(i))->zustand();
    }
    // Replaced in init for each test; the previous QTemporaryDir removes its folder when it is
    // destroyed, so no test sees another test's file.
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestAntragsseiten::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestAntragsseiten::antragWaehlenZaehlenSpeichern()
{
    // Easter 2027 in the holiday table: Good Friday 26.03. and Easter Monday 29.03.
    KopfDatensatz kopf = personendatei::kopf(1);
    // Both Easter holidays fall inside the two weeks entered below, so they must be left out of
    // the day count.
    kopf.Feiertage[0] = tag(2027, 3, 26);
    kopf.Feiertage[1] = tag(2027, 3, 29);
    schreiben(kopf, {person(QStringLiteral("Berg, Anna"), 1)});

    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    // The entitlement field shows the 30 days from person() before anything is entered, and the
    // lamp starts grey.
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt_Urlaub_PersonDaten(5)"))->text(), QStringLiteral("30"));
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Grau);

    // Two weeks over Easter: the start alone counts one day, the end counts the working days.
    u.dialoge.daten.enqueue(QDate(2027, 3, 22));
    // The click makes the date field ask dialoge for a date, which hands out the queued
    // 22.03.2027.
    QTest::mouseClick(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubVon"), 0), Qt::LeftButton);
    auto* tage = feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubSollTage"), 0);
    QCOMPARE(tage->text(), QStringLiteral("1"));
    u.dialoge.daten.enqueue(QDate(2027, 4, 4));
    QTest::mouseClick(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubBis"), 0), Qt::LeftButton);
    // Worked count: 22.03.2027 is a Monday and 04.04.2027 a Sunday, which gives 10 weekdays; Good
    // Friday and Easter Monday take that to 8.
    QCOMPARE(tage->text(), QStringLiteral("8"));
    // The end field asks the picker with its start as the lower limit.
    QCOMPARE(u.dialoge.datumsanfragen.last().elementName, QStringLiteral("txt_UrlaubBis(0)"));
    QCOMPARE(u.dialoge.datumsanfragen.last().von, QDate(2027, 3, 22));
    QVERIFY(u.dialoge.datumsanfragen.first().von.isNull());
    // Typing into the row marks the page as changed, which turns the lamp yellow.
    QTest::keyClicks(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0), QStringLiteral("Privat"));
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Gelb);

    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaub"))->click();
    // Shows the first message's text if the save unexpectedly produced one.
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Gruen);
    // The saved record must hold exactly what the page counted, not a value recomputed from other
    // data.
    const PersonDatensatz p = gespeichert(2);
    QCOMPARE(p.UrlaubVon[0].date(), QDate(2027, 3, 22));
    QCOMPARE(p.UrlaubBis[0].date(), QDate(2027, 4, 4));
    QCOMPARE(p.UrlaubTage[0], 8.0F);
    QCOMPARE(p.UrlaubKostenstelle[0].trimmed(), QStringLiteral("Privat"));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt_UrlaubVerbucht"))->text(), QStringLiteral("8 Tage"));
    // Remaining days are the entitlement minus the booked days: 30 - 8 = 22.
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("txt_Resturlaub"))->text(), QStringLiteral("22 Tage"));
    // Only the prefix up to "durch " is compared, so the stored time must be exactly this moment.
    QVERIFY(f->findChild<QLabel*>(QStringLiteral("txt_LastUpdate_Urlaub"))
                ->text()
                .startsWith(QStringLiteral(" letzte Bearbeitung: 13.Dez.2026 um 10:00 durch ")));
}

void TestAntragsseiten::keineSteuerzeichen()
{
    schreiben(personendatei::kopf(1), {person(QStringLiteral("Berg, Anna"), 1)});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    auto* notiz = feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0);
    // Pasted or typed, an escape sequence does not get into the field; plain text does.
    notiz->insert(QStringLiteral("a\x1b[2Jb"));
    QCOMPARE(notiz->text(), QString());
    notiz->insert(QStringLiteral("Privat"));
    QCOMPARE(notiz->text(), QStringLiteral("Privat"));
}

void TestAntragsseiten::anderswoGeaendert_data()
{
    QTest::addColumn<bool>("neuLaden");
    QTest::newRow("neu laden") << true;
    QTest::newRow("nicht neu laden") << false;
}

void TestAntragsseiten::anderswoGeaendert()
{
    // neuLaden is the answer given to the question about data changed elsewhere.
    QFETCH(bool, neuLaden);
    schreiben(personendatei::kopf(1), {person(QStringLiteral("Berg, Anna"), 1)});

    // Two workstations, each with its own settings, open the same person's vacation page.
    Arbeitsumgebung a(m_ordner->filePath(QStringLiteral("a.ini")));
    // The two environments have separate settings files but open the same person file.
    Arbeitsumgebung b(m_ordner->filePath(QStringLiteral("b.ini")));
    auto fa = waehlen(a, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    auto fb = waehlen(b, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    // Each click takes one date from the queue, so the date has to be enqueued before its click.
    const auto eintragen = [&](Arbeitsumgebung& u, Urlaubsplan& f, int r, QDate von, QDate bis) {
        u.dialoge.daten.enqueue(von);
        QTest::mouseClick(feld<Datumsfeld>(f, QStringLiteral("txt_UrlaubVon"), r), Qt::LeftButton);
        u.dialoge.daten.enqueue(bis);
        QTest::mouseClick(feld<Datumsfeld>(f, QStringLiteral("txt_UrlaubBis"), r), Qt::LeftButton);
    };
    // 03.05.2027 is a Monday, so this entry spans one Monday-to-Friday week.
    eintragen(a, *fa, 0, QDate(2027, 5, 3), QDate(2027, 5, 7));
    fa->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaub"))->click();
    QCOMPARE(lampe(*fa, 3), KontrollLampe::Zustand::Gruen);

    // The second one saves its own entry into the row that looked free when it loaded.
    eintragen(b, *fb, 0, QDate(2027, 9, 6), QDate(2027, 9, 10));
    // The answer must be queued before the save, because the question is asked during the click.
    b.dialoge.antworten.enqueue(neuLaden ? QMessageBox::Yes : QMessageBox::No);
    fb->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaub"))->click();
    // Exactly one message appears: the question about the changed data, with the person's name in
    // clear text.
    QCOMPARE(b.dialoge.meldungen.size(), 1);
    QCOMPARE(b.dialoge.meldungen.first().titel, QStringLiteral("Geänderte Daten"));
    QVERIFY2(b.dialoge.meldungen.first().text.startsWith(
                 QStringLiteral("Die Daten von Berg, Anna wurden inzwischen an einem anderen Arbeitsplatz geändert. "
                                "Neu laden?")),
             qPrintable(b.dialoge.meldungen.first().text));
    // Nothing was overwritten without a yes.
    QCOMPARE(gespeichert(2).UrlaubVon[0].date(), QDate(2027, 5, 3));
    // Row 1 on disk is still empty, whatever the answer was.
    QVERIFY(kodierung::istLeer(gespeichert(2).UrlaubVon[1]));
    // The lamp stays yellow because b's entry has not been stored yet.
    QCOMPARE(lampe(*fb, 3), KontrollLampe::Zustand::Gelb);
    if (!neuLaden) {
        // With No, page b keeps its own input in row 0, over the stored entry it cannot see.
        QCOMPARE(feld<Datumsfeld>(*fb, QStringLiteral("txt_UrlaubVon"), 0)->datum(), QDate(2027, 9, 6));
        return;
    }
    // Reloaded: the other entry where it was stored, the own one in the next free row, not yet stored.
    QCOMPARE(feld<Datumsfeld>(*fb, QStringLiteral("txt_UrlaubVon"), 0)->datum(), QDate(2027, 5, 3));
    // After reloading, the stored entry takes row 0 and b's entry moves to row 1.
    QCOMPARE(feld<Datumsfeld>(*fb, QStringLiteral("txt_UrlaubVon"), 1)->datum(), QDate(2027, 9, 6));
    fb->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaub"))->click();
    QCOMPARE(lampe(*fb, 3), KontrollLampe::Zustand::Gruen);
    // The second save asks nothing more, because the page now matches the file.
    QCOMPARE(b.dialoge.meldungen.size(), 1);
    const PersonDatensatz beide = gespeichert(2);
    QCOMPARE(beide.UrlaubVon[0].date(), QDate(2027, 5, 3));
    QCOMPARE(beide.UrlaubVon[1].date(), QDate(2027, 9, 6));
    // 06.09.2027 is a Monday, so the week through Friday counts 5 days.
    QCOMPARE(beide.UrlaubTage[1], 5.0F);
}

void TestAntragsseiten::sperrenWeisenEintraegeAb()
{
    KopfDatensatz kopf = personendatei::kopf(1);
    // The header's general block runs from 20.12. to 31.12.; the person's own block runs from
    // 01.08. to 15.08.
    kopf.SperrenAktiv = true;
    kopf.SperreVon[0] = tag(2027, 12, 20);
    kopf.SperreBis[0] = tag(2027, 12, 31);
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"), 1);
    p.SperreVon[0] = tag(2027, 8, 1);
    p.SperreBis[0] = tag(2027, 8, 15);
    // What the refused entries held before stays.
    p.UrlaubVon[1] = tag(2027, 1, 4);
    p.UrlaubBis[1] = tag(2027, 1, 5);
    p.UrlaubTage[1] = 2.0F;
    schreiben(kopf, {p});

    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    // Row 0 lies outside both blocks, row 1 overlaps the person's block on 14.–15.08., row 2 lies
    // inside the general block, and row 3 ends the day before the person's block.
    const QList<std::pair<QDate, QDate>> eintraege = {{QDate(2027, 5, 3), QDate(2027, 5, 7)},
                                                      {QDate(2027, 8, 14), QDate(2027, 8, 20)},
                                                      {QDate(2027, 12, 27), QDate(2027, 12, 29)},
                                                      {QDate(2027, 7, 30), QDate(2027, 7, 31)}};
    for (int r = 0; r < eintraege.size(); ++r) {
        u.dialoge.daten.enqueue(eintraege[r].first);
        QTest::mouseClick(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubVon"), r), Qt::LeftButton);
        u.dialoge.daten.enqueue(eintraege[r].second);
        QTest::mouseClick(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubBis"), r), Qt::LeftButton);
    }
    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaub"))->click();

    // Expected: one refusal each for rows 1 and 2, then one closing notice about partial
    // processing.
    QCOMPARE(u.dialoge.meldungen.size(), 3);
    // Entries are numbered from 1 in the messages, so rows 1 and 2 appear as "Nr. 2" and "Nr. 3".
    for (int i = 0; i < 2; ++i) {
        const auto& m = u.dialoge.meldungen[i];
        QCOMPARE(m.titel, QStringLiteral("Urlaubsperre"));
        QCOMPARE(int(m.symbol), int(Dialoge::Symbol::Fehler));
        QCOMPARE(m.text, QStringLiteral("Der Eintrag Nr. %1 kann nicht gespeichert werden, da in diesem Zeitraum eine "
                                        "Urlaubsperre gesetzt ist!")
                             .arg(i + 2));
    }
    QVERIFY(
        u.dialoge.meldungen[2].text.startsWith(QStringLiteral("Daten wurden nicht oder nur teilweise verarbeitet!")));
    // A partly refused save turns the lamp red instead of green.
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Rot);
    const PersonDatensatz neu = gespeichert(2);
    QCOMPARE(neu.UrlaubVon[0].date(), QDate(2027, 5, 3));
    QCOMPARE(neu.UrlaubVon[1].date(), QDate(2027, 1, 4)); // refused by the person's block: as before
    QCOMPARE(neu.UrlaubTage[1], 2.0F);
    QVERIFY(kodierung::istLeer(neu.UrlaubVon[2]));         // refused by the general block
    QCOMPARE(neu.UrlaubVon[3].date(), QDate(2027, 7, 30)); // ends the day before the block
    // The page shows what is stored, not the refused input.
    QCOMPARE(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubVon"), 1)->datum(), QDate(2027, 1, 4));
    QCOMPARE(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubBis"), 1)->datum(), QDate(2027, 1, 5));
    QVERIFY(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubVon"), 2)->datum().isNull());
    QVERIFY(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubBis"), 2)->datum().isNull());
    QCOMPARE(feld<Datumsfeld>(*f, QStringLiteral("txt_UrlaubVon"), 3)->datum(), QDate(2027, 7, 30));
    // Showing the stored data after the refusal does not change the lamp back.
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Rot);
}

void TestAntragsseiten::blaetternBehaeltEingaben()
{
    schreiben(personendatei::kopf(1), {person(QStringLiteral("Berg, Anna"), 1)});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    QTest::keyClicks(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0), QStringLiteral("Firma"));
    // "2,5x" shows as "2,5" later, so the letter is not accepted into the field.
    QTest::keyClicks(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubSollTage"), 0), QStringLiteral("2,5x"));
    f->setLampe(3, KontrollLampe::Zustand::Rot); // paging keeps whatever colour the lamp has

    auto* bildlauf = f->findChild<QScrollBar*>(QStringLiteral("VScroll_Urlaub"));
    // Scrolled to 15, row 9 shows entry 15 + 9 + 1 = 25, and row 0 shows entry 16, which is empty.
    QCOMPARE(bildlauf->maximum(), 20);
    bildlauf->setValue(15);
    QCOMPARE(feld<QLabel>(*f, QStringLiteral("txt_Urlaub_Lft"), 9)->text(), QStringLiteral("Nr. 25"));
    QVERIFY(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0)->text().isEmpty());
    bildlauf->setValue(0);
    // Paging back brings the typed values back into row 0, so input survives scrolling.
    QCOMPARE(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0)->text(), QStringLiteral("Firma"));
    QCOMPARE(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubSollTage"), 0)->text(), QStringLiteral("2,5"));
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Rot);

    // Choosing the person again discards what was typed.
    auto* namen = f->findChild<NamensListe*>(QStringLiteral("Name_Urlaub"));
    // Re-activating the same name reloads the person from the file.
    emit namen->activated(namen->currentIndex());
    QVERIFY(feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), 0)->text().isEmpty());
}

void TestAntragsseiten::reinigenUndSortieren()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"), 1);
    // (empty, A, B, empty, empty, C) with A 03.05., B 01.02., C only an end date.
    p.UrlaubVon[1] = tag(2027, 5, 3);
    p.UrlaubKostenstelle[1] = QStringLiteral("A");
    p.UrlaubVon[2] = tag(2027, 2, 1);
    p.UrlaubKostenstelle[2] = QStringLiteral("B");
    p.UrlaubBis[5] = tag(2027, 9, 9);
    p.UrlaubKostenstelle[5] = QStringLiteral("C");
    schreiben(personendatei::kopf(1), {p});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    auto texte = [&] {
        QStringList t;
        for (int r = 0; r < 6; ++r)
            t << feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), r)->text();
        return t;
    };
    // The stored rows (empty, A, B, empty, empty, C) are expected to become (A, B, empty, empty,
    // C, empty), and the page counts as changed.
    f->findChild<QPushButton*>(QStringLiteral("cmd_SortierenUrlaub"))->click();
    QCOMPARE(texte(), QStringList({"A", "B", "", "", "C", ""}));
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Gelb);

    // Unsaved input: the question comes first, and No leaves everything.
    u.dialoge.antworten.enqueue(QMessageBox::No);
    // The date sort asks first while input is unsaved; the queued No must leave every row as it
    // was.
    f->findChild<QPushButton*>(QStringLiteral("cmd_SortierenDatum(0)"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(texte(), QStringList({"A", "B", "", "", "C", ""}));
    u.dialoge.antworten.enqueue(QMessageBox::Yes);
    f->findChild<QPushButton*>(QStringLiteral("cmd_SortierenDatum(0)"))->click();
    // After Yes the rows are ordered by start date, B 01.02. before A 03.05. C, which has only an
    // end date, no longer appears among the first six rows.
    QCOMPARE(texte(), QStringList({"B", "A", "", "", "", ""}));
}

void TestAntragsseiten::freimachenVonUnten()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"), 1);
    // Rows 2 and 7 get start dates 03.06. and 08.06. and are marked as acknowledged.
    for (int i : {2, 7}) {
        p.UrlaubVon[static_cast<std::size_t>(i)] = tag(2027, 6, 1 + i);
        p.UrlaubQuittiert[static_cast<std::size_t>(i)] = 1;
    }
    schreiben(personendatei::kopf(1), {p});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    auto offen = [&](int r) { return feld<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle"), r)->isEnabled(); };
    // Acknowledged rows are locked, along with their check box, while row 3 stays open.
    QVERIFY(!offen(2) && !offen(7) && offen(3));
    QVERIFY(!feld<QCheckBox>(*f, QStringLiteral("Check_Urlaub_3"), 7)->isEnabled());

    auto* freimachen = f->findChild<QPushButton*>(QStringLiteral("cmd_Freimachen_Urlaub"));
    // The first click unlocks only the lowest locked row, 7, clears its check box and marks the
    // page as changed.
    freimachen->click();
    QVERIFY(!offen(2) && offen(7));
    QVERIFY(!feld<QCheckBox>(*f, QStringLiteral("Check_Urlaub_3"), 7)->isChecked());
    QCOMPARE(lampe(*f, 3), KontrollLampe::Zustand::Gelb);
    // The second click then unlocks row 2.
    freimachen->click();
    QVERIFY(offen(2));
}

void TestAntragsseiten::kennzahlenWerdenRot()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"), 1);
    // Rows 0 and 4 both count toward the booked days, whether approved or not: 20 + 12 = 32.
    p.UrlaubTage[0] = 20.0F;
    p.UrlaubTage[4] = 12.0F;
    p.UrlaubGenehmigt[4] = 1;
    schreiben(personendatei::kopf(1), {p});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Urlaub"), QStringLiteral("Berg, Anna"));
    auto* verbucht = f->findChild<QLineEdit*>(QStringLiteral("txt_UrlaubVerbucht"));
    auto* verfuegbar = f->findChild<QLineEdit*>(QStringLiteral("txt_Resturlaub"));
    QCOMPARE(verbucht->text(), QStringLiteral("32 Tage"));
    // Available is 30 - 32 = -2, and both figures get a red background once the entitlement is
    // exceeded.
    QCOMPARE(verfuegbar->text(), QStringLiteral("-2 Tage"));
    QCOMPARE(verbucht->palette().color(QPalette::Base), QColor(Qt::red));
    QCOMPARE(verfuegbar->palette().color(QPalette::Base), QColor(Qt::red));
}

void TestAntragsseiten::freistellungMitGrund()
{
    schreiben(personendatei::kopf(1), {person(QStringLiteral("Berg, Anna"), 1)});
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Freistellung"), QStringLiteral("Berg, Anna"));
    // The leave page scrolls further than the vacation page, and it has no reason field in row 3.
    QCOMPARE(f->findChild<QScrollBar*>(QStringLiteral("VScroll_Freistellung"))->maximum(), 27);
    QVERIFY(!feld<QLineEdit>(*f, QStringLiteral("txt_FreistellungGrund"), 3));
    auto* grund = feld<QLineEdit>(*f, QStringLiteral("txt_FreistellungGrund"), 1);

    // The reason dialog is modal and blocks inside the double-click, so its button is pressed from
    // a zero timer that runs in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<FreistellungsGrund*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<QPushButton*>(QStringLiteral("Klick_Grund(6)"))->click(); // "Abbruch"
    });
    QTest::mouseDClick(grund, Qt::LeftButton);
    // Cancelling leaves the reason empty and the page unchanged, so lamp 4 stays grey.
    QVERIFY(grund->text().isEmpty());
    QCOMPARE(lampe(*f, 4), KontrollLampe::Zustand::Grau);

    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<FreistellungsGrund*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->findChild<QPushButton*>(QStringLiteral("Klick_Grund(8)"))->click();
    });
    QTest::mouseDClick(grund, Qt::LeftButton);
    // A chosen reason is written into the field and marks the page as changed.
    QCOMPARE(grund->text(), QStringLiteral("unbezahlter Urlaub"));
    QCOMPARE(lampe(*f, 4), KontrollLampe::Zustand::Gelb);

    // Another reason typed once is offered again the next time.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<FreistellungsGrund*>(QApplication::activeModalWidget());
        QVERIFY(d);
        // Text typed into the combo box becomes the reason when button 15 is pressed.
        d->findChild<QComboBox*>(QStringLiteral("Text_Hand"))->setEditText(QStringLiteral("Umzug Tochter"));
        d->findChild<QPushButton*>(QStringLiteral("Klick_Grund(15)"))->click();
    });
    QTest::mouseDClick(grund, Qt::LeftButton);
    QCOMPARE(grund->text(), QStringLiteral("Umzug Tochter"));
    QStringList angeboten;
    // The list is captured by reference; the timer fires before mouseDClick returns, so it is
    // filled by the time it is compared.
    QTimer::singleShot(0, [&angeboten] {
        auto* d = qobject_cast<FreistellungsGrund*>(QApplication::activeModalWidget());
        QVERIFY(d);
        auto* liste = d->findChild<QComboBox*>(QStringLiteral("Text_Hand"));
        for (int i = 0; i < liste->count(); ++i)
            angeboten << liste->itemText(i);
        // Closing without a choice leaves the field as it was.
        d->reject();
    });
    QTest::mouseDClick(grund, Qt::LeftButton);
    // Only the typed reason is offered, once, after being used a single time.
    QCOMPARE(angeboten, QStringList{QStringLiteral("Umzug Tochter")});

    // A leave entry with a start only is stored for that day; leave is not tested against blocks here.
    u.dialoge.daten.enqueue(QDate(2027, 6, 7));
    // Only the start date is set on row 1; the end is left empty before saving.
    QTest::mouseClick(feld<Datumsfeld>(*f, QStringLiteral("txt_FreistellungVon"), 1), Qt::LeftButton);
    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_Freistellung"))->click();
    const PersonDatensatz p = gespeichert(2);
    QCOMPARE(p.FreistellungVon[1].date(), QDate(2027, 6, 7));
    // The missing end is stored as the start day, and that Monday counts as one day.
    QCOMPARE(p.FreistellungBis[1].date(), QDate(2027, 6, 7));
    QCOMPARE(p.FreistellungGrund[1].trimmed(), QStringLiteral("Umzug Tochter"));
    QCOMPARE(p.FreistellungTage[1], 1.0F);
}

// QTEST_MAIN gives main a QApplication, which the widgets and activeModalWidget need. The moc
// output is included below because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAntragsseiten)
#include "tst_antragsseiten.moc"
