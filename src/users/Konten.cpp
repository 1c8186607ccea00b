#include "Konten.h"

#include "Rechte.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/LoginZustand.h"

namespace Konten {

namespace {

constexpr int Leseversuche = 3;
constexpr int NamensBreite = 20;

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

// While no administrator exists, the administrator login with an empty name and password succeeds.
bool administratorVorhanden(const KopfDatensatz& kopf)
{
    return !Crypto::Klartext(kopf.AdminName).isEmpty() || !Crypto::Klartext(kopf.AdminKennwort).isEmpty();
}

bool istAdministrator(const DatenZugriff& zugriff)
{
    return zugriff.AktuelleStufe() >= Berechtigung::Administrator;
}

// A refusal for lack of rights: its reason is in Fehlerbeschreibung, and the user sees it as the message.
Ergebnis verweigert(DatenZugriff& zugriff)
{
    zugriff.DatenbankSchliessen();
    return {false, Meldung{Meldung::Art::Information, {}, zugriff.Fehlerbeschreibung()}};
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

QString Anmeldename(const QString& name)
{
    // Letter by letter, so that the name keeps its length: "Weiß" becomes "WEIß", which still equals the
    // stored "Weiß" without case, where "WEISS" would not. A capital the file cannot hold keeps the letter.
    QString oben = name.trimmed();
    for (QChar& c : oben) {
        const QChar gross = c.toUpper();
        if (gross == c || kodierung::textKodieren(QString(gross), 1) != QByteArrayLiteral("?"))
            c = gross;
    }
    return oben;
}

bool NameSpeicherbar(const QString& name)
{
    const QString klar = name.trimmed();
    return Crypto::Klartext(kodierung::textWieGespeichert(Crypto::Verschluesseln(klar), NamensBreite)) == klar;
}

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
    const QString oben = Anmeldename(name);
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

namespace {

// KontoSpeichern after its rights checks; the caller has emptied Fehlerbeschreibung. `nurErsterAdministrator`:
// mode 1 stores only while the header holds no administrator yet. `altesKennwort` (a user changing the own
// account): mode 2 stores only when the slot it changes holds that password, and then the password alone;
// the slot's level and permission stay.
Ergebnis kontoSchreiben(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort, int stufe,
                        SpeicherModus modus, bool persoenlicheDaten, bool nurErsterAdministrator,
                        const std::optional<QString>& altesKennwort)
{
    Ergebnis offen = kopfOeffnen(zugriff, uhr);
    if (!offen.ok)
        return offen;
    // Read again under the header's lock: two accounts stored at once at two workstations both stay.
    const DatenZugriff::Kopfsperre sperre = zugriff.KopfSperren();
    if (!sperre) {
        zugriff.DatenbankSchliessen();
        return {false, std::nullopt};
    }
    KopfDatensatz& kopf = zugriff.kopf();
    const QString klarName = name.trimmed();
    // A name the file changes ("?" for a letter outside its code page) could never log in again.
    if (modus != SpeicherModus::Aendern && !NameSpeicherbar(klarName)) {
        zugriff.DatenbankSchliessen();
        return {false, Meldung{Meldung::Art::Information, {}, UngueltigerName}};
    }

    switch (modus) {
    case SpeicherModus::Administrator:
        // Whoever creates the first administrator may; once there is one, only the administrator.
        if (nurErsterAdministrator && administratorVorhanden(kopf) &&
            !Berechtigung::pruefen(zugriff, Berechtigung::Administrator))
            return verweigert(zugriff);
        kopf.AdminName = Crypto::Verschluesseln(klarName);
        kopf.AdminKennwort = Crypto::Verschluesseln(kennwort);
        zugriff.login() = {stufe, Anmeldename(klarName), true};
        break;
    case SpeicherModus::Aendern: {
        // The administrator names the slot exactly. A user's own account is the one the login check matched:
        // the name without case (the login shows it in capitals), with the old password.
        int gefunden = -1;
        for (int i = 0; i < KopfDatensatz::AnzahlBenutzer && gefunden < 0; ++i) {
            if (altesKennwort ? passt(kopf.BenutzerName[slot(i)], kopf.BenutzerKennwort[slot(i)], klarName,
                                      *altesKennwort)
                              : Crypto::Klartext(kopf.BenutzerName[slot(i)]) == klarName)
                gefunden = i;
        }
        if (gefunden < 0 ||
            (altesKennwort && Crypto::Klartext(kopf.BenutzerKennwort[slot(gefunden)]) != *altesKennwort)) {
            zugriff.DatenbankSchliessen();
            return {false, std::nullopt};
        }
        kopf.BenutzerKennwort[slot(gefunden)] = Crypto::Verschluesseln(kennwort);
        if (!altesKennwort) {
            kopf.BenutzerStufe[slot(gefunden)] = static_cast<quint8>(stufe);
            kopf.BenutzerPersoenlicheDaten[slot(gefunden)] = persoenlicheDaten;
        }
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

} // namespace

Ergebnis KontoSpeichern(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort, int stufe,
                        SpeicherModus modus, bool persoenlicheDaten)
{
    zugriff.FehlerbeschreibungLeeren();
    // Modes 2 and 3 belong to the administrator, checked before the database is opened; mode 1 also to
    // whoever creates the first administrator, which only the header can tell.
    if (modus != SpeicherModus::Administrator && !Berechtigung::pruefen(zugriff, Berechtigung::Administrator))
        return verweigert(zugriff);
    return kontoSchreiben(zugriff, uhr, name, kennwort, stufe, modus, persoenlicheDaten, !istAdministrator(zugriff),
                          std::nullopt);
}

Ergebnis KontoLoeschen(DatenZugriff& zugriff, const Uhr& uhr, const QString& name)
{
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, Berechtigung::Administrator))
        return verweigert(zugriff);
    Ergebnis offen = kopfOeffnen(zugriff, uhr);
    if (!offen.ok)
        return offen;
    const DatenZugriff::Kopfsperre sperre = zugriff.KopfSperren();
    if (!sperre) {
        zugriff.DatenbankSchliessen();
        return {false, std::nullopt};
    }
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
    zugriff.FehlerbeschreibungLeeren();
    if (istAdministrator(zugriff)) {
        return KontoSpeichern(zugriff, uhr, aenderung.name, aenderung.neuesKennwort, aenderung.stufe,
                              SpeicherModus::Aendern, aenderung.persoenlicheDaten);
    }
    // Anybody else changes the own account only, checked before the old password is, so that nobody is
    // logged in as another account on the way.
    if (aenderung.name.trimmed().compare(zugriff.login().benutzerName, Qt::CaseInsensitive) != 0) {
        zugriff.FehlerMerken(QStringLiteral("Keine Berechtigung: ein fremdes Konto ändert nur der Administrator; "
                                            "angemeldet ist \"%1\".")
                                 .arg(zugriff.login().benutzerName));
        return verweigert(zugriff);
    }
    const Ergebnis pruefung = LoginPruefen(zugriff, uhr, aenderung.name, aenderung.altesKennwort, LoginModus::Benutzer);
    if (!pruefung.ok)
        return pruefung;
    // Mode 2 without the administrator's level: the password of the slot checked, nothing else.
    return kontoSchreiben(zugriff, uhr, aenderung.name, aenderung.neuesKennwort, aenderung.stufe,
                          SpeicherModus::Aendern, aenderung.persoenlicheDaten, false, aenderung.altesKennwort);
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
