#include "Arbeitsumgebung.h"
#include "Exklusivhalter.h"
#include "Testdatenbank.h"

#include "app/Startargument.h"
#include "app/ui/Seitentabelle.h"
#include "app/ui/Urlaubsplan.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Satzfelder.h"
#include "core/ui/KontrollLampe.h"
#include "core/ui/NamensListe.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>

namespace {

const QStringList ListenNamen = {QStringLiteral("Aender_NameOld"),
                                 QStringLiteral("Name_Löschen"),
                                 QStringLiteral("Name_Rücksetzen"),
                                 QStringLiteral("Name_Urlaubsperren"),
                                 QStringLiteral("Name_Urlaub"),
                                 QStringLiteral("Name_Freistellung"),
                                 QStringLiteral("Name_Fortbildung"),
                                 QStringLiteral("Name_Dienstreise"),
                                 QStringLiteral("Name_Krankenschein"),
                                 QStringLiteral("Name_RoteListe"),
                                 QStringLiteral("Name_EinzelübersichtJahr"),
                                 QStringLiteral("Name_Terminplaner")};

const QList<testdatenbank::Person> Personen = {
    {QStringLiteral("Zimmermann, Anna"), QStringLiteral("Lager"), QStringLiteral("Kassel")},
    {QStringLiteral("Bäcker, Jürgen"), QStringLiteral("Büro 2"), QStringLiteral("Essen")},
    {QStringLiteral("Müller, Eva"), QStringLiteral("Empfang"), QStringLiteral("Aachen")}};

} // namespace

class TestUrlaubsplan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startMitDatenbankAufDerBefehlszeile();
    void zweiteSpalteUndSortierung();
    void namenDeutschSortiertOhneVorauswahl_data();
    void namenDeutschSortiertOhneVorauswahl();
    void verweigerteDatenbank_data();
    void verweigerteDatenbank();
    void verwaisteSperre();
    void datenbankMitBenutzernLaedtNichts();
    void schliessenFragtBeiUngesichertenDaten_data();
    void schliessenFragtBeiUngesichertenDaten();
    void trennenFragtBeiUngesichertenDaten_data();
    void trennenFragtBeiUngesichertenDaten();
    void fensterGroesseUeberlebtNeustart();
    void ersterStart_data();
    void ersterStart();
    void kleinsteGroesse_data();
    void kleinsteGroesse();
    void ergebnisMelden_data();
    void ergebnisMelden();
    void meldeNichtGefunden();
    void erststartHinweis_data();
    void erststartHinweis();
    void exklusivSperreZwischenArbeitsplaetzen_data();
    void exklusivSperreZwischenArbeitsplaetzen();
    void exklusivBeimLadenUndFreigabeBeimSchliessen();
    void fensterRuecksetzenSchliesstDialoge_data();
    void fensterRuecksetzenSchliesstDialoge();

private:
    QString pfad(const QString& name) const { return m_ordner->filePath(name); }
    QString ini() const { return pfad(QStringLiteral("einstellungen.ini")); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestUrlaubsplan::fensterRuecksetzenSchliesstDialoge_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::newRow("Überstunden") << QStringLiteral("cmd_Extras(0)");
    QTest::newRow("Jubiläen") << QStringLiteral("cmd_Extras(3)");
    QTest::newRow("Brückentage") << QStringLiteral("cmd_Extras(4)");
}

// Logout or the time lock end the session: its dialogs close with the window's reset.
void TestUrlaubsplan::fensterRuecksetzenSchliesstDialoge()
{
    QFETCH(QString, knopf);
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.verbunden(pfad(QStringLiteral("firma.upd")));
    int ergebnis = -1;
    umgebung.dialoge.dialogSkripte.enqueue([&](QDialog& dialog) {
        dialog.setResult(QDialog::Accepted);
        fenster->FensterZuruecksetzen();
        ergebnis = dialog.result();
    });
    fenster->findChild<QPushButton*>(knopf)->click();
    QCOMPARE(umgebung.dialoge.gezeigteDialoge.size(), 1);
    QCOMPARE(ergebnis, int(QDialog::Rejected));

    // The general blocks open beside the window; the reset closes them as well.
    fenster = umgebung.verbunden(pfad(QStringLiteral("firma.upd")));
    fenster->show();
    fenster->findChild<QPushButton*>(QStringLiteral("cmd_Extras(1)"))->click();
    auto* sperren = fenster->findChild<QDialog*>(QStringLiteral("Urlaupssperren"));
    QVERIFY(sperren && sperren->isVisible());
    fenster->FensterZuruecksetzen();
    QVERIFY(!sperren->isVisible());
}

