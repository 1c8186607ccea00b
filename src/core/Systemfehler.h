#pragma once

#include <QString>

// The German sentence for an error of the operating system, so that no English system text reaches the
// user. One table from the error numbers (errno) to texts.
namespace systemfehler {

QString text(int fehlernummer);
// The text with the file it concerns: "„PFAD“: TEXT".
QString mitPfad(const QString& pfad, int fehlernummer);

} // namespace systemfehler
