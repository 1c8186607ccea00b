#include "Export.h"

#include "Auswertung.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"

#include <QLocale>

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

// "Grund (Ort)", or whichever of the two is given.
QString mitOrt(const QString& grund, const QString& ort)
{
    const QString g = kodierung::trimmen(grund);
    const QString o = kodierung::trimmen(ort);
    if (o.isEmpty())
        return g;
    return g.isEmpty() ? o : g + QStringLiteral(" (") + o + u')';
}

QString csvFeld(const QString& text)
{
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
        else if (c.category() == QChar::Other_Control)
            s += u' ';
        else
            s += c;
    }
    return s;
}

// One content line, folded so that no line exceeds 75 octets; a fold never splits a UTF-8 sequence.
void zeile(QByteArray& ziel, const QString& inhalt)
{
    const QByteArray utf8 = inhalt.toUtf8();
    qsizetype anfang = 0;
    int grenze = 75;
    while (utf8.size() - anfang > grenze) {
        qsizetype ende = anfang + grenze;
        while (ende > anfang && (static_cast<unsigned char>(utf8[ende]) & 0xC0) == 0x80)
            --ende;
        ziel += utf8.mid(anfang, ende - anfang);
        ziel += "\r\n ";
        anfang = ende;
        grenze = 74; // the leading blank of a continuation counts
    }
    ziel += utf8.mid(anfang);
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

std::optional<std::vector<Eintrag>> EintraegeLesen(DatenZugriff& zugriff, int jahr, const Arten& arten,
                                                   const std::optional<QString>& person)
{
    if (arten[Krank] && !Berechtigung::persoenlicheDatenPruefen(zugriff))
        return std::nullopt;
    static const auto felder =
        Auswertung::Felder({"DatenbankID", "Name", "UrlaubTage", "UrlaubGenehmigt", "UrlaubQuittiert",
                            "UrlaubKostenstelle", "FreistellungTage", "FreistellungGenehmigt", "FreistellungQuittiert",
                            "FreistellungGrund", "KrankTage", "KrankGrund", "KrankQuittiert", "FortbildungGrund",
                            "FortbildungOrt", "DienstreiseGrund", "DienstreiseOrt", "PersonNr"});
    static const auto tage =
        Auswertung::Felder({"UrlaubVon", "UrlaubBis", "FreistellungVon", "FreistellungBis", "KrankVon", "KrankBis",
                            "FortbildungVon", "FortbildungBis", "DienstreiseVon", "DienstreiseBis"});
    auto feld = [](const char* name) {
        for (const auto& f : tage) {
            if (qstrcmp(f.name, name) == 0)
                return f;
        }
        Q_UNREACHABLE();
    };
    struct Liste
    {
        Art art;
        Feld<PersonDatensatz> von;
        Feld<PersonDatensatz> bis;
        int anzahl;
    };
    static const std::array<Liste, AnzahlArten> listen = {
        {{Urlaub, feld("UrlaubVon"), feld("UrlaubBis"), PersonDatensatz::AnzahlUrlaub},
         {Freistellung, feld("FreistellungVon"), feld("FreistellungBis"), PersonDatensatz::AnzahlFreistellung},
         {Krank, feld("KrankVon"), feld("KrankBis"), PersonDatensatz::AnzahlKrank},
         {Fortbildung, feld("FortbildungVon"), feld("FortbildungBis"), PersonDatensatz::AnzahlFortbildung},
         {Dienstreise, feld("DienstreiseVon"), feld("DienstreiseBis"), PersonDatensatz::AnzahlDienstreise}}};

    const QDate erster(jahr, 1, 1);
    const QDate letzter(jahr, 12, 31);
    std::vector<Eintrag> ergebnis;
    Auswertung::PersonenDurchlaufen(zugriff, felder, tage, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        const QString name = kodierung::trimmen(Crypto::Klartext(p.Name));
        if (person && name != *person)
            return;
        for (const Liste& l : listen) {
            if (!arten[static_cast<std::size_t>(l.art)])
                continue;
            for (int i = 0; i < l.anzahl; ++i) {
                const Auswertung::Zeitraum z = satz.eintrag(l.von, l.bis, i);
                if (z.leer() || z.bis < erster || z.von > letzter)
                    continue;
                const auto k = static_cast<std::size_t>(i);
                Eintrag e{name, p.DatenbankID, p.PersonNr, l.art, i, z.von, z.bis, {}, {}, {}, {}};
                switch (l.art) {
                case Urlaub:
                    e.tage = Auswertung::Wert(p.UrlaubTage[k]);
                    e.genehmigt = p.UrlaubGenehmigt[k] != 0;
                    e.quittiert = p.UrlaubQuittiert[k] != 0;
                    e.bemerkung = p.UrlaubKostenstelle[k];
                    break;
                case Freistellung:
                    e.tage = Auswertung::Wert(p.FreistellungTage[k]);
                    e.genehmigt = p.FreistellungGenehmigt[k] != 0;
                    e.quittiert = p.FreistellungQuittiert[k] != 0;
                    e.bemerkung = p.FreistellungGrund[k];
                    break;
                case Krank:
                    e.tage = Auswertung::Wert(p.KrankTage[k]);
                    e.quittiert = p.KrankQuittiert[k] != 0;
                    e.bemerkung = Crypto::Klartext(p.KrankGrund[k]);
                    break;
                case Fortbildung:
                    e.bemerkung = mitOrt(p.FortbildungGrund[k], p.FortbildungOrt[k]);
                    break;
                case Dienstreise:
                    e.bemerkung = mitOrt(p.DienstreiseGrund[k], p.DienstreiseOrt[k]);
                    break;
                }
                e.bemerkung = kodierung::trimmen(e.bemerkung);
                ergebnis.push_back(std::move(e));
            }
        }
    });
    return ergebnis;
}

