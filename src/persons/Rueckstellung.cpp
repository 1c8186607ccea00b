#include "Rueckstellung.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "core/Wartung.h"

#include <QHash>
#include <QLocale>

namespace Rueckstellung {

namespace {

constexpr int StufeRuecksetzen = 7;

// Clears the entries of one list whose start lies in the year, or all of them without the filter.
template <std::size_t N, class Leeren>
void leeren(const std::array<QDateTime, N>& beginn, const std::optional<int>& jahr, Leeren eintragLeeren)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (jahr && (kodierung::istLeer(beginn[i]) || beginn[i].date().year() != *jahr))
            continue;
        eintragLeeren(i);
    }
}

void zuruecksetzen(PersonDatensatz& p, const Auswahl& a, const Frage& frage)
{
    const auto an = [&](Option o) { return a.optionen[static_cast<std::size_t>(o)]; };
    if (an(ResturlaubVerarbeiten)) {
        double rest = double(p.Urlaubsanspruch[0]) + double(p.Urlaubsanspruch[1]) + double(p.Urlaubsanspruch[2]);
        for (const float tage : p.UrlaubTage)
            rest -= double(tage);
        // Single precision as stored: 30 + 2 + 5 - 28 is 9, not 8.999999.
        rest = double(static_cast<float>(rest));
        if (rest <= 0) {
            p.Urlaubsanspruch[2] = 0;
        } else if (!an(ResturlaubBestaetigen)) {
            p.Urlaubsanspruch[2] = static_cast<float>(rest);
        } else {
            switch (frage(Crypto::Klartext(p.Name), rest, double(p.Urlaubsanspruch[2]))) {
            case Antwort::Ja:
                p.Urlaubsanspruch[2] = static_cast<float>(rest);
                break;
            case Antwort::Nein:
                p.Urlaubsanspruch[2] = 0;
                break;
            case Antwort::Abbrechen:
                break;
            }
        }
    }

    const std::optional<int> jahr = an(NurJahrgang) ? std::optional<int>(a.jahr) : std::nullopt;
    const QDateTime leer = kodierung::leeresDatum();
    if (an(Urlaub)) {
        leeren(p.UrlaubVon, jahr, [&](std::size_t i) {
            p.UrlaubVon[i] = p.UrlaubBis[i] = leer;
            p.UrlaubTage[i] = 0;
            p.UrlaubReserve[static_cast<qsizetype>(i)] = 0;
            p.UrlaubGenehmigt[i] = p.UrlaubQuittiert[i] = 0;
            p.UrlaubKostenstelle[i].clear();
        });
    }
    if (an(Freistellungen)) {
        leeren(p.FreistellungVon, jahr, [&](std::size_t i) {
            p.FreistellungVon[i] = p.FreistellungBis[i] = leer;
            p.FreistellungTage[i] = 0;
            p.FreistellungReserve[static_cast<qsizetype>(i)] = 0;
            p.FreistellungGenehmigt[i] = p.FreistellungQuittiert[i] = 0;
            p.FreistellungGrund[i].clear();
        });
    }
    if (an(Krankenscheine)) {
        leeren(p.KrankVon, jahr, [&](std::size_t i) {
            p.KrankVon[i] = p.KrankBis[i] = leer;
            p.KrankTage[i] = 0;
            p.KrankGrund[i].clear();
            p.KrankQuittiert[i] = 0;
        });
    }
    if (an(Fortbildungen)) {
        leeren(p.FortbildungVon, jahr, [&](std::size_t i) {
            p.FortbildungVon[i] = p.FortbildungBis[i] = leer;
            p.FortbildungKosten[i] = 0;
            p.FortbildungGrund[i].clear();
            p.FortbildungOrt[i].clear();
            p.FortbildungKostentraeger[i].clear();
            p.FortbildungSonstiges[i].clear();
        });
    }
    if (an(Dienstreisen)) {
        leeren(p.DienstreiseVon, jahr, [&](std::size_t i) {
            p.DienstreiseVon[i] = p.DienstreiseBis[i] = leer;
            p.DienstreiseKosten[i] = 0;
            p.DienstreiseGrund[i].clear();
            p.DienstreiseOrt[i].clear();
            // What an empty business-trip entry carries.
            p.DienstreiseFirmaZahlt[i] = true;
            p.DienstreiseZusatz[i].clear();
        });
    }
    if (an(Ueberstunden)) {
        leeren(p.UeberstundenDatum, jahr, [&](std::size_t i) {
            p.UeberstundenDatum[i] = leer;
            p.UeberstundenStunden[i] = 0;
            p.UeberstundenVerbucht[i] = false;
            p.UeberstundenKuerzel[i].clear();
        });
    }
    if (an(PlusurlaubHinzufuegen))
        p.Urlaubsanspruch[0] += p.Urlaubsanspruch[3];
}

} // namespace

QString zahlText(double zahl)
{
    QLocale deutsch(QLocale::German);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(zahl, 'g', 7);
}

