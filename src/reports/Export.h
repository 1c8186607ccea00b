#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class DatenZugriff;

// The absences of a year for spreadsheets (CSV) and calendar programs (iCalendar), read from the file with
// the evaluations' one pass over the persons.
namespace Export {

enum Art
{
    Urlaub,
    Freistellung,
    Krank,
    Fortbildung,
    Dienstreise
};
inline constexpr int AnzahlArten = 5;
using Arten = std::array<bool, AnzahlArten>;

// "Urlaub", "Freistellung", "Krankmeldung", "Fortbildung", "Dienstreise".
QString Name(Art art);
// The command line's words: vacation, leave, sick, training, trips.
QString Code(Art art);
std::optional<Art> AusCode(const QString& code);
// What is exported unless asked otherwise: everything but the sick notes, which are personal data.
Arten Vorgabe();

struct Eintrag
{
    QString person;
    qint16 datenbankId = 0;
    qint32 personNr = 0;
    Art art = Urlaub;
    int index = 0; // the entry's slot in its list
    QDate von;
    QDate bis; // the start day when the entry has no end
    std::optional<double> tage;
    std::optional<bool> genehmigt;
    std::optional<bool> quittiert;
    QString bemerkung;
};

// Every entry of the chosen kinds that touches `jahr`, of all persons or of the one named, in file order,
// each list in slot order. Sick notes need the permission to see personal data: without it nothing is read,
// the result is nullopt and Fehlerbeschreibung says why. Leaves the file open as it found it.
std::optional<std::vector<Eintrag>> EintraegeLesen(DatenZugriff& zugriff, int jahr, const Arten& arten,
                                                   const std::optional<QString>& person = {});

// UTF-8 with a byte order mark, a header row, ";" between fields, decimal commas, dates "dd.MM.yyyy"; a field
// holding ";", a quote, a line break or outer blanks is quoted, quotes doubled.
QByteArray Csv(const std::vector<Eintrag>& eintraege);
// An iCalendar object with one all-day event per entry (the end date exclusive), a UID that stays the same
// for the same entry, text escaped and lines folded at 75 octets, CRLF line ends.
QByteArray Ics(const std::vector<Eintrag>& eintraege, const QDateTime& jetzt);

} // namespace Export
