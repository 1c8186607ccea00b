#include "../Auswertungsdatei.h"
#include "Arbeitsumgebung.h"
#include "Pdfbild.h"

#include "app/ui/Bildschirm.h"
#include "app/ui/ExtrasSeite.h"
#include "core/ui/Druck.h"
#include "reports/Antragsformular.h"
#include "reports/Jahresgitter.h"
#include "reports/ui/Antragsformularseite.h"
#include "reports/ui/DruckenMonatsauswertung.h"
#include "reports/ui/Druckvorlagen.h"
#include "reports/ui/Jahresgitterdruck.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using auswertungsdatei::tag;

namespace {

const QString Print = QStringLiteral("Print");

template <class T> T* kind(QWidget& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    if (!k)
        qFatal("%s fehlt", qPrintable(name));
    return k;
}

class GrosserBildschirm : public Bildschirm
{
public:
    QSize groesse() const override { return {1280, 1024}; }
    bool aufloesungSetzen(int, int) override { return false; }
};

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfSeiten(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    const auto treffer =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// The height of the first word `wort` on the page relative to the page's height, from the PDF's text boxes.
double wortHoehe(const QString& pdf, const QString& wort)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto seite = QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(html);
    const auto w = QRegularExpression(QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
                                                     "yMax=\"([\\d.]+)\">%1</word>")
                                          .arg(QRegularExpression::escape(wort)))
                       .match(html);
    if (!seite.hasMatch() || !w.hasMatch())
        return -1;
    return (w.captured(2).toDouble() - w.captured(1).toDouble()) / seite.captured(2).toDouble();
}

bool popplerDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

void haekchen(QDialog& d, std::initializer_list<int> an)
{
    for (int i : an) {
        auto* h = kind<QCheckBox>(d, QStringLiteral("Check_Antrag(%1)").arg(i));
        if (!h->isChecked())
            h->click();
    }
}

} // namespace

class TestVordrucke : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formularEinerPerson();
    void jedePersonEineSeite();
    void neutraleAusdrucke_data();
    void neutraleAusdrucke();
    void einstellungenUndFreigaben();
    void hinweisVerschwindet();
    void ohnePersonen();
    void jahresgitterseite_data();
    void jahresgitterseite();
    void jahresgitterVonDerSeite();
    void diagrammFenster();

private:
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    QString ini() const { return m_ordner->filePath(QStringLiteral("e.ini")); }
    QString pdf(const QString& name) const { return m_ordner->filePath(name); }
    // The dialog through its button on the tools page, with `skript` working it.
    void oeffnen(Arbeitsumgebung& u, Urlaubsplan& f, std::function<void(Druckvorlagen&)> skript)
    {
        auto* extras = f.findChild<ExtrasSeite*>();
        extras->setBildschirm(&m_bildschirm);
        u.dialoge.dialogSkripte.enqueue([skript](QDialog& d) { skript(*qobject_cast<Druckvorlagen*>(&d)); });
        auto* knopf = kind<QPushButton>(f, QStringLiteral("cmd_Extras(2)"));
        QVERIFY(knopf->isEnabled());
        knopf->click();
        QCOMPARE(u.dialoge.gezeigteDialoge.value(0), QStringLiteral("Druckvorlagen"));
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
    GrosserBildschirm m_bildschirm;
};

