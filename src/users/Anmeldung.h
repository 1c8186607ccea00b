#pragma once

class DatenZugriff;

// Login state of the connected database.
namespace Anmeldung {

// The state refresh: while nobody is logged in, a database whose 20 user slots are all free runs
// at level 8 as "(nicht vorhanden)"; otherwise nobody is logged in (-1, "(kein Login)").
// Opens and closes the database; false when it cannot be opened (the level is then -2).
bool ZustandAktualisieren(DatenZugriff& zugriff);

} // namespace Anmeldung
