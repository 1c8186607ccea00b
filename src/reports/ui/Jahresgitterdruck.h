#pragma once

#include "reports/Auswertung.h"

#include <QWidget>

#include <array>

class Jahresgitter;
class QLabel;

// "Auswertung drucken": the year grid of the evaluation copied cell by cell onto a fixed page with its
// caption and the colour legend. Never shown, only printed.
class Jahresgitterdruck : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BreiteTwips = 9645;
    static constexpr int HoeheTwips = 5385;

    explicit Jahresgitterdruck(QWidget* eltern = nullptr);

    // Cells from the grid (texts and colours; borders only with `gitternetz`), February 29 only in a leap
    // year, the legend's colours and the caption.
    void uebernehmen(const Jahresgitter& gitter, const Auswertung::Legende& legende, const QString& beschriftung,
                     bool gitternetz);

    // The cell of day `tag` in month `monat` (1-based); null where the month has no such day.
    QLabel* zelle(int monat, int tag) const;

private:
    std::array<std::array<QLabel*, 31>, 12> m_zellen{};
    std::array<QLabel*, 7> m_legende{};
    QLabel* m_name;
};
