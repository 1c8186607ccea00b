#pragma once

#include "Dialoge.h"

class Einstellungen;
class Uhr;

// The real dialogs of the platform.
class QtDialoge : public Dialoge
{
public:
    // The calendar picker takes today from the clock and its colours from the settings.
    QtDialoge(const Einstellungen& einstellungen, const Uhr& uhr) : m_einstellungen(einstellungen), m_uhr(uhr) {}

    std::optional<QString> eingabe(const QString& titel, const QString& text, const QString& vorgabe) override;
    QString dateiSpeichern(const QString& titel, const QString& ordner, const QString& filter,
                           const QString& endung) override;
    QString dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter) override;
    std::optional<QColor> farbe(const QColor& vorgabe) override;
    std::optional<QDate> datum(const Datumsanfrage& anfrage) override;
    bool drucken(QPrinter& drucker, bool auswahl) override;
    bool druckEinrichten(QPrinter& drucker) override;
    bool druckerVorhanden() override;
    void standardDrucker(QPrinter& drucker) override;
    void druckVorschau(QPrinter& drucker, const std::function<void(QPrinter*)>& zeichnen) override;
    int zeigen(QDialog& dialog) override;

protected:
    QMessageBox::StandardButton meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                              QMessageBox::StandardButtons knoepfe,
                                              QMessageBox::StandardButton standard) override;

private:
    const Einstellungen& m_einstellungen;
    const Uhr& m_uhr;
};

// For runs without a person at the screen (screenshots): messages go to stderr, questions get
// their default answer, dialogs are cancelled.
class StilleDialoge : public Dialoge
{
public:
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString dateiSpeichern(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> farbe(const QColor&) override { return std::nullopt; }
    std::optional<QDate> datum(const Datumsanfrage&) override { return std::nullopt; }
    bool drucken(QPrinter&, bool) override { return false; }
    bool druckEinrichten(QPrinter&) override { return false; }
    bool druckerVorhanden() override { return false; }
    void standardDrucker(QPrinter&) override {}
    void druckVorschau(QPrinter&, const std::function<void(QPrinter*)>&) override {}
    int zeigen(QDialog&) override;

protected:
    QMessageBox::StandardButton meldungZeigen(Symbol symbol, const QString& titel, const QString& text,
                                              QMessageBox::StandardButtons knoepfe,
                                              QMessageBox::StandardButton standard) override;
};
