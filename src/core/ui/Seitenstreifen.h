#pragma once

#include <QColor>
#include <QLabel>

class Einstellungen;

// A title strip standing on the left edge of a small window: the gradient runs upwards with the text,
// read from bottom to top.
class Seitenstreifen : public QLabel
{
    Q_OBJECT
public:
    explicit Seitenstreifen(QWidget* eltern = nullptr);
    void setFarben(const QColor& links, const QColor& rechts, const QColor& schrift);
    // The colours of the main window's title strips, as the settings keep them.
    void farbenLesen(const Einstellungen& einstellungen);

    QColor links() const { return m_links; }
    QColor rechts() const { return m_rechts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_links = QColor(0, 0, 255);
    QColor m_rechts = Qt::white;
};
