#include "Export.h"

#include "Auswertung.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QLocale>
#include <QtEndian>

#include <charconv>
#include <cstring>
#include <iterator>

namespace Export {

namespace {

struct Beschreibung
{
    const char16_t* name;
    const char16_t* code;
};
constexpr std::array<Beschreibung, AnzahlArten> Beschreibungen = {{{u"Urlaub", u"vacation"},
                                                                   {u"Freistellung", u"leave"},
                                                                   {u"Krankmeldung", u"sick"},
                                                                   {u"Fortbildung", u"training"},
                                                                   {u"Dienstreise", u"trips"}}};

QString zahl(double wert)
{
    return Auswertung::Zahl(wert);
}

QString janein(const std::optional<bool>& wert)
{
    if (!wert)
        return {};
    return *wert ? QStringLiteral("ja") : QStringLiteral("nein");
}

// A control character of a stored text never reaches the file or the terminal raw.
QString ohneSteuerzeichen(const QString& text)
{
    QString s = text;
    for (QChar& c : s) {
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    }
    return s;
}

// A text cell that a spreadsheet would take for a formula starts with an apostrophe, the usual protection.
QString csvFeld(const QString& roh)
{
    QString text = ohneSteuerzeichen(roh);
    if (!roh.isEmpty() && (roh.front() == u'=' || roh.front() == u'+' || roh.front() == u'-' || roh.front() == u'@' ||
                           roh.front() == u'\t' || roh.front() == u'\r'))
        text.prepend(u'\'');
    const bool quoten = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') ||
                        text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoten)
        return text;
    QString s = text;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// TEXT values: backslash, semicolon, comma and line breaks escaped.
QString icsText(const QString& text)
{
    QString s;
    s.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            s += u'\\', s += c;
        else if (c == u'\n')
            s += QStringLiteral("\\n");
        else if (c == u'\r')
            continue;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            s += u' ';
        else if (c.category() == QChar::Other_Control)
            s += QChar(QChar::ReplacementCharacter);
        else
            s += c;
    }
    return s;
}

// icsText(text) in UTF-8, appended without a copy of the text: an export writes tens of thousands of these.
void icsAnhaengen(QByteArray& ziel, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u';' || c == u',') {
            ziel += '\\';
            ziel += static_cast<char>(c);
        } else if (c == u'\n') {
            ziel += "\\n";
        } else if (c == u'\r') {
            continue;
        } else if (c < 0x20 || c == 0x7F) {
            ziel += ' ';
        } else if (c < 0x80) {
            ziel += static_cast<char>(c);
        } else if (QChar::isSurrogate(c)) {
            // Pairs and strays as the general conversion treats them; rare in names and remarks.
            ziel += icsText(text.mid(i).toString()).toUtf8();
            return;
        } else if (c < 0x800) {
            ziel += static_cast<char>(0xC0 | (c >> 6));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            ziel += static_cast<char>(0xE0 | (c >> 12));
            ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ziel += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

void zahlAnhaengen(QByteArray& ziel, qint64 wert)
{
    char puffer[24];
    const auto ende = std::to_chars(std::begin(puffer), std::end(puffer), wert).ptr;
    ziel.append(puffer, ende - puffer);
}

// One content line, folded so that no line exceeds 75 octets; a fold never splits a UTF-8 sequence.
void zeile(QByteArray& ziel, const QByteArray& utf8)
{
    qsizetype anfang = 0;
    int grenze = 75;
    while (utf8.size() - anfang > grenze) {
        qsizetype ende = anfang + grenze;
        while (ende > anfang && (static_cast<unsigned char>(utf8[ende]) & 0xC0) == 0x80)
            --ende;
        ziel.append(utf8.constData() + anfang, ende - anfang);
        ziel += "\r\n ";
        anfang = ende;
        grenze = 74; // the leading blank of a continuation counts
    }
    ziel.append(utf8.constData() + anfang, utf8.size() - anfang);
    ziel += "\r\n";
}

} // namespace

QString Name(Art art)
{
    return QString::fromUtf16(Beschreibungen[static_cast<std::size_t>(art)].name);
}

QString Code(Art art)
{
    return QString::fromUtf16(Beschreibungen[static_cast<std::size_t>(art)].code);
}

std::optional<Art> AusCode(const QString& code)
{
    for (int i = 0; i < AnzahlArten; ++i) {
        if (code == Code(static_cast<Art>(i)))
            return static_cast<Art>(i);
    }
    return std::nullopt;
}

Arten Vorgabe()
{
    return {true, true, false, true, true};
}

namespace {

using PFeld = Feld<PersonDatensatz>;

// One list of entries by its fields; nullptr where the list has no such field.
struct Liste
{
    Art art;
    const char* von;
    const char* bis;
    const char* tage;
    const char* genehmigt;
    const char* quittiert;
    const char* text;
    const char* ort;
};
constexpr std::array<Liste, AnzahlArten> Listen = {
    {{Urlaub, "UrlaubVon", "UrlaubBis", "UrlaubTage", "UrlaubGenehmigt", "UrlaubQuittiert", "UrlaubKostenstelle",
      nullptr},
     {Freistellung, "FreistellungVon", "FreistellungBis", "FreistellungTage", "FreistellungGenehmigt",
      "FreistellungQuittiert", "FreistellungGrund", nullptr},
     {Krank, "KrankVon", "KrankBis", "KrankTage", nullptr, "KrankQuittiert", "KrankGrund", nullptr},
     {Fortbildung, "FortbildungVon", "FortbildungBis", nullptr, nullptr, nullptr, "FortbildungGrund", "FortbildungOrt"},
     {Dienstreise, "DienstreiseVon", "DienstreiseBis", nullptr, nullptr, nullptr, "DienstreiseGrund",
      "DienstreiseOrt"}}};

// The fields of a list, looked up once.
struct Listenfelder
{
    Art art;
    PFeld von, bis;
    std::optional<PFeld> tage, genehmigt, quittiert, text, ort;
};

std::optional<PFeld> feldOderNichts(const char* name)
{
    if (!name)
        return std::nullopt;
    return satzfelder::personFeld(name);
}

// Element `i` of a field straight from the record's bytes: only the entries that are exported are decoded.
const char* stelle(QByteArrayView satz, const PFeld& f, int i)
{
    const qsizetype anfang = f.offset + static_cast<qsizetype>(i) * f.elementGroesse;
    return anfang + f.elementGroesse <= satz.size() ? satz.data() + anfang : nullptr;
}

QString text(QByteArrayView satz, const PFeld& f, int i)
{
    const char* p = stelle(satz, f, i);
    if (!p)
        return {};
    if (f.verschluesselt)
        return Crypto::KlartextAusBytes(p, f.elementGroesse);
    // Decoded on the stack: only the trimmed text is kept.
    constexpr int Platz = 160;
    if (f.elementGroesse > Platz)
        return kodierung::trimmen(kodierung::textDekodieren(p, f.elementGroesse));
    QChar puffer[Platz];
    kodierung::textDekodieren(p, f.elementGroesse, puffer);
    return kodierung::ohneRand(QStringView(puffer, f.elementGroesse)).toString();
}

double zahl(QByteArrayView satz, const PFeld& f, int i)
{
    const char* p = stelle(satz, f, i);
    if (!p)
        return 0;
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return Auswertung::Wert(wert);
}

bool gesetzt(QByteArrayView satz, const PFeld& f, int i)
{
    const char* p = stelle(satz, f, i);
    return p && *p != 0;
}

} // namespace

std::optional<std::vector<Eintrag>> EintraegeLesen(DatenZugriff& zugriff, int jahr, const Arten& arten,
                                                   const std::optional<QString>& person)
{
    if (arten[Krank] && !Berechtigung::persoenlicheDatenPruefen(zugriff))
        return std::nullopt;
    static const std::vector<Listenfelder> listen = [] {
        std::vector<Listenfelder> l;
        for (const Liste& b : Listen) {
            l.push_back({b.art, satzfelder::personFeld(b.von), satzfelder::personFeld(b.bis), feldOderNichts(b.tage),
                         feldOderNichts(b.genehmigt), feldOderNichts(b.quittiert), feldOderNichts(b.text),
                         feldOderNichts(b.ort)});
        }
        return l;
    }();
    static const auto felder = Auswertung::Felder({"DatenbankID", "Name", "PersonNr"});
    // Everything else is only read; the entries to export are decoded from the bytes.
    std::vector<PFeld> roh;
    for (const Listenfelder& l : listen) {
        if (!arten[static_cast<std::size_t>(l.art)])
            continue;
        roh.push_back(l.von);
        roh.push_back(l.bis);
        for (const std::optional<PFeld>& f : {l.tage, l.genehmigt, l.quittiert, l.text, l.ort}) {
            if (f)
                roh.push_back(*f);
        }
    }

    const QDate erster(jahr, 1, 1);
    const QDate letzter(jahr, 12, 31);
    std::vector<Eintrag> ergebnis;
    Auswertung::PersonenDurchlaufen(zugriff, felder, roh, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        QString name;
        bool namePruefen = person.has_value();
        for (const Listenfelder& l : listen) {
            if (!arten[static_cast<std::size_t>(l.art)])
                continue;
            for (int i = 0; i < l.von.anzahl; ++i) {
                const Auswertung::Zeitraum z = satz.eintrag(l.von, l.bis, i);
                if (z.leer() || z.bis < erster || z.von > letzter)
                    continue;
                // The name only for a person with something to export.
                if (name.isNull()) {
                    name = kodierung::trimmen(Crypto::Klartext(p.Name));
                    if (namePruefen && name != *person)
                        return;
                    namePruefen = false;
                }
                Eintrag e{name, p.DatenbankID, p.PersonNr, l.art, i, z.von, z.bis, {}, {}, {}, {}};
                if (l.tage)
                    e.tage = zahl(satz.bytes, *l.tage, i);
                if (l.genehmigt)
                    e.genehmigt = gesetzt(satz.bytes, *l.genehmigt, i);
                if (l.quittiert)
                    e.quittiert = gesetzt(satz.bytes, *l.quittiert, i);
                if (l.text)
                    e.bemerkung = text(satz.bytes, *l.text, i);
                if (l.ort) {
                    const QString ort = text(satz.bytes, *l.ort, i);
                    if (!ort.isEmpty())
                        e.bemerkung = e.bemerkung.isEmpty() ? ort : e.bemerkung + QStringLiteral(" (") + ort + u')';
                }
                ergebnis.push_back(std::move(e));
            }
        }
    });
    return ergebnis;
}

