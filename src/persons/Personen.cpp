#include "Personen.h"

#include "Arbeitstage.h"
#include "Personendaten.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace Personen {

namespace {

// Attempts of a removal when another workstation keeps writing during the copy.
constexpr int EntfernenVersuche = 5;

Meldung hinweis(const QString& text)
{
    return Meldung{Meldung::Art::Information, {}, text};
}

Meldung doppelname(const QString& text)
{
    return Meldung{Meldung::Art::Warnung, QStringLiteral("Doppelname"), text};
}

// Every record from 2 on whose decoded, trimmed name equals `name`, in file order; reads names only.
// False on a read error.
bool alleSuchen(DatenZugriff& zugriff, const QString& name, std::vector<int>& treffer)
{
    const int anzahl = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (!zugriff.PersonFelderLesen(satz, satzfelder::personNamensFelder()))
            return false;
        if (Crypto::Klartext(zugriff.listenPerson().Name) == name)
            treffer.push_back(satz);
    }
    return true;
}

// The first record carrying `name` other than `ausser`: 0 if none, -1 on a read error.
// Administrator setting "Änderung der Personennamen sperren".
constexpr std::size_t NamenGesperrt = 6;

int suchen(DatenZugriff& zugriff, const QString& name, int ausser = 0)
{
    const int anzahl = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (satz == ausser)
            continue;
        if (!zugriff.PersonFelderLesen(satz, satzfelder::personNamensFelder()))
            return -1;
        if (Crypto::Klartext(zugriff.listenPerson().Name) == name)
            return satz;
    }
    return 0;
}

QDateTime datumOderLeer(const QDate& tag)
{
    return kodierung::istLeer(tag) ? kodierung::leeresDatum() : kodierung::datum(tag);
}

QString verschluesselt(const QString& text)
{
    return Crypto::Verschluesseln(kodierung::trimmen(text));
}

// The fields the person pages edit, on create and update alike.
void seitenfelderSetzen(PersonDatensatz& p, const Personendaten& d, const QString& name)
{
    p.Name = Crypto::Verschluesseln(name);
    for (std::size_t i = 0; i < p.Stammdaten.size(); ++i) {
        if (i != 6)
            p.Stammdaten[i] = verschluesselt(d.daten[i]);
    }
    p.Email = verschluesselt(d.daten[6]);
    for (std::size_t i = 0; i < d.urlaubsanspruch.size(); ++i)
        p.Urlaubsanspruch[i] = static_cast<float>(d.urlaubsanspruch[i]);
    p.Zusatz = kodierung::trimmen(d.zusatz);
    p.Einzugsermaechtigung = d.einzugsermaechtigung;
    Arbeitstage::setzen(p, d.arbeitstage);
}

void stempeln(PersonDatensatz& p, const Uhr& uhr, const QString& benutzer)
{
    p.LetzteAenderung = uhr.jetzt();
    p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
}

// The header's user stamp, read again right before it is written; `stufe` is the level of the action it
// belongs to.
bool kopfStempeln(DatenZugriff& zugriff, int stufe, const QString& benutzer, int neuePersonen = 0)
{
    if (!Berechtigung::pruefen(zugriff, stufe))
        return false;
    return zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        kopf.PersonenZaehler += neuePersonen;
        return true;
    }) == DatenZugriff::Aenderung::Ok;
}

// Closes the file and hands back the result: a failure keeps its description in Fehlerbeschreibung.
Ergebnis schliessen(DatenZugriff& zugriff, Ergebnis ergebnis)
{
    zugriff.DatenbankSchliessen();
    return ergebnis;
}

Ergebnis abgelehnt(DatenZugriff& zugriff, Meldung meldung)
{
    Ergebnis e;
    e.meldung = std::move(meldung);
    return schliessen(zugriff, e);
}

bool offenPruefen(DatenZugriff& zugriff)
{
    if (zugriff.istOffen())
        return true;
    zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
    return false;
}

} // namespace

QString NameWieGespeichert(const QString& name)
{
    // Two inputs that differ only beyond the field's width are one name in the file.
    const int breite = satzfelder::personNamensFelder().front().elementGroesse;
    const QByteArray bytes = kodierung::textKodieren(Crypto::Verschluesseln(kodierung::trimmen(name)), breite);
    return Crypto::Klartext(kodierung::textDekodieren(bytes.constData(), breite));
}

