#include "KontrollLampe.h"

#include "Farben.h"

#include <QMouseEvent>
#include <QPainter>

KontrollLampe::KontrollLampe(int index, const QString& tag, QWidget* eltern)
    : QWidget(eltern), m_index(index), m_tag(tag)
{
    setObjectName(QStringLiteral("KontrollLampe(%1)").arg(index));
    setFixedSize(14, 14);
    setToolTip(tag);
    setCursor(Qt::PointingHandCursor);
}

void KontrollLampe::setZustand(Zustand zustand)
{
    m_zustand = zustand;
    update();
}

void KontrollLampe::paintEvent(QPaintEvent*)
{
    // The colours the lamps have always had: &H00FFFF, &H00FF00, &H0000FF, &HC0C0C0.
    qint64 wert = 0xC0C0C0;
    switch (m_zustand) {
    case Zustand::Gelb:
        wert = 0x00FFFF;
        break;
    case Zustand::Gruen:
        wert = 0x00FF00;
        break;
    case Zustand::Rot:
        wert = 0x0000FF;
        break;
    case Zustand::Grau:
        break;
    }
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::darkGray, 1));
    maler.setBrush(farben::ausWert(wert));
    maler.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

void KontrollLampe::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit geklickt(m_index);
}
