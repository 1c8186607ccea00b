#include "Anmeldung.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"

namespace Anmeldung {

void ZustandAktualisieren(LoginZustand& login, const KopfDatensatz& kopf)
{
    if (login.stufe > 0)
        return;
    int frei = 0;
    for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (Crypto::Klartext(kopf.BenutzerName[u]).isEmpty() && Crypto::Klartext(kopf.BenutzerKennwort[u]).isEmpty())
            ++frei;
    }
    if (frei == KopfDatensatz::AnzahlBenutzer)
        login = {8, QStringLiteral("(nicht vorhanden)"), true};
    else
        login = {-1, QStringLiteral("(kein Login)"), false};
}

bool ZustandAktualisieren(DatenZugriff& zugriff)
{
    const auto offen = zugriff.DatenbankOeffnen();
    if (!offen.ok() || zugriff.AktuelleStufe() == -2) {
        zugriff.DatenbankSchliessen();
        return false;
    }
    ZustandAktualisieren(zugriff.login(), zugriff.kopf());
    zugriff.DatenbankSchliessen();
    return true;
}

} // namespace Anmeldung