Ergebnis PersonAnlegen(DatenZugriff& zugriff, const Personendaten& daten, const Uhr& uhr, const QString& benutzer)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeAnlegen))
        return {};
    // The stored form decides: a name of the scrambler's blank characters reads back as no name at all.
    if (NameWieGespeichert(daten.name).isEmpty())
        return abgelehnt(zugriff, hinweis(QStringLiteral("Geben Sie einen Namen ein.")));
    const std::vector<Ergebnis> ergebnisse = PersonenAnlegen(zugriff, {daten}, uhr, benutzer);
    return ergebnisse.empty() ? Ergebnis{} : ergebnisse.front();
}

std::vector<Ergebnis> PersonenAnlegen(DatenZugriff& zugriff, const std::vector<Personendaten>& liste, const Uhr& uhr,
                                      const QString& benutzer)
{
    std::vector<Ergebnis> ergebnisse;
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeAnlegen) || !offenPruefen(zugriff)) {
        zugriff.DatenbankSchliessen();
        return ergebnisse;
    }
    static const auto felder = satzfelder::personFeldauswahl({"Name", "PersonNr"});
    std::size_t i = 0;
    while (i < liste.size()) {
        if (!Berechtigung::pruefen(zugriff, StufeAnlegen))
            break;
        // The names, the record and the numbers under the header's lock: two workstations creating at once
        // never share a record, a number or a name. One look at the names serves a batch of new persons.
        const DatenZugriff::Kopfsperre sperre = zugriff.KopfSperren();
        if (!sperre)
            break;
        QSet<QString> namen;
        // A person written by a creator that died before it raised the counter keeps its number as well.
        qint32 hoechste = zugriff.kopf().PersonenZaehler;
        bool lesefehler = false;
        const int saetze = zugriff.AnzahlSaetze();
        for (int satz = 2; satz <= saetze && !lesefehler; ++satz) {
            lesefehler = !zugriff.PersonFelderLesen(satz, felder);
            namen.insert(Crypto::Klartext(zugriff.listenPerson().Name));
            hoechste = std::max(hoechste, zugriff.listenPerson().PersonNr);
        }
        if (lesefehler)
            break;
        bool fehler = false;
        for (const std::size_t ende = std::min(liste.size(), i + AnlegenJeSperre); i < ende && !fehler; ++i) {
            const Personendaten& daten = liste[i];
            const QString name = kodierung::trimmen(daten.name);
            const QString gespeichert = NameWieGespeichert(name);
            Ergebnis e;
            if (gespeichert.isEmpty()) {
                e.meldung = hinweis(QStringLiteral("Geben Sie einen Namen ein."));
            } else if (namen.contains(gespeichert)) {
                e.meldung = doppelname(QStringLiteral("Die Person %1 ist bereit in der Datenbank. Der Name kann nicht "
                                                      "mehrmals vergeben werden!")
                                           .arg(gespeichert));
            }
            if (e.meldung) {
                ergebnisse.push_back(e);
                continue;
            }
            if (hoechste == std::numeric_limits<qint32>::max()) {
                zugriff.FehlerMerken(QStringLiteral("Der Personenzähler der Datenbank ist erschöpft."));
                fehler = true;
                break;
            }
            KopfDatensatz& kopf = zugriff.kopf();
            // A default record is the cleared one: every entry list free, SperrenVerwenden 1.
            PersonDatensatz p;
            p.DatenbankID = kopf.DatenbankID;
            p.PersonNr = hoechste + 1;
            seitenfelderSetzen(p, daten, name);
            p.Geburtstag = datumOderLeer(daten.geburtstag);
            p.BeschaeftigtSeit = datumOderLeer(daten.beschaeftigtSeit);
            p.VertragBis = datumOderLeer(daten.vertragBis);
            p.Aufnahme = kodierung::datum(uhr.heute());
            // Stored as typed on creation.
            p.Kontonummer = daten.kontonummer;
            p.Bankleitzahl = daten.bankleitzahl;
            p.Bankname = daten.bankname;
            stempeln(p, uhr, benutzer);
            // The person whole first; the counter only follows a record that is there.
            e.satz = zugriff.PersonAnhaengen(sperre, p);
            if (e.satz == 0) {
                fehler = true;
                break;
            }
            ++hoechste;
            namen.insert(gespeichert);
            e.ok = true;
            ergebnisse.push_back(e);
            kopf.PersonenZaehler = hoechste;
            kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
            if (!zugriff.KopfSchreiben())
                fehler = true;
        }
        if (fehler)
            break;
    }
    zugriff.DatenbankSchliessen();
    return ergebnisse;
}

