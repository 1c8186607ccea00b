#include "Arbeitsumgebung.h"

#include "app/ui/Bildschirm.h"
#include "app/ui/EinstellungsSeite.h"
#include "app/ui/ExtrasSeite.h"
#include "app/ui/Seitentabelle.h"
#include "core/ui/KontrollLampe.h"
#include "core/ui/Seite.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

namespace {

class TestBildschirm : public Bildschirm
{
public:
    QSize groesse() const override { return m_groesse; }
    bool aufloesungSetzen(int breite, int hoehe) override
    {
        ++versuche;
        if (!gelingt)
            return false;
        m_groesse = QSize(breite, hoehe);
        return true;
    }
    QSize m_groesse;
    bool gelingt = true;
    int versuche = 0;
};

} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void jedeSeiteMitTitel_data();
    void jedeSeiteMitTitel();
    void seitentabelleUndSeiten();
    void navigationZeigtJedenPunktGanz_data();
    void navigationZeigtJedenPunktGanz();
    void gruppenkopfZeigtLetztenPunkt();
    void letzterBereichNachNeustart();
    void seiteWechseln_data();
    void seiteWechseln();
    void lampeOeffnetIhreSeite();
    void bildschirmPruefung_data();
    void bildschirmPruefung();
    void titelbild();
    void zweiteSpalteSchaltetSortierung();
    void startprogrammeWartenAufIhreFenster();

private:
    QString ini() const { return m_ordner->filePath(QStringLiteral("einstellungen.ini")); }
    QString panel4(Urlaubsplan& f) const { return f.findChild<QLabel*>(QStringLiteral("StatusBar_Panel(4)"))->text(); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestNavigation::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestNavigation::jedeSeiteMitTitel_data()
{
    QTest::addColumn<int>("gruppe");
    QTest::addColumn<int>("punkt");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("streifen");
    QTest::addColumn<QString>("titel");

    const struct
    {
        int g, p;
        const char* pos;
        int s;
        const char* titel;
    } seiten[] = {{1, 1, "S/1", -1, ""},
                  {1, 2, "S/2", 0, " Datenbank & Informationen"},
                  {1, 3, "S/3", 22, " meine Notizen"},
                  {2, 1, "P/1", 15, " Erstaufnahme"},
                  {2, 2, "P/2", 14, " Personaldaten"},
                  {2, 3, "P/3", 13, " Löschung und Rücksetzung"},
                  {2, 4, "P/4", 12, " Urlaubsperren"},
                  {3, 1, "U/1", 16, " Urlaubsanträge"},
                  {3, 2, "U/2", 17, " Freistellungen"},
                  {4, 1, "w/1", 4, " Fortbildung und Lehrgänge"},
                  {4, 2, "w/2", 3, " Dienstreise"},
                  {4, 3, "w/3", 2, " Krankenschein"},
                  {4, 4, "w/4", 1, " Rote Liste"},
                  // The overview's strip names the kind and year of the overview (the stored kind 0, this year).
                  {5, 1, "Ü/1", 5, " Gesamtübersicht - 2026"},
                  {5, 2, "Ü/2", 6, " Monatsübersicht"},
                  {5, 3, "Ü/3", 7, " Einzel- und Antragsübersicht"},
                  {6, 1, "T/1", 9, " Termine"},
                  {6, 2, "T/2", 10, " Terminplan Editor"},
                  {6, 3, "T/3", 11, " verpasste Termine"},
                  {7, 1, "A/1", 8, " Adressbuch"},
                  {7, 2, "A/2", 18, " Extras und weitere Tools"},
                  {8, 1, "E/1", 19, " Einstellungen"},
                  {8, 2, "E/2", 20, " Feiertage"},
                  {8, 3, "E/3", 21, " Administratorbereich"}};
    for (const auto& s : seiten)
        QTest::newRow(s.pos) << s.g << s.p << QString::fromUtf8(s.pos) << s.s << QString::fromUtf8(s.titel);
}

void TestNavigation::jedeSeiteMitTitel()
{
    QFETCH(int, gruppe);
    QFETCH(int, punkt);
    QFETCH(QString, position);
    QFETCH(int, streifen);
    QFETCH(QString, titel);

    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    fenster->show();
    fenster->AbschnittZeigen(gruppe, punkt);
    QCOMPARE(panel4(*fenster), position);
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("MenueBar_Group")),
             QString::number(gruppe));
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("MenueBar_Item")),
             QString::number(punkt));

    // Exactly this pane and page are visible, and the bar shows the same position.
    auto* teile = fenster->findChild<QStackedWidget*>(QStringLiteral("ProgrammTeile"));
    QCOMPARE(teile->currentIndex(), gruppe - 1);
    auto* tabs = fenster->findChild<QTabWidget*>(QStringLiteral("InputTap(%1)").arg(gruppe - 1));
    QCOMPARE(tabs->currentIndex(), punkt - 1);
    QVERIFY(!tabs->tabBar()->isVisible());
    QCOMPARE(fenster->findChild<QToolBox*>(QStringLiteral("MenueBar"))->currentIndex(), gruppe - 1);
    if (streifen >= 0) {
        auto* strip = tabs->currentWidget()->findChild<QLabel*>(QStringLiteral("roLabel(%1)").arg(streifen));
        QVERIFY(strip);
        QCOMPARE(strip->text(), titel);
        QVERIFY(strip->isVisible());
    }
}

