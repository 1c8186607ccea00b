#include "Baumdruck.h"

#include "Auswertung.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"

#include <array>
#include <utility>

namespace Baumdruck {

namespace {

const QString Print = QStringLiteral("Print");
constexpr qint64 Schwarz = 0;
constexpr qint64 Blau = 0xFF0000;
constexpr qint64 Rot = 0x0000FF;

// Entry codes at the end of a key and the number of children each entry node has.
constexpr std::array<std::pair<const char16_t*, int>, 11> Eintragscodes = {{{u"Ges", 3},
                                                                            {u"Ur", 3},
                                                                            {u"Fr", 4},
                                                                            {u"Kr", 3},
                                                                            {u"Te", 2},
                                                                            {u"Üs", 3},
                                                                            {u"Vw", 2},
                                                                            {u"SpA", 2},
                                                                            {u"Sp", 2},
                                                                            {u"Dr", 3},
                                                                            {u"Fo", 3}}};

void schrift(Dokument& d, int groesse, bool fett, qint64 farbe)
{
    d.format.groesse = groesse;
    d.format.fett = fett;
    d.format.unterstrichen = false;
    d.format.farbe = farbe;
}

void titel(Dokument& d, int jahr)
{
    schrift(d, 16, true, Schwarz);
    d.zeilenumbruch();
    d.zeile(QStringLiteral(" Übersicht %1").arg(jahr));
}

// The record number a person's nodes carry at the start of their keys; -1 without one.
int satzAus(const QString& schluessel)
{
    qsizetype ziffern = 0;
    while (ziffern < schluessel.size() && schluessel[ziffern].isDigit())
        ++ziffern;
    bool ok = false;
    const int nummer = schluessel.left(ziffern).toInt(&ok);
    // The tree's keys count records from 1 with the header as record 1.
    return ok ? nummer - 1 : -1;
}

// The date that follows `vor` in a date node's text; null when the text does not hold one.
QDate datumNach(const QString& text, const QString& vor)
{
    if (!text.startsWith(vor))
        return {};
    return QDate::fromString(text.mid(vor.size()).trimmed(), QStringLiteral("dd.MM.yyyy"));
}

} // namespace

Optionen Optionen::lesen(const Einstellungen& e)
{
    Optionen o;
    o.variante = e.zahl(Print, QStringLiteral("OptionPrint"), 0) == 1 ? 1 : 0;
    o.fortlaufend = e.zahl(Print, QStringLiteral("OptionNewPage"), 0) == 1;
    o.jedePersonSeparat = e.zahl(Print, QStringLiteral("Check_PrintSolo"), 0) == 1;
    return o;
}

void VarianteSpeichern(Einstellungen& e, int variante)
{
    e.schreiben(Print, QStringLiteral("OptionPrint"), variante);
}

void NeueSeiteSpeichern(Einstellungen& e, bool fortlaufend)
{
    e.schreiben(Print, QStringLiteral("OptionNewPage"), fortlaufend ? 1 : 0);
}

void PersonSeparatSpeichern(Einstellungen& e, bool separat)
{
    e.schreiben(Print, QStringLiteral("Check_PrintSolo"), separat ? 1 : 0);
}

int Kinderzahl(const QString& schluessel)
{
    for (const auto& [code, kinder] : Eintragscodes) {
        if (schluessel.endsWith(QStringView(code)))
            return kinder;
    }
    return 0;
}

Dokument BaumDrucken(const std::vector<Druckknoten>& knoten, int jahr, bool jedePersonSeparat)
{
    Dokument d;
    d.format.schrift = Dokument::Schrift::Arial;
    titel(d, jahr);
    const std::size_t n = knoten.size();
    int personen = 0;
    std::size_t i = 0;
    while (i < n) {
        const Druckknoten& person = knoten[i++];
        if (!person.schluessel.isEmpty())
            continue; // a stray node before the first person
        if (!person.markiert) {
            while (i < n && !knoten[i].schluessel.isEmpty())
                ++i;
            continue;
        }
        if (personen++ > 0 && jedePersonSeparat) {
            d.seitenumbruch();
            titel(d, jahr);
        }
        schrift(d, 12, true, Schwarz);
        d.zeilenumbruch();
        d.zeile(QStringLiteral("    ") + person.text);
        d.format.fett = false;
        while (i < n && !knoten[i].schluessel.isEmpty()) {
            const Druckknoten& k = knoten[i];
            schrift(d, 10, false, Schwarz);
            if (const int kinder = Kinderzahl(k.schluessel); kinder > 0) {
                if (k.markiert) {
                    d.zeilenumbruch();
                    d.zeile(QStringLiteral("      ") + k.text);
                    QString detail = QStringLiteral("        » ");
                    bool angehaengt = false;
                    for (std::size_t j = i + 1; j <= i + kinder && j < n; ++j) {
                        if (knoten[j].markiert) {
                            detail += QStringLiteral("  ") + knoten[j].text;
                            angehaengt = true;
                        }
                    }
                    if (angehaengt)
                        d.zeile(detail);
                }
                i += 1 + static_cast<std::size_t>(kinder);
            } else if (k.schluessel.endsWith(u'X')) {
                if (k.markiert) {
                    d.zeilenumbruch();
                    d.zeile(u"      » keine Eintäge vorhanden");
                }
                ++i;
            } else {
                schrift(d, 6, false, Rot);
                d.zeile(QStringLiteral("    ") + k.schluessel +
                        QStringLiteral(" »»» Fehler: Schlüssel kann nicht zugeordnet werden!"));
                ++i;
            }
        }
    }
    DruckfussSchreiben(d);
    return d;
}

Arbeitstage ArbeitstageAusDatei(DatenZugriff& zugriff)
{
    return [&zugriff](int satz) {
        if (satz >= 2 && zugriff.istOffen() && satz <= zugriff.AnzahlSaetze() && zugriff.PersonLesen(satz))
            return Auswertung::Muster(zugriff.person());
        return Tageszaehlung::Grundlage{};
    };
}

namespace {

// One entry of a person that takes part in the table: its code and its days.
struct Tabelleneintrag
{
    QString code;
    QDate von;
    QDate bis;
};

struct Tabellenzeile
{
    QString name;
    std::vector<Tabelleneintrag> eintraege;
    Tageszaehlung::Grundlage arbeitstage;
};

// The checked persons with their checked entries of the printed kinds, in tree order.
std::vector<Tabellenzeile> zeilen(const std::vector<Druckknoten>& knoten, const Arbeitstage& arbeitstage)
{
    std::vector<Tabellenzeile> ergebnis;
    const std::size_t n = knoten.size();
    std::size_t i = 0;
    while (i < n) {
        const Druckknoten& person = knoten[i++];
        const std::size_t anfang = i;
        while (i < n && !knoten[i].schluessel.isEmpty())
            ++i;
        if (!person.schluessel.isEmpty() || !person.markiert)
            continue;
        Tabellenzeile zeile;
        zeile.name = person.text;
        zeile.arbeitstage = arbeitstage(anfang < i ? satzAus(knoten[anfang].schluessel) : -1);
        for (std::size_t j = anfang; j < i; ++j) {
            const Druckknoten& k = knoten[j];
            const int kinder = Kinderzahl(k.schluessel);
            if (kinder == 0)
                continue;
            static const std::array<std::pair<const char16_t*, const char16_t*>, 7> gedruckt = {{{u"Ur", u"|Ur"},
                                                                                                 {u"Fr", u"|Fr"},
                                                                                                 {u"Kr", u"|Kr"},
                                                                                                 {u"SpA", u"|S+"},
                                                                                                 {u"Sp", u"|Sp"},
                                                                                                 {u"Dr", u"|Dr"},
                                                                                                 {u"Fo", u"|Fo"}}};
            for (const auto& [endung, code] : gedruckt) {
                if (!k.schluessel.endsWith(QStringView(endung)))
                    continue;
                if (j + 2 >= i)
                    break; // an entry cut off from its date nodes
                const Druckknoten& beginn = knoten[j + 1];
                const Druckknoten& ende = knoten[j + 2];
                if (!k.markiert || (!beginn.markiert && !ende.markiert))
                    break;
                const bool sperre = endung[0] == u'S';
                Tabelleneintrag e{QString::fromUtf16(code), {}, {}};
                e.von = datumNach(beginn.text, sperre ? QStringLiteral("gültig von ") : QStringLiteral("Beginn "));
                e.bis = datumNach(ende.text, sperre ? QStringLiteral("gültig bis ") : QStringLiteral("Ende"));
                zeile.eintraege.push_back(e);
                break;
            }
            j += static_cast<std::size_t>(kinder);
        }
        ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

QString namensspalte(const QString& name)
{
    if (name.size() >= 26)
        return name.left(22) + QStringLiteral("...");
    return name.rightJustified(25, u' ');
}

} // namespace

Dokument MonatstabelleDrucken(const std::vector<Druckknoten>& knoten, const Tabellenwahl& wahl,
                              const Arbeitstage& arbeitstage)
{
    const std::vector<Tabellenzeile> personen = zeilen(knoten, arbeitstage);
    const int v = wahl.groessenVersatz;
    const Dokument::Schrift tabellenschrift = Dokument::Schrift::CourierNew;
    Dokument d;
    d.format.schrift = Dokument::Schrift::Arial;
    const QString rand(25, u' ');
    for (int monat = wahl.monatVon; monat <= wahl.monatBis; ++monat) {
        if (wahl.jedenMonatNeueSeite && monat != wahl.monatVon)
            d.seitenumbruch();
        schrift(d, 16 + v, true, Blau);
        d.zeilenumbruch();
        d.zeile(QStringLiteral(" Übersicht %1").arg(wahl.jahr));
        d.format.groesse = 14 + v;
        d.zeilenumbruch();
        d.zeile(QStringLiteral(" %1 / %2").arg(Auswertung::Monatsname(monat)).arg(wahl.jahr));
        schrift(d, 8 + v, false, Schwarz);
        d.zeile(QStringLiteral("  Stand: ") + wahl.heute.toString(QStringLiteral("dd.MM.yyyy")));
        d.format.schrift = tabellenschrift;

        const int tage = QDate(wahl.jahr, monat, 1).daysInMonth();
        d.zeilenumbruch();
        QString wochentage = rand;
        QString tageszahlen = rand;
        for (int tag = 1; tag <= tage; ++tag) {
            wochentage += u' ' + Auswertung::Wochentagskuerzel(QDate(wahl.jahr, monat, tag));
            tageszahlen += u'|' + QStringLiteral("%1").arg(tag, 2, 10, QLatin1Char('0'));
        }
        d.zeile(wochentage);
        d.format.unterstrichen = true;
        d.zeile(tageszahlen + u'|');
        d.format.unterstrichen = false;

        for (const Tabellenzeile& p : personen) {
            QString zeile = namensspalte(p.name);
            for (int tag = 1; tag <= tage; ++tag) {
                QString code = QStringLiteral("|  ");
                // A later entry of the tree replaces an earlier one.
                for (const Tabelleneintrag& e : p.eintraege) {
                    if (Auswertung::TagImZeitraum(e.von, e.bis, tag, monat, wahl.jahr, p.arbeitstage))
                        code = e.code;
                }
                zeile += code;
            }
            d.zeile(zeile + u'|');
        }

        d.format.schrift = Dokument::Schrift::Arial;
        d.format.groesse = 6;
        d.zeilenumbruch();
        d.zeile(u"  Legende");
        d.zeile(u"  Ur = Urlaub; Fr = Freistellung; Kr = Krank; Dr = Dienstreise; Fo = Fortbildung");
        d.zeile(u"  Sp = Urlaubsperre; S+ = allgemein gültige Urlaubssperre");
        d.format.schrift = tabellenschrift;
    }
    DruckfussSchreiben(d);
    return d;
}

} // namespace Baumdruck
