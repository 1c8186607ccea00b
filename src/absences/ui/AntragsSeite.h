#pragma once

#include "core/ui/Seite.h"

// The editor of vacation requests and of leaves of absence: one page class, two kinds.
class AntragsSeite : public Seite
{
    Q_OBJECT
public:
    enum class Art
    {
        Urlaub,
        Freistellung
    };

    AntragsSeite(Art art, const SeitenKontext& kontext, QWidget* eltern = nullptr);
    Art art() const { return m_art; }

private:
    Art m_art;
};
