#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "overtime/ui/Ueberstundenverwaltung.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The status-bar help as a user meets it: the pointer over the controls of the real main window.
class TestHilfe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void schweben_data();
    void schweben();
    void spaeterErstelltesSteuerelement();
    void hilfeSchalter();
    void ueberstundenFolgenDemSchalter();

private:
    std::unique_ptr<Urlaubsplan> fenster(bool hilfe, int sprache);
    QString panel5(Urlaubsplan& f) const { return f.findChild<QLabel*>(QStringLiteral("StatusBar_Panel(5)"))->text(); }
    // Moves the pointer off every control first, so that each hover is a fresh enter.
    void schwebeUeber(Urlaubsplan& f, QWidget* w, QPoint punkt = {});

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Arbeitsumgebung> m_umgebung;
    QString m_datei;
};

void TestHilfe::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    m_datei = m_ordner->filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(m_datei, {{QStringLiteral("Berg, Anna"), {}, {}}}, QStringLiteral("Firma Test")));
    m_umgebung = std::make_unique<Arbeitsumgebung>(m_ordner->filePath(QStringLiteral("einstellungen.ini")));
}

std::unique_ptr<Urlaubsplan> TestHilfe::fenster(bool hilfe, int sprache)
{
    m_umgebung->einstellungen.schreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("Hilfe_Ein"), hilfe ? 1 : 0);
    m_umgebung->einstellungen.schreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("Language"), sprache);
    auto f = m_umgebung->verbunden(m_datei);
    f->erststartHinweisAus();
    f->resize(1100, 1000);
    f->show();
    if (!QTest::qWaitForWindowExposed(f.get()))
        return nullptr;
    return f;
}

void TestHilfe::schwebeUeber(Urlaubsplan& f, QWidget* w, QPoint punkt)
{
    QTest::mouseMove(f.findChild<QLabel*>(QStringLiteral("StatusBar_Panel(1)")));
    QTest::mouseMove(w, punkt.isNull() ? w->rect().center() : punkt);
}

