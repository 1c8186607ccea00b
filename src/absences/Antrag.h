#pragma once

#include <QDate>
#include <QString>

// One entry of the working copy of a page: a vacation request or a leave. A null date is an empty
// field (the file's empty date).
struct Antrag
{
    QDate von;
    QDate bis;
    double tage = 0.0;
    QString text; // cost bearer or reason, trimmed
    bool genehmigt = false;
    bool quittiert = false;

    // Cleaning counts an entry as empty by its two dates alone.
    bool leer() const { return von.isNull() && bis.isNull(); }
    bool operator==(const Antrag&) const = default;
};
