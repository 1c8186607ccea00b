#pragma once

class Einstellungen;

// The colours of the title strips, as section "Color" keeps them: 0x00BBGGRR values and the italic flag.
// Main window, dialog heads, splash and print preview all read them here, so they share the defaults.
struct Streifenstil
{
    int links = 0xFF0000;   // "Streak0", blue
    int rechts = 0xFFFFFF;  // "Streak1"
    int schrift = 0xFFFFFF; // "Streak2", also the text under the mouse
    bool kursiv = true;     // "StreakItalic"

    static Streifenstil lesen(const Einstellungen& einstellungen);
    // "Reset": the four keys go, the defaults apply again.
    static void zuruecksetzen(Einstellungen& einstellungen);
};
