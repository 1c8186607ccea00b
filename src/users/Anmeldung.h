#pragma once

class DatenZugriff;
struct KopfDatensatz;
struct LoginZustand;

// Login state of the connected database.
namespace Anmeldung {

// The state refresh: while nobody is logged in, a database whose 20 user slots are all free runs
// at level 8 as "(nicht vorhanden)"; otherwise nobody is logged in (-1, "(kein Login)").
// Opens and closes the database; false when it cannot be opened (the level is then -2).
bool ZustandAktualisieren(DatenZugriff& zugriff);
// The same on a header already read; changes nothing while somebody is logged in (level above 0).
void ZustandAktualisieren(LoginZustand& login, const KopfDatensatz& kopf);

} // namespace Anmeldung
