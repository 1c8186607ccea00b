#include "Antraege.h"

#include "Tageszaehlung.h"
#include "Urlaubssperren.h"

#include "Satzhilfen.h"
#include "calendar/Feiertage.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/DatenbankInfo.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <array>
#include <functional>
#include <optional>

namespace Antraege {

namespace {

using satzhilfen::finden;
using satzhilfen::gespeichert;
using satzhilfen::kopfStempeln;
using satzhilfen::offen;

Status nichtGefundenOderFehler(int satz)
{
    return satz == 0 ? Status::NichtGefunden : Status::Fehler;
}

void eintragen(const Antragsart& art, PersonDatensatz& p, std::size_t i, const Antrag& a, const QDateTime& von,
               const QDateTime& bis)
{
    (p.*art.von)[i] = von;
    (p.*art.bis)[i] = bis;
    (p.*art.tage)[i] = static_cast<float>(a.tage);
    (p.*art.text)[i] = kodierung::trimmen(a.text);
    (p.*art.genehmigt)[i] = a.genehmigt ? 1 : 0;
    (p.*art.quittiert)[i] = a.quittiert ? 1 : 0;
}

// Whether two entries are the same apart from their flags, in the form the record stores them.
bool gleicherInhalt(const Antrag& a, const Antrag& b)
{
    const auto bis = [](const Antrag& e) { return e.bis.isNull() ? e.von : e.bis; };
    return a.von == b.von && bis(a) == bis(b) && static_cast<float>(a.tage) == static_cast<float>(b.tage) &&
           kodierung::trimmen(a.text) == kodierung::trimmen(b.text);
}

// The first of the chosen entries that the save would approve: ticked "genehmigt" where the record holds
// no approved entry for it; -1 when none. An entry stays approved in its slot when that slot's stored
// entry is approved, whatever else changed; one that was moved (cleaning, sorting) stays approved when an
// approved stored entry with the same dates, days and text is left over for it.
int ersteNeueGenehmigung(const Antragsliste& liste, const std::vector<int>& eintraege, const PersonDatensatz& p)
{
    const Antragsliste gespeichert = Antragsliste::ausSatz(liste.art(), p);
    const auto genehmigt = [](const Antrag& a) { return a.genehmigt && !a.leer(); };
    std::array<bool, Antragsliste::Anzahl> vergeben{};
    std::vector<int> offen;
    for (const int i : eintraege) {
        if (!liste[i].genehmigt)
            continue;
        if (genehmigt(gespeichert[i]))
            vergeben[static_cast<std::size_t>(i)] = true;
        else
            offen.push_back(i);
    }
    for (const int i : offen) {
        bool gefunden = false;
        for (int k = 0; k < Antragsliste::Anzahl && !gefunden; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            if (!vergeben[slot] && genehmigt(gespeichert[k]) && gleicherInhalt(gespeichert[k], liste[i])) {
                vergeben[slot] = true;
                gefunden = true;
            }
        }
        if (!gefunden)
            return i;
    }
    return -1;
}

QString genehmigungVerweigert(int eintrag, int stufe, const KopfDatensatz& kopf)
{
    const int noetig = kopf.AdminOptionen[4] != 0 ? 6 : StufeSpeichern;
    return QStringLiteral("Keine Berechtigung: der Eintrag Nr. %1 wäre neu genehmigt; Genehmigungen setzt in dieser "
                          "Datenbank erst Stufe %2, angemeldet ist Stufe %3. Es wurde nichts gespeichert.")
        .arg(eintrag + 1)
        .arg(noetig)
        .arg(stufe);
}

// What a save writes, chosen under the record's lock from the record as it stands then: the entries of
// `liste` at `eintraege`. False writes nothing; the chooser has set the result's status.
using Auswahl = std::function<bool(const PersonDatensatz& p, Antragsliste& liste, std::vector<int>& eintraege,
                                   Gespeichert& ergebnis)>;

// The save of the pages and of the command line. With `allesOderNichts` a refused entry leaves the
// file untouched. Below the level of saving, or when it would set an approval the level does not allow,
// nothing is written. The whole change runs under the record's lock.
Gespeichert speichern(DatenZugriff& zugriff, const Antragsart& art, const QString& name, const Auswahl& waehlen,
                      bool allesOderNichts, const Uhr& uhr, const QString& benutzer)
{
    Gespeichert ergebnis;
    if (!Berechtigung::pruefen(zugriff, StufeSpeichern)) {
        zugriff.DatenbankSchliessen();
        return ergebnis;
    }
    if (!offen(zugriff))
        return ergebnis;
    // The connection refresh has just read the header: its blocks and switches apply.
    const KopfDatensatz kopf = zugriff.kopf();
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        // Runs again when the person had to be found anew.
        ergebnis.abgelehnt.clear();
        ergebnis.meldungen.clear();
        Antragsliste liste(art);
        std::vector<int> eintraege;
        if (!waehlen(p, liste, eintraege, ergebnis))
            return false;
        if (!DarfGenehmigen(zugriff.AktuelleStufe(), kopf)) {
            const int neu = ersteNeueGenehmigung(liste, eintraege, p);
            if (neu >= 0) {
                zugriff.FehlerMerken(genehmigungVerweigert(neu, zugriff.AktuelleStufe(), kopf));
                ergebnis.status = Status::Fehler;
                return false;
            }
        }
        for (const int i : eintraege) {
            const Antrag& e = liste[i];
            const QDateTime von = gespeichert(e.von);
            QDateTime bis = gespeichert(e.bis);
            if (EintragPruefen(art, kopf, p, von, bis)) {
                eintragen(art, p, static_cast<std::size_t>(i), e, von, bis);
            } else {
                ergebnis.abgelehnt.push_back(i);
                ergebnis.meldungen.push_back(SperrMeldung(i));
            }
        }
        ergebnis.status = ergebnis.abgelehnt.empty() ? Status::Ok : Status::Abgelehnt;
        if (allesOderNichts && !ergebnis.abgelehnt.empty())
            return false;
        p.LetzteAenderung = uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        ergebnis.kennzahlen = Personenkennzahlen::aus(art, p);
        ergebnis.vermerk = Bearbeitungsvermerk(p);
        ergebnis.stand = Stand(art, p);
        return true;
    });
    switch (a.status) {
    case DatenZugriff::Aenderung::Ok:
        // The header is read again right before its stamp is written.
        if (!kopfStempeln(zugriff, StufeSpeichern, benutzer))
            ergebnis.status = Status::Fehler;
        break;
    case DatenZugriff::Aenderung::Verworfen:
        break;
    case DatenZugriff::Aenderung::NichtGefunden:
        ergebnis.status = Status::NichtGefunden;
        break;
    case DatenZugriff::Aenderung::Fehler:
        ergebnis.status = Status::Fehler;
        break;
    }
    zugriff.DatenbankSchliessen();
    return ergebnis;
}

} // namespace

