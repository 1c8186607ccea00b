#include "Arbeitsumgebung.h"
#include "Personendatei.h"
#include "Testdatenbank.h"

#include "absences/ui/Urlaupssperren.h"
#include "core/Crypto.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/NamensListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestUrlaubsperren : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void personenSperrenSpeichern();
    void ohneNamen();
    void allgemeineSperrenImDialog();
    void endeSchlaegtTageVorVor_data();
    void endeSchlaegtTageVorVor();

private:
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestUrlaubsperren::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    KopfDatensatz kopf = personendatei::kopf(1);
    kopf.SperreVon[3] = kodierung::datum(2027, 12, 24);
    kopf.SperreBis[3] = kodierung::datum(2027, 12, 31);
    PersonDatensatz p;
    p.Name = Crypto::Verschluesseln(QStringLiteral("Berg, Anna"));
    p.PersonNr = 1;
    p.SperrenVerwenden = 0;
    QVERIFY(personendatei::schreiben(datei(), personendatei::datei(kopf, {p})));
}

void TestUrlaubsperren::personenSperrenSpeichern()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* namen = f->findChild<NamensListe*>(QStringLiteral("Name_Urlaubsperren"));
    namen->setCurrentIndex(0);
    emit namen->activated(0);
    auto* schalter = f->findChild<QCheckBox*>(QStringLiteral("Check_Urlaubsperren"));
    QVERIFY(!schalter->isChecked());
    // A key in a date field marks the page but changes nothing.
    auto* feld = f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(5)"));
    QTest::keyClicks(feld, QStringLiteral("7"));
    QVERIFY(feld->text().isEmpty());
    QCOMPARE(f->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(2)"))->zustand(), KontrollLampe::Zustand::Gelb);

    u.dialoge.daten.enqueue(QDate(2027, 8, 1));
    QTest::mouseClick(f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(0)")), Qt::LeftButton);
    u.dialoge.daten.enqueue(QDate(2027, 8, 15));
    QTest::mouseClick(f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreBis(0)")), Qt::LeftButton);
    u.dialoge.daten.enqueue(QDate(2027, 12, 24));
    QTest::mouseClick(f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(13)")), Qt::LeftButton);
    schalter->click();
    QCOMPARE(f->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(2)"))->zustand(), KontrollLampe::Zustand::Gelb);

    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaubsperren"))->click();
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(u.dialoge.meldungen.value(0).text));
    const PersonDatensatz p = personendatei::personAus(personendatei::lesen(datei()), 2);
    QCOMPARE(p.SperreVon[0].date(), QDate(2027, 8, 1));
    QCOMPARE(p.SperreBis[0].date(), QDate(2027, 8, 15));
    // A block with a start only covers that day.
    QCOMPARE(p.SperreBis[13].date(), QDate(2027, 12, 24));
    QCOMPARE(p.SperrenVerwenden, quint8(1));
    QCOMPARE(f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreBis(13)"))->text(), QStringLiteral("24.12.2027"));
    QCOMPARE(f->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(2)"))->zustand(),
             KontrollLampe::Zustand::Gruen);
}

void TestUrlaubsperren::ohneNamen()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    QTest::mouseClick(f->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(0)")), Qt::LeftButton);
    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaubsperren"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen[0].text, QStringLiteral("Wählen Sie zuerst einen Namen!"));
    QCOMPARE(u.dialoge.meldungen[1].text, QStringLiteral("Es wurde noch kein Name gewählt."));
    QVERIFY(u.dialoge.datumsanfragen.isEmpty());
}

void TestUrlaubsperren::allgemeineSperrenImDialog()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* knopf = f->findChild<QPushButton*>(QStringLiteral("cmd_Extras(1)"));
    QVERIFY(knopf->isEnabled());
    knopf->click();
    auto* dialog = f->findChild<Urlaupssperren*>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(3)"))->text(), QStringLiteral("24.12.2027"));
    QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("Check_Urlaubsperren"))->isChecked());

    u.dialoge.daten.enqueue(QDate(2027, 7, 1));
    QTest::mouseClick(dialog->findChild<Datumsfeld*>(QStringLiteral("txt_SperreVon(0)")), Qt::LeftButton);
    dialog->findChild<QCheckBox*>(QStringLiteral("Check_Urlaubsperren"))->setChecked(true);
    dialog->findChild<QPushButton*>(QStringLiteral("cmd_Save_Urlaubsperren"))->click();
    QVERIFY(dialog->isVisible()); // the dialog stays open after a save
    const KopfDatensatz kopf = testdatenbank::kopfLesen(datei());
    QVERIFY(kopf.SperrenAktiv);
    QCOMPARE(kopf.SperreVon[0].date(), QDate(2027, 7, 1));
    QCOMPARE(kopf.SperreBis[0].date(), QDate(2027, 7, 1));
    QCOMPARE(kopf.SperreBis[3].date(), QDate(2027, 12, 31));

    // The second button opens the same dialog again rather than another.
    f->findChild<QPushButton*>(QStringLiteral("cmd_Save_UrlaubsperrenAllgemein"))->click();
    QCOMPARE(f->findChildren<Urlaupssperren*>().size(), 1);
}

QTEST_MAIN(TestUrlaubsperren)
#include "tst_urlaubsperren.moc"

void TestUrlaubsperren::endeSchlaegtTageVorVor_data()
{
    QTest::addColumn<QString>("namen");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<bool>("allgemein");
    QTest::newRow("Urlaub") << "Name_Urlaub"
                            << "txt_UrlaubBis(0)" << false;
    QTest::newRow("Sperren der Person") << "Name_Urlaubsperren"
                                        << "txt_SperreBis(0)" << false;
    QTest::newRow("allgemeine Sperren") << QString() << "txt_SperreBis(0)" << true;
}

// The picker of an end field proposes its start plus what "Combo_TageVor" shows at that moment.
void TestUrlaubsperren::endeSchlaegtTageVorVor()
{
    QFETCH(QString, namen);
    QFETCH(QString, feld);
    QFETCH(bool, allgemein);
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    QWidget* seite = f.get();
    if (allgemein) {
        f->findChild<QPushButton*>(QStringLiteral("cmd_Extras(1)"))->click();
        seite = f->findChild<Urlaupssperren*>();
        QVERIFY(seite);
    } else {
        auto* liste = f->findChild<NamensListe*>(namen);
        liste->setCurrentIndex(0);
        emit liste->activated(0);
    }
    auto* tageVor = f->findChild<QComboBox*>(QStringLiteral("Combo_TageVor"));
    for (const QString& tage : {QStringLiteral("4"), QStringLiteral("9")}) {
        tageVor->setCurrentText(tage);
        QTest::mouseClick(seite->findChild<Datumsfeld*>(feld), Qt::LeftButton);
        QCOMPARE(u.dialoge.datumsanfragen.size(), 1);
        QCOMPARE(u.dialoge.datumsanfragen.last().tageVor, tage.toInt());
        u.dialoge.datumsanfragen.clear();
    }
}
