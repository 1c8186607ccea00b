#pragma once

#include <QIcon>

// The small pictures of the evaluations, by their number: the tree's nodes, the kinds of the request
// evaluation and the chart types.
namespace symbole {

QIcon symbol(int nummer);

} // namespace symbole
