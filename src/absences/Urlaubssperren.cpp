#include "Urlaubssperren.h"

#include "Satzhilfen.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <algorithm>

namespace Urlaubssperren {

namespace {

using satzhilfen::finden;
using satzhilfen::gespeichert;
using satzhilfen::kopfStempeln;
using satzhilfen::offen;

constexpr qint64 TagMs = 86400000;

qint64 ms(const QDateTime& d)
{
    return d.toMSecsSinceEpoch();
}

qint64 abrunden(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

qint64 aufrunden(qint64 a, qint64 b)
{
    return -abrunden(-a, b);
}

// Whether a day of the entry (`von` plus whole days, up to `bis`) lies in the range `sv`..`sb` outside the
// year 1800. Computed from the first and last such day instead of visiting every one: an entry with only
// an end date starts in 1800.
bool getroffen(const QDateTime& von, const QDateTime& bis, const QDateTime& sv, QDateTime sb)
{
    if (kodierung::istLeer(sv))
        return false;
    if (kodierung::istLeer(sb))
        sb = sv;
    if (!von.isValid() || !bis.isValid())
        return false;
    const qint64 v = ms(von);
    const qint64 erster = std::max<qint64>(0, aufrunden(ms(sv) - v, TagMs));
    const qint64 letzter = std::min(abrunden(ms(bis) - v, TagMs), abrunden(ms(sb) - v, TagMs));
    if (erster > letzter)
        return false;
    // The year 1800 is one stretch of days: when the first and the last day hit lie in it, so does every day between.
    const QDateTime a = von.addMSecs(erster * TagMs);
    const QDateTime b = von.addMSecs(letzter * TagMs);
    return a.date().year() != 1800 || b.date().year() != 1800;
}

// The editors' save rule: an empty start field stores the empty date, an empty end field the start.
template <class Satz> void eintragen(Satz& satz, const Sperrliste& sperren)
{
    for (std::size_t i = 0; i < Sperrliste::Anzahl; ++i) {
        satz.SperreVon[i] = gespeichert(sperren.von[i]);
        satz.SperreBis[i] = kodierung::istLeer(sperren.bis[i]) ? satz.SperreVon[i] : kodierung::datum(sperren.bis[i]);
    }
}

Meldung hinweis(const QString& text)
{
    return Meldung{Meldung::Art::Information, {}, text};
}

} // namespace

bool SperrePruefen(PersonDatensatz& person, const QDateTime& von, QDateTime& bis)
{
    if (kodierung::istLeer(bis))
        bis = von.isValid() ? von : kodierung::leeresDatum();
    if (!von.isValid() || ms(von) > ms(bis))
        return true;
    bool frei = true;
    for (std::size_t i = 0; i < PersonDatensatz::AnzahlSperren; ++i) {
        if (kodierung::istLeer(person.SperreBis[i]))
            person.SperreBis[i] = person.SperreVon[i];
        if (person.SperrenVerwenden != 0 && getroffen(von, bis, person.SperreVon[i], person.SperreBis[i]))
            frei = false;
    }
    return frei;
}

bool AllgemeineSperrePruefen(const KopfDatensatz& kopf, const QDateTime& von, const QDateTime& bis)
{
    if (!kopf.SperrenAktiv)
        return true;
    for (std::size_t i = 0; i < KopfDatensatz::AnzahlSperren; ++i) {
        if (getroffen(von, bis, kopf.SperreVon[i], kopf.SperreBis[i]))
            return false;
    }
    return true;
}

PersonSperren SperrenLaden(DatenZugriff& zugriff, const QString& name)
{
    PersonSperren ergebnis;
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
    for (std::size_t i = 0; i < Sperrliste::Anzahl; ++i) {
        if (!kodierung::istLeer(p.SperreVon[i]))
            ergebnis.sperren.von[i] = p.SperreVon[i].date();
        if (!kodierung::istLeer(p.SperreBis[i]))
            ergebnis.sperren.bis[i] = p.SperreBis[i].date();
    }
    ergebnis.sperren.verwenden = p.SperrenVerwenden != 0;
    ergebnis.stand = Stand(p);
    ergebnis.status = Status::Ok;
    return ergebnis;
}

QByteArray Stand(const PersonDatensatz& p)
{
    return satzfelder::stand(p, {"Sperre"});
}

QByteArray Stand(const KopfDatensatz& k)
{
    return satzfelder::stand(k, {"Sperre"});
}

Status SperrenSpeichern(DatenZugriff& zugriff, const QString& name, const Sperrliste& sperren, const Uhr& uhr,
                        const QString& benutzer, const QByteArray& geladen)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern))
        return Status::Fehler;
    if (!offen(zugriff))
        return Status::Fehler;
    bool geaendert = false;
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        if (!geladen.isEmpty() && Stand(p) != geladen) {
            geaendert = true;
            return false;
        }
        eintragen(p, sperren);
        p.SperrenVerwenden = sperren.verwenden ? 1 : 0;
        p.LetzteAenderung = uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        return true;
    });
    Status status = Status::Fehler;
    if (a.status == DatenZugriff::Aenderung::NichtGefunden)
        status = Status::NichtGefunden;
    else if (geaendert)
        status = Status::Geaendert;
    else if (a.ok() && kopfStempeln(zugriff, StufeSpeichern, benutzer))
        status = Status::Ok;
    zugriff.DatenbankSchliessen();
    return status;
}

AllgemeineSperren AllgemeineSperrenLaden(DatenZugriff& zugriff)
{
    AllgemeineSperren ergebnis;
    if (!offen(zugriff) || !zugriff.KopfLesen()) {
        ergebnis.meldung = Meldung{
            Meldung::Art::Fehler, {}, QStringLiteral("Ein Fehler beim lesen der Urlaubsspereen ist aufgetreten!")};
    }
    // The dialog shows dates from 1900 on: a block field never written holds 30.12.1899.
    const KopfDatensatz& k = zugriff.kopf();
    for (std::size_t i = 0; i < Sperrliste::Anzahl; ++i) {
        if (k.SperreVon[i].isValid() && k.SperreVon[i].date().year() > 1899)
            ergebnis.sperren.von[i] = k.SperreVon[i].date();
        if (k.SperreBis[i].isValid() && k.SperreBis[i].date().year() > 1899)
            ergebnis.sperren.bis[i] = k.SperreBis[i].date();
    }
    ergebnis.sperren.verwenden = k.SperrenAktiv;
    ergebnis.stand = Stand(k);
    zugriff.DatenbankSchliessen();
    return ergebnis;
}

Status AllgemeineSperrenSpeichern(DatenZugriff& zugriff, const Sperrliste& sperren, const QString& benutzer,
                                  const QByteArray& geladen)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern))
        return Status::Fehler;
    if (!offen(zugriff))
        return Status::Fehler;
    bool geaendert = false;
    const auto a = zugriff.KopfAendern([&](KopfDatensatz& k) {
        if (!geladen.isEmpty() && Stand(k) != geladen) {
            geaendert = true;
            return false;
        }
        eintragen(k, sperren);
        k.SperrenAktiv = sperren.verwenden;
        k.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        return true;
    });
    zugriff.DatenbankSchliessen();
    if (geaendert)
        return Status::Geaendert;
    return a == DatenZugriff::Aenderung::Ok ? Status::Ok : Status::Fehler;
}

Meldung KeinNameGewaehlt()
{
    return hinweis(QStringLiteral("Es wurde noch kein Name gewählt."));
}

Meldung ZuerstNameWaehlen()
{
    return hinweis(QStringLiteral("Wählen Sie zuerst einen Namen!"));
}

} // namespace Urlaubssperren
