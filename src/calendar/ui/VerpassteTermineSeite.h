#pragma once

#include "core/ui/Seite.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;

// "verpasste Termine": the appointments whose time passed unannounced, listed and removed in one go, and
// whether they are listed and reported when a database is loaded.
class VerpassteTermineSeite : public Seite
{
    Q_OBJECT
public:
    explicit VerpassteTermineSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;

    void VerpassteTermineLaden();
    // "verpasste Termine löschen".
    void VerpassteTermineLoeschen();

private:
    QTreeWidget* m_liste;
    QPushButton* m_aktualisieren;
    QPushButton* m_loeschen;
    QCheckBox* m_auflisten;
    QCheckBox* m_melden;
};
