#include "Personen.h"

#include "Arbeitstage.h"
#include "Personendaten.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Exklusivsperre.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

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
    if (!Berechtigung::pruefen(zugriff, stufe) || !zugriff.KopfLesen())
        return false;
    zugriff.kopf().LetzterBenutzer = Crypto::Verschluesseln(benutzer);
    zugriff.kopf().PersonenZaehler += neuePersonen;
    return zugriff.KopfSchreiben();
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

struct Sperre
{
    bool exklusiv = false;
    QString benutzer;
    QString computer;

    static Sperre aus(const KopfDatensatz& kopf)
    {
        return {kopf.Exklusiv, kopf.ExklusivBenutzer, kopf.ExklusivComputer};
    }
    void eintragen(KopfDatensatz& kopf) const
    {
        kopf.Exklusiv = exklusiv;
        kopf.ExklusivBenutzer = benutzer;
        kopf.ExklusivComputer = computer;
    }
};

// Puts the lock back as it was before the removal; the rest of the header as it stands now. Part of the
// removal: only reached after its check, at its level.
void sperreZurueck(DatenZugriff& zugriff, const Sperre& vorher)
{
    if (zugriff.istOffen() && Berechtigung::pruefen(zugriff, StufeEntfernen) && zugriff.KopfLesen()) {
        vorher.eintragen(zugriff.kopf());
        zugriff.KopfSchreiben();
    }
    zugriff.DatenbankSchliessen();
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
    const QString name = kodierung::trimmen(daten.name);
    // The stored form decides: a name of the scrambler's blank characters reads back as no name at all.
    const QString gespeichert = NameWieGespeichert(name);
    if (gespeichert.isEmpty())
        return abgelehnt(zugriff, hinweis(QStringLiteral("Geben Sie einen Namen ein.")));
    if (!offenPruefen(zugriff))
        return {};

    const int vorhanden = suchen(zugriff, gespeichert);
    if (vorhanden < 0)
        return schliessen(zugriff, {});
    if (vorhanden > 0) {
        return abgelehnt(zugriff, doppelname(QStringLiteral("Die Person %1 ist bereit in der Datenbank. Der Name "
                                                            "kann nicht mehrmals vergeben werden!")
                                                 .arg(gespeichert)));
    }

    // Always appended; no record is reused.
    const int satz = zugriff.AnzahlSaetze() + 1;
    if (!zugriff.KopfLesen())
        return schliessen(zugriff, {});
    const KopfDatensatz& kopf = zugriff.kopf();
    if (kopf.PersonenZaehler == std::numeric_limits<qint32>::max()) {
        zugriff.FehlerMerken(QStringLiteral("Der Personenzähler der Datenbank ist erschöpft."));
        return schliessen(zugriff, {});
    }

    // A default record is the cleared one: every entry list free, SperrenVerwenden 1.
    PersonDatensatz p;
    p.DatenbankID = kopf.DatenbankID;
    p.PersonNr = kopf.PersonenZaehler + 1;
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

    zugriff.person() = p;
    // The counter only follows a record that was written.
    if (!zugriff.PersonSchreiben(satz) || !kopfStempeln(zugriff, StufeAnlegen, benutzer, 1))
        return schliessen(zugriff, {});
    Ergebnis ergebnis;
    ergebnis.ok = true;
    ergebnis.satz = satz;
    return schliessen(zugriff, ergebnis);
}

std::optional<Personendaten> PersonLaden(DatenZugriff& zugriff, const QString& name)
{
    std::optional<Personendaten> daten;
    if (!offenPruefen(zugriff))
        return daten;
    const int satz = suchen(zugriff, kodierung::trimmen(name));
    if (satz > 0 && zugriff.PersonLesen(satz))
        daten = Personendaten::aus(zugriff.person());
    zugriff.DatenbankSchliessen();
    return daten;
}

Ergebnis PersonAendern(DatenZugriff& zugriff, const QString& alterName, const Personendaten& daten, const Uhr& uhr,
                       const QString& benutzer)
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

    // Read again right before writing: what another workstation wrote meanwhile stays.
    if (!zugriff.PersonLesen(satz))
        return schliessen(zugriff, {});
    PersonDatensatz& p = zugriff.person();
    // The administrator can lock the names; the page shows the name read-only then, and no other way renames.
    if (zugriff.kopf().AdminOptionen[NamenGesperrt] != 0 && Crypto::Klartext(p.Name) != gespeichert) {
        return abgelehnt(zugriff,
                         hinweis(QStringLiteral("Die Änderung der Personennamen ist gesperrt, Daten werden nicht "
                                                "übernommen.")));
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

    if (!zugriff.PersonSchreiben(satz) || !kopfStempeln(zugriff, StufeAendern, benutzer))
        return schliessen(zugriff, {});
    Ergebnis ergebnis;
    ergebnis.ok = true;
    ergebnis.satz = satz;
    return schliessen(zugriff, ergebnis);
}

Ergebnis PersonEntfernen(DatenZugriff& zugriff, const QString& name, const QString& benutzer)
{
    // Covers every write below: the lock (KopfSchreiben), the copy (SaetzeEntfernen) and putting the lock back.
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
        if (!zugriff.KopfLesen())
            return schliessen(zugriff, {});
        const Sperre vorher = Sperre::aus(zugriff.kopf());

        // Other workstations are kept out while the file is copied; a writer that opened the file before
        // is caught by the comparison at the end of the copy.
        Exklusivsperre::eintragen(zugriff.kopf(), zugriff.arbeitsplatz(), true);
        if (!zugriff.KopfSchreiben()) {
            sperreZurueck(zugriff, vorher);
            return {};
        }

        std::vector<int> weglassen;
        if (!alleSuchen(zugriff, gesucht, weglassen)) {
            sperreZurueck(zugriff, vorher);
            return {};
        }
        if (weglassen.empty()) {
            zugriff.FehlerMerken(gesucht.isEmpty()
                                     ? QStringLiteral("Es gibt keinen Datensatz ohne Namen.")
                                     : QStringLiteral("Die Person \"%1\" wurde nicht gefunden.").arg(gesucht));
            sperreZurueck(zugriff, vorher);
            return {};
        }

        // The new file carries the lock as it was before, so the replacement lifts this removal's lock.
        const auto art = zugriff.SaetzeEntfernen(weglassen, [&](KopfDatensatz& kopf) {
            vorher.eintragen(kopf);
            kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        });
        if (art == DatenZugriff::Neuschreiben::Ok) {
            Ergebnis ergebnis;
            ergebnis.satz = weglassen.front();
            ergebnis.ok = weglassen.size() == 1;
            if (!ergebnis.ok) {
                zugriff.FehlerMerken(
                    QStringLiteral("Es wurden %1 Datensätze entfernt, nicht genau einer.").arg(weglassen.size()));
            }
            return ergebnis;
        }
        sperreZurueck(zugriff, vorher);
        if (art == DatenZugriff::Neuschreiben::Fehler)
            return {};
    }
    zugriff.FehlerMerken(QStringLiteral("Die Datenbank wurde während des Entfernens immer wieder an einem anderen "
                                        "Arbeitsplatz geändert; die Person wurde nicht entfernt."));
    return {};
}

} // namespace Personen
