#include "Satzhilfen.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"

namespace satzhilfen {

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

QDateTime gespeichert(const QDate& tag)
{
    return kodierung::istLeer(tag) ? kodierung::leeresDatum() : kodierung::datum(tag);
}

bool kopfStempeln(DatenZugriff& zugriff, int stufe, const QString& benutzer)
{
    if (!Berechtigung::pruefen(zugriff, stufe) || !zugriff.KopfLesen())
        return false;
    zugriff.kopf().LetzterBenutzer = Crypto::Verschluesseln(benutzer);
    return zugriff.KopfSchreiben();
}

} // namespace satzhilfen