void TestUrlaubsplan::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(testdatenbank::erstellen(pfad(QStringLiteral("firma.upd")), Personen, QStringLiteral("Firma Test")));
}

void TestUrlaubsplan::startMitDatenbankAufDerBefehlszeile()
{
    Arbeitsumgebung umgebung(ini());
    const auto arg = Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    QCOMPARE(int(arg.art), int(Startargument::Ergebnis::Art::Uebernommen));

    auto fenster = umgebung.fenster();
    QVERIFY(fenster->verzoegertOeffnen());
    QSignalSpy geoeffnet(fenster.get(), &Urlaubsplan::verzoegertGeoeffnet);
    fenster->timerUhr()->start();
    QVERIFY(geoeffnet.wait(5000));

    for (const QString& name : ListenNamen) {
        auto* liste = fenster->findChild<QComboBox*>(name);
        QVERIFY2(liste, qPrintable(name));
        QStringList eintraege;
        for (int i = 0; i < liste->count(); ++i)
            eintraege << liste->itemText(i);
        QCOMPARE(eintraege, QStringList({QStringLiteral("Bäcker, Jürgen"), QStringLiteral("Müller, Eva"),
                                         QStringLiteral("Zimmermann, Anna")}));
    }
    auto info = [&](int i) {
        return fenster->findChild<QLineEdit*>(QStringLiteral("txt_DatenbankInfo(%1)").arg(i))->text();
    };
    QCOMPARE(info(6), QStringLiteral("3"));
    QCOMPARE(info(2), QStringLiteral(" (nicht vorhanden)"));
    QCOMPARE(info(3), QStringLiteral("8"));
    QCOMPARE(info(0), QStringLiteral("02.Mrz.2026 um 09:30 Uhr"));
    QCOMPARE(info(8), QStringLiteral("100% kompatibel"));
    QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("txt_Bezeichnung"))->text(), QStringLiteral(" Firma Test"));
    QVERIFY(fenster->findChild<QLineEdit*>(QStringLiteral("txt_AktiveDatenbank"))
                ->text()
                .endsWith(QStringLiteral("firma.upd")));
    QCOMPARE(umgebung.einstellungen.EinstellungLesen(QStringLiteral("TopTen"), QStringLiteral("TopTen_0")),
             QDir::cleanPath(pfad(QStringLiteral("firma.upd"))));
    QVERIFY(umgebung.dialoge.meldungen.isEmpty());
    QVERIFY(!umgebung.zugriff.istOffen());

    // Activating again while a database is shown changes nothing, and the recent list keeps its order.
    fenster->DatenbankAktivieren(0);
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Combo_Last_TopTen"))->count(), 1);
}

void TestUrlaubsplan::zweiteSpalteUndSortierung()
{
    Arbeitsumgebung umgebung(ini());
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte"),
                                                QStringLiteral("1"));
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte_Index"),
                                                QStringLiteral("4"));
    auto fenster = umgebung.fenster();
    fenster->findChild<QRadioButton*>(QStringLiteral("Option_NamenSortierung(1)"))->setChecked(true);
    fenster->DatenbankAktivieren(0);

    auto* urlaub = fenster->findChild<NamensListe*>(QStringLiteral("Name_Urlaub"));
    QVERIFY(urlaub->zweiSpalten());
    // Sorted by the second column (Wohnort): Aachen, Essen, Kassel.
    QCOMPARE(urlaub->itemText(0), QStringLiteral("Müller, Eva"));
    QCOMPARE(urlaub->zweiteSpalte(0), QStringLiteral("Aachen"));
    QCOMPARE(urlaub->itemText(2), QStringLiteral("Zimmermann, Anna"));
    auto* aendern = fenster->findChild<NamensListe*>(QStringLiteral("Aender_NameOld"));
    QVERIFY(!aendern->zweiSpalten());
    QCOMPARE(aendern->itemText(0), QStringLiteral("Bäcker, Jürgen"));
}

void TestUrlaubsplan::namenDeutschSortiertOhneVorauswahl_data()
{
    QTest::addColumn<bool>("zweiteSpalte");
    QTest::newRow("nur Namen") << false;
    QTest::newRow("mit Wohnort, nach Name sortiert") << true;
}

