#pragma once

#include "core/Dokument.h"
#include "Uebersicht.h"

class DatenZugriff;

// Overview kinds 1 and 2 of the tab "Übersicht" as formatted text: the year overview (one line per person
// and month, a two-letter code per day) and the remaining-vacation list. Both take the file open (the
// connection refresh read its header), read every person once, order the names ignoring case (names equal
// but for case keep their file order) and close the file. An empty document when the file is not open.
namespace Jahresuebersicht {

// Kind 1: the months `monat` to `monatBis` of `jahr` with the codes the options switch on, then the legend.
Dokument JahresUebersichtErstellen(DatenZugriff& zugriff, const Uebersicht::Einstellung& einstellung,
                                   const Uebersicht::Optionen& optionen);
// Kind 2: each person's vacation left in `jahr` (months and options play no part).
Dokument ResturlaubListeErstellen(DatenZugriff& zugriff, const Uebersicht::Einstellung& einstellung);

// The person's name in a column of `breite` characters: right-aligned, or cut to breite - 1 followed by "*".
QString Namensspalte(const QString& name, int breite, bool* gekuerzt = nullptr);

} // namespace Jahresuebersicht
