#pragma once

#include "core/ui/Seite.h"

// "verpasste Termine": the appointments that passed unannounced.
class VerpassteTermineSeite : public Seite
{
    Q_OBJECT
public:
    explicit VerpassteTermineSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
