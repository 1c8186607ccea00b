#pragma once

#include <QString>

class DatenZugriff;

// The first steps the operations on one person share.
namespace satzsuche {

// True while the caller's connection refresh left the file open; otherwise the reason is kept.
bool offen(DatenZugriff& zugriff);
// The person's record number, the record read whole; 0 when nobody carries the name, -1 on a read error.
int finden(DatenZugriff& zugriff, const QString& name);

} // namespace satzsuche
