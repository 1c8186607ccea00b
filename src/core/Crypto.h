#pragma once

#include <QString>
#include <QStringView>

// Position-dependent substitution of the texts stored scrambled in the database file.
// The tables are frozen: changing them makes every existing database unreadable.
namespace Crypto {

QString Verschluesseln(const QString& text);
QString Entschluesseln(QStringView text);

// The plain text of a stored scrambled field: trimmed, then unscrambled.
QString Klartext(QStringView gespeichert);
// The same from the field's stored bytes, without a copy of the scrambled text: listings decode thousands.
QString KlartextAusBytes(const char* daten, int laenge);

} // namespace Crypto
