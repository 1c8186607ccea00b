#include "Ueberstunden.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/LoginZustand.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "users/Rechte.h"

#include <QLocale>

#include <cmath>

namespace Ueberstunden {

namespace {

constexpr int KuerzelLaenge = 3;

Eintrag lesen(const PersonDatensatz& p, std::size_t i)
{
    Eintrag e;
    // A slot whose year lies before 1900 is free.
    if (!p.UeberstundenDatum[i].isValid() || p.UeberstundenDatum[i].date().year() < 1900)
        return e;
    e.datum = p.UeberstundenDatum[i].date();
    e.stunden = p.UeberstundenStunden[i];
    e.kuerzel = p.UeberstundenKuerzel[i].trimmed();
    e.verbucht = p.UeberstundenVerbucht[i];
    return e;
}

void schreiben(PersonDatensatz& p, std::size_t i, const Eintrag& e)
{
    if (e.frei()) {
        p.UeberstundenDatum[i] = kodierung::leeresDatum();
        p.UeberstundenStunden[i] = 0;
    } else {
        p.UeberstundenDatum[i] = kodierung::datum(e.datum);
        p.UeberstundenStunden[i] = static_cast<float>(e.stunden);
    }
    p.UeberstundenVerbucht[i] = e.verbucht;
    p.UeberstundenKuerzel[i] = e.kuerzel.left(KuerzelLaenge);
}

void packen(PersonDatensatz& p)
{
    for (int durchgang = 0; durchgang < Anzahl - 1; ++durchgang) {
        for (std::size_t j = 0; j + 1 < Anzahl; ++j) {
            if (kodierung::istLeer(p.UeberstundenDatum[j])) {
                p.UeberstundenDatum[j] = p.UeberstundenDatum[j + 1];
                p.UeberstundenStunden[j] = p.UeberstundenStunden[j + 1];
                p.UeberstundenVerbucht[j] = p.UeberstundenVerbucht[j + 1];
                p.UeberstundenKuerzel[j] = p.UeberstundenKuerzel[j + 1];
                p.UeberstundenDatum[j + 1] = kodierung::leeresDatum();
                p.UeberstundenStunden[j + 1] = 0;
                p.UeberstundenVerbucht[j + 1] = false;
                p.UeberstundenKuerzel[j + 1].clear();
            }
        }
    }
}

} // namespace

QString zahlText(double zahl)
{
    QLocale deutsch(QLocale::German);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(zahl, 'g', 7);
}

QStringList zeile(int nr, const Eintrag& e)
{
    if (e.frei())
        return {QString::number(nr), {}, {}, {}, QStringLiteral("nicht belegt")};
    QLocale deutsch(QLocale::German);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return {QString::number(nr), e.datum.toString(QStringLiteral("dd.MM.yyyy")), deutsch.toString(e.stunden, 'f', 2),
            e.kuerzel, e.verbucht ? QStringLiteral("verbucht") : QStringLiteral("offen")};
}

double Tage(double stunden, double sollStunden)
{
    if (sollStunden <= 0)
        return 0;
    return std::round(stunden / sollStunden * 100.0) / 100.0;
}

QString VerbuchenFrage(const QString& stundenText, double tage)
{
    const QString d = zahlText(tage);
    return QStringLiteral("Sollen die ") + stundenText + QStringLiteral(" Überstunden als Zusatzurlaub (") + d +
           QStringLiteral(" Tage Urlaub) verbucht werden?\n\n   Ja = ") + d +
           QStringLiteral(" Tage Zusatzurlaub anrechnen\nNein = nur als Verbucht markieren");
}

Geladen Laden(DatenZugriff& zugriff, const QString& name)
{
    Geladen g;
    if (!zugriff.istOffen()) {
        zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return g;
    }
    const int satz = zugriff.PersonSuchen(kodierung::trimmen(name));
    const bool gelesen = satz > 0 && zugriff.PersonLesen(satz);
    zugriff.DatenbankSchliessen();
    if (satz == 0) {
        g.status = Status::NichtGefunden;
        return g;
    }
    if (!gelesen)
        return g;
    for (std::size_t i = 0; i < Anzahl; ++i)
        g.eintraege.push_back(lesen(zugriff.person(), i));
    g.stand = Stand(zugriff.person());
    g.status = Status::Ok;
    return g;
}

QByteArray Stand(const PersonDatensatz& p)
{
    return satzfelder::stand(p, {"Ueberstunden"});
}

Status Speichern(DatenZugriff& zugriff, const QString& name, int index, const Eintrag& eintrag, double tage,
                 const Uhr& uhr, const QString& benutzer, const QByteArray& geladen, QByteArray* stand, int* gewaehlt)
{
    zugriff.FehlerbeschreibungLeeren();
    const auto abbrechen = [&](Status s) {
        zugriff.DatenbankSchliessen();
        return s;
    };
    if (!zugriff.istOffen()) {
        zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return Status::Fehler;
    }
    if (!Rechte::UeberstundenErlaubt(zugriff.AktuelleStufe(), zugriff.kopf().AdminOptionen)) {
        Berechtigung::pruefen(zugriff, zugriff.kopf().AdminOptionen[Rechte::UeberstundenAbStufe1] != 0 ? 1 : 4);
        return abbrechen(Status::Fehler);
    }
    if ((index < 0 && index != ErsterFreier) || index >= Anzahl)
        return abbrechen(Status::Fehler);
    Status status = Status::Fehler;
    // The booked flag and the credit are read and written under the record's lock: a second save at
    // another workstation cannot credit the same hours again.
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        if (!geladen.isEmpty() && Stand(p) != geladen) {
            status = Status::Geaendert;
            return false;
        }
        int eintragNr = index;
        for (int k = 0; k < Anzahl && eintragNr == ErsterFreier; ++k) {
            if (lesen(p, static_cast<std::size_t>(k)).frei())
                eintragNr = k;
        }
        if (eintragNr == ErsterFreier) {
            status = Status::Voll;
            return false;
        }
        if (gewaehlt)
            *gewaehlt = eintragNr;
        const auto i = static_cast<std::size_t>(eintragNr);
        // A free entry only clears its slot: hours without a day, or a booking of nothing, would be lost or
        // credit days that no stored entry accounts for.
        if (eintrag.frei() && (eintrag.stunden != 0 || eintrag.verbucht || tage != 0)) {
            zugriff.FehlerMerken(OhneTag);
            return false;
        }
        // Booking and crediting are the booker's: level 6, whatever the dialog showed.
        const bool bucht = (eintrag.verbucht && !p.UeberstundenVerbucht[i]) || tage != 0;
        if (bucht && !zugriff.login().DarfVerbuchen()) {
            Berechtigung::pruefen(zugriff, 6);
            return false;
        }
        // Hours are credited once: a second booking of the stored entry would add the days again.
        if (tage != 0 && p.UeberstundenVerbucht[i]) {
            zugriff.FehlerMerken(QStringLiteral("Diese Überstunden sind bereits verbucht."));
            return false;
        }
        schreiben(p, i, eintrag);
        p.Urlaubsanspruch[1] += static_cast<float>(tage);
        packen(p);
        p.LetzteAenderung = uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        if (stand)
            *stand = Stand(p);
        return true;
    });
    if (a.status == DatenZugriff::Aenderung::NichtGefunden)
        return abbrechen(Status::NichtGefunden);
    if (!a.ok())
        return abbrechen(status);
    const bool ok = zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        return true;
    }) == DatenZugriff::Aenderung::Ok;
    return abbrechen(ok ? Status::Ok : Status::Fehler);
}

} // namespace Ueberstunden