QByteArray Csv(const std::vector<Eintrag>& eintraege)
{
    QString text = QStringLiteral("Person;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung\r\n");
    const QString datum = QStringLiteral("dd.MM.yyyy");
    for (const Eintrag& e : eintraege) {
        const QStringList felder = {e.person,
                                    Name(e.art),
                                    e.von.toString(datum),
                                    e.bis.toString(datum),
                                    e.tage ? zahl(*e.tage) : QString(),
                                    janein(e.genehmigt),
                                    janein(e.quittiert),
                                    e.bemerkung};
        QStringList zeile;
        for (const QString& f : felder)
            zeile << csvFeld(f);
        text += zeile.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray Ics(const std::vector<Eintrag>& eintraege, const QDateTime& jetzt)
{
    QByteArray ics;
    zeile(ics, QStringLiteral("BEGIN:VCALENDAR"));
    zeile(ics, QStringLiteral("VERSION:2.0"));
    zeile(ics, QStringLiteral("PRODID:-//TAVINOR//Abwesenheiten//DE"));
    zeile(ics, QStringLiteral("CALSCALE:GREGORIAN"));
    zeile(ics, QStringLiteral("METHOD:PUBLISH"));
    const QString stempel = jetzt.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString tag = QStringLiteral("yyyyMMdd");
    for (const Eintrag& e : eintraege) {
        zeile(ics, QStringLiteral("BEGIN:VEVENT"));
        // The same person's same slot keeps its UID, so a calendar updates the event on a new import.
        zeile(ics, QStringLiteral("UID:%1-%2-%3-%4@tavinor")
                       .arg(e.datenbankId)
                       .arg(e.personNr)
                       .arg(Code(e.art))
                       .arg(e.index + 1));
        zeile(ics, QStringLiteral("DTSTAMP:") + stempel);
        zeile(ics, QStringLiteral("DTSTART;VALUE=DATE:") + e.von.toString(tag));
        zeile(ics, QStringLiteral("DTEND;VALUE=DATE:") + e.bis.addDays(1).toString(tag));
        zeile(ics, QStringLiteral("SUMMARY:") + icsText(Name(e.art) + QStringLiteral(" – ") + e.person));
        QStringList beschreibung;
        if (e.tage)
            beschreibung << QStringLiteral("Tage: ") + zahl(*e.tage);
        if (e.genehmigt)
            beschreibung << QStringLiteral("genehmigt: ") + janein(e.genehmigt);
        if (e.quittiert)
            beschreibung << QStringLiteral("quittiert: ") + janein(e.quittiert);
        if (!e.bemerkung.isEmpty())
            beschreibung << e.bemerkung;
        if (!beschreibung.isEmpty())
            zeile(ics, QStringLiteral("DESCRIPTION:") + icsText(beschreibung.join(u'\n')));
        zeile(ics, QStringLiteral("CATEGORIES:") + icsText(Name(e.art)));
        zeile(ics, QStringLiteral("TRANSP:TRANSPARENT"));
        zeile(ics, QStringLiteral("END:VEVENT"));
    }
    zeile(ics, QStringLiteral("END:VCALENDAR"));
    return ics;
}

} // namespace Export