void TestNavigation::seitentabelleUndSeiten()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    const auto& tabelle = Seitentabelle::seiten();
    QCOMPARE(fenster->seiten().size(), tabelle.size());
    std::vector<int> punkte(Seitentabelle::AnzahlGruppen, 0);
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const Seitentabelle::Eintrag& e = tabelle[i];
        const int punkt = ++punkte[static_cast<std::size_t>(e.gruppe - 1)];
        fenster->AbschnittZeigen(e.gruppe, punkt);
        auto* tabs = fenster->findChild<QTabWidget*>(QStringLiteral("InputTap(%1)").arg(e.gruppe - 1));
        QWidget* rahmen = tabs->currentWidget();
        Seite* seite = fenster->seiten()[i];
        QVERIFY2(rahmen->isAncestorOf(seite), qPrintable(e.caption));
        if (e.streifen >= 0) {
            auto* streifen = rahmen->findChild<QLabel*>(QStringLiteral("roLabel(%1)").arg(e.streifen));
            QVERIFY2(streifen && !seite->isAncestorOf(streifen), qPrintable(e.caption));
            // A page may choose its heading while it is made.
            QCOMPARE(streifen->text(), seite->titel().isEmpty() ? e.titel : seite->titel());
        }
        // Every page but the still empty address book brings named controls of its own.
        QStringList namen;
        for (const QWidget* w : seite->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                namen << w->objectName();
        }
        if (e.caption != QStringLiteral("Adressbuch"))
            QVERIFY2(!namen.isEmpty(), qPrintable(e.caption));
    }
    // The control names of the pages are unique in the window, so each is found as the program names it.
    QStringList alle;
    for (const Seite* seite : fenster->seiten())
        for (const QWidget* w : seite->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")) &&
                !w->objectName().startsWith(QStringLiteral("lbl_")))
                alle << w->objectName();
    QCOMPARE(alle.removeDuplicates(), 0);
}

void TestNavigation::navigationZeigtJedenPunktGanz_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("kleinstes Fenster") << QSize(8445 / Urlaubsplan::Twips, 7110 / Urlaubsplan::Twips);
    QTest::newRow("großes Fenster") << QSize(1600, 1000);
}

void TestNavigation::navigationZeigtJedenPunktGanz()
{
    QFETCH(QSize, groesse);
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    fenster->resize(groesse);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    auto* leiste = fenster->findChild<QToolBox*>(QStringLiteral("MenueBar"));
    for (int g = 0; g < leiste->count(); ++g) {
        leiste->setCurrentIndex(g);
        QCoreApplication::processEvents();
        auto* liste = qobject_cast<QListWidget*>(leiste->widget(g));
        QVERIFY(liste);
        QVERIFY(!liste->horizontalScrollBar()->isVisible());
        const int breite = liste->viewport()->width();
        for (int i = 0; i < liste->count(); ++i) {
            const QRect feld = liste->visualItemRect(liste->item(i));
            const QString text = liste->item(i)->text();
            QVERIFY2(feld.right() <= breite, qPrintable(text));
            // The caption, wrapped where needed, fits its row.
            const QRect bedarf =
                liste->fontMetrics().boundingRect(QRect(0, 0, feld.width(), 1000), Qt::TextWordWrap, text);
            QVERIFY2(bedarf.width() <= feld.width() && bedarf.height() <= feld.height(), qPrintable(text));
        }
    }
}

void TestNavigation::gruppenkopfZeigtLetztenPunkt()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    fenster->AbschnittZeigen(1, 2);
    fenster->AbschnittZeigen(3, 2);
    QCOMPARE(panel4(*fenster), QStringLiteral("U/2"));
    fenster->findChild<QToolBox*>(QStringLiteral("MenueBar"))->setCurrentIndex(0); // header "Start"
    QCOMPARE(panel4(*fenster), QStringLiteral("S/2"));

    // A group not chosen since the start only opens in the bar; the page stays.
    fenster->findChild<QToolBox*>(QStringLiteral("MenueBar"))->setCurrentIndex(5);
    QCOMPARE(panel4(*fenster), QStringLiteral("S/2"));
    QCOMPARE(fenster->findChild<QStackedWidget*>(QStringLiteral("ProgrammTeile"))->currentIndex(), 0);
}