void TestUrlaubsplan::namenDeutschSortiertOhneVorauswahl()
{
    QFETCH(bool, zweiteSpalte);
    QVERIFY(testdatenbank::erstellen(pfad(QStringLiteral("namen.upd")),
                                     {{QStringLiteral("Zander, Ida"), {}, QStringLiteral("Bonn")},
                                      {QStringLiteral("Schuster, Max"), {}, QStringLiteral("Aue")},
                                      {QStringLiteral("de Vries, Jan"), {}, QStringLiteral("Kiel")},
                                      {QStringLiteral("Schäfer, Eva"), {}, QStringLiteral("Ulm")},
                                      {QStringLiteral("Özdemir, Ali"), {}, QStringLiteral("Hof")},
                                      {QStringLiteral("abel, kai"), {}, QStringLiteral("Gera")}}));
    Arbeitsumgebung umgebung(ini());
    Startargument::auswerten(pfad(QStringLiteral("namen.upd")), umgebung.einstellungen);
    umgebung.einstellungen.schreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte"), zweiteSpalte);
    umgebung.einstellungen.schreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte_Index"), 4);
    auto fenster = umgebung.fenster();
    fenster->DatenbankAktivieren(0);

    // Case does not decide the order, umlauts stand beside their letters.
    const QStringList erwartet = {QStringLiteral("abel, kai"),     QStringLiteral("de Vries, Jan"),
                                  QStringLiteral("Özdemir, Ali"),  QStringLiteral("Schäfer, Eva"),
                                  QStringLiteral("Schuster, Max"), QStringLiteral("Zander, Ida")};
    for (const QString& name : ListenNamen) {
        auto* liste = fenster->findChild<NamensListe*>(name);
        QVERIFY2(liste, qPrintable(name));
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i)
            namen << liste->itemText(i);
        QCOMPARE(namen, erwartet);
        // Nothing was read for any person yet, so none is shown as chosen.
        QCOMPARE(liste->currentIndex(), -1);
        QVERIFY(liste->currentText().isEmpty());
    }

    // Sorting by the second column keeps the user's pick.
    auto* urlaub = fenster->findChild<NamensListe*>(QStringLiteral("Name_Urlaub"));
    urlaub->setCurrentIndex(urlaub->findText(QStringLiteral("Schäfer, Eva")));
    fenster->findChild<QRadioButton*>(QStringLiteral("Option_NamenSortierung(1)"))->setChecked(zweiteSpalte);
    QCOMPARE(urlaub->currentText(), QStringLiteral("Schäfer, Eva"));
    QCOMPARE(urlaub->itemText(0), zweiteSpalte ? QStringLiteral("Schuster, Max") : QStringLiteral("abel, kai"));
}

void TestUrlaubsplan::verweigerteDatenbank_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");

    QTest::newRow("fehlt") << "fehlt" << int(Dialoge::Symbol::Fehler) << ""
                           << "Die Datenbank \"%1\" wurde nicht gefunden.\n"
                              "Wechseln Sie zu einer anderen Datenbank oder erstellen Sie eine neue.";
    QTest::newRow("zu kurz") << "kurz" << int(Dialoge::Symbol::Fehler) << ""
                             << "Datei enthält nicht die benötigten Daten.\nWechseln Sie die Datenbank.";
    QTest::newRow("gesperrt") << "gesperrt" << int(Dialoge::Symbol::Warnung) << "Exklusive Berechtigung"
                              << "Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"PC-B\" beim "
                                 "Benutzer bernd.";
}

void TestUrlaubsplan::verweigerteDatenbank()
{
    QFETCH(QString, fall);
    QFETCH(int, symbol);
    QFETCH(QString, titel);
    QFETCH(QString, text);

    QString datei = pfad(QStringLiteral("firma.upd"));
    std::unique_ptr<Exklusivhalter> halter;
    if (fall == QStringLiteral("fehlt")) {
        datei = pfad(QStringLiteral("weg.upd"));
    } else if (fall == QStringLiteral("kurz")) {
        QFile f(datei);
        QVERIFY(f.resize(10103));
    } else {
        // Another workstation holds the exclusive lock.
        QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& kopf) {
            kopf.Exklusiv = true;
            kopf.ExklusivBenutzer = QStringLiteral("bernd");
            kopf.ExklusivComputer = QStringLiteral("PC-B");
        }));
        halter = std::make_unique<Exklusivhalter>(datei);
    }

    Arbeitsumgebung umgebung(ini());
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir"),
                                                m_ordner->path());
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File"),
                                                QFileInfo(datei).fileName());
    auto fenster = umgebung.fenster();
    fenster->DatenbankAktivieren(0);

    QCOMPARE(umgebung.dialoge.meldungen.size(), 1);
    const auto& m = umgebung.dialoge.meldungen.first();
    QCOMPARE(int(m.symbol), symbol);
    QCOMPARE(m.titel, titel);
    QCOMPARE(m.text, text.contains(QStringLiteral("%1")) ? text.arg(umgebung.zugriff.DatenbankPfad()) : text);
    QCOMPARE(umgebung.zugriff.AktuelleStufe(), -2);
    QVERIFY(!fenster->istVerbunden());
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), 0);
    QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("StatusBar_Panel(3)"))->text(), QStringLiteral("-2"));
    QVERIFY(!QFile::exists(pfad(QStringLiteral("weg.upd"))));
}

