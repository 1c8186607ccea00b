/*
 * Generates a reproducible demo database for one year from a seed and writes it as a file of
 * fixed-size record slots. erzeugen builds an Erzeuger, which owns the single mt19937-based
 * Zufall, the federal holidays and a Kalender of day numbers. kopf has to run first, because it
 * registers the company-wide blocks that every person's vacation avoids. Each person call then
 * draws names, master data and a series of dated entries, marking days in the shared calendar so
 * that later placements avoid earlier ones. Every value comes from the one generator, so changing
 * the order or number of draws changes all data that follows for a seed.
 */
#include "DemoDatenbank.h"

#include "Crypto.h"
#include "DatenZugriff.h"
#include "Kodierung.h"
#include "NeueDatenbank.h"
#include "Satzfelder.h"
#include "Systemfehler.h"
#include "Uhr.h"

#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <random>

namespace DemoDatenbank {

namespace {

// std::mt19937 yields the same sequence everywhere; the standard distributions do not, so the
// ranges are mapped by hand.
class Zufall
{
public:
    explicit Zufall(quint32 seed) : m_gen(seed) {}

    // Maps one 32-bit draw onto von..bis inclusive by taking the remainder; zahl(1, 6) is gen() %
    // 6 + 1. Each call consumes exactly one draw, which keeps sequences reproducible. bis must not
    // be below von.
    int zahl(int von, int bis)
    {
        const auto breite = static_cast<quint32>(bis - von + 1);
        return von + static_cast<int>(m_gen() % breite);
    }
    // True for the prozent values out of 0..99 that lie below it, so chance(15) holds for 15 of
    // 100.
    bool chance(int prozent) { return zahl(0, 99) < prozent; }
    // Returns a reference into c. When c is a temporary array, the element has to be used within
    // the same expression, as the callers here do.
    template <class C> const auto& wahl(const C& c)
    {
        return c[static_cast<std::size_t>(zahl(0, static_cast<int>(std::size(c)) - 1))];
    }

private:
    std::mt19937 m_gen;
};

// The tables hold UTF-8 literals with umlauts, so every text goes through fromUtf8 before it is
// compared or stored.
QString utf8(const char* zeichen)
{
    return QString::fromUtf8(zeichen);
}

// The size of each table enters the remainder in wahl, so adding or removing an entry changes
// every later draw for the same seed.
constexpr std::array Nachnamen = {
    "Müller",   "Schmidt",    "Schneider", "Fischer",  "Weber",    "Meyer",    "Wagner",    "Becker",     "Schulz",
    "Hoffmann", "Schäfer",    "Koch",      "Bauer",    "Richter",  "Klein",    "Wolf",      "Schröder",   "Neumann",
    "Schwarz",  "Zimmermann", "Braun",     "Krüger",   "Hofmann",  "Hartmann", "Lange",     "Schmitt",    "Werner",
    "Schmitz",  "Krause",     "Meier",     "Lehmann",  "Schmid",   "Schulze",  "Maier",     "Köhler",     "Herrmann",
    "König",    "Walter",     "Mayer",     "Huber",    "Kaiser",   "Fuchs",    "Peters",    "Lang",       "Scholz",
    "Möller",   "Weiß",       "Jung",      "Hahn",     "Schubert", "Vogel",    "Friedrich", "Keller",     "Günther",
    "Frank",    "Berger",     "Winkler",   "Roth",     "Beck",     "Lorenz",   "Baumann",   "Franke",     "Albrecht",
    "Schuster", "Simon",      "Ludwig",    "Böhm",     "Winter",   "Kraus",    "Martin",    "Schumacher", "Krämer",
    "Vogt",     "Stein",      "Jäger",     "Otto",     "Sommer",   "Groß",     "Seidel",    "Heinrich",   "Brandt",
    "Haas",     "Schreiber",  "Graf",      "Schulte",  "Dietrich", "Ziegler",  "Kuhn",      "Kühn",       "Pohl",
    "Engel",    "Horn",       "Busch",     "Bergmann", "Thomas",   "Voigt",    "Sauer",     "Arnold",     "Wolff",
    "Pfeiffer"};

constexpr std::array Frauennamen = {
    "Anna",      "Maria",    "Ursula", "Monika",  "Petra",  "Elisabeth", "Sabine",  "Renate",   "Helga",     "Karin",
    "Brigitte",  "Ingrid",   "Erika",  "Andrea",  "Gisela", "Claudia",   "Susanne", "Gabriele", "Christina", "Birgit",
    "Julia",     "Stefanie", "Nicole", "Katrin",  "Sandra", "Martina",   "Tanja",   "Anja",     "Kerstin",   "Silke",
    "Melanie",   "Daniela",  "Heike",  "Jessica", "Laura",  "Lena",      "Sarah",   "Lisa",     "Katharina", "Jana",
    "Franziska", "Johanna",  "Sophie", "Hannah",  "Leonie", "Marie",     "Emma",    "Jutta",    "Dörte",     "Bärbel"};

constexpr std::array Maennernamen = {
    "Peter",     "Michael",   "Thomas",  "Andreas",    "Wolfgang", "Klaus",  "Jürgen",  "Günter",    "Stefan",
    "Christian", "Uwe",       "Werner",  "Frank",      "Hans",     "Bernd",  "Dieter",  "Horst",     "Manfred",
    "Ralf",      "Helmut",    "Markus",  "Matthias",   "Sven",     "Jörg",   "Martin",  "Alexander", "Daniel",
    "Tobias",    "Sebastian", "Jan",     "Florian",    "Tim",      "Lukas",  "Felix",   "Jonas",     "Leon",
    "Paul",      "Niklas",    "Philipp", "Maximilian", "Dirk",     "Holger", "Torsten", "Rüdiger",   "Björn",
    "Jens",      "Kai",       "Oliver",  "Heiko",      "Timo"};

// The first character of plz also names the field-service region in stammdaten, and vorwahl
// becomes the landline prefix.
struct Ort
{
    const char* plz;
    const char* name;
    const char* vorwahl;
};

constexpr std::array<Ort, 35> Orte = {{
    {"10115", "Berlin", "030"},
    {"20095", "Hamburg", "040"},
    {"80331", "München", "089"},
    {"50667", "Köln", "0221"},
    {"60311", "Frankfurt am Main", "069"},
    {"70173", "Stuttgart", "0711"},
    {"40213", "Düsseldorf", "0211"},
    {"04109", "Leipzig", "0341"},
    {"44135", "Dortmund", "0231"},
    {"45127", "Essen", "0201"},
    {"28195", "Bremen", "0421"},
    {"01067", "Dresden", "0351"},
    {"30159", "Hannover", "0511"},
    {"90402", "Nürnberg", "0911"},
    {"44787", "Bochum", "0234"},
    {"33602", "Bielefeld", "0521"},
    {"53111", "Bonn", "0228"},
    {"48143", "Münster", "0251"},
    {"68159", "Mannheim", "0621"},
    {"76133", "Karlsruhe", "0721"},
    {"86150", "Augsburg", "0821"},
    {"65183", "Wiesbaden", "0611"},
    {"24103", "Kiel", "0431"},
    {"18055", "Rostock", "0381"},
    {"99084", "Erfurt", "0361"},
    {"39104", "Magdeburg", "0391"},
    {"14467", "Potsdam", "0331"},
    {"66111", "Saarbrücken", "0681"},
    {"55116", "Mainz", "06131"},
    {"93047", "Regensburg", "0941"},
    {"79098", "Freiburg im Breisgau", "0761"},
    {"97070", "Würzburg", "0931"},
    {"37073", "Göttingen", "0551"},
    {"49074", "Osnabrück", "0541"},
    {"23552", "Lübeck", "0451"},
}};

constexpr std::array Strassen = {"Hauptstraße",    "Bahnhofstraße",  "Gartenstraße", "Schulstraße", "Dorfstraße",
                                 "Bergstraße",     "Lindenstraße",   "Kirchstraße",  "Waldstraße",  "Ringstraße",
                                 "Am Markt",       "Mühlenweg",      "Birkenweg",    "Rosenweg",    "Goethestraße",
                                 "Schillerstraße", "Feldstraße",     "Wiesenweg",    "Parkstraße",  "Blumenstraße",
                                 "Kastanienallee", "Eichendorffweg", "Mozartstraße", "Am Anger"};

// Departments: cost centre, how a work place is written, how many of the staff work there (%).
struct Abteilung
{
    const char* kostenstelle;
    const char* art; // "Buero", "Halle", "Lager", "Aussen"
    // The anteil values add up to 100, so abteilungWaehlen's cumulative walk over a roll of 0..99
    // ends inside the table.
    int anteil;
    // gruppeVon..gruppeBis bound the pay group drawn in stammdaten, which drives the salary.
    int gruppeVon;
    int gruppeBis;
};

constexpr std::array<Abteilung, 10> Abteilungen = {{
    {"1000", "Buero", 3, 11, 15}, // Geschäftsführung und Stab
    {"1100", "Buero", 10, 6, 10}, // Verwaltung
    {"1200", "Buero", 5, 8, 11},  // Personal
    {"1300", "Buero", 7, 7, 11},  // Buchhaltung
    {"2100", "Buero", 10, 6, 10}, // Vertrieb Innendienst
    {"2200", "Aussen", 8, 8, 12}, // Außendienst
    {"3100", "Buero", 5, 7, 10},  // Einkauf
    {"4100", "Halle", 27, 3, 8},  // Produktion
    {"5100", "Lager", 17, 3, 7},  // Lager und Versand
    {"6100", "Buero", 8, 9, 13},  // IT
}};

// Weekly patterns, Sunday first, with the half-day flags for Saturday and Sunday.
struct Muster
{
    // Index 0 is Sunday, the same order that Kalender::wochentag returns and
    // PersonDatensatz::Arbeitstage receives.
    std::array<quint8, 7> tage;
    quint8 halbSamstag;
    quint8 halbSonntag;
    // These shares also add up to 100 for musterWaehlen's walk.
    int anteil;
};

constexpr std::array<Muster, 8> Wochenmuster = {{
    {{0, 1, 1, 1, 1, 1, 0}, 0, 0, 64}, // Montag bis Freitag
    {{0, 1, 1, 1, 1, 0, 0}, 0, 0, 8},  // Montag bis Donnerstag
    {{0, 1, 1, 1, 0, 0, 0}, 0, 0, 7},  // Montag bis Mittwoch
    {{0, 1, 0, 1, 0, 1, 0}, 0, 0, 3},  // Montag, Mittwoch, Freitag
    {{0, 1, 1, 1, 1, 1, 1}, 1, 0, 9},  // Montag bis Samstag, Samstag halb
    {{0, 0, 1, 1, 1, 1, 1}, 0, 0, 4},  // Dienstag bis Samstag
    {{1, 0, 0, 1, 1, 1, 1}, 0, 1, 2},  // Mittwoch bis Sonntag, Sonntag halb
    {{0, 0, 0, 0, 1, 1, 1}, 1, 0, 3},  // Donnerstag bis Samstag, Samstag halb
}};

constexpr std::array Freistellungsgruende = {"Behördentag",  "Eheschließung", "Niederkunft",  "Wohnungswechsel",
                                             "Sterbefall",   "keine Angaben", "Sonderurlaub", "unbezahlter Urlaub",
                                             "Freistellung", "Fortbildung",   "Personalrat",  "Untersuchung"};

// The empty last entry leaves some sick notes without a reason.
constexpr std::array Krankheiten = {"Grippaler Infekt", "Erkältung",      "Magen-Darm-Infekt",   "Rückenschmerzen",
                                    "Migräne",          "Zahnbehandlung", "Kind krank",          "Bronchitis",
                                    "Arbeitsunfall",    "Knie-OP",        "Bandscheibenvorfall", ""};

struct Schulung
{
    const char* thema;
    const char* traeger;
    // Whole euros, copied into FortbildungKosten.
    int kosten;
};

constexpr std::array<Schulung, 10> Schulungen = {{
    {"Erste-Hilfe-Grundkurs", "Berufsgenossenschaft", 0},
    {"Brandschutzhelfer", "Firma", 149},
    {"Excel für Fortgeschrittene", "Firma", 390},
    {"Arbeitssicherheit", "Berufsgenossenschaft", 0},
    {"Führungskräftetraining", "Firma", 1250},
    {"Datenschutz im Betrieb", "Firma", 250},
    {"Gabelstaplerschein", "Firma", 480},
    {"Englisch für den Beruf", "Privat", 690},
    {"Zeitmanagement", "Firma", 320},
    {"Lohnsteuer aktuell", "Firma", 295},
}};

// The two empty strings make "no note" twice as likely as each of the other texts.
constexpr std::array SchulungSonstiges = {
    "", "", "mit Zertifikat", "inkl. Übernachtung", "Online-Seminar", "Prüfung am letzten Tag"};

constexpr std::array Reisegruende = {
    "Kundenbesuch",        "Messe",           "Lieferantenaudit",    "Projektbesprechung",
    "Montage beim Kunden", "Vertriebstagung", "Schulung beim Kunden"};

constexpr std::array RoteListeArten = {"Warnung", "2. Verwarnung",       "Mahnung",     "2. Abmahnung",
                                       "Verweis", "Diziplinarverfahren", "Personalakte"};

constexpr std::array RoteListeGruende = {"Wiederholte Unpünktlichkeit",
                                         "Unentschuldigtes Fehlen",
                                         "Verstoß gegen Arbeitsschutzvorschriften",
                                         "Private Nutzung des Firmenwagens",
                                         "Nichtbefolgen von Arbeitsanweisungen",
                                         "Verspätete Krankmeldung",
                                         "Rauchen im Lagerbereich"};

constexpr std::array RoteListeVon = {"Personalabteilung", "Geschäftsführung", "Abteilungsleitung", "Schichtleitung"};

constexpr std::array Termine = {"Mitarbeitergespräch",
                                "Zielvereinbarungsgespräch",
                                "Betriebsärztliche Untersuchung",
                                "Arbeitsschutzunterweisung",
                                "Dienstjubiläum vorbereiten",
                                "Rückkehrgespräch",
                                "Schlüssel und Ausweis zurückgeben lassen"};

constexpr std::array Kuerzel = {"INV", "PRJ", "MES", "ABS", "NOT", "SON"};

constexpr std::array Banken = {"Sparkasse",   "Volksbank",      "Deutsche Bank",   "Commerzbank", "Postbank",
                               "Sparda-Bank", "Raiffeisenbank", "HypoVereinsbank", "Targobank",   "Santander"};

constexpr std::array Mobilvorwahlen = {"0151", "0152", "0160", "0170", "0171", "0172", "0173", "0175", "0176", "0177"};

// Makes one draw per digit and allows leading zeros, so anzahl 3 may give "007".
QString ziffern(Zufall& z, int anzahl)
{
    QString s;
    s.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        s.append(QChar(u'0' + z.zahl(0, 9)));
    return s;
}

// "3.456,00 €"
QString euro(int betrag)
{
    // A dot goes in wherever the number of remaining digits is a multiple of three. For "3456" at
    // i = 1, 3 digits remain, so the result is "3.456,00 €"; "123" gets no dot.
    const QString zahl = QString::number(betrag);
    QString mitPunkten;
    for (qsizetype i = 0; i < zahl.size(); ++i) {
        if (i > 0 && (zahl.size() - i) % 3 == 0)
            mitPunkten.append(u'.');
        mitPunkten.append(zahl.at(i));
    }
    return mitPunkten + utf8(",00 €");
}

// Letters of e-mail addresses and of the social insurance number are plain ASCII.
QString ascii(const QString& text)
{
    // Each umlaut and ß becomes two ASCII letters and every other character passes through
    // unchanged, so "Größe" becomes "Groesse".
    QString s;
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'ä':
            s += QStringLiteral("ae");
            break;
        case u'ö':
            s += QStringLiteral("oe");
            break;
        case u'ü':
            s += QStringLiteral("ue");
            break;
        case u'Ä':
            s += QStringLiteral("Ae");
            break;
        case u'Ö':
            s += QStringLiteral("Oe");
            break;
        case u'Ü':
            s += QStringLiteral("Ue");
            break;
        case u'ß':
            s += QStringLiteral("ss");
            break;
        default:
            s += c;
        }
    }
    return s;
}

