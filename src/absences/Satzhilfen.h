#pragma once

#include "core/Satzsuche.h"

#include <QDateTime>
#include <QString>

class DatenZugriff;

// Small steps the savers of requests, leave and blocks share.
namespace satzhilfen {

using satzsuche::finden;
using satzsuche::offen;

// A day as the record stores it: the file's empty date for a null day or one of the year 1800.
QDateTime gespeichert(const QDate& tag);
// Reads the header again and stamps it with the user (scrambled); `stufe` is the level of the save it
// belongs to (Berechtigung::pruefen), below which nothing is written.
bool kopfStempeln(DatenZugriff& zugriff, int stufe, const QString& benutzer);

} // namespace satzhilfen
