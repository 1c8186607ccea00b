#include "Auswertung.h"

#include "calendar/Feiertage.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/KopfDatensatz.h"
#include "core/PersonDatensatz.h"

#include <algorithm>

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
    // + 0.0 turns a negative zero into zero.
    return Tageszaehlung::alsText(wert + 0.0);
}

double Wert(float wert)
{
    return kodierung::dezimal(wert);
}

QDate Tag(const QDateTime& feld)
{
    return kodierung::istLeer(feld) ? QDate() : feld.date();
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
                         const std::function<void(int, const PersonDatensatz&)>& besuchen)
{
    bool ok = true;
    const int anzahl = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (!zugriff.PersonFelderLesen(satz, felder)) {
            ok = false;
            continue;
        }
        besuchen(satz, zugriff.listenPerson());
    }
    return ok;
}

} // namespace Auswertung
