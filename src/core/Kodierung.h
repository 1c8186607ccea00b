#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

// The byte encodings of the database file: Windows-1252 text, OLE dates, bool16 and
// little-endian numbers. Pure functions; any input bytes decode without a crash.
namespace kodierung {

// OLE day number of the empty date 01.01.1800 00:00:00.
inline constexpr double LeeresDatumWert = -36522.0;

QString textDekodieren(const char* daten, int laenge);
// The same into `ziel`, whose buffer is used again when it is its own: a listing decodes thousands of
// records into one record buffer.
void textDekodieren(const char* daten, int laenge, QString& ziel);
// The same into `laenge` characters at `ziel`.
void textDekodieren(const char* daten, int laenge, QChar* ziel);
// Cut to `breite` bytes and fill with blanks; characters outside Windows-1252 become '?'.
QByteArray textKodieren(const QString& text, int breite);
// Removes leading and trailing blanks and NUL characters (a field never written holds zeros).
QString trimmen(const QString& text);
// The same as a view into `text`, without a copy.
QStringView ohneRand(QStringView text);
// The text as a field of `breite` bytes gives it back: encoded, cut, decoded and trimmed.
QString textWieGespeichert(const QString& text, int breite);

QDateTime leeresDatum();
// An absent date: null, or any date of the year 1800. Shown to a person as an empty text.
bool istLeer(const QDateTime& datum);
bool istLeer(const QDate& tag);
// Days since 30.12.1899; negative days count back while the fraction counts forward.
// A value that is not finite or outside the years 100..9999 reads as the empty date.
QDateTime datumAusOle(double wert);
double oleAusDatum(const QDateTime& datum);
// The calendar day datumAusOle(wert) falls on, without building a QDateTime: a null date for the empty date
// (any day of the year 1800) and for every value datumAusOle reads as empty. Evaluations turn thousands of
// dates into days.
QDate tagAusOle(double wert);
// A date made of a calendar day and a time, in the naive wall-clock form the records use.
QDateTime datum(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0);
QDateTime datum(const QDate& tag, const QTime& zeit = QTime(0, 0));

// The shortest decimal that reads back as the same float, as a double: 0.33F gives 0.33, not 0.3299999833.
double dezimal(float wert);

bool bool16Lesen(const char* daten);
void bool16Schreiben(char* daten, bool wert);

} // namespace kodierung