// German pension insurance number: area, birthday, initial of the birth name, serial (00-49 men,
// 50-99 women) and the check digit over the initial's position in the alphabet.
QString sozialversicherungsnummer(Zufall& z, const QDate& geburtstag, const QString& nachname, bool weiblich)
{
    const int bereich = z.wahl(std::array{2, 4, 8, 10, 12, 13, 15, 17, 18, 23, 24, 25, 26, 28, 38, 39, 40, 65});
    // The ASCII form is used so that an initial umlaut maps to its base letter, which keeps the
    // position below within 1..26.
    const QChar buchstabe = ascii(nachname).at(0).toUpper();
    const int serie = weiblich ? z.zahl(50, 99) : z.zahl(0, 49);
    // "ddMMyy" gives six digits, so the unchecked string is exactly 12 digits: 2 for the area, 6
    // for the birth date, 2 for the letter position and 2 for the serial.
    const QString geb = geburtstag.toString(QStringLiteral("ddMMyy"));
    const QString ohnePruef = QStringLiteral("%1%2%3%4")
                                  .arg(bereich, 2, 10, QChar(u'0'))
                                  .arg(geb)
                                  .arg(buchstabe.unicode() - u'A' + 1, 2, 10, QChar(u'0'))
                                  .arg(serie, 2, 10, QChar(u'0'));
    constexpr std::array<int, 12> Gewichte = {2, 1, 2, 5, 7, 1, 2, 1, 2, 1, 2, 1};
    int summe = 0;
    // Each digit is multiplied by its weight and the digit sum of the product is added. Digit 7
    // with weight 7 gives 49, which adds 4 + 9 = 13. The last digit of the total is the check
    // digit.
    for (int i = 0; i < 12; ++i) {
        const int produkt = (ohnePruef.at(i).unicode() - u'0') * Gewichte[static_cast<std::size_t>(i)];
        summe += produkt / 10 + produkt % 10;
    }
    // The printed form separates area, birth date, initial, and serial followed by check digit,
    // for example "12 010190 M 057".
    return QStringLiteral("%1 %2 %3 %4%5")
        .arg(bereich, 2, 10, QChar(u'0'))
        .arg(geb, QString(buchstabe))
        .arg(serie, 2, 10, QChar(u'0'))
        .arg(summe % 10);
}

