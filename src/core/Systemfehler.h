#pragma once

#include <QFileDevice>
#include <QJsonParseError>
#include <QString>

// The German sentence for an error of the operating system, so that no English system text reaches the
// user. One table from the error numbers (errno) to texts.
namespace systemfehler {

QString text(int fehlernummer);
// The text with the file it concerns: "„PFAD“: TEXT".
QString mitPfad(const QString& pfad, int fehlernummer);

// The reason a file operation failed: the system's error number where it left one, else the kind of the
// device's error, never the device's English text.
QString text(const QFileDevice& datei, int fehlernummer);

// The reason a JSON text could not be read, in German.
QString text(const QJsonParseError& fehler);

} // namespace systemfehler
