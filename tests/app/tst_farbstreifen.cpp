#include "Arbeitsumgebung.h"

#include "app/Navigationsstil.h"
#include "core/ui/Farben.h"
#include "core/ui/Farbstreifen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBox>
#include <QtTest>

// "Farbstreifen Styling" opened from the settings page, and the main window that follows it.
class TestFarbstreifen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startWendetGespeichertesAn();
    void titelstreifen();
    void navigationsleiste();
    void resetDannEigeneFarbenZeigtStandard();
    void darstellungDerLeiste_data();
    void darstellungDerLeiste();

private:
    QString lesen(const QString& schluessel) const
    {
        return m_umgebung->einstellungen.EinstellungLesen(QStringLiteral("Color"), schluessel);
    }
    void schreiben(const QString& schluessel, int wert)
    {
        m_umgebung->einstellungen.schreiben(QStringLiteral("Color"), schluessel, wert);
    }
    // Opens the dialog through the settings page and runs `skript` in it.
    void imDialog(Urlaubsplan& f, std::function<void(QDialog&)> skript);
    // The colour painted in the middle of the right end of the first group header of a bar.
    static QColor kopfFarbe(QWidget& leiste);

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Arbeitsumgebung> m_umgebung;
};

void TestFarbstreifen::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    m_umgebung = std::make_unique<Arbeitsumgebung>(m_ordner->filePath(QStringLiteral("einstellungen.ini")));
}

void TestFarbstreifen::imDialog(Urlaubsplan& f, std::function<void(QDialog&)> skript)
{
    bool gelaufen = false;
    m_umgebung->dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        skript(d);
        gelaufen = true;
    });
    f.AbschnittZeigen(8, 1);
    f.findChild<QPushButton*>(QStringLiteral("cmd_Einstellung_Farbverlauf"))->click();
    QVERIFY(gelaufen);
    QCOMPARE(m_umgebung->dialoge.gezeigteDialoge.last(), QStringLiteral("frmFarbstreifen"));
}

QColor TestFarbstreifen::kopfFarbe(QWidget& leiste)
{
    leiste.resize(160, 300);
    QWidget* kopf = leiste.findChild<QWidget*>(QStringLiteral("qt_toolbox_toolboxbutton"));
    if (!kopf)
        return {};
    const QImage bild = kopf->grab().toImage();
    return bild.pixelColor(bild.width() - 6, bild.height() / 2);
}

void TestFarbstreifen::startWendetGespeichertesAn()
{
    schreiben(QStringLiteral("Streak0"), 0x0000FF); // red in 0xBBGGRR
    schreiben(QStringLiteral("Streak1"), 0x00FF00);
    schreiben(QStringLiteral("Streak2"), 0x123456);
    schreiben(QStringLiteral("StreakItalic"), 0);
    schreiben(QStringLiteral("Check_NavColor"), 0);
    schreiben(QStringLiteral("Color_Navigation0"), 0x008000);
    schreiben(QStringLiteral("Color_Navigation1"), 0x008000);
    auto f = m_umgebung->fenster();
    const QList<Farbstreifen*> streifen =
        f->findChildren<Farbstreifen*>(QRegularExpression(QStringLiteral("^roLabel")));
    QVERIFY(streifen.size() > 20);
    for (const Farbstreifen* s : streifen) {
        QCOMPARE(s->links(), QColor(255, 0, 0));
        QCOMPARE(s->rechts(), QColor(0, 255, 0));
        QCOMPARE(s->schrift(), QColor(0x56, 0x34, 0x12));
        QVERIFY(!s->font().italic());
    }
    QCOMPARE(kopfFarbe(*f->findChild<QToolBox*>(QStringLiteral("MenueBar"))), QColor(0, 0x80, 0));
}

