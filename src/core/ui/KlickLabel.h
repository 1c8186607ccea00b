#pragma once

#include <QLabel>
#include <QMouseEvent>

// A picture that reacts to a click.
class KlickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override
    {
        if (ereignis->button() == Qt::LeftButton)
            emit geklickt();
        QLabel::mouseReleaseEvent(ereignis);
    }
};
