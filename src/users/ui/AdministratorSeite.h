#pragma once

#include "core/ui/Seite.h"

// "Administratorseite": the user accounts and the administrator settings.
class AdministratorSeite : public Seite
{
    Q_OBJECT
public:
    explicit AdministratorSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
