#pragma once

#include "core/ui/Seite.h"
#include "reports/Jahresgitter.h"

#include <QScopedPointer>

#include <array>

class KlickLabel;
class NamensListe;

namespace Ui {
class EinzeluebersichtSeite;
}

// "Einzel- und Antragsübersicht": one person's year in the year grid, or one kind of entry over all persons;
// a click on a day shows its note, a click on a legend colour changes it.
class EinzeluebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit EinzeluebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~EinzeluebersichtSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;
    void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) override;

    // "Auswerten": the person or the request evaluation of the chosen year into the grid.
    void Auswerten();
    // The note of a cell in a message; nothing for an empty note or a cell without one.
    void TagInfoZeigen(int monat, int tag);
    // The colour picker for legend colour `index`; white is refused.
    void LegendeAendern(int index);

    // "Drucken": after a question, the grid as the page "Auswertung drucken" on the default printer;
    // `alsPdf` saves that page as a PDF file instead, without the question.
    void AuswertungDrucken(bool alsPdf = false);

    const Jahresgitter& gitter() const { return m_gitter; }

private:
    void artAnwenden(bool antrag);
    void legendeLaden();
    void gitterZeigen();

    const QScopedPointer<Ui::EinzeluebersichtSeite> m_ui;
    NamensListe* m_name;
    std::array<KlickLabel*, 7> m_legende{};
    Jahresgitter m_gitter;
};
