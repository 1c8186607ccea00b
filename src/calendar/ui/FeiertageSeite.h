#pragma once

#include "core/ui/Seite.h"

// "Feiertage definieren": the public holidays of the database.
class FeiertageSeite : public Seite
{
    Q_OBJECT
public:
    explicit FeiertageSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
