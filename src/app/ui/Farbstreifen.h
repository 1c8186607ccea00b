#pragma once

#include <QColor>
#include <QLabel>

// A title strip: a label on a horizontal gradient from a left to a right colour.
class Farbstreifen : public QLabel
{
    Q_OBJECT
public:
    explicit Farbstreifen(const QString& text, QWidget* eltern = nullptr);
    void setFarben(const QColor& links, const QColor& rechts, const QColor& schrift, bool kursiv);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_links = QColor(0, 0, 255);
    QColor m_rechts = Qt::white;
};
