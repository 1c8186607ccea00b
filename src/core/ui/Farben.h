#pragma once

#include <QColor>

// Colours are kept as 0x00BBGGRR (red in the low byte); the widgets need QColor.
namespace farben {

inline QColor ausWert(qint64 wert)
{
    const auto v = static_cast<quint32>(wert);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

inline qint64 zuWert(const QColor& farbe)
{
    return static_cast<qint64>(farbe.red()) | (static_cast<qint64>(farbe.green()) << 8) |
           (static_cast<qint64>(farbe.blue()) << 16);
}

} // namespace farben
