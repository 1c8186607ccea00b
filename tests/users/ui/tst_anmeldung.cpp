/*
 * Runs the login and account handling of the main window through a scripted environment, one
 * QtTest case per slot. Each case writes a fresh account database into a per-test temporary
 * directory with kontendatei::erstellen, builds an Arbeitsumgebung, and queues dialog scripts on
 * u.dialoge before calling u.verbunden or pressing a button. The environment hands each dialog the
 * window opens to the next queued script. It also records the shown dialog titles, the message
 * boxes and the date requests, which the checks then read. The database header is read back from
 * disk to confirm what was stored.
 */
#include "Arbeitsumgebung.h"
#include "Kontendatei.h"

#include "absences/ui/Urlaupssperren.h"
#include "core/ui/NamensListe.h"
#include "users/ui/InfoRecht.h"
#include "users/ui/PasswortschutzAdmin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

using kontendatei::Konto;

// Two accounts in slot order. The fields are slot, name, password, level, and a flag that other
// cases pass as persoenlich. Berta has level 2 and Sechs has level 6, so one user sits below and
// one at the level that stores more.
const kontendatei::Konten Zwei = {{0, QStringLiteral("Berta"), QStringLiteral("lesen"), 2, false},
                                  {1, QStringLiteral("Sechs"), QStringLiteral("schreib"), 6, false}};

// Looks a child widget up by object name and type. A missing or differently typed widget ends the
// whole run through qFatal, so a renamed control fails loudly instead of crashing on a null
// pointer.
template <class W> W* teil(QWidget& w, const QString& name)
{
    auto* t = w.findChild<W*>(name);
    if (!t)
        qFatal("%s fehlt", qPrintable(name));
    return t;
}

// Presses a named button through QAbstractButton::click, which emits clicked synchronously, so the
// click's effects are in place when the call returns.
void klick(QWidget& w, const QString& name)
{
    teil<QPushButton>(w, name)->click();
}

// Fills in the login dialog and presses "Login".
std::function<void(QDialog&)> anmelden(const QString& name, const QString& kennwort, bool merken = false)
{
    // Captures by value because the script runs later, when the login dialog opens, after the
    // arguments of anmelden are gone.
    return [=](QDialog& d) {
        teil<QLineEdit>(d, QStringLiteral("Text_LogInName"))->setText(name);
        teil<QLineEdit>(d, QStringLiteral("Text_LogInKennwort"))->setText(kennwort);
        teil<QCheckBox>(d, QStringLiteral("Check_LastName"))->setChecked(merken);
        klick(d, QStringLiteral("cmd_Login"));
    };
}

// Fills in the account dialog and presses "Okay".
std::function<void(QDialog&)> konto(const QString& name, const QString& alt, const QString& neu,
                                    const QString& bestaetigt, int stufe = 0)
{
    return [=](QDialog& d) {
        // A null name leaves the name field as the dialog filled it. Edit cases pass QString()
        // because there the name is locked to the selected account.
        if (!name.isNull())
            teil<QLineEdit>(d, QStringLiteral("Text_Name"))->setText(name);
        teil<QLineEdit>(d, QStringLiteral("Text_AltesKennwort"))->setText(alt);
        teil<QLineEdit>(d, QStringLiteral("Text_NeuesKennwort"))->setText(neu);
        teil<QLineEdit>(d, QStringLiteral("Text_Bestaetigen"))->setText(bestaetigt);
        // With stufe 0 the level box keeps its preset. Otherwise the entry whose text is the
        // number is picked, e.g. 4 selects the item "4".
        if (stufe > 0) {
            auto* c = teil<QComboBox>(d, QStringLiteral("Combo_Stufe"));
            c->setCurrentIndex(c->findText(QString::number(stufe)));
        }
        klick(d, QStringLiteral("cmd_Okay"));
    };
}

int namenAnzahl(Urlaubsplan& f)
{
    // Counts the persons in the vacation name list. The cases use this to tell whether the
    // database content was loaded: 0 means nothing loaded, 1 means the single test person appears.
    return teil<NamensListe>(f, QStringLiteral("Name_Urlaub"))->count();
}

// Collects only the texts of the recorded message boxes, in the order they were shown, so a whole
// sequence can be compared with one QStringList.
QStringList texte(const TestDialoge& d)
{
    QStringList t;
    for (const auto& m : d.meldungen)
        t << m.text;
    return t;
}

} // namespace

// QtTest calls the private slots in declaration order. Each slot ending in _data supplies the rows
// for the slot of the same name without it, and init runs before every case.
class TestAnmeldung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void anmeldungVorDemLaden_data();
    void anmeldungVorDemLaden();
    void benutzernameMerken();
    void freigabenNachStufe_data();
    void freigabenNachStufe();
    void urlaubNurLesenUnterStufe2_data();
    void urlaubNurLesenUnterStufe2();
    void nurLesenUnterDerSpeicherstufe_data();
    void nurLesenUnterDerSpeicherstufe();
    void allgemeineSperrenNurLesen();
    void ersterAdministratorUndKonten();
    void kontoAendernOhneAltesKennwort();
    void falschesAdminKennwortSenktStufe();
    void eszettImNamen();
    void loeschenNurAlsAdministrator();
    void kontodialogPrueft_data();
    void kontodialogPrueft();
    void zeitschloss_data();
    void zeitschloss();
    void einstellungenWirkenSofort();
    void stufenErklaerung();

