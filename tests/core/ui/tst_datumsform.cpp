/*
 * Tests a modal date picker (Datumsform) by finding its child widgets by object name. Each test
 * opens a fresh picker through the private oeffnen helper. The picker gets a fixed clock on
 * 13.12.2026 10:00, a recorder of shown messages, and settings in a temporary directory made anew
 * in init. Tests click and type into the calendar, then read the selection, the take button's
 * caption, the difference field, the light-yellow marks from the calendar's date text formats, and
 * the dialog's finished signal and result. The static snapping function is checked with plain
 * numbers, and dragging is checked on a shown window.
 */
#include "TestDialoge.h"

#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/ui/Datumsform.h"
#include "core/ui/Seitenstreifen.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Background that markiert() counts as a marked day; the comparison is exact, so any other shade
// is not counted.
const QColor Hellgelb(0xFF, 0xFF, 0xC0);

// Takes day, month, year in the German order and hands them to QDate as year, month, day; d(2, 5,
// 2006) is 2 May 2006.
QDate d(int tag, int monat, int jahr)
{
    return {jahr, monat, tag};
}

// Within what a gradient changes over a pixel or two.
bool aehnlich(const QColor& a, const QColor& b)
{
    // Each of red, green and blue may differ by up to 6; alpha is not compared.
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

// Every day from von to bis inclusive in one month, ascending; tageVon(2, 6, 5, 2006) gives the
// five days 2 to 6 May, and von greater than bis gives an empty list.
QList<QDate> tageVon(int von, int bis, int monat, int jahr)
{
    QList<QDate> tage;
    for (int t = von; t <= bis; ++t)
        tage << d(t, monat, jahr);
    return tage;
}

} // namespace

// One picker on a fixed day (13.12.2026) with scripted messages and its own settings.
class TestDatumsform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fensterUndTexte();
    void farbenDerTitelstreifen_data();
    void farbenDerTitelstreifen();
    void kalenderDeutschMitWochen();
    void oeffnen_data();
    void oeffnen();
    void bereichBeimWaehlen_data();
    void bereichBeimWaehlen();
    void schliessen_data();
    void schliessen();
    void endeVorStartAbgewiesen();
    void einrasten_data();
    void einrasten();
    void fensterZiehen();

private:
    // Replaces any earlier form, so each call starts a new picker. The lambda is needed because
    // QVERIFY returns void on failure and this function returns a reference; a failed wait is
    // recorded and the form is still returned.
    Datumsform& oeffnen(const Datumsanfrage& anfrage)
    {
        m_form = std::make_unique<Datumsform>(m_dialoge, *m_einstellungen, m_uhr);
        m_form->ElementName(anfrage);
        m_form->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(m_form.get())); }();
        return *m_form;
    }
    // Both lookups go by object name; the table is the view inside the calendar, whose row 0 holds
    // weekday headers and whose column 0 holds week numbers.
    QCalendarWidget* kalender() const { return m_form->findChild<QCalendarWidget*>(QStringLiteral("MonthView")); }
    QTableView* tabelle() const
    {
        return kalender()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    }
    QPushButton* knopf(const QString& name) const { return m_form->findChild<QPushButton*>(name); }
    QLineEdit* diff() const { return m_form->findChild<QLineEdit*>(QStringLiteral("txt_Diff")); }
    QTimer* timerSetzen() const { return m_form->findChild<QTimer*>(QStringLiteral("Timer_Setzen")); }

    // The cell of a day of the shown month, found from where the "1" of that month stands.
    QModelIndex zelle(int tag) const
    {
        const QAbstractItemModel* m = tabelle()->model();
        // Scanning starts at row 1 and column 1, past the headers, and the first cell holding 1 is
        // the 1st of the shown month, since the leading days of the previous month are all higher.
        // The day's position counts on from there in sevens. For example, if the 1st is in row 1,
        // column 5, pos for day 10 is 4 + 9 = 13, giving row 2, column 7. If no 1 is found, an
        // invalid index comes back.
        for (int r = 1; r < m->rowCount(); ++r) {
            for (int c = 1; c < m->columnCount(); ++c) {
                if (m->data(m->index(r, c)).toInt() != 1)
                    continue;
                const int pos = (r - 1) * 7 + (c - 1) + tag - 1;
                return m->index(1 + pos / 7, 1 + pos % 7);
            }
        }
        return {};
    }
    void klicken(int tag) const
    {
        // Clicks the centre of the day's cell on the viewport, where the view receives mouse
        // input.
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {}, tabelle()->visualRect(zelle(tag)).center());
    }
    // As the system delivers it: a click, then the second press as a double click, then its release.
    void doppelklicken(int tag) const
    {
        const QPoint p = tabelle()->visualRect(zelle(tag)).center();
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(tabelle()->viewport(), Qt::LeftButton, {}, p);
        // The double click can close the dialog; the release is sent only while the table is still
        // shown.
        if (tabelle()->isVisible())
            QTest::mouseRelease(tabelle()->viewport(), Qt::LeftButton, {}, p);
    }
    QList<QDate> markiert() const
    {
        QList<QDate> tage;
        // QMap keeps its keys in date order, so the returned days are ascending, as the expected
        // lists are.
        const QMap<QDate, QTextCharFormat> formate = kalender()->dateTextFormat();
        for (auto it = formate.cbegin(); it != formate.cend(); ++it) {
            if (it->background().color() == Hellgelb)
                tage << it.key();
        }
        return tage;
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<Einstellungen> m_einstellungen;
    // Every test sees the same "today", so captions such as "Heute 13.12.2026" and the default
    // selected day are fixed.
    FesteUhr m_uhr{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    TestDialoge m_dialoge;
    std::unique_ptr<Datumsform> m_form;
};

void TestDatumsform::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    m_einstellungen = std::make_unique<Einstellungen>(m_ordner->filePath(QStringLiteral("e.ini")));
    // A fresh recorder, so messages from an earlier test do not count in the next one.
    m_dialoge = TestDialoge();
}

