#pragma once

#include <QString>
#include <Qt>

class Dialoge;
class QTreeWidget;

// "Suchen" of the trees with check boxes (the per-person tree of the overview, the address book): asks for a
// term and marks every node whose text contains it, and the nodes above it, so that a printout of the checked
// nodes prints what was found.
namespace Baumsuche {

// Searches `baum`. `begriff` is the term this tree remembers: it presets the input box and takes the answer
// (empty when cancelled). Check states set here do not pass to children.
void Suchen(QTreeWidget& baum, QString& begriff, Dialoge& dialoge);

// Every node that has a check box to `zustand` ("alles markieren"), without passing it on to children.
void AlleMarkieren(QTreeWidget& baum, Qt::CheckState zustand);

} // namespace Baumsuche