private:
    // Replaced in init before each case. Assigning the new unique_ptr deletes the previous
    // QTemporaryDir, which removes the files of the case before.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of the account database inside the temporary directory. Its file name also appears in
    // the settings key for the remembered login name.
    QString m_datei;
    QString m_ini;
};

// Gives every case its own empty directory, so accounts, header bytes and settings never carry
// over between cases or data rows.
void TestAnmeldung::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_datei = m_dir->filePath(QStringLiteral("konten.upd"));
    m_ini = m_dir->filePath(QStringLiteral("t.ini"));
}

// A row with level 0 expects the login to fail. Any other level expects that level after the
// login.
void TestAnmeldung::anmeldungVorDemLaden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kennwort");
    QTest::addColumn<int>("stufe");
    QTest::newRow("Benutzer") << "Berta"
                              << "lesen" << 2;
    // Names match regardless of case: "BERTA" finds the account stored as "Berta".
    QTest::newRow("Name ohne Groß/klein") << "BERTA"
                                          << "lesen" << 2;
    // The administrator was created as "Chef"/"oben" in the header and logs in as "chef", giving
    // level 10.
    QTest::newRow("Administrator") << "chef"
                                   << "oben" << 10;
    // Passwords are compared with case: "LESEN" against the stored "lesen" fails and leaves level
    // 0.
    QTest::newRow("Kennwort mit anderer Schreibung") << "Berta"
                                                     << "LESEN" << 0;
    QTest::newRow("unbekannt") << "Niemand"
                               << "lesen" << 0;
}

void TestAnmeldung::anmeldungVorDemLaden()
{
    QFETCH(QString, name);
    QFETCH(QString, kennwort);
    QFETCH(int, stufe);
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Chef"), QStringLiteral("oben")));
    Arbeitsumgebung u(m_ini);
    int namenImDialog = -1;
    // The script runs while the login dialog is open. It first records how many names the parent
    // window already lists, and only then fills in the login.
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        namenImDialog = namenAnzahl(*qobject_cast<Urlaubsplan*>(d.parentWidget()));
        anmelden(name, kennwort)(d);
    });
    auto f = u.verbunden(m_datei);
    // Exactly one dialog opens on connecting, the password protection one, even when the login
    // fails.
    QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{QStringLiteral("Paßwortschutz")});
    QCOMPARE(namenImDialog, 0); // nothing is loaded before the login
    QCOMPARE(u.zugriff.AktuelleStufe(), stufe);
    if (stufe > 0) {
        QCOMPARE(namenAnzahl(*f), 1);
        // The status bar shows the login name in capitals, e.g. "Berta" or "BERTA" both show
        // "BERTA", with the level in the next panel.
        QCOMPARE(teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(2)"))->text(), name.toUpper());
        QCOMPARE(teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(3)"))->text(), QString::number(stufe));
        // The database information field shows the capitalised name after a leading space, e.g. "
        // BERTA".
        QCOMPARE(teil<QLineEdit>(*f, QStringLiteral("txt_DatenbankInfo(2)"))->text(), u' ' + name.toUpper());
        QVERIFY(u.dialoge.meldungen.isEmpty());
    } else {
        QCOMPARE(namenAnzahl(*f), 0);
        // A failed login gives one message titled "Login". The window stays connected but empty,
        // and saving stays disabled.
        QCOMPARE(texte(u.dialoge), QStringList{QStringLiteral("Login ist Fehlgeschlagen.")});
        QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Login"));
        QVERIFY(!teil<QPushButton>(*f, QStringLiteral("cmd_Save_Urlaub"))->isEnabled());
    }
}

void TestAnmeldung::benutzernameMerken()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei));
    Arbeitsumgebung u(m_ini);
    // Checks "remember name" before the login. The name is then written to the settings under a
    // key that ends with the database file name, so each database remembers its own.
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("Berta"), QStringLiteral("lesen"), true));
    auto f = u.verbunden(m_datei);
    QCOMPARE(
        u.einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("LastUserLogInName_konten.upd")),
        QStringLiteral("Berta"));

    // The next dialog of the same database starts with the name; unchecked and "Logout" forgets it.
    f->Abmelden();
    QString vorgabe;
    // On reactivation the dialog is prefilled with the remembered name. The script reads it,
    // unchecks remembering and leaves with "Logout", so nothing gets loaded.
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        vorgabe = teil<QLineEdit>(d, QStringLiteral("Text_LogInName"))->text();
        teil<QCheckBox>(d, QStringLiteral("Check_LastName"))->setChecked(false);
        klick(d, QStringLiteral("cmd_Logout"));
    });
    f->DatenbankAktivieren(0);
    QCOMPARE(vorgabe, QStringLiteral("Berta"));
    QCOMPARE(namenAnzahl(*f), 0);
    // This script presses no button. It only reads the prefill, which is now empty because the
    // unchecked box cleared the stored name.
    u.dialoge.dialogSkripte.enqueue(
        [&](QDialog& d) { vorgabe = teil<QLineEdit>(d, QStringLiteral("Text_LogInName"))->text(); });
    f->DatenbankAktivieren(0);
    QCOMPARE(vorgabe, QString());
}

