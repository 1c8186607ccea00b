#pragma once

#include "core/ui/Seite.h"

// "Löschen / Rücksetzen": removing a person and resetting a person for the new year.
class LoeschenSeite : public Seite
{
    Q_OBJECT
public:
    explicit LoeschenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
