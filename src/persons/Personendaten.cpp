#include "Personendaten.h"

#include "Arbeitstage.h"

#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"

namespace {

QDate tag(const QDateTime& datum)
{
    return kodierung::istLeer(datum) ? QDate() : datum.date();
}

} // namespace

Personendaten Personendaten::aus(const PersonDatensatz& satz)
{
    Personendaten d;
    d.name = Crypto::Klartext(satz.Name);
    for (std::size_t i = 0; i < d.daten.size(); ++i)
        d.daten[i] = Crypto::Klartext(i == 6 ? satz.Email : satz.Stammdaten[i]);
    for (std::size_t i = 0; i < d.urlaubsanspruch.size(); ++i)
        d.urlaubsanspruch[i] = kodierung::dezimal(satz.Urlaubsanspruch[i]);
    d.geburtstag = tag(satz.Geburtstag);
    d.beschaeftigtSeit = tag(satz.BeschaeftigtSeit);
    d.vertragBis = tag(satz.VertragBis);
    d.zusatz = kodierung::trimmen(satz.Zusatz);
    d.kontonummer = kodierung::trimmen(satz.Kontonummer);
    d.bankleitzahl = kodierung::trimmen(satz.Bankleitzahl);
    d.bankname = kodierung::trimmen(satz.Bankname);
    d.einzugsermaechtigung = satz.Einzugsermaechtigung;
    d.arbeitstage = Arbeitstage::muster(satz);
    d.datenbankId = satz.DatenbankID;
    d.personNr = satz.PersonNr;
    d.aufnahme = tag(satz.Aufnahme);
    return d;
}
