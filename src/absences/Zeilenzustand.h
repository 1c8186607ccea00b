#pragma once

#include <QtGlobal>

#include <optional>

// How a row's controls stand after the receipted lock: a receipted row has its four fields and both
// boxes disabled, on light grey; an open row has its fields and its receipted box enabled, and its
// approval box while the user may approve.
struct Zeilenzustand
{
    static constexpr quint32 GesperrtGrau = 0xE0E0E0;

    bool felderAktiv = true;    // von, bis, tage, text
    bool genehmigtAktiv = true; // the approval box
    bool quittiertAktiv = true; // the receipted box
    // Background of the four fields as 0xBBGGRR; nullopt: the normal window background.
    std::optional<quint32> hintergrund;

    static Zeilenzustand fuer(bool quittiert, bool genehmigungErlaubt)
    {
        Zeilenzustand z;
        z.felderAktiv = !quittiert;
        z.quittiertAktiv = !quittiert;
        z.genehmigtAktiv = !quittiert && genehmigungErlaubt;
        if (quittiert)
            z.hintergrund = GesperrtGrau;
        return z;
    }
};
