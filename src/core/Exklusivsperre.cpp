#include "Exklusivsperre.h"

#include "Arbeitsplatz.h"
#include "DatenZugriff.h"

namespace Exklusivsperre {

bool setzen(DatenZugriff& zugriff, bool sperren)
{
    bool ok = zugriff.KopfLesen();
    if (ok) {
        KopfDatensatz& kopf = zugriff.kopf();
        kopf.Exklusiv = sperren;
        kopf.ExklusivBenutzer = sperren ? zugriff.arbeitsplatz().Windowsbenutzer() : QString();
        kopf.ExklusivComputer = zugriff.arbeitsplatz().Computername();
        ok = zugriff.KopfSchreiben();
    }
    zugriff.DatenbankSchliessen();
    return ok;
}

} // namespace Exklusivsperre
