#pragma once

#include "core/ui/Druck.h"
#include "core/ui/SeitenKontext.h"
#include "reports/Listendruck.h"

#include <QDialog>
#include <QScopedPointer>

#include <functional>
#include <vector>

class Dokument;

namespace Ui {
class UebersichtDrucken;
}

// " Drucken" of the per-person tree: the checked nodes as a list ("wie Übersicht") or as month tables
// ("Tabelle, Monatsübersicht"), on the default printer or into a PDF file. Variant, page option and
// one-person-per-page are kept in section "Print"; the month range starts at the current month each time.
class UebersichtDrucken : public QDialog
{
    Q_OBJECT
public:
    UebersichtDrucken(const SeitenKontext& kontext, std::vector<Druckknoten> knoten, QWidget* eltern = nullptr);
    ~UebersichtDrucken() override;

    // "Drucken" (or "Als PDF speichern"): the chosen variant; closes the dialog once the job went out.
    void Drucken(bool alsPdf = false);
    // "Vorschau": the pages of the chosen variant in the print preview, which can print them as well.
    void Vorschau();
    // The printout of the chosen variant as it would go to the printer.
    Dokument ausdruck();

private:
    // The pages of the chosen variant on their way (print, PDF, preview); nothing without a variant.
    druck::Ergebnis mitSeiten(const std::function<druck::Ergebnis(Druckauftrag&, Druckseiten&)>& weg);
    void varianteAnwenden();
    int variante() const;

    SeitenKontext m_k;
    const QScopedPointer<Ui::UebersichtDrucken> m_ui;
    std::vector<Druckknoten> m_knoten;
};