QString FrageText(const QString& name, double rest, double alt)
{
    return name + QStringLiteral(", verfügt über einen Resturlaub von ") + zahlText(rest) +
           QStringLiteral(" Tag(en).\n\nJa = Resturlaub  auf ") + zahlText(rest) +
           QStringLiteral(" Tage setzen\nNein = Resturlaub auf 0 Tage setzen\nAbbrechen = alten Resturlaub von ") +
           zahlText(alt) + QStringLiteral(" Tag(en) nicht ändern");
}

bool Rueckstellen(DatenZugriff& zugriff, Einstellungen& einstellungen, const Uhr& uhr,
                  const std::optional<QString>& name, const Auswahl& auswahl, const Frage& frage,
                  const QString& benutzer)
{
    (void)einstellungen;
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, StufeRuecksetzen))
        return false;
    if (!zugriff.istOffen() && !zugriff.DatenbankOeffnen().ok())
        return false;
    const auto an = [&](Option o) { return auswahl.optionen[static_cast<std::size_t>(o)]; };

    // The questions come first, without any lock held while the user decides; the reset then applies
    // the answers to the records as they stand under the lock. A person nobody was asked about (created
    // meanwhile) keeps the old remainder.
    QHash<QString, Antwort> antworten;
    if (an(ResturlaubVerarbeiten) && an(ResturlaubBestaetigen) && frage) {
        std::vector<int> saetze;
        if (name) {
            const int satz = zugriff.PersonSuchenOhneLesen(kodierung::trimmen(*name));
            if (satz > 0)
                saetze.push_back(satz);
        } else {
            for (int satz = 2; satz <= zugriff.AnzahlSaetze(); ++satz)
                saetze.push_back(satz);
        }
        for (const int satz : saetze) {
            if (!zugriff.PersonLesen(satz))
                continue;
            PersonDatensatz probe = zugriff.person();
            const QString klar = Crypto::Klartext(probe.Name);
            if (klar.isEmpty())
                continue;
            zuruecksetzen(probe, auswahl, [&](const QString& n, double rest, double alt) {
                const Antwort antwort = frage(n, rest, alt);
                antworten.insert(klar, antwort);
                return antwort;
            });
        }
    }
    const Frage gegeben = [&](const QString& n, double, double) { return antworten.value(n, Antwort::Abbrechen); };
    const auto ruecksetzen = [&](PersonDatensatz& p) {
        zuruecksetzen(p, auswahl, gegeben);
        p.SperrenVerwenden = 1;
        p.LetzteAenderung = uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
    };

    if (name) {
        const DatenZugriff::Aenderungsergebnis a =
            zugriff.PersonAendern(kodierung::trimmen(*name), [&](PersonDatensatz& p) {
                ruecksetzen(p);
                return true;
            });
        bool ok = a.ok();
        if (ok && zugriff.KopfAendern([&](KopfDatensatz& kopf) {
                kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
                return true;
            }) != DatenZugriff::Aenderung::Ok)
            ok = false;
        zugriff.DatenbankSchliessen();
        return ok;
    }

    // Every person at once: a new file beside the database takes its place in one step, under the lock of
    // every record. Right before, under the same locks, the copy of the file as it stands: it gets a name of
    // its own and never replaces an earlier copy. Without the copy nothing is reset.
    QString kopie;
    QString kopieFehler;
    const DatenZugriff::Neuschreiben art = zugriff.SaetzeUmschreiben(
        [&](int, PersonDatensatz& p) {
            // A slot without a name holds nobody.
            if (Crypto::Klartext(p.Name).isEmpty())
                return false;
            ruecksetzen(p);
            return true;
        },
        [&](KopfDatensatz& kopf) { kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer); },
        [&] {
            kopie = Wartung::SicherheitskopieVorRueckstellung(zugriff, uhr);
            if (kopie.isEmpty()) {
                kopieFehler = zugriff.Fehlerbeschreibung();
                zugriff.FehlerbeschreibungLeeren();
            }
            return !kopie.isEmpty();
        });
    zugriff.DatenbankSchliessen();
    if (!kopieFehler.isEmpty()) {
        zugriff.FehlerbeschreibungLeeren();
        zugriff.FehlerMerken(QStringLiteral("Die Sicherheitskopie konnte nicht erstellt werden (%1). Die "
                                            "Rückstellung wurde nicht begonnen.")
                                 .arg(kopieFehler));
        return false;
    }
    if (art == DatenZugriff::Neuschreiben::Geaendert) {
        zugriff.FehlerMerken(QStringLiteral("Die Datenbank wurde inzwischen an einem anderen Arbeitsplatz neu "
                                            "geschrieben; die Rückstellung wurde nicht ausgeführt. Bitte erneut "
                                            "starten."));
    }
    return art == DatenZugriff::Neuschreiben::Ok;
}

} // namespace Rueckstellung
