#pragma once

#include "Listendruck.h"

#include "core/Dokument.h"

#include <QString>

#include <optional>
#include <vector>

class DatenZugriff;

// The address book: every person with personal data, address, telephone numbers and birthday as a tree of
// nodes, and the printout of the part of such a tree the user checked. The printout finds a group by the code
// at the end of its key ("PN", "Ad", "Tele", "Geb") and takes its items from the positions after it, so
// codes, order and the number of items per group are fixed.
namespace Adressbuch {

struct Knoten
{
    QString schluessel; // record number and code; empty for a person
    QString text;
    bool markiert = false;
    int eltern = -1; // index of the parent node; -1 for a person
};

struct Baum
{
    std::vector<Knoten> knoten;
    // false: a file without persons, whose one node "keine Daten vorhanden" has no check box.
    bool mitMarkierung = true;
    bool ok = true; // false: a record could not be read and is left out; the reason is in Fehlerbeschreibung
};

// Files up to this length hold the header alone.
inline constexpr qint64 LaengeOhnePersonen = 10332;

// Every person record of the file the caller's connection refresh opened, in file order; closes the file.
// Personal data: refused (nullopt, the reason in Fehlerbeschreibung) without the permission to see them, and
// when the file is not open.
std::optional<Baum> AdressbuchErstellen(DatenZugriff& zugriff);

// The printout of `knoten` (tree order, check boxes as the user left them): the heading, each checked person
// with the checked items of its checked groups, and the footer.
Dokument AuswahlDrucken(const std::vector<Druckknoten>& knoten);

} // namespace Adressbuch
