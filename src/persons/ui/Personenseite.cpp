#include "Personenseite.h"

#include "core/Uhr.h"

#include <QFrame>
#include <QScrollArea>

namespace personenseite {

QWidget* rollbar(QWidget* inhalt)
{
    auto* rahmen = new QScrollArea;
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    rahmen->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rahmen->setWidget(inhalt);
    return rahmen;
}

QDate datumStart(const QDate& feld, int index, const Uhr& uhr)
{
    if (feld.isValid())
        return feld;
    const QDate heute = uhr.heute();
    return index == 2 ? heute.addYears(1) : heute.addYears(-25);
}

} // namespace personenseite
