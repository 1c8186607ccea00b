#pragma once

#include "core/ui/Seite.h"

// "Adressbuch": the staff's addresses.
class AdressbuchSeite : public Seite
{
    Q_OBJECT
public:
    explicit AdressbuchSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
