#include "Personenbaum.h"

#include "Auswertung.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <QLocale>

namespace Personenbaum {

namespace {

QString kurz(const QDateTime& d)
{
    const QDate tag = Auswertung::Tag(d);
    return tag.isValid() ? tag.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

bool imJahr(const QDateTime& d, int jahr)
{
    const QDate tag = Auswertung::Tag(d);
    return tag.isValid() && tag.year() == jahr;
}

// A stored text in its full width, blanks included.
QString volleBreite(QString text, int breite)
{
    text.replace(QChar(u'\0'), QChar(u' '));
    return text.leftJustified(breite, u' ', true);
}

class Aufbau
{
public:
    explicit Aufbau(std::vector<Knoten>& knoten) : m_knoten(knoten) {}

    int person(const QString& name)
    {
        m_knoten.push_back({{}, name, 1, true, -1});
        m_person = static_cast<int>(m_knoten.size()) - 1;
        return m_person;
    }
    // A child of the person; the entry node its own children hang on.
    void eintrag(const QString& schluessel, const QString& text, int symbol, bool markiert = true)
    {
        m_knoten.push_back({schluessel, text, symbol, markiert, m_person});
        m_eintrag = static_cast<int>(m_knoten.size()) - 1;
    }
    void kind(const QString& schluessel, const QString& text, int symbol, bool markiert = true)
    {
        m_knoten.push_back({schluessel, text, symbol, markiert, m_eintrag});
    }
    // Start, end (or "keine Ende definiert") of an entry.
    void zeitraum(const QString& n, const QString& code, const QDateTime& von, const QDateTime& bis, int symbolOhneEnde)
    {
        kind(n + QStringLiteral("Beginn") + code, QStringLiteral("Beginn ") + kurz(von), 12);
        if (kodierung::istLeer(bis))
            kind(n + QStringLiteral("Ende") + code, QStringLiteral("keine Ende definiert"), symbolOhneEnde, false);
        else
            kind(n + QStringLiteral("Ende") + code, QStringLiteral("Ende    ") + kurz(bis), 12);
    }

private:
    std::vector<Knoten>& m_knoten;
    int m_person = -1;
    int m_eintrag = -1;
};

} // namespace

Baum BaumErstellen(DatenZugriff& zugriff, int jahr, const Uebersicht::Optionen& optionen)
{
    Baum baum;
    if (!zugriff.istOffen())
        return baum;
    if (zugriff.AnzahlSaetze() < 2) {
        zugriff.DatenbankSchliessen();
        return baum;
    }
    using namespace Uebersicht;
    auto an = [&](int option) { return optionen[static_cast<std::size_t>(option)]; };
    const KopfDatensatz& kopf = zugriff.kopf();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    static const auto felder = Auswertung::Felder({"Name",
                                                   "Urlaubsanspruch",
                                                   "UrlaubVon",
                                                   "UrlaubBis",
                                                   "UrlaubTage",
                                                   "FreistellungVon",
                                                   "FreistellungBis",
                                                   "FreistellungTage",
                                                   "FreistellungGrund",
                                                   "KrankVon",
                                                   "KrankBis",
                                                   "KrankTage",
                                                   "RoteListeAm",
                                                   "RoteListeEintragVon",
                                                   "TerminDatum",
                                                   "FortbildungVon",
                                                   "FortbildungBis",
                                                   "FortbildungGrund",
                                                   "DienstreiseVon",
                                                   "DienstreiseBis",
                                                   "DienstreiseGrund",
                                                   "SperreVon",
                                                   "SperreBis",
                                                   "SperrenVerwenden",
                                                   "UeberstundenDatum",
                                                   "UeberstundenStunden",
                                                   "UeberstundenVerbucht",
                                                   "UeberstundenKuerzel"});

    Aufbau a(baum.knoten);
    baum.ok = Auswertung::PersonenDurchlaufen(zugriff, felder, {}, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        const QString n = QString::number(satz.nummer + 1);
        const int person = a.person(Crypto::Klartext(p.Name));
        auto schluessel = [&](std::size_t i, const QString& code) { return n + u'-' + QString::number(i) + code; };
        auto tage = [](float wert) {
            return QStringLiteral("Anzahl Tage: ") + Auswertung::Zahl(Auswertung::Wert(wert));
        };

        if (an(Urlaubsanspruch)) {
            const double gesamt = Auswertung::Wert(p.Urlaubsanspruch[0]) + Auswertung::Wert(p.Urlaubsanspruch[1]) +
                                  Auswertung::Wert(p.Urlaubsanspruch[2]);
            double verwendet = 0.0;
            for (float t : p.UrlaubTage)
                verwendet += Auswertung::Wert(t);
            a.eintrag(n + QStringLiteral("Ges"), QStringLiteral("Urlaubsanspruch"), 5);
            a.kind(n + QStringLiteral("Gesamt"), QStringLiteral("Gesamturlaub: ") + Auswertung::Zahl(gesamt), 5);
            a.kind(n + QStringLiteral("Verwendet"), QStringLiteral("bereits verwendet: ") + Auswertung::Zahl(verwendet),
                   5);
            a.kind(n + QStringLiteral("Rest"),
                   QStringLiteral("Resturlaub: ") + Auswertung::Zahl(std::round((gesamt - verwendet) * 1e6) / 1e6), 5);
        }
        // The entitlement is no entry: without entries the person shows "keine Einträge gefunden".
        const std::size_t ohneEintraege = baum.knoten.size();
        if (an(Urlaubsantraege)) {
            for (std::size_t i = 0; i < p.UrlaubVon.size(); ++i) {
                if (!imJahr(p.UrlaubVon[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Ur")), QStringLiteral("Urlaubsantrag (%1)").arg(i + 1), 2);
                a.zeitraum(schluessel(i, {}), QStringLiteral("U"), p.UrlaubVon[i], p.UrlaubBis[i], 10);
                a.kind(schluessel(i, QStringLiteral("TageU")), tage(p.UrlaubTage[i]), 10);
            }
        }
        if (an(Freistellungen)) {
            for (std::size_t i = 0; i < p.FreistellungVon.size(); ++i) {
                if (!imJahr(p.FreistellungVon[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Fr")), QStringLiteral("Freistellungsantrag (%1)").arg(i + 1),
                          3);
                a.zeitraum(schluessel(i, {}), QStringLiteral("F"), p.FreistellungVon[i], p.FreistellungBis[i], 10);
                a.kind(schluessel(i, QStringLiteral("TageF")), tage(p.FreistellungTage[i]), 10);
                a.kind(schluessel(i, QStringLiteral("GrundF")),
                       QStringLiteral("Grund der Freistellung: ") + volleBreite(p.FreistellungGrund[i], 20), 0);
            }
        }
        if (an(Krankmeldungen)) {
            for (std::size_t i = 0; i < p.KrankVon.size(); ++i) {
                if (!imJahr(p.KrankVon[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Kr")), QStringLiteral("Krankmeldung (%1)").arg(i + 1), 4);
                a.zeitraum(schluessel(i, {}), QStringLiteral("K"), p.KrankVon[i], p.KrankBis[i], 10);
                a.kind(schluessel(i, QStringLiteral("TageK")), tage(p.KrankTage[i]), 10);
            }
        }
        if (an(Termine)) {
            for (std::size_t i = 0; i < p.TerminDatum.size(); ++i) {
                if (!imJahr(p.TerminDatum[i], jahr))
                    continue;
                const QDateTime& wann = p.TerminDatum[i];
                a.eintrag(schluessel(i, QStringLiteral("Te")), QStringLiteral("Termin (%1)").arg(i + 1), 5);
                a.kind(schluessel(i, QStringLiteral("BeginnAmT")),
                       QStringLiteral("am ") + deutsch.toString(wann.date(), QStringLiteral("dd.MMMM yyyy")), 12);
                a.kind(schluessel(i, QStringLiteral("BeginnUmT")),
                       QStringLiteral("um ") + wann.time().toString(QStringLiteral("HH:mm")), 11);
            }
        }
        if (an(RoteListe)) {
            for (std::size_t i = 0; i < p.RoteListeAm.size(); ++i) {
                if (!imJahr(p.RoteListeAm[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Vw")), QStringLiteral("RoteListe (%1)").arg(i + 1), 6);
                a.kind(schluessel(i, QStringLiteral("BeginnV")),
                       QStringLiteral("Eingetragen am ") + kurz(p.RoteListeAm[i]), 12);
                a.kind(schluessel(i, QStringLiteral("durchV")),
                       QStringLiteral("Eingetragen von ") + Crypto::Klartext(p.RoteListeEintragVon[i]), 10);
            }
        }
        if (an(Urlaubsperren)) {
            for (std::size_t i = 0; i < p.SperreVon.size(); ++i) {
                if (imJahr(p.SperreVon[i], jahr)) {
                    const bool aktiv = p.SperrenVerwenden != 0;
                    a.eintrag(schluessel(i, QStringLiteral("Sp")),
                              aktiv ? QStringLiteral("Urlaubsperre (%1)").arg(i + 1)
                                    : QStringLiteral("Urlaubsperre (nicht aktiv)"),
                              13, aktiv);
                    a.kind(schluessel(i, QStringLiteral("BeginnS")),
                           QStringLiteral("gültig von ") + kurz(p.SperreVon[i]), 12);
                    a.kind(schluessel(i, QStringLiteral("BisS")), QStringLiteral("gültig bis ") + kurz(p.SperreBis[i]),
                           12);
                }
                if (imJahr(kopf.SperreVon[i], jahr)) {
                    const bool aktiv = kopf.SperrenAktiv;
                    a.eintrag(schluessel(i, QStringLiteral("SpA")),
                              aktiv ? QStringLiteral("allgemeine Urlaubsperre (%1)").arg(i + 1)
                                    : QStringLiteral("allgemeine Urlaubsperre (nicht aktiv)"),
                              13, aktiv);
                    a.kind(schluessel(i, QStringLiteral("BeginnSA")),
                           QStringLiteral("gültig von ") + kurz(kopf.SperreVon[i]), 12);
                    a.kind(schluessel(i, QStringLiteral("BisSA")),
                           QStringLiteral("gültig bis ") + kurz(kopf.SperreBis[i]), 12);
                }
            }
        }
        if (an(Dienstreisen)) {
            for (std::size_t i = 0; i < p.DienstreiseVon.size(); ++i) {
                if (!imJahr(p.DienstreiseVon[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Dr")), QStringLiteral("Dienstreise (%1)").arg(i + 1), 7);
                a.zeitraum(schluessel(i, {}), QStringLiteral("D"), p.DienstreiseVon[i], p.DienstreiseBis[i], 0);
                a.kind(schluessel(i, QStringLiteral("ZweckD")),
                       QStringLiteral("Grund: ") + volleBreite(p.DienstreiseGrund[i], 30), 5);
            }
        }
        if (an(Fortbildungen)) {
            for (std::size_t i = 0; i < p.FortbildungVon.size(); ++i) {
                if (!imJahr(p.FortbildungVon[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Fo")), QStringLiteral("Fortbildung (%1)").arg(i + 1), 8);
                a.zeitraum(schluessel(i, {}), QStringLiteral("Fo"), p.FortbildungVon[i], p.FortbildungBis[i], 0);
                a.kind(schluessel(i, QStringLiteral("ZweckFo")),
                       QStringLiteral("Grund: ") + volleBreite(p.FortbildungGrund[i], 30), 5);
            }
        }
        if (an(Ueberstunden)) {
            for (std::size_t i = 0; i < p.UeberstundenDatum.size(); ++i) {
                if (!imJahr(p.UeberstundenDatum[i], jahr))
                    continue;
                a.eintrag(schluessel(i, QStringLiteral("Üs")), QStringLiteral("Überstunden (%1)").arg(i + 1), 11);
                a.kind(schluessel(i, QStringLiteral("Datum")), QStringLiteral("Tag ") + kurz(p.UeberstundenDatum[i]),
                       12);
                const QString kuerzel = kodierung::trimmen(p.UeberstundenKuerzel[i]);
                if (kuerzel.isEmpty())
                    a.kind(schluessel(i, QStringLiteral("Kürzel")), QStringLiteral("Kürzel: (nicht vorhanden)"), 5,
                           false);
                else
                    a.kind(schluessel(i, QStringLiteral("Kürzel")),
                           QStringLiteral("Kürzel: ") + volleBreite(p.UeberstundenKuerzel[i], 3), 5);
                const QString stunden = Auswertung::Zahl(Auswertung::Wert(p.UeberstundenStunden[i]));
                const bool verbucht = p.UeberstundenVerbucht[i];
                a.kind(schluessel(i, QStringLiteral("Anzahl")),
                       QStringLiteral("Anzahl ") + stunden +
                           (verbucht ? QStringLiteral(" Stunden (verbucht)")
                                     : QStringLiteral(" Stunden (nicht verbucht)")),
                       verbucht ? 14 : 15);
            }
        }
        if (baum.knoten.size() == ohneEintraege) {
            a.eintrag(n + u'X', QStringLiteral("keine Einträge gefunden"), 9, false);
            baum.knoten[static_cast<std::size_t>(person)].markiert = false;
        }
    });
    zugriff.DatenbankSchliessen();
    return baum;
}

} // namespace Personenbaum
