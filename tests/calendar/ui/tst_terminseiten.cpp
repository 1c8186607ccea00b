/*
 * Drives the appointment pages of the main window end to end against a temporary database file.
 * Each test seeds appointment slots of person records and opens a connected window at a fixed
 * clock time. It then steps the reminder beat or works the editor controls, and compares the
 * visible lists, the recorded dialogs and the stored slots. init makes a fresh directory and
 * two-person file before every test and resets the sound recorder, so no test sees another's file.
 * fenster and takt set the fake clock before loading or beating, because every check is
 * minute-exact.
 */
#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "calendar/ui/TerminEditorSeite.h"
#include "calendar/ui/TermineSeite.h"
#include "calendar/ui/Tonwiedergabe.h"
#include "core/Crypto.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/KontrollLampe.h"
#include "core/ui/NamensListe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Parses a day.month.year timestamp, with or without seconds, and hands its date and time to
// kodierung::datum, so the result compares equal to what imSatz reads back. For example,
// "13.12.2026 10:00" fails the first pattern, matches the second and gives 10:00:00 on that day.
QDateTime t(const char* text)
{
    QDateTime zeit = QDateTime::fromString(QString::fromLatin1(text), u"dd.MM.yyyy hh:mm:ss"_s);
    // An invalid result here means the text had no seconds, so the shorter pattern is tried.
    if (!zeit.isValid())
        zeit = QDateTime::fromString(QString::fromLatin1(text), u"dd.MM.yyyy hh:mm"_s);
    return kodierung::datum(zeit.date(), zeit.time());
}

// Finds a descendant of type W by object name; a missing widget ends the whole test run through
// qFatal instead of returning null, so callers dereference the result at once.
template <class W> W* teil(QWidget& w, const QString& name)
{
    auto* gefunden = w.findChild<W*>(name);
    if (!gefunden)
        qFatal("%s fehlt", qPrintable(name));
    return gefunden;
}

// Flattens each top-level row of the named tree into one string, cells joined by '|', so a whole
// list is checked with one QStringList; empty cells stay as empty fields, which is why an unused
// editor slot reads "3|||".
QStringList zeilen(QWidget& w, const QString& liste)
{
    auto* ansicht = teil<QTreeWidget>(w, liste);
    QStringList z;
    for (int i = 0; i < ansicht->topLevelItemCount(); ++i) {
        QStringList spalten;
        for (int s = 0; s < ansicht->columnCount(); ++s)
            spalten << ansicht->topLevelItem(i)->text(s);
        z << spalten.join(u'|');
    }
    return z;
}

// Renders each recorded message as "title|text"; an untitled message therefore starts with '|', as
// the editor and sound checks expect.
QStringList texte(const TestDialoge& d)
{
    QStringList t;
    for (const auto& m : d.meldungen)
        t << m.titel + u'|' + m.text;
    return t;
}

// Stands in for the loudspeakers: records what it was asked to play and fails on request.
struct Aufnahme : Tonwiedergabe
{
    // Every file passed to abspielen, in call order, whether or not its playback then fails.
    QStringList gespielt;
    // While non-empty, each playback reports this text through the error callback; empty means
    // playback succeeds.
    QString fehler;
    void abspielen(const QString& datei, Fehler beiFehler) override
    {
        gespielt << datei;
        // The callback is invoked only when one was passed, so a caller with an empty Fehler gets
        // no report.
        if (!fehler.isEmpty() && beiFehler)
            beiFehler(fehler);
    }
};

// Builds a script for the login dialog that fills name and password and clicks login; the values
// are captured by copy, so the script can be queued and run after this call returns.
std::function<void(QDialog&)> anmelden(const QString& name, const QString& kennwort)
{
    return [=](QDialog& d) {
        teil<QLineEdit>(d, u"Text_LogInName"_s)->setText(name);
        teil<QLineEdit>(d, u"Text_LogInKennwort"_s)->setText(kennwort);
        teil<QPushButton>(d, u"cmd_Login"_s)->click();
    };
}

} // namespace