Geladen Laden(DatenZugriff& zugriff, const Antragsart& art, const QString& name)
{
    Geladen ergebnis;
    ergebnis.liste = Antragsliste(art);
    if (!offen(zugriff))
        return ergebnis;
    const int satz = finden(zugriff, name);
    zugriff.DatenbankSchliessen();
    if (satz <= 0) {
        ergebnis.status = nichtGefundenOderFehler(satz);
        return ergebnis;
    }
    const PersonDatensatz& p = zugriff.person();
    ergebnis.liste = Antragsliste::ausSatz(art, p);
    ergebnis.kennzahlen = Personenkennzahlen::aus(art, p);
    ergebnis.vermerk = Bearbeitungsvermerk(p);
    ergebnis.stand = Stand(art, p);
    ergebnis.status = Status::Ok;
    return ergebnis;
}

QByteArray Stand(const Antragsart& art, const PersonDatensatz& p)
{
    // The entries, and on the vacation page the entitlement the figures come from.
    if (&art == &Antragsart::urlaub())
        return satzfelder::stand(p, {"Urlaub"});
    return satzfelder::stand(p, {"Freistellung", "Urlaubsanspruch"});
}

Gespeichert Speichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                      const QString& benutzer, const QByteArray& geladen)
{
    zugriff.FehlerbeschreibungLeeren();
    return speichern(
        zugriff, liste.art(), name,
        [&](const PersonDatensatz& p, Antragsliste& ziel, std::vector<int>& eintraege, Gespeichert& ergebnis) {
            // What the page shows was changed elsewhere since it loaded: nothing is overwritten unasked.
            if (!geladen.isEmpty() && Stand(liste.art(), p) != geladen) {
                ergebnis.status = Status::Geaendert;
                return false;
            }
            ziel = liste;
            for (int i = 0; i < Antragsliste::Anzahl; ++i)
                eintraege.push_back(i);
            return true;
        },
        false, uhr, benutzer);
}

