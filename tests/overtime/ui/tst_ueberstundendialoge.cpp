/*
 * Drives the overtime dialog and the bridge-day dialog through their public slots and their child
 * widgets, found by object name. Arbeitsumgebung supplies settings, data access, clock and a
 * scripted dialog object. The test queues answers in dialoge.antworten and picker dates in
 * dialoge.daten before it triggers a dialog, and reads the shown messages from dialoge.meldungen.
 * init gives both persons the same workdays and 2 days in Urlaubsanspruch[1]. Each result is
 * checked in the widgets and in the records of the file.
 */
#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "core/ui/Datumsfeld.h"
#include "overtime/ui/BrueckentageDialog.h"
#include "overtime/ui/Ueberstundenverwaltung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestUeberstundendialoge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void stundenErfassenUndVerbuchen();
    void ohneAuftragUndBuchungsrecht();
    void stundenOhneTag();
    void brueckentageZweimal();
    void genehmigungNachEinstellung();

private:
    // Finds a child widget by object name and ends the whole run with qFatal when it is missing,
    // so a renamed widget stops the test instead of causing a null dereference.
    template <class T = QWidget> static T* teil(QWidget& w, const QString& name)
    {
        auto* t = w.findChild<T*>(name);
        if (!t)
            qFatal("%s fehlt", qPrintable(name));
        return t;
    }
    // Collects the texts of all recorded messages, in the order they were shown.
    static QStringList texte(const TestDialoge& d)
    {
        QStringList t;
        for (const auto& m : d.meldungen)
            t << m.text;
        return t;
    }
    // Bundles the environment's settings, access, clock and dialog object with the main window f
    // into the context the dialogs are built from.
    SeitenKontext kontext(Arbeitsumgebung& u, Urlaubsplan& f)
    {
        return {u.einstellungen, u.zugriff, u.uhr, u.dialoge, f};
    }
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestUeberstundendialoge::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(testdatenbank::erstellen(datei(),
                                     {{QStringLiteral("Berg, Anna"), {}, {}}, {QStringLiteral("Ost, Olaf"), {}, {}}}));
    for (const int satz : {2, 3}) {
        QVERIFY(testdatenbank::personAendern(datei(), satz, [](PersonDatensatz& p) {
            p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
            p.Urlaubsanspruch = {30, 2, 0, 0, 0};
        }));
    }
}

void TestUeberstundendialoge::stundenErfassenUndVerbuchen()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    Ueberstundenverwaltung d(kontext(u, *f), {QStringLiteral("Ost, Olaf"), QStringLiteral("Berg, Anna")});
    auto* namen = teil<QComboBox>(d, QStringLiteral("Name_Überstunden"));
    // "Berg, Anna" is passed second but appears first in the combo box.
    QCOMPARE(namen->itemText(0), QStringLiteral("Berg, Anna"));
    namen->setCurrentIndex(0);
    d.PersonWaehlen();
    auto* liste = teil<QTreeWidget>(d, QStringLiteral("ListView_Überstunden"));
    // A fresh person lists ten slots, and slot 0 is still free.
    QCOMPARE(liste->topLevelItemCount(), 10);
    QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("nicht belegt"));

    // Entry 3 of the list: a letter is ignored, digits and the comma go in; it is stored as entry 1.
    d.EintragWaehlen(2);
    auto* stunden = teil<QLineEdit>(d, QStringLiteral("txt_Stunden"));
    QTest::keyClicks(stunden, QStringLiteral("1a2"));
    QCOMPARE(stunden->text(), QStringLiteral("12"));
    // The queued date is what the date picker returns once the Datumsfeld emits geklickt.
    u.dialoge.daten << QDate(2025, 11, 3);
    emit teil<Datumsfeld>(d, QStringLiteral("txt_Tag"))->geklickt();
    teil<QLineEdit>(d, QStringLiteral("txt_Kuerzel"))->setText(QStringLiteral("ABCD"));
    QVERIFY(d.Uebernehmen());
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("03.11.2025"));
    QCOMPARE(liste->topLevelItem(0)->text(2), QStringLiteral("12,00"));
    QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("offen"));

    // Booking with Yes credits 12 h / 8 = 1,5 days; a second booking is refused.
    d.EintragWaehlen(0);
    // The queued Yes answers the booking question. That question is titled "Verbuchung" and has
    // Cancel as its default button; Yes credits 1.5 days, so 2 becomes 3.5.
    u.dialoge.antworten << QMessageBox::Yes;
    QVERIFY(d.StundenVerbuchen());
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Verbuchung"));
    QCOMPARE(u.dialoge.meldungen.first().standard, QMessageBox::Cancel);
    QCOMPARE(testdatenbank::personLesen(datei(), 2).Urlaubsanspruch[1], 3.5F);
    QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("verbucht"));
    d.EintragWaehlen(0);
    // Once the entry is booked, its hours can no longer be edited.
    QVERIFY(!teil(d, QStringLiteral("txt_Stunden"))->isEnabled());
    QVERIFY(!d.StundenVerbuchen());
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Diese Überstunden sind bereits verbucht."));

    // Closing with unsaved input asks; the hours of a working day are kept.
    d.EintragWaehlen(1);
    QTest::keyClicks(stunden, QStringLiteral("3"));
    teil<QComboBox>(d, QStringLiteral("Combo_SollStunden"))->setEditText(QStringLiteral("7"));
    // No keeps the dialog open, and Schliessen returns false. Yes closes it, and the target hours
    // of 7 end up in the settings under Tools/SollHour.
    u.dialoge.antworten << QMessageBox::No;
    QVERIFY(!d.Schliessen());
    u.dialoge.antworten << QMessageBox::Yes;
    QVERIFY(d.Schliessen());
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("SollHour")),
             QStringLiteral("7"));
}