void TestHilfe::schweben_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<int>("punkt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("Datenbank öffnen") << 1 << 2 << "cmd_OpenDatenbank(0)" << true << 0
                                      << "letzte bekannte Datenbank öffnen (F2)";
    QTest::newRow("TopTen") << 1 << 2 << "cmd_OpenDatenbank(1)" << true << 0
                            << "Datenbank aus der TopTen Liste verwenden";
    QTest::newRow("Info 8 englisch") << 1 << 2 << "txt_DatenbankInfo(8)" << true << 1
                                     << "Compatibility to the current program release";
    QTest::newRow("Beschriftung leer") << 1 << 2 << "lbl_Bezeichnung" << true << 0 << "";
    QTest::newRow("Personaldaten Email") << 2 << 2 << "Aendern_Daten(6)" << true << 0 << "Emailadresse";
    QTest::newRow("Zusatz englisch") << 2 << 1 << "Neu_Zusatz" << true << 1 << "other (up to 150 signs)";
    QTest::newRow("Jahrgang") << 2 << 3 << "Check_ProgrammOption(9)" << true << 0 << "<Jahrgang>";
    QTest::newRow("Sperre Zeile 3") << 2 << 4 << "txt_SperreVon(2)" << true << 0
                                    << "klicken, um den Datum des 3. Eintrages zu wählen";
    QTest::newRow("Urlaub von, Zeile") << 3 << 1 << "txt_UrlaubVon(4)" << true << 0 << "klicken, um Datum zu wählen";
    QTest::newRow("Freistellung Grund") << 3 << 2 << "txt_FreistellungGrund(0)" << true << 1
                                        << "comment of the entry (double-click for menu)";
    QTest::newRow("Krankenschein Grund") << 4 << 3 << "txt_KrankGrund" << true << 0
                                         << "Grund oder Kommentar des Eintrages";
    QTest::newRow("Extras Brückentage") << 7 << 2 << "cmd_Extras(4)" << true << 1 << "Award of bridge day";
    QTest::newRow("verpasste aktualisieren")
        << 6 << 3 << "cmd_termine_Aktualisieren(1)" << true << 0 << "Fenster Aktualisieren";
    QTest::newRow("Meldevorgang") << 6 << 2 << "Option_TerminMeldung(1)" << true << 0
                                  << "Meldevorgang bei kommenden Termin";
    QTest::newRow("Verträge suchen") << 8 << 1 << "cmd_VertragGültigBis" << true << 0
                                     << "Arbeitsverträge suchen, die in 0 Tagen ablaufen";
    QTest::newRow("Sprache") << 8 << 1 << "cmbLanguage" << true << 0
                             << "Hilfe verwenden und Spache für Hilfetext festlegen";
    QTest::newRow("Farbstreifen") << 8 << 1 << "cmd_Einstellung_Farbverlauf" << true << 0
                                  << "Änderung der Farbstreifen";
    // No topic speaks of the states' holidays: the state choice shows no text rather than one about the federal
    // search.
    QTest::newRow("Bundesland") << 8 << 2 << "Combo_Bundesland" << true << 0 << "";
    QTest::newRow("Admin Schalter") << 8 << 3 << "Check_AdminRecht(2)" << true << 0 << "<Beschriftung>";
    QTest::newRow("Admin Schalter englisch")
        << 8 << 3 << "Check_AdminRecht(2)" << true << 1 << "Attitudes which only apply to this data base";
    QTest::newRow("Diagrammart") << 5 << 2 << "Combo_chartType" << true << 0 << "Wahl der Darstellung";
    QTest::newRow("Auszuwertender Monat") << 5 << 2 << "Combo_Monat" << true << 1 << "Month to evaluate";
    QTest::newRow("Gitternetz") << 5 << 3 << "Check_MSFlexGrid" << true << 0 << "Gitternetz einblenden";
    QTest::newRow("Übersicht drucken") << 5 << 3 << "cmd_Drucken3" << true << 0 << "Auswertung ausdrucken";
    QTest::newRow("Diagramm Druckvorschau") << 5 << 2 << "cmd_Drucken2" << true << 1 << "To the print preview";
    QTest::newRow("Extras Vordrucke") << 7 << 2 << "cmd_Extras(2)" << true << 0
                                      << "Vordrucke für Urlaubsanträge drucken";
    QTest::newRow("Übersicht suchen") << 5 << 1 << "cmd_SuchenFilter(0)" << true << 0 << "Suchfunktion";
    QTest::newRow("Adressbuch suchen") << 7 << 1 << "cmd_SuchenFilter(1)" << true << 1 << "Search function";
    QTest::newRow("Adressbuch markieren")
        << 7 << 1 << "cmd_AdressMarkieren" << true << 0 << "alles Einträge markieren / aufheben";
    QTest::newRow("Adressbuch aktualisieren")
        << 7 << 1 << "cmd_AuswertenAdressbuch" << true << 0 << "Daten auslesen bzw. Aktualisieren";
    QTest::newRow("Adressbuch drucken") << 7 << 1 << "cmd_DruckenAdressbuch" << true << 0 << "zur Druckvorschau";
    QTest::newRow("Adressbuch als PDF") << 7 << 1 << "cmd_AdressbuchAlsPdf" << true << 0 << "";
    QTest::newRow("Lampe") << 1 << 2 << "KontrollLampe(3)" << true << 0 << "zeigt den Status Urlaub an";
    QTest::newRow("Ende") << 1 << 2 << "cmd_Ende" << true << 1 << "TAVINOR end";
    QTest::newRow("Titelstreifen") << 1 << 2 << "roLabel(0)" << true << 0 << "";
    QTest::newRow("aus: Bezeichnung") << 1 << 2 << "cmd_OpenDatenbank(0)" << false << 0 << "Firma Test";
    QTest::newRow("aus englisch: Bezeichnung") << 3 << 1 << "txt_UrlaubVon(0)" << false << 1 << "Firma Test";
}

void TestHilfe::schweben()
{
    QFETCH(int, gruppe);
    QFETCH(int, punkt);
    QFETCH(QString, name);
    QFETCH(bool, hilfe);
    QFETCH(int, sprache);
    QFETCH(QString, erwartet);

    auto f = fenster(hilfe, sprache);
    QVERIFY(f);
    QVERIFY(f->istVerbunden());
    f->AbschnittZeigen(gruppe, punkt);
    auto* w = f->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QVERIFY(w->isVisible());
    if (erwartet == QLatin1String("<Beschriftung>"))
        erwartet = qobject_cast<QAbstractButton*>(w)->text();
    if (erwartet == QLatin1String("<Jahrgang>")) {
        const QString jahr = f->findChild<QComboBox*>(QStringLiteral("Combo_ResetJahrgang"))->currentText();
        QVERIFY(!jahr.isEmpty());
        erwartet = QStringLiteral("nur Anträge des Jahrgangs %1 rücksetzen").arg(jahr);
    }
    schwebeUeber(*f, w);
    QCOMPARE(panel5(*f), erwartet);
}

