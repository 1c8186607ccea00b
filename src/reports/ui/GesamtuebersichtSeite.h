#pragma once

#include "core/ui/Seite.h"

// "Gesamtübersicht": the year overview of all persons.
class GesamtuebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit GesamtuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
