#include "TopTen.h"

#include "core/Einstellungen.h"

#include <algorithm>
#include <array>

namespace TopTen {

namespace {

const QString Abschnitt = QStringLiteral("TopTen");

QString schluessel(std::size_t i)
{
    return QStringLiteral("TopTen_%1").arg(i);
}

std::array<QString, Anzahl> lesen(const Einstellungen& einstellungen)
{
    std::array<QString, Anzahl> e;
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = einstellungen.EinstellungLesen(Abschnitt, schluessel(i));
    return e;
}

} // namespace

QStringList eintraege(const Einstellungen& einstellungen)
{
    QStringList liste;
    for (const QString& e : lesen(einstellungen)) {
        if (!e.isEmpty())
            liste << e;
    }
    return liste;
}

bool aufnehmen(Einstellungen& einstellungen, const QString& pfad)
{
    std::array<QString, Anzahl> e = lesen(einstellungen);
    if (std::find(e.begin(), e.end(), pfad) != e.end())
        return false; // already listed: the order stays
    std::move_backward(e.begin(), e.end() - 1, e.end());
    e[0] = pfad;
    for (std::size_t i = 0; i < e.size(); ++i)
        einstellungen.EinstellungSchreiben(Abschnitt, schluessel(i), e[i]);
    return true;
}

void loeschen(Einstellungen& einstellungen)
{
    einstellungen.EinstellungLoeschen(Abschnitt);
}

} // namespace TopTen