void TestUeberstundendialoge::ohneAuftragUndBuchungsrecht()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    u.zugriff.StufeSetzen(4);
    Ueberstundenverwaltung d(kontext(u, *f), {QStringLiteral("Berg, Anna")});
    // At level 4 the booking button is disabled. Clicking it still puts the level it needs into
    // status-bar panel 5 of the main window.
    QVERIFY(!teil(d, QStringLiteral("cmd_Verbuchen"))->isEnabled());
    // The greyed button says which level books.
    QTest::mouseClick(teil(d, QStringLiteral("cmd_Verbuchen")), Qt::LeftButton);
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(5)"))->text(),
             QStringLiteral("Keine Berechtigung: Änderungen erfordern Stufe 6."));
    teil<QComboBox>(d, QStringLiteral("Name_Überstunden"))->setCurrentIndex(0);
    d.PersonWaehlen();
    // No entry is chosen yet, so storing, deleting and clicking the date each give the same hint:
    // three identical messages.
    QVERIFY(!d.Uebernehmen());
    QVERIFY(!d.Loeschen());
    emit teil<Datumsfeld>(d, QStringLiteral("txt_Tag"))->geklickt();
    QCOMPARE(texte(u.dialoge), QStringList(3, QStringLiteral("Es ist kein Auftrag in Bearbeitung.")));
    // Storing works at level 4; the deletion asks first.
    d.EintragWaehlen(0);
    u.dialoge.daten << QDate(2025, 11, 3);
    emit teil<Datumsfeld>(d, QStringLiteral("txt_Tag"))->geklickt();
    teil<QLineEdit>(d, QStringLiteral("txt_Stunden"))->setText(QStringLiteral("2,5"));
    QVERIFY(d.Uebernehmen());
    d.EintragWaehlen(0);
    u.dialoge.antworten << QMessageBox::Yes;
    QVERIFY(d.Loeschen());
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"));
    // After the confirmed deletion, the date of slot 0 in record 2 is empty.
    QVERIFY(kodierung::istLeer(testdatenbank::personLesen(datei(), 2).UeberstundenDatum[0]));
}

void TestUeberstundendialoge::stundenOhneTag()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    Ueberstundenverwaltung d(kontext(u, *f), {QStringLiteral("Berg, Anna")});
    teil<QComboBox>(d, QStringLiteral("Name_Überstunden"))->setCurrentIndex(0);
    d.PersonWaehlen();
    auto* stunden = teil<QLineEdit>(d, QStringLiteral("txt_Stunden"));
    auto* tag = teil<Datumsfeld>(d, QStringLiteral("txt_Tag"));
    auto* liste = teil<QTreeWidget>(d, QStringLiteral("ListView_Überstunden"));

    // Hours typed into a free entry without a day: neither "Übernehmen" nor booking (twice) stores or credits.
    d.EintragWaehlen(0);
    stunden->setText(QStringLiteral("12"));
    QVERIFY(!d.Uebernehmen());
    // Two Yes answers are queued in case booking asks. All three messages are still the day hint,
    // so no question is shown and nothing is credited: the value stays 2.
    u.dialoge.antworten << QMessageBox::Yes << QMessageBox::Yes;
    QVERIFY(!d.StundenVerbuchen());
    QVERIFY(!d.StundenVerbuchen());
    QCOMPARE(texte(u.dialoge), QStringList(3, QStringLiteral("Geben Sie zuvor den Tag der Überstunden ein.")));
    QCOMPARE(testdatenbank::personLesen(datei(), 2).Urlaubsanspruch[1], 2.0F);
    QCOMPARE(teil<QLineEdit>(d, QStringLiteral("txt_Status"))->text(), QStringLiteral("nicht belegt"));

    // A stored entry whose date is removed in the picker keeps its date and hours in the file.
    u.dialoge.daten << QDate(2025, 11, 3);
    emit tag->geklickt();
    QVERIFY(d.Uebernehmen());
    d.EintragWaehlen(0);
    // A null date from the picker clears the field. The 12 hours typed earlier are still in the
    // hours field, so the refusal shows that the stored date and hours survive.
    u.dialoge.daten << QDate();
    emit tag->geklickt();
    QVERIFY(tag->datum().isNull());
    QVERIFY(!d.Uebernehmen());
    const PersonDatensatz p = testdatenbank::personLesen(datei(), 2);
    QCOMPARE(p.UeberstundenDatum[0].date(), QDate(2025, 11, 3));
    QCOMPARE(p.UeberstundenStunden[0], 12.0F);
    QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("offen"));
}

