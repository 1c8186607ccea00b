#pragma once

#include <QColor>
#include <QLabel>

class Einstellungen;
struct Streifenstil;

// A title strip: a label on a horizontal gradient from a left to a right colour. The main window's strips
// and the headings of its dialogs share the stored colour scheme.
class Farbstreifen : public QLabel
{
    Q_OBJECT
public:
    explicit Farbstreifen(const QString& text, QWidget* eltern = nullptr);
    // For forms, which set the text afterwards.
    explicit Farbstreifen(QWidget* eltern = nullptr) : Farbstreifen(QString(), eltern) {}
    void setFarben(const QColor& links, const QColor& rechts, const QColor& schrift, bool kursiv);
    // The colours and the italic flag of section "Color".
    void farbenLesen(const Einstellungen& einstellungen);
    void setStil(const Streifenstil& stil);

    QColor links() const { return m_links; }
    QColor rechts() const { return m_rechts; }
    QColor schrift() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor m_links = QColor(0, 0, 255);
    QColor m_rechts = Qt::white;
};
