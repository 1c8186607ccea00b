#include "Jahresuebersicht.h"

#include "Auswertung.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace Jahresuebersicht {

namespace {

constexpr qint64 Schwarz = 0;
constexpr qint64 Rot = 255;
constexpr qint64 Gruen = 0x008000;

// The persons in the order of the sorted name list: each name stands for the first record that carries it,
// as a look-up from record 2 would find it.
template <class Person> std::vector<const Person*> sortiert(const std::vector<Person>& personen)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(personen.size());
    QHash<QString, const Person*> erster;
    for (const Person& p : personen) {
        schluessel.push_back(collator.sortKey(p.name));
        erster.insert(p.name, erster.value(p.name, &p));
    }
    std::vector<std::size_t> folge(personen.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return schluessel[a].compare(schluessel[b]) < 0; });
    std::vector<const Person*> ergebnis;
    ergebnis.reserve(folge.size());
    for (std::size_t i : folge)
        ergebnis.push_back(erster.value(personen[i].name));
    return ergebnis;
}

// Codes of the year overview, the higher the stronger when several apply to a day.
enum Rang : quint8
{
    Nichts = 0,
    SperreEigen,     // "Sp"
    SperreAllgemein, // "S+"
    Dienstreise,     // "Dr"
    Fortbildung,     // "Fo"
    Krank,           // "Kr"
    Freistellung,    // "Fr"
    Urlaub           // "Ur"
};

const QString& code(quint8 rang)
{
    static const std::array<QString, 8> codes = {QStringLiteral("  "), QStringLiteral("Sp"), QStringLiteral("S+"),
                                                 QStringLiteral("Dr"), QStringLiteral("Fo"), QStringLiteral("Kr"),
                                                 QStringLiteral("Fr"), QStringLiteral("Ur")};
    return codes[rang];
}

struct Eintrag
{
    qint64 von; // Julian days
    qint64 bis;
    quint8 rang;
};

struct Zeile
{
    QString name;
    Tageszaehlung::Grundlage muster;
    std::vector<Eintrag> eintraege; // those that touch the months shown
};

struct Resturlaubszeile
{
    QString name;
    double rest = 0.0;
};

} // namespace

QString Namensspalte(const QString& name, int breite, bool* gekuerzt)
{
    const bool zuLang = name.size() > breite;
    if (gekuerzt)
        *gekuerzt = zuLang;
    return zuLang ? name.left(breite - 1) + u'*' : name.rightJustified(breite, u' ');
}

