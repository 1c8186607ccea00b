#pragma once

#include "core/ui/Seite.h"

class QLabel;

// "Erstaufnahme": a new person; shows the number the next person will get.
class ErstaufnahmeSeite : public Seite
{
    Q_OBJECT
public:
    explicit ErstaufnahmeSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    void verbindungZeigen(const Verbindungsstand& stand) override;
    void zuruecksetzen() override;

private:
    QLabel* m_neuId;
};