void TestUrlaubsplan::verwaisteSperre()
{
    // Another workstation set the lock and died: the flag stands, nobody holds it.
    const QString datei = pfad(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::kopfAendern(datei, [](KopfDatensatz& kopf) {
        kopf.Exklusiv = true;
        kopf.ExklusivBenutzer = QStringLiteral("bernd");
        kopf.ExklusivComputer = QStringLiteral("PC-B");
    }));
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.verbunden(datei);
    QVERIFY(fenster->istVerbunden());
    QVERIFY(!umgebung.dialoge.meldungen.isEmpty());
    const auto& m = umgebung.dialoge.meldungen.first();
    QCOMPARE(int(m.symbol), int(Dialoge::Symbol::Information));
    QCOMPARE(m.text, QStringLiteral("Die exklusive Sperre von PC-B / bernd ist verwaist und wurde aufgehoben."));
    QVERIFY(!testdatenbank::kopfLesen(datei).Exklusiv);
}

void TestUrlaubsplan::datenbankMitBenutzernLaedtNichts()
{
    QVERIFY(testdatenbank::kopfAendern(pfad(QStringLiteral("firma.upd")), [](KopfDatensatz& kopf) {
        kopf.BenutzerName[3] = Crypto::Verschluesseln(QStringLiteral("Petra"));
        kopf.BenutzerKennwort[3] = Crypto::Verschluesseln(QStringLiteral("geheim"));
    }));

    Arbeitsumgebung umgebung(ini());
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    auto fenster = umgebung.fenster();
    fenster->DatenbankAktivieren(0);
    QCOMPARE(umgebung.zugriff.AktuelleStufe(), -1);
    QCOMPARE(umgebung.zugriff.login().benutzerName, QStringLiteral("(kein Login)"));
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), 0);
    QVERIFY(fenster->findChild<QLineEdit*>(QStringLiteral("txt_DatenbankInfo(6)"))->text().isEmpty());
}

void TestUrlaubsplan::schliessenFragtBeiUngesichertenDaten_data()
{
    QTest::addColumn<bool>("verbunden");
    QTest::addColumn<bool>("gelb");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("gefragt");
    QTest::addColumn<bool>("geschlossen");

    QTest::newRow("gelb, Nein") << true << true << int(QMessageBox::No) << true << false;
    QTest::newRow("gelb, Ja") << true << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("alles gesichert") << true << false << int(QMessageBox::No) << false << true;
    QTest::newRow("gelb ohne Datenbank") << false << true << int(QMessageBox::No) << false << true;
}

void TestUrlaubsplan::schliessenFragtBeiUngesichertenDaten()
{
    QFETCH(bool, verbunden);
    QFETCH(bool, gelb);
    QFETCH(int, antwort);
    QFETCH(bool, gefragt);
    QFETCH(bool, geschlossen);

    Arbeitsumgebung umgebung(ini());
    if (verbunden)
        Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    auto fenster = umgebung.fenster();
    fenster->show();
    if (verbunden)
        fenster->DatenbankAktivieren(0);
    QCOMPARE(fenster->istVerbunden(), verbunden);
    if (gelb)
        fenster->setLampe(3, KontrollLampe::Zustand::Gelb);
    fenster->findChild<QPlainTextEdit*>(QStringLiteral("txt_Notizen"))->setPlainText(QStringLiteral("Montag: Ablage"));
    umgebung.dialoge.meldungen.clear();
    umgebung.dialoge.antworten.enqueue(QMessageBox::StandardButton(antwort));

    QCOMPARE(fenster->close(), geschlossen);
    QCOMPARE(umgebung.dialoge.meldungen.size(), gefragt ? 1 : 0);
    if (gefragt) {
        const auto& m = umgebung.dialoge.meldungen.first();
        QCOMPARE(int(m.symbol), int(Dialoge::Symbol::Frage));
        QCOMPARE(m.text, QStringLiteral("Einige Daten wurden noch nicht gesichert. Wenn Sie TAVINOR beenden, gehen "
                                        "diese Daten verloren.\nWollen Sie TAVINOR jetzt beenden?"));
        QCOMPARE(m.knoepfe, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m.standard, QMessageBox::No);
    }
    QCOMPARE(umgebung.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("txt_Notizen")),
             geschlossen ? QStringLiteral("Montag: Ablage") : QString());
}

