#pragma once

#include "core/ui/Seite.h"

// "Zusammenfassung Monatsauswertung": the month evaluation and its chart.
class MonatsuebersichtSeite : public Seite
{
    Q_OBJECT
public:
    explicit MonatsuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
