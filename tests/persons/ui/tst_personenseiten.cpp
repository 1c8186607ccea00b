/*
 * Exercises the person pages of the main window and the part-time dialog TeilzeitSetzen through
 * their widgets, looked up by object name, on a fresh two-person database for each test.
 * Arbeitsumgebung opens a connected window whose dialogs are answered from queues: dates come from
 * dialoge.daten and message box answers from dialoge.antworten, while shown messages are recorded
 * in dialoge.meldungen. The tests type, click and emit signals, then check labels, lamps and name
 * lists. They read records back with satzLesen, outside the program's own reading. Where input
 * must be refused, the file bytes are compared before and after.
 */
#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "core/Crypto.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/NamensListe.h"
#include "persons/ui/TeilzeitSetzen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Finds the lamp named KontrollLampe(i). In these tests lamp 0 follows the new-person page and
// lamp 1 the change page.
KontrollLampe::Zustand lampe(Urlaubsplan& f, int i)
{
    return f.findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(%1)").arg(i))->zustand();
}

// Collects the item texts in list order, so comparing with a QStringList also checks the sorting.
QStringList namen(Urlaubsplan& f, const QString& liste)
{
    auto* l = f.findChild<NamensListe*>(liste);
    QStringList n;
    for (int i = 0; i < l->count(); ++i)
        n << l->itemText(i);
    return n;
}

// Reads a person's record straight from the file, apart from the program's own code paths.
std::optional<PersonDatensatz> satzLesen(const QString& datei, const QString& name)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray alles = f.readAll();
    // Reads whole records at every multiple of the fixed stride, starting one stride in, and stops
    // when a full record no longer fits. It returns the first record whose name, through
    // Crypto::Klartext, matches exactly. A file that can't be opened or a missing match gives
    // std::nullopt.
    for (qsizetype pos = 19780; pos + PersonDatensatz::Groesse <= alles.size(); pos += 19780) {
        const PersonDatensatz p = satzfelder::personLesen(alles.mid(pos, PersonDatensatz::Groesse));
        if (Crypto::Klartext(p.Name) == name)
            return p;
    }
    return std::nullopt;
}

// Answers the next modal dialog of the given type, once it is shown.
template <class Dialog, class Aktion> void beimDialog(Aktion aktion)
{
    // Must be set up before the click that opens the dialog. The zero timer fires inside the
    // dialog's own event loop, once the dialog is the active modal widget. The action is copied
    // into the timer's lambda.
    QTimer::singleShot(0, [aktion] {
        auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        aktion(*d);
    });
}

} // namespace

class TestPersonenseiten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void neuePersonAnlegen();
    void anlegenAbgewiesen_data();
    void anlegenAbgewiesen();
    void eingabeMarkiertUndFiltert();
    void aendernUndUmbenennen();
    void umbenennenAufVorhandenenNamen();
    void leeresDatumBehaeltGespeichertes();
    void datumswahlBeginnt_data();
    void datumswahlBeginnt();
    void arbeitstageDialog();
    void arbeitstageUeberDieSeiten();
    void personEntfernen_data();
    void personEntfernen();
    void ungesicherteEingabeFragt();
    void ruecksetzenUeberDieSeite();

