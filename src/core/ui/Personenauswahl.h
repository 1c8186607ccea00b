#pragma once

#include "SeitenKontext.h"

#include <QStringList>

#include <optional>

// The names of the persons of the open database in file order, as a dialog offers them for a choice: after
// the window's connection refresh, the file closed again. Nothing when the refresh refuses the connection.
std::optional<QStringList> PersonenNamenLesen(const SeitenKontext& kontext);
