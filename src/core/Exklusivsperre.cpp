#include "Exklusivsperre.h"

#include "Arbeitsplatz.h"
#include "DatenZugriff.h"

namespace Exklusivsperre {

void eintragen(KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz, bool sperren)
{
    kopf.Exklusiv = sperren;
    kopf.ExklusivBenutzer = sperren ? arbeitsplatz.Windowsbenutzer() : QString();
    kopf.ExklusivComputer = arbeitsplatz.Computername();
}

bool setzen(DatenZugriff& zugriff, bool sperren)
{
    bool ok = zugriff.KopfLesen();
    if (ok) {
        eintragen(zugriff.kopf(), zugriff.arbeitsplatz(), sperren);
        ok = zugriff.KopfSchreiben();
    }
    zugriff.DatenbankSchliessen();
    return ok;
}

} // namespace Exklusivsperre
