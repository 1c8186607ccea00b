#pragma once

#include <QDate>

#include <array>

// The 20 vacation blocks of one person or of the header as the block editors show them: a null date
// is an empty field. `verwenden` is the switch "Sperren verwenden".
struct Sperrliste
{
    static constexpr int Anzahl = 20;

    std::array<QDate, Anzahl> von;
    std::array<QDate, Anzahl> bis;
    bool verwenden = false;
};