Dokument JahresUebersichtErstellen(DatenZugriff& zugriff, const Uebersicht::Einstellung& e,
                                   const Uebersicht::Optionen& optionen)
{
    Dokument d;
    if (!zugriff.istOffen())
        return d;
    using namespace Uebersicht;
    auto an = [&](int option) { return optionen[static_cast<std::size_t>(option)]; };
    const int jahr = e.jahr;
    if (zugriff.AnzahlSaetze() < 2) {
        d.schreiben(QStringLiteral("keine Daten gefunden"));
        zugriff.DatenbankSchliessen();
        return d;
    }
    const KopfDatensatz& kopf = zugriff.kopf();

    // The days shown, from the first of the first month to the last of the last; none when they are reversed.
    const bool monate = e.monat <= e.monatBis;
    const QDate erster(jahr, e.monat, 1);
    const QDate letzter = monate ? QDate(jahr, e.monatBis, 1).addMonths(1).addDays(-1) : erster.addDays(-1);

    std::vector<const char*> namen = {"Name"};
    const std::array<std::pair<int, std::array<const char*, 2>>, 6> listen = {{
        {Urlaubsantraege, {"UrlaubVon", "UrlaubBis"}},
        {Freistellungen, {"FreistellungVon", "FreistellungBis"}},
        {Krankmeldungen, {"KrankVon", "KrankBis"}},
        {Fortbildungen, {"FortbildungVon", "FortbildungBis"}},
        {Dienstreisen, {"DienstreiseVon", "DienstreiseBis"}},
        {Urlaubsperren, {"SperreVon", "SperreBis"}},
    }};
    for (const auto& [option, felder] : listen) {
        if (an(option))
            namen.insert(namen.end(), felder.begin(), felder.end());
    }
    if (an(Urlaubsperren))
        namen.push_back("SperrenVerwenden");
    namen.push_back("Arbeitstage");
    const auto felder = Auswertung::Felder(namen);

    std::vector<Eintrag> allgemein;
    auto aufnehmen = [&](std::vector<Eintrag>& ziel, const QDateTime& von, const QDateTime& bis, quint8 rang) {
        const Auswertung::Zeitraum z = Auswertung::Schnitt(Auswertung::Eintrag(von, bis), erster, letzter);
        if (!z.leer())
            ziel.push_back({z.von.toJulianDay(), z.bis.toJulianDay(), rang});
    };
    if (an(Urlaubsperren) && kopf.SperrenAktiv) {
        for (std::size_t i = 0; i < kopf.SperreVon.size(); ++i)
            aufnehmen(allgemein, kopf.SperreVon[i], kopf.SperreBis[i], SperreAllgemein);
    }

    std::vector<Zeile> personen;
    personen.reserve(static_cast<std::size_t>(zugriff.AnzahlSaetze() - 1));
    Auswertung::PersonenDurchlaufen(zugriff, felder, [&](int, const PersonDatensatz& p) {
        Zeile z{Crypto::Klartext(p.Name), Auswertung::Muster(p), allgemein};
        if (monate) {
            auto liste = [&](const auto& von, const auto& bis, int option, quint8 rang) {
                if (!an(option))
                    return;
                for (std::size_t i = 0; i < von.size(); ++i)
                    aufnehmen(z.eintraege, von[i], bis[i], rang);
            };
            liste(p.UrlaubVon, p.UrlaubBis, Urlaubsantraege, Urlaub);
            liste(p.FreistellungVon, p.FreistellungBis, Freistellungen, Freistellung);
            liste(p.KrankVon, p.KrankBis, Krankmeldungen, Krank);
            liste(p.FortbildungVon, p.FortbildungBis, Fortbildungen, Fortbildung);
            liste(p.DienstreiseVon, p.DienstreiseBis, Dienstreisen, Dienstreise);
            if (p.SperrenVerwenden != 0)
                liste(p.SperreVon, p.SperreBis, Urlaubsperren, SperreEigen);
        }
        personen.push_back(std::move(z));
    });
    const std::vector<const Zeile*> folge = sortiert(personen);

    QSet<qint64> feiertage;
    if (an(Feiertage)) {
        for (const QDate& tag : Auswertung::Feiertage(kopf))
            feiertage.insert(tag.toJulianDay());
    }

    const int n = e.schriftgrad;
    d.format.fett = true;
    d.format.kursiv = true;
    d.format.groesse = 13 + n;
    d.format.farbe = e.farben[0];
    d.schreiben(Ueberschrift(Tabelle, jahr, e.monat, e.monatBis).trimmed());
    d.zeilenumbruch();
    d.format.kursiv = false;

    const QString einzug(21, u' ');
    bool gekuerzt = false;
    for (int monat = e.monat; monat <= e.monatBis; ++monat) {
        const QDate anfang(jahr, monat, 1);
        const int tage = anfang.daysInMonth();
        d.format.fett = true;
        d.format.groesse = 12 + n;
        d.format.farbe = e.farben[0];
        d.schreiben(Auswertung::Monatsname(monat) + u' ' + QString::number(jahr));
        d.zeilenumbruch();

        d.format.groesse = 8 + n;
        d.format.fett = false;
        d.format.farbe = Schwarz;
        d.schreiben(einzug);
        for (int t = 0; t < tage; ++t) {
            const QDate tag = anfang.addDays(t);
            d.format.farbe = tag.dayOfWeek() >= 6 ? Rot : Schwarz;
            d.schreiben(u' ' + Auswertung::Wochentagskuerzel(tag));
        }
        d.zeilenumbruch();

        d.format.farbe = e.farben[0];
        if (e.trennlinien)
            d.format.unterstrichen = true;
        QString zahlen = einzug;
        for (int t = 1; t <= tage; ++t)
            zahlen += u'|' + QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0'));
        d.schreiben(zahlen + u'|');
        d.zeilenumbruch();

        d.format.groesse = 8 + n;
        d.format.farbe = e.farben[1];
        const qint64 erste = anfang.toJulianDay();
        std::array<quint8, 31> rang{};
        int nummer = 0;
        for (const Zeile* p : folge) {
            rang.fill(Nichts);
            for (const Eintrag& ein : p->eintraege) {
                const qint64 von = std::max(ein.von, erste);
                const qint64 bis = std::min(ein.bis, erste + tage - 1);
                for (qint64 j = von; j <= bis; ++j) {
                    quint8& r = rang[static_cast<std::size_t>(j - erste)];
                    r = std::max(r, ein.rang);
                }
            }
            bool kurz = false;
            QString zeile = Namensspalte(p->name, 21, &kurz);
            gekuerzt = gekuerzt || kurz;
            zeile.reserve(21 + 3 * tage + 1);
            for (int t = 0; t < tage; ++t) {
                const QDate tag = anfang.addDays(t);
                const bool arbeitsfrei = Tageszaehlung::IstArbeitsfrei(Tageszaehlung::wochentag(tag), p->muster);
                const bool feiertag = feiertage.contains(erste + t);
                zeile += u'|';
                // Entries and blocks count on working days only.
                if (!arbeitsfrei && rang[static_cast<std::size_t>(t)] != Nichts)
                    zeile += code(rang[static_cast<std::size_t>(t)]);
                else if (feiertag)
                    zeile += QStringLiteral("FT");
                else if (arbeitsfrei && an(ArbeitsfreieTage))
                    zeile += QStringLiteral("--");
                else
                    zeile += code(Nichts);
            }
            zeile += u'|';
            d.format.farbe = nummer++ % 2 == 0 ? e.farben[1] : e.farben[2];
            if (e.trennlinien)
                d.format.unterstrichen = true;
            d.format.groesse = 8 + n;
            d.schreiben(zeile);
            d.zeilenumbruch();
        }
        d.format.groesse = 8 + n;
        d.zeilenumbruch();
    }

    d.format.farbe = Schwarz;
    d.schreiben(QStringLiteral("Legende"));
    d.zeilenumbruch();
    if (gekuerzt) {
        d.schreiben(QStringLiteral(" * = Name gekürzt"));
        d.zeilenumbruch();
    }
    if (an(Feiertage)) {
        d.schreiben(QStringLiteral("FT = Feiertage"));
        d.zeilenumbruch();
    }
    if (an(Urlaubsantraege))
        d.schreiben(QStringLiteral("Ur = Urlaub; "));
    if (an(Freistellungen))
        d.schreiben(QStringLiteral("Fr = Freistellung; "));
    if (an(Krankmeldungen))
        d.schreiben(QStringLiteral("Kr = Krank; "));
    if (an(Urlaubsperren)) {
        d.schreiben(QStringLiteral("Sp = Urlaubssperre; S+ = allgemein gültige Urlaubssperre "));
        d.zeilenumbruch();
    }
    if (an(Dienstreisen))
        d.schreiben(QStringLiteral("Dr = Dienstreise; "));
    if (an(Fortbildungen))
        d.schreiben(QStringLiteral("Fo = Fortbildung; "));
    if (an(ArbeitsfreieTage))
        d.schreiben(QStringLiteral("-- = kein Arbeitstag"));
    zugriff.DatenbankSchliessen();
    return d;
}

