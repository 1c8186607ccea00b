#pragma once

#include "core/ui/Seite.h"

// "Terminplan Editor": the appointments of a chosen person.
class TerminEditorSeite : public Seite
{
    Q_OBJECT
public:
    explicit TerminEditorSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
};
