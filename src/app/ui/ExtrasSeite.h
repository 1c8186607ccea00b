#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <memory>

class Bildschirm;

namespace Ui {
class ExtrasSeite;
}

// "Extras und weitere Tools": the launcher of the further windows. Each button is enabled once its
// window exists.
class ExtrasSeite : public Seite
{
    Q_OBJECT
public:
    explicit ExtrasSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~ExtrasSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

    // "Verwaltung der Überstunden".
    void UeberstundenOeffnen();

    // Before the request forms: true when the screen is large enough (after an optional switch).
    bool BildschirmPruefen();
    void setBildschirm(Bildschirm* bildschirm) { m_bildschirm = bildschirm; }
    // "Vordrucke für Urlaubsanträge": after the screen check, the request forms, modal.
    void VordruckeOeffnen();
    // "Jubilare und Geburtstag": the anniversary search, modal.
    void JubilareZeigen();

private:
    const QScopedPointer<Ui::ExtrasSeite> m_ui;
    std::unique_ptr<Bildschirm> m_systemBildschirm;
    Bildschirm* m_bildschirm = nullptr;
};