void TestFarbstreifen::titelstreifen()
{
    auto f = m_umgebung->fenster();
    auto* streifen = f->findChild<Farbstreifen*>(QStringLiteral("roLabel(19)"));
    QCOMPARE(streifen->links(), QColor(0, 0, 255));
    QVERIFY(streifen->font().italic());
    TestDialoge& d = m_umgebung->dialoge;
    d.farben.enqueue(QColor(10, 20, 30));
    d.farben.enqueue(std::nullopt);
    imDialog(*f, [&](QDialog& dialog) {
        auto* vorschau = dialog.findChild<Farbstreifen*>(QStringLiteral("lbl_Vorschau"));
        QCOMPARE(vorschau->text(), QStringLiteral(" Farbstreifen Styling"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_Einstellung(0)"))->click();
        QCOMPARE(lesen(QStringLiteral("Streak0")), QString::number((30 << 16) | (20 << 8) | 10));
        QCOMPARE(vorschau->links(), QColor(10, 20, 30));
        QCOMPARE(streifen->links(), QColor(10, 20, 30));
        // Cancelled: nothing stored, the strip keeps its colour.
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_Einstellung(1)"))->click();
        QCOMPARE(lesen(QStringLiteral("Streak1")), QString());
        QCOMPARE(streifen->rechts(), QColor(Qt::white));

        dialog.findChild<QCheckBox*>(QStringLiteral("Check_FarbverlaufKursiv"))->setChecked(false);
        QCOMPARE(lesen(QStringLiteral("StreakItalic")), QStringLiteral("0"));
        QVERIFY(!streifen->font().italic());
        QVERIFY(!vorschau->font().italic());

        dialog.findChild<QPushButton*>(QStringLiteral("cmd_Einstellung(3)"))->click();
        for (const char* s : {"Streak0", "Streak1", "Streak2", "StreakItalic"})
            QCOMPARE(lesen(QString::fromLatin1(s)), QString());
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("Check_FarbverlaufKursiv"))->isChecked());
        QCOMPARE(streifen->links(), QColor(0, 0, 255));
        QVERIFY(streifen->font().italic());
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_Exit(4)"))->click();
    });
    // Each picker was preset with the strip's current colour.
    QCOMPARE(d.farbVorgaben, (QList<QColor>{QColor(0, 0, 255), QColor(Qt::white)}));
}

void TestFarbstreifen::navigationsleiste()
{
    auto f = m_umgebung->fenster();
    auto* leiste = f->findChild<QToolBox*>(QStringLiteral("MenueBar"));
    const QColor standard = kopfFarbe(*leiste);
    TestDialoge& d = m_umgebung->dialoge;
    d.farben.enqueue(QColor(200, 0, 0));
    d.farben.enqueue(QColor(200, 0, 0));
    imDialog(*f, [&](QDialog& dialog) {
        auto* standardDarstellung = dialog.findChild<QCheckBox*>(QStringLiteral("Check_NavColor"));
        auto* stil = dialog.findChild<QComboBox*>(QStringLiteral("STY_Style"));
        auto* feld0 = dialog.findChild<QLabel*>(QStringLiteral("Color_Navigation(0)"));
        auto* feld1 = dialog.findChild<QLabel*>(QStringLiteral("Color_Navigation(1)"));
        QVERIFY(standardDarstellung->isChecked());
        QCOMPARE(stil->currentText(), QStringLiteral("3D"));
        QVERIFY(!stil->isEnabled());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("lbl_Navigation(7)"))->isEnabled());
        // While the standard colours are on, a click on a field asks nothing.
        QTest::mouseClick(feld0, Qt::LeftButton);
        QVERIFY(d.farbVorgaben.isEmpty());

        standardDarstellung->setChecked(false);
        QCOMPARE(lesen(QStringLiteral("Check_NavColor")), QStringLiteral("0"));
        QVERIFY(stil->isEnabled());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lbl_Navigation(7)"))->isEnabled());
        QTest::mouseClick(feld0, Qt::LeftButton);
        QTest::mouseClick(feld1, Qt::LeftButton);
        QCOMPARE(d.farbVorgaben.first(), QColor(0x9C, 0xD2, 0xFE)); // 16700060
        QCOMPARE(lesen(QStringLiteral("Color_Navigation0")), QString::number(200));
        QCOMPARE(feld0->palette().color(QPalette::Window), QColor(200, 0, 0));
        QCOMPARE(kopfFarbe(*dialog.findChild<QToolBox*>(QStringLiteral("OutBar"))), QColor(200, 0, 0));
        stil->setCurrentIndex(0);
        QCOMPARE(lesen(QStringLiteral("STY_Style")), QStringLiteral("0"));
    });
    QCOMPARE(kopfFarbe(*leiste), QColor(200, 0, 0));

    // A new start finds the bar as it was left.
    f.reset();
    auto neu = m_umgebung->fenster();
    QCOMPARE(kopfFarbe(*neu->findChild<QToolBox*>(QStringLiteral("MenueBar"))), QColor(200, 0, 0));
    QVERIFY(standard != QColor(200, 0, 0));
}