private:
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    QString datei() const { return pfad(QStringLiteral("firma.upd")); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestPersonenseiten::initTestCase()
{
    // The pages speak German whatever the system is set to: "3,5", never "3.5".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPersonenseiten::init()
{
    // A new directory for each test keeps one test's files out of the next.
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    // Krause is created first and gets number 1, which aendernUndUmbenennen reads as "-1". Krause
    // carries "Lager", which appears in Aendern_Daten(8). Arndt has no extra data.
    QVERIFY(testdatenbank::erstellen(datei(), {{QStringLiteral("Krause, Tim"), QStringLiteral("Lager"), {}},
                                               {QStringLiteral("Arndt, Lea"), {}, {}}}));
}

void TestPersonenseiten::neuePersonAnlegen()
{
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    QVERIFY(f->istVerbunden());
    // With two persons stored, the next number shown after the dash is 3.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Neu_ID"))->text().section(u'-', 1), QStringLiteral("3"));

    // The spaces around the name are typed on purpose: satzLesen later finds "Zeller, Ina" by
    // exact match, which shows the stored name is trimmed.
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Name")), QStringLiteral("  Zeller, Ina "));
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Daten(4)")), QStringLiteral("Kassel"));
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Daten(6)")), QStringLiteral("ina@example.org"));
    // "1,5" uses the pages' comma, and the empty fourth field is stored as 0. The sum label adds
    // the first three: 30 + 2 + 1,5 = 33,5.
    const QList<QString> anspruch = {QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("1,5"), QString()};
    for (int i = 0; i < 4; ++i)
        QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Urlaubsdaten(%1)").arg(i)), anspruch[i]);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Neu_UrlaubSumme"))->text(),
             QStringLiteral("Gesamturlaub  33,5"));
    // Queued before the click, because clicking the date field opens the date dialog, which takes
    // this date.
    u.dialoge.daten.enqueue(QDate(1990, 4, 17));
    QTest::mouseClick(f->findChild<Datumsfeld*>(QStringLiteral("Neu_Datum(0)")), Qt::LeftButton);
    // The tick leaves lamp 0 yellow until the save turns it green.
    QTest::mouseClick(f->findChild<QCheckBox*>(QStringLiteral("Check_NeuEinzugsermächtigung")), Qt::LeftButton);
    QCOMPARE(lampe(*f, 0), KontrollLampe::Zustand::Gelb);

    // Every list learns of the new person from one read of the names.
    QSignalSpy gelesen(&f->namensmodell(), &QAbstractItemModel::modelReset);
    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuSpeichern"))->click();
    QCOMPARE(gelesen.count(), 1);
    // QVERIFY2 prints the first recorded message, if there is one, to explain a failure.
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));

    const auto satz = satzLesen(datei(), QStringLiteral("Zeller, Ina"));
    QVERIFY(satz);
    QCOMPARE(satz->PersonNr, 3);
    QCOMPARE(Crypto::Klartext(satz->Stammdaten[4]), QStringLiteral("Kassel"));
    QCOMPARE(Crypto::Klartext(satz->Email), QStringLiteral("ina@example.org"));
    QCOMPARE(satz->Urlaubsanspruch[2], 1.5f);
    QCOMPARE(satz->Urlaubsanspruch[3], 0.0f);
    QCOMPARE(satz->Geburtstag.date(), QDate(1990, 4, 17));
    QVERIFY(satz->Einzugsermaechtigung);
    // The working days were never touched on the page, so these are the first seven places of
    // 011111000, the pattern the new-person page starts with.
    QCOMPARE(satz->Arbeitstage, (std::array<quint8, 7>{0, 1, 1, 1, 1, 1, 0}));

    // The page is empty again, every list knows the new person, and the next number is shown.
    QVERIFY(f->findChild<QLineEdit*>(QStringLiteral("Neu_Name"))->text().isEmpty());
    QVERIFY(f->findChild<QLineEdit*>(QStringLiteral("Neu_Urlaubsdaten(0)"))->text().isEmpty());
    QCOMPARE(namen(*f, QStringLiteral("Name_Urlaub")),
             QStringList({QStringLiteral("Arndt, Lea"), QStringLiteral("Krause, Tim"), QStringLiteral("Zeller, Ina")}));
    // After saving, the shown number moves on to 4.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Neu_ID"))->text().section(u'-', 1), QStringLiteral("4"));
    QCOMPARE(lampe(*f, 0), KontrollLampe::Zustand::Gruen);
}