Dokument ResturlaubListeErstellen(DatenZugriff& zugriff, const Uebersicht::Einstellung& e)
{
    Dokument d;
    if (!zugriff.istOffen())
        return d;
    const int jahr = e.jahr;
    if (zugriff.AnzahlSaetze() < 2) {
        d.schreiben(QStringLiteral("keine Daten vorhanden"));
        zugriff.DatenbankSchliessen();
        return d;
    }
    static const auto felder = Auswertung::Felder({"Name", "Urlaubsanspruch", "UrlaubVon", "UrlaubTage"});
    std::vector<Resturlaubszeile> personen;
    personen.reserve(static_cast<std::size_t>(zugriff.AnzahlSaetze() - 1));
    Auswertung::PersonenDurchlaufen(zugriff, felder, [&](int, const PersonDatensatz& p) {
        double rest = Auswertung::Wert(p.Urlaubsanspruch[0]) + Auswertung::Wert(p.Urlaubsanspruch[1]) +
                      Auswertung::Wert(p.Urlaubsanspruch[2]);
        // Entries count by their start date alone, whatever their state.
        for (std::size_t i = 0; i < p.UrlaubVon.size(); ++i) {
            const QDate von = Auswertung::Tag(p.UrlaubVon[i]);
            if (von.isValid() && von.year() == jahr)
                rest -= Auswertung::Wert(p.UrlaubTage[i]);
        }
        // Sums of halves and tenths stay what they are written as.
        rest = std::round(rest * 1e6) / 1e6;
        personen.push_back({Crypto::Klartext(p.Name), rest});
    });

    d.format.farbe = e.mehrfarbig ? Uebersicht::Einstellung::GrauerText : Schwarz;
    d.format.groesse = 12;
    d.format.fett = true;
    d.schreiben(QStringLiteral(" Resturlaub für das Jahr ") + QString::number(jahr));
    d.zeilenumbruch();
    d.format.groesse = 10;
    d.format.fett = false;
    d.format.farbe = Schwarz;

    bool gekuerzt = false;
    for (const Resturlaubszeile* p : sortiert(personen)) {
        bool kurz = false;
        const QString name = Namensspalte(p->name, 31, &kurz);
        gekuerzt = gekuerzt || kurz;
        if (e.mehrfarbig)
            d.format.farbe = p->rest < 0 ? Rot : p->rest == 0 ? Gruen : Schwarz;
        const QString zahl = Auswertung::Zahl(p->rest);
        d.zeilenumbruch();
        d.schreiben(name + QStringLiteral(" = Resturlaub ") + zahl +
                    (p->rest == 1 || p->rest == -1 ? QStringLiteral(" Tag") : QStringLiteral(" Tage")));
    }
    if (gekuerzt) {
        d.format.farbe = Schwarz;
        d.zeilenumbruch();
        d.zeilenumbruch();
        d.schreiben(QStringLiteral("Legende:"));
        d.zeilenumbruch();
        d.schreiben(QStringLiteral(" * = Name gekürzt"));
    }
    zugriff.DatenbankSchliessen();
    return d;
}

} // namespace Jahresuebersicht
