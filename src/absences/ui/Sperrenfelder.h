#pragma once

#include "absences/Sperrliste.h"

#include <QWidget>

#include <array>

class Datumsfeld;
class QCheckBox;

// The 20 block ranges in two columns of ten and the switch "Sperren verwenden", shared by the person
// page and the dialog of the general blocks.
class Sperrenfelder : public QWidget
{
    Q_OBJECT
public:
    explicit Sperrenfelder(QWidget* eltern = nullptr);

    Sperrliste liste() const;
    void anzeigen(const Sperrliste& liste);
    void leeren();
    Datumsfeld* von(int i) const { return m_von[static_cast<std::size_t>(i)]; }
    Datumsfeld* bis(int i) const { return m_bis[static_cast<std::size_t>(i)]; }
    QCheckBox* schalter() const { return m_schalter; }

signals:
    // A date field was clicked: block i, its end field when `ende`.
    void datumGeklickt(int i, bool ende);
    // A key was pressed in one of the date fields.
    void tasteGedrueckt();
    // The switch was clicked by the user.
    void schalterGeklickt();

private:
    void endenFaerben();

    std::array<Datumsfeld*, Sperrliste::Anzahl> m_von{};
    std::array<Datumsfeld*, Sperrliste::Anzahl> m_bis{};
    QCheckBox* m_schalter;
};
