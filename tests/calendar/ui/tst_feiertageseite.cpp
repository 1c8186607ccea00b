#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "calendar/Feiertage.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestFeiertageSeite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bundesfeiertageSuchen();
    void landSuchen_data();
    void landSuchen();
    void landWirdGemerkt();
    void tagHinzufuegen();
    void sucheImJahrDesKalenders();
    void vierzigSindGenug();
    void feiertagEntfernen();
    void sortierteListeWirdSoGespeichert();
    void deaktiviertVerbirgtAlles();

private:
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    QList<QDate> imKopf() const { return Feiertage::ausKopf(testdatenbank::kopfLesen(datei())); }
    QStringList zeilen(Urlaubsplan& f) const
    {
        auto* liste = f.findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"));
        QStringList z;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            const auto* item = liste->topLevelItem(i);
            z << QStringLiteral("%1.%2.%3").arg(item->text(0), item->text(1), item->text(2));
        }
        return z;
    }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestFeiertageSeite::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(testdatenbank::erstellen(datei(), {{QStringLiteral("Krause, Tim"), {}, {}}}));
}

void TestFeiertageSeite::bundesfeiertageSuchen()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    u.uhr.setzen(kodierung::datum(2024, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    auto* suchen = f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertageSuchen"));
    QVERIFY(suchen->isEnabled());
    // Without a stored choice no state is chosen.
    QCOMPARE(f->findChild<QComboBox*>(QStringLiteral("Combo_Bundesland"))->currentData().toString(), QString());
    suchen->click();
    // In date order, each with its name as the tip.
    const QStringList erwartet = {"01.01.2024", "29.03.2024", "31.03.2024", "01.04.2024", "01.05.2024", "09.05.2024",
                                  "19.05.2024", "20.05.2024", "03.10.2024", "25.12.2024", "26.12.2024"};
    QCOMPARE(zeilen(*f), erwartet);
    QCOMPARE(imKopf().size(), 11);
    QCOMPARE(imKopf().first(), QDate(2024, 1, 1));
    QCOMPARE(imKopf().at(1), QDate(2024, 3, 29));
    auto* liste = f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"));
    QCOMPARE(liste->topLevelItem(1)->toolTip(0), QStringLiteral("Karfreitag"));
    QCOMPARE(liste->topLevelItem(8)->toolTip(2), QStringLiteral("Tag der Deutschen Einheit"));
    QVERIFY(u.dialoge.meldungen.isEmpty() ||
            u.dialoge.meldungen.first().text == QStringLiteral("Daten erfolgreich verarbeitet."));

    // A second search adds nothing.
    suchen->click();
    QCOMPARE(zeilen(*f), erwartet);
    QCOMPARE(imKopf().size(), 11);
}

void TestFeiertageSeite::landSuchen_data()
{
    QTest::addColumn<QString>("gespeichert"); // the stored choice
    QTest::addColumn<int>("vorher");          // days in the list before the search
    QTest::addColumn<QStringList>("landestage");
    QTest::addColumn<bool>("voll");

    QTest::newRow("Sachsen") << "SN" << 0 << QStringList{"31.10.2024", "20.11.2024"} << false;
    // 28 + 11 nationwide: one day of the state still fits, then the limit's message as without a state.
    QTest::newRow("Sachsen bis 40") << "SN" << 28 << QStringList{"31.10.2024"} << true;
    QTest::newRow("Saarland") << "SL" << 0 << QStringList{"30.05.2024", "15.08.2024", "01.11.2024"} << false;
    QTest::newRow("unbekanntes Kürzel") << "XY" << 0 << QStringList{} << false;
}

void TestFeiertageSeite::landSuchen()
{
    QFETCH(QString, gespeichert);
    QFETCH(int, vorher);
    QFETCH(QStringList, landestage);
    QFETCH(bool, voll);
    QVERIFY(testdatenbank::kopfAendern(datei(), [&](KopfDatensatz& kopf) {
        for (int i = 0; i < vorher; ++i)
            kopf.Feiertage[static_cast<std::size_t>(i)] = kodierung::datum(2030, 1, 1 + i);
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    u.einstellungen.EinstellungSchreiben(QStringLiteral("Feiertage"), QStringLiteral("Bundesland"), gespeichert);
    u.uhr.setzen(kodierung::datum(2024, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    auto* land = f->findChild<QComboBox*>(QStringLiteral("Combo_Bundesland"));
    QVERIFY(land->isEnabled());
    f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertageSuchen"))->click();

    const QStringList bund = {"01.01.2024", "31.03.2024", "29.03.2024", "01.04.2024", "09.05.2024", "19.05.2024",
                              "20.05.2024", "01.05.2024", "03.10.2024", "25.12.2024", "26.12.2024"};
    const QStringList z = zeilen(*f);
    QCOMPARE(z.size(), vorher + bund.size() + landestage.size());
    // The days found come in date order before the stored days of 2030.
    QStringList gefunden = bund + landestage;
    std::sort(gefunden.begin(), gefunden.end(), [](const QString& a, const QString& b) {
        return QDate::fromString(a, QStringLiteral("dd.MM.yyyy")) < QDate::fromString(b, QStringLiteral("dd.MM.yyyy"));
    });
    QCOMPARE(z.mid(0, gefunden.size()), gefunden);
    QCOMPARE(imKopf().size(), z.size());
    QCOMPARE(imKopf().last().toString(QStringLiteral("dd.MM.yyyy")), z.last());
    if (voll) {
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Die maximal Anzahl wurde erreicht."));
    } else {
        QVERIFY(u.dialoge.meldungen.isEmpty());
    }
}

void TestFeiertageSeite::landWirdGemerkt()
{
    const QString ini = m_ordner->filePath(QStringLiteral("e.ini"));
    {
        Arbeitsumgebung u(ini);
        auto f = u.verbunden(datei());
        auto* land = f->findChild<QComboBox*>(QStringLiteral("Combo_Bundesland"));
        QCOMPARE(land->count(), 17);
        QCOMPARE(land->itemText(land->findData(QStringLiteral("TH"))), QStringLiteral("Thüringen"));
        land->setCurrentIndex(land->findData(QStringLiteral("TH")));
        QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Feiertage"), QStringLiteral("Bundesland")),
                 QStringLiteral("TH"));
    }
    Arbeitsumgebung u(ini);
    auto f = u.verbunden(datei());
    auto* land = f->findChild<QComboBox*>(QStringLiteral("Combo_Bundesland"));
    QCOMPARE(land->currentText(), QStringLiteral("Thüringen"));
    // Back to none: the key goes, as if never chosen.
    land->setCurrentIndex(0);
    QCOMPARE(u.einstellungen.EinstellungLesen(QStringLiteral("Feiertage"), QStringLiteral("Bundesland"),
                                              QStringLiteral("fehlt")),
             QStringLiteral("fehlt"));
}

void TestFeiertageSeite::tagHinzufuegen()
{
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* kalender = f->findChild<QCalendarWidget*>(QStringLiteral("MonthView_Kalender"));
    kalender->setSelectedDate(QDate(2026, 11, 18));
    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuerFeiertag"))->click();
    QCOMPARE(zeilen(*f), QStringList{QStringLiteral("18.11.2026")});
    QCOMPARE(imKopf(), QList<QDate>{QDate(2026, 11, 18)});
    QVERIFY(u.dialoge.meldungen.isEmpty());

    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuerFeiertag"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Dieser Tag ist bereits vorhanden."));
    QCOMPARE(imKopf().size(), 1);
}

// In December next year's holidays are prepared by turning the calendar: the search takes its year.
void TestFeiertageSeite::sucheImJahrDesKalenders()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& kopf) {
        kopf.Feiertage[0] = kodierung::datum(2027, 12, 24);
        kopf.Feiertage[1] = kodierung::datum(2026, 12, 31);
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    u.uhr.setzen(kodierung::datum(2026, 12, 10, 9, 0));
    auto f = u.verbunden(datei());
    auto* kalender = f->findChild<QCalendarWidget*>(QStringLiteral("MonthView_Kalender"));
    QCOMPARE(kalender->yearShown(), 2026);
    kalender->showNextMonth();
    f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertageSuchen"))->click();
    const QStringList erwartet = {"31.12.2026", "01.01.2027", "26.03.2027", "28.03.2027", "29.03.2027", "01.05.2027",
                                  "06.05.2027", "16.05.2027", "17.05.2027", "03.10.2027", "24.12.2027", "25.12.2027",
                                  "26.12.2027"};
    QCOMPARE(zeilen(*f), erwartet);
    QCOMPARE(imKopf().size(), erwartet.size());
    QCOMPARE(imKopf().at(3), QDate(2027, 3, 28));
    // Only the rows the search added carry a name.
    auto* liste = f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"));
    QCOMPARE(liste->topLevelItem(3)->toolTip(0), QStringLiteral("Ostersonntag"));
    QCOMPARE(liste->topLevelItem(0)->toolTip(0), QString());
    QCOMPARE(liste->topLevelItem(10)->toolTip(0), QString());
}

void TestFeiertageSeite::vierzigSindGenug()
{
    // 30 stored days: the search takes ten of its dates and stops at the eleventh.
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& kopf) {
        for (int i = 0; i < 30; ++i)
            kopf.Feiertage[static_cast<std::size_t>(i)] = kodierung::datum(2030, 1, 1 + i);
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    u.uhr.setzen(kodierung::datum(2024, 6, 1, 9, 0));
    auto f = u.verbunden(datei());
    QCOMPARE(zeilen(*f).size(), 30);
    f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertageSuchen"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text, QStringLiteral("Die maximal Anzahl wurde erreicht."));
    QCOMPARE(zeilen(*f).size(), 40);
    QVERIFY(!zeilen(*f).contains(QStringLiteral("26.12.2024")));
    // What the list shows is what the file holds.
    QCOMPARE(imKopf().size(), 40);

    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuerFeiertag"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Die maximal Anzahl wurde erreicht."));
}

