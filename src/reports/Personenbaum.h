#pragma once

#include "Uebersicht.h"

#include <QString>

#include <vector>

class DatenZugriff;

// The per-person tree of overview kind 0 as a list of nodes in the order they are added: each person, then
// its entitlement and every entry of the year that the options switch on, each entry node followed by its
// children. The printout finds an entry node by the code at the end of its key and its children at the
// positions after it, so codes, order and the number of children are fixed.
namespace Personenbaum {

struct Knoten
{
    QString schluessel; // empty for a person
    QString text;
    int symbol = 0; // picture number; 0 none
    bool markiert = true;
    int eltern = -1; // index of the parent node; -1 for a person
};

struct Baum
{
    std::vector<Knoten> knoten;
    bool ok = true; // false: a step failed, the reason is in Fehlerbeschreibung
};

// Every person of the open file in file order with its nodes for `jahr`; closes the file. No nodes when
// the file is not open or holds no person.
Baum BaumErstellen(DatenZugriff& zugriff, int jahr, const Uebersicht::Optionen& optionen);

} // namespace Personenbaum
