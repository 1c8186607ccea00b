#pragma once

#include <QString>

// Texts on their way to a terminal. A name or a lock holder comes from a file anybody may have crafted;
// its control characters must not reach the terminal as escape sequences.
namespace Anzeige {

// Every control character (C0, DEL, C1), line breaks included, becomes '?': for a text embedded in a message.
QString ohneSteuerzeichen(const QString& text);

// The same for a whole message, whose own line breaks stay.
QString fuerTerminal(const QString& meldung);

} // namespace Anzeige
