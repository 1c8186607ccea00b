#pragma once

#include <QString>

#include <initializer_list>

#include <utility>
#include <vector>

class QTreeWidget;
class QWidget;

// Small builders the pages share.
namespace seitenbau {

inline constexpr int Twips = 15; // per pixel at 96 dpi

// A report-style list with its columns (caption, width in twips).
QTreeWidget* listenAnsicht(const QString& name, const std::vector<std::pair<QString, int>>& spalten);
// The same columns for a list a form already made.
void spaltenSetzen(QTreeWidget* ansicht, const std::vector<std::pair<QString, int>>& spalten);
// Widens the given columns where their texts need more room than the font of the widths in twips gave them;
// a column never becomes narrower.
void spaltenFuerInhalt(QTreeWidget* ansicht, std::initializer_list<int> spalten);

// A caption on the left of a field that takes the rest of the row.
QWidget* zeile(const QString& beschriftung, QWidget* feld);

} // namespace seitenbau
