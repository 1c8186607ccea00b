/*
 * Exercises the evaluation pages of the main window as a Qt Test suite. Each slot builds an
 * Arbeitsumgebung on a temporary ini file and usually opens the window on a data file written by
 * schreiben. It then drives widgets found by object name and compares labels, grid cells, tree
 * items, chart series and stored settings. init runs before every slot, so each slot gets a fresh
 * folder holding two persons and no settings from earlier slots. Dialog answers are queued in
 * u.dialoge before the triggering click, and the messages it records are checked afterwards.
 */
#include "../Auswertungsdatei.h"
#include "Arbeitsumgebung.h"

#include "core/Einstellungen.h"
#include "core/ui/KlickLabel.h"
#include "core/ui/NamensListe.h"
#include "reports/Auswertung.h"
#include "reports/Jahresuebersicht.h"
#include "reports/ui/EinzeluebersichtSeite.h"
#include "reports/ui/Jahresgitteransicht.h"
#include "reports/ui/MonatsuebersichtSeite.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using auswertungsdatei::tag;

namespace {

// Settings section under which the page stores Option_AuswertungArt, Check_GesamtÜbersicht0 and
// Combo_chartType.
const QString Tools = QStringLiteral("Tools");

// Looks a child up by object name and prints the name when it is missing, returning nullptr in
// that case, so the log says which widget the following call expected.
template <class T> T* kind(QWidget& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    if (!k)
        qWarning("kein %s", qPrintable(name));
    return k;
}

} // namespace

class TestAuswertungsseiten : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test slot.
    void init();
    void personauswertungUndTagInfo();
    void personNichtGefunden();
    void antragsauswertung();
    void legendenfarbe();
    void gitternetzBleibt();
    void knoepfeNurMitFreigabe();
    void tabellenuebersicht();
    void einstellungsdialog();
    void baum();
    void baumSuchen();
    void monatsdiagramm();

private:
    // Lies inside the per-test folder, so a fresh file is written for every slot.
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    // Lives in the same folder, so each slot starts without settings written by an earlier slot.
    QString ini() const { return m_ordner->filePath(QStringLiteral("e.ini")); }
    // With mitKrause false only Adler is written; personNichtGefunden uses this to make a listed
    // person vanish.
    bool schreiben(bool mitKrause = true);
    // A person chosen in the person list of the page.
    static void waehlen(QWidget& f, const QString& name)
    {
        // The person list is looked up by its object name on the evaluation page.
        auto* liste = kind<NamensListe>(f, QStringLiteral("Name_EinzelübersichtJahr"));
        liste->setCurrentIndex(liste->findText(name));
    }

    // Held by unique_ptr so init can replace it; the old folder and its files go away with the old
    // object.
    std::unique_ptr<QTemporaryDir> m_ordner;
};

// Writes two persons for 2026: Krause with six vacation days from 2 to 9 March, a leave on 9 March
// and 2.5 overtime hours on 7 July; Adler with a sick note on 3 and 4 March and 1.5 overtime hours
// on 7 July.
bool TestAuswertungsseiten::schreiben(bool mitKrause)
{
    KopfDatensatz k = auswertungsdatei::kopf();
    // 1 May is the only holiday, so March has none and the March chart shows zero holidays.
    k.Feiertage[0] = tag(2026, 5, 1);
    PersonDatensatz krause = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    krause.UrlaubVon[0] = tag(2026, 3, 2);
    krause.UrlaubBis[0] = tag(2026, 3, 9);
    krause.UrlaubTage[0] = 6.0F;
    krause.UrlaubKostenstelle[0] = QStringLiteral("KST 4711");
    // The leave falls on the last vacation day, which makes 9 March the collision day clicked in
    // personauswertungUndTagInfo.
    krause.FreistellungVon[0] = tag(2026, 3, 9);
    krause.FreistellungBis[0] = tag(2026, 3, 9);
    krause.FreistellungGrund[0] = QStringLiteral("Umzug");
    krause.UeberstundenDatum[0] = tag(2026, 7, 7);
    krause.UeberstundenStunden[0] = 2.5F;
    krause.Urlaubsanspruch[0] = 30.0F;
    PersonDatensatz adler = auswertungsdatei::person(QStringLiteral("Adler, Anna"));
    // Same date as Krause's overtime, so the evaluation by kind adds both: 2.5 + 1.5 gives the 4
    // expected in antragsauswertung.
    adler.UeberstundenDatum[0] = tag(2026, 7, 7);
    adler.UeberstundenStunden[0] = 1.5F;
    adler.KrankVon[0] = tag(2026, 3, 3);
    adler.KrankBis[0] = tag(2026, 3, 4);
    adler.Urlaubsanspruch[0] = 20.0F;
    QList<PersonDatensatz> personen{adler};
    // Prepending puts Krause first, which baum relies on for topLevelItem(0).
    if (mitKrause)
        personen.prepend(krause);
    // Returns whether the file was written; callers wrap it in QVERIFY.
    return auswertungsdatei::schreiben(datei(), k, personen);
}

