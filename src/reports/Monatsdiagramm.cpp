#include "Monatsdiagramm.h"

#include "Auswertung.h"

#include "core/DatenZugriff.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

namespace Monatsdiagramm {

namespace {

// The working days of the month that an entry starting in the year covers.
template <std::size_t N>
int tage(const std::array<QDateTime, N>& von, const std::array<QDateTime, N>& bis, const QDate& erster,
         const QDate& letzter, const Tageszaehlung::Grundlage& muster)
{
    int anzahl = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Auswertung::Zeitraum eintrag = Auswertung::Eintrag(von[i], bis[i]);
        // Only entries that start in the chart's year are looked at.
        if (!eintrag.von.isValid() || eintrag.von.year() != erster.year())
            continue;
        const Auswertung::Zeitraum z = Auswertung::Schnitt(eintrag, erster, letzter);
        if (z.leer())
            continue;
        for (QDate d = z.von; d <= z.bis; d = d.addDays(1)) {
            if (!Tageszaehlung::IstArbeitsfrei(Tageszaehlung::wochentag(d), muster))
                ++anzahl;
        }
    }
    return anzahl;
}

} // namespace

const std::array<QString, AnzahlSpalten>& Beschriftungen()
{
    static const std::array<QString, AnzahlSpalten> texte = {
        QStringLiteral("Urlaub"),         QStringLiteral("Freistellung"), QStringLiteral("Krankenscheine"),
        QStringLiteral("Urlaubssperren"), QStringLiteral("Fortbildung"),  QStringLiteral("Dienstreise"),
        QStringLiteral("Feiertage")};
    return texte;
}

std::optional<Werte> MonatsDiagrammErstellen(DatenZugriff& zugriff, int monat, int jahr)
{
    if (!zugriff.istOffen() || monat < 1 || monat > 12) {
        zugriff.DatenbankSchliessen();
        return std::nullopt;
    }
    const KopfDatensatz& kopf = zugriff.kopf();
    const QDate erster(jahr, monat, 1);
    const QDate letzter(jahr, monat, erster.daysInMonth());
    Werte werte{};
    static const auto felder =
        Auswertung::Felder({"UrlaubVon", "UrlaubBis", "FreistellungVon", "FreistellungBis", "KrankVon", "KrankBis",
                            "FortbildungVon", "FortbildungBis", "DienstreiseVon", "DienstreiseBis", "SperreVon",
                            "SperreBis", "SperrenVerwenden", "Arbeitstage"});
    Auswertung::PersonenDurchlaufen(zugriff, felder, [&](int, const PersonDatensatz& p) {
        const Tageszaehlung::Grundlage muster = Auswertung::Muster(p);
        werte[0] += tage(p.UrlaubVon, p.UrlaubBis, erster, letzter, muster);
        werte[1] += tage(p.FreistellungVon, p.FreistellungBis, erster, letzter, muster);
        werte[2] += tage(p.KrankVon, p.KrankBis, erster, letzter, muster);
        if (p.SperrenVerwenden != 0)
            werte[3] += tage(p.SperreVon, p.SperreBis, erster, letzter, muster);
        if (kopf.SperrenAktiv)
            werte[3] += tage(kopf.SperreVon, kopf.SperreBis, erster, letzter, muster);
        werte[4] += tage(p.FortbildungVon, p.FortbildungBis, erster, letzter, muster);
        werte[5] += tage(p.DienstreiseVon, p.DienstreiseBis, erster, letzter, muster);
    });
    for (const QDate& tag : Auswertung::Feiertage(kopf)) {
        if (tag.year() == jahr && tag.month() == monat)
            ++werte[6];
    }
    zugriff.DatenbankSchliessen();
    return werte;
}

} // namespace Monatsdiagramm
