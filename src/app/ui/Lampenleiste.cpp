#include "Lampenleiste.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include <algorithm>

namespace {

struct Lampe
{
    const char* tag;
    int gruppe; // navigation target of a click; 0 for none
    int punkt;
};

constexpr std::array<Lampe, Lampenleiste::Anzahl> Lampen = {{{"Erstaufnahme", 2, 1},
                                                             {"Änderung", 2, 2},
                                                             {"Urlaubsperren", 2, 4},
                                                             {"Urlaub", 3, 1},
                                                             {"Freistellungen", 3, 2},
                                                             {"Fortbildungen", 4, 1},
                                                             {"Dienstreise", 4, 2},
                                                             {"Krankenschein", 4, 3},
                                                             {"Rote Liste", 4, 4},
                                                             {"Termin", 6, 2},
                                                             {"Überstunden", 0, 0}}};

} // namespace

Lampenleiste::Lampenleiste(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("Lampenleiste"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    m_einzug = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    l->addSpacerItem(m_einzug);
    for (std::size_t i = 0; i < Lampen.size(); ++i) {
        auto* lampe = new KontrollLampe(static_cast<int>(i), QString::fromUtf8(Lampen[i].tag));
        m_lampen[i] = lampe;
        connect(lampe, &KontrollLampe::geklickt, this, [this](int index) {
            const Lampe& ziel = Lampen[static_cast<std::size_t>(index)];
            if (ziel.gruppe > 0)
                emit abschnittGewaehlt(ziel.gruppe, ziel.punkt);
        });
        l->addWidget(lampe);
    }
    l->addStretch(1);
}

void Lampenleiste::setZustand(int index, KontrollLampe::Zustand zustand)
{
    if (index >= 0 && index < Anzahl)
        m_lampen[static_cast<std::size_t>(index)]->setZustand(zustand);
}

KontrollLampe::Zustand Lampenleiste::zustand(int index) const
{
    if (index < 0 || index >= Anzahl)
        return KontrollLampe::Zustand::Grau;
    return m_lampen[static_cast<std::size_t>(index)]->zustand();
}

void Lampenleiste::alleGrau()
{
    for (KontrollLampe* l : m_lampen)
        l->setZustand(KontrollLampe::Zustand::Grau);
}

bool Lampenleiste::LampenGesichert(int von, int bis) const
{
    for (int i = std::max(0, von); i <= std::min(bis, Anzahl - 1); ++i) {
        if (zustand(i) == KontrollLampe::Zustand::Gelb)
            return false;
    }
    return true;
}

void Lampenleiste::setLampenSichtbar(bool sichtbar)
{
    for (KontrollLampe* l : m_lampen)
        l->setVisible(sichtbar);
}

void Lampenleiste::setEinzug(int pixel)
{
    m_einzug->changeSize(pixel, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    layout()->invalidate();
}