void TestVordrucke::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    PersonDatensatz zeller = auswertungsdatei::person(QStringLiteral("Zeller, Max"));
    zeller.Urlaubsanspruch = {20.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    zeller.UrlaubVon[0] = tag(2025, 3, 2); // before the form's year
    zeller.UrlaubBis[0] = tag(2025, 3, 3);
    zeller.UrlaubTage[0] = 2.0F;
    zeller.UrlaubVon[1] = tag(2026, 9, 7);
    zeller.UrlaubBis[1] = tag(2026, 9, 11);
    zeller.UrlaubTage[1] = 5.0F;
    PersonDatensatz berg = auswertungsdatei::person(QStringLiteral("Berg, Jan"));
    berg.Stammdaten[1] = Crypto::Verschluesseln(QStringLiteral("B-17"));
    berg.Urlaubsanspruch = {27.0F, 3.0F, 0.0F, 0.0F, 0.0F};
    berg.UrlaubVon[0] = tag(2026, 3, 2);
    berg.UrlaubBis[0] = tag(2026, 3, 4);
    berg.UrlaubTage[0] = 2.5F;
    berg.UrlaubVon[1] = tag(2026, 5, 11);
    berg.UrlaubBis[1] = tag(2026, 5, 13);
    berg.UrlaubTage[1] = 2.5F;
    berg.UrlaubGenehmigt[1] = 1;
    PersonDatensatz abel = auswertungsdatei::person(QStringLiteral("Abel, Ute"));
    abel.Urlaubsanspruch = {25.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    QVERIFY(auswertungsdatei::schreiben(datei(), auswertungsdatei::kopf(), {zeller, berg, abel}));
}

void TestVordrucke::formularEinerPerson()
{
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Arbeitsumgebung u(ini());
    u.dialoge.drucker = true;
    u.dialoge.druckDatei = pdf(QStringLiteral("berg.pdf"));
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(0)"))->click();
        auto* namen = kind<QComboBox>(d, QStringLiteral("Name_Vordrucke"));
        QCOMPARE(namen->count(), 3);
        QCOMPARE(namen->itemText(0), QStringLiteral("Abel, Ute"));
        namen->setCurrentText(QStringLiteral("Berg, Jan"));
        haekchen(d, {0, 1, 2, 3, 4});
        kind<QComboBox>(d, QStringLiteral("txt_Firmenname"))->setEditText(QStringLiteral("Muster GmbH"));
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        QVERIFY(d.vorschauZeigt());
        QCOMPARE(kind<QLabel>(d, QStringLiteral("Label_Anzahl"))->text(), QStringLiteral("Anzahl: eine Seite"));
        Antragsformularseite& s = *d.seite();
        QCOMPARE(kind<QLineEdit>(s, QStringLiteral("txt_Name"))->text(), QStringLiteral(" Berg, Jan"));
        QCOMPARE(kind<QLineEdit>(s, QStringLiteral("txt_PersonalNummer"))->text(), QStringLiteral(" B-17"));
        QCOMPARE(kind<QLineEdit>(s, QStringLiteral("txt_Geamturlaub"))->text(), QStringLiteral(" 30 Tage"));
        QCOMPARE(kind<QLineEdit>(s, QStringLiteral("txt_Resturlaub"))->text(), QStringLiteral(" 25"));
        QCOMPARE(kind<QLineEdit>(s, QStringLiteral("Text_VonBis(9)"))->text(), QStringLiteral("5"));
        // Still open to a pen: a decision ticked on the preview goes onto the paper.
        kind<QCheckBox>(s, QStringLiteral("Check(0)"))->click();
        // A selection on screen is no selection on paper, and it is still there afterwards.
        kind<QLineEdit>(s, QStringLiteral("txt_Name"))->selectAll();
        kind<QPushButton>(d, QStringLiteral("cmd_Drucken"))->click();
        QVERIFY(kind<QLineEdit>(s, QStringLiteral("txt_Name"))->hasSelectedText());
        QVERIFY(kind<QFrame>(d, QStringLiteral("Frame"))->isVisibleTo(&d));
    });
    QCOMPARE(u.dialoge.einrichtungen, QList<QPageLayout::Orientation>{QPageLayout::Portrait});
    // The form uses the portrait sheet inside margins of at least 10 mm (12 dots at 30 dpi).
    const QImage blatt = pdftext::bild(u.dialoge.druckDatei);
    QVERIFY(!blatt.isNull());
    QVERIFY(blatt.height() > blatt.width());
    const QRect tinte = pdftext::tinte(blatt);
    QVERIFY2(tinte.left() >= 11 && tinte.top() >= 11 && blatt.width() - 1 - tinte.right() >= 11,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(tinte.left()).arg(tinte.top()).arg(tinte.right()).arg(blatt.width())));
    QVERIFY2(tinte.width() > blatt.width() * 3 / 4, qPrintable(QString::number(tinte.width())));
    QCOMPARE(pdftext::auswahlBlau(blatt), 0);
    QCOMPARE(u.dialoge.meldungen.size(), 0);
    QCOMPARE(pdfSeiten(u.dialoge.druckDatei), 1);
    const QString text = pdfText(u.dialoge.druckDatei);
    for (const QString& s :
         {QStringLiteral("Urlaubsantrag 2026"), QStringLiteral("Muster GmbH"), QStringLiteral("Berg, Jan"),
          QStringLiteral("B-17"), QStringLiteral("30 Tage"), QStringLiteral("von 02.03.2026 bis 04.03.2026"),
          QStringLiteral("2,5"), QStringLiteral("Antrag genehmigt"), QStringLiteral("Bemerkungen")})
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" fehlt in:\n") + text));
    QVERIFY(!text.contains(QStringLiteral("Zoomabgleich"))); // the preview panel stays on screen
    // 24 point on a form of 10035 twips, printed at the zoom's size or as large as the sheet allows: the
    // title keeps its share of the form's height (about 1/30 of it).
    const double hoehe = wortHoehe(u.dialoge.druckDatei, QStringLiteral("Urlaubsantrag"));
    QVERIFY2(hoehe > 0.02 && hoehe < 0.06, qPrintable(QString::number(hoehe)));
}

