#pragma once

#include "core/ui/Seite.h"

// "Personaldaten / Änderung": the data of a chosen person. The list shows names only.
class PersonaldatenSeite : public Seite
{
    Q_OBJECT
public:
    explicit PersonaldatenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
