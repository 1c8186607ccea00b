#pragma once

#include "core/ui/Seite.h"

// "Urlaubsperre": the personal vacation blocks of a chosen person.
class UrlaubsperrenSeite : public Seite
{
    Q_OBJECT
public:
    explicit UrlaubsperrenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
