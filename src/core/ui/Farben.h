#pragma once

#include <QColor>
#include <QPalette>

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

// Values from 0x80000000 name a colour of the system by its number in the low byte; they are taken from
// the palette. Every other value as ausWert.
inline QColor ausWert(qint64 wert, const QPalette& palette)
{
    if (wert < 0x80000000LL || wert > 0xFFFFFFFFLL)
        return ausWert(wert);
    switch (wert & 0xFF) {
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x08: // window text
        return palette.color(QPalette::Text);
    case 0x0C: // application workspace: the area outside a grid's cells
        return palette.color(QPalette::Mid);
    case 0x0F: // button face
        return palette.color(QPalette::Button);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace farben
