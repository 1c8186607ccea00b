#include "Farbstreifen.h"

#include "Farben.h"
#include "core/Einstellungen.h"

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
    const QString abschnitt = QStringLiteral("Color");
    setFarben(farben::ausWert(e.zahl(abschnitt, QStringLiteral("Streak0"), 0xFF0000)),
              farben::ausWert(e.zahl(abschnitt, QStringLiteral("Streak1"), 0xFFFFFF)),
              farben::ausWert(e.zahl(abschnitt, QStringLiteral("Streak2"), 0xFFFFFF)),
              e.schalter(abschnitt, QStringLiteral("StreakItalic"), true));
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
