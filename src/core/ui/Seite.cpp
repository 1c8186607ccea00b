#include "Seite.h"

#include "Fensterdienste.h"
#include "NamensListe.h"

Seite::Seite(const SeitenKontext& kontext, QWidget* eltern) : QWidget(eltern), m_k(kontext) {}

void Seite::verbindungZeigen(const Verbindungsstand&) {}

void Seite::datenbankGeladen() {}

void Seite::zuruecksetzen() {}

void Seite::datenNeuLaden() {}

void Seite::einstellungGeaendert(const QString&, const QString&) {}

void Seite::datenGeaendert(const QString&) {}

void Seite::beenden() {}

NamensListe* Seite::namensListe(const QString& name, int namensBreiteTwips)
{
    auto* liste = new NamensListe(m_k.fenster.namensmodell(), namensBreiteTwips, this);
    liste->setObjectName(name);
    m_k.fenster.namensListeAnmelden(liste);
    return liste;
}
