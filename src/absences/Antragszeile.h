#pragma once

#include <QString>

// One row of a page as its controls hold it: the date fields "dd.MM.yyyy" or empty, the day field as
// typed (decimal comma or point), the text, and the two boxes.
struct Antragszeile
{
    QString von;
    QString bis;
    QString tage;
    QString text;
    bool genehmigt = false;
    bool quittiert = false;

    bool operator==(const Antragszeile&) const = default;
};