// Each private slot is one test; QtTest runs init before each, so the helpers always work on that
// test's own file and a cleared recorder.
class TestTerminseiten : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // fenster hands this recorder's address to both pages; as a member it outlives every window a
    // test creates.
    Aufnahme m_ton;

    // Path of the database inside the current test's directory; valid only after init has created
    // m_ordner.
    QString datei() const { return m_ordner->filePath(u"firma.upd"_s); }
    QString ini() const { return m_ordner->filePath(u"e.ini"_s); }

    // Stores one appointment in slot `slot` of record `satz`: the time as given and the message
    // through Crypto::Verschluesseln, which editorSpeichert reads back with Crypto::Klartext. In
    // these tests record 2 is "Meier, Anna" and record 3 "Bauer, Bernd", the two persons made in
    // init.
    bool termin(int satz, int slot, const QDateTime& zeit, const QString& nachricht)
    {
        return testdatenbank::personAendern(datei(), satz, [&](PersonDatensatz& p) {
            p.TerminDatum[static_cast<std::size_t>(slot)] = zeit;
            p.TerminNachricht[static_cast<std::size_t>(slot)] = Crypto::Verschluesseln(nachricht);
        });
    }
    // Reads the slot from the file rather than the window, so checks see what was actually
    // written.
    QDateTime imSatz(int satz, int slot) const
    {
        return testdatenbank::personLesen(datei(), satz).TerminDatum[static_cast<std::size_t>(slot)];
    }

    // A window at `jetzt`, connected, with the recorder in place of the sound.
    std::unique_ptr<Urlaubsplan> fenster(Arbeitsumgebung& u, const QDateTime& jetzt)
    {
        // Setting the clock before connecting makes the load itself judge appointments against
        // `jetzt`, as erinnerungInIhrerMinute and spaeterGeladenIstVerpasst rely on.
        u.uhr.setzen(jetzt);
        auto f = u.verbunden(datei());
        // Both the overview and the editor page get the recorder, so a sound played by either one
        // is captured.
        f->findChild<TermineSeite*>()->setWiedergabe(&m_ton);
        f->findChild<TerminEditorSeite*>()->setWiedergabe(&m_ton);
        return f;
    }
    // Moves the fake clock and runs one reminder beat directly instead of waiting for a timer; the
    // gap between successive beats is what the late-beat tests vary.
    static void takt(Urlaubsplan& f, Arbeitsumgebung& u, const QDateTime& jetzt)
    {
        u.uhr.setzen(jetzt);
        f.findChild<TermineSeite*>()->TerminTakt();
    }
    // Picks a person by display text and emits activated itself, the signal a user's choice
    // raises, so the editor loads that person's slots.
    static void personWaehlen(Urlaubsplan& f, const QString& name)
    {
        auto* namen = teil<NamensListe>(f, u"Name_Terminplaner"_s);
        namen->setCurrentIndex(namen->findText(name));
        emit namen->activated(namen->currentIndex());
    }
    // Emits a double-click on a top-level row, which opens that slot for editing; row i shows slot
    // number i+1, so row 2 is "3|||".
    static void zeileWaehlen(Urlaubsplan& f, int zeile)
    {
        auto* liste = teil<QTreeWidget>(f, u"ListView_TerminEditor"_s);
        emit liste->itemDoubleClicked(liste->topLevelItem(zeile), 0);
    }
    // Status lamp 9 of the window, which the editor tests follow through gray, yellow, green and
    // red.
    static KontrollLampe::Zustand lampe(Urlaubsplan& f) { return f.lampe(9); }

