#pragma once

#include <QString>

// A message an operation wants the user to see; the user interface decides how to show it.
struct Meldung
{
    enum class Art
    {
        Information,
        Warnung,
        Fehler
    };

    Art art = Art::Information;
    QString titel; // empty: the program's name
    QString text;
};
