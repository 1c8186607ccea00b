/*
 * Rebuilds the local current time from its date and time through kodierung::datum.
 */
#include "Uhr.h"

#include "Kodierung.h"

QDateTime SystemUhr::jetzt() const
{
    const QDateTime lokal = QDateTime::currentDateTime();
    return kodierung::datum(lokal.date(), lokal.time());
}