void TestFeiertageSeite::feiertagEntfernen()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& kopf) {
        kopf.Feiertage[0] = kodierung::datum(2026, 12, 25);
        kopf.Feiertage[1] = kodierung::datum(2026, 12, 26);
        kopf.Feiertage[7] = kodierung::datum(2026, 12, 25);
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* liste = f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"));
    liste->setCurrentItem(liste->topLevelItem(0));
    f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertagLöschen"))->click();
    // Every slot holding the day is freed.
    QCOMPARE(imKopf(), QList<QDate>{QDate(2026, 12, 26)});
    QCOMPARE(zeilen(*f), QStringList{QStringLiteral("26.12.2026")});
    QVERIFY(u.dialoge.meldungen.isEmpty());
}

void TestFeiertageSeite::sortierteListeWirdSoGespeichert()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& kopf) {
        kopf.Feiertage[0] = kodierung::datum(2025, 12, 25);
        kopf.Feiertage[1] = kodierung::datum(2027, 1, 1);
        kopf.Feiertage[2] = kodierung::datum(2026, 5, 1);
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    auto* liste = f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"));
    // The first click on "Jahr" sorts ascending, the second turns the direction round.
    emit liste->header()->sectionClicked(2);
    QCOMPARE(zeilen(*f), QStringList({"25.12.2025", "01.05.2026", "01.01.2027"}));
    emit liste->header()->sectionClicked(2);
    QCOMPARE(zeilen(*f), QStringList({"01.01.2027", "01.05.2026", "25.12.2025"}));
    // A click on another column turns the direction round as well.
    emit liste->header()->sectionClicked(1);
    QCOMPARE(zeilen(*f), QStringList({"01.01.2027", "01.05.2026", "25.12.2025"}));

    // The next save stores the order shown, and the next load shows it again.
    f->findChild<QCalendarWidget*>(QStringLiteral("MonthView_Kalender"))->setSelectedDate(QDate(2026, 10, 3));
    f->findChild<QPushButton*>(QStringLiteral("cmd_NeuerFeiertag"))->click();
    const QList<QDate> gespeichert = {QDate(2027, 1, 1), QDate(2026, 5, 1), QDate(2025, 12, 25), QDate(2026, 10, 3)};
    QCOMPARE(imKopf(), gespeichert);
    f->AnsichtLaden();
    QCOMPARE(zeilen(*f), QStringList({"01.01.2027", "01.05.2026", "25.12.2025", "03.10.2026"}));
}

