#include "../Auswertungsdatei.h"
#include "Arbeitsumgebung.h"

#include "core/Einstellungen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using auswertungsdatei::tag;
using namespace Qt::StringLiterals;

namespace {

template <class T> T* kind(QObject& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    if (!k)
        qWarning("kein %s", qPrintable(name));
    return k;
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// "Exportieren…" in the menu "Datenbank".
class TestExportdialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void menueNurMitVerbindung();
    void exportiertGewaehltes_data();
    void exportiertGewaehltes();
    void dateinameFolgtDemJahr();

private:
    QString datei() const { return m_ordner->filePath(u"firma.upd"_s); }
    QString ini() const { return m_ordner->filePath(u"e.ini"_s); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestExportdialog::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    PersonDatensatz krause = auswertungsdatei::person(u"Krause, Tim"_s);
    krause.UrlaubVon[0] = tag(2026, 3, 2);
    krause.UrlaubBis[0] = tag(2026, 3, 6);
    krause.UrlaubTage[0] = 5.0F;
    krause.KrankVon[0] = tag(2026, 2, 9);
    PersonDatensatz adler = auswertungsdatei::person(u"Adler, Anna"_s);
    adler.FortbildungVon[0] = tag(2026, 5, 5);
    adler.FortbildungGrund[0] = u"Kurs"_s;
    adler.UrlaubVon[0] = tag(2025, 7, 1);
    QVERIFY(auswertungsdatei::schreiben(datei(), auswertungsdatei::kopf(), {krause, adler}));
}

void TestExportdialog::menueNurMitVerbindung()
{
    Arbeitsumgebung u(ini());
    auto f = u.fenster();
    auto* menue = kind<QAction>(*f, u"Menue_Exportieren"_s);
    QVERIFY(!menue->isEnabled());
    f = u.verbunden(datei());
    menue = kind<QAction>(*f, u"Menue_Exportieren"_s);
    QVERIFY(menue->isEnabled());
    f->FensterZuruecksetzen();
    QVERIFY(!menue->isEnabled());
}

void TestExportdialog::exportiertGewaehltes_data()
{
    QTest::addColumn<bool>("kalender");
    QTest::addColumn<QString>("person");
    QTest::addColumn<bool>("krank");
    QTest::addColumn<QByteArray>("erwartet"); // CSV rows, or the events' summaries
    QTest::addColumn<QString>("anzahl");      // how the message counts them
    QTest::newRow("CSV, Vorgabe") << false << QString() << false
                                  << "Krause, Tim;Urlaub;02.03.2026;06.03.2026;5;nein;nein;\r\n"
                                     "Adler, Anna;Fortbildung;05.05.2026;05.05.2026;;;;Kurs\r\n"_ba
                                  << u"2 Einträge wurden"_s;
    QTest::newRow("CSV, ein Eintrag") << false << u"Adler, Anna"_s << false
                                      << "Adler, Anna;Fortbildung;05.05.2026;05.05.2026;;;;Kurs\r\n"_ba
                                      << u"1 Eintrag wurde"_s;
    QTest::newRow("CSV mit Krankmeldungen, eine Person")
        << false << u"Krause, Tim"_s << true
        << "Krause, Tim;Urlaub;02.03.2026;06.03.2026;5;nein;nein;\r\n"
           "Krause, Tim;Krankmeldung;09.02.2026;09.02.2026;0;;nein;\r\n"_ba
        << u"2 Einträge wurden"_s;
    QTest::newRow("iCalendar") << true << QString() << false
                               << "SUMMARY:Urlaub – Krause\\, Tim\r\nSUMMARY:Fortbildung – Adler\\, Anna\r\n"_ba
                               << u"2 Einträge wurden"_s;
}

void TestExportdialog::exportiertGewaehltes()
{
    QFETCH(bool, kalender);
    QFETCH(QString, person);
    QFETCH(bool, krank);
    QFETCH(QByteArray, erwartet);
    QFETCH(QString, anzahl);
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 12, 13, 9, 0));
    auto f = u.verbunden(datei());
    const QString ziel = m_ordner->filePath(kalender ? u"export.ics"_s : u"export.csv"_s);
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        QCOMPARE(d.objectName(), u"Exportieren"_s);
        QCOMPARE(kind<QComboBox>(d, u"Combo_ExportJahr"_s)->currentText(), u"2026"_s);
        // Sick notes are never preset.
        auto* krankmeldungen = kind<QCheckBox>(d, u"Check_Export(2)"_s);
        QVERIFY(!krankmeldungen->isChecked());
        krankmeldungen->setChecked(krank);
        if (!person.isEmpty())
            kind<QComboBox>(d, u"Combo_ExportPerson"_s)->setCurrentText(person);
        if (kalender)
            kind<QRadioButton>(d, u"Option_ExportFormat(1)"_s)->click();
        QVERIFY(kind<QLineEdit>(d, u"txt_ExportDatei"_s)->text().endsWith(kalender ? u".ics"_s : u".csv"_s));
        u.dialoge.dateien.enqueue(ziel);
        kind<QPushButton>(d, u"cmd_ExportDatei"_s)->click();
        kind<QPushButton>(d, u"cmd_Exportieren"_s)->click();
    });
    kind<QAction>(*f, u"Menue_Exportieren"_s)->trigger();
    QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{u"Exportieren"_s});
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.first().text,
             u"%1 nach \"%2\" exportiert."_s.arg(anzahl, QDir::toNativeSeparators(ziel)));
    const QByteArray inhalt = lesen(ziel);
    if (kalender) {
        QByteArray summaries;
        for (const QByteArray& z : inhalt.split('\n')) {
            if (z.startsWith("SUMMARY:"))
                summaries += z + '\n';
        }
        QCOMPARE(summaries, erwartet);
        QCOMPARE(u.einstellungen.zahl(u"Export"_s, u"Format"_s, -1), 1);
    } else {
        QCOMPARE(inhalt, "\xEF\xBB\xBFPerson;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung\r\n"_ba + erwartet);
    }
}

// The offered name follows the year and the format; a name the user chose stays as it is.
void TestExportdialog::dateinameFolgtDemJahr()
{
    Arbeitsumgebung u(ini());
    u.uhr.setzen(kodierung::datum(2026, 12, 13, 9, 0));
    auto f = u.verbunden(datei());
    QStringList namen;
    u.dialoge.dialogSkripte.enqueue([&](QDialog& d) {
        auto* jahr = kind<QComboBox>(d, u"Combo_ExportJahr"_s);
        auto* feld = kind<QLineEdit>(d, u"txt_ExportDatei"_s);
        const auto name = [&] { namen << QFileInfo(feld->text()).fileName(); };
        name();
        jahr->setCurrentText(u"2027"_s);
        name();
        kind<QRadioButton>(d, u"Option_ExportFormat(1)"_s)->click();
        jahr->setCurrentText(u"2025"_s);
        name();
        feld->setText(QFileInfo(feld->text()).dir().filePath(u"Urlaub Team.ics"_s));
        jahr->setCurrentText(u"2026"_s);
        name();
    });
    kind<QAction>(*f, u"Menue_Exportieren"_s)->trigger();
    QCOMPARE(namen, (QStringList{u"Abwesenheiten 2026.csv"_s, u"Abwesenheiten 2027.csv"_s,
                                 u"Abwesenheiten 2025.ics"_s, u"Urlaub Team.ics"_s}));
}

QTEST_MAIN(TestExportdialog)
#include "tst_exportdialog.moc"
