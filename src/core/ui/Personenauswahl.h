#pragma once

#include "SeitenKontext.h"

#include <QStringList>

#include <optional>

// The names of the persons of the open database, sorted as the name lists show them, as a dialog offers them
// for a choice: the window's name model read again after its connection refresh. Nothing when the refresh
// refuses the connection.
std::optional<QStringList> PersonenNamenLesen(const SeitenKontext& kontext);
