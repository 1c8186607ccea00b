/*
 * Maintenance of the open database file through DatenZugriff. The copy functions stream the file
 * into a Dateiersatz, which takes the target's name only once the copy is complete. Conversion,
 * the description change and the red-list cleanup check permission level 1 and open the database
 * first, then close it after a successful open. Conversion and the description change edit records
 * and the header through SatzAendern and KopfAendern with small change functions. Failures end up
 * in the access object's error description through FehlerMerken.
 */
#include "Wartung.h"

#include "Berechtigung.h"
#include "Crypto.h"
#include "Dateiersatz.h"
#include "DatenZugriff.h"
#include "Einstellungen.h"
#include "Kodierung.h"
#include "NeueDatenbank.h"
#include "Satzfelder.h"
#include "Systemfehler.h"
#include "Uhr.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace Wartung {

namespace {

// Settings section whose key is the database path and whose value is the ISO date of the last
// automatic copy.
const QString Abschnitt = QStringLiteral("Safety Copy");
// Longest description kept; the text is cut to this length before it is trimmed.
constexpr int BezeichnungBreite = 50;
// A file this short holds the header and at most a part of one person: nothing to clean.
constexpr qint64 KleinsteDateiMitPersonen = 10332;

// A complete copy, written beside the target and then put in its place: a link planted at the target's name
// is replaced itself, never written through, and the copy is no more readable than the database. Without
// `ersetzen` an existing file of that name stays untouched and the copy fails.
bool kopieren(const QString& quelle, const QString& ziel, QString& fehler, bool ersetzen = true)
{
    // errno is read right after the failed open, before any other call can overwrite it.
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        fehler = systemfehler::mitPfad(quelle, errno);
        return false;
    }
    // The target gets the source's permissions.
    Dateiersatz aus(ziel, ein.permissions());
    if (!aus.oeffnen()) {
        fehler = aus.fehler();
        return false;
    }
    QByteArray block;
    while (!ein.atEnd()) {
        // Reads at most 1 << 20 = 1048576 bytes per block, so a large file is never held whole in
        // memory.
        block = ein.read(1 << 20);
        // An empty block counts as a failure only when the device reports an error; then errno
        // names the cause.
        if (block.isEmpty() && ein.error() != QFileDevice::NoError) {
            fehler = systemfehler::mitPfad(quelle, errno);
            return false;
        }
        if (!aus.schreiben(block)) {
            fehler = aus.fehler();
            return false;
        }
    }
    // Only a complete copy takes the name.
    if (!aus.uebernehmen(ersetzen)) {
        fehler = aus.fehler();
        return false;
    }
    return true;
}

// Visits records 2 to AnzahlSaetze, stopping early once the access is closed; `ok` is only ever
// set to false, so one flag gathers failures over several calls.
void personenAendern(DatenZugriff& zugriff, bool& ok, const std::function<void(PersonDatensatz&)>& aenderung)
{
    const int saetze = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= saetze && zugriff.istOffen(); ++satz) {
        // A record that cannot be read or written is passed over; the run goes on. Each under its lock.
        const auto a = zugriff.SatzAendern(satz, [&](PersonDatensatz& p) {
            // Returning true tells SatzAendern that the record is to be written.
            aenderung(p);
            return true;
        });
        if (a != DatenZugriff::Aenderung::Ok)
            ok = false;
    }
}

// The header under its lock, or `ok` false.
void kopfAendern(DatenZugriff& zugriff, bool& ok, const std::function<void(KopfDatensatz&)>& aenderung)
{
    // A closed access counts as a failure without calling KopfAendern.
    if (!zugriff.istOffen() || zugriff.KopfAendern([&](KopfDatensatz& kopf) {
            aenderung(kopf);
            return true;
        }) != DatenZugriff::Aenderung::Ok)
        ok = false;
}

} // namespace

// "/daten/plan.dat" becomes "/daten/Sicherheitskopie von plan.dat".
QString KopieName(const QString& datenbankPfad)
{
    const QFileInfo info(datenbankPfad);
    return info.dir().filePath(QStringLiteral("Sicherheitskopie von ") + info.fileName());
}

