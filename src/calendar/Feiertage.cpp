#include "Feiertage.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/KopfDatensatz.h"

#include <algorithm>

namespace Feiertage {

namespace {

// A slot names a holiday only as a plain date: a stored time of day matches no day.
bool belegtAm(const QDateTime& slot, const QDate& tag)
{
    return !kodierung::istLeer(slot) && slot.date() == tag && slot.time() == QTime(0, 0);
}

void benutzerStempeln(KopfDatensatz& kopf, const QString& benutzer)
{
    kopf.LetzterBenutzer = Crypto::Verschluesseln(kodierung::trimmen(benutzer));
}

// Appends the days the list lacks, in the given order, while it holds fewer than 40 dates.
void anhaengen(Suchergebnis& ergebnis, const QList<QDate>& tage, const QStringList& namen)
{
    for (qsizetype i = 0; i < tage.size(); ++i) {
        const QDate& tag = tage[i];
        if (ergebnis.liste.size() >= Anzahl) {
            ergebnis.voll = true;
            return;
        }
        // Ascension Day may fall on 1 May: the second one is already there.
        if (!ergebnis.liste.contains(tag)) {
            ergebnis.liste.append(tag);
            ergebnis.namen.insert(tag, namen.value(i));
        }
    }
}

enum class Regelart : quint8
{
    Datum,        // the same day every year
    NachOstern,   // a number of days after Easter Sunday
    BussUndBettag // the Wednesday before 23 November
};

struct Regel
{
    const char* name;
    Regelart art;
    int monat; // Datum only
    int tag;   // Datum: the day of the month; NachOstern: the days after Easter Sunday
    int abJahr = MinJahr;
    int bisJahr = MaxJahr;

