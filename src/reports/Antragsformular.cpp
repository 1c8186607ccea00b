#include "Antragsformular.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Antragsformular {

const QString KeinePersonText = QStringLiteral("Ausdruck nicht möglich, es existiert keine Person in der Datenbank.");

namespace {

QString datumText(const QDateTime& d)
{
    return kodierung::istLeer(d) ? QString() : d.date().toString(QStringLiteral("dd.MM.yyyy"));
}

bool imJahr(const QDateTime& d, int jahr)
{
    return !kodierung::istLeer(d) && d.date().year() == jahr;
}

bool genehmigtOderQuittiert(const PersonDatensatz& p, std::size_t i)
{
    return p.UrlaubGenehmigt[i] != 0 || p.UrlaubQuittiert[i] != 0;
}

// Login and the file: a file without persons is refused before anything is read.
Ergebnis vorpruefen(DatenZugriff& zugriff)
{
    if (!Berechtigung::pruefen(zugriff, 1) || !zugriff.istOffen()) {
        if (zugriff.Fehlerbeschreibung().isEmpty())
            zugriff.FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        zugriff.DatenbankSchliessen();
        return Ergebnis::Fehler;
    }
    if (zugriff.Dateilaenge() <= LaengeOhnePersonen) {
        zugriff.DatenbankSchliessen();
        return Ergebnis::KeinePerson;
    }
    return Ergebnis::Ok;
}

} // namespace

QString tageText(double tage)
{
    // Sums of floats carry noise in the last digits; no day value has more than a few decimals.
    const double gerundet = std::round(tage * 1e6) / 1e6 + 0.0;
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(gerundet, 'f', QLocale::FloatingPointShortest);
}

Inhalt fuellen(const PersonDatensatz& p, const Optionen& o, Art art)
{
    const bool einzeln = art == Art::Einzeln;
    Inhalt f;
    f.name = u' ' + kodierung::trimmen(Crypto::Klartext(p.Name));
    if (o.personalnummer)
        f.personalnummer = u' ' + kodierung::trimmen(Crypto::Klartext(p.Stammdaten[1]));

    if (o.antraege) {
        const int bis = std::max(0, o.antraegeBis);
        double summe = 0.0;
        std::size_t j = 0;
        int k = 0;
        for (std::size_t i = 0; i < PersonDatensatz::AnzahlUrlaub; ++i) {
            if (!einzeln) {
                // Printing everybody looks only at the first n positions, empty ones included.
                if (k >= bis)
                    break;
                ++k;
            } else if (static_cast<int>(j) >= bis) {
                break;
            }
            if (o.ohneGenehmigte && genehmigtOderQuittiert(p, i))
                continue;
            if (j >= HoechstensAntraege || !imJahr(p.UrlaubVon[i], o.jahr))
                continue;
            const double tage = kodierung::dezimal(p.UrlaubTage[i]);
            f.zeitraum[j] = QStringLiteral("von ") + datumText(p.UrlaubVon[i]) + QStringLiteral(" bis ") +
                            datumText(p.UrlaubBis[i]);
            f.tage[j] = tageText(tage);
            summe += tage;
            ++j;
        }
        if (o.gesamttage && summe > 0)
            f.gesamttage = tageText(summe);
    }

    const double gesamt = kodierung::dezimal(p.Urlaubsanspruch[0]) + kodierung::dezimal(p.Urlaubsanspruch[1]) +
                          kodierung::dezimal(p.Urlaubsanspruch[2]);
    if (o.gesamturlaub)
        f.gesamturlaub = einzeln ? u' ' + tageText(gesamt) + QStringLiteral(" Tage") : tageText(gesamt);
    if (o.resturlaub) {
        // Every entry touching the year counts, approved or not.
        double gebucht = 0.0;
        for (std::size_t i = 0; i < PersonDatensatz::AnzahlUrlaub; ++i) {
            if (imJahr(p.UrlaubVon[i], o.jahr) || imJahr(p.UrlaubBis[i], o.jahr))
                gebucht += kodierung::dezimal(p.UrlaubTage[i]);
        }
        f.resturlaub = einzeln ? u' ' + tageText(gesamt - gebucht) : tageText(gesamt - gebucht);
    }
    return f;
}

Ergebnis AntragsformularFuellen(DatenZugriff& zugriff, const QString& name, const Optionen& optionen, Inhalt& ziel)
{
    ziel = Inhalt{};
    if (const Ergebnis e = vorpruefen(zugriff); e != Ergebnis::Ok)
        return e;
    const QString fehlerVorher = zugriff.Fehlerbeschreibung();
    const int satz = zugriff.PersonSuchen(kodierung::trimmen(name));
    if (satz == 0) {
        const bool lesefehler = zugriff.Fehlerbeschreibung() != fehlerVorher;
        zugriff.DatenbankSchliessen();
        // The list was filled before the database changed: the form shows the name and nothing else.
        ziel.name = u' ' + name;
        return lesefehler ? Ergebnis::Fehler : Ergebnis::NichtGefunden;
    }
    ziel = fuellen(zugriff.person(), optionen, Art::Einzeln);
    ziel.name = u' ' + name;
    zugriff.DatenbankSchliessen();
    return Ergebnis::Ok;
}

Ergebnis AntragsformulareLesen(DatenZugriff& zugriff, const Optionen& optionen, std::vector<Inhalt>& ziel)
{
    ziel.clear();
    if (const Ergebnis e = vorpruefen(zugriff); e != Ergebnis::Ok)
        return e;
    static const auto felder =
        satzfelder::personFeldauswahl({"Name", "Stammdaten", "Urlaubsanspruch", "UrlaubVon", "UrlaubBis", "UrlaubTage",
                                       "UrlaubGenehmigt", "UrlaubQuittiert"});
    const int anzahl = zugriff.AnzahlSaetze();
    ziel.reserve(static_cast<std::size_t>(std::max(0, anzahl - 1)));
    Ergebnis ergebnis = Ergebnis::Ok;
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (!zugriff.PersonFelderLesen(satz, felder)) {
            ergebnis = Ergebnis::Fehler;
            break;
        }
        ziel.push_back(fuellen(zugriff.listenPerson(), optionen, Art::AllePersonen));
    }
    zugriff.DatenbankSchliessen();
    return ergebnis;
}

} // namespace Antragsformular
