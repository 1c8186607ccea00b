#pragma once

#include "calendar/Termine.h"
#include "core/ui/Seite.h"

#include <optional>
#include <vector>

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
    // Whether a load lists the missed appointments ("zum Programmstart, verpasste Termine auflisten").
    bool beimLadenAuflisten() const;
    // The missed appointments of the coming load, read by another page in its pass over the file: that load
    // shows them instead of reading again.
    void fuerLadenVorgelesen(std::vector<Termine::Termin> liste) { m_vorgelesen = std::move(liste); }
    // "verpasste Termine löschen".
    void VerpassteTermineLoeschen();

private:
    void zeigen(const std::vector<Termine::Termin>& liste);

    QTreeWidget* m_liste;
    QPushButton* m_aktualisieren;
    QPushButton* m_loeschen;
    QCheckBox* m_auflisten;
    QCheckBox* m_melden;
    std::optional<std::vector<Termine::Termin>> m_vorgelesen;
};