QString verschluesselt(const QString& text, int breite)
{
    // The text is trimmed and cut to breite characters before encryption, so breite limits the
    // plain text, not the encrypted one.
    return Crypto::Verschluesseln(kodierung::trimmen(text).left(breite));
}

// Sets every date element of a record, across all anzahl slots of array fields, to kodierung's
// empty date, and skips reserved fields. person calls it first, so the date slots the generator
// does not fill hold the empty date.
template <class Satz> void datenLeeren(const std::vector<Feld<Satz>>& felder, Satz& satz)
{
    for (const auto& f : felder) {
        if (f.typ != FeldTyp::Datum || f.reserviert)
            continue;
        for (int i = 0; i < f.anzahl; ++i)
            *static_cast<QDateTime*>(f.element(satz, i)) = kodierung::leeresDatum();
    }
}

// The days of one year as numbers 0..n-1, with holidays, blocks and one person's week.
class Kalender
{
public:
    // m_gesperrt is copied from m_feiertag before any holiday is set, so it starts as an all-false
    // vector of the same length. This depends on the declaration order of the members, with
    // m_erster before m_anzahl and m_feiertag before m_gesperrt.
    Kalender(int jahr, const std::vector<QDate>& feiertage)
        : m_erster(jahr, 1, 1), m_anzahl(static_cast<int>(m_erster.daysInYear())),
          m_feiertag(static_cast<std::size_t>(m_anzahl), false), m_gesperrt(m_feiertag)
    {
        // Each holiday must fall inside the year, because its day number indexes the vector
        // directly.
        for (const QDate& d : feiertage)
            m_feiertag[static_cast<std::size_t>(tag(d))] = true;
    }

    int anzahl() const { return m_anzahl; }
    // Day numbers count from 1 January as 0 up to 364 or 365. Dates from other years give numbers
    // that the vectors do not cover.
    int tag(const QDate& d) const { return static_cast<int>(m_erster.daysTo(d)); }
    QDate datum(int t) const { return m_erster.addDays(t); }
    QDateTime zeit(int t, int stunde = 0, int minute = 0) const
    {
        return kodierung::datum(datum(t), QTime(stunde, minute));
    }
    // 0 = Sunday .. 6 = Saturday, the order of the working-day flags.
    int wochentag(int t) const { return datum(t).dayOfWeek() % 7; }

    // Company-wide blocks set by kopf. Unlike the per-person vectors, these survive personSetzen.
    void allgemeinSperren(int von, int bis)
    {
        for (int t = von; t <= bis; ++t)
            m_gesperrt[static_cast<std::size_t>(t)] = true;
    }

    // Must run before wert, arbeitstag or platzieren is used for a person, since those read
    // m_person and the per-person vectors. Only a pointer is kept, so p must stay alive while the
    // calendar serves it. Taken days and own blocks of the previous person are cleared here.
    void personSetzen(const PersonDatensatz& p)
    {
        m_person = &p;
        m_belegt.assign(static_cast<std::size_t>(m_anzahl), false);
        m_eigeneSperre.assign(static_cast<std::size_t>(m_anzahl), false);
    }
    void eigeneSperre(int von, int bis)
    {
        for (int t = von; t <= bis; ++t)
            m_eigeneSperre[static_cast<std::size_t>(t)] = true;
    }

    // What a day costs the person: 0, 0.5 or 1.
    float wert(int t) const
    {
        // Holidays and days outside the person's pattern cost nothing. A Saturday with Halbtag[0]
        // set, or a Sunday with Halbtag[1] set, costs half a day.
        if (m_feiertag[static_cast<std::size_t>(t)])
            return 0.0F;
        const int w = wochentag(t);
        if (m_person->Arbeitstage[static_cast<std::size_t>(w)] == 0)
            return 0.0F;
        if ((w == 6 && m_person->Halbtag[0] == 1) || (w == 0 && m_person->Halbtag[1] == 1))
            return 0.5F;
        return 1.0F;
    }
    bool arbeitstag(int t) const { return wert(t) > 0.0F; }

    // Counts the vacation days a range uses. For a Monday-to-Friday worker, a full week with a
    // holiday on Wednesday sums to 4.
    float benoetigteTage(int von, int bis) const
    {
        float summe = 0.0F;
        for (int t = von; t <= bis; ++t)
            summe += wert(t);
        return summe;
    }
    // Lost working days of a sick note: half days count whole.
    float ausgefalleneTage(int von, int bis) const
    {
        // For a Monday-to-Saturday pattern with half Saturdays, Thursday to Monday counts
        // Thursday, Friday, Saturday and Monday, giving 4.
        int n = 0;
        for (int t = von; t <= bis; ++t)
            n += arbeitstag(t) ? 1 : 0;
        return static_cast<float>(n);
    }

