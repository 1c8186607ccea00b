#pragma once

#include <QString>

// The running program's version, compared with the version stored in a database header.
namespace version {

inline constexpr int Major = TAVINOR_VERSION_MAJOR;
inline constexpr int Minor = TAVINOR_VERSION_MINOR;
inline constexpr int Revision = TAVINOR_VERSION_REVISION;

// "1.03.05" for version 1.3.5.
inline QString text()
{
    return QStringLiteral("%1.0%2.0%3").arg(Major).arg(Minor).arg(Revision);
}

} // namespace version
