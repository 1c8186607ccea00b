#include "Seitenstreifen.h"

#include "Farben.h"
#include "core/Streifenstil.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int Rand = 6;
}

Seitenstreifen::Seitenstreifen(QWidget* eltern) : QLabel(eltern)
{
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    setFont(f);
    setFarben(m_links, m_rechts, Qt::white);
}

void Seitenstreifen::setFarben(const QColor& links, const QColor& rechts, const QColor& schrift)
{
    m_links = links;
    m_rechts = rechts;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, schrift);
    setPalette(p);
    update();
}

QSize Seitenstreifen::sizeHint() const
{
    // Turned on its side: the text's length is the height.
    const QFontMetrics fm(font());
    return {fm.height() + 2 * Rand, fm.horizontalAdvance(text()) + 2 * Rand};
}

QSize Seitenstreifen::minimumSizeHint() const
{
    return sizeHint();
}

void Seitenstreifen::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    QLinearGradient verlauf(0, height(), 0, 0);
    verlauf.setColorAt(0, m_links);
    verlauf.setColorAt(1, m_rechts);
    maler.fillRect(rect(), verlauf);
    maler.translate(0, height());
    maler.rotate(-90);
    maler.setPen(palette().color(QPalette::WindowText));
    maler.setFont(font());
    maler.drawText(QRect(Rand, 0, height() - 2 * Rand, width()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void Seitenstreifen::farbenLesen(const Einstellungen& einstellungen)
{
    const Streifenstil s = Streifenstil::lesen(einstellungen);
    setFarben(farben::ausWert(s.links), farben::ausWert(s.rechts), farben::ausWert(s.schrift));
}