void TestAuswertungsseiten::init()
{
    // Replacing the pointer deletes the previous test's folder.
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(schreiben());
}

void TestAuswertungsseiten::personauswertungUndTagInfo()
{
    Arbeitsumgebung u(ini());
    // June 2026 makes 2026 the year that the page evaluates.
    u.uhr.setzen(kodierung::datum(2026, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 3);
    // A fixed size lays out the grid so that zellenRechteck returns rectangles inside the
    // viewport.
    f->resize(900, 700);
    f->show();
    auto* auswerten = kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_3"));
    QVERIFY(auswerten->isEnabled());

    // Without a person there is nothing to evaluate.
    auswerten->click();
    // Exactly one message: the button refuses to run without a selected name.
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Wählen Sie erst einen Namen aus."));

    waehlen(*f, QStringLiteral("Krause, Tim"));
    auswerten->click();
    // Still one message, so a successful evaluation adds none.
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("txt_ÜbersichtFür"))->text(),
             QStringLiteral("Übersicht von Krause, Tim für das Jahr 2026"));
    auto* seite = f->findChild<EinzeluebersichtSeite*>();
    // Row 3 is March and column 9 the ninth, where vacation and leave collide; that cell takes the
    // colour at index 6 of the standard legend.
    QCOMPARE(seite->gitter().zelle(3, 9).farbe, Auswertung::StandardLegende()[6]);
    // The March sum column shows the six vacation days.
    QCOMPARE(seite->gitter().zelle(3, Jahresgitter::Summenspalte).text, QStringLiteral("6"));

    // A click on the collision day shows its note under the grid's heading.
    auto* gitter = kind<Jahresgitteransicht>(*f, QStringLiteral("MSFlexGrid_Übersicht"));
    // The column is scrolled into view first; otherwise the click at the rectangle's centre could
    // land outside the viewport.
    gitter->spalteZeigen(9);
    const QRect zelle = gitter->zellenRechteck(3, 9);
    QVERIFY(!zelle.isEmpty());
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, zelle.center());
    // The click adds one information message, titled with the clicked day's long date.
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    const auto& info = u.dialoge.meldungen.last();
    QCOMPARE(info.symbol, Dialoge::Symbol::Information);
    QCOMPARE(info.titel, QStringLiteral("Montag, 9. März 2026"));
    // The collision text is the whole note; a line of a note starts with its own break.
    QCOMPARE(info.text, QStringLiteral("Grund oder Kostenstelle\n") + Jahresgitter::KollisionsText);
    // A day with one entry shows its text; an empty day and the month names show nothing.
    gitter->spalteZeigen(2);
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->zellenRechteck(3, 2).center());
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Grund oder Kostenstelle\n\nKST 4711"));
    // Row 4 column 2 (2 April) is empty and column 0 holds month names; neither click adds a
    // message, so the count stays at 3.
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->zellenRechteck(4, 2).center());
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->zellenRechteck(3, 0).center());
    QCOMPARE(u.dialoge.meldungen.size(), 3);
}