    std::optional<QDate> in(int jahr) const
    {
        if (jahr < abJahr || jahr > bisJahr)
            return std::nullopt;
        switch (art) {
        case Regelart::Datum:
            return QDate(jahr, monat, tag);
        case Regelart::NachOstern:
            return Ostersonntag(jahr).addDays(tag);
        case Regelart::BussUndBettag: {
            const QDate vorher(jahr, 11, 22);
            return vorher.addDays(-((vorher.dayOfWeek() - Qt::Wednesday + 7) % 7));
        }
        }
        return std::nullopt;
    }
};

constexpr Regel fest(const char* name, int monat, int tag, int abJahr = MinJahr, int bisJahr = MaxJahr)
{
    return {name, Regelart::Datum, monat, tag, abJahr, bisJahr};
}

constexpr Regel nachOstern(const char* name, int tage)
{
    return {name, Regelart::NachOstern, 0, tage};
}

constexpr Regel HeiligeDreiKoenige = fest("Heilige Drei Könige", 1, 6);
constexpr Regel Fronleichnam = nachOstern("Fronleichnam", 60);
constexpr Regel Allerheiligen = fest("Allerheiligen", 11, 1);
constexpr Regel Reformationstag = fest("Reformationstag", 10, 31);
// 500 years of the Reformation: every state without the day made 31 October 2017 a holiday once by its own law.
constexpr Regel Reformationsjubilaeum = fest("Reformationstag", 10, 31, 2017, 2017);
// Bremen, Hamburg, Lower Saxony and Schleswig-Holstein each made it a lasting holiday in 2018.
constexpr Regel ReformationstagAb2018 = fest("Reformationstag", 10, 31, 2018);
// Kept only in Saxony since 1995.
constexpr Regel BussUndBettag = {"Buß- und Bettag", Regelart::BussUndBettag, 0, 0};

struct Landesregeln
{
    const char* kuerzel;
    const char* name;
    QList<Regel> regeln;
};

const QList<Landesregeln>& tabelle()
{
    static const QList<Landesregeln> laender = {
        {"BW", "Baden-Württemberg", {HeiligeDreiKoenige, Fronleichnam, Allerheiligen, Reformationsjubilaeum}},
        // Bavaria's law keeps Mariä Himmelfahrt only in the communities with a Catholic majority (as the census
        // counts them), so it is no holiday of the whole state; Augsburg's Friedensfest is the city's alone.
        {"BY", "Bayern", {HeiligeDreiKoenige, Fronleichnam, Allerheiligen, Reformationsjubilaeum}},
        {"BE",
         "Berlin",
         {fest("Internationaler Frauentag", 3, 8, 2019), Reformationsjubilaeum,
          // 75 and 80 years after the end of the war in Europe, each by a law for that year alone.
          fest("Tag der Befreiung", 5, 8, 2020, 2020), fest("Tag der Befreiung", 5, 8, 2025, 2025)}},
        // Brandenburg's law names Easter and Whit Sunday as well; the nationwide list has them already.
        {"BB", "Brandenburg", {nachOstern("Ostersonntag", 0), nachOstern("Pfingstsonntag", 49), Reformationstag}},
        {"HB", "Bremen", {Reformationsjubilaeum, ReformationstagAb2018}},
        {"HH", "Hamburg", {Reformationsjubilaeum, ReformationstagAb2018}},
        {"HE", "Hessen", {Fronleichnam, Reformationsjubilaeum}},
        {"MV", "Mecklenburg-Vorpommern", {fest("Internationaler Frauentag", 3, 8, 2023), Reformationstag}},
        {"NI", "Niedersachsen", {Reformationsjubilaeum, ReformationstagAb2018}},
        {"NW", "Nordrhein-Westfalen", {Fronleichnam, Allerheiligen, Reformationsjubilaeum}},
        {"RP", "Rheinland-Pfalz", {Fronleichnam, Allerheiligen, Reformationsjubilaeum}},
        {"SL", "Saarland", {Fronleichnam, fest("Mariä Himmelfahrt", 8, 15), Allerheiligen, Reformationsjubilaeum}},
        // Corpus Christi holds only in named Sorbian communities of Saxony and Catholic ones of Thuringia.
        {"SN", "Sachsen", {Reformationstag, BussUndBettag}},
        {"ST", "Sachsen-Anhalt", {HeiligeDreiKoenige, Reformationstag}},
        {"SH", "Schleswig-Holstein", {Reformationsjubilaeum, ReformationstagAb2018}},
        {"TH", "Thüringen", {fest("Weltkindertag", 9, 20, 2019), Reformationstag}},
    };
    return laender;
}

const Landesregeln* regelnVon(const QString& kuerzel)
{
    for (const Landesregeln& land : tabelle()) {
        if (kuerzel == QLatin1String(land.kuerzel))
            return &land;
    }
    return nullptr;
}

} // namespace

QDate Ostersonntag(int jahr)
{
    // The anonymous Gregorian algorithm: Gauss's rule with the century terms worked out for every year, so
    // the same dates as the constants 24 and 5 give for 1900 to 2099, and the right ones before and after.
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return QDate(jahr, n / 31, n % 31 + 1);
}

bool JahrZulaessig(int jahr)
{
    return jahr >= MinJahr && jahr <= MaxJahr && !kodierung::istLeer(QDate(jahr, 1, 1));
}

std::array<QDate, 11> Bundesfeiertage(int jahr)
{
    const QDate ostern = Ostersonntag(jahr);
    return {QDate(jahr, 1, 1),    // Neujahr
            ostern,               // Ostersonntag
            ostern.addDays(-2),   // Karfreitag
            ostern.addDays(1),    // Ostermontag
            ostern.addDays(39),   // Christi Himmelfahrt
            ostern.addDays(49),   // Pfingstsonntag
            ostern.addDays(50),   // Pfingstmontag
            QDate(jahr, 5, 1),    // Tag der Arbeit
            QDate(jahr, 10, 3),   // Tag der Deutschen Einheit
            QDate(jahr, 12, 25),  // 1. Weihnachtstag
            QDate(jahr, 12, 26)}; // 2. Weihnachtstag
}

const std::array<QString, 11>& Bundesfeiertagsnamen()
{
    static const std::array<QString, 11> namen = {
        QStringLiteral("Neujahr"),          QStringLiteral("Ostersonntag"),
        QStringLiteral("Karfreitag"),       QStringLiteral("Ostermontag"),
        QStringLiteral("Christi Himmelfahrt"), QStringLiteral("Pfingstsonntag"),
        QStringLiteral("Pfingstmontag"),    QStringLiteral("Tag der Arbeit"),
        QStringLiteral("Tag der Deutschen Einheit"), QStringLiteral("1. Weihnachtstag"),
        QStringLiteral("2. Weihnachtstag")};
    return namen;
}

Suchergebnis BundesfeiertageSuchen(QList<QDate> liste, int jahr)
{
    Suchergebnis ergebnis;
    ergebnis.liste = std::move(liste);
    const auto bund = Bundesfeiertage(jahr);
    const auto& namen = Bundesfeiertagsnamen();
    anhaengen(ergebnis, QList<QDate>(bund.begin(), bund.end()), QStringList(namen.begin(), namen.end()));
    return ergebnis;
}

const QList<Bundesland>& Bundeslaender()
{
    static const QList<Bundesland> laender = [] {
        QList<Bundesland> l;
        for (const Landesregeln& land : tabelle())
            l.append({QString::fromLatin1(land.kuerzel), QString::fromUtf8(land.name)});
        return l;
    }();
    return laender;
}

bool istBundesland(const QString& kuerzel)
{
    return regelnVon(kuerzel) != nullptr;
}

QList<Landesfeiertag> Landesfeiertage(const QString& kuerzel, int jahr)
{
    QList<Landesfeiertag> tage;
    const Landesregeln* land = regelnVon(kuerzel);
    if (!land)
        return tage;
    for (const Regel& regel : land->regeln) {
        if (const std::optional<QDate> tag = regel.in(jahr))
            tage.append({*tag, QString::fromUtf8(regel.name)});
    }
    std::stable_sort(tage.begin(), tage.end(),
                     [](const Landesfeiertag& a, const Landesfeiertag& b) { return a.tag < b.tag; });
    return tage;
}

Suchergebnis FeiertageSuchen(QList<QDate> liste, int jahr, const QString& bundesland)
{
    Suchergebnis ergebnis = BundesfeiertageSuchen(std::move(liste), jahr);
    if (ergebnis.voll)
        return ergebnis;
    QList<QDate> land;
    QStringList namen;
    for (const Landesfeiertag& f : Landesfeiertage(bundesland, jahr)) {
        land.append(f.tag);
        namen.append(f.name);
    }
    anhaengen(ergebnis, land, namen);
    return ergebnis;
}

bool deaktiviert(const KopfDatensatz& kopf)
{
    return kopf.AdminOptionen[AdminDeaktiviert] != 0;
}

QList<QDate> ausKopf(const KopfDatensatz& kopf)
{
    QList<QDate> tage;
    for (const QDateTime& slot : kopf.Feiertage) {
        if (!kodierung::istLeer(slot))
            tage.append(slot.date());
    }
    return tage;
}

bool IstFeiertag(const KopfDatensatz& kopf, const QDate& tag)
{
    if (deaktiviert(kopf))
        return false;
    return std::any_of(kopf.Feiertage.begin(), kopf.Feiertage.end(),
                       [&](const QDateTime& slot) { return belegtAm(slot, tag); });
}

QSet<QDate> geltende(const KopfDatensatz& kopf)
{
    QSet<QDate> tage;
    if (deaktiviert(kopf))
        return tage;
    for (const QDateTime& slot : kopf.Feiertage) {
        if (belegtAm(slot, slot.date()))
            tage.insert(slot.date());
    }
    return tage;
}

std::optional<QList<QDate>> FeiertageLaden(DatenZugriff& zugriff)
{
    const bool ok = zugriff.KopfLesen();
    zugriff.DatenbankSchliessen();
    if (!ok)
        return std::nullopt;
    return ausKopf(zugriff.kopf());
}

bool FeiertageSpeichern(DatenZugriff& zugriff, const QList<QDate>& tage, const QString& benutzer)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern))
        return false;
    // Read again under the header's lock: another workstation may have changed it since it was opened.
    const bool ok = zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.Feiertage.fill(kodierung::leeresDatum());
        const auto anzahl = std::min<qsizetype>(tage.size(), Anzahl);
        for (qsizetype i = 0; i < anzahl; ++i) {
            if (tage.at(i).isValid())
                kopf.Feiertage[static_cast<std::size_t>(i)] = kodierung::datum(tage.at(i));
        }
        benutzerStempeln(kopf, benutzer);
        return true;
    }) == DatenZugriff::Aenderung::Ok;
    zugriff.DatenbankSchliessen();
    return ok;
}

bool FeiertagEntfernen(DatenZugriff& zugriff, const QDate& tag, const QString& benutzer)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern))
        return false;
    bool gefunden = false;
    const DatenZugriff::Aenderung a = zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        for (QDateTime& slot : kopf.Feiertage) {
            if (belegtAm(slot, tag)) {
                slot = kodierung::leeresDatum();
                gefunden = true;
            }
        }
        if (gefunden)
            benutzerStempeln(kopf, benutzer);
        return gefunden;
    });
    zugriff.DatenbankSchliessen();
    return a == DatenZugriff::Aenderung::Ok && gefunden;
}

bool IstFeiertag(DatenZugriff& zugriff, const QDate& tag)
{
    const bool ok = zugriff.KopfLesen();
    zugriff.DatenbankSchliessen();
    return ok && IstFeiertag(zugriff.kopf(), tag);
}

} // namespace Feiertage
