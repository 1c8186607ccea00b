#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

class QTreeWidgetItem;

namespace Ui {
class AdressbuchSeite;
}

// "Adressbuch": every person with personal data, address, telephone numbers and birthday as a tree with check
// boxes; what is checked is printed as a list. The tree is built only on request and does not follow later
// changes of the file.
class AdressbuchSeite : public Seite
{
    Q_OBJECT
public:
    explicit AdressbuchSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~AdressbuchSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Aktualisieren": the tree anew from the file.
    void AdressbuchErstellen();
    // "Auswahl drucken" on the default printer, or "Als PDF speichern".
    void AuswahlDrucken(bool alsPdf = false);
    // Every node to one state, the other one on the next press.
    void Markieren();
    // "Suchen": marks what contains a term.
    void Suchen();

private:
    void knotenGeaendert(QTreeWidgetItem* knoten);
    void pfadZeigen(const QTreeWidgetItem* knoten);

    const QScopedPointer<Ui::AdressbuchSeite> m_ui;
    bool m_markierenSetzt = false; // the first press unchecks every node
    QString m_suchbegriff;
};
