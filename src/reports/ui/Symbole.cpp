#include "Symbole.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace symbole {

QIcon symbol(int nummer)
{
    // A coloured disc with a letter, drawn once per number.
    struct Bild
    {
        QColor farbe;
        QChar zeichen;
    };
    static const QHash<int, Bild> bilder = {
        {1, {QColor(70, 110, 190), u'P'}},   {2, {QColor(60, 170, 80), u'U'}},  {3, {QColor(40, 80, 200), u'F'}},
        {4, {QColor(210, 90, 90), u'K'}},    {5, {QColor(200, 160, 40), u'i'}}, {6, {QColor(190, 40, 40), u'!'}},
        {7, {QColor(0, 150, 150), u'D'}},    {8, {QColor(150, 110, 30), u'B'}}, {9, {QColor(60, 170, 80), u'U'}},
        {10, {QColor(120, 120, 120), u'#'}}, {11, {QColor(220, 130, 0), u'h'}}, {12, {QColor(90, 90, 160), u'd'}},
        {13, {QColor(200, 0, 0), u'S'}},     {14, {QColor(0, 140, 0), u'+'}},   {15, {QColor(160, 0, 0), u'-'}},
    };
    static QHash<int, QIcon> fertig;
    if (const auto it = fertig.constFind(nummer); it != fertig.constEnd())
        return *it;
    if (!bilder.contains(nummer))
        return {};
    const Bild b = bilder.value(nummer);
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::NoPen);
    maler.setBrush(b.farbe);
    maler.drawEllipse(1, 1, 14, 14);
    QFont schrift = maler.font();
    schrift.setPixelSize(11);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(b.zeichen));
    maler.end();
    const QIcon icon(bild);
    fertig.insert(nummer, icon);
    return icon;
}

QIcon diagramm(int typ)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor blau(40, 110, 200);
    if (typ == 2) {
        maler.setPen(Qt::NoPen);
        maler.setBrush(blau);
        maler.drawPie(QRectF(1, 1, 14, 14), 90 * 16, 270 * 16);
        maler.setBrush(QColor(230, 150, 40));
        maler.drawPie(QRectF(2, 0, 14, 14), 0, 90 * 16);
    } else {
        const int hoehen[] = {6, 11, 8};
        for (int i = 0; i < 3; ++i) {
            const QRectF balken(1 + i * 5, 15 - hoehen[i], 3.5, hoehen[i]);
            if (typ == 1) {
                // A darker side and top give the bar depth.
                maler.setPen(Qt::NoPen);
                maler.setBrush(blau.darker(170));
                maler.drawRect(balken.translated(1.5, -1.5));
            }
            maler.setPen(Qt::NoPen);
            maler.setBrush(blau);
            maler.drawRect(balken);
        }
    }
    maler.end();
    return QIcon(bild);
}

} // namespace symbole