void TestVordrucke::jedePersonEineSeite()
{
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Arbeitsumgebung u(ini());
    u.dialoge.dateien.enqueue(pdf(QStringLiteral("alle.pdf")));
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(1)"))->click();
        haekchen(d, {1, 3, 4});
        kind<QComboBox>(d, QStringLiteral("txt_MaxTage"))->setCurrentText(QStringLiteral("1"));
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        QCOMPARE(kind<QLabel>(d, QStringLiteral("Label_Anzahl"))->text(), QStringLiteral("Anzahl: 3 Seiten"));
        QCOMPARE(d.seite()->nameFeld()->text(), QStringLiteral("...folgen Automatisch"));
        QCOMPARE(d.seite()->zeile(0)->text(), QStringLiteral("(Vorhandene Anträge werden eingetragen)"));
        QCOMPARE(d.seite()->zeile(10)->text(), QStringLiteral("? Tage"));
        kind<QPushButton>(d, QStringLiteral("cmd_AlsPdf"))->click();
    });
    QCOMPARE(u.dialoge.meldungen.size(), 0);
    const QString datei = pdf(QStringLiteral("alle.pdf"));
    QCOMPARE(pdfSeiten(datei), 3);
    const QStringList seiten = pdfText(datei).split(u'\f');
    // File order; the figures alone; with the limit 1 Zeller's only position is last year's.
    QVERIFY(seiten.value(0).contains(QStringLiteral("Zeller, Max")));
    QVERIFY(!seiten.value(0).contains(QStringLiteral("07.09.2026")));
    QVERIFY(seiten.value(0).contains(QStringLiteral("20")));
    QVERIFY(!seiten.value(0).contains(QStringLiteral("20 Tage")));
    QVERIFY(seiten.value(1).contains(QStringLiteral("Berg, Jan")));
    QVERIFY(seiten.value(1).contains(QStringLiteral("von 02.03.2026 bis 04.03.2026")));
    QVERIFY(seiten.value(2).contains(QStringLiteral("Abel, Ute")));
    QVERIFY(seiten.value(2).contains(QStringLiteral("25")));
    QVERIFY(!seiten.value(2).contains(QStringLiteral("Berg")));
}

void TestVordrucke::neutraleAusdrucke_data()
{
    QTest::addColumn<QString>("anzahl");
    QTest::addColumn<QString>("gezeigt");
    QTest::addColumn<int>("seiten");
    QTest::newRow("null") << "0"
                          << "1" << 1;
    QTest::newRow("leer") << ""
                          << "1" << 1;
    QTest::newRow("drei") << "3"
                          << "3" << 3;
}

void TestVordrucke::neutraleAusdrucke()
{
    QFETCH(QString, anzahl);
    QFETCH(QString, gezeigt);
    QFETCH(int, seiten);
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Arbeitsumgebung u(ini());
    u.dialoge.dateien.enqueue(pdf(QStringLiteral("neutral.pdf")));
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(2)"))->click();
        auto* feld = kind<QLineEdit>(d, QStringLiteral("Txt_Anzahl"));
        feld->setText(anzahl);
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        QCOMPARE(feld->text(), gezeigt);
        QCOMPARE(kind<QLabel>(d, QStringLiteral("Label_Anzahl"))->text(),
                 QStringLiteral("Benötigtes Papier: ") + gezeigt + QStringLiteral(" A5 Blätter"));
        QVERIFY(d.seite()->nameFeld()->text().isEmpty());
        // Without a printer "Drucken" saves the pages as PDF after the setup.
        kind<QPushButton>(d, QStringLiteral("cmd_Drucken"))->click();
    });
    QCOMPARE(u.dialoge.meldungen.size(), 0);
    QCOMPARE(pdfSeiten(pdf(QStringLiteral("neutral.pdf"))), seiten);
}

