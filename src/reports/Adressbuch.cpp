#include "Adressbuch.h"

#include "Auswertung.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

namespace Adressbuch {

namespace {

using PFeld = Feld<PersonDatensatz>;

// Element `i` of a scrambled text field straight from the record's bytes, as the decoded record gives it.
QString klartext(const Auswertung::Satz& satz, const PFeld& f, int i)
{
    return Crypto::KlartextAusBytes(satz.bytes.constData() + f.offset + i * f.elementGroesse, f.elementGroesse);
}

// `titel` followed by `wert`: the title alone (shared, not copied) when the value is empty.
QString verbunden(const QString& titel, QStringView wert)
{
    if (wert.isEmpty())
        return titel;
    QString text;
    text.reserve(titel.size() + wert.size());
    text += titel;
    text += wert;
    return text;
}

void zahlAnhaengen(QString& ziel, qint64 wert)
{
    char puffer[24];
    const char* ende = std::to_chars(std::begin(puffer), std::end(puffer), wert).ptr;
    ziel += QLatin1StringView(puffer, ende - puffer);
}

// A date field as "dd.MM.yyyy", empty for the empty date; written digit by digit, two per person.
QStringView kurz(const Auswertung::Satz& satz, const PFeld& f, std::array<QChar, 10>& text)
{
    const QDate tag = satz.tag(f, 0);
    if (!tag.isValid())
        return {};
    int j = 0, m = 0, t = 0;
    tag.getDate(&j, &m, &t);
    text = {QChar(u'0' + t / 10),   QChar(u'0' + t % 10),       u'.',
            QChar(u'0' + m / 10),   QChar(u'0' + m % 10),       u'.',
            QChar(u'0' + j / 1000), QChar(u'0' + j / 100 % 10), QChar(u'0' + j / 10 % 10),
            QChar(u'0' + j % 10)};
    return QStringView(text.data(), 10);
}

// The groups as the printout recognises them by the end of their keys, with their number of items.
struct Gruppe
{
    QStringView code;
    int posten;
};
constexpr std::array<Gruppe, 4> Gruppen = {{{u"PN", 3}, {u"Ad", 3}, {u"Tele", 3}, {u"Geb", 1}}};

class Aufbau
{
public:
    explicit Aufbau(std::vector<Knoten>& knoten) : m_knoten(knoten) {}