void TestPersonenseiten::anlegenAbgewiesen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");
    // A blank name gets one message with an empty title. A name equal to an existing one after
    // trimming gets the Doppelname message.
    QTest::newRow("ohne Namen") << "   "
                                << ""
                                << "Geben Sie einen Namen ein.";
    QTest::newRow("vorhandener Name mit Leerzeichen")
        << " Arndt, Lea "
        << "Doppelname"
        << "Die Person Arndt, Lea ist bereit in der Datenbank. Der Name kann nicht mehrmals vergeben werden!";
}

void TestPersonenseiten::anlegenAbgewiesen()
{
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(QString, text);
    // The raw bytes before the attempt; a refusal must leave them unchanged.
    QFile vorher(datei());
    QVERIFY(vorher.open(QIODevice::ReadOnly));
    const QByteArray bytes = vorher.readAll();
    vorher.close();

    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Name")), name);
    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuSpeichern"))->click();
    QVERIFY(!u.dialoge.meldungen.isEmpty());
    QCOMPARE(u.dialoge.meldungen.first().titel, titel);
    QCOMPARE(u.dialoge.meldungen.first().text, text);
    // Only the duplicate case checks for the second message and the red lamp.
    if (!titel.isEmpty()) {
        // A refused name is followed by the shared failure message and a red lamp.
        QCOMPARE(u.dialoge.meldungen.size(), 2);
        QVERIFY(u.dialoge.meldungen.last().text.startsWith(QStringLiteral("Daten wurden nicht")));
        QCOMPARE(lampe(*f, 0), KontrollLampe::Zustand::Rot);
    }
    QVERIFY(vorher.open(QIODevice::ReadOnly));
    QCOMPARE(vorher.readAll(), bytes);
}

void TestPersonenseiten::eingabeMarkiertUndFiltert()
{
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* anspruch = f->findChild<QLineEdit*>(QStringLiteral("Neu_Urlaubsdaten(1)"));
    // The input filter keeps only digits and the comma: "1a2,5x%" becomes "12,5".
    QTest::keyClicks(anspruch, QStringLiteral("1a2,5x%"));
    QCOMPARE(anspruch->text(), QStringLiteral("12,5"));
    QCOMPARE(lampe(*f, 0), KontrollLampe::Zustand::Gelb);

    // Without a chosen person the change page takes no keys and no lamp turns yellow.
    auto* wohnort = f->findChild<QLineEdit*>(QStringLiteral("Aendern_Daten(4)"));
    QTest::keyClicks(wohnort, QStringLiteral("Bonn"));
    QVERIFY(wohnort->text().isEmpty());
    QCOMPARE(lampe(*f, 1), KontrollLampe::Zustand::Grau);
}

void TestPersonenseiten::aendernUndUmbenennen()
{
    // Entry 3 of 1234.5 shows that no thousands separator appears and that entry 3 stays out of
    // the sum: 30 + 0 + 3,5 = 33,5.
    QVERIFY(testdatenbank::personAendern(datei(), 2,
                                         [](PersonDatensatz& p) { p.Urlaubsanspruch = {30, 0, 3.5F, 1234.5F, 0}; }));
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* alt = f->findChild<NamensListe*>(QStringLiteral("Aender_NameOld"));
    alt->setCurrentIndex(alt->findText(QStringLiteral("Krause, Tim")));
    // setCurrentIndex alone doesn't emit activated, which Qt sends only on a user's choice, so the
    // test emits it to load the person onto the page.
    emit alt->activated(alt->currentIndex());
    auto* neu = f->findChild<QLineEdit*>(QStringLiteral("Aender_NameNew"));
    QCOMPARE(neu->text(), QStringLiteral("Krause, Tim"));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Aendern_Daten(8)"))->text(), QStringLiteral("Lager"));
    QVERIFY(f->findChild<QLabel*>(QStringLiteral("Aendern_ID"))->text().endsWith(QStringLiteral("-1")));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Aendern_Urlaubsdaten(2)"))->text(), QStringLiteral("3,5"));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Aendern_Urlaubsdaten(3)"))->text(), QStringLiteral("1234,5"));
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Aendern_Summe"))->text(), QStringLiteral("Gesamturlaub  33,5"));

    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Aendern_Daten(4)")), QStringLiteral("Bonn"));
    QCOMPARE(lampe(*f, 1), KontrollLampe::Zustand::Gelb);
    // The rename and the field change are saved together with one click.
    neu->setText(QStringLiteral("Krause-Berg, Tim"));
    QSignalSpy gelesen(&f->namensmodell(), &QAbstractItemModel::modelReset);
    f->findChild<QPushButton*>(QStringLiteral("cmd_AendernSpeichern"))->click();
    QCOMPARE(gelesen.count(), 1);
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));

    // The old name no longer has a record, and the new one keeps PersonNr 1.
    QVERIFY(!satzLesen(datei(), QStringLiteral("Krause, Tim")));
    const auto satz = satzLesen(datei(), QStringLiteral("Krause-Berg, Tim"));
    QVERIFY(satz);
    QCOMPARE(satz->PersonNr, 1);
    QCOMPARE(Crypto::Klartext(satz->Stammdaten[4]), QStringLiteral("Bonn"));
    QCOMPARE(namen(*f, QStringLiteral("Name_Löschen")),
             QStringList({QStringLiteral("Arndt, Lea"), QStringLiteral("Krause-Berg, Tim")}));
    // The renamed person is no longer chosen: the page is empty.
    QVERIFY(neu->text().isEmpty());
    QCOMPARE(lampe(*f, 1), KontrollLampe::Zustand::Gruen);
}

