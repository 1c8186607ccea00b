#include "Exklusivsperre.h"

#include "Arbeitsplatz.h"
#include "Berechtigung.h"
#include "DatenZugriff.h"
#include "Kodierung.h"
#include "Satzfelder.h"

namespace Exklusivsperre {

void eintragen(KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz, bool sperren)
{
    kopf.Exklusiv = sperren;
    kopf.ExklusivBenutzer = sperren ? arbeitsplatz.Windowsbenutzer() : QString();
    kopf.ExklusivComputer = arbeitsplatz.Computername();
}

bool eigene(const KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz)
{
    const auto wieImKopf = [](const char* feld, const QString& name) {
        return kodierung::textWieGespeichert(name, satzfelder::kopfFeld(feld).elementGroesse);
    };
    const QString benutzer = kodierung::trimmen(kopf.ExklusivBenutzer);
    return kopf.Exklusiv && !benutzer.isEmpty() &&
           benutzer == wieImKopf("ExklusivBenutzer", arbeitsplatz.Windowsbenutzer()) &&
           kodierung::trimmen(kopf.ExklusivComputer) == wieImKopf("ExklusivComputer", arbeitsplatz.Computername());
}

bool setzen(DatenZugriff& zugriff, bool sperren)
{
    zugriff.FehlerbeschreibungLeeren();
    if (sperren && !Berechtigung::pruefen(zugriff, StufeSetzen)) {
        zugriff.DatenbankSchliessen();
        return false;
    }
    // The OS lock behind the flag is taken before the flag is set and released after it is cleared, so that
    // another workstation that finds the flag without it knows the holder has died.
    if (sperren && !zugriff.ExklusivHalten(true)) {
        zugriff.DatenbankSchliessen();
        return false;
    }
    bool ok = false;
    {
        const DatenZugriff::Kopfsperre sperre = zugriff.KopfSperren();
        ok = static_cast<bool>(sperre);
        // Below the level, releasing is allowed for this workstation's own lock only.
        if (ok && !sperren && !eigene(zugriff.kopf(), zugriff.arbeitsplatz()))
            ok = Berechtigung::pruefen(zugriff, StufeSetzen);
        if (ok) {
            eintragen(zugriff.kopf(), zugriff.arbeitsplatz(), sperren);
            ok = zugriff.KopfSchreiben();
        }
    }
    // Kept while the flag may stand; let go once it is cleared (or could not be set).
    if (sperren != ok)
        zugriff.ExklusivHalten(false);
    zugriff.DatenbankSchliessen();
    return ok;
}

} // namespace Exklusivsperre
