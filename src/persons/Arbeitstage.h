#pragma once

#include <QString>

struct PersonDatensatz;

// The weekly working-day pattern as nine characters "0"/"1": 1 Sunday … 7 Saturday (1 = works that
// day), 8 Saturday counts half, 9 Sunday counts half.
namespace Arbeitstage {

inline const QString Standard = QStringLiteral("011111000");

// The pattern of a record, each flag as its decimal digit.
QString muster(const PersonDatensatz& person);
// Writes the nine characters into Arbeitstage(1..7) and Halbtag(0..1); a character other than "1"
// stores 0, a missing one too.
void setzen(PersonDatensatz& person, const QString& muster);

} // namespace Arbeitstage