Gespeichert UrlaubSpeichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                            const QString& benutzer, const QByteArray& geladen)
{
    Q_ASSERT(&liste.art() == &Antragsart::urlaub());
    return Speichern(zugriff, liste, name, uhr, benutzer, geladen);
}

Gespeichert FreistellungSpeichern(DatenZugriff& zugriff, const Antragsliste& liste, const QString& name, const Uhr& uhr,
                                  const QString& benutzer, const QByteArray& geladen)
{
    Q_ASSERT(&liste.art() == &Antragsart::freistellung());
    return Speichern(zugriff, liste, name, uhr, benutzer, geladen);
}

bool EintragPruefen(const Antragsart& art, const KopfDatensatz& kopf, PersonDatensatz& person, const QDateTime& von,
                    QDateTime& bis)
{
    if (kodierung::istLeer(bis))
        bis = von;
    if (!art.sperrenPruefen(kopf))
        return true;
    // Both tests run: the person's test also normalises the block ends that are stored with the record.
    const bool frei = Urlaubssperren::SperrePruefen(person, von, bis);
    return Urlaubssperren::AllgemeineSperrePruefen(kopf, von, bis) && frei;
}

Angefuegt EintragAnfuegen(DatenZugriff& zugriff, const Antragsart& art, const QString& name, const Neuantrag& neu,
                          bool nichtArbeitstageBeachten, const Uhr& uhr, const QString& benutzer)
{
    Angefuegt ergebnis;
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern)) {
        ergebnis.status = Status::Abgelehnt;
        ergebnis.meldung = Meldung{Meldung::Art::Warnung, {}, zugriff.Fehlerbeschreibung()};
        return ergebnis;
    }
    if (!offen(zugriff))
        return ergebnis;
    const KopfDatensatz kopf = zugriff.kopf();
    // The free entry is chosen under the record's lock: two requests at once never take the same one.
    int eintrag = -1;
    std::optional<Meldung> abgewiesen;
    const Gespeichert gespeichert = speichern(
        zugriff, art, name,
        [&](const PersonDatensatz& p, Antragsliste& liste, std::vector<int>& eintraege, Gespeichert& e) {
            liste = Antragsliste::ausSatz(art, p);
            eintrag = liste.ersterFreierEintrag();
            if (eintrag < 0) {
                e.status = Status::Abgelehnt;
                abgewiesen = KeinFreierEintrag(art, name);
                return false;
            }
            // A new entry that arrives approved is an approval.
            if (neu.genehmigt && !DarfGenehmigen(zugriff.AktuelleStufe(), kopf)) {
                zugriff.FehlerMerken(genehmigungVerweigert(eintrag, zugriff.AktuelleStufe(), kopf));
                e.status = Status::Abgelehnt;
                abgewiesen = Meldung{Meldung::Art::Warnung, {}, zugriff.Fehlerbeschreibung()};
                return false;
            }
            Antrag a;
            a.von = neu.von;
            a.bis = neu.bis;
            a.text = neu.text;
            a.genehmigt = neu.genehmigt;
            if (neu.tage) {
                a.tage = *neu.tage;
            } else if (neu.bis.isNull()) {
                // The page's count for a start without an end.
                a.tage = 1.0;
            } else {
                const auto g = Tageszaehlung::Grundlage::aus(Feiertage::geltende(kopf), &p);
                a.tage = Tageszaehlung::BenoetigteTage(neu.von, neu.bis, g, nichtArbeitstageBeachten);
            }
            liste[eintrag] = a;
            eintraege = {eintrag};
            return true;
        },
        true, uhr, benutzer);
    ergebnis.status = gespeichert.status;
    ergebnis.eintrag = eintrag;
    if (abgewiesen)
        ergebnis.meldung = abgewiesen;
    else if (!gespeichert.meldungen.empty())
        ergebnis.meldung = gespeichert.meldungen.front();
    if (gespeichert.status == Status::Ok) {
        // What the record now holds, the text as its field keeps it.
        ergebnis.antrag = Antragsliste::ausSatz(art, zugriff.person())[eintrag];
        ergebnis.antrag.text = kodierung::textWieGespeichert(ergebnis.antrag.text, art.textBreite());
    }
    return ergebnis;
}