void TestAnmeldung::freigabenNachStufe_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("persoenlich");
    QTest::addColumn<QStringList>("frei");
    QTest::addColumn<QStringList>("gesperrt");
    // The four buttons that a level-6 login unlocks, reused in the level-6 row.
    const QStringList alle = {QStringLiteral("cmd_Save_Urlaub"), QStringLiteral("cmd_NeuSpeichern"),
                              QStringLiteral("cmd_Save_Urlaubsperren"), QStringLiteral("cmd_AdminLogin")};
    // Level 1 may only reach the admin login. Saving vacation, saving as new, the person selector
    // and the sub-column frame stay locked.
    QTest::newRow("1") << 1 << false << QStringList{QStringLiteral("cmd_AdminLogin")}
                       << QStringList{QStringLiteral("cmd_Save_Urlaub"), QStringLiteral("cmd_NeuSpeichern"),
                                      QStringLiteral("Aender_NameOld"), QStringLiteral("Frame_SubSpalte")};
    // Level 2 with persoenlich set may save vacation but not save as new, and may not save
    // vacation blocks.
    QTest::newRow("2") << 2 << true
                       << QStringList{QStringLiteral("cmd_Save_Urlaub"), QStringLiteral("Aender_NameOld"),
                                      QStringLiteral("Frame_SubSpalte")}
                       << QStringList{QStringLiteral("cmd_NeuSpeichern"), QStringLiteral("cmd_Save_Urlaubsperren")};
    // Level 6 gets all four buttons and the person selector, but not the creation of accounts.
    QTest::newRow("6") << 6 << false << (alle + QStringList{QStringLiteral("Aender_NameOld")})
                       << QStringList{QStringLiteral("cmd_Admin_NeuesKonto")};
}

void TestAnmeldung::freigabenNachStufe()
{
    QFETCH(int, stufe);
    QFETCH(bool, persoenlich);
    QFETCH(QStringList, frei);
    QFETCH(QStringList, gesperrt);
    // A single account whose level and flag come from the row. Logging in as lower-case "nutzer"
    // also covers the case-free name match.
    QVERIFY(kontendatei::erstellen(m_datei, {{0, QStringLiteral("Nutzer"), QStringLiteral("pw"), stufe, persoenlich}}));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("nutzer"), QStringLiteral("pw")));
    auto f = u.verbunden(m_datei);
    QCOMPARE(u.zugriff.AktuelleStufe(), stufe);
    for (const QString& n : frei)
        QVERIFY2(teil<QWidget>(*f, n)->isEnabled(), qPrintable(n));
    for (const QString& n : gesperrt)
        QVERIFY2(!teil<QWidget>(*f, n)->isEnabled(), qPrintable(n));

    // "&Info" beside the database information explains the level shown there.
    std::vector<bool> hell;
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        // The info dialog shows nine level rows. The script records which are lit.
        for (int i = 0; i < 9; ++i)
            hell.push_back(qobject_cast<InfoRecht*>(&d)->hell(i));
    });
    klick(*f, QStringLiteral("cmd_InfoRecht"));
    QCOMPARE(u.dialoge.gezeigteDialoge.last(), QStringLiteral("InfoRecht"));
    // The number of lit rows equals the login level, e.g. 6 lit rows for level 6.
    QCOMPARE(std::count(hell.begin(), hell.end(), true), stufe);
}

void TestAnmeldung::urlaubNurLesenUnterStufe2_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("nurLesen");
    QTest::newRow("Stufe 1") << 1 << true;
    QTest::newRow("Stufe 2") << 2 << false;
}

// Below the level that stores vacation the rows cannot be changed, and the status bar says which level would.
void TestAnmeldung::urlaubNurLesenUnterStufe2()
{
    QFETCH(int, stufe);
    QFETCH(bool, nurLesen);
    // One account with the flag unset, so only the level decides whether vacation rows are
    // editable.
    QVERIFY(kontendatei::erstellen(m_datei, {{0, QStringLiteral("Nutzer"), QStringLiteral("pw"), stufe, false}}));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("nutzer"), QStringLiteral("pw")));
    auto f = u.verbunden(m_datei);
    auto* namen = teil<NamensListe>(*f, QStringLiteral("Name_Urlaub"));
    namen->setCurrentIndex(0);
    // setCurrentIndex alone is not taken as a pick by the user, so the test emits activated itself
    // to load the person into the rows.
    emit namen->activated(0);
    QCOMPARE(teil<QLineEdit>(*f, QStringLiteral("txt_UrlaubSollTage(0)"))->isReadOnly(), nurLesen);
    QCOMPARE(teil<QLineEdit>(*f, QStringLiteral("txt_UrlaubKostenstelle(0)"))->isReadOnly(), nurLesen);
    if (nurLesen)
        QVERIFY(!teil<QCheckBox>(*f, QStringLiteral("Check_Urlaub_3(0)"))->isEnabled());
    // A date is queued for the picker. A picker that is asked takes it and leaves a request in
    // datumsanfragen; a read-only field asks nothing.
    u.dialoge.daten.enqueue(QDate(2026, 5, 4));
    QTest::mouseClick(teil<QWidget>(*f, QStringLiteral("txt_UrlaubVon(0)")), Qt::LeftButton);
    QCOMPARE(u.dialoge.datumsanfragen.isEmpty(), nurLesen);
    const QString hinweis = f->findChild<QLabel*>(QStringLiteral("StatusBar_Panel(5)"))->text();
    QCOMPARE(hinweis == QStringLiteral("Keine Berechtigung: Änderungen erfordern Stufe 2."), nurLesen);
    // Only an editable row reacts to the picked date. Lamp 3 turns yellow at level 2 and stays as
    // it was at level 1.
    QCOMPARE(f->lampe(3) == KontrollLampe::Zustand::Gelb, !nurLesen);
}