    // A range of `laenge` calendar days from about `start`, moved to begin and end on working days,
    // on days still free and, for vacation, outside every block. Marks it taken on success.
    bool platzieren(int start, int laenge, bool sperrenBeachten, int& von, int& bis)
    {
        // start is clamped into the year and von moves forward to the first working day. bis is
        // von plus laenge - 1, with at least one day, cut at year end and moved back to a working
        // day. For a Monday-to-Friday worker, a start on Saturday with laenge 7 becomes Monday to
        // Friday.
        von = std::clamp(start, 0, m_anzahl - 1);
        while (von < m_anzahl && !arbeitstag(von))
            ++von;
        if (von >= m_anzahl)
            return false;
        bis = std::min(von + std::max(laenge, 1) - 1, m_anzahl - 1);
        while (bis > von && !arbeitstag(bis))
            --bis;
        // Any taken day, or with sperrenBeachten any company or own block, rejects the whole range
        // before anything is marked.
        for (int t = von; t <= bis; ++t) {
            const auto i = static_cast<std::size_t>(t);
            if (m_belegt[i] || (sperrenBeachten && (m_gesperrt[i] || m_eigeneSperre[i])))
                return false;
        }
        // The whole range is marked, including weekends and holidays inside it.
        belegen(von, bis);
        return true;
    }
    void belegen(int von, int bis)
    {
        for (int t = von; t <= bis; ++t)
            m_belegt[static_cast<std::size_t>(t)] = true;
    }
    // urlaub uses this to return a range it just placed but cannot afford. Those days were checked
    // free by platzieren, so clearing them loses nothing.
    void freigeben(int von, int bis)
    {
        for (int t = von; t <= bis; ++t)
            m_belegt[static_cast<std::size_t>(t)] = false;
    }
    // Checks only taken days, not whether the day is a working day.
    bool frei(int t) const { return !m_belegt[static_cast<std::size_t>(t)]; }

private:
    QDate m_erster;
    int m_anzahl;
    std::vector<bool> m_feiertag;
    std::vector<bool> m_gesperrt;
    std::vector<bool> m_belegt;
    std::vector<bool> m_eigeneSperre;
    // Not owned; set by personSetzen.
    const PersonDatensatz* m_person = nullptr;
};

// A placed range as day numbers with its day count. tage stays 0 where no count is stored.
struct Eintrag
{
    int von = 0;
    int bis = 0;
    float tage = 0.0F;
};

template <class T> void nachBeginnOrdnen(std::vector<T>& eintraege)
{
    // Entries with the same start keep the order in which they were placed.
    std::stable_sort(eintraege.begin(), eintraege.end(), [](const T& a, const T& b) { return a.von < b.von; });
}

// Holds the state shared across one database: the generator, the clock, the holidays, the
// calendar, Easter Sunday as a day number, and the company town. Members are initialised in
// declaration order. m_zufall is seeded before m_firmenort's draw, m_kalender reads m_feiertage,
// and m_ostern reads m_kalender.
class Erzeuger
{
public:
    Erzeuger(quint32 seed, int jahr)
        : m_zufall(seed), m_jahr(jahr), m_uhr(zeitpunkt(jahr)), m_feiertage(bundesfeiertage(jahr)),
          m_kalender(jahr, m_feiertage), m_ostern(m_kalender.tag(ostersonntag(jahr))), m_firmenort(m_zufall.wahl(Orte))
    {
    }

    // Must be the first call after construction. It consumes draws and registers the company
    // blocks that later vacation placement respects.
    KopfDatensatz kopf(quint32 seed)
    {
        // A value in [0, 1) in steps of 1/32000, passed to kopfErstellen.
        const double zufall = m_zufall.zahl(0, 31999) / 32000.0;
        KopfDatensatz k = NeueDatenbank::kopfErstellen(
            m_uhr, QStringLiteral("Beispieldaten %1, Seed %2").arg(m_jahr).arg(seed), QStringLiteral("DEMO"), zufall);
        for (std::size_t i = 0; i < m_feiertage.size(); ++i)
            k.Feiertage[i] = kodierung::datum(m_feiertage[i]);

        // Stock-taking at the end of June; in some years also the week of the trade fair in September.
        int inventurBis = m_kalender.tag(QDate(m_jahr, 6, 30));
        // Only weekends are skipped, not holidays. If 30 June is a Sunday, the end moves back to
        // Friday the 28th and the start to Thursday the 27th.
        while (m_kalender.wochentag(inventurBis) == 0 || m_kalender.wochentag(inventurBis) == 6)
            --inventurBis;
        int inventurVon = inventurBis - 1;
        while (m_kalender.wochentag(inventurVon) == 0 || m_kalender.wochentag(inventurVon) == 6)
            --inventurVon;
        std::vector<std::pair<int, int>> sperren = {{inventurVon, inventurBis}};
        if (m_zufall.chance(50)) {
            const QDate mitte(m_jahr, 9, 15);
            // dayOfWeek runs from 1 (Monday) to 7, so a Wednesday steps back two days. The
            // trade-fair block then runs Monday to Friday.
            const int montag = m_kalender.tag(mitte.addDays(1 - mitte.dayOfWeek()));
            sperren.emplace_back(montag, montag + 4);
        }
        // Slot i of the header's block arrays matches sperren[i]. The same ranges go into the
        // calendar so that vacation placement sees them.
        for (std::size_t i = 0; i < sperren.size(); ++i) {
            k.SperreVon[i] = m_kalender.zeit(sperren[i].first);
            k.SperreBis[i] = m_kalender.zeit(sperren[i].second);
            m_kalender.allgemeinSperren(sperren[i].first, sperren[i].second);
        }
        k.SperrenAktiv = true;
        return k;
    }

