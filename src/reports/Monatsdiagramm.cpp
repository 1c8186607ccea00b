#include "Monatsdiagramm.h"

#include "Auswertung.h"

#include "core/DatenZugriff.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"

namespace Monatsdiagramm {

namespace {

// The days from `erster` to `letzter` that the entry covers on working days (`arbeitsfrei` by weekday,
// 0 Sunday).
int arbeitstage(const Auswertung::Zeitraum& eintrag, const QDate& erster, const QDate& letzter,
                const std::array<bool, 7>& arbeitsfrei)
{
    // Only entries that start in the chart's year are looked at.
    if (eintrag.leer() || eintrag.von.year() != erster.year())
        return 0;
    const Auswertung::Zeitraum z = Auswertung::Schnitt(eintrag, erster, letzter);
    if (z.leer())
        return 0;
    int anzahl = 0;
    for (QDate d = z.von; d <= z.bis; d = d.addDays(1)) {
        if (!arbeitsfrei[static_cast<std::size_t>(Tageszaehlung::wochentag(d) - 1)])
            ++anzahl;
    }
    return anzahl;
}

// The working days of the month that the entries of a list starting in the year cover.
int tage(const Auswertung::Satz& satz, const Feld<PersonDatensatz>& von, const Feld<PersonDatensatz>& bis,
         const QDate& erster, const QDate& letzter, const std::array<bool, 7>& arbeitsfrei)
{
    int anzahl = 0;
    for (int i = 0; i < von.anzahl; ++i)
        anzahl += arbeitstage(satz.eintrag(von, bis, i), erster, letzter, arbeitsfrei);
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

const std::array<int, AnzahlSpalten>& Legendenfarben()
{
    static const std::array<int, AnzahlSpalten> farben = {0, 1, 3, 2, 4, 5, 6};
    return farben;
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
    using Auswertung::Felder;
    static const auto felder = Felder({"SperrenVerwenden", "Arbeitstage"});
    static const auto tagesfelder =
        Felder({"UrlaubVon", "UrlaubBis", "FreistellungVon", "FreistellungBis", "KrankVon", "KrankBis",
                "FortbildungVon", "FortbildungBis", "DienstreiseVon", "DienstreiseBis", "SperreVon", "SperreBis"});
    auto feld = [](const char* name) -> const Feld<PersonDatensatz>& { return satzfelder::personFeld(name); };
    static const std::array<std::pair<const char*, const char*>, 6> listen = {{{"UrlaubVon", "UrlaubBis"},
                                                                               {"FreistellungVon", "FreistellungBis"},
                                                                               {"KrankVon", "KrankBis"},
                                                                               {"SperreVon", "SperreBis"},
                                                                               {"FortbildungVon", "FortbildungBis"},
                                                                               {"DienstreiseVon", "DienstreiseBis"}}};
    // The general blocks are the same for every person; their days depend on each one's working days.
    std::vector<Auswertung::Zeitraum> allgemein;
    if (kopf.SperrenAktiv) {
        for (std::size_t i = 0; i < kopf.SperreVon.size(); ++i)
            allgemein.push_back(Auswertung::Eintrag(kopf.SperreVon[i], kopf.SperreBis[i]));
    }
    Werte werte{};
    Auswertung::PersonenDurchlaufen(zugriff, felder, tagesfelder, [&](const Auswertung::Satz& satz) {
        const Tageszaehlung::Grundlage muster = Auswertung::Muster(satz.person);
        std::array<bool, 7> arbeitsfrei{};
        for (int w = 1; w <= 7; ++w)
            arbeitsfrei[static_cast<std::size_t>(w - 1)] = Tageszaehlung::IstArbeitsfrei(w, muster);
        // Columns 1 to 6 in the order of the lists; personal blocks only while the person uses them.
        for (std::size_t l = 0; l < listen.size(); ++l) {
            if (l == 3 && satz.person.SperrenVerwenden == 0)
                continue;
            werte[l] += tage(satz, feld(listen[l].first), feld(listen[l].second), erster, letzter, arbeitsfrei);
        }
        for (const Auswertung::Zeitraum& z : allgemein)
            werte[3] += arbeitstage(z, erster, letzter, arbeitsfrei);
    });
    for (const QDate& tag : Auswertung::Feiertage(kopf)) {
        if (tag.year() == jahr && tag.month() == monat)
            ++werte[6];
    }
    zugriff.DatenbankSchliessen();
    return werte;
}

} // namespace Monatsdiagramm