// Minute resolution with a dot between hour and minute; nummer 1 adds nothing, nummer 2 adds "
// (2)".
QString KopieVorRueckstellung(const QString& datenbankPfad, const QDateTime& zeit, int nummer)
{
    const QFileInfo info(datenbankPfad);
    QString name = QStringLiteral("Sicherheitskopie von %1 vor Rückstellung %2")
                       .arg(info.fileName(), zeit.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
    if (nummer > 1)
        name += QStringLiteral(" (%1)").arg(nummer);
    return info.dir().filePath(name);
}

QString SicherheitskopieVorRueckstellung(DatenZugriff& zugriff, const Uhr& uhr)
{
    const QString pfad = zugriff.DatenbankPfad();
    const QDateTime jetzt = uhr.jetzt();
    QString fehler;
    // Never in place of an older copy: the next free number of the same minute.
    for (int nummer = 1; nummer <= 100; ++nummer) {
        const QString ziel = KopieVorRueckstellung(pfad, jetzt, nummer);
        // exists() follows links, so a dangling link is caught by isSymLink and its name is
        // treated as taken too.
        if (QFileInfo(ziel).exists() || QFileInfo(ziel).isSymLink())
            continue;
        fehler.clear();
        // Without replacing: a file that appears under this name meanwhile stays untouched and the
        // copy fails.
        if (kopieren(pfad, ziel, fehler, false))
            return ziel;
        // Failed while the name is still free: the cause is not a name clash, so further numbers
        // would not help. If something now stands there, another writer took the name and the next
        // number is tried.
        if (!QFileInfo(ziel).exists() && !QFileInfo(ziel).isSymLink())
            break;
    }
    // When every name was already taken, `fehler` is still empty and the database path is reported
    // with EEXIST.
    zugriff.FehlerMerken(fehler.isEmpty() ? systemfehler::mitPfad(pfad, EEXIST) : fehler);
    return {};
}

bool SicherheitskopieErstellen(DatenZugriff& zugriff, Einstellungen& einstellungen, const Uhr& uhr, bool manuell)
{
    zugriff.FehlerbeschreibungLeeren();
    // A refusal returns false before the settings are read or written.
    if (!Berechtigung::pruefen(zugriff, 1))
        return false;
    const QString pfad = zugriff.DatenbankPfad();
    const QDate heute = uhr.jetzt().date();
    // A missing or unreadable entry gives an invalid date, which never equals today, so a copy is
    // made.
    const QDate letzte = QDate::fromString(einstellungen.EinstellungLesen(Abschnitt, pfad), Qt::ISODate);
    if (!manuell && letzte == heute)
        return true;
    QString fehler;
    // Replaces the existing safety copy of the same name.
    const bool ok = kopieren(pfad, KopieName(pfad), fehler);
    // Also after a failure: the automatic copy tries once a day.
    einstellungen.EinstellungSchreiben(Abschnitt, pfad, heute.toString(Qt::ISODate));
    if (!ok)
        zugriff.FehlerMerken(fehler);
    return ok;
}

QString KonvertierungsFrage()
{
    return QStringLiteral("Soll die aktuelle Datenbank auf die TAVINOR Version ") + version::text() +
           QStringLiteral(" gesetzt werden um 100% kompatibel zu werden?");
}

QString Konvertierung::bericht() const
{
    QString text = QStringLiteral("Folgendes wurde geändert...\n\n");
    // Every line ends with a newline, the last one included.
    for (const QString& zeile : aenderungen)
        text += zeile + u'\n';
    return text;
}

Konvertierung DatenbankKonvertieren(DatenZugriff& zugriff)
{
    // `ok` starts false, so each early return reports a failed conversion.
    Konvertierung k;
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, 1))
        return k;
    if (!zugriff.DatenbankOeffnen().ok())
        return k;
    // The first header read sets `ok`; later failures can only clear it.
    bool ok = zugriff.KopfLesen();
    // Each step reads the header again: another workstation may have converted meanwhile.
    const auto offen = [&](quint8 KopfDatensatz::*flag) {
        if (!zugriff.KopfLesen()) {
            ok = false;
            return false;
        }
        return zugriff.kopf().*flag != 1;
    };

    // Without person records no step runs and only the optimisation line is listed; the final
    // stamp still sets every flag.
    if (zugriff.AnzahlSaetze() < 2) {
        k.aenderungen << QStringLiteral("- Datenbank Optimierung");
    } else {
        if (offen(&KopfDatensatz::Abgleich1)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) {
                // Stored index 1 is Sunday: Monday to Friday work.
                p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
            });
            k.aenderungen << QStringLiteral("- bei alle Personen wurden die Arbeitstage auf Mo-Fr gesetzt");
        }
        // A header of version 1.3 skips the email move even while its flag is open; the final
        // stamp sets the flag anyway.
        if (offen(&KopfDatensatz::Abgleich2) &&
            !(zugriff.kopf().VersionMajor == 1 && zugriff.kopf().VersionMinor == 3)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) {
                // Copied before the field is cleared, so the value moves rather than being lost.
                p.Email = kodierung::trimmen(p.Stammdaten[6]);
                p.Stammdaten[6].clear();
            });
            k.aenderungen << QStringLiteral("- die Eingabe der Email wurde auf 40 Zeichen erweitert");
        }
        if (offen(&KopfDatensatz::Abgleich3)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) {
                // Each slot of the overtime arrays is reset: empty date, zero hours, not booked,
                // no short sign.
                p.UeberstundenDatum.fill(kodierung::leeresDatum());
                p.UeberstundenStunden.fill(0);
                p.UeberstundenVerbucht.fill(false);
                p.UeberstundenKuerzel.fill(QString());
            });
            k.aenderungen << QStringLiteral("- Einrichtung der Überstundeneingabe (max 10 Einträge/Person)");
        }
        if (offen(&KopfDatensatz::Abgleich4)) {
            // The header's blocking periods are reset before the persons' half days.
            kopfAendern(zugriff, ok, [](KopfDatensatz& kopf) {
                kopf.SperreVon.fill(kodierung::leeresDatum());
                kopf.SperreBis.fill(kodierung::leeresDatum());
                kopf.SperrenAktiv = false;
            });
            personenAendern(zugriff, ok, [](PersonDatensatz& p) { p.Halbtag = {0, 0}; });
            k.aenderungen << QStringLiteral("- halbe Arbeitstage für Sa/So eingerichtet (Standard=voller AT)")
                          << QStringLiteral("- Eingabe von allgemein gültigen Urlaubssperren");
        }
        if (offen(&KopfDatensatz::Abgleich5)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) { p.VertragBis = kodierung::leeresDatum(); });
            k.aenderungen << QStringLiteral("- Datumseinrichtung zur Eingabe der Vertragslänge (Vertrag bis)");
        }
        if (offen(&KopfDatensatz::Abgleich6)) {
            kopfAendern(zugriff, ok, [](KopfDatensatz& kopf) {
                // An entry becomes true exactly when the user of the same index has level 6 or
                // more: level 5 false, level 6 true.
                for (std::size_t i = 0; i < kopf.BenutzerPersoenlicheDaten.size(); ++i)
                    kopf.BenutzerPersoenlicheDaten[i] = kopf.BenutzerStufe[i] >= 6;
            });
            k.aenderungen << QStringLiteral("- Sichtschutz persönlicher Daten");
        }
    }
    // No step was outstanding: the list still gets one line.
    if (k.aenderungen.isEmpty())
        k.aenderungen << QStringLiteral("- Abgleich zur aktuellen Version");

    // The stamp is written even after a failed step; `ok` then stays false and the result reports
    // it.
    kopfAendern(zugriff, ok, [](KopfDatensatz& kopf) {
        kopf.VersionMajor = static_cast<qint16>(version::Major);
        kopf.VersionMinor = static_cast<qint16>(version::Minor);
        kopf.VersionRevision = static_cast<qint16>(version::Revision);
        kopf.Kennung = NeueDatenbank::Kennung();
        for (quint8 KopfDatensatz::*flag :
             {&KopfDatensatz::Abgleich1, &KopfDatensatz::Abgleich2, &KopfDatensatz::Abgleich3,
              &KopfDatensatz::Abgleich4, &KopfDatensatz::Abgleich5, &KopfDatensatz::Abgleich6})
            kopf.*flag = 1;
    });
    zugriff.DatenbankSchliessen();
    k.ok = ok;
    return k;
}