    // namen holds every full name already used in this database. The loop redraws until the
    // "Nachname, Vorname" text is new, then adds it.
    PersonDatensatz person(const KopfDatensatz& kopf, int nr, QSet<QString>& namen)
    {
        PersonDatensatz p;
        datenLeeren(satzfelder::personFelder(), p);
        p.DatenbankID = kopf.DatenbankID;
        p.PersonNr = nr;
        p.Aufnahme = kodierung::datum(m_uhr.heute());
        p.LetzteAenderung = m_uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(QStringLiteral("DEMO"));
        p.SperrenVerwenden = 1;

        const bool weiblich = m_zufall.chance(50);
        QString nachname;
        QString vorname;
        QString name;
        // From the 20th attempt on every surname is doubled. With 100 surnames this allows 10000
        // surname texts per first name.
        for (int versuch = 0;; ++versuch) {
            nachname = utf8(m_zufall.wahl(Nachnamen));
            // Double names are rare, and the way out once the simple ones run short.
            if (versuch >= 20 || m_zufall.chance(4))
                nachname += u'-' + utf8(m_zufall.wahl(Nachnamen));
            vorname = utf8(weiblich ? m_zufall.wahl(Frauennamen) : m_zufall.wahl(Maennernamen));
            name = nachname + QStringLiteral(", ") + vorname;
            if (!namen.contains(name))
                break;
        }
        namen.insert(name);
        // The uniqueness check uses the full text, while the stored name is cut to 40 characters
        // before encryption.
        p.Name = verschluesselt(name, 40);

        // From here on the calendar answers for this person.
        m_kalender.personSetzen(p);
        const Muster& muster = musterWaehlen();
        p.Arbeitstage = muster.tage;
        p.Halbtag = {muster.halbSamstag, muster.halbSonntag};
        // Paid days per week: Monday to Saturday with a half Saturday gives 5.5, and Monday,
        // Wednesday, Friday gives 3.
        float wochenwert = 0.0F;
        for (std::size_t w = 0; w < 7; ++w) {
            if (muster.tage[w] == 1)
                wochenwert += ((w == 6 && muster.halbSamstag) || (w == 0 && muster.halbSonntag)) ? 0.5F : 1.0F;
        }

        const int alter = m_zufall.zahl(18, 63);
        const QDate geburtstag = QDate(m_jahr - alter, 1, 1).addDays(m_zufall.zahl(0, 364));
        p.Geburtstag = kodierung::datum(geburtstag);
        // The earliest entry year is the year the person turned 17, but no more than 40 years
        // back. Born 17 years before m_jahr - 17... for someone born in year Y, it is max(Y + 17,
        // m_jahr - 40).
        const int fruehestens = std::max(geburtstag.year() + 17, m_jahr - 40);
        const bool befristet = m_zufall.chance(15);
        // Fixed-term staff started within the last two years, the others between fruehestens and
        // last year. Because alter is at least 18, fruehestens is at most m_jahr - 1, so both
        // ranges are non-empty.
        const int eintrittsjahr = befristet ? m_zufall.zahl(std::max(fruehestens, m_jahr - 2), m_jahr - 1)
                                            : m_zufall.zahl(std::min(fruehestens, m_jahr - 1), m_jahr - 1);
        // Employment starts on the 1st of a random month (85%) or on the 15th.
        p.BeschaeftigtSeit = kodierung::datum(QDate(eintrittsjahr, m_zufall.zahl(1, 12), m_zufall.chance(85) ? 1 : 15));
        if (befristet) {
            // The contract ends on the last day of a month from March to December, in this year or
            // the next.
            const QDate monat = QDate(m_jahr + m_zufall.zahl(0, 1), m_zufall.zahl(3, 12), 1);
            p.VertragBis = kodierung::datum(QDate(monat.year(), monat.month(), monat.daysInMonth()));
        }

        const Abteilung& abteilung = abteilungWaehlen();
        stammdaten(p, abteilung, nachname, vorname, geburtstag, weiblich, wochenwert, nr);

        // The base entitlement is scaled by working days per week and rounded to half days. 30 at
        // 3 days gives 18, and 28 at 5.5 days gives 30.8, which becomes 31.
        const float grund =
            std::round(m_zufall.wahl(std::array{30, 30, 30, 30, 30, 30, 28, 28, 26, 32}) * wochenwert / 5.0F * 2.0F) /
            2.0F;
        float zusatz = 0.0F;
        if (m_zufall.chance(7)) {
            zusatz = 5.0F;
            p.Zusatz = QStringLiteral("Schwerbehindert (GdB 50), Zusatzurlaub nach SGB IX");
        } else if (m_zufall.chance(10)) {
            zusatz = static_cast<float>(m_zufall.zahl(1, 3));
        }
        p.Urlaubsanspruch[0] = grund;
        p.Urlaubsanspruch[1] = zusatz;
        // Index 2 is 0.5 to 8 days in half steps. urlaub plans only indexes 0 to 2, so index 3 is
        // not included.
        p.Urlaubsanspruch[2] = m_zufall.chance(60) ? static_cast<float>(m_zufall.zahl(1, 16)) / 2.0F : 0.0F;
        p.Urlaubsanspruch[3] = m_zufall.chance(10) ? static_cast<float>(m_zufall.zahl(1, 3)) : 0.0F;
        // Only people without the disability note can get one of these notes.
        if (p.Zusatz.isEmpty() && m_zufall.chance(20)) {
            p.Zusatz = utf8(m_zufall.wahl(std::array{"Ersthelfer", "Brandschutzhelfer", "Mitglied im Betriebsrat",
                                                     "Sicherheitsbeauftragter", "Schlüssel für Haupteingang",
                                                     "Firmenwagen (Poolfahrzeug)", "Elternzeit im Vorjahr"}));
        }

        // The order of these calls matters. Own blocks come first so that vacation avoids them.
        // Vacation then claims its days, releases, sick notes, training and trips are fitted
        // around the days already taken, and overtime only lands on days still free.
        eigeneSperren(p);
        urlaub(p, abteilung);
        freistellungen(p);
        krankheiten(p);
        fortbildungen(p);
        dienstreisen(p, abteilung);
        ueberstunden(p);
        termine(p);
        roteListe(p);
        return p;
    }

private:
    const Muster& musterWaehlen()
    {
        // A cumulative walk over the shares. A roll of 70 passes the first pattern's 64, leaving
        // 6, which is below the next share of 8, so Monday to Thursday is chosen.
        int wurf = m_zufall.zahl(0, 99);
        for (const Muster& m : Wochenmuster) {
            if (wurf < m.anteil)
                return m;
            wurf -= m.anteil;
        }
        return Wochenmuster[0];
    }

    const Abteilung& abteilungWaehlen()
    {
        // The same cumulative walk as musterWaehlen, over the department shares.
        int wurf = m_zufall.zahl(0, 99);
        for (const Abteilung& a : Abteilungen) {
            if (wurf < a.anteil)
                return a;
            wurf -= a.anteil;
        }
        return Abteilungen[0];
    }

    void stammdaten(PersonDatensatz& p, const Abteilung& abteilung, const QString& nachname, const QString& vorname,
                    const QDate& geburtstag, bool weiblich, float wochenwert, int nr)
    {
        // 65% live in the company town. Either way the reference points into the static Orte
        // table.
        const Ort& ort = m_zufall.chance(65) ? m_firmenort : m_zufall.wahl(Orte);
        const QString art = utf8(abteilung.art);
        QString platz;
        if (art == QStringLiteral("Halle"))
            platz = QStringLiteral("Halle %1, Linie %2").arg(m_zufall.zahl(1, 4)).arg(m_zufall.zahl(1, 6));
        else if (art == QStringLiteral("Lager"))
            platz = QStringLiteral("Lager %1, Tor %2")
                        .arg(utf8(m_zufall.wahl(std::array{"Nord", "Süd", "Ost", "West"})))
                        .arg(m_zufall.zahl(1, 12));
        else if (art == QStringLiteral("Aussen"))
            platz = QStringLiteral("Außendienst PLZ %1").arg(QChar(utf8(ort.plz).at(0)));
        else
            platz = QStringLiteral("Geb. %1, Raum %2.%3")
                        .arg(QChar(u'A' + m_zufall.zahl(0, 2)))
                        .arg(m_zufall.zahl(0, 3))
                        .arg(m_zufall.zahl(1, 24), 2, 10, QChar(u'0'));

        const int gruppe = m_zufall.zahl(abteilung.gruppeVon, abteilung.gruppeBis);
        const int stufe = m_zufall.zahl(1, 6);
        // The full-time salary is 2100, plus 290 per group above 1, plus 120 per step above 1.
        // Group 8, step 3 gives 2100 + 2030 + 240 = 4370.
        const int vollzeit = 2100 + (gruppe - 1) * 290 + (stufe - 1) * 120;
        // Scaled to the weekly days and rounded to tens: 4370 at 3 days gives 262.2, rounded to
        // 262, so 2620.
        const int gehalt = static_cast<int>(std::lround(vollzeit * wochenwert / 5.0F / 10.0F)) * 10;

        std::array<QString, PersonDatensatz::AnzahlStammdaten> d;
        d[0] = QStringLiteral("KST ") + utf8(abteilung.kostenstelle); // the same text on vacation entries
        d[1] = QString::number(10000 + nr);
        d[2] = QStringLiteral("%1 %2%3")
                   .arg(utf8(m_zufall.wahl(Strassen)))
                   .arg(m_zufall.zahl(1, 120))
                   .arg(m_zufall.chance(10) ? QStringLiteral("a") : QString());
        d[3] = utf8(ort.plz);
        d[4] = utf8(ort.name);
        d[5] = sozialversicherungsnummer(m_zufall, geburtstag, nachname, weiblich);
        // One letter A..Z followed by nine digits.
        d[7] = QChar(u'A' + m_zufall.zahl(0, 25)) + ziffern(m_zufall, 9);
        d[8] = platz;
        d[9] = QStringLiteral("%1 %2").arg(utf8(ort.vorwahl), ziffern(m_zufall, m_zufall.zahl(6, 7)));
        if (m_zufall.chance(60))
            d[10] = QStringLiteral("%1 %2").arg(utf8(m_zufall.wahl(Mobilvorwahlen)), ziffern(m_zufall, 7));
        d[11] = QStringLiteral("Stufe %1").arg(stufe);
        d[12] = QStringLiteral("EG %1").arg(gruppe);
        d[13] = euro(gehalt);
        // Every master field is trimmed, cut to 20 characters and encrypted, so longer texts lose
        // their end.
        for (std::size_t i = 0; i < d.size(); ++i)
            p.Stammdaten[i] = verschluesselt(d[i], 20);

        // Falls back from first.last to initial.last and then to a number-based address, so the
        // address fits the 40 characters it is cut to.
        QString mail = ascii(vorname + u'.' + nachname).toLower() + QStringLiteral("@beispielfirma.de");
        if (mail.size() > 40)
            mail = ascii(vorname.left(1) + u'.' + nachname).toLower() + QStringLiteral("@beispielfirma.de");
        if (mail.size() > 40)
            mail = QStringLiteral("p%1@beispielfirma.de").arg(10000 + nr);
        p.Email = verschluesselt(mail, 40);

        p.Kontonummer = ziffern(m_zufall, 10);
        // Eight digits: a leading 1..8, two random digits, the literal 50, and three random
        // digits.
        p.Bankleitzahl =
            QString::number(m_zufall.zahl(1, 8)) + ziffern(m_zufall, 2) + QStringLiteral("50") + ziffern(m_zufall, 3);
        p.Bankname = utf8(m_zufall.wahl(Banken)) + u' ' + utf8(ort.name);
        p.Bankname = p.Bankname.left(30);
        p.Einzugsermaechtigung = m_zufall.chance(30);
    }

