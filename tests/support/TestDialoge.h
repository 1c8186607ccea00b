#pragma once

#include "core/ui/Dialoge.h"

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <QQueue>

#include <functional>

// Scripted dialogs: answers come from queues, everything shown is recorded.
class TestDialoge : public Dialoge
{
public:
    struct Meldung
    {
        Symbol symbol;
        QString titel;
        QString text;
        QMessageBox::StandardButtons knoepfe;
        QMessageBox::StandardButton standard;
    };

    // An input box as it was asked.
    struct Eingabefrage
    {
        QString titel;
        QString text;
        QString vorgabe;
    };

    QList<Meldung> meldungen;
    QQueue<QMessageBox::StandardButton> antworten;
    QQueue<std::optional<QString>> eingaben;
    QList<Eingabefrage> eingabeFragen;
    QQueue<QString> dateien;
    // Answers of the calendar picker (nullopt: cancelled, a null date: removed) and what it was asked.
    QQueue<std::optional<QDate>> daten;
    // Answers of the colour dialog (nullopt: cancelled) and the colours it was preset with.
    QQueue<std::optional<QColor>> farben;
    QList<QColor> farbVorgaben;
    QList<Datumsanfrage> datumsanfragen;
    // Scripts for the program's own modal dialogs, in the order they open: each fills in and presses what a
    // user would; the dialog's result is what it ended with. Without a script a dialog counts as cancelled.
    QQueue<std::function<void(QDialog&)>> dialogSkripte;
    QStringList gezeigteDialoge; // objectName of every dialog shown
    // The extension the last save dialog was told to add to a bare name.
    QString letzteEndung;
    // Printing. `drucker`: whether the machine has a printer (without one, printouts ask for a PDF file
    // through `dateien`). The print dialog, the default printer and the preview print into `druckDatei` as
    // PDF; without a file the print dialog counts as cancelled. `nurAuswahl` is the user's choice of the
    // selection where the dialog offers it.
    bool drucker = false;
    QString druckDatei;
    bool nurAuswahl = false;
    bool einrichtenAbbrechen = false;
    QList<QPrinter::OutputFormat> druckFormate; // what the printer was set to when the print dialog opened
    QList<bool> auswahlAngeboten;
    QList<QPageLayout::Orientation> einrichtungen; // the orientation each printer setup started with
    int vorschauen = 0;

    std::optional<QString> eingabe(const QString& titel, const QString& text, const QString& vorgabe) override
    {
        eingabeFragen.append({titel, text, vorgabe});
        return eingaben.isEmpty() ? std::nullopt : eingaben.dequeue();
    }
    QString dateiSpeichern(const QString&, const QString&, const QString&, const QString& endung) override
    {
        letzteEndung = endung;
        return dateien.isEmpty() ? QString() : dateien.dequeue();
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override
    {
        return dateien.isEmpty() ? QString() : dateien.dequeue();
    }
    std::optional<QColor> farbe(const QColor& vorgabe) override
    {
        farbVorgaben.append(vorgabe);
        return farben.isEmpty() ? std::nullopt : farben.dequeue();
    }
    std::optional<QDate> datum(const Datumsanfrage& anfrage) override
    {
        datumsanfragen.append(anfrage);
        return daten.isEmpty() ? std::nullopt : daten.dequeue();
    }
    bool drucken(QPrinter& d, bool auswahl) override
    {
        druckFormate.append(d.outputFormat());
        auswahlAngeboten.append(auswahl);
        if (druckDatei.isEmpty())
            return false;
        d.setPrintRange(auswahl && nurAuswahl ? QPrinter::Selection : QPrinter::AllPages);
        inDatei(d);
        return true;
    }
    bool druckEinrichten(QPrinter& d) override
    {
        einrichtungen.append(d.pageLayout().orientation());
        return !einrichtenAbbrechen;
    }
    bool druckerVorhanden() override { return drucker; }
    void standardDrucker(QPrinter& d) override { inDatei(d); }
    void druckVorschau(QPrinter& d, const std::function<void(QPrinter*)>& zeichnen) override
    {
        ++vorschauen;
        if (druckDatei.isEmpty())
            return;
        inDatei(d);
        zeichnen(&d);
    }
    int zeigen(QDialog& dialog) override
    {
        gezeigteDialoge.append(dialog.objectName());
        if (dialogSkripte.isEmpty())
            return QDialog::Rejected;
        dialog.setResult(QDialog::Rejected);
        dialogSkripte.dequeue()(dialog);
        return dialog.result();
    }

private:
    void inDatei(QPrinter& d)
    {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(druckDatei);
    }

protected:
    QMessageBox::StandardButton meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                              QMessageBox::StandardButtons knoepfe,
                                              QMessageBox::StandardButton standard) override
    {
        meldungen.append({symbol, titel, text, knoepfe, standard});
        if (!antworten.isEmpty())
            return antworten.dequeue();
        return standard != QMessageBox::NoButton ? standard : QMessageBox::Ok;
    }
};
