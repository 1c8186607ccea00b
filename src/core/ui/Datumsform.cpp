/*
 * A frameless modal calendar dialog for one date field. ElementName prepares it from a
 * Datumsanfrage; every change of selection goes through auswaehlen, which renames the take button
 * and, for an end field, updates the day count and the highlight. uebernehmen refuses an end
 * before the start; the delete button yields a null date and cancelling leaves the result empty.
 * The window is dragged by its body and snaps to the screen edges through einrasten.
 */
#include "Datumsform.h"

#include "ui_Datumsform.h"

#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Seitenbau.h"

#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTimer>

namespace {

const QString Format = QStringLiteral("dd.MM.yyyy");
constexpr qint64 Hervorhebung = 0xC0FFFF; // light yellow
constexpr int Einrastrand = 350;          // twips

// "28.12.2000 Verwenden" for that day.
QString verwenden(const QDate& tag)
{
    return tag.toString(Format) + QStringLiteral(" Verwenden");
}

} // namespace

Datumsform::Datumsform(Dialoge& dialoge, const Einstellungen& einstellungen, const Uhr& uhr, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::Datumsform), m_dialoge(dialoge), m_timerSetzen(new QTimer(this))
{
    m_ui->setupUi(this);
    // No title bar: the window is moved by its body and closed only by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);

    m_ui->roLabel->farbenLesen(einstellungen);
    m_ui->txt_Heute->setText(QStringLiteral("Heute ") + uhr.heute().toString(Format));

    QCalendarWidget* kalender = m_ui->MonthView;
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // Today is selected until ElementName sets the field's own date.
    kalender->setSelectedDate(uhr.heute());
    m_ui->Label_Diff->hide();
    m_ui->txt_Diff->hide();

    m_timerSetzen->setObjectName(QStringLiteral("Timer_Setzen"));
    // One run 50 ms after the start, once the window is shown.
    m_timerSetzen->setInterval(50);
    m_timerSetzen->setSingleShot(true);
    // The highlight again once the window stands on the screen.
    connect(m_timerSetzen, &QTimer::timeout, this, [this] {
        hervorheben(m_ui->MonthView->selectedDate());
        m_ui->MonthView->update();
    });

    // Keys move the selection too; the take button must name what it takes.
    connect(kalender, &QCalendarWidget::selectionChanged, this,
            [this] { auswaehlen(m_ui->MonthView->selectedDate()); });
    connect(kalender, &QCalendarWidget::clicked, this, &Datumsform::auswaehlen);
    // Activating a day (a double click or Enter) selects it and takes it at once.
    connect(kalender, &QCalendarWidget::activated, this, [this](const QDate& tag) {
        auswaehlen(tag);
        uebernehmen();
    });
    connect(m_ui->cmd_Save, &QPushButton::clicked, this, &Datumsform::uebernehmen);
    connect(m_ui->cmd_Del, &QPushButton::clicked, this, [this] {
        // A null date, not nullopt: the caller tells removal apart from cancelling.
        m_ergebnis = QDate();
        accept();
    });
    connect(m_ui->cmd_Abbruch, &QPushButton::clicked, this, &QDialog::reject);

    // Room for the take button with any date, then the window keeps its size.
    m_ui->cmd_Save->setMinimumWidth(m_ui->cmd_Save->fontMetrics().horizontalAdvance(verwenden(QDate(2000, 12, 28))) +
                                    24);
    setFixedSize(sizeHint());
}

Datumsform::~Datumsform() = default;

void Datumsform::ElementName(const Datumsanfrage& anfrage)
{
    m_anfrage = anfrage;
    QDate start = anfrage.start;
    if (!start.isValid() && anfrage.von.isValid()) {
        // An empty end field proposes von plus tageVor: von 10.03., tageVor 4 gives 14.03.
        start = anfrage.von.addDays(anfrage.tageVor);
        m_ui->cmd_Save->setText(verwenden(start));
    }
    if (start.isValid()) {
        // Blocked so that selectionChanged does not call auswaehlen before `m_bereich` is set
        // below.
        const QSignalBlocker still(m_ui->MonthView);
        m_ui->MonthView->setSelectedDate(start);
    }

    // Only an end field whose start is set shows the range.
    m_bereich = anfrage.von.isValid();
    m_ui->Label_Diff->setVisible(m_bereich);
    m_ui->txt_Diff->setVisible(m_bereich);
    if (m_bereich) {
        auswaehlen(m_ui->MonthView->selectedDate());
        m_timerSetzen->start();
    }
}