void TestNavigation::letzterBereichNachNeustart()
{
    {
        Arbeitsumgebung u(ini());
        u.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Check_MenueBar"),
                                             QStringLiteral("1"));
        auto fenster = u.fenster();
        fenster->AbschnittZeigen(4, 3);
    }
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    QCOMPARE(panel4(*fenster), QStringLiteral("w/3"));
    QCOMPARE(fenster->findChild<QStackedWidget*>(QStringLiteral("ProgrammTeile"))->currentIndex(), 3);

    // After the restart only group 4 has a remembered item.
    fenster->findChild<QToolBox*>(QStringLiteral("MenueBar"))->setCurrentIndex(0);
    QCOMPARE(panel4(*fenster), QStringLiteral("w/3"));
}

void TestNavigation::seiteWechseln_data()
{
    QTest::addColumn<int>("seite");
    QTest::newRow("links") << 0;
    QTest::newRow("rechts") << 1;
}

void TestNavigation::seiteWechseln()
{
    QFETCH(int, seite);
    {
        Arbeitsumgebung u(ini());
        auto fenster = u.fenster();
        fenster->findChild<QAction*>(QStringLiteral("Menüleiste(%1)").arg(seite))->trigger();
        QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("Menü")),
                 QString::number(seite));
    }
    // The side survives a restart.
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QCOMPARE(fenster->navigationSeite(), seite);
    QVERIFY(fenster->findChild<QAction*>(QStringLiteral("Menüleiste(%1)").arg(seite))->isChecked());
    QVERIFY(!fenster->findChild<QAction*>(QStringLiteral("Menüleiste(%1)").arg(1 - seite))->isChecked());

    auto links = [&](QWidget* w) { return w->mapTo(fenster.get(), QPoint(0, 0)).x(); };
    auto* leiste = fenster->findChild<QWidget*>(QStringLiteral("MenueBar"));
    auto* teile = fenster->findChild<QWidget*>(QStringLiteral("ProgrammTeile"));
    auto* lampe0 = fenster->findChild<QWidget*>(QStringLiteral("KontrollLampe(0)"));
    if (seite == 0) {
        QVERIFY(links(leiste) < links(teile));
        // The lamps start below the panes.
        QVERIFY(qAbs(links(lampe0) - links(teile)) <= 12);
    } else {
        QVERIFY(links(teile) < links(leiste));
        QVERIFY(links(lampe0) < 20);
        QVERIFY(links(leiste) + leiste->width() <= fenster->width());
    }
}

void TestNavigation::lampeOeffnetIhreSeite()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    fenster->show();
    auto* lampe = fenster->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(8)"));
    QTest::mouseClick(lampe, Qt::LeftButton);
    QCOMPARE(panel4(*fenster), QStringLiteral("w/4"));
    QTest::mouseClick(fenster->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(10)")), Qt::LeftButton);
    QCOMPARE(panel4(*fenster), QStringLiteral("w/4")); // the overtime lamp has no page
}

void TestNavigation::bildschirmPruefung_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<bool>("gelingt");
    QTest::addColumn<int>("fragen");
    QTest::addColumn<bool>("ergebnis");

    QTest::newRow("1024x768 genügt") << QSize(1024, 768) << QList<int>{} << true << 0 << true;
    QTest::newRow("800x600, Nein") << QSize(800, 600) << QList<int>{QMessageBox::No} << true << 1 << false;
    QTest::newRow("800x600, Ja, umgestellt") << QSize(800, 600) << QList<int>{QMessageBox::Yes} << true << 1 << true;
    QTest::newRow("bleibt zu klein, dann Nein")
        << QSize(800, 600) << QList<int>{QMessageBox::Yes, QMessageBox::No} << false << 2 << false;
}

