#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <array>

class Dokument;
class QCheckBox;
class QTreeWidgetItem;

namespace Personenbaum {
struct Baum;
}

namespace Ui {
class GesamtuebersichtSeite;
}

// "Gesamtübersicht": an overview of all persons, by the kind chosen in " Auswertung ändern": the per-person
// tree, the year overview or the remaining-vacation list; the twelve options choose what it includes.
class GesamtuebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit GesamtuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~GesamtuebersichtSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Auswerten / Aktualisieren": builds the overview of the stored kind.
    void AuswertenAktualisieren();
    // The heading of the tab and the controls that belong to a kind.
    void UebersichtArtAnwenden(int art, int jahr, int monat, int monatBis);
    // "Ändern": the settings dialog; what it stores applies at once, the overview waits for the next build.
    void UebersichtAendern();
    // "markieren": every node to one state, the other one on the next press.
    void Markieren();
    // "Drucken" (or "Als PDF speichern"): the text overviews, all or the selection, through the print
    // dialog; the tree through the dialog " Drucken".
    void Drucken(bool alsPdf = false);
    // "Suchen": marks the nodes that contain a term, and those above them.
    void Suchen();

private:
    void baumZeigen(const Personenbaum::Baum& baum);
    void dokumentZeigen(const Dokument& dokument);
    void symboleZeigen();
    void leeren();
    void knotenGeaendert(QTreeWidgetItem* knoten);

    const QScopedPointer<Ui::GesamtuebersichtSeite> m_ui;
    std::array<QCheckBox*, 12> m_optionen{};
    int m_art = 0;
    bool m_markierenSetzt = false; // the first press unchecks every node
    QString m_suchbegriff;
};