void TestPersonenseiten::umbenennenAufVorhandenenNamen()
{
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* alt = f->findChild<NamensListe*>(QStringLiteral("Aender_NameOld"));
    alt->setCurrentIndex(alt->findText(QStringLiteral("Krause, Tim")));
    emit alt->activated(alt->currentIndex());
    f->findChild<QLineEdit*>(QStringLiteral("Aender_NameNew"))->setText(QStringLiteral("Arndt, Lea"));
    f->findChild<QPushButton*>(QStringLiteral("cmd_AendernSpeichern"))->click();
    // The refusal quotes the wanted name. The old record stays, and lamp 1 turns red.
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Doppelname"));
    QCOMPARE(u.dialoge.meldungen.first().text,
             QStringLiteral("Der Name \"Arndt, Lea\" ist bereit in der Datenbank vorhanden. Ein Name kann nicht "
                            "mehrmals vergeben werden!"));
    QVERIFY(satzLesen(datei(), QStringLiteral("Krause, Tim")));
    QCOMPARE(lampe(*f, 1), KontrollLampe::Zustand::Rot);
}

void TestPersonenseiten::leeresDatumBehaeltGespeichertes()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz&) {}));
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* alt = f->findChild<NamensListe*>(QStringLiteral("Aender_NameOld"));
    alt->setCurrentIndex(alt->findText(QStringLiteral("Arndt, Lea")));
    emit alt->activated(alt->currentIndex());
    auto* geburtstag = f->findChild<Datumsfeld*>(QStringLiteral("Aendern_Datum(0)"));
    // First, a birthday is saved through the date dialog.
    u.dialoge.daten.enqueue(QDate(1985, 2, 3));
    QTest::mouseClick(geburtstag, Qt::LeftButton);
    f->findChild<QPushButton*>(QStringLiteral("cmd_AendernSpeichern"))->click();
    QCOMPARE(satzLesen(datei(), QStringLiteral("Arndt, Lea"))->Geburtstag.date(), QDate(1985, 2, 3));

    // Activating again reloads the person from the file, so the field shows the stored date as
    // 03.02.1985.
    emit alt->activated(alt->currentIndex());
    QCOMPARE(geburtstag->text(), QStringLiteral("03.02.1985"));
    u.dialoge.daten.enqueue(QDate()); // emptied in the date choice
    QTest::mouseClick(geburtstag, Qt::LeftButton);
    QVERIFY(geburtstag->text().isEmpty());
    // Saving with the field empty keeps 3 February 1985 in the file: an empty date does not
    // overwrite a stored one.
    f->findChild<QPushButton*>(QStringLiteral("cmd_AendernSpeichern"))->click();
    QCOMPARE(satzLesen(datei(), QStringLiteral("Arndt, Lea"))->Geburtstag.date(), QDate(1985, 2, 3));
}

