#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store of the workstation (organisation and application "TAVINOR").
// Values are text; readers name the default returned for a missing key. Errors of the store are
// ignored: a failed read gives the default.
class Einstellungen
{
public:
    // The user's store in the system's place.
    Einstellungen();
    // A store in the given INI file (tests, a portable setup).
    explicit Einstellungen(const QString& dateipfad);
    ~Einstellungen();
    Einstellungen(const Einstellungen&) = delete;
    Einstellungen& operator=(const Einstellungen&) = delete;

    QString EinstellungLesen(const QString& abschnitt, const QString& schluessel, const QString& standard = {}) const;
    void EinstellungSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void EinstellungLoeschen(const QString& abschnitt, const QString& schluessel);
    void EinstellungLoeschen(const QString& abschnitt);

    // Typed reads: a stored "1" and a stored 1 are the same number; text that is no number gives the default.
    int zahl(const QString& abschnitt, const QString& schluessel, int standard) const;
    bool schalter(const QString& abschnitt, const QString& schluessel, bool standard) const;
    void schreiben(const QString& abschnitt, const QString& schluessel, int wert);

    QString dateipfad() const;

private:
    std::unique_ptr<QSettings> m_store;
};
