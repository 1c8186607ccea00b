#include "Personenauswahl.h"

#include "Fensterdienste.h"
#include "core/DatenZugriff.h"
#include "core/Personenliste.h"

std::optional<QStringList> PersonenNamenLesen(const SeitenKontext& kontext)
{
    if (!kontext.fenster.VerbindungAuffrischen())
        return std::nullopt;
    QStringList namen;
    for (const PersonEintrag& p : Personenliste::lesen(kontext.zugriff))
        namen << p.name;
    kontext.zugriff.DatenbankSchliessen();
    return namen;
}