void TestDatumsform::cleanup()
{
    // Destroys the form after each test, so the next test starts without it.
    m_form.reset();
}

void TestDatumsform::fensterUndTexte()
{
    Datumsform& f = oeffnen({.elementName = QStringLiteral("txt_UrlaubVon(0)")});
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("roLabel"))->text(), QStringLiteral("  Kalender"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("txt_Heute"))->text(), QStringLiteral("Heute 13.12.2026"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label_Diff"))->text(), QStringLiteral("Differenz"));
    QCOMPARE(knopf(QStringLiteral("cmd_Del"))->text(), QStringLiteral("Datum entfernen"));
    QCOMPARE(knopf(QStringLiteral("cmd_Abbruch"))->text(), QStringLiteral("Abbruch"));
    // A start field with no date shows today in the calendar but has no caption on the take
    // button, which stays disabled.
    QCOMPARE(knopf(QStringLiteral("cmd_Save"))->text(), QString());
    QVERIFY(!knopf(QStringLiteral("cmd_Save"))->isEnabled());
    QVERIFY(f.isModal());
    // Fixed border without a title bar and its buttons.
    QVERIFY(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Equal minimum and maximum size keep the window from being resized.
    QCOMPARE(f.minimumSize(), f.maximumSize());
    // Every control fits: the widest caption of the take button is not cut.
    auto* save = knopf(QStringLiteral("cmd_Save"));
    // Sets the widest caption the button is expected to carry, then checks that its fixed width
    // still holds it.
    save->setText(QStringLiteral("28.12.2000 Verwenden"));
    QVERIFY(save->width() >= save->sizeHint().width());
}

void TestDatumsform::farbenDerTitelstreifen_data()
{
    QTest::addColumn<bool>("eingestellt");
    QTest::addColumn<QColor>("links");
    QTest::addColumn<QColor>("rechts");
    QTest::addColumn<QColor>("schrift");
    // With no colours stored, the strip runs from blue to white with white text.
    QTest::newRow("Vorgabe") << false << QColor(0, 0, 255) << QColor(Qt::white) << QColor(Qt::white);
    // Stored as 0xBBGGRR: 0x0000FF is red.
    QTest::newRow("eingestellt") << true << QColor(255, 0, 0) << QColor(0, 128, 0) << QColor(0, 0, 0);
}

void TestDatumsform::farbenDerTitelstreifen()
{
    QFETCH(bool, eingestellt);
    QFETCH(QColor, links);
    QFETCH(QColor, rechts);
    QFETCH(QColor, schrift);
    if (eingestellt) {
        // Only the red value looks swapped; 0x008000 and 0x000000 read the same in either byte
        // order.
        m_einstellungen->schreiben(QStringLiteral("Color"), QStringLiteral("Streak0"), 0x0000FF);
        m_einstellungen->schreiben(QStringLiteral("Color"), QStringLiteral("Streak1"), 0x008000);
        m_einstellungen->schreiben(QStringLiteral("Color"), QStringLiteral("Streak2"), 0x000000);
    }
    Datumsform& f = oeffnen({});
    auto* streifen = f.findChild<Seitenstreifen*>(QStringLiteral("roLabel"));
    QCOMPARE(streifen->links(), links);
    QCOMPARE(streifen->rechts(), rechts);
    QCOMPARE(streifen->palette().color(QPalette::WindowText), schrift);
    // What the strip paints: the left colour at the foot, where its text begins, the right one on top.
    const QImage bild = streifen->grab().toImage();
    QVERIFY(aehnlich(bild.pixelColor(1, bild.height() - 1), links));
    QVERIFY(aehnlich(bild.pixelColor(1, 0), rechts));
}

void TestDatumsform::kalenderDeutschMitWochen()
{
    // A date in January 2010 makes the shown month the one whose 1st falls on a Friday.
    oeffnen({.start = d(15, 1, 2010)});
    QCOMPARE(kalender()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->text(),
             QStringLiteral("Januar"));
    const QAbstractItemModel* m = tabelle()->model();
    QStringList tage;
    // Row 0, columns 1 to 7, holds the weekday headers.
    for (int c = 1; c <= 7; ++c)
        tage << m->data(m->index(0, c)).toString();
    QCOMPARE(tage,
             (QStringList{QStringLiteral("Mo."), QStringLiteral("Di."), QStringLiteral("Mi."), QStringLiteral("Do."),
                          QStringLiteral("Fr."), QStringLiteral("Sa."), QStringLiteral("So.")}));
    // ISO weeks: the 1st of January 2010 is a Friday and still in week 53 of 2009.
    QStringList wochen;
    // Column 0 of each day row holds the week number; January 2010 needs six rows.
    for (int r = 1; r < m->rowCount(); ++r)
        wochen << m->data(m->index(r, 0)).toString();
    QCOMPARE(wochen, (QStringList{QStringLiteral("53"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5")}));
    // Weeks begin on Monday: the Friday 1st stands under "Fr.".
    QCOMPARE(m->data(m->index(0, zelle(1).column())).toString(), QStringLiteral("Fr."));
}

void TestDatumsform::oeffnen_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("von");
    QTest::addColumn<int>("tageVor");
    QTest::addColumn<QDate>("kalendertag");
    QTest::addColumn<QString>("verwenden");
    QTest::addColumn<QString>("differenz"); // empty: the range display stays hidden
    QTest::addColumn<QList<QDate>>("hervorgehoben");

    // Rows cover a start field and an end field (von set). An empty end field opens on von plus
    // tageVor: 2.5.2006 + 4 = 6.5.2006. The difference counts both end days, so 2 to 6 May is "5
    // Tage" and a single day is "1 Tag". For 28.5. to 3.6. the count is 7, but only June 1 to 3
    // are marked, because June is the month shown.
    QTest::newRow("leeres Feld: heute") << QDate() << QDate() << 4 << d(13, 12, 2026) << QString() << QString()
                                        << QList<QDate>{};
    QTest::newRow("Feld mit Datum") << d(3, 2, 1985) << QDate() << 4 << d(3, 2, 1985) << QString() << QString()
                                    << QList<QDate>{};
    QTest::newRow("leeres Endfeld: Start plus TageVor")
        << QDate() << d(2, 5, 2006) << 4 << d(6, 5, 2006) << QStringLiteral("06.05.2006 Verwenden")
        << QStringLiteral("5 Tage") << tageVon(2, 6, 5, 2006);
    QTest::newRow("leeres Endfeld, TageVor 0")
        << QDate() << d(2, 5, 2006) << 0 << d(2, 5, 2006) << QStringLiteral("02.05.2006 Verwenden")
        << QStringLiteral("1 Tag") << QList<QDate>{d(2, 5, 2006)};
    QTest::newRow("Endfeld mit Datum") << d(10, 5, 2006) << d(2, 5, 2006) << 4 << d(10, 5, 2006)
                                       << QStringLiteral("10.05.2006 Verwenden") << QStringLiteral("9 Tage")
                                       << tageVon(2, 10, 5, 2006);
    QTest::newRow("Endfeld im Folgemonat")
        << d(3, 6, 2006) << d(28, 5, 2006) << 0 << d(3, 6, 2006) << QStringLiteral("03.06.2006 Verwenden")
        << QStringLiteral("7 Tage") << tageVon(1, 3, 6, 2006);
}

void TestDatumsform::oeffnen()
{
    QFETCH(QDate, start);
    QFETCH(QDate, von);
    QFETCH(int, tageVor);
    QFETCH(QDate, kalendertag);
    QFETCH(QString, verwenden);
    QFETCH(QString, differenz);
    QFETCH(QList<QDate>, hervorgehoben);

    // Any start date, von and tageVor from the row are passed on; an unset QDate leaves that field
    // empty.
    Datumsform& f =
        oeffnen({.elementName = QStringLiteral("txt_UrlaubBis(0)"), .start = start, .von = von, .tageVor = tageVor});
    QCOMPARE(kalender()->selectedDate(), kalendertag);
    QCOMPARE(kalender()->monthShown(), kalendertag.month());
    QCOMPARE(knopf(QStringLiteral("cmd_Save"))->text(), verwenden);
    // The take button is enabled exactly when it carries a caption.
    QCOMPARE(knopf(QStringLiteral("cmd_Save"))->isEnabled(), !verwenden.isEmpty());
    const bool bereich = !differenz.isEmpty();
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label_Diff"))->isVisible(), bereich);
    QCOMPARE(diff()->isVisible(), bereich);
    QCOMPARE(diff()->text(), differenz);

    // The highlight is painted again once, 50 ms after the window came up.
    QCOMPARE(timerSetzen()->isActive(), bereich);
    QCOMPARE(timerSetzen()->interval(), 50);
    QVERIFY(timerSetzen()->isSingleShot());
    // Waits until the timer has fired before reading the marks it repaints.
    QTRY_VERIFY(!timerSetzen()->isActive());
    QCOMPARE(markiert(), hervorgehoben);
}

void TestDatumsform::bereichBeimWaehlen_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("tag"); // clicked in the shown month
    QTest::addColumn<QString>("differenz");
    QTest::addColumn<bool>("rot");
    QTest::addColumn<QList<QDate>>("hervorgehoben");

    // von is the range start, start is the day the picker opens on, and tag is the clicked day in
    // that month. The count is the day difference plus one. The day before the start gives 0, and
    // 25.4. against a start of 2.5. gives -7 + 1 = -6. A count below 1 turns red and marks
    // nothing. Across the year end, 29.12.2025 to 6.1.2026 is 8 + 1 = 9 days.
    QTest::newRow("der Starttag selbst") << d(2, 5, 2006) << d(9, 5, 2006) << 2 << QStringLiteral("1 Tag") << false
                                         << QList<QDate>{d(2, 5, 2006)};
    QTest::newRow("der Tag davor") << d(2, 5, 2006) << d(9, 5, 2006) << 1 << QStringLiteral("0 Tage") << true
                                   << QList<QDate>{};
    QTest::newRow("neun Tage") << d(2, 5, 2006) << d(3, 5, 2006) << 10 << QStringLiteral("9 Tage") << false
                               << tageVon(2, 10, 5, 2006);
    // Only the shown month is marked, from its 1st.
    QTest::newRow("über das Monatsende") << d(28, 4, 2006) << d(3, 5, 2006) << 5 << QStringLiteral("8 Tage") << false
                                         << tageVon(1, 5, 5, 2006);
    QTest::newRow("ein Monat vor dem Start")
        << d(2, 5, 2006) << d(20, 4, 2006) << 25 << QStringLiteral("-6 Tage") << true << QList<QDate>{};
    QTest::newRow("über den Jahreswechsel")
        << d(29, 12, 2025) << d(2, 1, 2026) << 6 << QStringLiteral("9 Tage") << false << tageVon(1, 6, 1, 2026);
}

void TestDatumsform::bereichBeimWaehlen()
{
    QFETCH(QDate, von);
    QFETCH(QDate, start);
    QFETCH(int, tag);
    QFETCH(QString, differenz);
    QFETCH(bool, rot);
    QFETCH(QList<QDate>, hervorgehoben);

    oeffnen({.elementName = QStringLiteral("txt_KrankBis"), .start = start, .von = von});
    // Lets the opening repaint finish first, so it cannot overwrite the marks the click produces.
    QTRY_VERIFY(!timerSetzen()->isActive());
    klicken(tag);
    // The clicked day lies in the month of start, which is the month the picker shows.
    const QDate gewaehlt(start.year(), start.month(), tag);
    QCOMPARE(kalender()->selectedDate(), gewaehlt);
    QCOMPARE(diff()->text(), differenz);
    // Text is red for a count below 1 and black otherwise.
    QCOMPARE(diff()->palette().color(QPalette::Text), rot ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(markiert(), hervorgehoben);
    QCOMPARE(knopf(QStringLiteral("cmd_Save"))->text(),
             gewaehlt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" Verwenden"));
    QVERIFY(knopf(QStringLiteral("cmd_Save"))->isEnabled());
}

void TestDatumsform::schliessen_data()
{
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<bool>("hatErgebnis");
    QTest::addColumn<QDate>("ergebnis");

    // A field of the person pages holding 03.02.1985; the user clicks the 20th first.
    QTest::newRow("Verwenden") << QDate() << "cmd_Save" << true << true << d(20, 2, 1985);
    QTest::newRow("Doppelklick auf einen Tag") << QDate() << "doppelklick 24" << true << true << d(24, 2, 1985);
    QTest::newRow("Eingabetaste") << QDate() << "Enter" << true << true << d(20, 2, 1985);
    // Removing the date accepts the dialog with a result that holds an empty QDate, unlike
    // cancelling, which leaves no result.
    QTest::newRow("Datum entfernen") << QDate() << "cmd_Del" << true << true << QDate();
    QTest::newRow("Abbruch") << QDate() << "cmd_Abbruch" << false << false << QDate();
    QTest::newRow("Escape") << QDate() << "Escape" << false << false << QDate();
    // A start field takes any day; only an end field looks at its start.
    QTest::newRow("Endfeld: ab dem Start") << d(20, 2, 1985) << "cmd_Save" << true << true << d(20, 2, 1985);
    // Removal is accepted even though the clicked 20th lies before this end field's start of 25.2.
    QTest::newRow("Endfeld: Datum entfernen") << d(25, 2, 1985) << "cmd_Del" << true << true << QDate();
}

void TestDatumsform::schliessen()
{
    QFETCH(QDate, von);
    QFETCH(QString, aktion);
    QFETCH(bool, angenommen);
    QFETCH(bool, hatErgebnis);
    QFETCH(QDate, ergebnis);

    Datumsform& f = oeffnen({.elementName = QStringLiteral("Aendern_Datum(0)"), .start = d(3, 2, 1985), .von = von});
    QSignalSpy fertig(&f, &QDialog::finished);
    // Every row first selects the 20th, so each way of closing has a chosen day to take or drop.
    klicken(20);
    if (aktion.startsWith(QStringLiteral("cmd_")))
        QTest::mouseClick(knopf(aktion), Qt::LeftButton);
    else if (aktion.startsWith(QStringLiteral("doppelklick ")))
        doppelklicken(aktion.section(u' ', 1).toInt());
    else
        QTest::keyClick(tabelle(), aktion == QStringLiteral("Enter") ? Qt::Key_Return : Qt::Key_Escape);

    QCOMPARE(fertig.size(), 1);
    // The first argument of finished is the dialog's result code.
    QCOMPARE(fertig.first().first().toInt(), angenommen ? QDialog::Accepted : QDialog::Rejected);
    QVERIFY(!f.isVisible());
    QCOMPARE(f.ergebnis().has_value(), hatErgebnis);
    if (hatErgebnis)
        QCOMPARE(*f.ergebnis(), ergebnis);
    // None of these closes shows a message.
    QVERIFY(m_dialoge.meldungen.isEmpty());
}

void TestDatumsform::endeVorStartAbgewiesen()
{
    Datumsform& f =
        oeffnen({.elementName = QStringLiteral("txt_UrlaubBis(3)"), .start = d(10, 5, 2006), .von = d(2, 5, 2006)});
    QSignalSpy fertig(&f, &QDialog::finished);
    const QString meldung =
        QStringLiteral("Dieser Datum ist unzulässig. Der Datum darf nicht unter den 02.05.2006 liegen.");

    // The 1st lies before the start of 2.5.2006, so taking it must be refused.
    klicken(1);
    QTest::mouseClick(knopf(QStringLiteral("cmd_Save")), Qt::LeftButton);
    // A single error message is shown, the window stays open and the dialog does not finish.
    QCOMPARE(m_dialoge.meldungen.size(), 1);
    QCOMPARE(m_dialoge.meldungen[0].symbol, Dialoge::Symbol::Fehler);
    QCOMPARE(m_dialoge.meldungen[0].text, meldung);
    QVERIFY(f.isVisible());
    QCOMPARE(fertig.size(), 0);

    // A double click on a day before the start is refused the same way.
    doppelklicken(1);
    // The double click adds a second, identical message and also leaves the window open.
    QCOMPARE(m_dialoge.meldungen.size(), 2);
    QCOMPARE(m_dialoge.meldungen[1].text, meldung);
    QVERIFY(f.isVisible());

    // A day equal to the start is accepted, with no further message, and the dialog finishes once.
    klicken(2);
    QTest::mouseClick(knopf(QStringLiteral("cmd_Save")), Qt::LeftButton);
    QCOMPARE(m_dialoge.meldungen.size(), 2);
    QCOMPARE(fertig.size(), 1);
    QCOMPARE(f.ergebnis(), std::optional<QDate>(d(2, 5, 2006)));
}

void TestDatumsform::einrasten_data()
{
    QTest::addColumn<QPoint>("ziel");
    QTest::addColumn<QRect>("bildschirm");
    QTest::addColumn<QPoint>("ergebnis");
    // A window of 400 × 300 pixels; 350 twips are 23⅓ pixels.
    const QRect bs(0, 0, 800, 600);
    QTest::newRow("mitten") << QPoint(100, 120) << bs << QPoint(100, 120);
    QTest::newRow("links nah am Rand") << QPoint(23, 120) << bs << QPoint(0, 120);
    QTest::newRow("links weit genug") << QPoint(24, 120) << bs << QPoint(24, 120);
    QTest::newRow("links hinaus") << QPoint(-80, 120) << bs << QPoint(0, 120);
    QTest::newRow("rechts weit genug") << QPoint(376, 120) << bs << QPoint(376, 120);
    QTest::newRow("rechts nah am Rand") << QPoint(377, 120) << bs << QPoint(400, 120);
    QTest::newRow("oben nah am Rand") << QPoint(100, 10) << bs << QPoint(100, 0);
    QTest::newRow("unten nah am Rand") << QPoint(100, 277) << bs << QPoint(100, 300);
    QTest::newRow("unten weit genug") << QPoint(100, 276) << bs << QPoint(100, 276);
    QTest::newRow("Ecke") << QPoint(500, -5) << bs << QPoint(400, 0);
    QTest::newRow("zweiter Bildschirm") << QPoint(1930, 700) << QRect(1920, 0, 1280, 1024) << QPoint(1920, 700);
}

void TestDatumsform::einrasten()
{
    QFETCH(QPoint, ziel);
    QFETCH(QRect, bildschirm);
    QFETCH(QPoint, ergebnis);
    // A static function, so no window is needed.
    QCOMPARE(Datumsform::einrasten(ziel, QSize(400, 300), bildschirm), ergebnis);
}

void TestDatumsform::fensterZiehen()
{
    Datumsform& f = oeffnen({});
    f.move(200, 150);
    // Moves can reach the window only after the system applies them, hence the retrying compare.
    QTRY_COMPARE(f.pos(), QPoint(200, 150));
    auto* streifen = f.findChild<QWidget*>(QStringLiteral("roLabel"));
    const QPoint griff(5, 40);
    // Pressing on the strip and moving by (30, 20) moves the window by the same amount, from (200,
    // 150) to (230, 170).
    QTest::mousePress(streifen, Qt::LeftButton, {}, griff);
    QTest::mouseMove(streifen, griff + QPoint(30, 20));
    QTRY_COMPARE(f.pos(), QPoint(230, 170));
    // Close to the left edge of the screen it snaps there.
    QTest::mouseMove(streifen, griff + QPoint(-215, 0));
    QTRY_COMPARE(f.pos(), QPoint(f.screen()->geometry().x(), 170));
    QTest::mouseRelease(streifen, Qt::LeftButton, {}, griff);
    // Without a button held, moving the mouse leaves the window where it is.
    const QPoint danach = f.pos();
    auto* heute = f.findChild<QWidget*>(QStringLiteral("txt_Heute"));
    // Moving without a pressed button must not move the window.
    QTest::mouseMove(heute, QPoint(60, 5));
    QCOMPARE(f.pos(), danach);
    // The today label drags the window as well: a press at x 10 and a move to x 110 shift it 100
    // pixels right.
    QTest::mousePress(heute, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(heute, QPoint(110, 5));
    QTRY_COMPARE(f.pos(), danach + QPoint(100, 0));
    QTest::mouseRelease(heute, Qt::LeftButton, {}, QPoint(110, 5));
}

QTEST_MAIN(TestDatumsform)
#include "tst_datumsform.moc"