void TestFeiertageSeite::deaktiviertVerbirgtAlles()
{
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& kopf) {
        kopf.Feiertage[0] = kodierung::datum(2026, 12, 25);
        kopf.AdminOptionen[Feiertage::AdminDeaktiviert] = 1;
    }));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = u.verbunden(datei());
    f->show();
    f->AbschnittZeigen(8, 2);
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("roLabel(20)"))->text(), QStringLiteral(" Funktion ist deaktiviert"));
    QVERIFY(!f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"))->isVisible());
    QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmd_FeiertageSuchen"))->isVisible());

    QVERIFY(testdatenbank::kopfAendern(
        datei(), [](KopfDatensatz& kopf) { kopf.AdminOptionen[Feiertage::AdminDeaktiviert] = 0; }));
    f->AnsichtLaden();
    QCOMPARE(f->findChild<QLabel*>(QStringLiteral("roLabel(20)"))->text(), QStringLiteral(" Feiertage"));
    QVERIFY(f->findChild<QTreeWidget*>(QStringLiteral("ListView_FeierTagListe"))->isVisible());
    QCOMPARE(zeilen(*f), QStringList{QStringLiteral("25.12.2026")});
}

QTEST_MAIN(TestFeiertageSeite)
#include "tst_feiertageseite.moc"
