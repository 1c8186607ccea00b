#pragma once

#include "Einstellungen.h"

// The help switch of the main window as stored in section "UrlaubPfad". Every window with help texts reads
// it here, so the status bar and the dialogs' hint lines follow the same switch and language.
namespace hilfeschalter {

inline bool an(const Einstellungen& e)
{
    return e.zahl(QStringLiteral("UrlaubPfad"), QStringLiteral("Hilfe_Ein"), 0) != 0;
}

// List position 0 is German, any other position English.
inline bool deutsch(const Einstellungen& e)
{
    return e.zahl(QStringLiteral("UrlaubPfad"), QStringLiteral("Language"), 0) == 0;
}

} // namespace hilfeschalter
