#include "Satzsuche.h"

#include "DatenZugriff.h"
#include "Kodierung.h"

namespace satzsuche {

bool offen(DatenZugriff& zugriff)
{
    if (zugriff.istOffen())
        return true;
    zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    return false;
}

int finden(DatenZugriff& zugriff, const QString& name)
{
    const QString vorher = zugriff.Fehlerbeschreibung();
    const int satz = zugriff.PersonSuchen(kodierung::trimmen(name));
    if (satz == 0 && zugriff.Fehlerbeschreibung() != vorher)
        return -1;
    return satz;
}

} // namespace satzsuche