void TestPersonenseiten::datumswahlBeginnt_data()
{
    // Birth date and employment start open 25 years before the clock, 13.12.2026 → 13.12.2001. The
    // contract end opens one year ahead, 13.12.2027.
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("start");
    // The clock of the workstation says 13.12.2026.
    QTest::newRow("Geburtstag") << 0 << QDate(2001, 12, 13);
    QTest::newRow("beschäftigt seit") << 1 << QDate(2001, 12, 13);
    QTest::newRow("Vertrag bis") << 2 << QDate(2027, 12, 13);
}

void TestPersonenseiten::datumswahlBeginnt()
{
    QFETCH(int, index);
    QFETCH(QDate, start);
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* feld = f->findChild<Datumsfeld*>(QStringLiteral("Neu_Datum(%1)").arg(index));
    u.dialoge.daten.enqueue(std::nullopt); // cancelled: nothing changes
    QTest::mouseClick(feld, Qt::LeftButton);
    // Each click records one request with the field's name, its start date and an optional range
    // start.
    QCOMPARE(u.dialoge.datumsanfragen.size(), 1);
    const Datumsanfrage& anfrage = u.dialoge.datumsanfragen.constFirst();
    QCOMPARE(anfrage.elementName, QStringLiteral("Neu_Datum(%1)").arg(index));
    QCOMPARE(anfrage.start, start);
    QVERIFY(!anfrage.von.isValid()); // no person field is the end of a range
    QVERIFY(feld->text().isEmpty());
    QCOMPARE(lampe(*f, 0), KontrollLampe::Zustand::Grau);
    // A set field starts on its own date.
    u.dialoge.daten.enqueue(QDate(2020, 1, 31));
    // The first click sets 31.01.2020 from the queue, and the second click's request then starts
    // on that date.
    QTest::mouseClick(feld, Qt::LeftButton);
    QTest::mouseClick(feld, Qt::LeftButton);
    QCOMPARE(u.dialoge.datumsanfragen.last().start, QDate(2020, 1, 31));
}