void TestFarbstreifen::resetDannEigeneFarbenZeigtStandard()
{
    schreiben(QStringLiteral("Check_NavColor"), 0);
    schreiben(QStringLiteral("STY_Style"), 0);
    for (int i = 0; i < Navigationsstil::AnzahlFarben; ++i)
        schreiben(QStringLiteral("Color_Navigation%1").arg(i), 0x00FFFF);
    auto f = m_umgebung->fenster();
    imDialog(*f, [&](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cmd_ResetNavigation(0)"))->click();
        QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("Check_NavColor"))->isChecked());
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("STY_Style"))->currentText(), QStringLiteral("3D"));
        QCOMPARE(lesen(QStringLiteral("STY_Style")), QString());
        dialog.findChild<QCheckBox*>(QStringLiteral("Check_NavColor"))->setChecked(false);
        const auto standard = Navigationsstil::standardFarben();
        const QList<QColor> erwartet = {QColor(0x9C, 0xD2, 0xFE), Qt::white,        Qt::black,
                                        QColor(0xFD, 0xFB, 0xD9), Qt::white,        Qt::black,
                                        QColor(128, 128, 128),    QColor(0, 0, 255)};
        for (int i = 0; i < Navigationsstil::AnzahlFarben; ++i) {
            QCOMPARE(lesen(QStringLiteral("Color_Navigation%1").arg(i)), QString());
            const auto* feld = dialog.findChild<QLabel*>(QStringLiteral("Color_Navigation(%1)").arg(i));
            QCOMPARE(feld->palette().color(QPalette::Window), erwartet[i]);
            QCOMPARE(farben::ausWert(standard[static_cast<std::size_t>(i)]), erwartet[i]);
        }
    });
}

void TestFarbstreifen::darstellungDerLeiste_data()
{
    QTest::addColumn<int>("gespeichert"); // -1: no value stored
    QTest::addColumn<bool>("flach");
    QTest::newRow("ohne Wert flach") << -1 << true;
    QTest::newRow("Flach") << 0 << true;
    QTest::newRow("3D") << 1 << false;
}

// The bar's appearance at start: without a stored value "Flach", whatever the styling dialog's list presets.
void TestFarbstreifen::darstellungDerLeiste()
{
    QFETCH(int, gespeichert);
    QFETCH(bool, flach);
    if (gespeichert >= 0)
        schreiben(QStringLiteral("STY_Style"), gespeichert);
    auto f = m_umgebung->fenster();
    const auto listen = f->findChild<QToolBox*>(QStringLiteral("MenueBar"))->findChildren<QListWidget*>();
    QVERIFY(!listen.isEmpty());
    for (const QListWidget* liste : listen)
        QCOMPARE(liste->frameShape(), flach ? QFrame::NoFrame : QFrame::StyledPanel);
}

QTEST_MAIN(TestFarbstreifen)
#include "tst_farbstreifen.moc"
