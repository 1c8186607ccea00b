#pragma once

class Arbeitsplatz;
class DatenZugriff;
struct KopfDatensatz;

// The exclusive lock in the header: one workstation keeps all others out of the file.
namespace Exklusivsperre {

// The level setting the lock needs. Releasing this workstation's own lock needs none, so that logging
// out and closing never leave a lock behind.
inline constexpr int StufeSetzen = 2;

// On the open database: sets the lock for this workstation's user, or releases it; the computer
// name is stamped either way. Reads the header again right before writing it and closes the file.
// False with Fehlerbeschreibung when the header could not be read or written, or when the level does not
// suffice (Berechtigung::pruefen): setting needs StufeSetzen; below it only a lock that this
// workstation holds is released, and nothing else is written.
bool setzen(DatenZugriff& zugriff, bool sperren);

// The lock fields of a header as `setzen` writes them.
void eintragen(KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz, bool sperren);

// Whether the header holds the lock of this workstation: set, with this computer's and user's names as
// the fields keep them (DatenZugriff::DatenbankOeffnen compares them so too).
bool eigene(const KopfDatensatz& kopf, const Arbeitsplatz& arbeitsplatz);

} // namespace Exklusivsperre
