#pragma once

#include "Befehle.h"

// `print`: the pages of a printout into a PDF file, without a window. Needs a QApplication (offscreen).
namespace Druckbefehl {

Befehle::Ergebnis drucken(const QString& pfad, Befehle::Druckart art, int jahr, const std::optional<QString>& person,
                          const QString& pdf, const Befehle::Anmeldedaten& anmeldung);

} // namespace Druckbefehl