void TestUrlaubsplan::trennenFragtBeiUngesichertenDaten_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("gelb");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("getrennt");
    QTest::newRow("Menü, gelb, Nein") << "Menue_Logout" << true << int(QMessageBox::No) << false;
    QTest::newRow("Menü, gelb, Ja") << "Menue_Logout" << true << int(QMessageBox::Yes) << true;
    QTest::newRow("Trennen, gelb, Nein") << "cmd_Logout" << true << int(QMessageBox::No) << false;
    QTest::newRow("Trennen, alles gesichert") << "cmd_Logout" << false << int(QMessageBox::No) << true;
}

// "Verbindung trennen" (F3) and "Trennen" ask before unsaved input is dropped, as "Ende" does.
void TestUrlaubsplan::trennenFragtBeiUngesichertenDaten()
{
    QFETCH(QString, weg);
    QFETCH(bool, gelb);
    QFETCH(int, antwort);
    QFETCH(bool, getrennt);
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.verbunden(pfad(QStringLiteral("firma.upd")));
    QVERIFY(fenster->istVerbunden());
    if (gelb)
        fenster->setLampe(4, KontrollLampe::Zustand::Gelb);
    umgebung.dialoge.meldungen.clear();
    umgebung.dialoge.antworten.enqueue(QMessageBox::StandardButton(antwort));
    if (auto* menue = fenster->findChild<QAction*>(weg))
        menue->trigger();
    else
        fenster->findChild<QPushButton*>(weg)->click();
    QCOMPARE(umgebung.dialoge.meldungen.size(), gelb ? 1 : 0);
    if (gelb) {
        QCOMPARE(umgebung.dialoge.meldungen.first().text,
                 QStringLiteral("Es sind noch nicht alle Anträge bzw. Aufgaben gespeichert. Wenn Sie fortfahren, "
                                "gehen diese Daten verloren.\nWollen Sie fortfahren?"));
        QCOMPARE(umgebung.dialoge.meldungen.first().standard, QMessageBox::No);
    }
    QCOMPARE(fenster->istVerbunden(), !getrennt);
    QCOMPARE(fenster->lampe(4) == KontrollLampe::Zustand::Gelb, gelb && !getrennt);
}

void TestUrlaubsplan::fensterGroesseUeberlebtNeustart()
{
    {
        Arbeitsumgebung umgebung(ini());
        auto fenster = umgebung.fenster();
        fenster->show();
        fenster->resize(900, 700);
        QCoreApplication::processEvents();
        fenster->findChild<QComboBox*>(QStringLiteral("Combo_TageVor"))->setCurrentText(QStringLiteral("7"));
        QVERIFY(fenster->close());
        QCOMPARE(umgebung.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("Width")),
                 QString::number(fenster->width() * Urlaubsplan::Twips));
        QCOMPARE(umgebung.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("WindowState")),
                 QStringLiteral("0"));
    }
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.fenster();
    QCOMPARE(fenster->size(), QSize(900, 700));
    QCOMPARE(fenster->findChild<QComboBox*>(QStringLiteral("Combo_TageVor"))->currentText(), QStringLiteral("7"));

    // Below the minimum size the window does not go.
    fenster->show();
    fenster->resize(100, 100);
    QCoreApplication::processEvents();
    QVERIFY(fenster->width() >= 8445 / Urlaubsplan::Twips);
    QVERIFY(fenster->height() >= 7110 / Urlaubsplan::Twips);
}

void TestUrlaubsplan::ersterStart_data()
{
    QTest::addColumn<QSize>("verfuegbar");
    QTest::addColumn<QSize>("start");
    QTest::newRow("Full HD") << QSize(1920, 1040) << QSize(1280, 693);
    QTest::newRow("4K") << QSize(3840, 2120) << QSize(2560, 1413);
    // Two thirds would be smaller than the window allows.
    QTest::newRow("800 × 600") << QSize(800, 600) << QSize(563, 474);
    QTest::newRow("kein Bildschirm") << QSize() << QSize(563, 474);
}

// Without a stored size the window opens at two thirds of the screen, never below its smallest size.
void TestUrlaubsplan::ersterStart()
{
    QFETCH(QSize, verfuegbar);
    QFETCH(QSize, start);
    QCOMPARE(Urlaubsplan::startGroesse(verfuegbar), start);
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.fenster();
    QCOMPARE(fenster->size(), Urlaubsplan::startGroesse(QGuiApplication::primaryScreen()->availableGeometry().size()));
}

