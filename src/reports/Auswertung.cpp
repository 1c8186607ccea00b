#include "Auswertung.h"

#include "calendar/Feiertage.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <algorithm>
#include <cmath>

namespace Auswertung {

namespace {

const QString Color = QStringLiteral("Color");

QString legendenSchluessel(int index)
{
    return QStringLiteral("Legende%1").arg(index);
}

} // namespace

const Legende& StandardLegende()
{
    static const Legende farben = {8454016, 16711680, 255, 12632319, 12648447, 49344, 14737632};
    return farben;
}

Legende LegendeLesen(const Einstellungen& einstellungen)
{
    Legende farben = StandardLegende();
    for (int i = 0; i < AnzahlLegendenfarben; ++i) {
        bool ok = false;
        const qint64 wert = einstellungen.EinstellungLesen(Color, legendenSchluessel(i)).trimmed().toLongLong(&ok);
        if (ok)
            farben[static_cast<std::size_t>(i)] = wert;
    }
    return farben;
}

void LegendenfarbeSpeichern(Einstellungen& einstellungen, int index, qint64 farbe)
{
    einstellungen.EinstellungSchreiben(Color, legendenSchluessel(index), QString::number(farbe));
}

QString Monatsname(int monat)
{
    static const std::array<QString, 12> namen = {
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
        QStringLiteral("Mai"),       QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    return monat >= 1 && monat <= 12 ? namen[static_cast<std::size_t>(monat - 1)] : QString();
}

QString Monatskuerzel(int monat)
{
    return Monatsname(monat).left(3);
}

QString Wochentagskuerzel(const QDate& tag)
{
    static const std::array<QString, 7> kuerzel = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                                   QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                                   QStringLiteral("So")};
    return tag.isValid() ? kuerzel[static_cast<std::size_t>(tag.dayOfWeek() - 1)] : QString();
}

QString Zahl(double wert)
{
    // Small whole numbers are what every counted day writes: made once, then shared.
    static const std::array<QString, 1024> klein = [] {
        std::array<QString, 1024> texte;
        for (std::size_t i = 0; i < texte.size(); ++i)
            texte[i] = QString::number(i);
        return texte;
    }();
    if (wert >= 0 && wert < static_cast<double>(klein.size()) && wert == std::trunc(wert))
        return klein[static_cast<std::size_t>(wert)];
    if (wert == std::trunc(wert) && std::abs(wert) < 1e15)
        return QString::number(static_cast<qint64>(wert));
    return Tageszaehlung::alsText(wert);
}

double Wert(float wert)
{
    // Whole and quarter days, what nearly every entry holds, are exact as they are: their shortest decimal
    // reads back as the same double, so the text round trip is spared.
    const double d = static_cast<double>(wert);
    if (std::abs(d) < 1e6 && d * 4 == std::trunc(d * 4))
        return d;
    return kodierung::dezimal(wert);
}

QDate Tag(const QDateTime& feld)
{
    // Most slots hold the empty date: told by its instant, without working out a calendar year.
    static const qint64 anfang1800 = kodierung::datum(1800, 1, 1).toMSecsSinceEpoch();
    static const qint64 anfang1801 = kodierung::datum(1801, 1, 1).toMSecsSinceEpoch();
    if (!feld.isValid())
        return {};
    const qint64 ms = feld.toMSecsSinceEpoch();
    if (ms >= anfang1800 && ms < anfang1801)
        return {};
    return feld.date();
}

Zeitraum Eintrag(const QDateTime& von, const QDateTime& bis)
{
    const QDate anfang = Tag(von);
    const QDate ende = Tag(bis);
    return {anfang, ende.isValid() ? ende : anfang};
}

Zeitraum Schnitt(Zeitraum z, const QDate& erster, const QDate& letzter)
{
    if (z.leer())
        return {};
    return {std::max(z.von, erster), std::min(z.bis, letzter)};
}

bool TagImZeitraum(const QDate& start, const QDate& ende, int tag, int monat, int jahr,
                   const Tageszaehlung::Grundlage& person)
{
    const QDate datum(jahr, monat, tag);
    if (!start.isValid() || !datum.isValid())
        return false;
    // An end of the year 1800 is the empty date: a one-day entry.
    const QDate bis = ende.isValid() && ende.year() != 1800 ? ende : start;
    if (datum < start || datum > bis)
        return false;
    return !Tageszaehlung::IstArbeitsfrei(Tageszaehlung::wochentag(datum), person);
}

Tageszaehlung::Grundlage Muster(const PersonDatensatz& person)
{
    return Tageszaehlung::Grundlage::aus({}, &person);
}

QList<QDate> Feiertage(const KopfDatensatz& kopf)
{
    if (::Feiertage::deaktiviert(kopf))
        return {};
    return ::Feiertage::ausKopf(kopf);
}

std::vector<Feld<PersonDatensatz>> Felder(const std::vector<const char*>& namen)
{
    std::vector<Feld<PersonDatensatz>> auswahl;
    for (const auto& f : satzfelder::personFelder()) {
        if (std::any_of(namen.begin(), namen.end(), [&](const char* n) { return QByteArrayView(f.name) == n; }))
            auswahl.push_back(f);
    }
    Q_ASSERT(auswahl.size() == namen.size());
    return auswahl;
}

bool PersonenDurchlaufen(DatenZugriff& zugriff, const std::vector<Feld<PersonDatensatz>>& felder,
                         const std::vector<Feld<PersonDatensatz>>& tage,
                         const std::function<void(const Satz&)>& besuchen)
{
    std::vector<Feld<PersonDatensatz>> lesen = felder;
    lesen.insert(lesen.end(), tage.begin(), tage.end());
    std::sort(lesen.begin(), lesen.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    // The fields of an evaluation spread over the record: a read call costs about as much as copying a few
    // thousand bytes, so fields closer than that are read in one.
    constexpr int Luecke = 4096;
    PersonDatensatz person;
    bool ok = true;
    const int anzahl = zugriff.AnzahlSaetze();
    for (int nummer = 2; nummer <= anzahl; ++nummer) {
        if (!zugriff.PersonBytesLesen(nummer, lesen, Luecke)) {
            ok = false;
            continue;
        }
        satzfelder::personLesen(person, zugriff.personBytes(), felder);
        besuchen(Satz{nummer, person, zugriff.personBytes()});
    }
    return ok;
}

} // namespace Auswertung
