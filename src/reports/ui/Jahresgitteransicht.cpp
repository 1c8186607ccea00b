#include "Jahresgitteransicht.h"

#include "core/ui/Farben.h"
#include "reports/Jahresgitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int Twips = 15;

} // namespace

Jahresgitteransicht::Jahresgitteransicht(QWidget* eltern) : QAbstractScrollArea(eltern)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont schrift = font();
    schrift.setPointSizeF(8.0);
    setFont(schrift);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    masseBerechnen();
}

void Jahresgitteransicht::setGitter(const Jahresgitter* gitter)
{
    m_gitter = gitter;
    viewport()->update();
}

void Jahresgitteransicht::setGitternetz(bool an)
{
    m_gitternetz = an;
    viewport()->update();
}

void Jahresgitteransicht::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FontChange)
        masseBerechnen();
    QAbstractScrollArea::changeEvent(ereignis);
}

void Jahresgitteransicht::masseBerechnen()
{
    const QFontMetrics fm(font());
    // Widths from the twips of the layout, widened where the font needs more room.
    const int rand = 6;
    int monat = 1000 / Twips;
    for (const QString& name : {QStringLiteral("September "), QStringLiteral("Dezember ")})
        monat = std::max(monat, fm.horizontalAdvance(name) + rand);
    m_breite[0] = monat;
    m_tagesbreiteMin =
        std::max(fm.horizontalAdvance(QStringLiteral("00")), fm.horizontalAdvance(QStringLiteral("4,5"))) + rand;
    m_breite[Jahresgitter::Trennspalte] = 1;
    m_breite[Jahresgitter::Summenspalte] =
        std::max(700 / Twips, fm.horizontalAdvance(QStringLiteral("Summe")) + 2 * rand);
    m_hoehe = fm.height() + 2;
    setFixedHeight(Jahresgitter::Zeilen * m_hoehe + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
    resizeEvent(nullptr);
}

int Jahresgitteransicht::tageBreite() const
{
    return m_breite[1] * 31;
}

void Jahresgitteransicht::resizeEvent(QResizeEvent*)
{
    // The days share what the fixed columns leave, never less than their text needs.
    const int fest = m_breite[0] + m_breite[Jahresgitter::Trennspalte] + m_breite[Jahresgitter::Summenspalte];
    const int tag = std::clamp((viewport()->width() - fest) / 31, m_tagesbreiteMin, 3 * m_tagesbreiteMin);
    for (int s = 1; s <= 31; ++s)
        m_breite[static_cast<std::size_t>(s)] = tag;
    const int sichtbar = std::max(0, viewport()->width() - fest);
    horizontalScrollBar()->setRange(0, std::max(0, tageBreite() - sichtbar));
    horizontalScrollBar()->setPageStep(sichtbar);
    horizontalScrollBar()->setSingleStep(tag);
    viewport()->update();
}

int Jahresgitteransicht::links(int spalte) const
{
    if (spalte == 0)
        return 0;
    if (spalte <= 31)
        return m_breite[0] + (spalte - 1) * m_breite[1] - horizontalScrollBar()->value();
    // Separator and sums follow the days, or stand at the right edge while the days scroll.
    const int rechts = std::min(viewport()->width(), m_breite[0] + tageBreite() + m_breite[Jahresgitter::Trennspalte] +
                                                         m_breite[Jahresgitter::Summenspalte]);
    const int summe = rechts - m_breite[Jahresgitter::Summenspalte];
    return spalte == Jahresgitter::Summenspalte ? summe : summe - m_breite[Jahresgitter::Trennspalte];
}

QRect Jahresgitteransicht::zellenRechteck(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= Jahresgitter::Zeilen || spalte < 0 || spalte >= Jahresgitter::Spalten)
        return {};
    QRect r(links(spalte), zeile * m_hoehe, m_breite[static_cast<std::size_t>(spalte)], m_hoehe);
    if (spalte >= 1 && spalte <= 31) {
        // Days are visible only between the fixed columns.
        const QRect tage(m_breite[0], 0, links(Jahresgitter::Trennspalte) - m_breite[0], viewport()->height());
        r = r.intersected(tage);
    }
    return r;
}

void Jahresgitteransicht::spalteZeigen(int spalte)
{
    if (spalte < 1 || spalte > 31)
        return;
    const int anfang = (spalte - 1) * m_breite[1];
    const int sichtbar = links(Jahresgitter::Trennspalte) - m_breite[0];
    QScrollBar* leiste = horizontalScrollBar();
    if (anfang < leiste->value())
        leiste->setValue(anfang);
    else if (anfang + m_breite[1] > leiste->value() + sichtbar)
        leiste->setValue(anfang + m_breite[1] - sichtbar);
}

QSize Jahresgitteransicht::sizeHint() const
{
    return {m_breite[0] + 31 * m_tagesbreiteMin + m_breite[32] + m_breite[33] + 2 * frameWidth(), height()};
}

QSize Jahresgitteransicht::minimumSizeHint() const
{
    return {m_breite[0] + 7 * m_tagesbreiteMin + m_breite[32] + m_breite[33] + 2 * frameWidth(), height()};
}

void Jahresgitteransicht::paintEvent(QPaintEvent*)
{
    QPainter maler(viewport());
    const QPalette& pal = palette();
    maler.fillRect(viewport()->rect(), farben::ausWert(Jahresgitter::Hintergrund, pal));
    if (!m_gitter)
        return;
    const QFont normal = font();
    QFont fett = normal;
    fett.setBold(true);
    const QColor kopf = pal.color(QPalette::Button);

    auto zeichnen = [&](int z, int s) {
        const QRect r = zellenRechteck(z, s);
        if (r.isEmpty())
            return;
        const Jahresgitter::Zelle& zelle = m_gitter->zelle(z, s);
        const bool fest = z == 0 || s == 0;
        const QColor grund = zelle.farbe == Jahresgitter::Ungesetzt ? kopf : farben::ausWert(zelle.farbe, pal);
        maler.fillRect(r, grund);
        if (m_gitternetz && s != Jahresgitter::Trennspalte) {
            maler.setPen(fest ? QColor(Qt::black) : pal.color(QPalette::Mid));
            maler.drawRect(r.adjusted(0, 0, -1, -1));
        }
        if (zelle.text.isEmpty())
            return;
        // Text stays readable on dark legend colours.
        maler.setPen(grund.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black));
        maler.setFont(zelle.fett ? fett : normal);
        const QRect voll(links(s), z * m_hoehe, m_breite[static_cast<std::size_t>(s)], m_hoehe);
        maler.setClipRect(r);
        const auto ausrichtung = zelle.ausrichtung == Jahresgitter::Ausrichtung::Rechts
                                     ? Qt::AlignRight | Qt::AlignVCenter
                                     : Qt::AlignCenter;
        maler.drawText(voll.adjusted(2, 0, -2, 0), ausrichtung, zelle.text);
        maler.setClipping(false);
    };
    for (int z = 0; z < Jahresgitter::Zeilen; ++z) {
        for (int s = 0; s < Jahresgitter::Spalten; ++s)
            zeichnen(z, s);
    }
}

void Jahresgitteransicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton)
        return;
    const QPoint p = ereignis->position().toPoint();
    for (int z = 0; z < Jahresgitter::Zeilen; ++z) {
        for (int s = 0; s < Jahresgitter::Spalten; ++s) {
            if (zellenRechteck(z, s).contains(p)) {
                emit zelleGeklickt(z, s);
                return;
            }
        }
    }
}
