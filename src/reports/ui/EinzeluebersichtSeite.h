#pragma once

#include "core/ui/Seite.h"

// "Einzel- und Antragsübersicht": the evaluations of one person or of one kind of entry.
class EinzeluebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit EinzeluebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
