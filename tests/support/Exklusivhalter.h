#pragma once

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"

#include <QString>

// Another workstation that holds the exclusive lock of a file and is alive: while this object lives it
// keeps the OS lock behind the header's flag, so the flag refuses others instead of counting as orphaned.
class Exklusivhalter
{
public:
    explicit Exklusivhalter(const QString& pfad) : m_zugriff(pfad, m_platz) { m_ok = m_zugriff.ExklusivHalten(true); }
    bool ok() const { return m_ok; }

private:
    FesterArbeitsplatz m_platz{QStringLiteral("HALTER"), QStringLiteral("halter")};
    DatenZugriff m_zugriff;
    bool m_ok = false;
};