void TestVordrucke::einstellungenUndFreigaben()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        // Defaults: mode 0, nothing ticked, limit 9, zoom 200, one copy.
        QVERIFY(kind<QRadioButton>(d, QStringLiteral("OptionWahl(0)"))->isChecked());
        QCOMPARE(kind<QComboBox>(d, QStringLiteral("txt_MaxTage"))->currentText(), QStringLiteral("9"));
        QCOMPARE(kind<QComboBox>(d, QStringLiteral("txt_Zoom"))->currentText(), QStringLiteral("200"));
        QCOMPARE(kind<QLineEdit>(d, QStringLiteral("Txt_Anzahl"))->text(), QStringLiteral("1"));
        auto* jahre = kind<QComboBox>(d, QStringLiteral("txt_Jahr"));
        QCOMPARE(jahre->count(), 4);
        QCOMPARE(jahre->itemText(0), QStringLiteral("2025"));
        QCOMPARE(jahre->currentText(), QStringLiteral("2026"));
        QVERIFY(!kind<QCheckBox>(d, QStringLiteral("Check_Antrag(4)"))->isEnabled());
        QVERIFY(!kind<QComboBox>(d, QStringLiteral("txt_MaxTage"))->isEnabled());

        // Mode 0 without a name stays on the settings.
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        QVERIFY(!d.vorschauZeigt());
        QCOMPARE(u.dialoge.meldungen.value(0).text, QStringLiteral("Wählen Sie erst einen Namen aus."));

        haekchen(d, {3});
        QVERIFY(kind<QCheckBox>(d, QStringLiteral("Check_Antrag(4)"))->isEnabled());
        QVERIFY(kind<QCheckBox>(d, QStringLiteral("Check_Antrag(5)"))->isEnabled());
        QVERIFY(kind<QComboBox>(d, QStringLiteral("txt_MaxTage"))->isEnabled());
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(2)"))->click();
        QVERIFY(!kind<QComboBox>(d, QStringLiteral("Name_Vordrucke"))->isEnabled());
        for (int i : {0, 1, 2, 3, 5})
            QVERIFY2(!kind<QCheckBox>(d, QStringLiteral("Check_Antrag(%1)").arg(i))->isEnabled(),
                     qPrintable(QString::number(i)));
        kind<QLineEdit>(d, QStringLiteral("Txt_Anzahl"))->clear();
        QTest::keyClicks(kind<QLineEdit>(d, QStringLiteral("Txt_Anzahl")), QStringLiteral("12x"));
        auto* grenze = kind<QComboBox>(d, QStringLiteral("txt_MaxTage"));
        grenze->setCurrentIndex(2);
        emit grenze->activated(2);
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        kind<QComboBox>(d, QStringLiteral("txt_Zoom"))->setCurrentText(QStringLiteral("90"));
        kind<QPushButton>(d, QStringLiteral("cmd_Zurück"))->click();
        QVERIFY(!d.vorschauZeigt());
    });
    const Einstellungen& e = u.einstellungen;
    QCOMPARE(e.zahl(Print, QStringLiteral("OptionWahl"), -1), 2);
    QCOMPARE(e.zahl(Print, QStringLiteral("Check_Antrag3"), -1), 1);
    QCOMPARE(e.zahl(Print, QStringLiteral("Check_Antrag0"), -1), -1);
    QCOMPARE(e.EinstellungLesen(Print, QStringLiteral("Txt_Anzahl")), QStringLiteral("12"));
    QCOMPARE(e.zahl(Print, QStringLiteral("txt_MaxTage"), -1), 3);
    QCOMPARE(e.zahl(Print, QStringLiteral("txt_Zoom"), -1), 90);

    // A fresh opening restores them.
    u.dialoge.gezeigteDialoge.clear();
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        QVERIFY(kind<QRadioButton>(d, QStringLiteral("OptionWahl(2)"))->isChecked());
        QVERIFY(kind<QCheckBox>(d, QStringLiteral("Check_Antrag(3)"))->isChecked());
        QVERIFY(!kind<QCheckBox>(d, QStringLiteral("Check_Antrag(3)"))->isEnabled());
        QCOMPARE(kind<QComboBox>(d, QStringLiteral("txt_MaxTage"))->currentText(), QStringLiteral("3"));
        QCOMPARE(kind<QComboBox>(d, QStringLiteral("txt_Zoom"))->currentText(), QStringLiteral("90"));
        QCOMPARE(kind<QLineEdit>(d, QStringLiteral("Txt_Anzahl"))->text(), QStringLiteral("12"));
    });
}

