#include "Konten.h"

#include "Rechte.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/LoginZustand.h"

namespace Konten {

namespace {

constexpr int Leseversuche = 3;

bool passt(const QString& gespeichertName, const QString& gespeichertKennwort, const QString& name,
           const QString& kennwort)
{
    return Crypto::Klartext(gespeichertName).compare(name.trimmed(), Qt::CaseInsensitive) == 0 &&
           Crypto::Klartext(gespeichertKennwort) == kennwort;
}

std::size_t slot(int i)
{
    return static_cast<std::size_t>(i);
}

// Opens the database and reads the header, refreshing the connection before each further attempt.
Ergebnis kopfOeffnen(DatenZugriff& zugriff, const Uhr& uhr)
{
    for (int versuch = 0; versuch < Leseversuche; ++versuch) {
        const Rechte::Oeffnung o = Rechte::DatenbankOeffnen(zugriff, uhr);
        if (!o.ok)
            return {false, o.meldung};
        if (zugriff.KopfLesen())
            return {true, std::nullopt};
    }
    zugriff.DatenbankSchliessen();
    return {false, std::nullopt};
}

Ergebnis schreiben(DatenZugriff& zugriff)
{
    KopfDatensatz& kopf = zugriff.kopf();
    kopf.LetzterBenutzer = Crypto::Verschluesseln(zugriff.login().benutzerName);
    const bool ok = zugriff.KopfSchreiben();
    zugriff.DatenbankSchliessen();
    return {ok, std::nullopt};
}

} // namespace

Ergebnis LoginPruefen(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort,
                      LoginModus modus)
{
    const Rechte::Oeffnung o = Rechte::DatenbankOeffnen(zugriff, uhr);
    if (!o.ok || zugriff.AktuelleStufe() == -2) {
        zugriff.DatenbankSchliessen();
        return {false, o.meldung};
    }
    const KopfDatensatz kopf = zugriff.kopf();
    zugriff.DatenbankSchliessen();

    LoginZustand& login = zugriff.login();
    const QString oben = name.trimmed().toUpper();
    const bool leer = name.trimmed().isEmpty();
    const bool admin = passt(kopf.AdminName, kopf.AdminKennwort, name, kennwort);

    switch (modus) {
    case LoginModus::Administrator:
        if (!admin) {
            login.stufe = 0;
            return {false, std::nullopt};
        }
        // An empty check answers only whether an administrator exists; it changes nothing.
        if (!leer)
            login = {10, oben, true};
        return {true, std::nullopt};
    case LoginModus::Zustand: {
        if (login.stufe > 0)
            return {true, std::nullopt};
        int treffer = 0;
        for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i)
            treffer += passt(kopf.BenutzerName[slot(i)], kopf.BenutzerKennwort[slot(i)], name, kennwort) ? 1 : 0;
        if (treffer == KopfDatensatz::AnzahlBenutzer)
            login = {8, QStringLiteral("(nicht vorhanden)"), true};
        else
            login = {-1, QStringLiteral("(kein Login)"), false};
        return {true, std::nullopt};
    }
    case LoginModus::Benutzer:
        break;
    }

    if (admin) {
        if (!leer)
            login = {10, oben, true};
        return {true, std::nullopt};
    }
    for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i) {
        if (!passt(kopf.BenutzerName[slot(i)], kopf.BenutzerKennwort[slot(i)], name, kennwort))
            continue;
        // An administrator who verifies a user's credentials stays administrator.
        if (!leer && login.stufe != 10) {
            const int stufe = kopf.BenutzerStufe[slot(i)];
            login = {stufe, oben, stufe > 5 || kopf.BenutzerPersoenlicheDaten[slot(i)]};
        }
        return {true, std::nullopt};
    }
    login.stufe = 0;
    return {false, std::nullopt};
}