void TestAnmeldung::nurLesenUnterDerSpeicherstufe_data()
{
    QTest::addColumn<int>("stufe");
    // An empty value skips the pick, for pages that show no person list.
    QTest::addColumn<QString>("liste");    // the person list to pick from, if the page has one
    QTest::addColumn<QString>("feld");     // a text field, if the page has one
    QTest::addColumn<QString>("schalter"); // a box, option or time field
    QTest::addColumn<QString>("datum");    // a date field
    QTest::addColumn<int>("lampe");
    QTest::addColumn<int>("noetig"); // the level the status bar names; 0: the login may store
    // A null string, used for the columns a page lacks. The isEmpty checks in the test then skip
    // that step.
    const QString keine;
    // The new-entry page needs level 6, so level 5 reads only and the status bar names 6.
    QTest::newRow("Erstaufnahme, Stufe 5") << 5 << keine << QStringLiteral("Neu_Name")
                                           << QStringLiteral("Check_NeuEinzugsermächtigung")
                                           << QStringLiteral("Neu_Datum(0)") << 0 << 6;
    QTest::newRow("Erstaufnahme, Stufe 6") << 6 << keine << QStringLiteral("Neu_Name")
                                           << QStringLiteral("Check_NeuEinzugsermächtigung")
                                           << QStringLiteral("Neu_Datum(0)") << 0 << 0;
    QTest::newRow("Personaldaten, Stufe 5")
        << 5 << QStringLiteral("Aender_NameOld") << QStringLiteral("Aendern_Daten(2)")
        << QStringLiteral("Check_Aendern_Einzugermächtigung") << QStringLiteral("Aendern_Datum(0)") << 1 << 6;
    QTest::newRow("Personaldaten, Stufe 6")
        << 6 << QStringLiteral("Aender_NameOld") << QStringLiteral("Aendern_Daten(2)")
        << QStringLiteral("Check_Aendern_Einzugermächtigung") << QStringLiteral("Aendern_Datum(0)") << 1 << 0;
    QTest::newRow("Urlaubsperre, Stufe 5") << 5 << QStringLiteral("Name_Urlaubsperren") << keine
                                           << QStringLiteral("Check_Urlaubsperren")
                                           << QStringLiteral("txt_SperreVon(0)") << 2 << 6;
    QTest::newRow("Urlaubsperre, Stufe 6") << 6 << QStringLiteral("Name_Urlaubsperren") << keine
                                           << QStringLiteral("Check_Urlaubsperren")
                                           << QStringLiteral("txt_SperreVon(0)") << 2 << 0;
    // Training records need level 4. The lamp column picks which status lamp must stay unchanged,
    // 5 here.
    QTest::newRow("Fortbildung, Stufe 3") << 3 << QStringLiteral("Name_Fortbildung")
                                          << QStringLiteral("txt_FortbildungKosten") << keine
                                          << QStringLiteral("txt_FortbildungVon") << 5 << 4;
    QTest::newRow("Dienstreise, Stufe 3") << 3 << QStringLiteral("Name_Dienstreise")
                                          << QStringLiteral("txt_DienstreiseGrund")
                                          << QStringLiteral("Option_Dienstreise(1)")
                                          << QStringLiteral("txt_DienstreiseVon") << 6 << 4;
    QTest::newRow("Krankenschein, Stufe 3") << 3 << QStringLiteral("Name_Krankenschein")
                                            << QStringLiteral("txt_KrankGrund") << QStringLiteral("Check_Krankentage")
                                            << QStringLiteral("txt_KrankVon") << 7 << 4;
    QTest::newRow("Krankenschein, Stufe 4") << 4 << QStringLiteral("Name_Krankenschein")
                                            << QStringLiteral("txt_KrankGrund") << QStringLiteral("Check_Krankentage")
                                            << QStringLiteral("txt_KrankVon") << 7 << 0;
    // The red list needs level 5, one more than the login has.
    QTest::newRow("Rote Liste, Stufe 4") << 4 << QStringLiteral("Name_RoteListe")
                                         << QStringLiteral("txt_RoteListeEintragVon")
                                         << QStringLiteral("Option_RoteListeAuto(1)")
                                         << QStringLiteral("txt_RoteListeAm") << 8 << 5;
    // The schedule editor stores from level 3. At level 2 the message field, the time field and
    // the date all refuse input.
    QTest::newRow("Terminplan Editor, Stufe 2")
        << 2 << QStringLiteral("Name_Terminplaner") << QStringLiteral("txt_Termine_EditorNachricht")
        << QStringLiteral("txt_Termine_EditorUhrzeit") << QStringLiteral("txt_Termine_EditorDatum") << 9 << 3;
    QTest::newRow("Terminplan Editor, Stufe 3")
        << 3 << QStringLiteral("Name_Terminplaner") << QStringLiteral("txt_Termine_EditorNachricht")
        << QStringLiteral("txt_Termine_EditorUhrzeit") << QStringLiteral("txt_Termine_EditorDatum") << 9 << 0;
}

