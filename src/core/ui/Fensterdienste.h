#pragma once

#include "KontrollLampe.h"

class NamensListe;
class Namensmodell;
class QString;
struct Verbindungsstand;

// What a page may ask of the main window, and nothing more.
class Fensterdienste
{
public:
    virtual ~Fensterdienste() = default;

    // The connection refresh every operation on the data starts with: opens the current file with its
    // checks and shows what it found. False when the file was refused; the refusal has been shown.
    virtual bool VerbindungAuffrischen() = 0;
    // What the last refresh found, with the login's enabling table: for dialogs, which the window does not
    // tell of a refresh.
    virtual const Verbindungsstand& verbindungsstand() const = 0;

    virtual void setLampe(int index, KontrollLampe::Zustand zustand) = 0;
    virtual KontrollLampe::Zustand lampe(int index) const = 0;
    // True when none of the lamps from..to is yellow.
    virtual bool LampenGesichert(int von, int bis) const = 0;

    // The shared result message of a save; empties Fehlerbeschreibung.
    virtual void ErgebnisMelden(bool erfolg) = 0;
    // Closes the file and says that the record was not found.
    virtual void MeldeNichtGefunden() = 0;

    virtual void AbschnittZeigen(int gruppe, int punkt) = 0;
    // Shows a short text in the fifth panel of the status bar (the path of a tree node).
    virtual void HinweisZeigen(const QString& text) = 0;

    // Loads the opened database's data into the window again (after a person was created, renamed or
    // removed).
    virtual void AnsichtLaden() = 0;
    // The window reset: nothing of the previous database or login stays shown or enabled.
    virtual void FensterZuruecksetzen() = 0;
    // The persons' records changed behind the pages: each shows its chosen person anew.
    virtual void DatenNeuLaden() = 0;

    // The persons' names of the open database: the one model every name list shows.
    virtual Namensmodell& namensmodell() = 0;
    // A person name list over that model; a load shows no person chosen in it.
    virtual void namensListeAnmelden(NamensListe* liste) = 0;
    // Reads the names again (persons changed behind the window); every list keeps the person it shows.
    // False when the connection refresh refused the file; the refusal has been shown.
    virtual bool NamenAuffrischen() = 0;
    // Sort column of every name list: 0 the name, 1 the second column.
    virtual void NamenSortieren(int spalte) = 0;

    // A page changed a setting that other parts of the window show.
    virtual void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) = 0;
    // A page changed data of the file that other pages show; every page hears of it through
    // Seite::datenGeaendert.
    virtual void datenGeaendert(const QString& was) = 0;
};