bool BezeichnungAendern(DatenZugriff& zugriff, const QString& text, const QString& benutzer)
{
    zugriff.FehlerbeschreibungLeeren();
    // An empty text is refused before the permission check. A single blank passes here and becomes
    // empty after trimming.
    if (text.isEmpty() || !Berechtigung::pruefen(zugriff, 1))
        return false;
    if (!zugriff.DatenbankOeffnen().ok())
        return false;
    bool ok = true;
    kopfAendern(zugriff, ok, [&](KopfDatensatz& kopf) {
        // A single blank scrambles to the empty text: the description is cleared.
        kopf.Bezeichnung = Crypto::Verschluesseln(kodierung::trimmen(text.left(BezeichnungBreite)));
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
    });
    zugriff.DatenbankSchliessen();
    return ok;
}

int RoteListeBereinigen(DatenZugriff& zugriff, const Uhr& uhr)
{
    // A refusal or a failed open returns 0, the same as a run that removed nothing.
    if (!Berechtigung::pruefen(zugriff, 1) || !zugriff.DatenbankOeffnen().ok())
        return 0;
    int entfernt = 0;
    // Files too short to hold a person are only opened and closed.
    if (zugriff.Dateilaenge() > KleinsteDateiMitPersonen) {
        const QDate heute = uhr.jetzt().date();
        // The search reads the two fields it tests; only a record with something to remove is read whole,
        // under its lock, and tested again there.
        static const auto felder = satzfelder::personFeldauswahl({"RoteListeBis", "RoteListeAutoEntfernen"});
        static const Feld<PersonDatensatz>& bisFeld = satzfelder::personFeld("RoteListeBis");
        static const Feld<PersonDatensatz>& autoFeld = satzfelder::personFeld("RoteListeAutoEntfernen");
        // The full test on a decoded record; an empty date never counts as expired.
        const auto abgelaufen = [&](const PersonDatensatz& p, std::size_t i) {
            return p.RoteListeAutoEntfernen[i] && !kodierung::istLeer(p.RoteListeBis[i]) &&
                   p.RoteListeBis[i].date() <= heute;
        };
        const int saetze = zugriff.AnzahlSaetze();
        for (int satz = 2; satz <= saetze && zugriff.istOffen(); ++satz) {
            // A record whose bytes cannot be read is passed over.
            if (!zugriff.PersonBytesLesen(satz, felder))
                continue;
            // Tested on the bytes: the flag first, the date only behind a set flag.
            const QByteArray& b = zugriff.personBytes();
            bool etwas = false;
            for (int i = 0; i < PersonDatensatz::AnzahlRoteListe && !etwas; ++i) {
                // Each entry's flag is a 16-bit boolean at the field offset plus the index times
                // the element size.
                if (!kodierung::bool16Lesen(b.constData() + autoFeld.offset + i * autoFeld.elementGroesse))
                    continue;
                // An invalid day (for example from an empty date) is not counted as expired.
                const QDate tag = kodierung::tagAusOle(satzfelder::datumswert(b, bisFeld, i));
                // The loop stops at the first expired entry; one is enough to open the record.
                etwas = tag.isValid() && tag <= heute;
            }
            if (!etwas)
                continue;
            int hier = 0;
            // Tested again under the lock, because the record may have changed since its bytes
            // were read. `hier > 0` tells SatzAendern whether there is anything to write.
            const auto a = zugriff.SatzAendern(satz, [&](PersonDatensatz& p) {
                for (std::size_t i = 0; i < p.RoteListeBis.size(); ++i) {
                    if (!abgelaufen(p, i))
                        continue;
                    p.RoteListeAm[i] = kodierung::leeresDatum();
                    p.RoteListeBis[i] = kodierung::leeresDatum();
                    p.RoteListeEintragVon[i].clear();
                    p.RoteListeArt[i].clear();
                    p.RoteListeGrund[i].clear();
                    p.RoteListeAutoEntfernen[i] = false;
                    // A cleared slot is left editable again.
                    p.RoteListeBearbeitbar[i] = true;
                    ++hier;
                }
                return hier > 0;
            });
            // Only entries whose record was written count toward the result.
            if (a == DatenZugriff::Aenderung::Ok)
                entfernt += hier;
        }
    }
    zugriff.DatenbankSchliessen();
    return entfernt;
}

} // namespace Wartung
