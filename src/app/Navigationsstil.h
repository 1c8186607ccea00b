#pragma once

#include <array>

class Einstellungen;

// The look of the navigation bar as section "Color" keeps it: appearance "STY_Style" (0 "Flach", the default,
// 1 "3D"),
// "Check_NavColor" (the standard colours) and the eight colours "Color_Navigation0" to "7", each 0x00BBGGRR.
struct Navigationsstil
{
    static constexpr int AnzahlFarben = 8;
    enum Rolle
    {
        KopfVon,      // group header buttons: gradient start
        KopfBis,      // gradient end
        KopfSchrift,  // header text
        FlaecheVon,   // item area: gradient start
        FlaecheBis,   // gradient end
        PunktSchrift, // item text
        Hover,        // the item under the mouse
        Aktiv         // the selected item
    };

    int darstellung = 0; // "Flach"
    bool standard = true;
    std::array<int, AnzahlFarben> farben = standardFarben();

    static std::array<int, AnzahlFarben> standardFarben();
    static Navigationsstil lesen(const Einstellungen& einstellungen);
    // "Reset": the keys go, the defaults apply again.
    static void zuruecksetzen(Einstellungen& einstellungen);
};
