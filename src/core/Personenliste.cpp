#include "Personenliste.h"

#include "Crypto.h"
#include "DatenZugriff.h"

QString PersonEintrag::zweiteSpalte(int auswahl) const
{
    switch (auswahl) {
    case 0:
        return arbeitsplatz;
    case 1:
        return kostenstelle;
    case 2:
        return QStringLiteral("ID ") + QString::number(personNr);
    case 3:
        return personalnummer;
    case 4:
        return wohnort;
    default:
        return {};
    }
}

namespace Personenliste {

std::vector<PersonEintrag> lesen(DatenZugriff& zugriff)
{
    std::vector<PersonEintrag> personen;
    const int anzahl = zugriff.AnzahlSaetze();
    personen.reserve(static_cast<std::size_t>(std::max(0, anzahl - 1)));
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (!zugriff.PersonListenfelderLesen(satz))
            break;
        const PersonDatensatz& p = zugriff.listenPerson();
        PersonEintrag e;
        e.satz = satz;
        e.name = Crypto::Klartext(p.Name);
        e.personNr = p.PersonNr;
        e.datenbankId = p.DatenbankID;
        e.arbeitsplatz = Crypto::Klartext(p.Stammdaten[8]);
        e.kostenstelle = Crypto::Klartext(p.Stammdaten[0]);
        e.personalnummer = Crypto::Klartext(p.Stammdaten[1]);
        e.wohnort = Crypto::Klartext(p.Stammdaten[4]);
        personen.push_back(std::move(e));
    }
    return personen;
}

} // namespace Personenliste
