#include "Streifenstil.h"

#include "Einstellungen.h"

namespace {

const QString Color = QStringLiteral("Color");

} // namespace

Streifenstil Streifenstil::lesen(const Einstellungen& e)
{
    const Streifenstil standard;
    Streifenstil s;
    s.links = e.zahl(Color, QStringLiteral("Streak0"), standard.links);
    s.rechts = e.zahl(Color, QStringLiteral("Streak1"), standard.rechts);
    s.schrift = e.zahl(Color, QStringLiteral("Streak2"), standard.schrift);
    s.kursiv = e.schalter(Color, QStringLiteral("StreakItalic"), standard.kursiv);
    return s;
}

void Streifenstil::zuruecksetzen(Einstellungen& e)
{
    for (const char* schluessel : {"Streak0", "Streak1", "Streak2", "StreakItalic"})
        e.EinstellungLoeschen(Color, QString::fromLatin1(schluessel));
}