void TestUrlaubsplan::kleinsteGroesse_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<int>("punkt");
    QTest::addColumn<QString>("liste"); // a person is chosen there first: her stamp takes a line too
    // Every page of the navigation, as the window shows it.
    std::map<int, int> punkte;
    for (const Seitentabelle::Eintrag& e : Seitentabelle::seiten()) {
        const int punkt = ++punkte[e.gruppe];
        QTest::addRow("%d/%d %s", e.gruppe, punkt, qPrintable(e.caption)) << e.gruppe << punkt << QString();
    }
    QTest::newRow("Urlaubsanträge einer Person") << 3 << 1 << QStringLiteral("Name_Urlaub");
    QTest::newRow("Freistellung einer Person") << 3 << 2 << QStringLiteral("Name_Freistellung");
}

// At the smallest size the page keeps the window at that size, shows every command's whole caption (buttons,
// boxes, options) and has at most one scroll bar: the rows' or the grid's own, no second one around the page.
void TestUrlaubsplan::kleinsteGroesse()
{
    QFETCH(int, gruppe);
    QFETCH(int, punkt);
    QFETCH(QString, liste);
    const QString datei = pfad(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(datei, {{QStringLiteral("Lang, Ida"), {}, {}}}));
    QVERIFY(testdatenbank::personAendern(datei, 2, [](PersonDatensatz& p) {
        p.LetzteAenderung = kodierung::datum(2026, 12, 1, 9, 30);
        p.LetzterBenutzer = Crypto::Verschluesseln(QStringLiteral("Verwaltung"));
    }));
    Arbeitsumgebung umgebung(ini());
    auto fenster = umgebung.verbunden(datei);
    fenster->erststartHinweisAus();
    fenster->resize(Urlaubsplan::kleinsteGroesse());
    fenster->show();
    fenster->AbschnittZeigen(gruppe, punkt);
    if (!liste.isEmpty()) {
        auto* namen = fenster->findChild<NamensListe*>(liste);
        namen->setCurrentIndex(0);
        emit namen->activated(0);
    }
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QCoreApplication::processEvents();
    QCOMPARE(fenster->size(), Urlaubsplan::kleinsteGroesse());
    QWidget* seite = fenster->findChild<QTabWidget*>(QStringLiteral("InputTap(%1)").arg(gruppe - 1))->currentWidget();
    QVERIFY(seite && seite->isVisible());
    for (const QAbstractButton* knopf : seite->findChildren<QAbstractButton*>()) {
        if (!knopf->isVisible() || knopf->text().isEmpty())
            continue;
        // A caption that wraps needs its height for the width it got, any other its whole width: a push button
        // its text with the style's margins (narrower than the style's least width for buttons, as "..."), boxes
        // and options their size hint.
        if (knopf->hasHeightForWidth()) {
            QVERIFY2(knopf->height() >= knopf->heightForWidth(knopf->width()), qPrintable(knopf->text()));
        } else if (qobject_cast<const QPushButton*>(knopf)) {
            const QStyle* stil = knopf->style();
            const int noetig = knopf->fontMetrics().horizontalAdvance(QString(knopf->text()).remove(u'&')) +
                               stil->pixelMetric(QStyle::PM_ButtonMargin) +
                               2 * stil->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                               (knopf->icon().isNull() ? 0 : knopf->iconSize().width() + 4);
            QVERIFY2(knopf->width() >= std::min(noetig, knopf->sizeHint().width()), qPrintable(knopf->text()));
        } else {
            QVERIFY2(knopf->width() >= knopf->sizeHint().width(), qPrintable(knopf->text()));
        }
    }
    // No caption pressed below its lines.
    for (const QLabel* text : seite->findChildren<QLabel*>()) {
        if (text->isVisible() && !text->text().isEmpty())
            QVERIFY2(text->height() >= text->minimumSizeHint().height(), qPrintable(text->text()));
    }
    int leisten = 0;
    for (const QScrollBar* leiste : seite->findChildren<QScrollBar*>())
        leisten += leiste->isVisible() ? 1 : 0;
    QVERIFY2(leisten <= 1, qPrintable(QString::number(leisten)));
}

