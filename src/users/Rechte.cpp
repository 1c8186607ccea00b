/*
 * Turns a login state and the header's settings into the functions the interface enables, using
 * one table of function names with a condition each. Freigaben evaluates every row for the actual
 * login, and NoetigeStufen probes the same rows with levels 1 to 8. DatenbankOeffnen wraps the
 * data access's opening with the time lock. AdminEinstellungenSpeichern checks for the
 * administrator first, then opens the database, takes the header lock and rewrites the settings.
 */
#include "Rechte.h"

#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/LoginZustand.h"
#include "core/Uhr.h"

#include <functional>
#include <vector>

namespace Rechte {

namespace {

// A group of functions that share one condition. The condition sees both the login state and the
// settings, so a row may depend on a setting as well as on the level.
struct Zeile
{
    QStringList funktionen;
    std::function<bool(const LoginZustand&, const Optionen&)> bedingung;
};

bool ab(const LoginZustand& l, int stufe)
{
    return l.stufe >= stufe;
}

// Built once on the first call and shared by Freigaben and NoetigeStufen. Both insert per name
// into a map, so a name listed in two rows would take the later row's value.
const std::vector<Zeile>& tabelle()
{
    using L = const LoginZustand&;
    using O = const Optionen&;
    // The last row ignores the level and follows the personal-data permission alone; Freigaben
    // still demands level 1 for it.
    static const std::vector<Zeile> t = {
        {{QStringLiteral("Termine Aktualisieren"), QStringLiteral("verpasste Termine Aktualisieren"),
          QStringLiteral("Auswerten"), QStringLiteral("Auswerten / Aktualisieren"),
          QStringLiteral("auslaufende Verträge Suchen"), QStringLiteral("cmd_AdminLogin"),
          QStringLiteral("Sicherheitskopie erzeugen"), QStringLiteral("Datenbankbezeichnung Ändern")},
         [](L l, O) { return ab(l, 1); }},
        {{QStringLiteral("cmd_Save_Urlaub"), QStringLiteral("cmd_Save_Freistellung"),
          QStringLiteral("Auswertung Drucken"), QStringLiteral("Auswertung Druckvorschau"),
          QStringLiteral("Adressbuch Auswahl drucken"), QStringLiteral("Feiertage Suchen"),
          QStringLiteral("Neuer Feiertag"), QStringLiteral("Feiertag Löschen"),
          QStringLiteral("Vordrucke für Urlaubsanträge"), QStringLiteral("Eingabe von Brückentage"),
          QStringLiteral("cmd_Exklusiv")},
         [](L l, O) { return ab(l, 2); }},
        {{QStringLiteral("genehmigt")}, [](L l, O o) { return GenehmigungErlaubt(l.stufe, o); }},
        {{QStringLiteral("Termin Übernehmen"), QStringLiteral("Termin Löschen"),
          QStringLiteral("verpasste Termine löschen")},
         [](L l, O) { return ab(l, 3); }},
        {{QStringLiteral("Verwaltung der Überstunden")}, [](L l, O o) { return UeberstundenErlaubt(l.stufe, o); }},
        // Not a row of its own elsewhere: booking is tested when it runs; the row names its level.
        {{QStringLiteral("Überstunden verbuchen")}, [](L l, O) { return ab(l, 6); }},
        {{QStringLiteral("Fortbildung Übernehmen"), QStringLiteral("Fortbildung Eintrag entfernen"),
          QStringLiteral("Dienstreise Übernehmen"), QStringLiteral("Dienstreise Eintrag entfernen"),
          QStringLiteral("Krankmeldung Übernehmen"), QStringLiteral("Krankmeldung Eintrag entfernen"),
          QStringLiteral("Einträge Tausch")},
         [](L l, O) { return ab(l, 4); }},
        {{QStringLiteral("Rote Liste Übernehmen")}, [](L l, O) { return ab(l, 5); }},
        {{QStringLiteral("cmd_NeuSpeichern"), QStringLiteral("cmd_AendernSpeichern"),
          QStringLiteral("cmd_Save_Urlaubsperren"), QStringLiteral("cmd_Save_UrlaubsperrenAllgemein"),
          QStringLiteral("Werkzeug allgemein gültige Urlaubssperren")},
         [](L l, O) { return ab(l, 6); }},
        {{QStringLiteral("Person Entfernen"), QStringLiteral("Person Rücksetzen"),
          QStringLiteral("alle Personen Rücksetzen")},
         [](L l, O) { return ab(l, 7); }},
        {{QStringLiteral("Rote Liste Sperre aufheben")}, [](L l, O) { return ab(l, 8); }},
        {{QStringLiteral("Personenwahl Personaldaten"), QStringLiteral("Adressbuch Aktualisieren"),
          QStringLiteral("Jubilare und Geburtstag"), QStringLiteral("Option_NamenSortierung(0)"),
          QStringLiteral("Option_NamenSortierung(1)"), QStringLiteral("zweite Spalte der Namenslisten")},
         [](L l, O) { return l.persoenlicheDaten; }},
    };
    return t;
}

} // namespace

const std::array<QString, AnzahlEinstellungen>& EinstellungsTexte()
{
    static const std::array<QString, AnzahlEinstellungen> texte = {
        QStringLiteral("Urlaubsperren bei Freistellungen einbeziehen"),
        QStringLiteral("Zugriff nur von 6 bis 16 Uhr"),
        QStringLiteral("bei Rote Liste, ist \"Eintragung von\" erforderlich bzw. Verwendung des Login"),
        QStringLiteral("Feiertage deaktivieren"),
        QStringLiteral("Genehmigungen nur ab Stufe 6 setzen (Urlaub, Freistellung && Brückentage)"),
        QStringLiteral("Sicherungsdatei automatisch erstellen"),
        QStringLiteral("Änderung der Personennamen sperren (bei Personaldaten)"),
        QStringLiteral("Änderung der Datenbankbezeichnung sperren"),
        QStringLiteral("Einsicht für exerne Programme sperren (zB. Viewer)"),
        QStringLiteral("Einstellungen nur für Administrator sichtbar"),
        QStringLiteral("Eingabe von Überstunden ab Stufe 1 freigeben"),
    };
    return texte;
}

std::optional<Meldung> ZeitschlossPruefen(const Optionen& optionen, const Uhr& uhr)
{
    const int stunde = uhr.jetzt().time().hour();
    // The hour alone decides: 15:59 gives hour 15 and passes, while 16:00 gives 16 and 05:59 gives
    // 5, and both are refused. A setting value of 0 switches the lock off at any hour.
    if (optionen[Zeitschloss] == 0 || (stunde >= 6 && stunde <= 15))
        return std::nullopt;
    return Meldung{
        Meldung::Art::Information, QStringLiteral("Zeitschloss aktiviert"),
        QStringLiteral("Diese Datenbank kann nur zwischen 6:00 und 16:00 Uhr bearbeitet bzw. geöffnet werden.")};
}

Oeffnung DatenbankOeffnen(DatenZugriff& zugriff, const Uhr& uhr)
{
    const DatenZugriff::OeffnenErgebnis offen = zugriff.DatenbankOeffnen();
    if (!offen.ok()) {
        // A locked file becomes a warning and any other failure an error; title and text come from
        // the data access.
        const auto art = offen.status == DatenZugriff::Oeffnen::Gesperrt ? Meldung::Art::Warnung : Meldung::Art::Fehler;
        return {false, Meldung{art, offen.titel, offen.meldung}};
    }
    // The lock holds for the administrator too.
    if (auto meldung = ZeitschlossPruefen(zugriff.kopf().AdminOptionen, uhr)) {
        zugriff.DatenbankSchliessen();
        // The file is closed before the level is set to -2, and the third field marks this refusal
        // as the time lock's.
        zugriff.StufeSetzen(-2);
        return {false, std::move(meldung), true};
    }
    // An orphaned exclusive lock was lifted on the way: the user is told, and the database is open.
    if (!offen.hinweis.isEmpty())
        return {true, Meldung{Meldung::Art::Information, QStringLiteral("Exklusive Berechtigung"), offen.hinweis}};
    return {true, std::nullopt};
}

QMap<QString, bool> Freigaben(const LoginZustand& login, const Optionen& optionen)
{
    QMap<QString, bool> ergebnis;
    // Below level 1 the database can be read, but nothing is enabled.
    const bool angemeldet = login.stufe >= 1;
    // The administrator passes every row.
    const bool admin = login.stufe == 10;
    for (const Zeile& z : tabelle()) {
        // Level 10 passes every row without testing its condition, and below level 1 every
        // function is false. For example, level 4 gets "genehmigt" false while setting 4 is set
        // and true while it is cleared.
        const bool frei = angemeldet && (admin || z.bedingung(login, optionen));
        for (const QString& f : z.funktionen)
            ergebnis.insert(f, frei);
    }
    return ergebnis;
}

QMap<QString, int> NoetigeStufen(const Optionen& optionen)
{
    QMap<QString, int> ergebnis;
    for (const Zeile& z : tabelle()) {
        int stufe = 10;
        // Probes levels 1 to 8 in order and stops at the first one the condition accepts. Level 9
        // is never probed, and a row that no probe passes keeps 10. "Verwaltung der Überstunden"
        // gets 1 with setting 10 set and 4 without it; "genehmigt" gets 2, or 6 with setting 4.
        for (int s = 1; s <= 8 && stufe == 10; ++s) {
            // The probe login carries the personal-data permission, so the table's last row
            // reports level 1.
            if (z.bedingung(LoginZustand{s, {}, true}, optionen))
                stufe = s;
        }
        for (const QString& f : z.funktionen)
            ergebnis.insert(f, stufe);
    }
    return ergebnis;
}

bool EinstellungenSichtbar(int stufe, const Optionen& optionen)
{
    return stufe == 10 || optionen[EinstellungenNurAdmin] == 0;
}

bool BezeichnungAendernSichtbar(const Optionen& optionen)
{
    return optionen[BezeichnungSperren] == 0;
}

bool GenehmigungErlaubt(int stufe, const Optionen& optionen)
{
    // Level 6 or more always may; levels 2 to 5 may only while setting 4 is 0; level 1 never may.
    return stufe >= 6 || (stufe >= 2 && optionen[GenehmigungenAbStufe6] == 0);
}

bool UeberstundenErlaubt(int stufe, const Optionen& optionen)
{
    // Level 4 or more always may; levels 1 to 3 may only while setting 10 is nonzero.
    return stufe >= 4 || (stufe >= 1 && optionen[UeberstundenAbStufe1] != 0);
}

Oeffnung AdminEinstellungenSpeichern(DatenZugriff& zugriff, const Uhr& uhr,
                                     const std::array<bool, AnzahlEinstellungen>& werte)
{
    zugriff.FehlerbeschreibungLeeren();
    // The rights check comes before the opening, so a refusal writes nothing. The data access is
    // closed on this path too, and the reason left in Fehlerbeschreibung becomes the message text.
    if (!Berechtigung::pruefen(zugriff, Berechtigung::Administrator)) {
        zugriff.DatenbankSchliessen();
        return {false, Meldung{Meldung::Art::Information, {}, zugriff.Fehlerbeschreibung()}};
    }
    Oeffnung o = DatenbankOeffnen(zugriff, uhr);
    // A refusal by the opening, the time lock included, is handed back unchanged; the file is
    // already closed then.
    if (!o.ok)
        return o;
    // Read again under the header's lock, right before writing.
    const DatenZugriff::Kopfsperre sperre = zugriff.KopfSperren();
    // Without the header lock nothing is written and no message is given; the caller only sees ok
    // as false.
    if (!sperre) {
        zugriff.DatenbankSchliessen();
        return {false, std::nullopt};
    }
    KopfDatensatz& kopf = zugriff.kopf();
    // Only the first eleven settings are written, each as 0 or 1; any further entries of
    // AdminOptionen keep the values just read.
    for (int i = 0; i < AnzahlEinstellungen; ++i)
        kopf.AdminOptionen[static_cast<std::size_t>(i)] = werte[static_cast<std::size_t>(i)] ? 1 : 0;
    kopf.LetzterBenutzer = Crypto::Verschluesseln(zugriff.login().benutzerName);
    const bool ok = zugriff.KopfSchreiben();
    // The file is closed whether or not the write succeeded; ok reports the write alone.
    zugriff.DatenbankSchliessen();
    return {ok, std::nullopt};
}

} // namespace Rechte