int Freimachen(std::vector<Antragszeile>& zeilen)
{
    for (int r = static_cast<int>(zeilen.size()) - 1; r >= 0; --r) {
        Antragszeile& z = zeilen[static_cast<std::size_t>(r)];
        if (z.quittiert) {
            z.quittiert = false;
            return r;
        }
    }
    return -1;
}

QString Bearbeitungsvermerk(const PersonDatensatz& person)
{
    const QDateTime& zeit = person.LetzteAenderung;
    if (kodierung::istLeer(zeit))
        return {};
    // The database page's form without its closing " Uhr".
    QString wann = DatenbankInfo::zeitpunkt(zeit.date(), zeit.time());
    wann.chop(4);
    // The user's field as stored, blanks to its full width included, also right after a stamp in memory.
    const int breite = Antragsart::feldbreite("LetzterBenutzer");
    const QByteArray feld = kodierung::textKodieren(person.LetzterBenutzer, breite);
    const QString benutzer = Crypto::Entschluesseln(kodierung::textDekodieren(feld.constData(), breite));
    return QStringLiteral(" letzte Bearbeitung: %1 durch %2").arg(wann, benutzer);
}

bool DarfSpeichern(int stufe)
{
    return stufe >= StufeSpeichern;
}

bool DarfGenehmigen(int stufe, const KopfDatensatz& kopf)
{
    return stufe >= 6 || (stufe >= StufeSpeichern && kopf.AdminOptionen[4] == 0);
}

Meldung SperrMeldung(int eintrag)
{
    return Meldung{Meldung::Art::Fehler, QStringLiteral("Urlaubsperre"),
                   QStringLiteral("Der Eintrag Nr. %1 kann nicht gespeichert werden, da in diesem Zeitraum eine "
                                  "Urlaubsperre gesetzt ist!")
                       .arg(eintrag + 1)};
}

Meldung KeinNameMeldung()
{
    return Meldung{Meldung::Art::Information, {}, QStringLiteral("Wählen Sie zuerst einen Namen aus.")};
}

QString UngesichertFrage()
{
    return QStringLiteral("Ein Teil der Daten wurden noch nicht gesichert, nicht gespeicherte Daten gehen verloren. "
                          "Wollen Sie fortfahren?");
}

Meldung KeinFreierEintrag(const Antragsart& art, const QString& name)
{
    const QString liste =
        art.art == Antragsart::Art::Urlaub ? QStringLiteral("Urlaubsanträge") : QStringLiteral("Freistellungen");
    return Meldung{Meldung::Art::Warnung,
                   {},
                   QStringLiteral("Bei \"%1\" ist kein Eintrag der %2 mehr frei: alle %3 Einträge sind belegt.")
                       .arg(kodierung::trimmen(name), liste)
                       .arg(Antragsliste::Anzahl)};
}

} // namespace Antraege
