#include "Einzelauswertung.h"

#include "Jahresgitter.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <cmath>

namespace Einzelauswertung {

namespace {

// Every day of the entry that lies in the grid's year.
template <class Funktion> void tageImJahr(const Auswertung::Zeitraum& eintrag, int jahr, Funktion funktion)
{
    if (eintrag.leer())
        return;
    const Auswertung::Zeitraum z = Auswertung::Schnitt(eintrag, QDate(jahr, 1, 1), QDate(jahr, 12, 31));
    if (z.leer())
        return;
    for (QDate d = z.von; d <= z.bis; d = d.addDays(1))
        funktion(d);
}

// The days of one year for the request evaluation, which adds to thousands of them: walked by month and day
// without working out a calendar date for each.
class Jahrestage
{
public:
    explicit Jahrestage(int jahr) : m_erster(jahr, 1, 1), m_letzter(jahr, 12, 31)
    {
        for (int m = 1; m <= 12; ++m)
            m_laenge[static_cast<std::size_t>(m)] = QDate(jahr, m, 1).daysInMonth();
    }
    // funktion(monat, tag, wochentag) for every day of the entry in the year; weekdays 1 (Sunday) to 7.
    template <class Funktion> void durchlaufen(const Auswertung::Zeitraum& eintrag, Funktion funktion) const
    {
        if (eintrag.leer())
            return;
        const Auswertung::Zeitraum z = Auswertung::Schnitt(eintrag, m_erster, m_letzter);
        if (z.leer())
            return;
        int jahr = 0;
        int monat = 0;
        int tag = 0;
        z.von.getDate(&jahr, &monat, &tag);
        const qint64 ende = z.bis.toJulianDay();
        for (qint64 jd = z.von.toJulianDay(); jd <= ende; ++jd) {
            // Day 0 of the Julian count was a Monday.
            funktion(monat, tag, static_cast<int>((jd % 7 + 1) % 7) + 1);
            if (++tag > m_laenge[static_cast<std::size_t>(monat)]) {
                tag = 1;
                ++monat;
            }
        }
    }

private:
    QDate m_erster;
    QDate m_letzter;
    std::array<int, 13> m_laenge{};
};

template <std::size_t N>
void markieren(Jahresgitter& gitter, const std::array<QDateTime, N>& von, const std::array<QDateTime, N>& bis,
               std::size_t i, qint64 farbe, const QString& text, qint64 kollision,
               const Tageszaehlung::Grundlage& muster)
{
    tageImJahr(Auswertung::Eintrag(von[i], bis[i]), gitter.jahr(),
               [&](const QDate& d) { gitter.TagMarkieren(d, farbe, text, kollision, muster); });
}

QString mitGrund(const QString& name, const QString& grund)
{
    return name + QStringLiteral(" (") + kodierung::trimmen(grund) + u')';
}

// What the request evaluation of a kind decodes, and the date fields it reads as days.
struct Auswahl
{
    std::vector<Feld<PersonDatensatz>> felder;
    std::vector<Feld<PersonDatensatz>> tage;
};

Auswahl auswahlFuer(int art)
{
    using Auswertung::Felder;
    switch (art) {
    case Urlaub:
        return {Felder({"Name", "Arbeitstage", "Halbtag"}), Felder({"UrlaubVon", "UrlaubBis"})};
    case Freistellungen:
        return {Felder({"Name", "FreistellungGrund", "Arbeitstage", "Halbtag"}),
                Felder({"FreistellungVon", "FreistellungBis"})};
    case Fortbildung:
        return {Felder({"Name", "FortbildungGrund"}), Felder({"FortbildungVon", "FortbildungBis"})};
    case Dienstreise:
        return {Felder({"Name", "DienstreiseGrund"}), Felder({"DienstreiseVon", "DienstreiseBis"})};
    case Krankmeldungen:
        return {Felder({"Name", "KrankGrund"}), Felder({"KrankVon", "KrankBis"})};
    case Ueberstunden:
        return {Felder({"Name", "UeberstundenStunden"}), Felder({"UeberstundenDatum"})};
    case Urlaubssperren:
        return {Felder({"Name", "SperrenVerwenden"}), Felder({"SperreVon", "SperreBis"})};
    default:
        return {};
    }
}

} // namespace

const std::array<Antragsart, AnzahlArten>& Antragsarten()
{
    static const std::array<Antragsart, AnzahlArten> arten = {{
        {QStringLiteral("Anträge Urlaub"), 9, 0, 0},
        {QStringLiteral("Anträge Freistellungen"), 8, 1, 0},
        {QStringLiteral("Anträge Fortbildung"), 7, 4, 0},
        {QStringLiteral("Anträge Dienstreise"), 6, 5, 0},
        {QStringLiteral("Eingabe Krankmeldungen"), 10, 3, 0},
        {QStringLiteral("Anzahl Überstunden"), 12, -1, 0xC0FFFF},
        {QStringLiteral("Urlaubssperren"), 13, 2, 0},
        {QStringLiteral("Feiertage"), 11, -1, 0xC0FFFF},
    }};
    return arten;
}

qint64 Farbe(int art, const Auswertung::Legende& legende)
{
    const Antragsart& a = Antragsarten()[static_cast<std::size_t>(art)];
    return a.legende >= 0 ? legende[static_cast<std::size_t>(a.legende)] : a.farbe;
}

Ergebnis PersonAuswerten(DatenZugriff& zugriff, Jahresgitter& gitter, const QString& name,
                         const Auswertung::Legende& legende, bool feiertageAuswerten)
{
    if (!zugriff.istOffen()) {
        zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return Ergebnis::Fehler;
    }
    // The header as the connection refresh has just read it: general blocks, their switch, holidays.
    const KopfDatensatz& kopf = zugriff.kopf();
    const QString fehlerVorher = zugriff.Fehlerbeschreibung();
    const int satz = zugriff.PersonSuchen(kodierung::trimmen(name));
    if (satz == 0) {
        const bool lesefehler = zugriff.Fehlerbeschreibung() != fehlerVorher;
        zugriff.DatenbankSchliessen();
        return lesefehler ? Ergebnis::Fehler : Ergebnis::NichtGefunden;
    }
    const PersonDatensatz& p = zugriff.person();
    const Tageszaehlung::Grundlage muster = Auswertung::Muster(p);
    const qint64 kollision = legende[Auswertung::Kollision];
    auto farbe = [&](int index) { return legende[static_cast<std::size_t>(index)]; };

    for (std::size_t i = 0; i < PersonDatensatz::AnzahlUrlaub; ++i) {
        markieren(gitter, p.UrlaubVon, p.UrlaubBis, i, farbe(0), p.UrlaubKostenstelle[i], kollision, muster);
        markieren(gitter, p.FreistellungVon, p.FreistellungBis, i, farbe(1), p.FreistellungGrund[i], kollision, muster);
        markieren(gitter, p.KrankVon, p.KrankBis, i, farbe(3), Crypto::Klartext(p.KrankGrund[i]), kollision, muster);
    }
    for (std::size_t i = 0; i < PersonDatensatz::AnzahlSperren; ++i) {
        if (p.SperrenVerwenden != 0)
            markieren(gitter, p.SperreVon, p.SperreBis, i, farbe(2), {}, kollision, muster);
        if (kopf.SperrenAktiv)
            markieren(gitter, kopf.SperreVon, kopf.SperreBis, i, farbe(2), {}, kollision, muster);
    }
    for (std::size_t i = 0; i < PersonDatensatz::AnzahlFortbildung; ++i) {
        markieren(gitter, p.FortbildungVon, p.FortbildungBis, i, farbe(4), p.FortbildungGrund[i], kollision, muster);
        markieren(gitter, p.DienstreiseVon, p.DienstreiseBis, i, farbe(5), p.DienstreiseGrund[i], kollision, muster);
    }
    if (feiertageAuswerten) {
        // A holiday overrides whatever the entries painted on its day.
        for (const QDate& tag : Auswertung::Feiertage(kopf)) {
            if (tag.year() != gitter.jahr())
                continue;
            Jahresgitter::Zelle& z = gitter.zelle(tag.month(), tag.day());
            z.farbe = Jahresgitter::Weiss;
            z.text = QStringLiteral("F");
            gitter.NotizSetzen(tag, {});
        }
    }
    zugriff.DatenbankSchliessen();
    return Ergebnis::Ok;
}

bool AntragAuswerten(DatenZugriff& zugriff, Jahresgitter& gitter, int art, bool nichtArbeitstageBeachten)
{
    if (!zugriff.istOffen()) {
        zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    const int jahr = gitter.jahr();
    const KopfDatensatz& kopf = zugriff.kopf();
    if (art == Feiertage) {
        for (const QDate& tag : Auswertung::Feiertage(kopf)) {
            if (tag.year() == jahr)
                gitter.zelle(tag.month(), tag.day()).text = QStringLiteral("F");
        }
        zugriff.DatenbankSchliessen();
        return true;
    }

    const Auswahl auswahl = auswahlFuer(art);
    // Start and end fields of the kind's list.
    const Feld<PersonDatensatz>& von = auswahl.tage.front();
    const Feld<PersonDatensatz>& bis = auswahl.tage.back();
    const Jahrestage tage(jahr);
    bool erstePerson = true;
    const bool ok =
        Auswertung::PersonenDurchlaufen(zugriff, auswahl.felder, auswahl.tage, [&](const Auswertung::Satz& satz) {
            const PersonDatensatz& p = satz.person;
            const QString name = Crypto::Klartext(p.Name);
            // Every day of entry i counts `betrag`; its note line is made only for an entry that has days.
            auto jedenTag = [&](int i, double betrag, auto notiz) {
                const Auswertung::Zeitraum eintrag = satz.eintrag(von, bis, i);
                if (eintrag.leer())
                    return;
                const QString zeile = notiz();
                tage.durchlaufen(eintrag,
                                 [&](int monat, int tag, int) { gitter.TagAddieren(monat, tag, betrag, zeile); });
            };
            switch (art) {
            case Urlaub:
            case Freistellungen: {
                const Tageszaehlung::Grundlage muster = Auswertung::Muster(p);
                // With the option a day counts only when the person's weight of it, rounded half to even, is
                // more than 0: a half day does not count.
                std::array<bool, 8> zaehlt{};
                for (int w = 1; w <= 7; ++w)
                    zaehlt[static_cast<std::size_t>(w)] =
                        !nichtArbeitstageBeachten || std::nearbyint(Tageszaehlung::Arbeitstagwert(w, muster)) > 0.0;
                for (int i = 0; i < von.anzahl; ++i) {
                    const Auswertung::Zeitraum eintrag = satz.eintrag(von, bis, i);
                    if (eintrag.leer())
                        continue;
                    const QString zeile =
                        art == Urlaub ? name : mitGrund(name, p.FreistellungGrund[static_cast<std::size_t>(i)]);
                    tage.durchlaufen(eintrag, [&](int monat, int tag, int wochentag) {
                        if (zaehlt[static_cast<std::size_t>(wochentag)])
                            gitter.TagAddieren(monat, tag, 1.0, zeile);
                    });
                }
                break;
            }
            case Fortbildung:
                for (int i = 0; i < von.anzahl; ++i) {
                    jedenTag(i, 1.0,
                             [&, i] { return mitGrund(name, p.FortbildungGrund[static_cast<std::size_t>(i)]); });
                }
                break;
            case Dienstreise:
                for (int i = 0; i < von.anzahl; ++i) {
                    jedenTag(i, 1.0,
                             [&, i] { return mitGrund(name, p.DienstreiseGrund[static_cast<std::size_t>(i)]); });
                }
                break;
            case Krankmeldungen:
                for (int i = 0; i < von.anzahl; ++i) {
                    jedenTag(i, 1.0, [&, i] {
                        return mitGrund(name, Crypto::Klartext(p.KrankGrund[static_cast<std::size_t>(i)]));
                    });
                }
                break;
            case Ueberstunden:
                for (int i = 0; i < von.anzahl; ++i) {
                    const QDate tag = satz.tag(von, i);
                    if (!tag.isValid() || tag.year() != jahr)
                        continue;
                    const double stunden = Auswertung::Wert(p.UeberstundenStunden[static_cast<std::size_t>(i)]);
                    gitter.TagAddieren(tag, stunden,
                                       name + QStringLiteral(" (") + Auswertung::Zahl(stunden) +
                                           QStringLiteral(" Stunden)"));
                }
                break;
            case Urlaubssperren: {
                if (p.SperrenVerwenden != 0) {
                    for (int i = 0; i < von.anzahl; ++i)
                        jedenTag(i, 1.0, [&] { return name; });
                }
                // A general block counts once per person; its note stands once.
                if (kopf.SperrenAktiv) {
                    const QString notiz =
                        erstePerson ? QStringLiteral("allgemein gültige Sperre für alle Personen") : QString();
                    for (std::size_t i = 0; i < kopf.SperreVon.size(); ++i) {
                        tage.durchlaufen(Auswertung::Eintrag(kopf.SperreVon[i], kopf.SperreBis[i]),
                                         [&](int monat, int tag, int) { gitter.TagAddieren(monat, tag, 1.0, notiz); });
                    }
                }
                break;
            }
            default:
                break;
            }
            erstePerson = false;
        });
    zugriff.DatenbankSchliessen();
    return ok;
}

Ergebnis Personauswertung(DatenZugriff& zugriff, Jahresgitter& gitter, const QString& name, int jahr,
                          const Auswertung::Legende& legende, bool feiertageAuswerten)
{
    gitter.NotizenLeeren();
    gitter.GitterVorbereiten(jahr);
    Jahresgitter::Zelle& ecke = gitter.zelle(0, 0);
    ecke.text = QString::number(jahr);
    ecke.fett = true;
    gitter.beschriftung = QStringLiteral("Übersicht von ") + kodierung::trimmen(name) +
                          QStringLiteral(" für das Jahr ") + QString::number(jahr);
    gitter.ueberschrift = QStringLiteral("Grund oder Kostenstelle");
    const Ergebnis e = PersonAuswerten(zugriff, gitter, name, legende, feiertageAuswerten);
    gitter.SummenZaehlen();
    return e;
}

Ergebnis Antragsauswertung(DatenZugriff& zugriff, Jahresgitter& gitter, int art, int jahr,
                           const Auswertung::Legende& legende, bool nichtArbeitstageBeachten)
{
    gitter.NotizenLeeren();
    gitter.GitterVorbereiten(jahr);
    Jahresgitter::Zelle& ecke = gitter.zelle(0, 0);
    ecke.text = QString::number(jahr);
    ecke.fett = true;
    if (art < 0 || art >= AnzahlArten) {
        zugriff.FehlerMerken(QStringLiteral("Unbekannte Auswertungsart %1.").arg(art));
        zugriff.DatenbankSchliessen();
        return Ergebnis::Fehler;
    }
    const QString& text = Antragsarten()[static_cast<std::size_t>(art)].text;
    gitter.beschriftung =
        QStringLiteral("Übersicht der ") + text + QStringLiteral(" für das Jahr ") + QString::number(jahr);
    gitter.ueberschrift = text;
    const bool ok = AntragAuswerten(zugriff, gitter, art, nichtArbeitstageBeachten);
    gitter.SummenAddieren(Farbe(art, legende));
    return ok ? Ergebnis::Ok : Ergebnis::Fehler;
}

} // namespace Einzelauswertung