    void eigeneSperren(PersonDatensatz& p)
    {
        // 12% of people get one or two own blocks, in slots 0 and 1.
        if (!m_zufall.chance(12))
            return;
        const int anzahl = m_zufall.zahl(1, 2);
        for (int i = 0; i < anzahl; ++i) {
            // A week of a project or of the annual accounts, Monday to Friday.
            const QDate d = m_kalender.datum(m_zufall.zahl(60, 320));
            // Moves back to that week's Monday; because the drawn day is 60 or later, that Monday
            // is still inside the year. bis covers Monday to Friday, one week longer in 30% of
            // cases, and is cut at year end.
            const int montag = m_kalender.tag(d.addDays(1 - d.dayOfWeek()));
            const int von = std::max(montag, 0);
            const int bis = std::min(montag + 4 + (m_zufall.chance(30) ? 7 : 0), m_kalender.anzahl() - 1);
            p.SperreVon[static_cast<std::size_t>(i)] = m_kalender.zeit(von);
            p.SperreBis[static_cast<std::size_t>(i)] = m_kalender.zeit(bis);
            m_kalender.eigeneSperre(von, bis);
        }
    }

    void urlaub(PersonDatensatz& p, const Abteilung& abteilung)
    {
        const float anspruch = p.Urlaubsanspruch[0] + p.Urlaubsanspruch[1] + p.Urlaubsanspruch[2];
        // Most plan nearly all of it; some leave a remainder for next year.
        float rest = m_zufall.chance(70) ? anspruch : std::floor(anspruch * m_zufall.zahl(50, 90) / 100.0F);
        std::vector<Eintrag> eintraege;

        // Makes up to eight attempts to place one range of laengeVon..laengeBis calendar days,
        // starting between the two day numbers. The first range that fits and costs no more than
        // rest is kept, so each call adds at most one entry.
        auto versuchen = [&](int fruehester, int spaetester, int laengeVon, int laengeBis) {
            for (int versuch = 0; versuch < 8 && rest >= 0.5F; ++versuch) {
                const int start = m_zufall.zahl(fruehester, spaetester);
                const int laenge = m_zufall.zahl(laengeVon, laengeBis);
                int von = 0;
                int bis = 0;
                if (!m_kalender.platzieren(start, laenge, true, von, bis))
                    continue;
                const float tage = m_kalender.benoetigteTage(von, bis);
                // Ranges that cost nothing, such as holidays only, or that cost more than rest,
                // are freed again so their days stay usable.
                if (tage <= 0.0F || tage > rest) {
                    m_kalender.freigeben(von, bis);
                    continue;
                }
                rest -= tage;
                eintraege.push_back({von, bis, tage});
                return;
            }
        };

        const int ende = m_kalender.anzahl() - 1;
        // Summer starts between 15 June and 20 August and lasts 12 to 21 calendar days. It runs
        // first, so it gets the best chance at free days.
        if (m_zufall.chance(90))
            versuchen(m_kalender.tag(QDate(m_jahr, 6, 15)), m_kalender.tag(QDate(m_jahr, 8, 20)), 12, 21);
        if (m_zufall.chance(60))
            versuchen(m_kalender.tag(QDate(m_jahr, 12, 21)), m_kalender.tag(QDate(m_jahr, 12, 28)), 4, 11);
        // The Easter start falls between eight days before and two days after Easter Sunday.
        if (m_zufall.chance(50))
            versuchen(m_ostern - 8, m_ostern + 2, 5, 9);
        if (m_zufall.chance(40))
            versuchen(m_kalender.tag(QDate(m_jahr, 10, 1)), m_kalender.tag(QDate(m_jahr, 10, 25)), 5, 9);
        if (m_zufall.chance(30)) // the Friday after Ascension Day
            versuchen(m_ostern + 40, m_ostern + 40, 1, 1);
        if (m_zufall.chance(20))
            versuchen(m_kalender.tag(QDate(m_jahr, 2, 1)), m_kalender.tag(QDate(m_jahr, 2, 20)), 5, 7);
        // Adds up to six short breaks of 1 to 3 days while at least one whole day remains and
        // there are fewer than 12 entries. Starts stop two weeks before year end.
        for (int i = 0; i < 6 && eintraege.size() < 12 && rest >= 1.0F; ++i)
            versuchen(m_kalender.tag(QDate(m_jahr, 1, 10)), ende - 14, 1, 3);

        // Sorting before filling the slots makes slot order follow the dates rather than the
        // season order above.
        nachBeginnOrdnen(eintraege);
        const QString kostenstelle = QStringLiteral("KST ") + utf8(abteilung.kostenstelle);
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const Eintrag& e = eintraege[i];
            p.UrlaubVon[i] = m_kalender.zeit(e.von);
            p.UrlaubBis[i] = m_kalender.zeit(e.bis);
            p.UrlaubTage[i] = e.tage;
            p.UrlaubGenehmigt[i] = m_zufall.chance(75) ? 1 : 0;
            // Only approved vacation can be acknowledged. Because && short-circuits, the
            // chance(40) draw happens only when approved, so approval changes how many draws
            // follow.
            p.UrlaubQuittiert[i] = p.UrlaubGenehmigt[i] && m_zufall.chance(40) ? 1 : 0;
            const int art = m_zufall.zahl(0, 9);
            // A roll of 0..5 gives the cost centre (60%), 6..7 gives "Privat", and 8..9 gives an
            // empty text.
            p.UrlaubKostenstelle[i] = art < 6 ? kostenstelle : art < 8 ? QStringLiteral("Privat") : QString();
        }
    }

    void freistellungen(PersonDatensatz& p)
    {
        if (!m_zufall.chance(40))
            return;
        std::vector<std::pair<Eintrag, QString>> liste;
        const int anzahl = m_zufall.zahl(1, 3);
        for (int i = 0; i < anzahl; ++i) {
            const QString grund = utf8(m_zufall.wahl(Freistellungsgruende));
            int laenge = 1;
            // Most reasons last one day. Unpaid leave takes 3 to 12 calendar days, and
            // bereavement, birth and special leave take 1 to 3.
            if (grund == QStringLiteral("unbezahlter Urlaub"))
                laenge = m_zufall.zahl(3, 12);
            else if (grund == utf8("Sterbefall") || grund == QStringLiteral("Niederkunft") ||
                     grund == QStringLiteral("Sonderurlaub"))
                laenge = m_zufall.zahl(1, 3);
            int von = 0;
            int bis = 0;
            // Blocks are ignored here, but days taken by vacation are not. A failed placement
            // drops that release, so fewer than anzahl may result.
            if (!m_kalender.platzieren(m_zufall.zahl(0, m_kalender.anzahl() - 1), laenge, false, von, bis))
                continue;
            liste.push_back({{von, bis, m_kalender.benoetigteTage(von, bis)}, grund});
        }
        std::stable_sort(liste.begin(), liste.end(),
                         [](const auto& a, const auto& b) { return a.first.von < b.first.von; });
        for (std::size_t i = 0; i < liste.size(); ++i) {
            p.FreistellungVon[i] = m_kalender.zeit(liste[i].first.von);
            p.FreistellungBis[i] = m_kalender.zeit(liste[i].first.bis);
            p.FreistellungTage[i] = liste[i].first.tage;
            p.FreistellungGrund[i] = liste[i].second;
            p.FreistellungGenehmigt[i] = m_zufall.chance(80) ? 1 : 0;
            // As with vacation, the acknowledgement draw only happens for approved entries.
            p.FreistellungQuittiert[i] = p.FreistellungGenehmigt[i] && m_zufall.chance(40) ? 1 : 0;
        }
    }

    void krankheiten(PersonDatensatz& p)
    {
        if (!m_zufall.chance(55))
            return;
        std::vector<std::pair<Eintrag, QString>> liste;
        const int anzahl = m_zufall.zahl(1, 4);
        for (int i = 0; i < anzahl; ++i) {
            const int wurf = m_zufall.zahl(0, 99);
            // 60% last 1 to 3 days, 30% last 4 to 10, and 10% last 11 to 35.
            const int laenge = wurf < 60   ? m_zufall.zahl(1, 3)
                               : wurf < 90 ? m_zufall.zahl(4, 10)
                                           : m_zufall.zahl(11, 35);
            int von = 0;
            int bis = 0;
            if (!m_kalender.platzieren(m_zufall.zahl(0, m_kalender.anzahl() - 1), laenge, false, von, bis))
                continue;
            // Runs to the last day of the certificate, which may be a day off.
            liste.push_back({{von, bis, m_kalender.ausgefalleneTage(von, bis)}, utf8(m_zufall.wahl(Krankheiten))});
        }
        std::stable_sort(liste.begin(), liste.end(),
                         [](const auto& a, const auto& b) { return a.first.von < b.first.von; });
        for (std::size_t i = 0; i < liste.size(); ++i) {
            p.KrankVon[i] = m_kalender.zeit(liste[i].first.von);
            p.KrankBis[i] = m_kalender.zeit(liste[i].first.bis);
            p.KrankTage[i] = liste[i].first.tage;
            // The sick reason is encrypted and cut to 30 characters, while release reasons above
            // are stored as plain text.
            p.KrankGrund[i] = verschluesselt(liste[i].second, 30);
            p.KrankQuittiert[i] = m_zufall.chance(70) ? 1 : 0;
        }
    }

    void fortbildungen(PersonDatensatz& p)
    {
        if (!m_zufall.chance(25))
            return;
        std::vector<std::pair<Eintrag, const Schulung*>> liste;
        const int anzahl = m_zufall.zahl(1, 2);
        for (int i = 0; i < anzahl; ++i) {
            int von = 0;
            int bis = 0;
            // Starts fall between day 20 and 20 days before year end, and courses last 1 to 3
            // days.
            if (!m_kalender.platzieren(m_zufall.zahl(20, m_kalender.anzahl() - 20), m_zufall.zahl(1, 3), false, von,
                                       bis))
                continue;
            // A pointer into the static Schulungen table, which stays valid for the whole run.
            liste.push_back({{von, bis, 0.0F}, &m_zufall.wahl(Schulungen)});
        }
        std::stable_sort(liste.begin(), liste.end(),
                         [](const auto& a, const auto& b) { return a.first.von < b.first.von; });
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const Schulung& s = *liste[i].second;
            p.FortbildungVon[i] = m_kalender.zeit(liste[i].first.von);
            p.FortbildungBis[i] = m_kalender.zeit(liste[i].first.bis);
            p.FortbildungGrund[i] = utf8(s.thema);
            // Half take place in the company town. The other half use any town, which can again be
            // the company town.
            p.FortbildungOrt[i] = utf8(m_zufall.chance(50) ? m_firmenort.name : m_zufall.wahl(Orte).name);
            p.FortbildungKostentraeger[i] = utf8(s.traeger);
            p.FortbildungKosten[i] = static_cast<float>(s.kosten);
            p.FortbildungSonstiges[i] = utf8(m_zufall.wahl(SchulungSonstiges));
        }
    }

    void dienstreisen(PersonDatensatz& p, const Abteilung& abteilung)
    {
        // Field service and cost centre 2100 travel more often (75%, up to six trips) than others
        // (15%, up to two).
        const bool unterwegs = QByteArray(abteilung.art) == "Aussen" || QByteArray(abteilung.kostenstelle) == "2100";
        if (!m_zufall.chance(unterwegs ? 75 : 15))
            return;
        std::vector<Eintrag> liste;
        const int anzahl = m_zufall.zahl(1, unterwegs ? 6 : 2);
        for (int i = 0; i < anzahl; ++i) {
            int von = 0;
            int bis = 0;
            if (!m_kalender.platzieren(m_zufall.zahl(7, m_kalender.anzahl() - 7), m_zufall.zahl(1, 4), false, von, bis))
                continue;
            liste.push_back({von, bis, 0.0F});
        }
        nachBeginnOrdnen(liste);
        for (std::size_t i = 0; i < liste.size(); ++i) {
            p.DienstreiseVon[i] = m_kalender.zeit(liste[i].von);
            p.DienstreiseBis[i] = m_kalender.zeit(liste[i].bis);
            p.DienstreiseGrund[i] = utf8(m_zufall.wahl(Reisegruende));
            // A draw that hits the company town takes the next table entry instead, wrapping to
            // the first. The address comparison works because m_firmenort refers into Orte.
            const Ort* ziel = &m_zufall.wahl(Orte);
            if (ziel == &m_firmenort)
                ziel = &Orte[(static_cast<std::size_t>(ziel - Orte.data()) + 1) % Orte.size()];
            p.DienstreiseOrt[i] = utf8(ziel->name);
            // Nights are the calendar days between start and end. Cost is 40 to 300 in tens plus
            // 80 to 140 per night, so Monday to Wednesday with draws 12 and 100 gives 120 + 200 =
            // 320.
            const int naechte = liste[i].bis - liste[i].von;
            p.DienstreiseKosten[i] = static_cast<float>(m_zufall.zahl(4, 30) * 10 + naechte * m_zufall.zahl(80, 140));
            p.DienstreiseFirmaZahlt[i] = m_zufall.chance(90);
        }
    }

    void ueberstunden(PersonDatensatz& p)
    {
        if (!m_zufall.chance(35))
            return;
        std::vector<int> tage;
        const int anzahl = m_zufall.zahl(1, 5);
        for (int i = 0; i < anzahl; ++i) {
            const int t = m_zufall.zahl(0, m_kalender.anzahl() - 1);
            // Only days free of this person's entries and not already chosen are kept. A rejected
            // draw is not retried, so at most anzahl days result.
            if (m_kalender.frei(t) && std::find(tage.begin(), tage.end(), t) == tage.end())
                tage.push_back(t);
        }
        std::sort(tage.begin(), tage.end());
        for (std::size_t i = 0; i < tage.size(); ++i) {
            p.UeberstundenDatum[i] = m_kalender.zeit(tage[i]);
            // 0.5 to 10 hours in half-hour steps.
            p.UeberstundenStunden[i] = static_cast<float>(m_zufall.zahl(1, 20)) / 2.0F;
            p.UeberstundenVerbucht[i] = m_zufall.chance(40);
            p.UeberstundenKuerzel[i] = utf8(m_zufall.wahl(Kuerzel));
        }
    }

    void termine(PersonDatensatz& p)
    {
        std::vector<std::pair<QDateTime, QString>> liste;
        if (m_zufall.chance(30)) {
            const int anzahl = m_zufall.zahl(1, 3);
            for (int i = 0; i < anzahl; ++i) {
                const int minuten = m_zufall.zahl(32, 66) * 15; // 08:00 .. 16:30
                // Hour and minute come from dividing the minutes by 60, so 990 gives 16:30. Day 0
                // is never drawn, and appointments are not marked in the calendar.
                liste.push_back({m_kalender.zeit(m_zufall.zahl(1, m_kalender.anzahl() - 1), minuten / 60, minuten % 60),
                                 utf8(m_zufall.wahl(Termine))});
            }
        }
        // A fixed-term contract ending soon is talked about six weeks before.
        if (!kodierung::istLeer(p.VertragBis) && p.VertragBis.date().year() == m_jahr) {
            const QDate gespraech = p.VertragBis.date().addDays(-42);
            // A talk date not after m_uhr's today is skipped.
            if (gespraech > m_uhr.heute())
                liste.push_back(
                    {kodierung::datum(gespraech, QTime(10, 0)), QStringLiteral("Vertragsverlängerung klären")});
        }
        // QDateTime comparison sorts by moment, and stable_sort keeps equal moments in insertion
        // order.
        std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < liste.size(); ++i) {
            p.TerminDatum[i] = liste[i].first;
            p.TerminNachricht[i] = verschluesselt(liste[i].second, 50);
        }
    }

    void roteListe(PersonDatensatz& p)
    {
        if (!m_zufall.chance(6))
            return;
        const int anzahl = m_zufall.zahl(1, 2);
        std::vector<int> tage;
        // Days run from 10 to year end. Nothing marks them, so two entries may share a day.
        for (int i = 0; i < anzahl; ++i)
            tage.push_back(m_zufall.zahl(10, m_kalender.anzahl() - 1));
        std::sort(tage.begin(), tage.end());
        for (std::size_t i = 0; i < tage.size(); ++i) {
            const QString art = utf8(m_zufall.wahl(RoteListeArten));
            p.RoteListeAm[i] = m_kalender.zeit(tage[i]);
            // A "Personalakte" entry keeps the empty end date and no auto-removal flag. Other
            // kinds expire after 6 or 12 months, which can reach into the next year.
            if (art != QStringLiteral("Personalakte")) {
                p.RoteListeBis[i] = kodierung::datum(m_kalender.datum(tage[i]).addMonths(m_zufall.chance(50) ? 6 : 12));
                p.RoteListeAutoEntfernen[i] = m_zufall.chance(50);
            }
            p.RoteListeEintragVon[i] = verschluesselt(utf8(m_zufall.wahl(RoteListeVon)), 30);
            p.RoteListeArt[i] = verschluesselt(art, 30);
            p.RoteListeGrund[i] = verschluesselt(utf8(m_zufall.wahl(RoteListeGruende)), 50);
            p.RoteListeBearbeitbar[i] = m_zufall.chance(70);
        }
    }

    Zufall m_zufall;
    int m_jahr;
    FesteUhr m_uhr;
    std::vector<QDate> m_feiertage;
    Kalender m_kalender;
    // Easter Sunday as a day number of the year, the reference point for the Easter and Ascension
    // vacation windows.
    int m_ostern;
    // Refers into the static Orte table. dienstreisen compares addresses against it.
    const Ort& m_firmenort;
};

} // namespace

