#pragma once

#include "core/Einstellungen.h"

#include <QDate>
#include <QString>

// What the date picker needs to know of the field that opens it.
struct Datumsanfrage
{
    // The field's name, e.g. "txt_UrlaubBis(3)".
    QString elementName{};
    // The field's date; for an empty field null, or the day its opener wants the calendar to start on.
    QDate start{};
    // An end field: the date of its entry's start field (null while that is empty). Null for every other field.
    QDate von{};
    // Days after `von` that an empty end field is proposed (the main window's "Combo_TageVor").
    int tageVor = 0;
};

// "Combo_TageVor" as the list shows it now: the list stores every change at once.
inline int vorgeschlageneTage(const Einstellungen& einstellungen)
{
    return einstellungen.zahl(QStringLiteral("Tools"), QStringLiteral("Combo_TageVor"), 0);
}
