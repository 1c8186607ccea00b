#include "../Auswertungsdatei.h"
#include "Arbeitsumgebung.h"
#include "Pdftext.h"

#include "core/Einstellungen.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

using auswertungsdatei::tag;
using namespace Qt::StringLiterals;

namespace {

template <class T> T* kind(QWidget& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    if (!k)
        qWarning("kein %s", qPrintable(name));
    return k;
}

// pdftotext sets runs of blanks as one.
QString eng(QString s)
{
    return s.replace(QRegularExpression(u" +"_s), u" "_s);
}

QStringList texte(const TestDialoge& d)
{
    QStringList t;
    for (const auto& m : d.meldungen)
        t << m.text;
    return t;
}

} // namespace

// Printing the overview tab: the text overviews through the print dialog, the tree through " Drucken".
class TestUebersichtsdruck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void baumAlsListe();
    void baumAlsMonatstabellen_data();
    void baumAlsMonatstabellen();
    void textuebersichtGanzOderAuswahl();
    void leereUebersicht();

private:
    QString datei() const { return m_ordner->filePath(u"firma.upd"_s); }
    QString ini() const { return m_ordner->filePath(u"e.ini"_s); }
    QString pdf() const { return m_ordner->filePath(u"druck.pdf"_s); }
    // The window on the overview tab with the tree of 2026 built.
    std::unique_ptr<Urlaubsplan> baumGebaut(Arbeitsumgebung& u)
    {
        u.uhr.setzen(kodierung::datum(2026, 3, 10, 9, 0));
        u.einstellungen.schreiben(u"OptionÜbersicht"_s, u"Jahr"_s, 2026);
        auto f = u.verbunden(datei());
        f->AbschnittZeigen(5, 1);
        kind<QPushButton>(*f, u"cmd_Auswerten_4"_s)->click();
        return f;
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestUebersichtsdruck::init()
{
    if (!pdftext::vorhanden())
        QSKIP("pdftotext (poppler-utils) is not installed");
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    KopfDatensatz k = auswertungsdatei::kopf();
    PersonDatensatz krause = auswertungsdatei::person(u"Krause, Tim"_s);
    krause.UrlaubVon[0] = tag(2026, 3, 2);
    krause.UrlaubBis[0] = tag(2026, 3, 9);
    krause.UrlaubTage[0] = 6.0F;
    krause.FortbildungVon[0] = tag(2026, 4, 14);
    krause.FortbildungBis[0] = tag(2026, 4, 14);
    krause.Urlaubsanspruch[0] = 30.0F;
    PersonDatensatz adler = auswertungsdatei::person(u"Adler, Anna"_s);
    adler.KrankVon[0] = tag(2026, 3, 3);
    adler.KrankBis[0] = tag(2026, 3, 4);
    adler.Urlaubsanspruch[0] = 20.0F;
    QVERIFY(auswertungsdatei::schreiben(datei(), k, {krause, adler}));
}

void TestUebersichtsdruck::baumAlsListe()
{
    Arbeitsumgebung u(ini());
    auto f = baumGebaut(u);
    auto* baum = kind<QTreeWidget>(*f, u"TreeView_EinzelÜbersicht"_s);
    QCOMPARE(baum->topLevelItemCount(), 2);
    baum->topLevelItem(1)->setCheckState(0, Qt::Unchecked); // Adler is left out
    u.dialoge.dateien.enqueue(pdf());                       // no printer: the PDF file
    u.dialoge.dialogSkripte.enqueue([](QDialog& d) {
        QCOMPARE(d.windowTitle(), u" Drucken"_s);
        kind<QRadioButton>(d, u"OptionP(0)"_s)->click();
        QVERIFY(kind<QWidget>(d, u"Check_PrintSolo"_s)->isEnabled());
        QVERIFY(!kind<QWidget>(d, u"Combo_Monat"_s)->isEnabled());
        kind<QPushButton>(d, u"cmd_Drucken"_s)->click();
    });
    kind<QPushButton>(*f, u"cmd_Drucken1"_s)->click();
    QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{u"ÜbersichtDrucken"_s});
    QCOMPARE(texte(u.dialoge), QStringList{u"Druckauftrag fertig."_s});
    QCOMPARE(u.einstellungen.zahl(u"Print"_s, u"OptionPrint"_s, -1), 0);
    const QStringList zeilen = pdftext::zeilen(pdftext::text(pdf()));
    QCOMPARE(zeilen.value(0), u"Übersicht 2026"_s);
    QCOMPARE(zeilen.value(1), u"Krause, Tim"_s);
    QVERIFY(zeilen.contains(u"Urlaubsantrag (1)"_s));
    QVERIFY(zeilen.contains(u"» Beginn 02.03.2026 Ende 09.03.2026 Tage: 6"_s) ||
            zeilen.join(u'\n').contains(u"Beginn 02.03.2026"_s));
    QVERIFY(!zeilen.join(u'\n').contains(u"Adler"_s));
    QVERIFY(zeilen.last().contains(u"www.tavinor.de"_s));
}

void TestUebersichtsdruck::baumAlsMonatstabellen_data()
{
    QTest::addColumn<bool>("neueSeite");
    QTest::newRow("jeden Monat auf neue Seite") << true;
    QTest::newRow("fortlaufend") << false;
}

