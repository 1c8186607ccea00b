#pragma once

#include "core/ui/Seite.h"

class NamensListe;
class QPushButton;
class Schreibschutz;
class Sperrenfelder;

// "Urlaubsperre": the 20 vacation blocks of a chosen person and their switch; the general blocks are
// a dialog of their own.
class UrlaubsperrenSeite : public Seite
{
    Q_OBJECT
public:
    explicit UrlaubsperrenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;

    void SperrenLaden();
    // "Übernehmen": false when nothing was stored.
    bool SperrenSpeichern();

private:
    bool gewaehlt() const;
    void datumWaehlen(int i, bool ende);

    NamensListe* m_namen;
    Sperrenfelder* m_felder;
    QByteArray m_stand; // the blocks as stored at the last load
    QPushButton* m_speichern;
    QPushButton* m_allgemein;
    Schreibschutz* m_schutz = nullptr;
};
