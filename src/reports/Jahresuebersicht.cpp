#include "Jahresuebersicht.h"

#include "Auswertung.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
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
    // Made once: opening the collation of a language costs more than sorting a few hundred names.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(personen.size());
    for (const Person& p : personen)
        schluessel.push_back(collator.sortKey(p.name));
    std::vector<std::size_t> folge(personen.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::stable_sort(folge.begin(), folge.end(),
                     [&](std::size_t a, std::size_t b) { return schluessel[a].compare(schluessel[b]) < 0; });
    // Names that are the same stand in one run of names equal but for case, in file order: each stands for
    // the first of them.
    std::vector<const Person*> ergebnis;
    ergebnis.reserve(folge.size());
    std::size_t lauf = 0;
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (schluessel[folge[i]].compare(schluessel[folge[lauf]]) != 0)
            lauf = i;
        std::size_t erster = lauf;
        while (personen[folge[erster]].name != personen[folge[i]].name)
            ++erster;
        ergebnis.push_back(&personen[folge[erster]]);
    }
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

// The two characters of a day cell by rank, then the holiday and the day off.
constexpr char16_t Codes[10][2] = {{u' ', u' '}, {u'S', u'p'}, {u'S', u'+'}, {u'D', u'r'}, {u'F', u'o'},
                                   {u'K', u'r'}, {u'F', u'r'}, {u'U', u'r'}, {u'F', u'T'}, {u'-', u'-'}};
constexpr quint8 FeiertagCode = 8;
constexpr quint8 ArbeitsfreiCode = 9;

struct Eintrag
{
    qint64 von; // Julian days
    qint64 bis;
    quint8 rang;
};

struct Zeile
{
    QString name;
    QString spalte; // the name column
    bool gekuerzt = false;
    std::array<bool, 7> arbeitsfrei{}; // by weekday, 0 Sunday
    std::vector<Eintrag> eintraege;    // those that touch the months shown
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

    // The lists the options switch on, with the code their days get.
    struct Liste
    {
        int option;
        const char* von;
        const char* bis;
        quint8 rang;
    };
    static const std::array<Liste, 6> alleListen = {{
        {Urlaubsantraege, "UrlaubVon", "UrlaubBis", Urlaub},
        {Freistellungen, "FreistellungVon", "FreistellungBis", Freistellung},
        {Krankmeldungen, "KrankVon", "KrankBis", Krank},
        {Fortbildungen, "FortbildungVon", "FortbildungBis", Fortbildung},
        {Dienstreisen, "DienstreiseVon", "DienstreiseBis", Dienstreise},
        {Urlaubsperren, "SperreVon", "SperreBis", SperreEigen},
    }};
    struct Gelesen
    {
        const Feld<PersonDatensatz>& von;
        const Feld<PersonDatensatz>& bis;
        quint8 rang;
    };
    std::vector<Gelesen> listen;
    std::vector<const char*> tagesnamen;
    for (const Liste& l : alleListen) {
        if (!an(l.option))
            continue;
        listen.push_back({satzfelder::personFeld(l.von), satzfelder::personFeld(l.bis), l.rang});
        tagesnamen.insert(tagesnamen.end(), {l.von, l.bis});
    }
    const auto felder = Auswertung::Felder({"Name", "SperrenVerwenden", "Arbeitstage"});
    const auto tagesfelder = Auswertung::Felder(tagesnamen);

    std::vector<Eintrag> allgemein;
    auto aufnehmen = [&](std::vector<Eintrag>& ziel, const Auswertung::Zeitraum& eintrag, quint8 rang) {
        if (eintrag.leer())
            return;
        const Auswertung::Zeitraum z = Auswertung::Schnitt(eintrag, erster, letzter);
        if (!z.leer())
            ziel.push_back({z.von.toJulianDay(), z.bis.toJulianDay(), rang});
    };
    if (an(Urlaubsperren) && kopf.SperrenAktiv) {
        for (std::size_t i = 0; i < kopf.SperreVon.size(); ++i)
            aufnehmen(allgemein, Auswertung::Eintrag(kopf.SperreVon[i], kopf.SperreBis[i]), SperreAllgemein);
    }