void TestUrlaubsplan::ergebnisMelden_data()
{
    QTest::addColumn<bool>("erfolg");
    QTest::addColumn<bool>("bestaetigen");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("erwartet"); // empty: nothing shown

    QTest::newRow("Fehler mit Beschreibung") << false << true << "Datenträger voll"
                                             << "Daten wurden nicht oder nur teilweise verarbeitet!\n"
                                                "Fehlerbeschreibung: Datenträger voll";
    QTest::newRow("Fehler ohne Beschreibung") << false << false << ""
                                              << "Daten wurden nicht oder nur teilweise verarbeitet!";
    QTest::newRow("Erfolg bestätigt") << true << true << ""
                                      << "Daten erfolgreich verarbeitet.";
    QTest::newRow("Erfolg still") << true << false << ""
                                  << "";
}

void TestUrlaubsplan::ergebnisMelden()
{
    QFETCH(bool, erfolg);
    QFETCH(bool, bestaetigen);
    QFETCH(QString, fehler);
    QFETCH(QString, erwartet);

    Arbeitsumgebung umgebung(ini());
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Check_Bestätigung"),
                                                bestaetigen ? QStringLiteral("1") : QStringLiteral("0"));
    auto fenster = umgebung.fenster();
    if (!fehler.isEmpty())
        umgebung.zugriff.FehlerMerken(fehler);
    fenster->ErgebnisMelden(erfolg);
    if (erwartet.isEmpty()) {
        QVERIFY(umgebung.dialoge.meldungen.isEmpty());
    } else {
        QCOMPARE(umgebung.dialoge.meldungen.size(), 1);
        QCOMPARE(umgebung.dialoge.meldungen.first().text, erwartet);
        QCOMPARE(int(umgebung.dialoge.meldungen.first().symbol),
                 int(erfolg ? Dialoge::Symbol::Information : Dialoge::Symbol::Fehler));
    }
    QVERIFY(umgebung.zugriff.Fehlerbeschreibung().isEmpty());
}

void TestUrlaubsplan::meldeNichtGefunden()
{
    Arbeitsumgebung umgebung(ini());
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    auto fenster = umgebung.fenster();
    QVERIFY(umgebung.zugriff.DatenbankOeffnen().ok());
    QCOMPARE(umgebung.zugriff.PersonSuchen(QStringLiteral("müller, eva")), 0); // case counts
    fenster->MeldeNichtGefunden();
    QVERIFY(!umgebung.zugriff.istOffen());
    QCOMPARE(umgebung.dialoge.meldungen.size(), 1);
    QCOMPARE(int(umgebung.dialoge.meldungen.first().symbol), int(Dialoge::Symbol::Warnung));
    QCOMPARE(umgebung.dialoge.meldungen.first().text,
             QStringLiteral("Datensatz nicht gefunden! Daten können nicht verarbeitet werden."));
}

void TestUrlaubsplan::erststartHinweis_data()
{
    QTest::addColumn<QString>("firstGo");
    QTest::addColumn<bool>("topTen");
    QTest::addColumn<bool>("gezeigt");

    QTest::newRow("erster Start") << "" << false << true;
    QTest::newRow("schon gesehen") << "1" << false << false;
    QTest::newRow("Datenbanken bekannt") << "0" << true << false;
}

void TestUrlaubsplan::erststartHinweis()
{
    QFETCH(QString, firstGo);
    QFETCH(bool, topTen);
    QFETCH(bool, gezeigt);

    Arbeitsumgebung umgebung(ini());
    if (!firstGo.isEmpty())
        umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("Start"), QStringLiteral("FirstGo"), firstGo);
    if (topTen)
        umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("TopTen"), QStringLiteral("TopTen_0"),
                                                    pfad(QStringLiteral("firma.upd")));
    auto fenster = umgebung.fenster();
    fenster->ErststartHinweis();
    fenster->ErststartHinweis(); // once per start
    QCOMPARE(umgebung.dialoge.meldungen.size(), gezeigt ? 1 : 0);
    if (gezeigt) {
        QCOMPARE(umgebung.dialoge.meldungen.first().titel, QStringLiteral("Kurzanleitung"));
        QVERIFY(umgebung.dialoge.meldungen.first().text.startsWith(
            QStringLiteral("Wenn Sie TAVINOR zum ersten mal verwenden, müssen Sie eine Datenbank erstellen")));
        QCOMPARE(umgebung.einstellungen.EinstellungLesen(QStringLiteral("Start"), QStringLiteral("FirstGo")),
                 QStringLiteral("1"));
    }
}

