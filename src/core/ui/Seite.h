#pragma once

#include "SeitenKontext.h"

#include <QWidget>

class NamensListe;
struct Verbindungsstand;

// One page of the main window. The window creates it, places it under its title strip and tells it
// what happens to the connection; a page knows nothing of where it stands in the navigation.
class Seite : public QWidget
{
    Q_OBJECT
public:
    explicit Seite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    // After every connection refresh; an empty state (not connected) when the refresh was refused.
    virtual void verbindungZeigen(const Verbindungsstand& stand);
    // The opened database's data were loaded into the window.
    virtual void datenbankGeladen();
    // The window reset: empty what shows the previous database.
    virtual void zuruecksetzen();
    // The persons' records changed behind the page (a reset): show the chosen person as the file holds it.
    virtual void datenNeuLaden();
    // A setting changed elsewhere in the window.
    virtual void einstellungGeaendert(const QString& abschnitt, const QString& schluessel);
    // A page changed data of the file (Fensterdienste::datenGeaendert); `was` names the change.
    virtual void datenGeaendert(const QString& was);
    // The program ends: keep what the page stores in the settings.
    virtual void beenden();

    // The text the page last asked for on its title strip; empty while it keeps the table's.
    const QString& titel() const { return m_titel; }

signals:
    // The page asks for another text on its title strip.
    void titelAendern(const QString& titel);

protected:
    // Asks for another text on the title strip; a page may ask before the window has placed it.
    void titelSetzen(const QString& titel)
    {
        m_titel = titel;
        emit titelAendern(titel);
    }
    // A person name list that loading a database fills, registered with the window.
    NamensListe* namensListe(const QString& name, int namensBreiteTwips = 3500);

    SeitenKontext m_k;

private:
    QString m_titel;
};
