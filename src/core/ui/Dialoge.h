#pragma once

#include "Datumsanfrage.h"

#include <QColor>
#include <QDate>
#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// Every message box, question, input box and file, colour and print dialog goes through here,
// so that each flow can run headless with scripted answers.
class Dialoge
{
public:
    enum class Symbol
    {
        Information,
        Warnung,
        Fehler,
        Frage,
        Ohne // a plain box without icon
    };

    virtual ~Dialoge() = default;

    // An empty title shows the program's name.
    QMessageBox::StandardButton meldung(Symbol symbol, const QString& titel, const QString& text,
                                        QMessageBox::StandardButtons knoepfe = QMessageBox::Ok,
                                        QMessageBox::StandardButton standard = QMessageBox::NoButton)
    {
        return meldungZeigen(symbol, titel, text, knoepfe, standard);
    }
    // nullopt on cancel.
    virtual std::optional<QString> eingabe(const QString& titel, const QString& text, const QString& vorgabe) = 0;
    // Empty on cancel. A name typed without an extension gets `endung` (without the dot) before the
    // dialog asks whether to replace an existing file.
    virtual QString dateiSpeichern(const QString& titel, const QString& ordner, const QString& filter,
                                   const QString& endung = {}) = 0;
    virtual QString dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter) = 0;
    virtual std::optional<QColor> farbe(const QColor& vorgabe) = 0;
    // The calendar picker for one date field. nullopt on cancel; a null QDate when the user removed the date.
    virtual std::optional<QDate> datum(const Datumsanfrage& anfrage) = 0;
    // The print dialog for `drucker`. With `auswahl` it offers to print only the selection and starts with
    // that choice. false on cancel.
    virtual bool drucken(QPrinter& drucker, bool auswahl) = 0;
    // The printer setup (paper, orientation). false on cancel.
    virtual bool druckEinrichten(QPrinter& drucker) = 0;
    // Whether this machine has a printer; without one every printout goes into a PDF file.
    virtual bool druckerVorhanden() = 0;
    // Points `drucker` at the default printer, for printouts that print without a dialog.
    virtual void standardDrucker(QPrinter& drucker) = 0;
    // The preview of what `zeichnen` puts on a printer, modal, with its own print command.
    virtual void druckVorschau(QPrinter& drucker, const std::function<void(QPrinter*)>& zeichnen) = 0;
    // Shows one of the program's own dialogs modally; its result (QDialog::Accepted or Rejected).
    virtual int zeigen(QDialog& dialog) = 0;

    void setEltern(QWidget* eltern) { m_eltern = eltern; }

protected:
    virtual QMessageBox::StandardButton meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                                      QMessageBox::StandardButtons knoepfe,
                                                      QMessageBox::StandardButton standard) = 0;

    QWidget* m_eltern = nullptr;
};
