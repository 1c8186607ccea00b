#include "Arbeitstage.h"

#include "core/PersonDatensatz.h"

namespace Arbeitstage {

namespace {

// A flag is 0 or 1; a damaged byte above 9 has no single digit and shows as '?', so the pattern keeps
// its nine positions (and is stored as 0 on the next save).
QChar ziffer(quint8 wert)
{
    return wert < 10 ? QChar(u'0' + wert) : QChar(u'?');
}

} // namespace

QString muster(const PersonDatensatz& person)
{
    QString text;
    text.reserve(9);
    for (quint8 tag : person.Arbeitstage)
        text.append(ziffer(tag));
    for (quint8 halb : person.Halbtag)
        text.append(ziffer(halb));
    return text;
}

void setzen(PersonDatensatz& person, const QString& muster)
{
    auto wert = [&](qsizetype i) -> quint8 { return i < muster.size() && muster.at(i) == u'1' ? 1 : 0; };
    for (std::size_t tag = 0; tag < person.Arbeitstage.size(); ++tag)
        person.Arbeitstage[tag] = wert(static_cast<qsizetype>(tag));
    for (std::size_t halb = 0; halb < person.Halbtag.size(); ++halb)
        person.Halbtag[halb] = wert(static_cast<qsizetype>(person.Arbeitstage.size() + halb));
}

} // namespace Arbeitstage
