#include "QtDialoge.h"

#include "Formular.h"

#include "Datumsform.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>

namespace {

QMessageBox::Icon icon(Dialoge::Symbol symbol)
{
    switch (symbol) {
    case Dialoge::Symbol::Information:
        return QMessageBox::Information;
    case Dialoge::Symbol::Warnung:
        return QMessageBox::Warning;
    case Dialoge::Symbol::Fehler:
        return QMessageBox::Critical;
    case Dialoge::Symbol::Frage:
        return QMessageBox::Question;
    case Dialoge::Symbol::Ohne:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// "Urlaubsdateien|*.upd" → "Urlaubsdateien (*.upd)"
QString qtFilter(const QString& filter)
{
    const QStringList teile = filter.split(u'|');
    QStringList filter2;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        filter2 << QStringLiteral("%1 (%2)").arg(teile[i], QString(teile[i + 1]).replace(u';', u' '));
    return filter2.isEmpty() ? filter : filter2.join(QStringLiteral(";;"));
}

QString titelOderName(const QString& titel)
{
    return titel.isEmpty() ? QStringLiteral("TAVINOR") : titel;
}

} // namespace

QMessageBox::StandardButton QtDialoge::meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                                     QMessageBox::StandardButtons knoepfe,
                                                     QMessageBox::StandardButton standard)
{
    QMessageBox box(icon(symbol), titelOderName(titel), text, knoepfe, m_eltern);
    if (standard != QMessageBox::NoButton)
        box.setDefaultButton(standard);
    const std::pair<QMessageBox::StandardButton, const char*> deutsch[] = {
        {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
    for (const auto& [knopf, aufschrift] : deutsch) {
        if (QAbstractButton* b = box.button(knopf))
            b->setText(QString::fromUtf8(aufschrift));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> QtDialoge::eingabe(const QString& titel, const QString& text, const QString& vorgabe)
{
    bool ok = false;
    const QString wert = QInputDialog::getText(m_eltern, titelOderName(titel), text, QLineEdit::Normal, vorgabe, &ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

QString QtDialoge::dateiSpeichern(const QString& titel, const QString& ordner, const QString& filter,
                                  const QString& endung)
{
    // The dialog itself adds the extension, so its question about replacing a file sees the real name.
    QFileDialog dialog(m_eltern, titel, ordner, qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialoge::dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter)
{
    return QFileDialog::getOpenFileName(m_eltern, titel, ordner, qtFilter(filter));
}

std::optional<QDate> QtDialoge::datum(const Datumsanfrage& anfrage)
{
    Datumsform form(*this, m_einstellungen, m_uhr, m_eltern);
    form.ElementName(anfrage);
    form.exec();
    return form.ergebnis();
}

std::optional<QColor> QtDialoge::farbe(const QColor& vorgabe)
{
    const QColor c = QColorDialog::getColor(vorgabe, m_eltern);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

bool QtDialoge::drucken(QPrinter& drucker, bool auswahl)
{
    QPrintDialog dialog(&drucker, m_eltern);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, auswahl);
    if (auswahl)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialoge::druckEinrichten(QPrinter& drucker)
{
    QPageSetupDialog dialog(&drucker, m_eltern);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialoge::druckerVorhanden()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void QtDialoge::standardDrucker(QPrinter& drucker)
{
    drucker.setOutputFormat(QPrinter::NativeFormat);
    drucker.setPrinterName(QPrinterInfo::defaultPrinterName());
}

void QtDialoge::druckVorschau(QPrinter& drucker, const std::function<void(QPrinter*)>& zeichnen)
{
    QPrintPreviewDialog dialog(&drucker, m_eltern);
    dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, zeichnen);
    dialog.exec();
}

int QtDialoge::zeigen(QDialog& dialog)
{
    formular::steuerzeichenAbweisen(&dialog);
    return dialog.exec();
}

int StilleDialoge::zeigen(QDialog& dialog)
{
    // Nobody at the screen answers: the dialog counts as cancelled.
    std::fprintf(stderr, "%s\n", qPrintable(dialog.windowTitle()));
    return QDialog::Rejected;
}

QMessageBox::StandardButton StilleDialoge::meldungZeigen(Symbol, const QString& titel, const QString& text,
                                                         QMessageBox::StandardButtons knoepfe,
                                                         QMessageBox::StandardButton standard)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(titelOderName(titel)), qPrintable(text));
    if (standard != QMessageBox::NoButton)
        return standard;
    return knoepfe.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::No;
}
