#pragma once

#include <QCheckBox>

// A tick box whose caption wraps onto further lines when the page is narrow, instead of being cut: long
// captions stay whole at the smallest window size.
class UmbruchKaestchen : public QCheckBox
{
public:
    explicit UmbruchKaestchen(QWidget* eltern = nullptr);
    explicit UmbruchKaestchen(const QString& text, QWidget* eltern = nullptr);

    // The indicator beside the longest word; the full caption on one line is the size hint.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    // The whole box takes the click, also its second line.
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }

private:
    int textLinks() const;
    QRect textRechteck(int breite) const;
};
