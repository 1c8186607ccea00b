#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <array>

class QCheckBox;
class QTreeWidgetItem;

namespace Ui {
class AdministratorSeite;
}

// "Administratorseite": the accounts of the database and the administrator's settings for it.
class AdministratorSeite : public Seite
{
    Q_OBJECT
public:
    explicit AdministratorSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~AdministratorSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Admin Login": the administrator's login, or the creation of the first administrator.
    void AdminLogin();
    void KontoHinzufuegen();
    void KontoAendern();
    void KontoLoeschen();
    void KennwortAendern();
    void StufenErklaeren();
    // "Speichern": stores the eleven settings and applies them at once.
    void EinstellungenSpeichern();

signals:
    // "Trennen": the connection is released.
    void abmelden();

private:
    // After a check or a store: the administrator's own controls and the user list.
    void adminAnzeigen();
    void listeLaden();
    bool istAdmin() const;
    // With a message when the list is empty or no row is chosen.
    bool listeLeer();
    const QTreeWidgetItem* gewaehlteZeile();

    const QScopedPointer<Ui::AdministratorSeite> m_ui;
    std::array<QCheckBox*, 11> m_schalter{};
    QString m_stufe; // as the database information shows it
};
