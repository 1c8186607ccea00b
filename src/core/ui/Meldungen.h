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

// After a save refused because another workstation changed what the page shows since it loaded it:
// "Die Daten von NAME wurden inzwischen an einem anderen Arbeitsplatz geändert. Neu laden?" True to load
// the stored data again. `eingabeBleibt`: the page carries the user's new entries over into the reloaded
// rows, otherwise the page's input is lost with the reload.
bool neuLadenFragen(Dialoge& dialoge, const QString& name, bool eingabeBleibt);

} // namespace meldungen