void TestNavigation::bildschirmPruefung()
{
    QFETCH(QSize, groesse);
    QFETCH(QList<int>, antworten);
    QFETCH(bool, gelingt);
    QFETCH(int, fragen);
    QFETCH(bool, ergebnis);

    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    TestBildschirm bildschirm;
    bildschirm.m_groesse = groesse;
    bildschirm.gelingt = gelingt;
    auto* extras = fenster->findChild<ExtrasSeite*>();
    QVERIFY(extras);
    extras->setBildschirm(&bildschirm);
    for (int a : antworten)
        u.dialoge.antworten.enqueue(QMessageBox::StandardButton(a));
    QCOMPARE(extras->BildschirmPruefen(), ergebnis);
    QCOMPARE(u.dialoge.meldungen.size(), fragen);
    if (fragen > 0) {
        const auto& m = u.dialoge.meldungen.first();
        QCOMPARE(int(m.symbol), int(Dialoge::Symbol::Fehler));
        QCOMPARE(m.knoepfe, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(m.text, QStringLiteral("Ihre Bildschirmauflösung ist zu gering Eingestellt.\nStellen Sie eine "
                                        "Auflösung von 1024x768 Pixel oder höher ein.\nSoll TAVINOR versuchen Sie "
                                        "Auflösung herzustellen?"));
    }
    QCOMPARE(bildschirm.versuche, antworten.count(QMessageBox::Yes));
}

void TestNavigation::titelbild()
{
    const QString bild = m_ordner->filePath(QStringLiteral("logo.bmp"));
    QImage farbe(40, 20, QImage::Format_RGB32);
    farbe.fill(Qt::darkGreen);
    QVERIFY(farbe.save(bild));
    const QString kaputt = m_ordner->filePath(QStringLiteral("kaputt.jpg"));
    QFile k(kaputt);
    QVERIFY(k.open(QIODevice::WriteOnly));
    k.write("kein Bild");
    k.close();

    {
        Arbeitsumgebung u(ini());
        auto fenster = u.fenster();
        u.dialoge.dateien.enqueue(bild);
        fenster->findChild<QPushButton*>(QStringLiteral("cmd_Titelbild"))->click();
        QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"))->text(), bild);
        QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("UserPicture")), bild);
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("Titelbild"))->pixmap().size(), QSize(40, 20));
    }
    {
        // The stored picture comes back at the next start; a broken one is refused and forgotten.
        Arbeitsumgebung u(ini());
        auto fenster = u.fenster();
        QCOMPARE(fenster->findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"))->text(), bild);
        u.dialoge.dateien.enqueue(kaputt);
        fenster->findChild<QPushButton*>(QStringLiteral("cmd_Titelbild"))->click();
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen.first().text.startsWith(QStringLiteral("Bild kann nicht geöffnet werden.\n(")));
        QVERIFY(fenster->findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"))->text().isEmpty());
        QVERIFY(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("UserPicture")).isEmpty());
    }
    {
        Arbeitsumgebung u(ini());
        u.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("UserPicture"), bild);
        auto fenster = u.fenster();
        fenster->findChild<QPushButton*>(QStringLiteral("cmd_DeleteTitelbild"))->click();
        QVERIFY(fenster->findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"))->text().isEmpty());
        QVERIFY(u.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("UserPicture")).isEmpty());
        QVERIFY(fenster->findChild<QLabel*>(QStringLiteral("Titelbild"))->pixmap().width() > 40);
    }
}

void TestNavigation::zweiteSpalteSchaltetSortierung()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    auto* ein = fenster->findChild<QCheckBox*>(QStringLiteral("sevText_SubSpalte_Ein"));
    auto* nachName = fenster->findChild<QRadioButton*>(QStringLiteral("Option_NamenSortierung(0)"));
    auto* nachErweiterung = fenster->findChild<QRadioButton*>(QStringLiteral("Option_NamenSortierung(1)"));
    QVERIFY(!ein->isChecked());
    QVERIFY(!nachErweiterung->isEnabled());

    ein->setChecked(true);
    QVERIFY(nachErweiterung->isEnabled());
    nachErweiterung->setChecked(true);
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte")),
             QStringLiteral("1"));
    ein->setChecked(false);
    QVERIFY(nachName->isChecked());
    QVERIFY(!nachName->isEnabled());
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("sevText_SubSpalte")),
             QStringLiteral("0"));
}

void TestNavigation::startprogrammeWartenAufIhreFenster()
{
    Arbeitsumgebung u(ini());
    auto fenster = u.fenster();
    const QStringList texte = {QStringLiteral("Verwaltung der Überstunden"),
                               QStringLiteral("allgemein gültige Urlaubssperren"),
                               QStringLiteral("Vordrucke für Urlaubsanträge"),
                               QStringLiteral("Jubilare und Geburtstag"), QStringLiteral("Eingabe von Brückentage")};
    for (int i = 0; i < 5; ++i) {
        auto* knopf = fenster->findChild<QPushButton*>(QStringLiteral("cmd_Extras(%1)").arg(i));
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), texte[i]);
        QVERIFY(!knopf->isEnabled());
    }
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