void TestPersonenseiten::arbeitstageDialog()
{
    TestDialoge dialoge;
    Einstellungen einstellungen(m_ordner->filePath(QStringLiteral("e.ini")));
    TeilzeitSetzen d(dialoge, einstellungen);
    // The nine places belong to boxes Check_Tage(1) to (9); box i stands for place i − 1. Boxes 8
    // and 9 are the half days of Saturday and Sunday. A half-day box is enabled only while its day
    // is ticked: Saturday is place 6 and Sunday place 0.
    d.setMuster(QStringLiteral("011111000"));
    auto* samstag = d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(7)"));
    auto* halberSamstag = d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(8)"));
    auto* halberSonntag = d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(9)"));
    QVERIFY(!halberSamstag->isEnabled());
    // Ticking Saturday sets place 6, and its half box sets place 7: 011111000 → 011111110.
    samstag->setChecked(true);
    QVERIFY(halberSamstag->isEnabled());
    halberSamstag->setChecked(true);
    QCOMPARE(d.muster(), QStringLiteral("011111110"));
    // Unticking Saturday disables its half-day box but keeps the tick.
    samstag->setChecked(false);
    QVERIFY(!halberSamstag->isEnabled());
    QCOMPARE(d.muster(), QStringLiteral("011111010"));
    // cmd_Alle ticks all seven days and leaves the half-day places as they were: 011111010 →
    // 111111110. With Sunday ticked, its half box becomes enabled.
    d.findChild<QPushButton*>(QStringLiteral("cmd_Alle"))->click();
    QCOMPARE(d.muster(), QStringLiteral("111111110"));
    QVERIFY(halberSonntag->isEnabled());

    // A pattern set from outside follows the same rule.
    d.setMuster(QStringLiteral("100000001"));
    QVERIFY(halberSonntag->isEnabled() && halberSonntag->isChecked());
    QVERIFY(!halberSamstag->isEnabled());

    // Without a target the choice cannot be taken.
    d.findChild<QPushButton*>(QStringLiteral("cmd_Save"))->click();
    QCOMPARE(dialoge.meldungen.size(), 1);
    QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("Error, konnte Tage nicht zuordnen"));
    // Besides the message, the dialog ends rejected.
    QCOMPARE(d.result(), int(QDialog::Rejected));

    // For a login that may not store the person the pattern is only shown; allowed again, the half-day
    // rule holds as before.
    d.setMuster(QStringLiteral("000000100"));
    d.setNurLesen(true);
    // All nine boxes are disabled while the dialog is read-only.
    for (int i = 1; i <= 9; ++i)
        QVERIFY2(!d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(%1)").arg(i))->isEnabled(),
                 qPrintable(QString::number(i)));
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("cmd_Alle"))->isEnabled());
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("cmd_Save"))->isEnabled());
    d.setNurLesen(false);
    // Back in edit mode, only the half box of a ticked day is enabled: 000000100 ticks Saturday
    // but not Sunday.
    QVERIFY(samstag->isEnabled() && halberSamstag->isEnabled());
    QVERIFY(!halberSonntag->isEnabled());
    QVERIFY(d.findChild<QPushButton*>(QStringLiteral("cmd_Save"))->isEnabled());
}

void TestPersonenseiten::arbeitstageUeberDieSeiten()
{
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    // Without a chosen person the button only reports that no name was chosen.
    f->findChild<QPushButton*>(QStringLiteral("cmd_TeilZeit_Ändern"))->click();
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Es wurde noch kein Name gewählt."));

    auto* alt = f->findChild<NamensListe*>(QStringLiteral("Aender_NameOld"));
    alt->setCurrentIndex(alt->findText(QStringLiteral("Arndt, Lea")));
    emit alt->activated(alt->currentIndex());
    // Arndt was created with no working days, so the dialog opens at 000000000. cmd_Alle gives
    // 111111100, unticking box 1 gives 011111100, and box 8 adds the Saturday half day: 011111110.
    beimDialog<TeilzeitSetzen>([](TeilzeitSetzen& d) {
        QCOMPARE(d.muster(), QStringLiteral("000000000"));
        d.findChild<QPushButton*>(QStringLiteral("cmd_Alle"))->click();
        d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(1)"))->setChecked(false);
        d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(8)"))->setChecked(true);
        d.findChild<QPushButton*>(QStringLiteral("cmd_Save"))->click();
    });
    f->findChild<QPushButton*>(QStringLiteral("cmd_TeilZeit_Ändern"))->click();
    // The label shows the chosen pattern, and lamp 1 turns yellow.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Status_ArbeitstageÄndern"))->text(), QStringLiteral("011111110"));
    QCOMPARE(lampe(*f, 1), KontrollLampe::Zustand::Gelb);
    // Nothing is written before "Übernehmen".
    QCOMPARE(satzLesen(datei(), QStringLiteral("Arndt, Lea"))->Arbeitstage[6], quint8(0));
    f->findChild<QPushButton*>(QStringLiteral("cmd_AendernSpeichern"))->click();
    const auto satz = satzLesen(datei(), QStringLiteral("Arndt, Lea"));
    // Places 0 to 6 become Arbeitstage, and places 7 and 8 become Halbtag, Saturday first.
    QCOMPARE(satz->Arbeitstage, (std::array<quint8, 7>{0, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(satz->Halbtag, (std::array<quint8, 2>{1, 0}));

    // Cancelled on the new-person page: the pattern stays.
    beimDialog<TeilzeitSetzen>([](TeilzeitSetzen& d) {
        d.findChild<QCheckBox*>(QStringLiteral("Check_Tage(2)"))->setChecked(false);
        d.findChild<QPushButton*>(QStringLiteral("cmd_Abbruch"))->click();
    });
    f->findChild<QPushButton*>(QStringLiteral("cmd_Teilzeit"))->click();
    // 011111000 is the pattern the new-person page starts with, left as it was by the cancelled
    // dialog.
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("Status_Arbeitstage"))->text(), QStringLiteral("011111000"));
}

void TestPersonenseiten::personEntfernen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::newRow("Ja") << int(QMessageBox::Yes);
    QTest::newRow("Nein") << int(QMessageBox::No);
}