    // The texts are moved into the nodes: a tree of thousands of persons copies no string.
    void person(QString name)
    {
        m_knoten.push_back({{}, std::move(name), true, -1});
        m_person = static_cast<int>(m_knoten.size()) - 1;
    }
    void gruppe(QString schluessel, QString text, bool markiert)
    {
        m_knoten.push_back({std::move(schluessel), std::move(text), markiert, m_person});
        m_gruppe = static_cast<int>(m_knoten.size()) - 1;
    }
    void posten(QString schluessel, QString text, bool markiert)
    {
        m_knoten.push_back({std::move(schluessel), std::move(text), markiert, m_gruppe});
    }
    // An item that is checked when its field holds something.
    void feld(QString schluessel, const QString& beschriftung, const QString& wert)
    {
        posten(std::move(schluessel), verbunden(beschriftung, wert), !wert.isEmpty());
    }

private:
    std::vector<Knoten>& m_knoten;
    int m_person = -1;
    int m_gruppe = -1;
};

} // namespace

std::optional<Baum> AdressbuchErstellen(DatenZugriff& zugriff)
{
    const bool erlaubt = Berechtigung::persoenlicheDatenPruefen(zugriff);
    if (!erlaubt || !zugriff.istOffen()) {
        if (erlaubt)
            zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        zugriff.DatenbankSchliessen();
        return std::nullopt;
    }
    Baum baum;
    if (zugriff.Dateilaenge() <= LaengeOhnePersonen) {
        zugriff.DatenbankSchliessen();
        baum.mitMarkierung = false;
        baum.knoten.push_back({{}, QStringLiteral("keine Daten vorhanden"), false, -1});
        return baum;
    }
    // Only the numbers are decoded; the texts and dates shown come straight from the bytes.
    static const auto felder = Auswertung::Felder({"DatenbankID", "PersonNr"});
    static const auto roh = Auswertung::Felder({"Name", "Stammdaten", "Email", "Geburtstag", "Aufnahme"});
    static const PFeld& name = satzfelder::personFeld("Name");
    static const PFeld& stammdaten = satzfelder::personFeld("Stammdaten");
    static const PFeld& email = satzfelder::personFeld("Email");
    static const PFeld& geburtstag = satzfelder::personFeld("Geburtstag");
    static const PFeld& aufnahme = satzfelder::personFeld("Aufnahme");
    baum.knoten.reserve(static_cast<std::size_t>(std::max(0, zugriff.AnzahlSaetze() - 1)) * 15);
    Aufbau a(baum.knoten);
    baum.ok = Auswertung::PersonenDurchlaufen(zugriff, felder, roh, [&](const Auswertung::Satz& satz) {
        const PersonDatensatz& p = satz.person;
        const QString r = QString::number(satz.nummer);
        auto stamm = [&](int i) { return klartext(satz, stammdaten, i); };
        auto schluessel = [&](QStringView code) {
            QString k;
            k.reserve(r.size() + code.size());
            k += r;
            k += code;
            return k;
        };

        std::array<QChar, 10> datum;
        a.person(klartext(satz, name, 0));
        a.gruppe(schluessel(u"PN"), QStringLiteral("Personaldaten"), false);
        a.posten(schluessel(u"PNu"), verbunden(QStringLiteral("Personalnummer: "), stamm(1)), false);
        a.posten(schluessel(u"Auf"), verbunden(QStringLiteral("Aufnahmedatum: "), kurz(satz, aufnahme, datum)), false);
        QString id;
        id.reserve(40);
        id += u"Datensatz ID: ";
        zahlAnhaengen(id, p.DatenbankID);
        id += u'-';
        zahlAnhaengen(id, p.PersonNr);
        a.posten(schluessel(u"ID"), std::move(id), false);
        a.gruppe(schluessel(u"Ad"), QStringLiteral("Adresse"), true);
        a.feld(schluessel(u"Ad1"), QStringLiteral("Straße: "), stamm(2));
        a.feld(schluessel(u"Ad2"), QStringLiteral("PLZ: "), stamm(3));
        a.feld(schluessel(u"Ad3"), QStringLiteral("Ort: "), stamm(4));
        a.gruppe(schluessel(u"Tele"), QStringLiteral("Telefonnummern"), true);
        a.feld(schluessel(u"Tele1"), QStringLiteral("Telefonnummer 1: "), stamm(9));
        a.feld(schluessel(u"Tele2"), QStringLiteral("Telefonnummer 2: "), stamm(10));
        a.feld(schluessel(u"Email"), QStringLiteral("Email: "), klartext(satz, email, 0));
        a.gruppe(schluessel(u"Geb"), QStringLiteral("Geburtstag"), true);
        const QStringView geboren = kurz(satz, geburtstag, datum);
        if (geboren.isEmpty())
            a.posten(schluessel(u"Gebu"), QStringLiteral("unbekannt"), false);
        else
            a.posten(schluessel(u"Gebu"), verbunden(QStringLiteral("Geburtstag: "), geboren), true);
    });
    zugriff.DatenbankSchliessen();
    return baum;
}

Dokument AuswahlDrucken(const std::vector<Druckknoten>& knoten)
{
    Dokument d;
    auto schrift = [&d](int groesse, bool fett, qint64 farbe) {
        d.format.groesse = groesse;
        d.format.fett = fett;
        d.format.unterstrichen = false;
        d.format.farbe = farbe;
    };
    constexpr qint64 Schwarz = 0x000000;
    constexpr qint64 Blau = 0xFF0000;
    constexpr qint64 Rot = 0x0000FF;

    schrift(16, true, Schwarz);
    d.zeilenumbruch();
    d.zeile(u" Adressbuch");

    const std::size_t anzahl = knoten.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (!knoten[i].schluessel.isEmpty() || !knoten[i].markiert)
            continue;
        schrift(12, true, Schwarz);
        d.zeilenumbruch();
        d.zeile(QStringLiteral("    ") + knoten[i].text);
        d.format.fett = false;

        for (std::size_t j = i + 1; j < anzahl && !knoten[j].schluessel.isEmpty(); ++j) {
            const Druckknoten& k = knoten[j];
            schrift(10, false, Blau);
            QString zeile = QStringLiteral("        » ");
            const auto gruppe = std::find_if(Gruppen.begin(), Gruppen.end(),
                                             [&](const Gruppe& g) { return k.schluessel.endsWith(g.code); });
            if (gruppe == Gruppen.end()) {
                schrift(6, false, Rot);
                d.zeile(QStringLiteral("    ") + k.schluessel +
                        QStringLiteral(" »» Fehler: Schlüssel kann nicht zugeordnet werden!"));
            } else {
                if (k.markiert) {
                    d.zeilenumbruch();
                    d.zeile(QStringLiteral("      ") + k.text);
                }
                // The items follow their group; they are passed over whether it is checked or not. A person
                // never counts as an item.
                for (int n = 0; n < gruppe->posten && j + 1 < anzahl && !knoten[j + 1].schluessel.isEmpty(); ++n) {
                    ++j;
                    if (k.markiert && knoten[j].markiert)
                        zeile += QStringLiteral("  ") + knoten[j].text;
                }
            }
            if (zeile.trimmed() != u"»")
                d.zeile(zeile);
        }
    }
    DruckfussSchreiben(d);
    return d;
}

} // namespace Adressbuch