private slots:
    // Runs before every test: a new temporary directory with a newly created two-person file, and
    // a recorder with no history and no failure set.
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        QVERIFY(testdatenbank::erstellen(datei(), {{u"Meier, Anna"_s, {}, {}}, {u"Bauer, Bernd"_s, {}, {}}}));
        m_ton.gespielt.clear();
        m_ton.fehler.clear();
    }

    // A reminder fires in its own minute only, is announced once, empties its slot and marks the
    // overview row "gemeldet".
    void erinnerungInIhrerMinute()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        QVERIFY(termin(2, 4, t("13.12.2026 10:05"), u"Später"_s));
        Arbeitsumgebung u(ini());
        // Loaded half a minute after the appointment: it still counts as coming.
        auto f = fenster(u, t("13.12.2026 10:00:30"));
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s),
                 (QStringList{u"10:00|13.12.2026|Meier, Anna|Zahnarzt"_s, u"10:05|13.12.2026|Meier, Anna|Später"_s}));
        QVERIFY(u.dialoge.meldungen.isEmpty());

        // At 10:00:50 the 10:00 appointment is due and 10:05 is not, so exactly one message
        // appears.
        takt(*f, u, t("13.12.2026 10:00:50"));
        QCOMPARE(texte(u.dialoge), QStringList{u"Termin 10:00|Termin für Meier, Anna\n\nZahnarzt"_s});
        QCOMPARE(int(u.dialoge.meldungen.first().symbol), int(Dialoge::Symbol::Information));
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s).first(), u"gemeldet|13.12.2026|Meier, Anna|Zahnarzt"_s);
        // With no sound option stored, an announcement plays nothing.
        QVERIFY(m_ton.gespielt.isEmpty());

        // Announced once; the next one in its own minute.
        takt(*f, u, t("13.12.2026 10:01:50"));
        // At 10:01:50 slot 0 is already empty, so the count stays at one until 10:05 comes due.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        takt(*f, u, t("13.12.2026 10:05:50"));
        QCOMPARE(texte(u.dialoge).last(), u"Termin 10:05|Termin für Meier, Anna\n\nSpäter"_s);
        QVERIFY(kodierung::istLeer(imSatz(2, 4)));
    }

    // "nur Termine von heute" through midnight: the new day's appointments are read and announced.
    void nurHeuteUeberMitternacht()
    {
        QVERIFY(termin(2, 0, t("14.12.2026 00:02"), u"Frühschicht"_s));
        Arbeitsumgebung u(ini());
        // The setting is written before the window exists, so the checkbox starts checked from it
        // and the next day's 00:02 appointment is not listed.
        u.einstellungen.schreiben(u"Einstellung"_s, u"Check_NurToyday"_s, 1);
        auto f = fenster(u, t("13.12.2026 23:58"));
        QVERIFY(teil<QCheckBox>(*f, u"Check_NurToyday"_s)->isChecked());
        QVERIFY(zeilen(*f, u"TermineÜbersicht"_s).isEmpty());
        // At 23:59:10 the 00:02 appointment is neither today's nor due.
        takt(*f, u, t("13.12.2026 23:59:10"));
        // The beat after midnight is late: it still announces what fell due since the last one.
        takt(*f, u, t("14.12.2026 00:03:10"));
        // The title carries the beat's minute, 00:03, not the appointment's 00:02.
        QCOMPARE(texte(u.dialoge), QStringList{u"Termin 00:03|Termin für Meier, Anna\n\nFrühschicht"_s});
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
    }

    // An appointment already a minute old when loading is neither listed as coming nor announced
    // by a beat; it appears only in the missed list after cmd_termine_Aktualisieren(1).
    void spaeterGeladenIstVerpasst()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 10:01"));
        QVERIFY(zeilen(*f, u"TermineÜbersicht"_s).isEmpty());
        takt(*f, u, t("13.12.2026 10:01:10"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        teil<QPushButton>(*f, u"cmd_termine_Aktualisieren(1)"_s)->click();
        // Missed rows read person|date/time Uhr|message.
        QCOMPARE(zeilen(*f, u"TermineÜbersichtVerpasst"_s),
                 QStringList{u"Meier, Anna|13.12.2026/10:00 Uhr|Zahnarzt"_s});
    }

    // With Option_TerminMeldung 2 the beat announces nothing and leaves the slot's time and
    // encrypted message untouched.
    void keinVorgangLaesstVerpassen()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        u.einstellungen.schreiben(u"Tools"_s, u"Option_TerminMeldung"_s, 2);
        auto f = fenster(u, t("13.12.2026 10:00:30"));
        QVERIFY(teil<QRadioButton>(*f, u"Option_TerminMeldung(2)"_s)->isChecked());
        // The raw stored message is kept to prove at the end that no write touched it.
        const QByteArray vorher = testdatenbank::personLesen(datei(), 2).TerminNachricht[0].toUtf8();
        takt(*f, u, t("13.12.2026 10:00:50"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QCOMPARE(imSatz(2, 0), t("13.12.2026 10:00"));
        // Switched back to messages, what fell due meanwhile stays missed.
        teil<QRadioButton>(*f, u"Option_TerminMeldung(0)"_s)->click();
        // Clicking the radio button stores "0" at once; the 10:00 appointment, now past its
        // minute, is treated as missed rather than announced late.
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"Option_TerminMeldung"_s), u"0"_s);
        takt(*f, u, t("13.12.2026 10:01:50"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        teil<QPushButton>(*f, u"cmd_termine_Aktualisieren(1)"_s)->click();
        QCOMPARE(zeilen(*f, u"TermineÜbersichtVerpasst"_s).size(), 1);
        QCOMPARE(testdatenbank::personLesen(datei(), 2).TerminNachricht[0].toUtf8(), vorher);
    }

    void zweiInEinerMinute()
    {
        // Two slots of one person due in the same minute give two messages in slot order, 0 before
        // 3, and both overview rows turn to "gemeldet".
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Erster"_s));
        QVERIFY(termin(2, 3, t("13.12.2026 10:00"), u"Zweiter"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:59:30"));
        takt(*f, u, t("13.12.2026 10:00:30"));
        QCOMPARE(texte(u.dialoge), (QStringList{u"Termin 10:00|Termin für Meier, Anna\n\nErster"_s,
                                                u"Termin 10:00|Termin für Meier, Anna\n\nZweiter"_s}));
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
        QVERIFY(kodierung::istLeer(imSatz(2, 3)));
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s), (QStringList{u"gemeldet|13.12.2026|Meier, Anna|Erster"_s,
                                                                 u"gemeldet|13.12.2026|Meier, Anna|Zweiter"_s}));
    }

    void spaeterTaktVerliertNichts()
    {
        // Beats at 09:58:50 and 10:01:20: 09:59 and 10:00 fall due between them and are both
        // announced with the late beat's minute 10:01, record 2 before record 3, while 10:02 stays
        // stored.
        QVERIFY(termin(2, 0, t("13.12.2026 09:59"), u"A"_s));
        QVERIFY(termin(3, 0, t("13.12.2026 10:00"), u"B"_s));
        QVERIFY(termin(2, 1, t("13.12.2026 10:02"), u"C"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:58:30"));
        takt(*f, u, t("13.12.2026 09:58:50"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The machine slept through two minutes: both appointments are announced at the next beat.
        takt(*f, u, t("13.12.2026 10:01:20"));
        QCOMPARE(texte(u.dialoge), (QStringList{u"Termin 10:01|Termin für Meier, Anna\n\nA"_s,
                                                u"Termin 10:01|Termin für Bauer, Bernd\n\nB"_s}));
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
        QVERIFY(kodierung::istLeer(imSatz(3, 0)));
        QCOMPARE(imSatz(2, 1), t("13.12.2026 10:02"));
    }

    void dateiBelegtVerschiebtNur()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:59:30"));
        // Another operation holds the file open, waiting for an answer: the beat leaves it alone.
        QVERIFY(u.zugriff.DatenbankOeffnen().ok());
        takt(*f, u, t("13.12.2026 10:00:30"));
        QVERIFY(u.dialoge.meldungen.isEmpty());
        // The beat must not close access it did not open.
        QVERIFY(u.zugriff.istOffen());
        u.zugriff.DatenbankSchliessen();
        // The next beat makes up for it.
        takt(*f, u, t("13.12.2026 10:01:30"));
        // The delayed announcement is titled with the minute of the beat that delivers it, 10:01.
        QCOMPARE(texte(u.dialoge), QStringList{u"Termin 10:01|Termin für Meier, Anna\n\nZahnarzt"_s});
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
    }

    void mitTon()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        // Option 1 plays the txt_AudioFile path with each announcement; the path need not exist,
        // since the recorder plays nothing.
        u.einstellungen.schreiben(u"Tools"_s, u"Option_TerminMeldung"_s, 1);
        u.einstellungen.EinstellungSchreiben(u"Tools"_s, u"txt_AudioFile"_s, u"/nirgends/gong.wav"_s);
        auto f = fenster(u, t("13.12.2026 09:59:30"));
        QCOMPARE(teil<QLineEdit>(*f, u"txt_AudioFile"_s)->text(), u"/nirgends/gong.wav"_s);
        // A sound that cannot be played keeps the message and is not reported.
        m_ton.fehler = u"kein Gerät"_s;
        takt(*f, u, t("13.12.2026 10:00:10"));
        // The failing playback was still attempted once, and the message list holds only the
        // appointment.
        QCOMPARE(m_ton.gespielt, QStringList{u"/nirgends/gong.wav"_s});
        QCOMPARE(texte(u.dialoge), QStringList{u"Termin 10:00|Termin für Meier, Anna\n\nZahnarzt"_s});
    }

    void nurHeute()
    {
        // With no stored Check_NurToyday the checkbox starts checked and column 1, the date, is
        // hidden; the next day's appointment stays out of the list.
        QVERIFY(termin(2, 0, t("14.12.2026 08:00"), u"Morgen"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 10:00"));
        auto* liste = teil<QTreeWidget>(*f, u"TermineÜbersicht"_s);
        auto* schalter = teil<QCheckBox>(*f, u"Check_NurToyday"_s);
        QVERIFY(schalter->isChecked());
        QVERIFY(liste->isColumnHidden(1));
        QVERIFY(zeilen(*f, u"TermineÜbersicht"_s).isEmpty());
        // Unchecked on an empty list: the coming days are what the user asks for.
        schalter->click();
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s), QStringList{u"08:00|14.12.2026|Meier, Anna|Morgen"_s});
        QVERIFY(!liste->isColumnHidden(1));
        // Unchecking stores "0" in the settings at once.
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Einstellung"_s, u"Check_NurToyday"_s), u"0"_s);
        // Checking again filters the next day out and hides the date column.
        schalter->click();
        QVERIFY(zeilen(*f, u"TermineÜbersicht"_s).isEmpty());
        QVERIFY(liste->isColumnHidden(1));
    }

    // Edits empty slot 3 through row 2: choosing a date turns the lamp yellow; saving writes time
    // and encrypted message, turns it green, refreshes the row, clears the number field and hides
    // the save button again.
    void editorSpeichert()
    {
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        personWaehlen(*f, u"Meier, Anna"_s);
        QStringList liste = zeilen(*f, u"ListView_TerminEditor"_s);
        // The editor lists 20 rows for the person, one per slot, filled or not.
        QCOMPARE(liste.size(), 20);
        QCOMPARE(liste.first(), u"1|13.12.2026|10:00|Zahnarzt"_s);
        QCOMPARE(liste.at(2), u"3|||"_s);
        auto* speichern = teil<QPushButton>(*f, u"cmd_Termine_EditorSpeichern"_s);
        // Save stays hidden until a row has been opened.
        QVERIFY(speichern->isHidden());

        zeileWaehlen(*f, 2);
        QCOMPARE(teil<QLineEdit>(*f, u"txt_Termine_EditorNummer"_s)->text(), u"3"_s);
        QVERIFY(!speichern->isHidden());
        QVERIFY(speichern->isEnabled());
        QCOMPARE(lampe(*f), KontrollLampe::Zustand::Grau);
        // The click on the date field asks the fake date dialog, which answers with this queued
        // date.
        u.dialoge.daten.enqueue(QDate(2026, 12, 13));
        QTest::mouseClick(teil<Datumsfeld>(*f, u"txt_Termine_EditorDatum"_s), Qt::LeftButton);
        // The request records which field asked, here the editor's date field.
        QCOMPARE(u.dialoge.datumsanfragen.last().elementName, u"txt_Termine_EditorDatum"_s);
        QCOMPARE(lampe(*f), KontrollLampe::Zustand::Gelb);
        teil<QTimeEdit>(*f, u"txt_Termine_EditorUhrzeit"_s)->setTime(QTime(11, 30));
        // Typed keystrokes, not setText, so the field's key handling runs as for a user; the empty
        // slot leaves the field empty, so the result is just "Team".
        QTest::keyClicks(teil<QLineEdit>(*f, u"txt_Termine_EditorNachricht"_s), u"Team"_s);
        speichern->click();

        QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(texte(u.dialoge).join(u'\n')));
        QCOMPARE(imSatz(2, 2), t("13.12.2026 11:30"));
        QCOMPARE(Crypto::Klartext(testdatenbank::personLesen(datei(), 2).TerminNachricht[2]), u"Team"_s);
        QCOMPARE(lampe(*f), KontrollLampe::Zustand::Gruen);
        QCOMPARE(zeilen(*f, u"ListView_TerminEditor"_s).at(2), u"3|13.12.2026|11:30|Team"_s);
        QVERIFY(teil<QLineEdit>(*f, u"txt_Termine_EditorNummer"_s)->text().isEmpty());
        QVERIFY(speichern->isHidden());
        // The coming list knows the new appointment at once.
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s),
                 (QStringList{u"10:00|13.12.2026|Meier, Anna|Zahnarzt"_s, u"11:30|13.12.2026|Meier, Anna|Team"_s}));
    }

    // Two rows, each leaving out one required input, with the expected message text and the widget
    // that must then have focus.
    void editorPrueft_data()
    {
        QTest::addColumn<bool>("mitDatum");
        QTest::addColumn<QString>("nachricht");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("ohne Datum") << false << u"Team"_s << u"Geben Sie einen Datum an."_s
                                    << u"txt_Termine_EditorDatum"_s;
        // Three spaces count as no message.
        QTest::newRow("ohne Nachricht") << true << u"   "_s << u"Geben Sie die Nachricht ein."_s
                                        << u"txt_Termine_EditorNachricht"_s;
    }
    // Saving slot 5 (row 4) with no date or a blank message shows one untitled message, focuses
    // the offending field and writes nothing: the slot stays empty and the record's stored Name
    // bytes are unchanged.
    void editorPrueft()
    {
        QFETCH(bool, mitDatum);
        QFETCH(QString, nachricht);
        QFETCH(QString, meldung);
        QFETCH(QString, fokus);
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        personWaehlen(*f, u"Meier, Anna"_s);
        const QByteArray vorher = testdatenbank::personLesen(datei(), 2).Name.toUtf8();
        zeileWaehlen(*f, 4);
        if (mitDatum) {
            u.dialoge.daten.enqueue(QDate(2026, 12, 24));
            QTest::mouseClick(teil<Datumsfeld>(*f, u"txt_Termine_EditorDatum"_s), Qt::LeftButton);
        }
        teil<QLineEdit>(*f, u"txt_Termine_EditorNachricht"_s)->setText(nachricht);
        teil<QPushButton>(*f, u"cmd_Termine_EditorSpeichern"_s)->click();
        QCOMPARE(texte(u.dialoge), QStringList{u'|' + meldung});
        QCOMPARE(f->focusWidget(), teil<QWidget>(*f, fokus));
        QVERIFY(kodierung::istLeer(imSatz(2, 4)));
        QCOMPARE(testdatenbank::personLesen(datei(), 2).Name.toUtf8(), vorher);
    }

    // Before any row is opened, the date click, a keystroke and a time change are each refused
    // with the same hint: no date dialog is asked, the text stays empty, the time snaps back to
    // 00:00 and the lamp stays gray.
    void editorOhneZeile()
    {
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        personWaehlen(*f, u"Meier, Anna"_s);
        const QString hinweis = u"|Doppelklicken Sie zuerst auf einen Termin."_s;
        QTest::mouseClick(teil<Datumsfeld>(*f, u"txt_Termine_EditorDatum"_s), Qt::LeftButton);
        QVERIFY(u.dialoge.datumsanfragen.isEmpty());
        auto* nachricht = teil<QLineEdit>(*f, u"txt_Termine_EditorNachricht"_s);
        QTest::keyClick(nachricht, Qt::Key_X);
        QVERIFY(nachricht->text().isEmpty());
        auto* zeit = teil<QTimeEdit>(*f, u"txt_Termine_EditorUhrzeit"_s);
        zeit->setTime(QTime(8, 15));
        QCOMPARE(zeit->time(), QTime(0, 0));
        // Three hints, one per refused edit.
        QCOMPARE(texte(u.dialoge), (QStringList{hinweis, hinweis, hinweis}));
        QCOMPARE(lampe(*f), KontrollLampe::Zustand::Grau);
    }

    void editorLoescht()
    {
        // Opening row 0 fills time and message from the slot; deleting empties slot 0 in the file
        // without a dialog, blanks the row to "1|||" and drops it from the coming list.
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        personWaehlen(*f, u"Meier, Anna"_s);
        zeileWaehlen(*f, 0);
        QCOMPARE(teil<QTimeEdit>(*f, u"txt_Termine_EditorUhrzeit"_s)->time(), QTime(10, 0));
        QCOMPARE(teil<QLineEdit>(*f, u"txt_Termine_EditorNachricht"_s)->text(), u"Zahnarzt"_s);
        teil<QPushButton>(*f, u"cmd_Termine_EditorLöschen"_s)->click();
        QVERIFY(u.dialoge.meldungen.isEmpty());
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
        QCOMPARE(zeilen(*f, u"ListView_TerminEditor"_s).first(), u"1|||"_s);
        QVERIFY(zeilen(*f, u"TermineÜbersicht"_s).isEmpty());
    }

    void stufe2SchreibtNicht()
    {
        // A user of BenutzerStufe 2, logged in by the queued script as "berta" against the stored
        // "Berta", may refresh but not save, delete or remove missed appointments.
        QVERIFY(termin(2, 0, t("13.12.2026 08:00"), u"Vorbei"_s));
        QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& k) {
            k.BenutzerName[0] = Crypto::Verschluesseln(u"Berta"_s);
            k.BenutzerKennwort[0] = Crypto::Verschluesseln(u"b1"_s);
            k.BenutzerStufe[0] = 2;
        }));
        Arbeitsumgebung u(ini());
        u.dialoge.dialogSkripte.enqueue(anmelden(u"berta"_s, u"b1"_s));
        auto f = fenster(u, t("13.12.2026 09:00"));
        QCOMPARE(u.zugriff.AktuelleStufe(), 2);
        QVERIFY(teil<QPushButton>(*f, u"cmd_termine_Aktualisieren(0)"_s)->isEnabled());
        QVERIFY(teil<QPushButton>(*f, u"cmd_termine_Aktualisieren(1)"_s)->isEnabled());
        QVERIFY(!teil<QPushButton>(*f, u"cmd_Termine_EditorSpeichern"_s)->isEnabled());
        QVERIFY(!teil<QPushButton>(*f, u"cmd_Termine_EditorLöschen"_s)->isEnabled());
        QVERIFY(!teil<QPushButton>(*f, u"cmd_Termine_VerpasteLöschen"_s)->isEnabled());

        // The core refuses as well, whoever calls it.
        const QByteArray vorher = testdatenbank::personLesen(datei(), 2).LetzterBenutzer.toUtf8();
        personWaehlen(*f, u"Meier, Anna"_s);
        zeileWaehlen(*f, 0);
        // Calling TerminLoeschen directly passes by the disabled button; the test expects one
        // message naming "Stufe 3", an unchanged slot and LetzterBenutzer, and a red lamp.
        f->findChild<TerminEditorSeite*>()->TerminLoeschen();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen.first().text.contains(u"Stufe 3"_s));
        QCOMPARE(imSatz(2, 0), t("13.12.2026 08:00"));
        QCOMPARE(testdatenbank::personLesen(datei(), 2).LetzterBenutzer.toUtf8(), vorher);
        QCOMPARE(lampe(*f), KontrollLampe::Zustand::Rot);
    }

    void sound()
    {
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        auto* pfad = teil<QLineEdit>(*f, u"txt_AudioFile"_s);
        // The file dialog answers the first click with this queued path, which lands in
        // txt_AudioFile and in the Tools settings.
        u.dialoge.dateien.enqueue(u"/klang/gong.wav"_s);
        teil<QPushButton>(*f, u"cmd_Termine_SoundSuchen"_s)->click();
        QCOMPARE(pfad->text(), u"/klang/gong.wav"_s);
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"txt_AudioFile"_s), u"/klang/gong.wav"_s);
        // Cancelled: nothing changes.
        teil<QPushButton>(*f, u"cmd_Termine_SoundSuchen"_s)->click();
        QCOMPARE(pfad->text(), u"/klang/gong.wav"_s);

        // The test button plays the stored path; unlike the beat in mitTon, a playback error here
        // is shown as an untitled message with symbol Ohne.
        auto* test = teil<QPushButton>(*f, u"cmd_SoundTest"_s);
        test->click();
        QCOMPARE(m_ton.gespielt, QStringList{u"/klang/gong.wav"_s});
        QVERIFY(u.dialoge.meldungen.isEmpty());
        m_ton.fehler = u"Format nicht unterstützt"_s;
        test->click();
        QCOMPARE(texte(u.dialoge), QStringList{u"|Format nicht unterstützt"_s});
        QCOMPARE(int(u.dialoge.meldungen.first().symbol), int(Dialoge::Symbol::Ohne));
    }

    // Whether missed appointments are searched on load and whether a warning is shown: the warning
    // appears only when both are set, and with searching off the message checkbox is disabled.
    void verpassteBeimLaden_data()
    {
        QTest::addColumn<bool>("auflisten");
        QTest::addColumn<bool>("melden");
        QTest::addColumn<bool>("warnung");
        QTest::newRow("auflisten und melden") << true << true << true;
        QTest::newRow("nur auflisten") << true << false << false;
        QTest::newRow("nichts") << false << true << false;
    }
    // Both lists of a load, whether one pass reads them for both pages or each page reads its own; a second
    // load shows what the file holds then.
    void verpassteBeimLaden()
    {
        QFETCH(bool, auflisten);
        QFETCH(bool, melden);
        QFETCH(bool, warnung);
        // At 09:00 yesterday's 10:00 and today's 08:00 are past; today's 12:00 is coming.
        QVERIFY(termin(2, 0, t("12.12.2026 10:00"), u"Gestern"_s));
        QVERIFY(termin(3, 1, t("13.12.2026 08:00"), u"Heute früh"_s));
        QVERIFY(termin(3, 2, t("13.12.2026 12:00"), u"Mittag"_s));
        Arbeitsumgebung u(ini());
        u.einstellungen.schreiben(u"Tools"_s, u"Check_SuchenVerpassteTermine"_s, auflisten);
        u.einstellungen.schreiben(u"Tools"_s, u"Check_MsgboxVerpassteTermine"_s, melden);
        auto f = fenster(u, t("13.12.2026 09:00"));
        QCOMPARE(teil<QCheckBox>(*f, u"Check_MsgboxVerpassteTermine"_s)->isEnabled(), auflisten);
        const QStringList anstehend{u"12:00|13.12.2026|Bauer, Bernd|Mittag"_s};
        const QStringList verpasst{u"Meier, Anna|12.12.2026/10:00 Uhr|Gestern"_s,
                                   u"Bauer, Bernd|13.12.2026/08:00 Uhr|Heute früh"_s};
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s), anstehend);
        QCOMPARE(zeilen(*f, u"TermineÜbersichtVerpasst"_s), auflisten ? verpasst : QStringList{});
        QCOMPARE(texte(u.dialoge),
                 warnung ? QStringList{u"Terminplaner|Es wurden verpasste Termine gefunden!"_s} : QStringList{});
        if (warnung)
            QCOMPARE(int(u.dialoge.meldungen.first().symbol), int(Dialoge::Symbol::Warnung));

        QVERIFY(termin(2, 3, t("13.12.2026 08:30"), u"Nachgetragen"_s));
        QVERIFY(termin(2, 4, t("13.12.2026 18:00"), u"Abends"_s));
        // After an 08:30 missed and an 18:00 coming slot are added to the file, reloading lists
        // rows in record and slot order, not by time: Meier's 18:00 before Bauer's 12:00, and
        // Meier's 08:30 before Bauer's 08:00.
        f->AnsichtLaden();
        QCOMPARE(zeilen(*f, u"TermineÜbersicht"_s),
                 (QStringList{u"18:00|13.12.2026|Meier, Anna|Abends"_s, anstehend.first()}));
        const QStringList danach{verpasst.first(), u"Meier, Anna|13.12.2026/08:30 Uhr|Nachgetragen"_s,
                                 verpasst.last()};
        QCOMPARE(zeilen(*f, u"TermineÜbersichtVerpasst"_s), auflisten ? danach : QStringList{});
    }

    void verpassteLoeschen()
    {
        // At 09:00 slots 2/0 and 3/2 are past, while 2/1 is later today.
        QVERIFY(termin(2, 0, t("12.12.2026 10:00"), u"Gestern"_s));
        QVERIFY(termin(2, 1, t("13.12.2026 12:00"), u"Mittag"_s));
        QVERIFY(termin(3, 2, t("13.12.2026 08:00"), u"Heute früh"_s));
        Arbeitsumgebung u(ini());
        auto f = fenster(u, t("13.12.2026 09:00"));
        auto* loeschen = teil<QPushButton>(*f, u"cmd_Termine_VerpasteLöschen"_s);
        // Nothing listed, nothing to remove.
        loeschen->click();
        QCOMPARE(texte(u.dialoge), QStringList{u"|Es sind keine verpassten Termine vorhanden."_s});
        QCOMPARE(imSatz(2, 0), t("12.12.2026 10:00"));

        // Choosing the person first lets the editor show the file's state after the removal.
        personWaehlen(*f, u"Meier, Anna"_s);
        teil<QPushButton>(*f, u"cmd_termine_Aktualisieren(1)"_s)->click();
        QCOMPARE(zeilen(*f, u"TermineÜbersichtVerpasst"_s),
                 (QStringList{u"Meier, Anna|12.12.2026/10:00 Uhr|Gestern"_s,
                              u"Bauer, Bernd|13.12.2026/08:00 Uhr|Heute früh"_s}));
        loeschen->click();
        // Still the single earlier hint: removing the listed appointments adds no message.
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(zeilen(*f, u"TermineÜbersichtVerpasst"_s).isEmpty());
        QVERIFY(kodierung::istLeer(imSatz(2, 0)));
        QVERIFY(kodierung::istLeer(imSatz(3, 2)));
        // Today's later appointment stays, and the editor shows what the file now holds.
        QCOMPARE(imSatz(2, 1), t("13.12.2026 12:00"));
        const QStringList editor = zeilen(*f, u"ListView_TerminEditor"_s);
        QCOMPARE(editor.first(), u"1|||"_s);
        QCOMPARE(editor.at(1), u"2|13.12.2026|12:00|Mittag"_s);
    }
};

// QTEST_MAIN supplies main with the application object the widgets need; the moc include provides
// the meta-object code for the class defined in this file.
QTEST_MAIN(TestTerminseiten)
#include "tst_terminseiten.moc"
