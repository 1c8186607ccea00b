#include "Termine.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Satzsuche.h"
#include "core/Uhr.h"

#include <QByteArrayView>

#include <algorithm>
#include <initializer_list>

namespace Termine {

namespace {

using satzsuche::finden;
using satzsuche::offen;

// A scan reads the dates with the messages that follow them in one call, the name only of records that
// have something to show.
const std::vector<Feld<PersonDatensatz>>& terminFelder()
{
    static const auto felder = satzfelder::personFeldauswahl({"TerminDatum", "TerminNachricht"});
    return felder;
}

const std::vector<Feld<PersonDatensatz>>& datumsFelder()
{
    static const auto felder = satzfelder::personFeldauswahl({"TerminDatum"});
    return felder;
}

// Element `i` of the text field `f` from a record's bytes, unscrambled and trimmed.
QString klartext(const QByteArray& satz, const Feld<PersonDatensatz>& f, int i)
{
    return Crypto::KlartextAusBytes(satz.constData() + f.offset + i * f.elementGroesse, f.elementGroesse);
}

void freigeben(PersonDatensatz& p, std::size_t i)
{
    p.TerminDatum[i] = kodierung::leeresDatum();
    p.TerminNachricht[i].clear();
}

void stempeln(DatenZugriff& zugriff, PersonDatensatz& p, const Uhr& uhr)
{
    p.LetzteAenderung = uhr.jetzt();
    p.LetzterBenutzer = Crypto::Verschluesseln(zugriff.login().benutzerName);
}

bool kopfStempeln(DatenZugriff& zugriff)
{
    // Read again under the header's lock: another workstation may have changed it since the refresh.
    return zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.LetzterBenutzer = Crypto::Verschluesseln(zugriff.login().benutzerName);
        return true;
    }) == DatenZugriff::Aenderung::Ok;
}

// One pass over the persons: every used slot goes to the list `wohin` names for its time (nullptr: to none),
// each list in record and slot order.
template <class Wohin> void sammeln(DatenZugriff& zugriff, Wohin wohin)
{
    static const Feld<PersonDatensatz>& datum = satzfelder::personFeld("TerminDatum");
    static const Feld<PersonDatensatz>& name = satzfelder::personFeld("Name");
    static const Feld<PersonDatensatz>& nachricht = satzfelder::personFeld("TerminNachricht");
    const int anzahl = zugriff.istOffen() ? zugriff.AnzahlSaetze() : 0;
    for (int satz = 2; satz <= anzahl; ++satz) {
        // Only the bytes: most slots are free, and only the shown messages are worth decoding.
        if (!zugriff.PersonBytesLesen(satz, terminFelder()))
            break;
        std::array<std::vector<Termin>*, Anzahl> ziel{};
        std::array<QDateTime, Anzahl> treffer{};
        bool irgendeiner = false;
        for (int i = 0; i < Anzahl; ++i) {
            const double wert = satzfelder::datumswert(zugriff.personBytes(), datum, i);
            if (kodierung::tagAusOle(wert).isNull())
                continue;
            const QDateTime t = kodierung::datumAusOle(wert);
            if (std::vector<Termin>* liste = wohin(t)) {
                ziel[static_cast<std::size_t>(i)] = liste;
                treffer[static_cast<std::size_t>(i)] = t;
                irgendeiner = true;
            }
        }
        if (!irgendeiner)
            continue;
        if (!zugriff.PersonBytesLesen(satz, satzfelder::personNamensFelder()))
            break;
        const QByteArray& bytes = zugriff.personBytes();
        const QString person = klartext(bytes, name, 0);
        for (int i = 0; i < Anzahl; ++i) {
            if (std::vector<Termin>* liste = ziel[static_cast<std::size_t>(i)])
                liste->push_back({person, treffer[static_cast<std::size_t>(i)], klartext(bytes, nachricht, i)});
        }
    }
    zugriff.DatenbankSchliessen();
}

} // namespace

QDateTime minute(const QDateTime& zeitpunkt)
{
    const QTime t = zeitpunkt.time();
    return kodierung::datum(zeitpunkt.date(), QTime(t.hour(), t.minute()));
}

qint64 minutenZahl(const QDateTime& zeitpunkt)
{
    // Whole minutes since 1970, rounded down also before it; the records' times are naive UTC.
    const qint64 ms = zeitpunkt.toMSecsSinceEpoch();
    return ms / 60000 - (ms % 60000 < 0 ? 1 : 0);
}

bool vorbei(const QDateTime& zeitpunkt, const QDateTime& jetzt)
{
    return minutenZahl(zeitpunkt) < minutenZahl(jetzt);
}

Terminlisten BeideListenLaden(DatenZugriff& zugriff, const QDateTime& jetzt, bool nurHeute)
{
    const QDate heute = jetzt.date();
    const qint64 jetztMinute = minutenZahl(jetzt);
    Terminlisten listen;
    sammeln(zugriff, [&](const QDateTime& t) -> std::vector<Termin>* {
        if (minutenZahl(t) < jetztMinute)
            return &listen.verpasst;
        return !nurHeute || t.date() == heute ? &listen.anstehend : nullptr;
    });
    return listen;
}

