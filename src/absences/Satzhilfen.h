#pragma once

#include <QDateTime>
#include <QString>

class DatenZugriff;

// Small steps the savers of requests, leave and blocks share.
namespace satzhilfen {

// True while the caller's connection refresh left the file open; otherwise the reason is kept.
bool offen(DatenZugriff& zugriff);
// The person's record number, the record read whole; 0 when nobody carries the name, -1 on a read error.
int finden(DatenZugriff& zugriff, const QString& name);
// A day as the record stores it: the file's empty date for a null day or one of the year 1800.
QDateTime gespeichert(const QDate& tag);
// Reads the header again and stamps it with the user (scrambled); `stufe` is the level of the save it
// belongs to (Berechtigung::pruefen), below which nothing is written.
bool kopfStempeln(DatenZugriff& zugriff, int stufe, const QString& benutzer);

} // namespace satzhilfen
