#pragma once

#include <QIcon>

// The small pictures of the evaluations, by their number: the tree's nodes, the kinds of the request
// evaluation and the chart types.
namespace symbole {

QIcon symbol(int nummer);
// The pictures of the chart types: 0 flat bars, 1 raised bars, 2 a pie.
QIcon diagramm(int typ);

} // namespace symbole