// Every editor below the level that stores it: typed keys, boxes and the date picker change nothing, the
// lamp stays as it was, and the status bar names the level. At that level the same controls take input.
void TestAnmeldung::nurLesenUnterDerSpeicherstufe()
{
    QFETCH(int, stufe);
    QFETCH(QString, liste);
    QFETCH(QString, feld);
    QFETCH(QString, schalter);
    QFETCH(QString, datum);
    QFETCH(int, lampe);
    QFETCH(int, noetig);
    // The row's noetig is the level the message names. 0 means the login already reaches the
    // storing level.
    const bool nurLesen = noetig > 0;
    // The flag is set here so that only the level decides what may be edited on each page.
    QVERIFY(kontendatei::erstellen(m_datei, {{0, QStringLiteral("Nutzer"), QStringLiteral("pw"), stufe, true}}));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("nutzer"), QStringLiteral("pw")));
    auto f = u.verbunden(m_datei);
    QCOMPARE(u.zugriff.AktuelleStufe(), stufe);
    if (!liste.isEmpty()) {
        auto* namen = teil<NamensListe>(*f, liste);
        namen->setCurrentIndex(0);
        emit namen->activated(0);
    }
    // Read before any input, so a lamp changed by the refused input would show as a difference.
    const auto vorherLampe = f->lampe(lampe);
    if (!feld.isEmpty()) {
        auto* zeile = teil<QLineEdit>(*f, feld);
        QCOMPARE(zeile->isReadOnly(), nurLesen);
        if (nurLesen) {
            const QString vorher = zeile->text();
            // Typing "12" and a backspace into a read-only field must leave the text exactly as
            // before. That covers both inserting and deleting.
            QTest::keyClicks(zeile, QStringLiteral("12"));
            QTest::keyClick(zeile, Qt::Key_Backspace);
            QCOMPARE(zeile->text(), vorher);
        }
    }
    // Boxes, options and time fields are disabled rather than made read-only, so enabled state is
    // checked.
    if (!schalter.isEmpty())
        QCOMPARE(teil<QWidget>(*f, schalter)->isEnabled(), !nurLesen);
    u.dialoge.daten.enqueue(QDate(2026, 5, 4));
    QTest::mouseClick(teil<QWidget>(*f, datum), Qt::LeftButton);
    const QString hinweis = teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(5)"))->text();
    if (nurLesen) {
        QVERIFY(u.dialoge.datumsanfragen.isEmpty());
        // The status message names the row's level, e.g. "… erfordern Stufe 4." for the training
        // row at level 3.
        QCOMPARE(hinweis, QStringLiteral("Keine Berechtigung: Änderungen erfordern Stufe %1.").arg(noetig));
        QCOMPARE(f->lampe(lampe), vorherLampe);
    } else {
        // At the storing level only the absence of the refusal is checked, not a particular status
        // text.
        QVERIFY(!hinweis.startsWith(QStringLiteral("Keine Berechtigung")));
    }
}

// The dialog of the general blocks asks the window for the last connection: left open while a login below
// level 6 comes, it stores nothing and opens no calendar.
void TestAnmeldung::allgemeineSperrenNurLesen()
{
    QVERIFY(kontendatei::erstellen(m_datei, {{0, QStringLiteral("Nutzer"), QStringLiteral("pw"), 5, true}}));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("nutzer"), QStringLiteral("pw")));
    auto f = u.verbunden(m_datei);
    QCOMPARE(u.zugriff.AktuelleStufe(), 5);
    // Opens the general blocks dialog with the same environment and the window as context. The
    // dialog itself stays open while the checks run and is closed at the end.
    Urlaupssperren* d = Urlaupssperren::zeigen({u.einstellungen, u.zugriff, u.uhr, u.dialoge, *f}, f.get());
    QVERIFY(!teil<QPushButton>(*d, QStringLiteral("cmd_Save_Urlaubsperren"))->isEnabled());
    QVERIFY(!teil<QCheckBox>(*d, QStringLiteral("Check_Urlaubsperren"))->isEnabled());
    u.dialoge.daten.enqueue(QDate(2026, 5, 4));
    QTest::mouseClick(teil<QWidget>(*d, QStringLiteral("txt_SperreVon(0)")), Qt::LeftButton);
    QVERIFY(u.dialoge.datumsanfragen.isEmpty());
    // The refusal is shown in the main window's status bar, not in the dialog.
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(5)"))->text(),
             QStringLiteral("Keine Berechtigung: Änderungen erfordern Stufe 6."));
    d->close();
}