// The window loads the name list before the file loses Krause, so the lookup at evaluation time
// fails.
void TestAuswertungsseiten::personNichtGefunden()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    waehlen(*f, QStringLiteral("Krause, Tim"));
    // Somebody removed the person since the list was loaded.
    QVERIFY(schreiben(false));
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_3"))->click();
    // Two messages in this order: the missing record, then the general warning.
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen.at(0).text,
             QStringLiteral("Datensatz nicht gefunden! Daten können nicht verarbeitet werden."));
    QCOMPARE(u.dialoge.meldungen.at(1).text, QStringLiteral("Bei der Auswertung ist ein fehler aufgetreten!"));
    QCOMPARE(u.dialoge.meldungen.at(1).symbol, Dialoge::Symbol::Warnung);
    // After the failure the data access is left closed.
    QVERIFY(!u.zugriff.istOffen());
}

// Option 1 switches from the person evaluation to evaluation by kind: the name list is disabled,
// the kind combo is enabled, the holiday checkbox and image are hidden, and the choice is stored
// at once under Tools.
void TestAuswertungsseiten::antragsauswertung()
{
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 3);
    f->show();
    auto* name = kind<NamensListe>(*f, QStringLiteral("Name_EinzelübersichtJahr"));
    auto* art = kind<QComboBox>(*f, QStringLiteral("Combo_AuswertungArt"));
    QVERIFY(name->isEnabled());
    QVERIFY(!art->isEnabled());
    kind<QRadioButton>(*f, QStringLiteral("Option_AuswertungArt(1)"))->click();
    QVERIFY(!name->isEnabled());
    QVERIFY(art->isEnabled());
    QVERIFY(!kind<QCheckBox>(*f, QStringLiteral("Check_Ü2_Feiertage"))->isVisible());
    QVERIFY(!kind<QLabel>(*f, QStringLiteral("ImageNoArbeitstag"))->isVisible());
    QCOMPARE(u.einstellungen.zahl(Tools, QStringLiteral("Option_AuswertungArt"), -1), 1);

    // Eight kinds can be evaluated.
    QCOMPARE(art->count(), 8);
    art->setCurrentIndex(art->findText(QStringLiteral("Anzahl Überstunden")));
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_3"))->click();
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("txt_ÜbersichtFür"))->text(),
             QStringLiteral("Übersicht der Anzahl Überstunden für das Jahr 2026"));
    const Jahresgitter& g = f->findChild<EinzeluebersichtSeite*>()->gitter();
    // Row 7 column 7 is 7 July, the day on which both persons have overtime.
    QCOMPARE(g.zelle(7, 7).text, QStringLiteral("4"));
    QCOMPARE(g.zelle(7, Jahresgitter::Summenspalte).text, QStringLiteral("4"));

    // The choice comes back with the next start.
    auto neu = u.fenster();
    QVERIFY(kind<QRadioButton>(*neu, QStringLiteral("Option_AuswertungArt(1)"))->isChecked());
}

// The queued colours answer three clicks in order: white is refused, nullopt cancels, and the
// third colour is stored.
void TestAuswertungsseiten::legendenfarbe()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    auto* feld = kind<KlickLabel>(*f, QStringLiteral("LegendeColor(2)"));
    const auto gespeichert = [&] {
        return u.einstellungen.EinstellungLesen(QStringLiteral("Color"), QStringLiteral("Legende2"));
    };
    // White is refused, cancel changes nothing.
    u.dialoge.farben << QColor(Qt::white) << std::nullopt << QColor(10, 20, 30);
    emit feld->geklickt();
    // With nothing stored for Legende2, the dialog is offered red as its preset.
    QCOMPARE(u.dialoge.farbVorgaben.last(), QColor(255, 0, 0));
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.last().text,
             QStringLiteral("Weis, ist eine Reservierte Farbe und kann nicht verwendet werden."));
    QCOMPARE(gespeichert(), QString());
    emit feld->geklickt();
    QCOMPARE(gespeichert(), QString());
    emit feld->geklickt();
    // The colour is stored as an integer with red in the low byte: 10 + 20·256 + 30·65536 =
    // 1971210.
    QCOMPARE(gespeichert(), QString::number(10 | 20 << 8 | 30 << 16));
    // Cancelling and storing a valid colour add no message; only the refusal of white does.
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    // The swatch shows the new colour, and the next evaluation paints with it.
    emit feld->geklickt();
    // The next dialog starts from the stored colour.
    QCOMPARE(u.dialoge.farbVorgaben.last(), QColor(10, 20, 30));
    // LegendeLesen returns the stored value for index 2, so later evaluations paint with it.
    QCOMPARE(Auswertung::LegendeLesen(u.einstellungen)[2], qint64(10 | 20 << 8 | 30 << 16));
}

