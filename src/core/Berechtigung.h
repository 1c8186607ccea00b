#pragma once

#include <QByteArrayView>

class DatenZugriff;
struct LoginZustand;

// The check every writing operation makes where it runs: a disabled button is no guarantee, since the
// command line and any other caller reach the same operations.
namespace Berechtigung {

constexpr int Administrator = 10;

// True when the logged-in level reaches `stufe`. Otherwise Fehlerbeschreibung says which level the
// action needs and the result is false; nothing is opened or written.
bool pruefen(DatenZugriff& zugriff, int stufe);

// True when the login may see personal data (birthdays, dates of joining). Otherwise Fehlerbeschreibung says
// so and the result is false.
bool persoenlicheDatenPruefen(DatenZugriff& zugriff);

// Whether the login may see personal data, without a message: a reader that shows a person leaves those
// fields out otherwise.
bool persoenlicheDatenSichtbar(const LoginZustand& login);

// Whether a person field is personal data: what only the person data page, the address book, the sick notes
// and the red list show, each to a login with the view of personal data. The name, the entitlement, the
// working days and the other entry lists are not.
bool persoenlichesFeld(QByteArrayView feld);

// The check at the start of a writing operation on the file its caller opened: Fehlerbeschreibung is
// emptied first, so that it then holds this refusal's reason; refused, the file is closed (as the
// operation's other failures close it) and the result is false.
bool zuBeginnPruefen(DatenZugriff& zugriff, int stufe);

} // namespace Berechtigung
