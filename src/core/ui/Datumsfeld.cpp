/*
 * A read-only line edit that keeps its own QDate and shows it as "dd.MM.yyyy". A left click while
 * enabled, Space and Enter each emit geklickt so the owner can open a picker; any other key that
 * produces text emits tasteGedrueckt before the line edit handles it.
 */
#include "Datumsfeld.h"

#include "core/Kodierung.h"

#include <QKeyEvent>
#include <QMouseEvent>

Datumsfeld::Datumsfeld(QWidget* eltern) : QLineEdit(eltern)
{
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
}

void Datumsfeld::setDatum(const QDate& datum)
{
    // An invalid or empty-marker date is kept as null, so datum() never returns the marker.
    m_datum = datum.isValid() && !kodierung::istLeer(datum) ? datum : QDate();
    setText(m_datum.isValid() ? m_datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

void Datumsfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLineEdit::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && isEnabled())
        emit geklickt();
}

void Datumsfeld::keyPressEvent(QKeyEvent* ereignis)
{
    // Space or Enter open the choice for those who work with the keyboard.
    if (ereignis->key() == Qt::Key_Space || ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        emit geklickt();
        return;
    }
    if (!ereignis->text().isEmpty())
        emit tasteGedrueckt();
    QLineEdit::keyPressEvent(ereignis);
}