QDateTime zeitpunkt(int jahr)
{
    // The moment is the same for every seed, and the Erzeuger's clock is built from it.
    return kodierung::datum(jahr, 1, 2, 8, 0);
}

QDate ostersonntag(int jahr)
{
    // Anonymous Gregorian computus (Meeus/Jones/Butcher), valid for every Gregorian year.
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
    // h + l - 7m + 114 divided by 31 gives month 3 or 4, and the remainder plus one is the day. A
    // sum of 123 gives 31 March.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(jahr, monat, tag);
}

std::vector<QDate> bundesfeiertage(int jahr)
{
    const QDate ostern = ostersonntag(jahr);
    std::vector<QDate> tage = {QDate(jahr, 1, 1),    // Neujahr
                               ostern.addDays(-2),   // Karfreitag
                               ostern.addDays(1),    // Ostermontag
                               QDate(jahr, 5, 1),    // Tag der Arbeit
                               ostern.addDays(39),   // Christi Himmelfahrt
                               ostern.addDays(50),   // Pfingstmontag
                               QDate(jahr, 10, 3),   // Tag der Deutschen Einheit
                               QDate(jahr, 12, 25),  // 1. Weihnachtstag
                               QDate(jahr, 12, 26)}; // 2. Weihnachtstag
    // Ascension Day can fall on 1 May.
    std::sort(tage.begin(), tage.end());
    // After unique, the list holds eight dates if two coincided, otherwise nine, in date order.
    tage.erase(std::unique(tage.begin(), tage.end()), tage.end());
    return tage;
}

