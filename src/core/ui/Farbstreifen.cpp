#include "Farbstreifen.h"

#include "Farben.h"
#include "core/Streifenstil.h"

#include <QLinearGradient>
#include <QPainter>

Farbstreifen::Farbstreifen(const QString& text, QWidget* eltern) : QLabel(text, eltern)
{
    setMinimumHeight(26);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    setFont(f);
    setFarben(m_links, m_rechts, Qt::white, true);
}

void Farbstreifen::setFarben(const QColor& links, const QColor& rechts, const QColor& schrift, bool kursiv)
{
    m_links = links;
    m_rechts = rechts;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, schrift);
    setPalette(p);
    QFont f = font();
    f.setItalic(kursiv);
    setFont(f);
    update();
}

void Farbstreifen::farbenLesen(const Einstellungen& e)
{
    setStil(Streifenstil::lesen(e));
}

void Farbstreifen::setStil(const Streifenstil& s)
{
    setFarben(farben::ausWert(s.links), farben::ausWert(s.rechts), farben::ausWert(s.schrift), s.kursiv);
}

QColor Farbstreifen::schrift() const
{
    return palette().color(QPalette::WindowText);
}

void Farbstreifen::paintEvent(QPaintEvent* ereignis)
{
    {
        QPainter maler(this);
        QLinearGradient verlauf(0, 0, width(), 0);
        verlauf.setColorAt(0, m_links);
        verlauf.setColorAt(1, m_rechts);
        maler.fillRect(rect(), verlauf);
    }
    QLabel::paintEvent(ereignis);
}