Ergebnis KontoSpeichern(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort, int stufe,
                        SpeicherModus modus, bool persoenlicheDaten)
{
    zugriff.FehlerbeschreibungLeeren();
    Ergebnis offen = kopfOeffnen(zugriff, uhr);
    if (!offen.ok)
        return offen;
    KopfDatensatz& kopf = zugriff.kopf();
    const QString klarName = name.trimmed();

    switch (modus) {
    case SpeicherModus::Administrator:
        kopf.AdminName = Crypto::Verschluesseln(klarName);
        kopf.AdminKennwort = Crypto::Verschluesseln(kennwort);
        zugriff.login() = {stufe, klarName.toUpper(), true};
        break;
    case SpeicherModus::Aendern: {
        int gefunden = -1;
        for (int i = 0; i < KopfDatensatz::AnzahlBenutzer && gefunden < 0; ++i) {
            if (Crypto::Klartext(kopf.BenutzerName[slot(i)]) == klarName)
                gefunden = i;
        }
        if (gefunden < 0) {
            zugriff.DatenbankSchliessen();
            return {false, std::nullopt};
        }
        kopf.BenutzerKennwort[slot(gefunden)] = Crypto::Verschluesseln(kennwort);
        kopf.BenutzerStufe[slot(gefunden)] = static_cast<quint8>(stufe);
        kopf.BenutzerPersoenlicheDaten[slot(gefunden)] = persoenlicheDaten;
        break;
    }
    case SpeicherModus::Neu: {
        // Every slot is compared, also those after a free one, so that no name is stored twice.
        int frei = -1;
        for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i) {
            const QString vorhanden = Crypto::Klartext(kopf.BenutzerName[slot(i)]);
            if (vorhanden.isEmpty()) {
                if (frei < 0)
                    frei = i;
            } else if (vorhanden == klarName) {
                zugriff.DatenbankSchliessen();
                return {false, Meldung{Meldung::Art::Information,
                                       {},
                                       QStringLiteral("Es existiert bereits ein Benutzer mit diesem Namen.")}};
            }
        }
        if (frei < 0) {
            zugriff.DatenbankSchliessen();
            return {false, std::nullopt};
        }
        kopf.BenutzerName[slot(frei)] = Crypto::Verschluesseln(klarName);
        kopf.BenutzerKennwort[slot(frei)] = Crypto::Verschluesseln(kennwort);
        kopf.BenutzerStufe[slot(frei)] = static_cast<quint8>(stufe);
        kopf.BenutzerPersoenlicheDaten[slot(frei)] = persoenlicheDaten;
        break;
    }
    }
    return schreiben(zugriff);
}

Ergebnis KontoLoeschen(DatenZugriff& zugriff, const Uhr& uhr, const QString& name)
{
    zugriff.FehlerbeschreibungLeeren();
    Ergebnis offen = kopfOeffnen(zugriff, uhr);
    if (!offen.ok)
        return offen;
    KopfDatensatz& kopf = zugriff.kopf();
    for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i) {
        if (Crypto::Klartext(kopf.BenutzerName[slot(i)]) == name) {
            kopf.BenutzerName[slot(i)].clear();
            kopf.BenutzerKennwort[slot(i)].clear();
        }
    }
    return schreiben(zugriff);
}

Ergebnis KontoAendern(DatenZugriff& zugriff, const Uhr& uhr, const Kontoaenderung& aenderung)
{
    if (zugriff.AktuelleStufe() != 10) {
        const Ergebnis pruefung =
            LoginPruefen(zugriff, uhr, aenderung.name, aenderung.altesKennwort, LoginModus::Benutzer);
        if (!pruefung.ok)
            return pruefung;
    }
    return KontoSpeichern(zugriff, uhr, aenderung.name, aenderung.neuesKennwort, aenderung.stufe,
                          SpeicherModus::Aendern, aenderung.persoenlicheDaten);
}

std::vector<Benutzerzeile> BenutzerListeLaden(DatenZugriff& zugriff, const Uhr& uhr)
{
    std::vector<Benutzerzeile> zeilen;
    if (zugriff.AktuelleStufe() != 10 || !Rechte::DatenbankOeffnen(zugriff, uhr).ok)
        return zeilen;
    const KopfDatensatz kopf = zugriff.kopf();
    zugriff.DatenbankSchliessen();
    for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i) {
        const QString name = Crypto::Klartext(kopf.BenutzerName[slot(i)]);
        if (name.isEmpty())
            continue;
        const int stufe = kopf.BenutzerStufe[slot(i)];
        const bool einsicht = stufe > 5 || kopf.BenutzerPersoenlicheDaten[slot(i)];
        zeilen.push_back({name, stufe, einsicht ? QStringLiteral("Ja") : QStringLiteral("Nein")});
    }
    return zeilen;
}

void LoginZuruecksetzen(DatenZugriff& zugriff)
{
    zugriff.login() = LoginZustand{};
    zugriff.person() = PersonDatensatz{};
}

} // namespace Konten