void TestUrlaubsplan::exklusivSperreZwischenArbeitsplaetzen_data()
{
    QTest::addColumn<QString>("benutzer");
    // The name as the header keeps it: characters outside Windows-1252 become '?'.
    QTest::addColumn<QString>("gespeichert");

    QTest::newRow("anna") << QStringLiteral("anna") << QStringLiteral("anna");
    QTest::newRow("name ausserhalb windows-1252") << QStringLiteral("Łukasz") << QStringLiteral("?ukasz");
}

void TestUrlaubsplan::exklusivSperreZwischenArbeitsplaetzen()
{
    QFETCH(QString, benutzer);
    QFETCH(QString, gespeichert);

    Arbeitsumgebung anna(ini(), QStringLiteral("PC-A"), benutzer);
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), anna.einstellungen);
    auto fensterA = anna.fenster();
    fensterA->DatenbankAktivieren(0);
    QVERIFY(fensterA->istVerbunden());

    anna.dialoge.antworten.enqueue(QMessageBox::Yes);
    fensterA->ExklusivUmschalten();
    QCOMPARE(anna.dialoge.meldungen.size(), 1);
    QCOMPARE(anna.dialoge.meldungen.first().text,
             QStringLiteral("Exklusiven Zugriff setzen.\nSie erhalten einen Exklusiven Zugriff auf die Datenbank, "
                            "anderen Benutzern im Netz wird dies verweigert!\n\nZugriff Exklusiv für den PC \"PC-A\" "
                            "mit den Benutzername \"%1\" generieren?")
                 .arg(benutzer));
    QVERIFY(fensterA->haeltExklusivSperre());
    {
        const KopfDatensatz kopf = testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd")));
        QVERIFY(kopf.Exklusiv);
        QCOMPARE(kodierung::trimmen(kopf.ExklusivBenutzer), gespeichert);
        QCOMPARE(kodierung::trimmen(kopf.ExklusivComputer), QStringLiteral("PC-A"));
    }

    // A second workstation on the same file is refused while the lock stands.
    QTemporaryDir andererOrdner;
    Arbeitsumgebung bernd(andererOrdner.filePath(QStringLiteral("b.ini")), QStringLiteral("PC-B"),
                          QStringLiteral("bernd"));
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), bernd.einstellungen);
    auto fensterB = bernd.fenster();
    fensterB->DatenbankAktivieren(0);
    QVERIFY(!fensterB->istVerbunden());
    QCOMPARE(bernd.dialoge.meldungen.size(), 1);
    QCOMPARE(
        bernd.dialoge.meldungen.first().text,
        QStringLiteral("Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"PC-A\" beim Benutzer %1.")
            .arg(gespeichert));

    // Releasing asks with No preselected; after Yes the holder gets in without a refusal and the other
    // workstation follows.
    anna.dialoge.meldungen.clear();
    anna.dialoge.antworten.enqueue(QMessageBox::Yes);
    fensterA->ExklusivUmschalten();
    QCOMPARE(anna.dialoge.meldungen.size(), 1);
    QCOMPARE(anna.dialoge.meldungen.first().standard, QMessageBox::No);
    QVERIFY(!fensterA->haeltExklusivSperre());
    QVERIFY(!testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd"))).Exklusiv);
    fensterB->DatenbankAktivieren(0);
    QVERIFY(fensterB->istVerbunden());
    QCOMPARE(fensterB->findChild<QComboBox*>(QStringLiteral("Name_Urlaub"))->count(), 3);
}

void TestUrlaubsplan::exklusivBeimLadenUndFreigabeBeimSchliessen()
{
    Arbeitsumgebung umgebung(ini());
    Startargument::auswerten(pfad(QStringLiteral("firma.upd")), umgebung.einstellungen);
    umgebung.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Check_Exklusiv"),
                                                QStringLiteral("1"));
    auto fenster = umgebung.fenster();
    fenster->show();
    fenster->DatenbankAktivieren(0);
    QVERIFY(fenster->haeltExklusivSperre());
    QVERIFY(fenster->findChild<QAction*>(QStringLiteral("cmd_Exklusiv"))->isChecked());

    auto kopfLesen = [&] { return testdatenbank::kopfLesen(pfad(QStringLiteral("firma.upd"))); };
    QVERIFY(kopfLesen().Exklusiv);
    QVERIFY(fenster->close());
    const KopfDatensatz kopf = kopfLesen();
    QVERIFY(!kopf.Exklusiv);
    QVERIFY(kodierung::trimmen(kopf.ExklusivBenutzer).isEmpty());
    QCOMPARE(kodierung::trimmen(kopf.ExklusivComputer), QStringLiteral("PC-A"));
}

QTEST_MAIN(TestUrlaubsplan)
#include "tst_urlaubsplan.moc"