void TestUebersichtsdruck::baumAlsMonatstabellen()
{
    QFETCH(bool, neueSeite);
    Arbeitsumgebung u(ini());
    auto f = baumGebaut(u);
    u.dialoge.dateien.enqueue(pdf());
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        kind<QRadioButton>(d, u"OptionP(1)"_s)->click();
        QVERIFY(!kind<QWidget>(d, u"Check_PrintSolo"_s)->isEnabled());
        // The range starts at the current month; the end follows a later start.
        auto* von = kind<QComboBox>(d, u"Combo_Monat"_s);
        auto* bis = kind<QComboBox>(d, u"Combo_MonatBis"_s);
        QCOMPARE(von->currentText(), u"März"_s);
        bis->setCurrentIndex(1);
        QCOMPARE(von->currentText(), u"Februar"_s);
        von->setCurrentIndex(2);
        bis->setCurrentIndex(4);
        kind<QRadioButton>(d, neueSeite ? u"OptionNewSeite(0)"_s : u"OptionNewSeite(1)"_s)->click();
        // The preview shows the same pages.
        u.dialoge.druckDatei = m_ordner->filePath(u"vorschau.pdf"_s);
        kind<QPushButton>(d, u"cmd_Vorschau"_s)->click();
        kind<QPushButton>(d, u"cmd_Drucken"_s)->click();
    });
    kind<QPushButton>(*f, u"cmd_Drucken1"_s)->click();
    QCOMPARE(texte(u.dialoge), QStringList{u"Druckauftrag fertig."_s});
    QCOMPARE(u.dialoge.vorschauen, 1);
    QCOMPARE(pdftext::seiten(m_ordner->filePath(u"vorschau.pdf"_s)), pdftext::seiten(pdf()));
    QCOMPARE(u.einstellungen.zahl(u"Print"_s, u"OptionNewPage"_s, -1), neueSeite ? 0 : 1);
    const QStringList seiten = pdftext::seiten(pdf());
    if (neueSeite) {
        QCOMPARE(seiten.size(), 3);
        QVERIFY(seiten[0].contains(u"März / 2026"_s));
        QVERIFY(seiten[1].contains(u"April / 2026"_s));
        QVERIFY(seiten[2].contains(u"Mai / 2026"_s));
    } else {
        QVERIFY(seiten.size() < 3);
        QVERIFY(seiten[0].contains(u"März / 2026"_s) && seiten[0].contains(u"April / 2026"_s));
    }
    const QString alles = eng(seiten.join(u'\f'));
    // Krause's vacation from Monday 2 to Monday 9 March: Saturday and Sunday stay empty.
    QVERIFY2(alles.contains(eng(u"Krause, Tim|  |Ur|Ur|Ur|Ur|Ur|  |  |Ur|  |"_s)), qPrintable(alles));
    QVERIFY(alles.contains(eng(u"Adler, Anna|  |  |Kr|Kr|  |"_s)));
    QVERIFY(alles.contains(u"|Fo|"_s));
    QVERIFY(alles.contains(u"Stand: 10.03.2026"_s));
}

void TestUebersichtsdruck::textuebersichtGanzOderAuswahl()
{
    Arbeitsumgebung u(ini());
    const QString abschnitt = u"OptionÜbersicht"_s;
    u.einstellungen.schreiben(abschnitt, u"OptionÜbersicht"_s, 1);
    u.einstellungen.schreiben(abschnitt, u"Jahr"_s, 2026);
    u.einstellungen.schreiben(abschnitt, u"Monat"_s, 3);
    u.einstellungen.schreiben(abschnitt, u"MonatBis"_s, 3);
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 1);
    kind<QPushButton>(*f, u"cmd_Auswerten_4"_s)->click();
    u.dialoge.druckDatei = pdf();
    kind<QPushButton>(*f, u"cmd_Drucken1"_s)->click();
    QCOMPARE(u.dialoge.auswahlAngeboten, QList<bool>{false});
    QCOMPARE(texte(u.dialoge), QStringList{u"Druckauftrag fertig."_s});
    const QString text = eng(pdftext::text(pdf()));
    QVERIFY(text.contains(u"Gesamtübersicht - März 2026"_s));
    QVERIFY2(text.contains(eng(u"Adler, Anna|--|  |Kr|Kr|"_s)), qPrintable(text));

    // With the first line selected the dialog offers the selection; chosen, only that line is printed.
    auto* ansicht = kind<QTextEdit>(*f, u"List_Gesamtübersicht"_s);
    QTextCursor c(ansicht->document()->firstBlock());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    ansicht->setTextCursor(c);
    u.dialoge.nurAuswahl = true;
    kind<QPushButton>(*f, u"cmd_Drucken1"_s)->click();
    QCOMPARE(u.dialoge.auswahlAngeboten.last(), true);
    QCOMPARE(pdftext::zeilen(pdftext::text(pdf())), QStringList{u"Gesamtübersicht - März 2026"_s});

    // "Als PDF speichern" asks for the file and writes the whole text.
    const QString kopie = m_ordner->filePath(u"kopie.pdf"_s);
    u.dialoge.dateien.enqueue(kopie);
    kind<QPushButton>(*f, u"cmd_AlsPdf1"_s)->click();
    QVERIFY(pdftext::text(kopie).contains(u"Adler, Anna"_s));
    QCOMPARE(u.dialoge.letzteEndung, u"pdf"_s);
}

void TestUebersichtsdruck::leereUebersicht()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(5, 1);
    kind<QPushButton>(*f, u"cmd_Drucken1"_s)->click();
    QCOMPARE(texte(u.dialoge), QStringList{u"Übersicht enthält keine Daten."_s});
    QVERIFY(u.dialoge.gezeigteDialoge.isEmpty());
    QVERIFY(!QFile::exists(pdf()));
}

QTEST_MAIN(TestUebersichtsdruck)
#include "tst_uebersichtsdruck.moc"
