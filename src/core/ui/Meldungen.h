#pragma once

#include "Dialoge.h"

class DatenZugriff;
class Fensterdienste;
class Einstellungen;
struct Meldung;

// The shared ways of telling the user how an operation went.
namespace meldungen {

QMessageBox::StandardButton zeigen(Dialoge& dialoge, const Meldung& meldung);

// On failure "Daten wurden nicht oder nur teilweise verarbeitet!" with the kept error text; on
// success "Daten erfolgreich verarbeitet." while the confirmation option is on. Empties the error text.
void ErgebnisMelden(Dialoge& dialoge, DatenZugriff& zugriff, const Einstellungen& einstellungen, bool erfolg);

// Closes the file and warns that the record was not found.
void MeldeNichtGefunden(Dialoge& dialoge, DatenZugriff& zugriff);

// The guard before a command: true when none of the lamps von..bis is yellow, or when the user chooses
// to go on and lose that input.
bool ungesichertFortfahren(Dialoge& dialoge, const Fensterdienste& fenster, int von, int bis);

} // namespace meldungen