void TestUeberstundendialoge::brueckentageZweimal()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    BrueckentageDialog d(kontext(u, *f));
    // Storing without a start date is refused with a date hint.
    QVERIFY(!d.Uebernehmen());
    QCOMPARE(texte(u.dialoge), QStringList{QStringLiteral("Tragen Sie den Datum ein.")});
    // The two dates are handed out in click order, first to Von and then to Bis.
    u.dialoge.daten << QDate(2025, 12, 29) << QDate(2025, 12, 31);
    emit teil<Datumsfeld>(d, QStringLiteral("txt_Von"))->geklickt();
    emit teil<Datumsfeld>(d, QStringLiteral("txt_Bis"))->geklickt();
    // 29 to 31 December 2025 counts three days, since there is no holiday in that range.
    QCOMPARE(teil<QLineEdit>(d, QStringLiteral("txt_AnzahlTage"))->text(), QStringLiteral("3"));
    // Choosing Option_Als(0) enables the cost-centre field and disables the reason, and the
    // confirmation text then speaks of "Urlaubsantrag".
    teil<QRadioButton>(d, QStringLiteral("Option_Als(0)"))->setChecked(true);
    QVERIFY(teil(d, QStringLiteral("txt_Kostenstelle"))->isEnabled());
    QVERIFY(!teil(d, QStringLiteral("Text_Grund"))->isEnabled());

    u.dialoge.meldungen.clear();
    u.dialoge.antworten << QMessageBox::Yes;
    QVERIFY(d.Uebernehmen());
    QCOMPARE(u.dialoge.meldungen.first().text,
             QStringLiteral("Sind Sie sich sicher, dass jetzt Brückentage bei ALLEN Personen als \"Urlaubsantrag\" "
                            "verbucht werden soll?"));
    // The title marks the run as taken over, and record 3 gets 3 days.
    QCOMPARE(d.windowTitle(), QStringLiteral("Brückentage (übernommen)"));
    QCOMPARE(testdatenbank::personLesen(datei(), 3).UrlaubTage[0], 3.0F);

    // The second run asks first; No stores nothing more, Yes enters the period again.
    u.dialoge.meldungen.clear();
    u.dialoge.antworten << QMessageBox::No;
    QVERIFY(!d.Uebernehmen());
    QCOMPARE(u.dialoge.meldungen.first().text,
             QStringLiteral("Wollen Sie das Speichern zum 2 mal ausführen?\n(Doppelte Eintäge!)"));
    // One Yes confirms the repeat and the second confirms the booking. The period then goes into
    // slot 1 of record 2.
    u.dialoge.antworten << QMessageBox::Yes << QMessageBox::Yes;
    QVERIFY(d.Uebernehmen());
    QCOMPARE(testdatenbank::personLesen(datei(), 2).UrlaubVon[1], kodierung::datum(2025, 12, 29));
}

void TestUeberstundendialoge::genehmigungNachEinstellung()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& k) { k.AdminOptionen[4] = 1; }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    // Each dialog is built after its level is set. With AdminOptionen[4] on, CheckQuit(0) is
    // disabled at level 5 and enabled at level 6.
    u.zugriff.StufeSetzen(5);
    BrueckentageDialog fuenf(kontext(u, *f));
    QVERIFY(!teil(fuenf, QStringLiteral("CheckQuit(0)"))->isEnabled());
    u.zugriff.StufeSetzen(6);
    BrueckentageDialog sechs(kontext(u, *f));
    QVERIFY(teil(sechs, QStringLiteral("CheckQuit(0)"))->isEnabled());
}

QTEST_MAIN(TestUeberstundendialoge)
#include "tst_ueberstundendialoge.moc"
