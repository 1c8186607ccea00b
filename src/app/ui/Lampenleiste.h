#pragma once

#include "core/ui/KontrollLampe.h"

#include <QWidget>

#include <array>

class QSpacerItem;

// The eleven status lamps along the bottom of the main window, one per input section.
class Lampenleiste : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Anzahl = 11;

    explicit Lampenleiste(QWidget* eltern = nullptr);

    void setZustand(int index, KontrollLampe::Zustand zustand);
    KontrollLampe::Zustand zustand(int index) const;
    void alleGrau();
    // True when none of the lamps from..to is yellow.
    bool LampenGesichert(int von, int bis) const;
    void setLampenSichtbar(bool sichtbar);
    // Room before lamp 0, so that the lamps start where the pages start.
    void setEinzug(int pixel);

signals:
    // A lamp with a section was clicked: the navigation position of that section.
    void abschnittGewaehlt(int gruppe, int punkt);

private:
    std::array<KontrollLampe*, Anzahl> m_lampen{};
    QSpacerItem* m_einzug = nullptr;
};
