#include "Brueckentage.h"

#include "absences/Tageszaehlung.h"
#include "calendar/Feiertage.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "users/Rechte.h"

#include <QLocale>

namespace Brueckentage {

namespace {

constexpr int StufeSpeichern = 2;
constexpr int TextLaenge = 20;

template <std::size_t N> int erstesFreies(const std::array<QDateTime, N>& beginn)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (kodierung::istLeer(beginn[i]))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

QString AnzahlText(const QDate& von, const QDate& bis, const QSet<QDate>& feiertage)
{
    if (von.isNull() && bis.isNull())
        return {};
    if (von.isNull() || bis.isNull())
        return QStringLiteral("1");
    int tage = 0;
    for (QDate tag = von; tag <= bis; tag = tag.addDays(1)) {
        if (!feiertage.contains(tag))
            ++tage;
    }
    return QString::number(tage);
}

Ergebnis Speichern(DatenZugriff& zugriff, const Angaben& angaben, const Uhr& uhr, const QString& benutzer)
{
    Ergebnis ergebnis;
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, StufeSpeichern))
        return ergebnis;
    if (!zugriff.DatenbankOeffnen().ok() || !zugriff.KopfLesen()) {
        zugriff.DatenbankSchliessen();
        return ergebnis;
    }
    if (angaben.genehmigt && !Rechte::GenehmigungErlaubt(zugriff.AktuelleStufe(), zugriff.kopf().AdminOptionen)) {
        zugriff.FehlerMerken(QStringLiteral("Keine Berechtigung: genehmigte Einträge erfordert Stufe 6."));
        zugriff.DatenbankSchliessen();
        return ergebnis;
    }
    const QSet<QDate> feiertage = Feiertage::geltende(zugriff.kopf());
    const QDate bis = angaben.bis.isNull() ? angaben.von : angaben.bis;
    const QString text = angaben.text.left(TextLaenge);
    bool ok = true;
    const int saetze = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= saetze; ++satz) {
        // Each person under its own record's lock, read again there.
        const auto aenderung = zugriff.SatzAendern(satz, [&](PersonDatensatz& p) {
            const int i = angaben.urlaub ? erstesFreies(p.UrlaubVon) : erstesFreies(p.FreistellungVon);
            if (i < 0) {
                ergebnis.ohneEintrag << Crypto::Klartext(p.Name);
            } else {
                const auto k = static_cast<std::size_t>(i);
                // Working-day values of the days that are not holidays: a holiday on a day off is not taken twice.
                const double tage = angaben.nichtArbeitstage
                                        ? Tageszaehlung::BenoetigteTage(
                                              angaben.von, bis, Tageszaehlung::Grundlage::aus(feiertage, &p), true)
                                        : angaben.tage;
                if (angaben.urlaub) {
                    p.UrlaubVon[k] = kodierung::datum(angaben.von);
                    p.UrlaubBis[k] = kodierung::datum(bis);
                    p.UrlaubTage[k] = static_cast<float>(tage);
                    p.UrlaubKostenstelle[k] = text;
                    p.UrlaubGenehmigt[k] = angaben.genehmigt ? 1 : 0;
                    p.UrlaubQuittiert[k] = angaben.quittiert ? 1 : 0;
                } else {
                    p.FreistellungVon[k] = kodierung::datum(angaben.von);
                    p.FreistellungBis[k] = kodierung::datum(bis);
                    p.FreistellungTage[k] = static_cast<float>(tage);
                    p.FreistellungGrund[k] = text;
                    p.FreistellungGenehmigt[k] = angaben.genehmigt ? 1 : 0;
                    p.FreistellungQuittiert[k] = angaben.quittiert ? 1 : 0;
                }
            }
            p.LetzteAenderung = uhr.jetzt();
            p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
            return true;
        });
        if (aenderung != DatenZugriff::Aenderung::Ok)
            ok = false;
        if (!zugriff.istOffen())
            break;
    }
    ok = zugriff.istOffen() && zugriff.KopfAendern([&](KopfDatensatz& kopf) {
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        return true;
    }) == DatenZugriff::Aenderung::Ok &&
         ok;
    zugriff.DatenbankSchliessen();
    if (!ergebnis.ohneEintrag.isEmpty()) {
        zugriff.FehlerbeschreibungLeeren();
        zugriff.FehlerMerken(u'\n' + ergebnis.ohneEintrag.join(u'\n'));
        ok = false;
    }
    ergebnis.ok = ok;
    return ergebnis;
}

} // namespace Brueckentage
