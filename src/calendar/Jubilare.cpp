#include "Jubilare.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QByteArrayView>

#include <algorithm>
#include <initializer_list>

namespace Jubilare {

namespace {

QString datumText(const QDate& tag)
{
    return tag.toString(QStringLiteral("dd.MM.yyyy"));
}

// Every day from `von` to `bis` (both included) on which `datum` has its anniversary, in date order, with
// the years since `datum`. Only anniversaries of at least one year count.
template <class Treffer> void jahrestage(const QDate& datum, const QDate& von, const QDate& bis, Treffer treffer)
{
    if (!datum.isValid())
        return;
    for (int jahr = std::max(von.year(), datum.year() + 1); jahr <= bis.year(); ++jahr) {
        const QDate tag = tagImJahr(datum, jahr);
        if (tag >= von && tag <= bis)
            treffer(tag, jahr - datum.year());
    }
}

// Birthdays (or dates of joining) within the next year from `heute`, by date; persons of one day in
// record order.
QStringList nachDatum(const std::vector<Person>& personen, const QDate& heute, QDate Person::*feld,
                      const QString& muster)
{
    struct Treffer
    {
        QDate tag;
        std::size_t person;
        int jahre;
    };
    std::vector<Treffer> treffer;
    // As many days as lie between today and the same day of the next year.
    const QDate letzter = heute.addDays(heute.daysTo(heute.addYears(1)) - 1);
    for (std::size_t i = 0; i < personen.size(); ++i) {
        jahrestage(personen[i].*feld, heute, letzter, [&](const QDate& tag, int jahre) {
            treffer.push_back({tag, i, jahre});
        });
    }
    std::stable_sort(treffer.begin(), treffer.end(), [](const Treffer& a, const Treffer& b) { return a.tag < b.tag; });
    QStringList zeilen;
    for (const Treffer& t : treffer)
        zeilen << muster.arg(datumText(t.tag), personen[t.person].name, QString::number(t.jahre));
    return zeilen;
}

} // namespace

std::optional<std::vector<Person>> lesen(DatenZugriff& zugriff, bool persoenlich)
{
    const bool erlaubt =
        Berechtigung::pruefen(zugriff, 1) && (!persoenlich || Berechtigung::persoenlicheDatenPruefen(zugriff));
    if (!erlaubt || !zugriff.istOffen()) {
        if (erlaubt)
            zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        zugriff.DatenbankSchliessen();
        return std::nullopt;
    }
    static const auto vertragsFelder = satzfelder::personFeldauswahl({"Name", "VertragBis"});
    static const auto alleFelder =
        satzfelder::personFeldauswahl({"Name", "Geburtstag", "BeschaeftigtSeit", "VertragBis"});
    static const Feld<PersonDatensatz>& name = satzfelder::personFeld("Name");
    static const Feld<PersonDatensatz>& geburtstag = satzfelder::personFeld("Geburtstag");
    static const Feld<PersonDatensatz>& seit = satzfelder::personFeld("BeschaeftigtSeit");
    static const Feld<PersonDatensatz>& vertrag = satzfelder::personFeld("VertragBis");
    const auto& felder = persoenlich ? alleFelder : vertragsFelder;
    std::vector<Person> personen;
    const int anzahl = zugriff.AnzahlSaetze();
    personen.reserve(static_cast<std::size_t>(std::max(0, anzahl - 1)));
    for (int satz = 2; satz <= anzahl; ++satz) {
        // The bytes alone; dates become days directly, without a date-time for each.
        if (!zugriff.PersonBytesLesen(satz, felder))
            break;
        const QByteArray& b = zugriff.personBytes();
        Person person{Crypto::Klartext(kodierung::textDekodieren(b.constData() + name.offset, name.elementGroesse)),
                      {},
                      {},
                      kodierung::tagAusOle(satzfelder::datumswert(b, vertrag, 0))};
        if (persoenlich) {
            person.geburtstag = kodierung::tagAusOle(satzfelder::datumswert(b, geburtstag, 0));
            person.beschaeftigtSeit = kodierung::tagAusOle(satzfelder::datumswert(b, seit, 0));
        }
        personen.push_back(std::move(person));
    }
    zugriff.DatenbankSchliessen();
    return personen;
}

QDate tagImJahr(const QDate& datum, int jahr)
{
    if (datum.month() == 2 && datum.day() == 29 && !QDate::isLeapYear(jahr))
        return QDate(jahr, 2, 28);
    return QDate(jahr, datum.month(), datum.day());
}

QString GeburtstageMelden(const std::vector<Person>& personen, const QDate& heute)
{
    // On a Monday the weekend's birthdays are greeted too; Saturday and Sunday may still lie in the old year.
    const bool montag = heute.dayOfWeek() == Qt::Monday;
    const QDate samstag = heute.addDays(-2);
    QString text;
    for (const Person& p : personen) {
        if (!p.geburtstag.isValid())
            continue;
        jahrestage(p.geburtstag, montag ? samstag : heute, heute, [&](const QDate& tag, int alter) {
            if (tag == heute)
                text += QStringLiteral("%1 feiert heute den %2. Geburtstag\n").arg(p.name, QString::number(alter));
            else
                text +=
                    QStringLiteral("%1 feiert am Wochenende den %2. Geburtstag\n").arg(p.name, QString::number(alter));
        });
    }
    return text;
}

QString VertraegePruefen(const std::vector<Person>& personen, const QDate& heute, int tage)
{
    QString text;
    for (const Person& p : personen) {
        const QDate& ende = p.vertragBis;
        if (!ende.isValid())
            continue;
        if (ende < heute)
            text += QStringLiteral("\n!ABGELAUFEN > %1 bei %2 < ABGELAUFEN!").arg(datumText(ende), p.name);
        else if (ende.addDays(-tage) <= heute)
            text += QStringLiteral("\n%1 bei %2").arg(datumText(ende), p.name);
    }
    return text;
}

QStringList JubilareSuchen(const std::vector<Person>& personen, int art, const QDate& heute, int tage)
{
    if (personen.empty())
        return {QStringLiteral("Keine Daten vorhanden")};
    QStringList zeilen;
    const auto geburtstage = [&](const QDate& von, const QDate& bis, const QString& muster) {
        for (const Person& p : personen) {
            jahrestage(p.geburtstag, von, bis, [&](const QDate& tag, int alter) {
                zeilen << muster.arg(p.name, tag.toString(QStringLiteral("dd.MM")), QString::number(alter));
            });
        }
    };
    switch (art) {
    case GeburtstageHeute:
        for (const Person& p : personen) {
            jahrestage(p.geburtstag, heute, heute, [&](const QDate&, int alter) {
                zeilen << QStringLiteral("%1 feiert heute den %2. Geburtstag").arg(p.name, QString::number(alter));
            });
        }
        break;
    case GeburtstageVorher30:
        geburtstage(heute.addDays(-30), heute.addDays(-1), QStringLiteral("%1 feierte am %2 den %3. Geburtstag"));
        break;
    case GeburtstageKommende30:
        geburtstage(heute.addDays(1), heute.addDays(30), QStringLiteral("%1 feiert am %2 den %3. Geburtstag"));
        break;
    case GeburtstageKommendeTage:
        if (tage >= 1)
            geburtstage(heute.addDays(1), heute.addDays(tage), QStringLiteral("%1 feiert am %2 den %3. Geburtstag"));
        break;
    case AlleGeburtstage:
        zeilen = nachDatum(personen, heute, &Person::geburtstag, QStringLiteral("%1, Geburtstag bei %2 (%3 Jahre)"));
        break;
    case Betriebsangehoerigkeit:
        zeilen =
            nachDatum(personen, heute, &Person::beschaeftigtSeit, QStringLiteral("%1, Angehörigkeit bei %2 %3 Jahre"));
        break;
    default:
        break;
    }
    if (zeilen.isEmpty())
        zeilen << QStringLiteral("Suche erfolglos");
    return zeilen;
}

} // namespace Jubilare