namespace {

// "dd.MM.yyyy" or "yyyyMMdd", written digit by digit: an export formats a few hundred thousand dates.
void ziffern(QString& ziel, int wert, int stellen)
{
    QChar puffer[4];
    for (int i = stellen - 1; i >= 0; --i, wert /= 10)
        puffer[i] = QChar(u'0' + wert % 10);
    ziel.append(puffer, stellen);
}

void deutschesDatum(QString& ziel, const QDate& tag)
{
    int j = 0, m = 0, t = 0;
    tag.getDate(&j, &m, &t);
    ziffern(ziel, t, 2);
    ziel += u'.';
    ziffern(ziel, m, 2);
    ziel += u'.';
    ziffern(ziel, j, 4);
}

void kalenderdatum(QByteArray& ziel, const QDate& tag)
{
    int j = 0, m = 0, t = 0;
    tag.getDate(&j, &m, &t);
    char puffer[8];
    for (int i = 3; i >= 0; --i, j /= 10)
        puffer[i] = static_cast<char>('0' + j % 10);
    puffer[4] = static_cast<char>('0' + m / 10);
    puffer[5] = static_cast<char>('0' + m % 10);
    puffer[6] = static_cast<char>('0' + t / 10);
    puffer[7] = static_cast<char>('0' + t % 10);
    ziel.append(puffer, 8);
}

} // namespace

