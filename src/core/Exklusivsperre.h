#pragma once

class Arbeitsplatz;
class DatenZugriff;
struct KopfDatensatz;

// The exclusive lock in the header: one workstation keeps all others out of the file.
namespace Exklusivsperre {

// On the open database: sets the lock for this workstation's user, or releases it; the computer
// name is stamped either way. Reads the header again right before writing it and closes the file.
// False with Fehlerbeschreibung when the header could not be read or written.
bool setzen(DatenZugriff& zugriff, bool sperren);

// The lock fields of a header as `setzen` writes them.
void eintragen(KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz, bool sperren);

} // namespace Exklusivsperre