void Datumsform::auswaehlen(const QDate& tag)
{
    if (m_bereich)
        hervorheben(tag);
    if (m_anfrage.von.isValid()) {
        // Counted inclusively: von 10.03. to 12.03. gives differenz 2 and "3 Tage"; the same day
        // gives "1 Tag"; a day before von gives 0 or less, shown in red.
        const qint64 differenz = m_anfrage.von.daysTo(tag);
        const qint64 tage = differenz + 1;
        m_ui->txt_Diff->setText(QString::number(tage) +
                                (differenz == 0 ? QStringLiteral(" Tag") : QStringLiteral(" Tage")));
        QPalette p = m_ui->txt_Diff->palette();
        p.setColor(QPalette::Text, tage < 1 ? Qt::red : Qt::black);
        m_ui->txt_Diff->setPalette(p);
    }
    m_ui->cmd_Save->setText(verwenden(tag));
    m_ui->cmd_Save->setEnabled(true);
}

void Datumsform::hervorheben(const QDate& tag)
{
    QCalendarWidget* kalender = m_ui->MonthView;
    // A null date clears the text format of every day, so no earlier highlight remains.
    kalender->setDateTextFormat(QDate(), QTextCharFormat());
    if (!m_bereich)
        return;
    const QDate& von = m_anfrage.von;
    const int jahr = kalender->yearShown();
    const int monat = kalender->monthShown();
    // Only the shown month: from the start's day, or from the 1st when the range began in an earlier month.
    int erster = 0;
    // Shown month is the start's month: from its day. The range began earlier: from the 1st.
    // Otherwise the end lies before the start and nothing is highlighted.
    if (von.year() == jahr && von.month() == monat)
        erster = von.day();
    else if (tag > von)
        erster = 1;
    else
        return;
    QTextCharFormat format;
    format.setBackground(farben::ausWert(Hervorhebung));
    for (int t = erster; t <= tag.day(); ++t) {
        const QDate d(jahr, monat, t);
        // Days past the end of the month (a 31 in a 30-day month) are skipped.
        if (d.isValid())
            kalender->setDateTextFormat(d, format);
    }
}

void Datumsform::uebernehmen()
{
    const QDate tag = m_ui->MonthView->selectedDate();
    // The error message keeps the dialog open for another choice.
    if (m_bereich && tag < m_anfrage.von) {
        m_dialoge.meldung(Dialoge::Symbol::Fehler, {},
                          QStringLiteral("Dieser Datum ist unzulässig. Der Datum darf nicht unter den ") +
                              m_anfrage.von.toString(Format) + QStringLiteral(" liegen."));
        return;
    }
    m_ergebnis = tag;
    accept();
}

QPoint Datumsform::einrasten(const QPoint& ziel, const QSize& fenster, const QRect& bildschirm)
{
    // Compared in twips, as the distance is given.
    const auto achse = [](int wert, int anfang, int laenge, int groesse) {
        // The offset from the edge in twips; within the margin the window rests at the near edge,
        // within the margin of the far edge it rests flush with it, otherwise where it was
        // dragged.
        const int versatz = (wert - anfang) * seitenbau::Twips;
        if (versatz < Einrastrand)
            return anfang;
        if (versatz > (laenge - groesse) * seitenbau::Twips - Einrastrand)
            return anfang + laenge - groesse;
        return wert;
    };
    return {achse(ziel.x(), bildschirm.x(), bildschirm.width(), fenster.width()),
            achse(ziel.y(), bildschirm.y(), bildschirm.height(), fenster.height())};
}

void Datumsform::mousePressEvent(QMouseEvent* ereignis)
{
    // The distance from the window's corner to the pressing point, kept so that the window does
    // not jump while it is dragged.
    m_griff = ereignis->globalPosition().toPoint() - pos();
    QDialog::mousePressEvent(ereignis);
}

void Datumsform::mouseMoveEvent(QMouseEvent* ereignis)
{
    // Moves without a pressed button, or without a screen, go to the dialog as usual.
    if (ereignis->buttons() == Qt::NoButton || !screen())
        return QDialog::mouseMoveEvent(ereignis);
    move(einrasten(ereignis->globalPosition().toPoint() - m_griff, size(), screen()->geometry()));
}