    std::vector<Zeile> personen;
    personen.reserve(static_cast<std::size_t>(zugriff.AnzahlSaetze() - 1));
    Auswertung::PersonenDurchlaufen(zugriff, felder, tagesfelder, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        Zeile z;
        z.name = Crypto::Klartext(p.Name);
        z.spalte = Namensspalte(z.name, 21, &z.gekuerzt);
        const Tageszaehlung::Grundlage muster = Auswertung::Muster(p);
        for (int w = 1; w <= 7; ++w)
            z.arbeitsfrei[static_cast<std::size_t>(w - 1)] = Tageszaehlung::IstArbeitsfrei(w, muster);
        z.eintraege = allgemein;
        if (monate) {
            for (const Gelesen& l : listen) {
                // The person's own blocks only while the person uses them.
                if (l.rang == SperreEigen && p.SperrenVerwenden == 0)
                    continue;
                for (int i = 0; i < l.von.anzahl; ++i)
                    aufnehmen(z.eintraege, satz.eintrag(l.von, l.bis, i), l.rang);
            }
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
    const int anzahlMonate = monate ? e.monatBis - e.monat + 1 : 0;
    d.reservieren(static_cast<qsizetype>(anzahlMonate) * (static_cast<qsizetype>(folge.size()) + 5) * 117 + 512);
    d.format.fett = true;
    d.format.kursiv = true;
    d.format.groesse = 13 + n;
    d.format.farbe = e.farben[0];
    d.schreiben(Ueberschrift(Tabelle, jahr, e.monat, e.monatBis).trimmed());
    d.zeilenumbruch();
    d.format.kursiv = false;

    const QString einzug(21, u' ');
    const bool arbeitsfreiZeigen = an(ArbeitsfreieTage);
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
        // What the days of the month are, the same for every person.
        std::array<int, 31> wochentag{};
        std::array<bool, 31> feiertag{};
        for (int t = 0; t < tage; ++t) {
            wochentag[static_cast<std::size_t>(t)] = Tageszaehlung::wochentag(anfang.addDays(t)) - 1;
            feiertag[static_cast<std::size_t>(t)] = feiertage.contains(erste + t);
        }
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
            gekuerzt = gekuerzt || p->gekuerzt;
            d.format.farbe = nummer++ % 2 == 0 ? e.farben[1] : e.farben[2];
            if (e.trennlinien)
                d.format.unterstrichen = true;
            d.format.groesse = 8 + n;
            // Name column, the cells between bars, the line break.
            const qsizetype laenge = 21 + 3 * tage + 2;
            QChar* z = d.anhaengen(laenge);
            std::fill(z, z + laenge - 1, QChar(u'|'));
            z[laenge - 1] = u'\n';
            std::copy(p->spalte.cbegin(), p->spalte.cend(), z);
            z += 21;
            for (int t = 0; t < tage; ++t) {
                const auto i = static_cast<std::size_t>(t);
                const bool arbeitsfrei = p->arbeitsfrei[static_cast<std::size_t>(wochentag[i])];
                // Entries and blocks count on working days only.
                quint8 c = Nichts;
                if (!arbeitsfrei && rang[i] != Nichts)
                    c = rang[i];
                else if (feiertag[i])
                    c = FeiertagCode;
                else if (arbeitsfrei && arbeitsfreiZeigen)
                    c = ArbeitsfreiCode;
                ++z; // the '|' before the cell
                *z++ = QChar(Codes[c][0]);
                *z++ = QChar(Codes[c][1]);
            }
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
    static const auto felder = Auswertung::Felder({"Name", "Urlaubsanspruch", "UrlaubTage"});
    static const auto tagesfelder = Auswertung::Felder({"UrlaubVon"});
    const Feld<PersonDatensatz>& urlaubVon = tagesfelder.front();
    std::vector<Resturlaubszeile> personen;
    personen.reserve(static_cast<std::size_t>(zugriff.AnzahlSaetze() - 1));
    Auswertung::PersonenDurchlaufen(zugriff, felder, tagesfelder, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        double rest = Auswertung::Wert(p.Urlaubsanspruch[0]) + Auswertung::Wert(p.Urlaubsanspruch[1]) +
                      Auswertung::Wert(p.Urlaubsanspruch[2]);
        // Entries count by their start date alone, whatever their state.
        for (int i = 0; i < urlaubVon.anzahl; ++i) {
            const QDate von = satz.tag(urlaubVon, i);
            if (von.isValid() && von.year() == jahr)
                rest -= Auswertung::Wert(p.UrlaubTage[static_cast<std::size_t>(i)]);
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