Inhalt erzeugen(int anzahl, quint32 seed, int jahr)
{
    // Q_ASSERT only checks in debug builds, so callers must keep to these ranges themselves.
    Q_ASSERT(anzahl >= 0 && anzahl <= MaxPersonen);
    Q_ASSERT(jahr >= MinJahr && jahr <= MaxJahr);
    Erzeuger erzeuger(seed, jahr);
    Inhalt inhalt;
    inhalt.kopf = erzeuger.kopf(seed);
    inhalt.personen.reserve(static_cast<std::size_t>(anzahl));
    // Shared by all persons so that names are unique within the database.
    QSet<QString> namen;
    namen.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        // Person numbers continue from the header's counter. The counter is raised after each
        // person, so it ends at its start value plus anzahl.
        inhalt.personen.push_back(erzeuger.person(inhalt.kopf, inhalt.kopf.PersonenZaehler + 1, namen));
        ++inhalt.kopf.PersonenZaehler;
    }
    return inhalt;
}

bool dateiSchreiben(const QString& pfad, const Inhalt& inhalt, QString* fehler)
{
    // The reason of a failure below is the one this write leaves.
    errno = 0;
    QSaveFile datei(pfad);
    // Any failure cancels the QSaveFile, so an existing target file keeps its old content. The
    // reason is stored in fehler when it is given.
    auto scheitern = [&] {
        if (fehler)
            *fehler = systemfehler::text(datei, errno);
        datei.cancelWriting();
        return false;
    };
    if (!datei.open(QIODevice::WriteOnly))
        return scheitern();

    // Each record starts at the beginning of its slot; the rest of a slot reads as zero.
    const QByteArray kopf = satzfelder::kopfSchreiben(inhalt.kopf);
    if (datei.write(kopf) != kopf.size())
        return scheitern();
    // ende marks where written data stops. Each person is padded with zeros from there to its slot
    // start at (i + 1) × SatzLaenge, with slot 0 holding the header. The header and each person
    // record must fit inside one slot.
    qint64 ende = kopf.size();
    for (std::size_t i = 0; i < inhalt.personen.size(); ++i) {
        const qint64 offset = static_cast<qint64>(i + 1) * DatenZugriff::SatzLaenge;
        QByteArray daten(offset - ende, '\0');
        daten += satzfelder::personSchreiben(inhalt.personen[i]);
        if (datei.write(daten) != daten.size())
            return scheitern();
        // The last person is not padded, so the file ends right after its record.
        ende = offset + PersonDatensatz::Groesse;
    }
    // commit replaces the target only after every write has succeeded.
    if (!datei.commit()) {
        if (fehler)
            *fehler = systemfehler::text(datei, errno);
        return false;
    }
    return true;
}

} // namespace DemoDatenbank