void TestVordrucke::hinweisVerschwindet()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(2)"))->click();
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        Antragsformularseite& s = *d.seite();
        QCOMPARE(s.zeile(0)->text(), Druckvorlagen::HinweisText);
        QCOMPARE(s.zeile(10)->text(), QStringLiteral("XX"));
        auto* takt = d.findChild<QTimer*>(QStringLiteral("Timer_Hinweis"));
        QVERIFY(takt && takt->isActive());
        QCOMPARE(takt->interval(), 1500);
        QVERIFY(takt->isSingleShot());
        // A row typed into meanwhile keeps its text.
        s.zeile(10)->setText(QStringLiteral("3"));
        s.zeile(1)->setText(QStringLiteral("XX"));
        QTRY_VERIFY_WITH_TIMEOUT(s.zeile(0)->text().isEmpty(), 5000);
        QCOMPARE(s.zeile(10)->text(), QStringLiteral("3"));
        QCOMPARE(s.zeile(1)->text(), QString());
        // Back empties what was typed.
        kind<QPushButton>(d, QStringLiteral("cmd_Zurück"))->click();
        QCOMPARE(s.zeile(10)->text(), QString());
    });
}

void TestVordrucke::ohnePersonen()
{
    QVERIFY(auswertungsdatei::schreiben(datei(), auswertungsdatei::kopf(), {}));
    Arbeitsumgebung u(ini());
    u.dialoge.dateien.enqueue(pdf(QStringLiteral("keiner.pdf")));
    auto f = u.verbunden(datei());
    oeffnen(u, *f, [&](Druckvorlagen& d) {
        kind<QRadioButton>(d, QStringLiteral("OptionWahl(1)"))->click();
        kind<QPushButton>(d, QStringLiteral("cmd_Vordruck"))->click();
        kind<QPushButton>(d, QStringLiteral("cmd_AlsPdf"))->click();
    });
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text, Antragsformular::KeinePersonText);
    QVERIFY(!QFile::exists(pdf(QStringLiteral("keiner.pdf"))));
}

void TestVordrucke::jahresgitterseite_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("gitternetz");
    QTest::newRow("Schaltjahr mit Gitternetz") << 2024 << true;
    QTest::newRow("Gemeinjahr ohne Gitternetz") << 2026 << false;
    QTest::newRow("Schaltjahr ohne Gitternetz") << 2028 << false;
}

void TestVordrucke::jahresgitterseite()
{
    QFETCH(int, jahr);
    QFETCH(bool, gitternetz);
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Jahresgitter gitter(jahr);
    gitter.GitterVorbereiten(jahr);
    // Each February cell names its day, so that the printout shows which exist.
    for (int d = 1; d <= 29; ++d)
        gitter.zelle(2, d).text = QStringLiteral("F%1").arg(d);
    gitter.zelle(2, 5).farbe = 0x0000FF;
    Jahresgitterdruck seite;
    seite.uebernehmen(gitter, Auswertung::StandardLegende(), QStringLiteral("Übersicht von Berg, Jan"), gitternetz);
    QCOMPARE(seite.zelle(2, 29)->isHidden(), !QDate::isLeapYear(jahr));
    QVERIFY(!seite.zelle(2, 30));
    QVERIFY(seite.zelle(4, 30) && !seite.zelle(4, 31));
    QCOMPARE(seite.zelle(2, 5)->styleSheet().contains(QStringLiteral("border: none")), !gitternetz);
    QVERIFY(seite.zelle(2, 5)->styleSheet().contains(QStringLiteral("#ff0000")));

    TestDialoge dialoge;
    dialoge.dateien.enqueue(pdf(QStringLiteral("gitter.pdf")));
    Widgetseiten seiten(seite, 1, {}, 160);
    Druckauftrag auftrag(dialoge, seite.windowTitle());
    auftrag.drucker().setPageOrientation(QPageLayout::Landscape);
    QCOMPARE(auftrag.alsPdf(seiten).stand, druck::Ergebnis::Fertig);
    const QString text = pdfText(pdf(QStringLiteral("gitter.pdf")));
    for (const QString& s :
         {QStringLiteral("Übersicht von Berg, Jan"), QStringLiteral("Januar"), QStringLiteral("Dezember"),
          QStringLiteral("F28"), QStringLiteral("Kollision / Überschneidung"), QStringLiteral("F = Feiertag")})
        QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" fehlt in:\n") + text));
    QCOMPARE(text.contains(QStringLiteral("F29")), QDate::isLeapYear(jahr));
}

