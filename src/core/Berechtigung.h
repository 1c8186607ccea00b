#pragma once

class DatenZugriff;

// The check every writing operation makes where it runs: a disabled button is no guarantee, since the
// command line and any other caller reach the same operations.
namespace Berechtigung {

constexpr int Administrator = 10;

// True when the logged-in level reaches `stufe`. Otherwise Fehlerbeschreibung says which level the
// action needs and the result is false; nothing is opened or written.
bool pruefen(DatenZugriff& zugriff, int stufe);

// The check at the start of a writing operation on the file its caller opened: Fehlerbeschreibung is
// emptied first, so that it then holds this refusal's reason; refused, the file is closed (as the
// operation's other failures close it) and the result is false.
bool zuBeginnPruefen(DatenZugriff& zugriff, int stufe);

} // namespace Berechtigung
