#pragma once

#include "core/ui/Seite.h"

class NamensListe;
class Personenfelder;
class QLabel;
class QLineEdit;
class QPushButton;
class Schreibschutz;

// "Personaldaten / Änderung": a chosen person's data, changed and possibly renamed by "Übernehmen".
class PersonaldatenSeite : public Seite
{
    Q_OBJECT
public:
    explicit PersonaldatenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;

    // The person chosen in the name list is read into the page.
    void PersonLaden();
    // "Übernehmen": writes the page back; false when nothing was stored.
    bool AendernSpeichern();
    void ArbeitstageWaehlen();

private:
    bool gewaehlt() const;
    void leeren();
    void datumWaehlen(int index);
    // The fields take input only with a chosen person and a login that may store it.
    void feldsperreAnwenden();
    void markieren();

    NamensListe* m_alt;
    QLineEdit* m_neu;
    QLabel* m_id;
    QLabel* m_aufnahme;
    Personenfelder* m_felder;
    QLabel* m_arbeitstage;
    QByteArray m_stand; // the person as stored at the last load
    QPushButton* m_speichern;
    Schreibschutz* m_schutz = nullptr;
};