void TestVordrucke::jahresgitterVonDerSeite()
{
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Arbeitsumgebung u(ini());
    u.dialoge.drucker = true;
    u.dialoge.druckDatei = pdf(QStringLiteral("seite.pdf"));
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 3);
    auto* liste = f->findChild<QComboBox*>(QStringLiteral("Name_EinzelübersichtJahr"));
    liste->setCurrentIndex(liste->findText(QStringLiteral("Berg, Jan")));
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_3"))->click();
    auto* drucken = kind<QPushButton>(*f, QStringLiteral("cmd_Drucken3"));
    QVERIFY(drucken->isEnabled());

    u.dialoge.antworten.enqueue(QMessageBox::No);
    drucken->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Übersicht jetzt drucken?"));
    QCOMPARE(u.dialoge.meldungen.first().knoepfe, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(!QFile::exists(u.dialoge.druckDatei));

    u.dialoge.antworten.enqueue(QMessageBox::Yes);
    drucken->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(pdfSeiten(u.dialoge.druckDatei), 1);
    const QString text = pdfText(u.dialoge.druckDatei);
    QVERIFY2(text.contains(QStringLiteral("Übersicht von Berg, Jan für das Jahr 2026")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("September")));
}

void TestVordrucke::diagrammFenster()
{
    if (!popplerDa())
        QSKIP("poppler-utils are not installed");
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 9, 1, 9, 0));
    u.dialoge.drucker = true;
    u.dialoge.druckDatei = pdf(QStringLiteral("diagramm.pdf"));
    auto f = u.verbunden(datei());
    kind<QPushButton>(*f, QStringLiteral("cmd_Auswerten_2"))->click();
    auto* vorschau = kind<QPushButton>(*f, QStringLiteral("cmd_Drucken2"));
    QVERIFY(vorschau->isEnabled());
    u.dialoge.dialogSkripte.enqueue([](QDialog& d) {
        auto* fenster = qobject_cast<DruckenMonatsauswertung*>(&d);
        QVERIFY(fenster);
        QCOMPARE(d.size(), QSize(584, 486));
        QCOMPARE(d.minimumSize(), QSize(267, 267));
        QCOMPARE(fenster->diagramm()->chart()->title(), QStringLiteral("September 2026"));
        QCOMPARE(fenster->diagramm()->geometry(), d.rect());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.resize(700, 500);
        QCOMPARE(kind<QPushButton>(d, QStringLiteral("cmd_Drucken"))->geometry(), QRect(700 - 124, 8, 109, 23));
        QCOMPARE(kind<QPushButton>(d, QStringLiteral("cmd_Abbruch"))->pos(), QPoint(700 - 124, 36));
        kind<QPushButton>(d, QStringLiteral("cmd_Drucken"))->click();
    });
    vorschau->click();
    QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{QStringLiteral("DruckenMonatsauswertung")});
    QCOMPARE(u.dialoge.meldungen.size(), 0);
    QCOMPARE(pdfSeiten(u.dialoge.druckDatei), 1);
    const QString text = pdfText(u.dialoge.druckDatei);
    QVERIFY2(text.contains(QStringLiteral("September 2026")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Abbruch")));
}

QTEST_MAIN(TestVordrucke)
#include "tst_vordrucke.moc"
