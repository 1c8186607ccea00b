#pragma once

#include <QString>

// What the three appointment pages tell each other through Fensterdienste::datenGeaendert.
namespace terminereignisse {

// The editor stored a slot: the coming list is loaded again.
inline const QString Gespeichert = QStringLiteral("Termin gespeichert");
// The reminder removed an announced appointment: the editor, which may show it, empties.
inline const QString Gemeldet = QStringLiteral("Termin gemeldet");
// "verpasste Termine löschen" freed slots: the editor shows its person again.
inline const QString VerpassteGeloescht = QStringLiteral("verpasste Termine gelöscht");

} // namespace terminereignisse