void TestAuswertungsseiten::gitternetzBleibt()
{
    // The first window lives in an inner scope, so it is destroyed before the setting is read and
    // a second window is built.
    Arbeitsumgebung u(ini());
    {
        auto f = u.fenster();
        auto* netz = kind<QCheckBox>(*f, QStringLiteral("Check_MSFlexGrid"));
        QVERIFY(!netz->isChecked());
        QVERIFY(!kind<Jahresgitteransicht>(*f, QStringLiteral("MSFlexGrid_Übersicht"))->gitternetz());
        netz->click();
        QVERIFY(kind<Jahresgitteransicht>(*f, QStringLiteral("MSFlexGrid_Übersicht"))->gitternetz());
    }
    // Clicking the checkbox stores "1" under Einstellung at once.
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Einstellung"), QStringLiteral("Check_MSFlexGrid")),
             QStringLiteral("1"));
    auto f = u.fenster();
    QVERIFY(kind<QCheckBox>(*f, QStringLiteral("Check_MSFlexGrid"))->isChecked());
    QVERIFY(kind<Jahresgitteransicht>(*f, QStringLiteral("MSFlexGrid_Übersicht"))->gitternetz());
}

void TestAuswertungsseiten::knoepfeNurMitFreigabe()
{
    Arbeitsumgebung u(ini());
    auto f = u.fenster();
    // All three evaluation buttons are disabled while no data source is active.
    const QStringList knoepfe = {QStringLiteral("cmd_Auswerten_2"), QStringLiteral("cmd_Auswerten_3"),
                                 QStringLiteral("cmd_Auswerten_4")};
    for (const QString& k : knoepfe)
        QVERIFY2(!kind<QPushButton>(*f, k)->isEnabled(), qPrintable(k));
    // Enabling takes both the start argument naming the data file and DatenbankAktivieren.
    Startargument::auswerten(datei(), u.einstellungen);
    f->DatenbankAktivieren(0);
    for (const QString& k : knoepfe)
        QVERIFY2(kind<QPushButton>(*f, k)->isEnabled(), qPrintable(k));
    // Resetting the window disables the buttons again.
    f->FensterZuruecksetzen();
    for (const QString& k : knoepfe)
        QVERIFY2(!kind<QPushButton>(*f, k)->isEnabled(), qPrintable(k));
}

