#pragma once

#include <QString>

#include <optional>

class Arbeitsplatz;

// Checks before a file is written that could be somebody's database: a new database never replaces one
// unasked, and a printout or an export never lands on one.
namespace dateischutz {

// Whether the file reads as a database of this program: long enough and carrying its identification text
// in the header, or named *.upd and long enough. Follows links.
bool istDatenbank(const QString& pfad);

// Whether both names lead to the same file (links followed); false when either is missing.
bool dieselbeDatei(const QString& a, const QString& b);

// Why a new database must not be written to `pfad`, or nullopt: an existing file that is not empty needs
// `erzwingen`; a database under another workstation's living exclusive lock is never replaced.
std::optional<QString> neueDatenbankVerweigert(const QString& pfad, bool erzwingen, Arbeitsplatz& arbeitsplatz);

// Why an output file (PDF, export) must not be written to `ausgabe`, or nullopt: the database itself, also
// through a link, or any file that reads as a database.
std::optional<QString> ausgabeVerweigert(const QString& ausgabe, const QString& datenbank);

} // namespace dateischutz
