#include "Personenauswahl.h"

#include "Fensterdienste.h"
#include "core/Namensmodell.h"

std::optional<QStringList> PersonenNamenLesen(const SeitenKontext& kontext)
{
    // The window's one name model, read again for the dialog: no list of its own from the file.
    if (!kontext.fenster.NamenAuffrischen())
        return std::nullopt;
    return kontext.fenster.namensmodell().namen();
}
