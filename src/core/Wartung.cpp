#include "Wartung.h"

#include "Berechtigung.h"
#include "Crypto.h"
#include "DatenZugriff.h"
#include "Einstellungen.h"
#include "Kodierung.h"
#include "NeueDatenbank.h"
#include "Uhr.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Wartung {

namespace {

const QString Abschnitt = QStringLiteral("Safety Copy");
constexpr int BezeichnungBreite = 50;
// A file this short holds the header and at most a part of one person: nothing to clean.
constexpr qint64 KleinsteDateiMitPersonen = 10332;

bool kopieren(const QString& quelle, const QString& ziel, QString& fehler)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("%1: %2").arg(quelle, ein.errorString());
        return false;
    }
    QSaveFile aus(ziel);
    if (!aus.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("%1: %2").arg(ziel, aus.errorString());
        return false;
    }
    QByteArray block;
    while (!ein.atEnd()) {
        block = ein.read(1 << 20);
        if (block.isEmpty() && ein.error() != QFileDevice::NoError) {
            fehler = QStringLiteral("%1: %2").arg(quelle, ein.errorString());
            aus.cancelWriting();
            return false;
        }
        if (aus.write(block) != block.size()) {
            fehler = QStringLiteral("%1: %2").arg(ziel, aus.errorString());
            aus.cancelWriting();
            return false;
        }
    }
    // Only a complete copy replaces the old one.
    if (!aus.commit()) {
        fehler = QStringLiteral("%1: %2").arg(ziel, aus.errorString());
        return false;
    }
    return true;
}

void personenAendern(DatenZugriff& zugriff, bool& ok, const std::function<void(PersonDatensatz&)>& aenderung)
{
    const int saetze = zugriff.AnzahlSaetze();
    for (int satz = 2; satz <= saetze; ++satz) {
        // A record that cannot be read or written is passed over; the run goes on.
        if (!zugriff.PersonLesen(satz)) {
            ok = false;
            continue;
        }
        aenderung(zugriff.person());
        if (!zugriff.PersonSchreiben(satz))
            ok = false;
    }
}

} // namespace

QString KopieName(const QString& datenbankPfad)
{
    const QFileInfo info(datenbankPfad);
    return info.dir().filePath(QStringLiteral("Sicherheitskopie von ") + info.fileName());
}

bool SicherheitskopieErstellen(DatenZugriff& zugriff, Einstellungen& einstellungen, const Uhr& uhr, bool manuell)
{
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, 1))
        return false;
    const QString pfad = zugriff.DatenbankPfad();
    const QDate heute = uhr.jetzt().date();
    const QDate letzte = QDate::fromString(einstellungen.EinstellungLesen(Abschnitt, pfad), Qt::ISODate);
    if (!manuell && letzte == heute)
        return true;
    QString fehler;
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
    for (const QString& zeile : aenderungen)
        text += zeile + u'\n';
    return text;
}

