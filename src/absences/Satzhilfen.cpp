#include "Satzhilfen.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"

namespace satzhilfen {

QDateTime gespeichert(const QDate& tag)
{
    return kodierung::istLeer(tag) ? kodierung::leeresDatum() : kodierung::datum(tag);
}

bool kopfStempeln(DatenZugriff& zugriff, int stufe, const QString& benutzer)
{
    if (!Berechtigung::pruefen(zugriff, stufe))
        return false;
    return zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        return true;
    }) == DatenZugriff::Aenderung::Ok;
}

} // namespace satzhilfen