void TestPersonenseiten::personEntfernen()
{
    // Each row queues its answer for the confirmation box.
    QFETCH(int, antwort);
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    f->findChild<QPushButton*>(QStringLiteral("cmd_PersonLöschen"))->click();
    // takeFirst drops the first message, so first() below is the confirmation.
    QCOMPARE(u.dialoge.meldungen.takeFirst().text, QStringLiteral("Wählen Sie den zu löschenden Namen aus."));

    auto* liste = f->findChild<NamensListe*>(QStringLiteral("Name_Löschen"));
    liste->setCurrentIndex(liste->findText(QStringLiteral("Arndt, Lea")));
    u.dialoge.antworten.enqueue(QMessageBox::StandardButton(antwort));
    QSignalSpy gelesen(&f->namensmodell(), &QAbstractItemModel::modelReset);
    f->findChild<QPushButton*>(QStringLiteral("cmd_PersonLöschen"))->click();
    const auto& frage = u.dialoge.meldungen.first();
    QCOMPARE(frage.text, QStringLiteral("Sind Sie sich wirklich sicher, daß die Person \"Arndt, Lea\" gelöscht werden "
                                        "soll?"));
    // The confirmation is shown with No as its default button.
    QCOMPARE(frage.standard, QMessageBox::No);
    const bool weg = antwort == QMessageBox::Yes;
    QCOMPARE(!satzLesen(datei(), QStringLiteral("Arndt, Lea")), weg);
    QVERIFY(satzLesen(datei(), QStringLiteral("Krause, Tim")));
    QCOMPARE(namen(*f, QStringLiteral("Name_Urlaub")).contains(QStringLiteral("Arndt, Lea")), !weg);
    // anzahlSaetze derives the record count from the file size. It drops from 3 to 2 only when the
    // person is deleted, so the file gets shorter.
    QCOMPARE(DatenZugriff::anzahlSaetze(QFileInfo(datei()).size()), weg ? 2 : 3);
    // Only an actual deletion reloads the name model.
    QCOMPARE(gelesen.count(), weg ? 1 : 0);
}

void TestPersonenseiten::ungesicherteEingabeFragt()
{
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    // A yellow lamp 3 stands for unsaved input on another page, so saving a new person asks first.
    f->setLampe(3, KontrollLampe::Zustand::Gelb);
    QTest::keyClicks(f->findChild<QLineEdit*>(QStringLiteral("Neu_Name")), QStringLiteral("Neu, Nina"));
    // Answering No stops the save: nothing is written, and the typed name stays.
    u.dialoge.antworten.enqueue(QMessageBox::No);
    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuSpeichern"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text,
             QStringLiteral("Es sind noch nicht alle Anträge bzw. Aufgaben gespeichert. Wenn Sie fortfahren, gehen "
                            "diese Daten verloren.\nWollen Sie fortfahren?"));
    QVERIFY(!satzLesen(datei(), QStringLiteral("Neu, Nina")));
    QCOMPARE(f->findChild<QLineEdit*>(QStringLiteral("Neu_Name"))->text(), QStringLiteral("Neu, Nina"));
}

