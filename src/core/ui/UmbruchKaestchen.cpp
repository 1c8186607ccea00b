#include "UmbruchKaestchen.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int Ausrichtung = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

UmbruchKaestchen::UmbruchKaestchen(QWidget* eltern) : QCheckBox(eltern)
{
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

UmbruchKaestchen::UmbruchKaestchen(const QString& text, QWidget* eltern) : UmbruchKaestchen(eltern)
{
    setText(text);
}

int UmbruchKaestchen::textLinks() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).left() + 1;
}

QRect UmbruchKaestchen::textRechteck(int breite) const
{
    const int links = textLinks();
    return fontMetrics().boundingRect(QRect(links, 0, std::max(1, breite - links), 100000), Ausrichtung, text());
}

QSize UmbruchKaestchen::minimumSizeHint() const
{
    int wort = 0;
    for (const QString& w : text().split(u' ', Qt::SkipEmptyParts))
        wort = std::max(wort, fontMetrics().horizontalAdvance(w));
    return {textLinks() + wort + 2, QCheckBox::minimumSizeHint().height()};
}

int UmbruchKaestchen::heightForWidth(int breite) const
{
    return std::max(QCheckBox::sizeHint().height(), textRechteck(breite).height() + 2);
}

void UmbruchKaestchen::paintEvent(QPaintEvent*)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator stands beside the first line.
    QStyleOptionButton anzeiger = option;
    anzeiger.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    anzeiger.rect.moveTop(std::max(0, (fontMetrics().height() + 2 - anzeiger.rect.height()) / 2));
    maler.drawPrimitive(QStyle::PE_IndicatorCheckBox, anzeiger);
    const QRect text = textRechteck(width()).translated(0, 1);
    maler.drawItemText(text, Ausrichtung, palette(), isEnabled(), QCheckBox::text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = text.adjusted(-1, 0, 1, 0);
        maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}