std::optional<Personendaten> PersonLaden(DatenZugriff& zugriff, const QString& name)
{
    std::optional<Personendaten> daten;
    if (!offenPruefen(zugriff))
        return daten;
    const int satz = suchen(zugriff, kodierung::trimmen(name));
    if (satz > 0 && zugriff.PersonLesen(satz)) {
        daten = Personendaten::aus(zugriff.person());
        daten->stand = Stand(zugriff.person());
    }
    zugriff.DatenbankSchliessen();
    return daten;
}

Ergebnis PersonAendern(DatenZugriff& zugriff, const QString& alterName, const Personendaten& daten, const Uhr& uhr,
                       const QString& benutzer, const QByteArray& geladen)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeAendern))
        return {};
    const QString neuerName = kodierung::trimmen(daten.name);
    const QString gespeichert = NameWieGespeichert(neuerName);
    if (gespeichert.isEmpty())
        return abgelehnt(zugriff, hinweis(QStringLiteral("Geben Sie einen Namen ein.")));
    if (!offenPruefen(zugriff))
        return {};

    const int satz = suchen(zugriff, kodierung::trimmen(alterName));
    if (satz < 0)
        return schliessen(zugriff, {});
    if (satz == 0) {
        return abgelehnt(
            zugriff, hinweis(QStringLiteral("Die Person wurde nicht mehr gefunden, Daten werden nicht übernommen.")));
    }
    const int anderer = suchen(zugriff, gespeichert, satz);
    if (anderer < 0)
        return schliessen(zugriff, {});
    if (anderer > 0) {
        return abgelehnt(zugriff, doppelname(QStringLiteral("Der Name \"%1\" ist bereit in der Datenbank vorhanden. "
                                                            "Ein Name kann nicht mehrmals vergeben werden!")
                                                 .arg(gespeichert)));
    }

    // Changed under the record's lock, read again there: what another workstation wrote meanwhile in the
    // fields this page does not show stays.
    std::optional<Meldung> abgewiesen;
    bool geaendert = false;
    const DatenZugriff::Aenderung a = zugriff.SatzAendern(satz, [&](PersonDatensatz& p) {
        if (Crypto::Klartext(p.Name) != kodierung::trimmen(alterName)) {
            abgewiesen =
                hinweis(QStringLiteral("Die Person wurde nicht mehr gefunden, Daten werden nicht übernommen."));
            return false;
        }
        if (!geladen.isEmpty() && Stand(p) != geladen) {
            geaendert = true;
            return false;
        }
        // The administrator can lock the names; the page shows the name read-only then, and no other way renames.
        if (zugriff.kopf().AdminOptionen[NamenGesperrt] != 0 && Crypto::Klartext(p.Name) != gespeichert) {
            abgewiesen = hinweis(QStringLiteral("Die Änderung der Personennamen ist gesperrt, Daten werden nicht "
                                                "übernommen."));
            return false;
        }
        seitenfelderSetzen(p, daten, neuerName);
        p.Kontonummer = kodierung::trimmen(daten.kontonummer);
        p.Bankleitzahl = kodierung::trimmen(daten.bankleitzahl);
        p.Bankname = kodierung::trimmen(daten.bankname);
        // An empty date field keeps the stored date.
        if (!kodierung::istLeer(daten.geburtstag))
            p.Geburtstag = kodierung::datum(daten.geburtstag);
        if (!kodierung::istLeer(daten.beschaeftigtSeit))
            p.BeschaeftigtSeit = kodierung::datum(daten.beschaeftigtSeit);
        if (!kodierung::istLeer(daten.vertragBis))
            p.VertragBis = kodierung::datum(daten.vertragBis);
        stempeln(p, uhr, benutzer);
        return true;
    });
    if (abgewiesen)
        return abgelehnt(zugriff, *abgewiesen);
    if (geaendert) {
        zugriff.FehlerMerken(QStringLiteral("Die Daten wurden inzwischen an einem anderen Arbeitsplatz geändert."));
        Ergebnis e;
        e.geaendert = true;
        return schliessen(zugriff, e);
    }
    if (a != DatenZugriff::Aenderung::Ok || !kopfStempeln(zugriff, StufeAendern, benutzer))
        return schliessen(zugriff, {});
    Ergebnis ergebnis;
    ergebnis.ok = true;
    ergebnis.satz = satz;
    ergebnis.stand = Stand(zugriff.person());
    return schliessen(zugriff, ergebnis);
}