void TestHilfe::spaeterErstelltesSteuerelement()
{
    auto f = fenster(true, 0);
    QVERIFY(f);
    f->AbschnittZeigen(8, 1);
    // A control that a page adds after the window was built needs no code of its own.
    auto* seite = f->findChild<QWidget*>(QStringLiteral("EinstellungsSeite"));
    QVERIFY(seite);
    auto* knopf = new QPushButton(QStringLiteral("Löschen"), seite);
    knopf->setObjectName(QStringLiteral("cmd_Termine_EditorLöschen"));
    knopf->move(4, 4);
    knopf->show();
    knopf->raise();
    schwebeUeber(*f, knopf);
    QCOMPARE(panel5(*f), QStringLiteral("Löscht den Eintrag"));
    // Back onto the page around it: a container, topic 0.
    QTest::mouseMove(seite, knopf->geometry().bottomRight() + QPoint(30, 30));
    QCOMPARE(panel5(*f), QString());
}

void TestHilfe::hilfeSchalter()
{
    auto f = fenster(false, 0);
    QVERIFY(f);
    Einstellungen& e = m_umgebung->einstellungen;
    auto* menue = f->findChild<QAction*>(QStringLiteral("Hilfe_Ein"));
    auto* schalter = f->findChild<QCheckBox*>(QStringLiteral("cmbLanguage_Ein"));
    auto* sprache = f->findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
    QVERIFY(menue && schalter && sprache);
    QCOMPARE(menue->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(menue->isEnabled());
    QVERIFY(!menue->isChecked());
    QVERIFY(!schalter->isChecked());
    QVERIFY(!sprache->isEnabled());
    QCOMPARE(sprache->count(), 2);
    QCOMPARE(sprache->itemText(1), QStringLiteral("Englisch"));
    QVERIFY(!sprache->itemIcon(0).isNull());
    // Help off: the description of the connected database.
    QCOMPARE(panel5(*f), QStringLiteral("Firma Test"));

    menue->trigger();
    QVERIFY(menue->isChecked());
    QVERIFY(schalter->isChecked());
    QVERIFY(sprache->isEnabled());
    QCOMPARE(e.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Hilfe_Ein")), QStringLiteral("1"));
    QCOMPARE(panel5(*f), QString());

    // Switched off again, the panel shows the description at once, not an empty line.
    menue->trigger();
    QVERIFY(!schalter->isChecked());
    QVERIFY(!sprache->isEnabled());
    QCOMPARE(e.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Hilfe_Ein")), QStringLiteral("0"));
    QCOMPARE(panel5(*f), QStringLiteral("Firma Test"));

    // The settings page's switch drives the menu entry the same way.
    schalter->setChecked(true);
    QVERIFY(menue->isChecked());
    QCOMPARE(e.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Hilfe_Ein")), QStringLiteral("1"));
    sprache->setCurrentIndex(1);
    QCOMPARE(e.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Language")), QStringLiteral("1"));
    f->AbschnittZeigen(1, 2);
    schwebeUeber(*f, f->findChild<QWidget*>(QStringLiteral("cmd_Logout")));
    QCOMPARE(panel5(*f), QStringLiteral("Log out and disconnect (F3)"));

    // Kept over a restart.
    f.reset();
    auto neu = m_umgebung->fenster();
    QVERIFY(neu->findChild<QAction*>(QStringLiteral("Hilfe_Ein"))->isChecked());
    QVERIFY(neu->findChild<QCheckBox*>(QStringLiteral("cmbLanguage_Ein"))->isChecked());
    QCOMPARE(neu->findChild<QComboBox*>(QStringLiteral("cmbLanguage"))->currentIndex(), 1);
}

void TestHilfe::ueberstundenFolgenDemSchalter()
{
    auto f = fenster(false, 0);
    QVERIFY(f);
    Arbeitsumgebung& u = *m_umgebung;
    const SeitenKontext kontext{u.einstellungen, u.zugriff, u.uhr, u.dialoge, *f};
    auto hinweis = [&kontext] {
        Ueberstundenverwaltung dialog(kontext, {});
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(dialog.findChild<QWidget*>(QStringLiteral("cmd_Verbuchen")), &enter);
        return dialog.findChild<QLabel*>(QStringLiteral("lbl_Hilfe"))->text();
    };
    const QString aus = hinweis();
    // The main window's menu entry and language list switch the dialog's hint line too.
    f->findChild<QAction*>(QStringLiteral("Hilfe_Ein"))->trigger();
    QCOMPARE(hinweis(), QStringLiteral("Gutschrift oder Verbuchung der Überstunden"));
    f->findChild<QComboBox*>(QStringLiteral("cmbLanguage"))->setCurrentIndex(1);
    QCOMPARE(hinweis(), QStringLiteral("Credit note or credit of the overtime"));
    QVERIFY(aus != QStringLiteral("Gutschrift oder Verbuchung der Überstunden"));
}

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
