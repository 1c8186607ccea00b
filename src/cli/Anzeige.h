#pragma once

#include <QString>

// Texts on their way to a terminal. A name or a lock holder comes from a file anybody may have crafted;
// its control characters must not reach the terminal as escape sequences.
namespace Anzeige {

// Every control character (C0, DEL, C1), line breaks included, becomes '?': for a text embedded in a message.
QString ohneSteuerzeichen(const QString& text);

// The same for a whole message, whose own line breaks stay.
QString fuerTerminal(const QString& meldung);

// Plain text for standard output: line feeds and tabs stay, every other control character (C0, DEL, C1)
// shows as a visible escape such as "\x1b".
QString sichtbar(const QString& text);

// JSON as QJsonDocument writes it escapes C0 only: DEL and the C1 characters get their \u escape too.
QByteArray jsonOhneSteuerzeichen(const QByteArray& json);

} // namespace Anzeige
