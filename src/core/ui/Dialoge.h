#pragma once

#include "Datumsanfrage.h"

#include <QColor>
#include <QDate>
#include <QMessageBox>
#include <QString>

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
    virtual bool drucken(QPrinter& drucker) = 0;
    // Shows one of the program's own dialogs modally; its result (QDialog::Accepted or Rejected).
    virtual int zeigen(QDialog& dialog) = 0;

    void setEltern(QWidget* eltern) { m_eltern = eltern; }

protected:
    virtual QMessageBox::StandardButton meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                                      QMessageBox::StandardButtons knoepfe,
                                                      QMessageBox::StandardButton standard) = 0;

    QWidget* m_eltern = nullptr;
};