void TestAnmeldung::ersterAdministratorUndKonten()
{
    // An empty account list with no administrator. Connecting then needs no login, so no script is
    // queued.
    QVERIFY(kontendatei::erstellen(m_datei, {}));
    Arbeitsumgebung u(m_ini);
    auto f = u.verbunden(m_datei);
    QCOMPARE(u.zugriff.AktuelleStufe(), 8); // no accounts: no login

    // Answers Yes to the question whether to set up an administrator now.
    u.dialoge.antworten.enqueue(QMessageBox::Yes);
    int stufenImDialog = 0;
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        stufenImDialog = teil<QComboBox>(d, QStringLiteral("Combo_Stufe"))->count();
        // No old password exists yet, so its field is disabled and the script leaves it empty.
        QVERIFY(!teil<QLineEdit>(d, QStringLiteral("Text_AltesKennwort"))->isEnabled());
        konto(QStringLiteral("Chef"), {}, QStringLiteral("oben"), QStringLiteral("oben"))(d);
    });
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    QCOMPARE(texte(u.dialoge),
             QStringList{QStringLiteral(
                 "Diese Datenbank besitzt noch kein Administrator, wollen Sie jetzt einen Einrichten?")});
    // The first administrator can get only one level, so the level box offers a single entry.
    QCOMPARE(stufenImDialog, 1);
    QCOMPARE(u.zugriff.AktuelleStufe(), 10);
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("StatusBar_Panel(2)"))->text(), QStringLiteral("CHEF"));
    // The header is read from disk to prove the administrator was stored, not only held in memory.
    KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    QCOMPARE(Crypto::Klartext(kopf.AdminName), QStringLiteral("Chef"));
    QCOMPARE(Crypto::Klartext(kopf.AdminKennwort), QStringLiteral("oben"));

    // Two users; the list shows them, the passwords never.
    u.dialoge.dialogSkripte.enqueue(konto(QStringLiteral("Berta"), {}, QStringLiteral("b1"), QStringLiteral("b1"), 2));
    klick(*f, QStringLiteral("cmd_Admin_NeuesKonto"));
    u.dialoge.dialogSkripte.enqueue(konto(QStringLiteral("Sechs"), {}, QStringLiteral("s1"), QStringLiteral("s1"), 6));
    klick(*f, QStringLiteral("cmd_Admin_NeuesKonto"));
    auto* liste = teil<QTreeWidget>(*f, QStringLiteral("ListView_Users"));
    QCOMPARE(liste->topLevelItemCount(), 2);
    QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("Berta"));
    QCOMPARE(liste->topLevelItem(0)->text(2), QStringLiteral("Nein"));
    QCOMPARE(liste->topLevelItem(1)->text(1), QStringLiteral("6"));
    QCOMPARE(liste->topLevelItem(1)->text(2), QStringLiteral("Ja"));

    // The same name again is refused by the store.
    u.dialoge.meldungen.clear();
    // The name differs from none stored except Berta. The refusal arrives as a message, and the
    // list keeps two rows.
    u.dialoge.dialogSkripte.enqueue(konto(QStringLiteral("Berta"), {}, QStringLiteral("x"), QStringLiteral("x"), 3));
    klick(*f, QStringLiteral("cmd_Admin_NeuesKonto"));
    QCOMPARE(texte(u.dialoge).first(), QStringLiteral("Es existiert bereits ein Benutzer mit diesem Namen."));
    QCOMPARE(liste->topLevelItemCount(), 2);

    // Now the database asks for a login; the new user gets in at level 2.
    f->Abmelden();
    // After logout the database has accounts, so reactivating asks for a login; lower-case "berta"
    // with "b1" succeeds.
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("berta"), QStringLiteral("b1")));
    f->DatenbankAktivieren(0);
    QCOMPARE(u.zugriff.AktuelleStufe(), 2);
    QVERIFY(!teil<QPushButton>(*f, QStringLiteral("cmd_Admin_NeuesKonto"))->isEnabled());
    // Below administrator level the account list is emptied and creating accounts is locked.
    QCOMPARE(liste->topLevelItemCount(), 0);
}

void TestAnmeldung::kontoAendernOhneAltesKennwort()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Chef"), QStringLiteral("oben")));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("chef"), QStringLiteral("oben")));
    auto f = u.verbunden(m_datei);
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    auto* liste = teil<QTreeWidget>(*f, QStringLiteral("ListView_Users"));
    QCOMPARE(liste->topLevelItemCount(), 2);
    // Selects Berta, slot 0, as the account the change applies to.
    liste->setCurrentItem(liste->topLevelItem(0));

    QString altesFeld = QStringLiteral("?");
    bool altesFeldAktiv = true;
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        altesFeld = teil<QLineEdit>(d, QStringLiteral("Text_AltesKennwort"))->text();
        altesFeldAktiv = teil<QLineEdit>(d, QStringLiteral("Text_AltesKennwort"))->isEnabled();
        // The name of an existing account cannot be edited, so konto gets a null name and leaves
        // the field alone.
        QVERIFY(!teil<QLineEdit>(d, QStringLiteral("Text_Name"))->isEnabled());
        konto(QString(), {}, QStringLiteral("neu"), QStringLiteral("neu"), 4)(d);
    });
    klick(*f, QStringLiteral("cmd_Admin_KontoÄndern"));
    QCOMPARE(altesFeld, QString()); // the stored password is not shown
    QVERIFY(!altesFeldAktiv);
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    // The new password and level 4 are stored for slot 0 without the old password being entered.
    QCOMPARE(kontendatei::kennwort(kopf, 0), QStringLiteral("neu"));
    QCOMPARE(int(kopf.BenutzerStufe[0]), 4);
    // The header also records the capitalised name of the administrator who made the change.
    QCOMPARE(Crypto::Klartext(kopf.LetzterBenutzer), QStringLiteral("CHEF"));
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("4"));
}

void TestAnmeldung::falschesAdminKennwortSenktStufe()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Chef"), QStringLiteral("oben")));
    // Snapshot of the whole file before the attempt. An unreadable file would leave an empty
    // array, and the comparison at the end would then fail.
    const QByteArray vorher = [&] {
        QFile d(m_datei);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }();
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("chef"), QStringLiteral("oben")));
    auto f = u.verbunden(m_datei);
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    u.dialoge.dialogSkripte.enqueue(
        konto(QString(), QStringLiteral("falsch"), QStringLiteral("neu"), QStringLiteral("neu")));
    klick(*f, QStringLiteral("cmd_Admin_Kennwort"));
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Übernahme ist Fehlgeschlagen."));
    QCOMPARE(u.dialoge.meldungen.last().titel, QStringLiteral("Bestätigung"));
    // The failed confirmation drops the session to level 0 rather than keeping administrator
    // rights.
    QCOMPARE(u.zugriff.AktuelleStufe(), 0);
    QFile d(m_datei);
    QVERIFY(d.open(QIODevice::ReadOnly));
    // Byte for byte the file is unchanged: a failed change writes nothing.
    QCOMPARE(d.readAll(), vorher);
}