void TestAuswertungsseiten::tabellenuebersicht()
{
    Arbeitsumgebung u(ini());
    const QString abschnitt = QStringLiteral("OptionÜbersicht");
    // The settings are written before the window connects, so it opens on the table overview of
    // March to March 2026.
    u.einstellungen.schreiben(abschnitt, QStringLiteral("OptionÜbersicht"), 1);
    u.einstellungen.schreiben(abschnitt, QStringLiteral("Jahr"), 2026);
    u.einstellungen.schreiben(abschnitt, QStringLiteral("Monat"), 3);
    u.einstellungen.schreiben(abschnitt, QStringLiteral("MonatBis"), 3);
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 1);
    f->show();
    // The heading starts with a space.
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("roLabel(5)"))->text(), QStringLiteral(" Gesamtübersicht - März 2026"));
    auto* text = kind<QTextEdit>(*f, QStringLiteral("List_Gesamtübersicht"));
    QVERIFY(text->isVisible());
    QVERIFY(!kind<QTreeWidget>(*f, QStringLiteral("TreeView_EinzelÜbersicht"))->isVisible());
    QVERIFY(!kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(0)"))->isVisible());
    // The options that only the tree uses cannot be chosen.
    QVERIFY(!kind<QCheckBox>(*f, QStringLiteral("Check_GesamtÜbersicht(5)"))->isEnabled());
    QVERIFY(kind<QCheckBox>(*f, QStringLiteral("Check_GesamtÜbersicht(8)"))->isEnabled());

    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_4"))->click();
    const QStringList zeilen = text->toPlainText().split(u'\n');
    QCOMPARE(zeilen.at(0), QStringLiteral("Gesamtübersicht - März 2026"));
    // The name is padded on the left, and each day takes two characters after a bar. 1 March 2026
    // is a Sunday, so days 1, 7 and 8 show "--", and the sick note fills days 3 and 4.
    QCOMPARE(zeilen.at(4).left(63), QStringLiteral("          Adler, Anna|--|  |Kr|Kr|  |  |--|--|  |  |  |  |  |--"));
    // From the first bar on, Krause shows Ur on the working days 2–6 and 9; the leave on 9 March
    // does not replace that code.
    QCOMPARE(zeilen.at(5).mid(21, 30), QStringLiteral("|--|Ur|Ur|Ur|Ur|Ur|--|--|Ur|  "));
    // The text carries the document's attributes: the title bold and italic, the lines in a fixed-pitch font.
    const QTextCharFormat titel = text->document()->firstBlock().begin().fragment().charFormat();
    QVERIFY(titel.font().bold());
    QVERIFY(titel.font().italic());
    QCOMPARE(titel.fontPointSize(), 13.0);
    // Block 4 is Adler's line, set in a fixed-pitch font so the day columns line up.
    QVERIFY(text->document()->findBlockByNumber(4).begin().fragment().charFormat().fontFixedPitch());

    // An option switched off is stored at once and leaves its code out of the next build.
    kind<QCheckBox>(*f, QStringLiteral("Check_GesamtÜbersicht(0)"))->click();
    QCOMPARE(u.einstellungen.zahl(Tools, QStringLiteral("Check_GesamtÜbersicht0"), -1), 0);
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_4"))->click();
    QVERIFY(!text->toPlainText().contains(QStringLiteral("|Ur|")));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("Ur = Urlaub")));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Fr = Freistellung")));
}

