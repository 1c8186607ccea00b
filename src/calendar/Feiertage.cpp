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

} // namespace

QDate Ostersonntag(int jahr)
{
    const int a = jahr % 19;
    const int b = jahr % 4;
    const int c = jahr % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;
    QDate ostern = d + e > 9 ? QDate(jahr, 4, d + e - 9) : QDate(jahr, 3, d + e + 22);
    // The two exceptions of the rule: without them Easter would fall a week late in these years.
    if (ostern.month() == 4 && ostern.day() == 26)
        ostern = QDate(jahr, 4, 19);
    if (ostern.month() == 4 && ostern.day() == 25 && d == 28 && e == 6 && a > 10)
        ostern = QDate(jahr, 4, 18);
    return ostern;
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

Suchergebnis BundesfeiertageSuchen(QList<QDate> liste, int jahr)
{
    Suchergebnis ergebnis;
    for (const QDate& tag : Bundesfeiertage(jahr)) {
        if (liste.size() >= Anzahl) {
            ergebnis.voll = true;
            break;
        }
        // Ascension Day may fall on 1 May: the second one is already there.
        if (!liste.contains(tag))
            liste.append(tag);
    }
    ergebnis.liste = std::move(liste);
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
    // Read right before writing: another workstation may have changed the header since it was opened.
    bool ok = zugriff.KopfLesen();
    if (ok) {
        KopfDatensatz& kopf = zugriff.kopf();
        kopf.Feiertage.fill(kodierung::leeresDatum());
        const auto anzahl = std::min<qsizetype>(tage.size(), Anzahl);
        for (qsizetype i = 0; i < anzahl; ++i) {
            if (tage.at(i).isValid())
                kopf.Feiertage[static_cast<std::size_t>(i)] = kodierung::datum(tage.at(i));
        }
        benutzerStempeln(kopf, benutzer);
        ok = zugriff.KopfSchreiben();
    }
    zugriff.DatenbankSchliessen();
    return ok;
}

bool FeiertagEntfernen(DatenZugriff& zugriff, const QDate& tag, const QString& benutzer)
{
    if (!Berechtigung::zuBeginnPruefen(zugriff, StufeSpeichern))
        return false;
    bool gefunden = false;
    bool ok = zugriff.KopfLesen();
    if (ok) {
        KopfDatensatz& kopf = zugriff.kopf();
        for (QDateTime& slot : kopf.Feiertage) {
            if (belegtAm(slot, tag)) {
                slot = kodierung::leeresDatum();
                gefunden = true;
            }
        }
        if (gefunden) {
            benutzerStempeln(kopf, benutzer);
            ok = zugriff.KopfSchreiben();
        }
    }
    zugriff.DatenbankSchliessen();
    return ok && gefunden;
}

bool IstFeiertag(DatenZugriff& zugriff, const QDate& tag)
{
    const bool ok = zugriff.KopfLesen();
    zugriff.DatenbankSchliessen();
    return ok && IstFeiertag(zugriff.kopf(), tag);
}

} // namespace Feiertage