// "Weiß" logs in as "WEIß" and still changes the own password: the name shown keeps matching the stored one.
void TestAnmeldung::eszettImNamen()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Weiß"), QStringLiteral("oben")));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("weiß"), QStringLiteral("oben")));
    auto f = u.verbunden(m_datei);
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    QCOMPARE(u.zugriff.AktuelleStufe(), 10);
    // The expected login name keeps ß as one character, "WEIß", and is not turned into two
    // letters.
    QCOMPARE(u.zugriff.login().benutzerName, QStringLiteral("WEIß"));
    u.dialoge.dialogSkripte.enqueue(
        konto(QString(), QStringLiteral("oben"), QStringLiteral("neu"), QStringLiteral("neu")));
    klick(*f, QStringLiteral("cmd_Admin_Kennwort"));
    // Changing the own password with the right old one raises no message and keeps level 10.
    QCOMPARE(texte(u.dialoge), QStringList());
    QCOMPARE(u.zugriff.AktuelleStufe(), 10);
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    QCOMPARE(Crypto::Klartext(kopf.AdminKennwort), QStringLiteral("neu"));
    // Only compared without case, because the admin name may be stored in either spelling.
    QCOMPARE(Crypto::Klartext(kopf.AdminName).compare(QStringLiteral("Weiß"), Qt::CaseInsensitive), 0);
}

void TestAnmeldung::loeschenNurAlsAdministrator()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Chef"), QStringLiteral("oben")));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("chef"), QStringLiteral("oben")));
    auto f = u.verbunden(m_datei);
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    auto* liste = teil<QTreeWidget>(*f, QStringLiteral("ListView_Users"));
    liste->setCurrentItem(liste->topLevelItem(1));

    // The level is read at the click, not taken from the enabled button.
    u.zugriff.StufeSetzen(8);
    klick(*f, QStringLiteral("cmd_Admin_KontoLöschen"));
    QCOMPARE(texte(u.dialoge),
             QStringList{QStringLiteral("Keine Freigabe für das Löschen, wenden Sie sich an den Administrator.")});
    // Sechs in slot 1 is still stored after the refused delete.
    QCOMPARE(kontendatei::name(testdatenbank::kopfLesen(m_datei), 1), QStringLiteral("Sechs"));

    u.zugriff.StufeSetzen(10);
    u.dialoge.meldungen.clear();
    // Answers the confirmation question with Yes. The check below also shows that the question's
    // default button is No.
    u.dialoge.antworten.enqueue(QMessageBox::Yes);
    klick(*f, QStringLiteral("cmd_Admin_KontoLöschen"));
    QCOMPARE(texte(u.dialoge), QStringList{QStringLiteral("Wollen Sie wirklich den Benutzer Sechs löschen?")});
    QCOMPARE(u.dialoge.meldungen.first().standard, QMessageBox::No);
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    // The deleted slot keeps no name, while the other account stays in slot 0.
    QCOMPARE(kontendatei::name(kopf, 1), QString());
    QCOMPARE(kontendatei::name(kopf, 0), QStringLiteral("Berta"));
    QCOMPARE(liste->topLevelItemCount(), 1);
}

void TestAnmeldung::kontodialogPrueft_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("bestaetigt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("geleert");
    // Each row breaks one rule. geleert says whether the dialog clears the new password field
    // after its message.
    QTest::newRow("ohne Name") << ""
                               << "a"
                               << "a"
                               << "Geben Sie ein Benutzername ein." << false;
    QTest::newRow("ohne Kennwort") << "Neu"
                                   << ""
                                   << "a"
                                   << "Geben Sie ein Kennwort ein." << false;
    QTest::newRow("ohne Bestätigung") << "Neu"
                                      << "a"
                                      << ""
                                      << "Bestätigen Sie Ihr Kennwort." << false;
    QTest::newRow("verschieden") << "Neu"
                                 << "a"
                                 << "b"
                                 << "Kennwörter stimmen nicht überein!" << true;
    // The password holds a character the store cannot hold. Both password fields are cleared,
    // while the name stays.
    QTest::newRow("nicht speicherbar") << "Neu"
                                       << "aΩ"
                                       << "aΩ"
                                       << "Ihr Kennwort enthält ungültige Zeichen, bitte erneut eingeben." << true;
    // A name with a character the store cannot hold is refused with its own message, and the
    // password stays.
    QTest::newRow("Name nicht speicherbar") << "Łukasz"
                                            << "a"
                                            << "a"
                                            << "Der Benutzername enthält ungültige Zeichen, bitte erneut eingeben."
                                            << false;
}

void TestAnmeldung::kontodialogPrueft()
{
    QFETCH(QString, name);
    QFETCH(QString, neu);
    QFETCH(QString, bestaetigt);
    QFETCH(QString, meldung);
    QFETCH(bool, geleert);
    QVERIFY(kontendatei::erstellen(m_datei, {}));
    const QByteArray vorher = testdatenbank::kopfLesen(m_datei).AdminName.toUtf8();
    Arbeitsumgebung u(m_ini);
    auto f = u.verbunden(m_datei);
    // The dialog is built directly at level 10, without the administrator setup that the button
    // would start.
    u.zugriff.StufeSetzen(10);
    PasswortschutzAdmin d({u.einstellungen, u.zugriff, u.uhr, u.dialoge, *f}, PasswortschutzAdmin::Zweck::NeuesKonto);
    teil<QLineEdit>(d, QStringLiteral("Text_Name"))->setText(name);
    teil<QLineEdit>(d, QStringLiteral("Text_NeuesKennwort"))->setText(neu);
    teil<QLineEdit>(d, QStringLiteral("Text_Bestaetigen"))->setText(bestaetigt);
    // Okay returns false for every row and shows exactly one message.
    QVERIFY(!d.Okay());
    QCOMPARE(texte(u.dialoge), QStringList{meldung});
    // The field counts as empty also when the row never filled it, as in "ohne Kennwort".
    QCOMPARE(teil<QLineEdit>(d, QStringLiteral("Text_NeuesKennwort"))->text().isEmpty(), geleert || neu.isEmpty());
    // Nothing was written: slot 0 still has no name.
    QCOMPARE(kontendatei::name(testdatenbank::kopfLesen(m_datei), 0), QString());
}