Konvertierung DatenbankKonvertieren(DatenZugriff& zugriff)
{
    Konvertierung k;
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, 1))
        return k;
    if (!zugriff.DatenbankOeffnen().ok())
        return k;
    bool ok = zugriff.KopfLesen();
    // Each step reads the header again: another workstation may have converted meanwhile.
    const auto offen = [&](quint8 KopfDatensatz::*flag) {
        if (!zugriff.KopfLesen()) {
            ok = false;
            return false;
        }
        return zugriff.kopf().*flag != 1;
    };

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
        if (offen(&KopfDatensatz::Abgleich2) &&
            !(zugriff.kopf().VersionMajor == 1 && zugriff.kopf().VersionMinor == 3)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) {
                p.Email = kodierung::trimmen(p.Stammdaten[6]);
                p.Stammdaten[6].clear();
            });
            k.aenderungen << QStringLiteral("- die Eingabe der Email wurde auf 40 Zeichen erweitert");
        }
        if (offen(&KopfDatensatz::Abgleich3)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) {
                p.UeberstundenDatum.fill(kodierung::leeresDatum());
                p.UeberstundenStunden.fill(0);
                p.UeberstundenVerbucht.fill(false);
                p.UeberstundenKuerzel.fill(QString());
            });
            k.aenderungen << QStringLiteral("- Einrichtung der Überstundeneingabe (max 10 Einträge/Person)");
        }
        if (offen(&KopfDatensatz::Abgleich4)) {
            KopfDatensatz& kopf = zugriff.kopf();
            kopf.SperreVon.fill(kodierung::leeresDatum());
            kopf.SperreBis.fill(kodierung::leeresDatum());
            kopf.SperrenAktiv = false;
            if (!zugriff.KopfSchreiben())
                ok = false;
            personenAendern(zugriff, ok, [](PersonDatensatz& p) { p.Halbtag = {0, 0}; });
            k.aenderungen << QStringLiteral("- halbe Arbeitstage für Sa/So eingerichtet (Standard=voller AT)")
                          << QStringLiteral("- Eingabe von allgemein gültigen Urlaubssperren");
        }
        if (offen(&KopfDatensatz::Abgleich5)) {
            personenAendern(zugriff, ok, [](PersonDatensatz& p) { p.VertragBis = kodierung::leeresDatum(); });
            k.aenderungen << QStringLiteral("- Datumseinrichtung zur Eingabe der Vertragslänge (Vertrag bis)");
        }
        if (offen(&KopfDatensatz::Abgleich6)) {
            KopfDatensatz& kopf = zugriff.kopf();
            for (std::size_t i = 0; i < kopf.BenutzerPersoenlicheDaten.size(); ++i)
                kopf.BenutzerPersoenlicheDaten[i] = kopf.BenutzerStufe[i] >= 6;
            if (!zugriff.KopfSchreiben())
                ok = false;
            k.aenderungen << QStringLiteral("- Sichtschutz persönlicher Daten");
        }
    }
    if (k.aenderungen.isEmpty())
        k.aenderungen << QStringLiteral("- Abgleich zur aktuellen Version");

    if (zugriff.KopfLesen()) {
        KopfDatensatz& kopf = zugriff.kopf();
        kopf.VersionMajor = static_cast<qint16>(version::Major);
        kopf.VersionMinor = static_cast<qint16>(version::Minor);
        kopf.VersionRevision = static_cast<qint16>(version::Revision);
        kopf.Kennung = NeueDatenbank::Kennung();
        for (quint8 KopfDatensatz::*flag :
             {&KopfDatensatz::Abgleich1, &KopfDatensatz::Abgleich2, &KopfDatensatz::Abgleich3,
              &KopfDatensatz::Abgleich4, &KopfDatensatz::Abgleich5, &KopfDatensatz::Abgleich6})
            kopf.*flag = 1;
        if (!zugriff.KopfSchreiben())
            ok = false;
    } else {
        ok = false;
    }
    zugriff.DatenbankSchliessen();
    k.ok = ok;
    return k;
}

bool BezeichnungAendern(DatenZugriff& zugriff, const QString& text, const QString& benutzer)
{
    zugriff.FehlerbeschreibungLeeren();
    if (text.isEmpty() || !Berechtigung::pruefen(zugriff, 1))
        return false;
    if (!zugriff.DatenbankOeffnen().ok())
        return false;
    bool ok = zugriff.KopfLesen();
    if (ok) {
        KopfDatensatz& kopf = zugriff.kopf();
        // A single blank scrambles to the empty text: the description is cleared.
        kopf.Bezeichnung = Crypto::Verschluesseln(kodierung::trimmen(text.left(BezeichnungBreite)));
        kopf.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        ok = zugriff.KopfSchreiben();
    }
    zugriff.DatenbankSchliessen();
    return ok;
}

int RoteListeBereinigen(DatenZugriff& zugriff, const Uhr& uhr)
{
    if (!Berechtigung::pruefen(zugriff, 1) || !zugriff.DatenbankOeffnen().ok())
        return 0;
    int entfernt = 0;
    if (zugriff.Dateilaenge() > KleinsteDateiMitPersonen) {
        const QDate heute = uhr.jetzt().date();
        const int saetze = zugriff.AnzahlSaetze();
        for (int satz = 2; satz <= saetze; ++satz) {
            if (!zugriff.PersonLesen(satz))
                continue;
            PersonDatensatz& p = zugriff.person();
            int hier = 0;
            for (std::size_t i = 0; i < p.RoteListeBis.size(); ++i) {
                if (!p.RoteListeAutoEntfernen[i] || kodierung::istLeer(p.RoteListeBis[i]) ||
                    p.RoteListeBis[i].date() > heute)
                    continue;
                p.RoteListeAm[i] = kodierung::leeresDatum();
                p.RoteListeBis[i] = kodierung::leeresDatum();
                p.RoteListeEintragVon[i].clear();
                p.RoteListeArt[i].clear();
                p.RoteListeGrund[i].clear();
                p.RoteListeAutoEntfernen[i] = false;
                p.RoteListeBearbeitbar[i] = true;
                ++hier;
            }
            if (hier > 0 && zugriff.PersonSchreiben(satz))
                entfernt += hier;
        }
    }
    zugriff.DatenbankSchliessen();
    return entfernt;
}

} // namespace Wartung