void TestAuswertungsseiten::einstellungsdialog()
{
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    // No year is stored, so the heading takes 2026 from the clock.
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("roLabel(5)"))->text(), QStringLiteral(" Gesamtübersicht - 2026"));
    bool farbeNurFuerResturlaub = false;
    // The script runs when the settings dialog is shown; its finding is kept in a flag and checked
    // after the click returns.
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral(" Auswertung ändern"));
        auto* farbe = d.findChild<QCheckBox*>(QStringLiteral("Check_Color"));
        const bool vorher = farbe->isEnabled();
        d.findChild<QRadioButton*>(QStringLiteral("OptionÜbersicht(2)"))->click();
        // Option 2 enables the colour checkbox, which was disabled before, and disables the month
        // combo.
        farbeNurFuerResturlaub =
            !vorher && farbe->isEnabled() && !d.findChild<QComboBox*>(QStringLiteral("Combo_Monat"))->isEnabled();
        d.findChild<QComboBox*>(QStringLiteral("Combo_Jahr"))->setCurrentText(QStringLiteral("2025"));
        // Index 4 is May and is stored as "5".
        d.findChild<QComboBox*>(QStringLiteral("Combo_Monat"))->setCurrentIndex(4);
        // The last month never lies before the first.
        d.findChild<QComboBox*>(QStringLiteral("Combo_MonatBis"))->setCurrentIndex(2);
        // Choosing an earlier last month raises it to the first month.
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("Combo_MonatBis"))->currentIndex(), 4);
        d.findChild<QPushButton*>(QStringLiteral("cmd_Okay"))->click();
    });
    kind<QPushButton>(*f, QStringLiteral("cmd_ÜbersichtÄndern"))->click();
    // Only the dialog named SettingÜbersicht was shown.
    QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{QStringLiteral("SettingÜbersicht")});
    QVERIFY(farbeNurFuerResturlaub);
    const QString abschnitt = QStringLiteral("OptionÜbersicht");
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("OptionÜbersicht")), QStringLiteral("2"));
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("Jahr")), QStringLiteral("2025"));
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("Monat")), QStringLiteral("5"));
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("MonatBis")), QStringLiteral("5"));
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("Color 1")), QStringLiteral("2147483665"));
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("Combo_Schriftgrad")), QStringLiteral("0"));
    // The heading follows option 2 and the year 2025.
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("roLabel(5)"))->text(), QStringLiteral(" Übersicht Resturlaub 2025"));
    // None of the twelve table options applies to this overview.
    for (int i = 0; i < 12; ++i)
        QVERIFY(!kind<QCheckBox>(*f, QStringLiteral("Check_GesamtÜbersicht(%1)").arg(i))->isEnabled());

    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_4"))->click();
    // All entries lie in 2026, so for 2025 the remaining days equal the entitlements of 20 and 30
    // written in schreiben.
    QCOMPARE(kind<QTextEdit>(*f, QStringLiteral("List_Gesamtübersicht"))->toPlainText(),
             QStringLiteral(" Resturlaub für das Jahr 2025\n\n"
                            "                    Adler, Anna = Resturlaub 20 Tage\n"
                            "                    Krause, Tim = Resturlaub 30 Tage"));

    // Cancel stores nothing.
    u.dialoge.dialogSkripte.enqueue([](QDialog& d) {
        d.findChild<QRadioButton*>(QStringLiteral("OptionÜbersicht(0)"))->click();
        d.findChild<QPushButton*>(QStringLiteral("cmd_Break"))->click();
    });
    kind<QPushButton>(*f, QStringLiteral("cmd_ÜbersichtÄndern"))->click();
    QCOMPARE(u.einstellungen.EinstellungLesen(abschnitt, QStringLiteral("OptionÜbersicht")), QStringLiteral("2"));
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("roLabel(5)"))->text(), QStringLiteral(" Übersicht Resturlaub 2025"));
}