void TestAnmeldung::zeitschloss_data()
{
    QTest::addColumn<QTime>("zeit");
    QTest::addColumn<bool>("offen");
    // The rows around both edges show the allowed window: 06:00 counts as open, 16:00 as closed,
    // one minute earlier each the other way.
    QTest::newRow("15:59") << QTime(15, 59) << true;
    QTest::newRow("16:00") << QTime(16, 0) << false;
    QTest::newRow("05:59") << QTime(5, 59) << false;
    QTest::newRow("06:00") << QTime(6, 0) << true;
}

void TestAnmeldung::zeitschloss()
{
    QFETCH(QTime, zeit);
    QFETCH(bool, offen);
    QVERIFY(kontendatei::erstellen(m_datei, {}));
    // Turns on admin option 1 in the header before the environment opens the file, so the lock is
    // active on connecting.
    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.AdminOptionen[1] = 1; }));
    Arbeitsumgebung u(m_ini);
    // The environment's clock is set to the row's time on a fixed day, so the result does not
    // depend on the real time.
    u.uhr.setzen(QDateTime(QDate(2026, 12, 14), zeit));
    auto f = u.verbunden(m_datei);
    QCOMPARE(f->istVerbunden(), offen);
    QCOMPARE(namenAnzahl(*f), offen ? 1 : 0);
    if (!offen) {
        // A blocked connection leaves level -2 and a message titled "Zeitschloss aktiviert", and
        // no names are loaded.
        QCOMPARE(u.zugriff.AktuelleStufe(), -2);
        QCOMPARE(u.dialoge.meldungen.last().titel, QStringLiteral("Zeitschloss aktiviert"));
    }
}

void TestAnmeldung::einstellungenWirkenSofort()
{
    QVERIFY(kontendatei::erstellen(m_datei, Zwei, QStringLiteral("Chef"), QStringLiteral("oben")));
    Arbeitsumgebung u(m_ini);
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("chef"), QStringLiteral("oben")));
    auto f = u.verbunden(m_datei);
    klick(*f, QStringLiteral("cmd_AdminLogin"));
    // Ticks admin options 3, 6 and 9. Option 9 controls whether users see the settings.
    for (const int i : {3, 6, 9})
        teil<QCheckBox>(*f, QStringLiteral("Check_AdminRecht(%1)").arg(i))->setChecked(true);
    klick(*f, QStringLiteral("cmd_AdminEinstellung"));
    QVERIFY(u.dialoge.meldungen.isEmpty());
    const KopfDatensatz kopf = testdatenbank::kopfLesen(m_datei);
    // All 18 options are written, and only 3, 6 and 9 are set.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(int(kopf.AdminOptionen[static_cast<std::size_t>(i)]), (i == 3 || i == 6 || i == 9) ? 1 : 0);
    QCOMPARE(Crypto::Klartext(kopf.LetzterBenutzer), QStringLiteral("CHEF"));
    // Applied at once: the holiday tab is off and the person editor's new name locked.
    QCOMPARE(teil<QWidget>(*f, QStringLiteral("roLabel(20)"))->property("text").toString(),
             QStringLiteral(" Funktion ist deaktiviert"));
    QVERIFY(!teil<QLineEdit>(*f, QStringLiteral("Aender_NameNew"))->isEnabled());
    // The administrator still sees the settings frame.
    QVERIFY(!teil<QGroupBox>(*f, QStringLiteral("Frame_AdminEinstellungen"))->isHidden());

    // A user does not see the settings (9) and cannot change them.
    f->Abmelden();
    // Sechs at level 6 logs in to the same database after the administrator's logout.
    u.dialoge.dialogSkripte.enqueue(anmelden(QStringLiteral("sechs"), QStringLiteral("schreib")));
    f->DatenbankAktivieren(0);
    QCOMPARE(u.zugriff.AktuelleStufe(), 6);
    QVERIFY(teil<QGroupBox>(*f, QStringLiteral("Frame_AdminEinstellungen"))->isHidden());
    QVERIFY(!teil<QCheckBox>(*f, QStringLiteral("Check_AdminRecht(3)"))->isEnabled());
    // The user sees the stored setting ticked, but cannot change it.
    QVERIFY(teil<QCheckBox>(*f, QStringLiteral("Check_AdminRecht(3)"))->isChecked());
}

void TestAnmeldung::stufenErklaerung()
{
    // Only a settings object is needed. The info dialog is tested without a database or login.
    Einstellungen e(m_ini);
    InfoRecht info(e);
    // Level 0 lights none of the nine rows.
    info.Aktuell(0);
    for (int i = 0; i < 9; ++i)
        QVERIFY(!info.hell(i));
    // Level 5 lights rows 0 to 4 and leaves rows 5 to 8 dark.
    info.Aktuell(5);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(info.hell(i), i < 5);
    // Level 10 exceeds the nine rows and lights all of them.
    info.Aktuell(10);
    for (int i = 0; i < 9; ++i)
        QVERIFY(info.hell(i));
}

QTEST_MAIN(TestAnmeldung)
#include "tst_anmeldung.moc"