std::vector<Termin> AnstehendeTermineLaden(DatenZugriff& zugriff, const QDateTime& jetzt, bool nurHeute)
{
    const QDate heute = jetzt.date();
    const qint64 jetztMinute = minutenZahl(jetzt);
    std::vector<Termin> liste;
    sammeln(zugriff, [&](const QDateTime& t) {
        return minutenZahl(t) >= jetztMinute && (!nurHeute || t.date() == heute) ? &liste : nullptr;
    });
    return liste;
}

std::vector<Termin> VerpassteTermineLaden(DatenZugriff& zugriff, const QDateTime& jetzt)
{
    const qint64 jetztMinute = minutenZahl(jetzt);
    std::vector<Termin> liste;
    sammeln(zugriff, [&](const QDateTime& t) { return minutenZahl(t) < jetztMinute ? &liste : nullptr; });
    return liste;
}

PersonTermine TermineLaden(DatenZugriff& zugriff, const QString& name)
{
    PersonTermine ergebnis;
    if (!offen(zugriff))
        return ergebnis;
    const int satz = finden(zugriff, name);
    zugriff.DatenbankSchliessen();
    if (satz < 0)
        return ergebnis;
    if (satz == 0) {
        ergebnis.status = Status::NichtGefunden;
        return ergebnis;
    }
    const PersonDatensatz& p = zugriff.person();
    for (std::size_t i = 0; i < ergebnis.eintraege.size(); ++i)
        ergebnis.eintraege[i] = {p.TerminDatum[i], Crypto::Klartext(p.TerminNachricht[i])};
    ergebnis.stand = Stand(p);
    ergebnis.status = Status::Ok;
    return ergebnis;
}

QByteArray Stand(const PersonDatensatz& p)
{
    return satzfelder::stand(p, {"Termin"});
}

Status TerminSpeichern(DatenZugriff& zugriff, const QString& name, int slot, const QDateTime& zeitpunkt,
                       const QString& nachricht, const Uhr& uhr, const QByteArray& geladen, QByteArray* stand)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSchreiben))
        return Status::Fehler;
    if (slot < 0 || slot >= Anzahl) {
        zugriff.FehlerMerken(QStringLiteral("Es gibt keinen Termin Nr. %1.").arg(slot + 1));
        zugriff.DatenbankSchliessen();
        return Status::Fehler;
    }
    if (!offen(zugriff))
        return Status::Fehler;
    bool geaendert = false;
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        if (!geladen.isEmpty() && Stand(p) != geladen) {
            geaendert = true;
            return false;
        }
        const auto i = static_cast<std::size_t>(slot);
        p.TerminDatum[i] = kodierung::istLeer(zeitpunkt) ? kodierung::leeresDatum() : zeitpunkt;
        p.TerminNachricht[i] = Crypto::Verschluesseln(kodierung::trimmen(nachricht).left(NachrichtLaenge));
        stempeln(zugriff, p, uhr);
        if (stand)
            *stand = Stand(p);
        return true;
    });
    Status status = Status::Fehler;
    if (a.status == DatenZugriff::Aenderung::NichtGefunden)
        status = Status::NichtGefunden;
    else if (geaendert)
        status = Status::Geaendert;
    else if (a.ok() && kopfStempeln(zugriff))
        status = Status::Ok;
    zugriff.DatenbankSchliessen();
    return status;
}

bool VerpassteTermineLoeschen(DatenZugriff& zugriff, const Uhr& uhr)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSchreiben))
        return false;
    if (!offen(zugriff))
        return false;
    const QDateTime jetzt = uhr.jetzt();
    bool ok = true;
    bool geaendert = false;
    const int anzahl = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        // A failed record is passed over; the others are still cleaned.
        if (!zugriff.PersonFelderLesen(satz, datumsFelder())) {
            ok = false;
            continue;
        }
        const auto& daten = zugriff.listenPerson().TerminDatum;
        if (std::none_of(daten.begin(), daten.end(),
                         [&](const QDateTime& t) { return !kodierung::istLeer(t) && vorbei(t, jetzt); }))
            continue;
        // The writer reads the whole record again under its lock.
        const auto a = zugriff.SatzAendern(satz, [&](PersonDatensatz& p) {
            bool hier = false;
            for (std::size_t i = 0; i < p.TerminDatum.size(); ++i) {
                if (!kodierung::istLeer(p.TerminDatum[i]) && vorbei(p.TerminDatum[i], jetzt)) {
                    freigeben(p, i);
                    hier = true;
                }
            }
            if (hier)
                stempeln(zugriff, p, uhr);
            return hier;
        });
        if (a == DatenZugriff::Aenderung::Ok)
            geaendert = true;
        else if (a == DatenZugriff::Aenderung::Fehler)
            ok = false;
        if (!zugriff.istOffen())
            break;
    }
    if (geaendert && !kopfStempeln(zugriff))
        ok = false;
    zugriff.DatenbankSchliessen();
    return ok;
}

bool TerminLoeschen(DatenZugriff& zugriff, const QString& name, const QDateTime& zeitpunkt)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeMelden))
        return false;
    if (!offen(zugriff))
        return false;
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        bool frei = false;
        for (std::size_t i = 0; i < p.TerminDatum.size(); ++i) {
            if (!kodierung::istLeer(p.TerminDatum[i]) && p.TerminDatum[i] == zeitpunkt) {
                freigeben(p, i);
                frei = true;
            }
        }
        return frei;
    });
    zugriff.DatenbankSchliessen();
    return a.ok();
}

} // namespace Termine
