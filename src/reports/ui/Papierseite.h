#pragma once

#include "core/ui/Seitenbau.h"

#include <QFont>
#include <QRect>
#include <QStringList>

// Pages laid out as on paper: positions in twips, the paper's faces with a narrow sans-serif where they are
// missing, so that captions stay inside their places.
namespace papierseite {

inline int px(int twips)
{
    return (twips + seitenbau::Twips / 2) / seitenbau::Twips;
}

inline QRect twipsRechteck(int x, int y, int b, int h)
{
    return {px(x), px(y), px(b), px(h)};
}

inline QFont schrift(const QString& familie, qreal punkt, bool fett = false, bool kursiv = false)
{
    QFont f;
    f.setFamilies(
        {familie, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkt);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

inline QFont sansSerif(qreal punkt, bool fett = false, bool kursiv = false)
{
    return schrift(QStringLiteral("MS Sans Serif"), punkt, fett, kursiv);
}

} // namespace papierseite