void TestPersonenseiten::ruecksetzenUeberDieSeite()
{
    // 30 days of entitlement with 5 taken from 1.7.2025 gives a rest of 25.
    QVERIFY(testdatenbank::personAendern(datei(), 2, [](PersonDatensatz& p) {
        p.UrlaubVon[0] = kodierung::datum(2025, 7, 1);
        p.UrlaubTage[0] = 5;
        p.Urlaubsanspruch = {30, 0, 0, 0, 0};
    }));
    Arbeitsumgebung u(pfad(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    // The vacation page shows the person; the reset below clears that entry and the page follows.
    auto* urlaub = f->findChild<NamensListe*>(QStringLiteral("Name_Urlaub"));
    urlaub->setCurrentIndex(urlaub->findText(QStringLiteral("Krause, Tim")));
    emit urlaub->activated(urlaub->currentIndex());
    QCOMPARE(f->findChild<Datumsfeld*>(QStringLiteral("txt_UrlaubVon(0)"))->datum(), QDate(2025, 7, 1));

    // Option 0 enables option 1, which stays disabled until then.
    auto* rest = f->findChild<QCheckBox*>(QStringLiteral("Check_ProgrammOption(0)"));
    auto* frage = f->findChild<QCheckBox*>(QStringLiteral("Check_ProgrammOption(1)"));
    QVERIFY(!frage->isEnabled());
    rest->click();
    QVERIFY(frage->isEnabled());
    frage->click();
    // Option 3 is written to the settings as soon as it is clicked, under
    // Einstellung/Check_ProgrammOption3.
    f->findChild<QCheckBox*>(QStringLiteral("Check_ProgrammOption(3)"))->click();
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Einstellung"), QStringLiteral("Check_ProgrammOption3")),
             QStringLiteral("1"));

    auto* reset = f->findChild<QPushButton*>(QStringLiteral("cmd_Reset(0)"));
    QVERIFY(reset->isEnabled());
    // With no name chosen in Name_Rücksetzen, the reset only asks for one.
    reset->click();
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Wählen Sie zuvor einen Namen aus."));
    auto* namen = f->findChild<NamensListe*>(QStringLiteral("Name_Rücksetzen"));
    namen->setCurrentIndex(namen->findText(QStringLiteral("Krause, Tim")));
    u.dialoge.meldungen.clear();
    // Two Yes answers: the first confirms the reset, and the second answers the rest question,
    // whose default is Cancel.
    u.dialoge.antworten << QMessageBox::Yes << QMessageBox::Yes;
    reset->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen[0].text,
             QStringLiteral("Sind Sie sich sicher, daß bei \"Krause, Tim\" eine Rückstellung erfolgen soll?"));
    QCOMPARE(u.dialoge.meldungen[1].titel, QStringLiteral("Resturlaub Bestätigung"));
    QVERIFY(u.dialoge.meldungen[1].text.startsWith(
        QStringLiteral("Krause, Tim, verfügt über einen Resturlaub von 25 Tag(en).")));
    QCOMPARE(u.dialoge.meldungen[1].standard, QMessageBox::Cancel);
    const PersonDatensatz p = testdatenbank::personLesen(datei(), 2);
    // The rest of 25 is stored and the vacation entry is cleared. The vacation page, still showing
    // Krause, clears its date too.
    QCOMPARE(p.Urlaubsanspruch[2], 25.0F);
    QVERIFY(kodierung::istLeer(p.UrlaubVon[0]));
    QVERIFY(f->findChild<Datumsfeld*>(QStringLiteral("txt_UrlaubVon(0)"))->datum().isNull());

    // A new window restores the options with their enabling.
    auto g = u.fenster();
    QVERIFY(g->findChild<QCheckBox*>(QStringLiteral("Check_ProgrammOption(1)"))->isChecked());
    QVERIFY(g->findChild<QCheckBox*>(QStringLiteral("Check_ProgrammOption(1)"))->isEnabled());
    QVERIFY(!g->findChild<QComboBox*>(QStringLiteral("Combo_ResetJahrgang"))->isEnabled());
}

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestPersonenseiten)
#include "tst_personenseiten.moc"