void TestAuswertungsseiten::baum()
{
    Arbeitsumgebung u(ini());
    // The clock says 2027, but the stored year 2026 decides both the heading and the tree.
    u.uhr.setzen(kodierung::datum(2027, 1, 4, 9, 0));
    u.einstellungen.schreiben(QStringLiteral("OptionÜbersicht"), QStringLiteral("Jahr"), 2026);
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 1);
    f->show();
    // The heading names the year the tree shows: the stored one.
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("roLabel(5)"))->text(), QStringLiteral(" Gesamtübersicht - 2026"));
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("TreeView_EinzelÜbersicht"));
    QVERIFY(baum->isVisible());
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_4"))->click();
    // One top-level item per person, Krause first.
    QCOMPARE(baum->topLevelItemCount(), 2);
    QTreeWidgetItem* krause = baum->topLevelItem(0);
    QCOMPARE(krause->text(0), QStringLiteral("Krause, Tim"));
    QTreeWidgetItem* urlaub = krause->child(1);
    QCOMPARE(urlaub->text(0), QStringLiteral("Urlaubsantrag (1)"));
    QCOMPARE(urlaub->data(0, Qt::UserRole).toString(), QStringLiteral("3-0Ur"));
    QCOMPARE(urlaub->childCount(), 3);
    // Items carry no icons until Check_ImageÜbersichtSolo is switched on.
    QVERIFY(urlaub->icon(0).isNull());

    // A click shows the node's path in the status bar.
    baum->itemClicked(urlaub->child(0), 0);
    QCOMPARE(kind<QLabel>(*f, QStringLiteral("StatusBar_Panel(5)"))->text(),
             QStringLiteral("Krause, Tim") + QDir::separator() + QStringLiteral("Urlaubsantrag (1)") +
                 QDir::separator() + QStringLiteral("Beginn 02.03.2026"));
    // Unchecking a node unchecks its direct children only.
    krause->setCheckState(0, Qt::Unchecked);
    QCOMPARE(urlaub->checkState(0), Qt::Unchecked);
    QCOMPARE(urlaub->child(0)->checkState(0), Qt::Checked);

    // "markieren" unchecks everything first, then checks everything.
    auto* markieren = kind<QPushButton>(*f, QStringLiteral("cmd_Markieren"));
    // Walks every item of the tree and reports whether all of them have the given state.
    auto alle = [&](Qt::CheckState zustand) {
        for (QTreeWidgetItemIterator it(baum); *it; ++it) {
            if ((*it)->checkState(0) != zustand)
                return false;
        }
        return true;
    };
    // The first click leaves everything unchecked; the second checks everything.
    markieren->click();
    QVERIFY(alle(Qt::Unchecked));
    markieren->click();
    QVERIFY(alle(Qt::Checked));

    // The checkbox adds icons to the tree items and stores 1 under UrlaubPfad.
    kind<QCheckBox>(*f, QStringLiteral("Check_ImageÜbersichtSolo"))->click();
    QVERIFY(!urlaub->icon(0).isNull());
    QCOMPARE(u.einstellungen.zahl(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_ImageÜbersichtSolo"), -1), 1);
}

void TestAuswertungsseiten::baumSuchen()
{
    Arbeitsumgebung u(ini());
    u.einstellungen.schreiben(QStringLiteral("OptionÜbersicht"), QStringLiteral("Jahr"), 2026);
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 1);
    f->show();
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("TreeView_EinzelÜbersicht"));
    auto* suchen = kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(0)"));
    QVERIFY(suchen->isVisible());
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_4"))->click();
    // The queued text answers the search prompt titled "Such".
    u.dialoge.eingaben.enqueue(QStringLiteral("krank"));
    suchen->click();
    QCOMPARE(u.dialoge.eingabeFragen.size(), 1);
    QCOMPARE(u.dialoge.eingabeFragen.at(0).titel, QStringLiteral("Such"));
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.at(0).text,
             QStringLiteral("Mit dem Suchbegriff \"krank\" wurden 1 Übereinstimmungen gefunden."));
    // The sick note and its person, not the sick note's children.
    QStringList markiert;
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            markiert << (*it)->text(0);
    }
    // The match and its person are checked; the match's children are not.
    QCOMPARE(markiert, (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Krankmeldung (1)")}));
    QTreeWidgetItem* adler = baum->topLevelItem(1);
    // Only the person holding the match is expanded.
    QVERIFY(adler->isExpanded());
    QVERIFY(!baum->topLevelItem(0)->isExpanded());
    for (int i = 0; i < adler->childCount(); ++i) {
        const QTreeWidgetItem* k = adler->child(i);
        const bool treffer = k->text(0) == u"Krankmeldung (1)";
        // The matching item is drawn red and its siblings black; none of them is expanded.
        QCOMPARE(k->foreground(0).color(), treffer ? QColor(Qt::red) : QColor(Qt::black));
        QVERIFY(!k->isExpanded());
    }

    // Each tree remembers its own term.
    f->AbschnittZeigen(7, 1);
    kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"))->click();
    u.dialoge.eingaben.enqueue(QStringLiteral("Adler"));
    kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(1)"))->click();
    QCOMPARE(u.dialoge.eingabeFragen.at(1).vorgabe, QString());
    f->AbschnittZeigen(5, 1);
    // nullopt cancels the prompt; the first tree's prompt still offers "krank".
    u.dialoge.eingaben.enqueue(std::nullopt);
    suchen->click();
    QCOMPARE(u.dialoge.eingabeFragen.at(2).vorgabe, QStringLiteral("krank"));
}

void TestAuswertungsseiten::monatsdiagramm()
{
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    auto* seite = f->findChild<MonatsuebersichtSeite*>();
    // The month combo starts on June from the clock; index 2 switches it to March.
    QCOMPARE(kind<QComboBox>(*f, QStringLiteral("Combo_Monat"))->currentText(), QStringLiteral("Juni"));
    kind<QComboBox>(*f, QStringLiteral("Combo_Monat"))->setCurrentIndex(2);
    kind<QComboBox>(*f, QStringLiteral("Combo_Jahr(1)"))->setCurrentText(QStringLiteral("2026"));
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_2"))->click();
    QCOMPARE(seite->chart()->title(), QStringLiteral("März 2026"));
    // Krause: vacation on six working days, a leave on one of them; Adler: two days' sick note.
    const Monatsdiagramm::Werte erwartet = {6, 1, 2, 0, 0, 0, 0};
    QCOMPARE(seite->werte(), erwartet);
    auto* balken = qobject_cast<QBarSeries*>(seite->chart()->series().value(0));
    QVERIFY(balken);
    QCOMPARE(balken->barSets().value(0)->at(0), 6.0);
    // The bar chart hides the legend; the pie chart shows it.
    QVERIFY(!seite->chart()->legend()->isVisible());

    auto* typ = kind<QComboBox>(*f, QStringLiteral("Combo_chartType"));
    typ->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to switch the
    // chart and store the type.
    emit typ->activated(2);
    QCOMPARE(u.einstellungen.zahl(Tools, QStringLiteral("Combo_chartType"), -1), 2);
    auto* torte = qobject_cast<QPieSeries*>(seite->chart()->series().value(0));
    QVERIFY(torte);
    QCOMPARE(torte->count(), 7);
    QCOMPARE(torte->slices().at(2)->value(), 2.0);
    QVERIFY(seite->chart()->legend()->isVisible());
    // The legend names the kinds, each slice shows its number in the kind's legend colour (sick notes are
    // "Legende3", blocks "Legende2"); a stored colour counts.
    const QList<QLegendMarker*> marken = seite->chart()->legend()->markers(torte);
    QCOMPARE(marken.size(), 7);
    QStringList namen;
    for (const QLegendMarker* m : marken)
        namen << m->label();
    QCOMPARE(namen, QStringList({"Urlaub", "Freistellung", "Krankenscheine", "Urlaubssperren", "Fortbildung",
                                 "Dienstreise", "Feiertage"}));
    QCOMPARE(torte->slices().at(0)->label(), QStringLiteral("6"));
    QVERIFY(torte->slices().at(0)->isLabelVisible());
    QCOMPARE(torte->slices().at(2)->label(), QStringLiteral("2"));
    // A slice with value zero hides its label.
    QVERIFY(!torte->slices().at(3)->isLabelVisible());
    QCOMPARE(torte->slices().at(0)->color(), QColor(0x80, 0xFF, 0x80));
    QCOMPARE(torte->slices().at(1)->color(), QColor(0, 0, 0xFF));
    QCOMPARE(torte->slices().at(2)->color(), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(torte->slices().at(3)->color(), QColor(0xFF, 0, 0));
    QCOMPARE(torte->slices().at(6)->color(), QColor(0xE0, 0xE0, 0xE0));
    // Storing green for Legende3 and rebuilding the chart recolours the sick-note slice and keeps
    // the title.
    u.einstellungen.schreiben(QStringLiteral("Color"), QStringLiteral("Legende3"), 0x00FF00);
    emit typ->activated(2);
    torte = qobject_cast<QPieSeries*>(seite->chart()->series().value(0));
    QCOMPARE(torte->slices().at(2)->color(), QColor(0, 0xFF, 0));
    QCOMPARE(seite->chart()->title(), QStringLiteral("März 2026"));
}

// Creates the application object and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAuswertungsseiten)
#include "tst_auswertungsseiten.moc"