QByteArray Stand(const PersonDatensatz& p)
{
    // What the person pages show: the name, the master and bank data, the entitlement, the working days.
    return satzfelder::stand(p, {"Name", "Stammdaten", "Email", "Urlaubsanspruch", "Geburtstag", "BeschaeftigtSeit",
                                 "VertragBis", "Zusatz", "Kontonummer", "Bankleitzahl", "Bankname",
                                 "Einzugsermaechtigung", "Arbeitstage", "Halbtag"});
}

Ergebnis PersonEntfernen(DatenZugriff& zugriff, const QString& name, const QString& benutzer)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeEntfernen))
        return {};
    const QString gesucht = kodierung::trimmen(name);
    for (int versuch = 1; versuch <= EntfernenVersuche; ++versuch) {
        if (versuch > 1) {
            const DatenZugriff::OeffnenErgebnis offen = zugriff.DatenbankOeffnen();
            if (!offen.ok()) {
                zugriff.FehlerMerken(offen.meldung);
                return {};
            }
        }
        if (!offenPruefen(zugriff))
            return {};
        // A first look without any lock: nothing is rewritten for a name that is not there.
        std::vector<int> treffer;
        if (!alleSuchen(zugriff, gesucht, treffer))
            return schliessen(zugriff, {});
        if (treffer.empty()) {
            zugriff.FehlerMerken(gesucht.isEmpty()
                                     ? QStringLiteral("Es gibt keinen Datensatz ohne Namen.")
                                     : QStringLiteral("Die Person \"%1\" wurde nicht gefunden.").arg(gesucht));
            return schliessen(zugriff, {});
        }
        if (!Berechtigung::pruefen(zugriff, StufeEntfernen))
            return schliessen(zugriff, {});

        // The records are chosen again under the lock of every record, which the whole rewrite holds: no save
        // of another workstation falls between the copy and the replacement.
        std::vector<int> weglassen;
        const auto art = zugriff.SaetzeEntfernen(
            [&](int satz, const QString& gespeicherterName) {
                if (Crypto::Klartext(gespeicherterName) != gesucht)
                    return false;
                weglassen.push_back(satz);
                return true;
            },
            [&](KopfDatensatz& kopf) { kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer); });
        if (art == DatenZugriff::Neuschreiben::Ok) {
            Ergebnis ergebnis;
            ergebnis.satz = weglassen.empty() ? 0 : weglassen.front();
            ergebnis.ok = weglassen.size() == 1;
            if (weglassen.empty()) {
                zugriff.FehlerMerken(QStringLiteral("Die Person \"%1\" wurde nicht gefunden.").arg(gesucht));
            } else if (!ergebnis.ok) {
                zugriff.FehlerMerken(
                    QStringLiteral("Es wurden %1 Datensätze entfernt, nicht genau einer.").arg(weglassen.size()));
            }
            return ergebnis;
        }
        zugriff.DatenbankSchliessen();
        if (art == DatenZugriff::Neuschreiben::Fehler)
            return {};
    }
    zugriff.FehlerMerken(QStringLiteral("Die Datenbank wurde während des Entfernens immer wieder an einem anderen "
                                        "Arbeitsplatz neu geschrieben; die Person wurde nicht entfernt."));
    return {};
}

} // namespace Personen
