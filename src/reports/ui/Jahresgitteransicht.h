#pragma once

#include <QAbstractScrollArea>

#include <array>

class Jahresgitter;

// Draws the year grid of the evaluations. The month names on the left and the separator with the sums on
// the right stay in place while the days scroll between them, so that a narrow window still shows whole
// cells in a readable size. A click on a cell reports its row and column.
class Jahresgitteransicht : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit Jahresgitteransicht(QWidget* eltern = nullptr);

    // The grid shown; it must outlive the view. Call update() after it changed.
    void setGitter(const Jahresgitter* gitter);
    // "Gitternetz": lines between the cells, black around the fixed cells.
    void setGitternetz(bool an);
    bool gitternetz() const { return m_gitternetz; }

    // Where a cell is drawn, in viewport coordinates; empty while it is scrolled out of view.
    QRect zellenRechteck(int zeile, int spalte) const;
    // Scrolls the days so that the column is in view.
    void spalteZeigen(int spalte);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void zelleGeklickt(int zeile, int spalte);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void masseBerechnen();
    // The left edge of a column in viewport coordinates.
    int links(int spalte) const;
    int tageBreite() const;

    const Jahresgitter* m_gitter = nullptr;
    bool m_gitternetz = false;
    std::array<int, 34> m_breite{};
    int m_hoehe = 18;
    int m_tagesbreiteMin = 20;
};
