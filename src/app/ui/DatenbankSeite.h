#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <array>

class QLineEdit;
class Verbindungssteuerung;

namespace Ui {
class DatenbankSeite;
}

// "Datenbank": the open database's information, the connection commands, the recent list and the
// opening options.
class DatenbankSeite : public Seite
{
    Q_OBJECT
public:
    DatenbankSeite(const SeitenKontext& kontext, Verbindungssteuerung& steuerung, QWidget* eltern = nullptr);
    ~DatenbankSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;
    void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) override;

    // "TopTen Liste löschen": asks, then empties the recent list.
    void TopTenLoeschen();
    // "Sicherheitskopie erzeugen": a copy every time it is pressed.
    void SicherheitskopieErzeugen();
    // "Ändern": asks for the new description and stores it.
    void BezeichnungAendern();

private:
    void topTenFuellen();
    void infoLeeren();

    const QScopedPointer<Ui::DatenbankSeite> m_ui;
    Verbindungssteuerung& m_steuerung;
    std::array<QLineEdit*, 9> m_info{};
};