QByteArray Csv(const std::vector<Eintrag>& eintraege)
{
    QString text = QStringLiteral("Person;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung\r\n");
    text.reserve(text.size() + static_cast<qsizetype>(eintraege.size()) * 80);
    std::array<QString, AnzahlArten> namen;
    for (int i = 0; i < AnzahlArten; ++i)
        namen[static_cast<std::size_t>(i)] = Name(static_cast<Art>(i));
    for (const Eintrag& e : eintraege) {
        text += csvFeld(e.person);
        text += u';';
        text += namen[static_cast<std::size_t>(e.art)];
        text += u';';
        deutschesDatum(text, e.von);
        text += u';';
        deutschesDatum(text, e.bis);
        text += u';';
        if (e.tage)
            text += zahl(*e.tage);
        text += u';';
        text += janein(e.genehmigt);
        text += u';';
        text += janein(e.quittiert);
        text += u';';
        text += csvFeld(e.bemerkung);
        text += QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray Ics(const std::vector<Eintrag>& eintraege, const QDateTime& jetzt)
{
    QByteArray ics;
    ics.reserve(static_cast<qsizetype>(eintraege.size()) * 400 + 200);
    ics += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//TAVINOR//Abwesenheiten//DE\r\nCALSCALE:GREGORIAN\r\n"
           "METHOD:PUBLISH\r\n";
    const QByteArray stempel =
        "DTSTAMP:" + jetzt.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\n";
    std::array<QByteArray, AnzahlArten> codes;
    std::array<QByteArray, AnzahlArten> namen;
    for (int i = 0; i < AnzahlArten; ++i) {
        codes[static_cast<std::size_t>(i)] = Code(static_cast<Art>(i)).toLatin1();
        namen[static_cast<std::size_t>(i)] = Name(static_cast<Art>(i)).toUtf8();
    }
    // A person's entries follow each other: the name is escaped once for all of them.
    QString person;
    QByteArray personText;
    // Each line is built in this buffer, whose memory serves every entry.
    QByteArray puffer;
    for (const Eintrag& e : eintraege) {
        const auto art = static_cast<std::size_t>(e.art);
        if (e.person.isNull() || e.person.constData() != person.constData()) {
            person = e.person;
            personText.resize(0);
            icsAnhaengen(personText, person);
        }
        ics += "BEGIN:VEVENT\r\n";
        // The same person's same slot keeps its UID, so a calendar updates the event on a new import.
        ics += "UID:";
        zahlAnhaengen(ics, e.datenbankId);
        ics += '-';
        zahlAnhaengen(ics, e.personNr);
        ics += '-';
        ics += codes[art];
        ics += '-';
        zahlAnhaengen(ics, e.index + 1);
        ics += "@tavinor\r\n";
        ics += stempel;
        ics += "DTSTART;VALUE=DATE:";
        kalenderdatum(ics, e.von);
        ics += "\r\nDTEND;VALUE=DATE:";
        kalenderdatum(ics, e.bis.addDays(1));
        ics += "\r\n";
        puffer.resize(0);
        puffer += "SUMMARY:";
        puffer += namen[art];
        puffer += " \xE2\x80\x93 "; // " – "
        puffer += personText;
        zeile(ics, puffer);
        // The description's parts, each escaped, one escaped line break between two.
        puffer.resize(0);
        puffer += "DESCRIPTION:";
        bool beschrieben = false;
        auto anfuegen = [&](const char* titel, QStringView teil) {
            if (beschrieben)
                puffer += "\\n";
            beschrieben = true;
            puffer += titel;
            icsAnhaengen(puffer, teil);
        };
        if (e.tage)
            anfuegen("Tage: ", zahl(*e.tage));
        if (e.genehmigt)
            anfuegen("genehmigt: ", janein(e.genehmigt));
        if (e.quittiert)
            anfuegen("quittiert: ", janein(e.quittiert));
        if (!e.bemerkung.isEmpty())
            anfuegen("", e.bemerkung);
        if (beschrieben)
            zeile(ics, puffer);
        ics += "CATEGORIES:";
        ics += namen[art];
        ics += "\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
    }
    ics += "END:VCALENDAR\r\n";
    return ics;
}

} // namespace Export
