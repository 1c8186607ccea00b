#pragma once

#include "core/ui/Seite.h"

// The four entry lists of a person (trainings, business trips, sick notes, red list): one page class
// driven by the description of each list.
class ListenSeite : public Seite
{
    Q_OBJECT
public:
    enum class Art
    {
        Fortbildung,
        Dienstreise,
        Krankenschein,
        RoteListe
    };

    ListenSeite(Art art, const SeitenKontext& kontext, QWidget* eltern = nullptr);
    Art art() const { return m_art; }

private:
    Art m_art;
};
