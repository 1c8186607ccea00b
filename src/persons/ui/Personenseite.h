#pragma once

#include "persons/Personen.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class Personenfelder;
class QWidget;
class Uhr;
struct SeitenKontext;

// What the two person pages share beside their fields.
namespace personenseite {

// The fields in a frame that scrolls when the window is small.
QWidget* rollbar(QWidget* inhalt);
// Where the date choice starts for an empty field: the contract end one year ahead (index 2), the
// birthday and the employment date 25 years back; a set field starts on its date.
QDate datumStart(const QDate& feld, int index, const Uhr& uhr);
// Asks for the date of field `index`; true when the field changed.
bool datumWaehlen(const SeitenKontext& k, Personenfelder& felder, int index);
// The working-day dialog for page `ziel` (1 new person, 2 change); the new pattern, or nothing on cancel.
// With `nurLesen` (a login that may not store) it only shows the pattern.
std::optional<QString> arbeitstageWaehlen(const SeitenKontext& k, QWidget* eltern, const QString& muster, int ziel,
                                          bool nurLesen);
// A save: the connection refresh, the operation, its own message, the lamp and the shared result message.
bool speichern(const SeitenKontext& k, int lampe, const std::function<Personen::Ergebnis()>& operation);

} // namespace personenseite
