#pragma once

#include <QDate>

class QWidget;
class Uhr;

// What the two person pages share beside their fields.
namespace personenseite {

// The fields in a frame that scrolls when the window is small.
QWidget* rollbar(QWidget* inhalt);
// Where the date choice starts for an empty field: the contract end one year ahead (index 2), the
// birthday and the employment date 25 years back; a set field starts on its date.
QDate datumStart(const QDate& feld, int index, const Uhr& uhr);

} // namespace personenseite
