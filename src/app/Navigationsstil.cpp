#include "Navigationsstil.h"

#include "core/Einstellungen.h"

#include <algorithm>

namespace {

const QString Color = QStringLiteral("Color");

QString farbSchluessel(int i)
{
    return QStringLiteral("Color_Navigation%1").arg(i);
}

} // namespace

std::array<int, Navigationsstil::AnzahlFarben> Navigationsstil::standardFarben()
{
    return {16700060, 0xFFFFFF, 0x000000, 14285821, 0xFFFFFF, 0x000000, 8421504, 0xFF0000};
}

Navigationsstil Navigationsstil::lesen(const Einstellungen& e)
{
    Navigationsstil s;
    // Without a stored value the bar is flat; only the styling dialog's list presets "3D".
    s.darstellung = std::clamp(e.zahl(Color, QStringLiteral("STY_Style"), 0), 0, 1);
    s.standard = e.schalter(Color, QStringLiteral("Check_NavColor"), true);
    const auto standard = standardFarben();
    for (int i = 0; i < AnzahlFarben; ++i)
        s.farben[static_cast<std::size_t>(i)] = e.zahl(Color, farbSchluessel(i), standard[static_cast<std::size_t>(i)]);
    return s;
}

void Navigationsstil::zuruecksetzen(Einstellungen& e)
{
    e.EinstellungLoeschen(Color, QStringLiteral("Check_NavColor"));
    e.EinstellungLoeschen(Color, QStringLiteral("STY_Style"));
    for (int i = 0; i < AnzahlFarben; ++i)
        e.EinstellungLoeschen(Color, farbSchluessel(i));
}
