// tavinor-cli: looks into database files, counts days, lists holidays, creates new and demo databases,
// imports persons and enters vacation requests and leave, printing JSON or plain text.

#include "Anzeige.h"
#include "Befehle.h"
#include "Kennworteingabe.h"

#include "absences/Antragsliste.h"
#include "calendar/Feiertage.h"
#include "calendar/Jubilare.h"
#include "core/DemoDatenbank.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "persons/Rueckstellung.h"
#include "reports/Export.h"

#ifdef TAVINOR_MIT_DRUCK
#include "cli/ui/Druckbefehl.h"

#include <QApplication>
#endif
#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// "BW, BY, … und TH" for the help and the message about an unknown code.
QString landeskuerzel()
{
    QStringList kuerzel;
    for (const Feiertage::Bundesland& land : Feiertage::Bundeslaender())
        kuerzel.append(land.kuerzel);
    const QString letztes = kuerzel.takeLast();
    return kuerzel.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letztes;
}

QString hilfetext()
{
    return QStringLiteral(
               "Aufruf: tavinor-cli BEFEHL [DATEI] [ANGABEN] [OPTIONEN]\n"
               "\n"
               "Befehle:\n"
               "  info DATEI          Kopfdaten der Datenbank mit Anzahl der Personen und Dateigröße\n"
               "  persons DATEI       alle Personen in der Reihenfolge der Datei (Record, Name, PersonNr, "
               "DatenbankID)\n"
               "  person DATEI NAME   alle Felder der ersten Person, deren Name genau NAME lautet\n"
               "                      (\"Nachname, Vorname\", Groß- und Kleinschreibung zählt)\n"
               "  Lesende Befehle nehmen [--user NAME [--password-stdin]] wie die schreibenden (siehe unten).\n"
               "  create DATEI [--description TEXT] [--force]\n"
               "                      neue, leere Datenbank wie im Programm; TEXT ist die Bezeichnung\n"
               "                      (höchstens 50 Zeichen, längere werden abgeschnitten)\n"
               "  demo DATEI [--persons N] [--seed S] [--year J] [--force]\n"
               "                      Beispieldatenbank mit N Personen (Vorgabe 25, 0 bis %1) und ihren\n"
               "                      Einträgen im Jahr J (Vorgabe: laufendes Jahr, %2 bis %3); S ist der\n"
               "                      Startwert des Zufalls (Vorgabe 1, 0 bis 4294967295). Gleiche Werte\n"
               "                      ergeben eine byte-gleiche Datei.\n"
               "  count DATEI --person NAME --from TT.MM.JJJJ --to TT.MM.JJJJ [--sick] [--no-working on|off]\n"
               "                      die benötigten Tage eines Urlaubs oder einer Freistellung vom ersten bis\n"
               "                      zum letzten Tag, mit --sick die ausgefallenen Arbeitstage einer\n"
               "                      Krankmeldung, wie das Programm sie aus der Datei zählt (Arbeitstage der\n"
               "                      Person, Feiertage der Datenbank). --no-working schaltet \"nicht Arbeitstage\n"
               "                      beachten\" ein oder aus; ohne die Option gilt die Einstellung\n"
               "                      \"Check_NoWorking\" (Abschnitt \"Tools\", Vorgabe 1) des Benutzers, oder\n"
               "                      der INI-Datei in TAVINOR_EINSTELLUNGEN, wenn gesetzt.\n"
               "  holidays JAHR [--state LAND]\n"
               "                      die Bundesfeiertage, die \"Feiertage (BRD) suchen\" für JAHR (%4 bis %5, nicht "
               "1800)\n"
               "                      einträgt, in ihrer festen Reihenfolge; mit --state danach die eigenen\n"
               "                      Feiertage des Landes in Datumsfolge, wie die Suche sie mit dieser Wahl\n"
               "                      einträgt (ein Tag, der schon dasteht, erscheint nicht zweimal). LAND ist\n"
               "                      eines der Kürzel\n"
               "                      %6.\n"
               "  import DATEI PERSONEN.json [--user NAME [--password-stdin]]\n"
               "                      legt Personen an wie die Seite \"Erstaufnahme\". PERSONEN.json ist eine\n"
               "                      Liste von Objekten mit den Schlüsseln, die \"person\" ausgibt, beliebig\n"
               "                      vielen davon; was fehlt, erhält den Wert einer neuen Person.\n"
               "                      Übernommen werden Name, Stammdaten (14 Texte, [6] leer), Email,\n"
               "                      Urlaubsanspruch (5 Zahlen, [4] = 0), Geburtstag, BeschaeftigtSeit und\n"
               "                      VertragBis (\"JJJJ-MM-TT\", auch mit \"T00:00:00\", oder null), Zusatz,\n"
               "                      Kontonummer, Bankleitzahl, Bankname, Einzugsermaechtigung (true/false),\n"
               "                      Arbeitstage (7 mal 0/1, Sonntag zuerst) und Halbtag (2 mal 0/1).\n"
               "                      Record, DatenbankID, PersonNr, Aufnahme, LetzteAenderung und\n"
               "                      LetzterBenutzer vergibt das Anlegen selbst: sie werden geprüft und\n"
               "                      übergangen. Alle übrigen Felder (die Listen, SperrenVerwenden) müssen\n"
               "                      den Wert einer neuen Person haben.\n"
               "                      Ein Name, den es schon gibt (in der Datei oder weiter vorn in der\n"
               "                      Liste, verglichen wie gespeichert: höchstens 40 Zeichen), wird mit\n"
               "                      der Meldung \"Doppelname\" abgelehnt; die übrigen werden angelegt.\n"
               "                      Ausgabe: {\"Angelegt\": [{\"Eintrag\", \"Name\", \"Record\"}, ...],\n"
               "                      \"Abgelehnt\": [{\"Eintrag\", \"Name\", \"Meldung\"}, ...]}; Einträge\n"
               "                      zählen ab 0, Name ist der gespeicherte Name.\n"
               "                      Ungültiges JSON, ein unbekannter Schlüssel, ein Wert falschen Typs, ein\n"
               "                      unmögliches Datum oder ein zu langer Text weisen die ganze Eingabe\n"
               "                      zurück, bevor etwas geschrieben wird. PERSONEN.json \"-\" liest die\n"
               "                      Standardeingabe (nach der Kennwortzeile von --password-stdin); eine\n"
               "                      Eingabe über 64 MiB wird abgewiesen, bevor sie ganz gelesen ist. Jede\n"
               "                      Person wird ganz geschrieben, bevor der Zähler steigt: nach einem\n"
               "                      Abbruch oder vollen Datenträger stehen nur ganze Personen in der\n"
               "                      Datei, und \"Angelegt\" nennt genau sie.\n"
               "  request DATEI --person NAME --kind vacation|leave --from TT.MM.JJJJ [--to TT.MM.JJJJ]\n"
               "          [--days N] [--approved] [--note TEXT] [--no-working on|off]\n"
               "          [--user NAME [--password-stdin]]\n"
               "                      trägt einen Urlaubsantrag (vacation) oder eine Freistellung (leave) in den\n"
               "                      ersten freien der 30 Einträge der Person ein (frei: ohne Beginn), wie\n"
               "                      \"Übernehmen\" der Seite ihn speichert: mit der Prüfung gegen die\n"
               "                      Urlaubssperren der Person (bei \"Sperren verwenden\") und die allgemeinen\n"
               "                      Urlaubssperren (solange sie gelten); eine Freistellung nur, solange die\n"
               "                      Einstellung \"Urlaubsperren bei Freistellungen einbeziehen\" an ist.\n"
               "                      Ohne --to ist der Eintrag ein Tag lang und zählt 1 Tag. Sonst sind die\n"
               "                      Tage die benötigten Tage wie bei count (--no-working wie dort); --days N\n"
               "                      gibt sie vor (Dezimalkomma oder -punkt: \"2,5\"). --approved setzt\n"
               "                      \"genehmigt\"; --note ist die Kostenstelle (Urlaub) oder der Grund\n"
               "                      (Freistellung), gekürzt auf 20 Zeichen. Gestempelt werden LetzteAenderung\n"
               "                      (jetzt) und LetzterBenutzer (der angemeldete Benutzer, siehe unten).\n"
               "                      Ausgabe: {\"Person\", \"Art\", \"Eintrag\" (ab 0), \"Nr\" (ab 1, wie die\n"
               "                      Seite zählt), \"Von\", \"Bis\", \"Tage\", \"Genehmigt\", \"Notiz\"}.\n"
               "  backup DATEI [--user NAME [--password-stdin]]\n"
               "                      erstellt die Sicherheitskopie wie \"Sicherheitskopie erzeugen\": die Datei\n"
               "                      \"Sicherheitskopie von NAME\" im Ordner der Datenbank. Eine vorhandene Kopie\n"
               "                      wird erst ersetzt, wenn die neue vollständig geschrieben ist. Gibt den Pfad\n"
               "                      der Kopie aus.\n"
               "  convert DATEI [--user NAME [--password-stdin]]\n"
               "                      bringt eine Datenbank einer älteren Version auf den aktuellen Stand wie\n"
               "                      \"100% Konvertieren\" (ohne Rückfrage) und gibt die Liste der Änderungen aus,\n"
               "                      eine je Zeile.\n"
               "  bridge DATEI --from TT.MM.JJJJ [--to TT.MM.JJJJ] --kind vacation|leave\n"
               "          (--days N | --working-days) [--approved] [--receipted] [--note TEXT]\n"
               "          [--user NAME [--password-stdin]]\n"
               "                      trägt Brückentage bei allen Personen als Urlaubsantrag oder Freistellung\n"
               "                      in den ersten freien Eintrag ein wie der Dialog \"Brückentage\": mit --days\n"
               "                      N Tage, mit --working-days je Person die Arbeitstage des Zeitraums ohne\n"
               "                      Feiertage. --note ist Kostenstelle bzw. Grund (Vorgabe bei Freistellung\n"
               "                      \"Brückentag\"). Ausgabe: {\"OhneEintrag\": [Namen]}; Personen ohne freien\n"
               "                      Eintrag ergeben Rückgabewert 4, die übrigen sind eingetragen.\n"
               "  overtime DATEI --person NAME --date TT.MM.JJJJ --hours H [--code ABC]\n"
               "          [--book-as-vacation] [--user NAME [--password-stdin]]\n"
               "                      trägt Überstunden (H mit Dezimalkomma oder -punkt) in den ersten freien der\n"
               "                      10 Einträge ein; --book-as-vacation verbucht sie sofort und schreibt H durch\n"
               "                      \"SollHour\" (Abschnitt \"Tools\", Vorgabe 8) Tage dem Zusatzurlaub gut.\n"
               "                      Ausgabe: {\"Person\", \"Eintrag\", \"Nr\", \"Stunden\", \"Verbucht\",\n"
               "                      \"TageGutgeschrieben\"}.\n"
               "  reset DATEI (--person NAME | --all) [--carry-over] [--plus]\n"
               "          [--clear vacation,leave,sick,training,trips,overtime] [--year J]\n"
               "          [--user NAME [--password-stdin]]\n"
               "                      setzt eine Person oder alle Personen für ein neues Jahr zurück wie\n"
               "                      \"Person Rücksetzen\" bzw. \"alle Personen Rücksetzen\": --carry-over\n"
               "                      verbucht den Resturlaub (ein positiver Rest ohne Rückfrage), --plus fügt den\n"
               "                      Plusurlaub dem Grundurlaub hinzu, --clear leert die genannten Listen, mit\n"
               "                      --year J nur die Einträge, die im Jahr J beginnen. Vor --all wird die\n"
               "                      Sicherheitskopie erstellt; scheitert sie, wird nichts zurückgesetzt.\n"
               "                      Ausgabe: {\"Person\", \"Sicherheitskopie\"} (null, wo nicht zutreffend).\n"
               "  appointments DATEI [--missed] [--date TT.MM.JJJJ]\n"
               "                      die anstehenden Termine aller Personen (mit --missed die verpassten), wie\n"
               "                      die Listen sie zeigen: jetzt, mit --date um 00:00 jenes Tages; die\n"
               "                      anstehenden mit der Einstellung \"nur Termine von heute\" (\"Check_NurToyday\",\n"
               "                      Abschnitt \"Einstellung\", Vorgabe 1). Ausgabe: [{\"Person\", \"Zeitpunkt\"\n"
               "                      (\"JJJJ-MM-TTTHH:MM:SS\"), \"Nachricht\"}, ...]\n"
               "  birthdays DATEI --kind 0..5 [--days N] [--date TT.MM.JJJJ] [--user NAME [--password-stdin]]\n"
               "                      die Zeilen der Jubiläums suche für heute (oder --date), eine je Zeile: 0\n"
               "                      Geburtstage heute, 1 der vorherigen 30 Tage, 2 der kommenden 30 Tage, 3 der\n"
               "                      kommenden N Tage (ohne --days die Einstellung \"GoToDay\", Vorgabe 60), 4 alle\n"
               "                      Geburtstage der nächsten 365 Tage, 5 Betriebsangehörigkeit. Geburtstage sind\n"
               "                      persönliche Daten: mit Benutzerkonten nur nach --user mit dieser Einsicht.\n"
               "  overview DATEI --year J [--kind 1|2] [--from-month M] [--to-month M] [--options LISTE]\n"
               "                      die Übersicht wie \"Auswerten / Aktualisieren\" auf der Seite \"Übersicht\" sie\n"
               "                      schreibt, als reiner Text (ohne Farben, Größen und Auszeichnungen, jeder\n"
               "                      Zeilenumbruch ein \"\\n\"): --kind 1 (Vorgabe) die Tabellenübersicht der Monate\n"
               "                      M (--from-month, Vorgabe 1) bis M (--to-month, Vorgabe 12) des Jahres J, mit\n"
               "                      den Kürzeln der eingeschalteten Übersichtsoptionen; --kind 2 die Liste des\n"
               "                      Resturlaubs im Jahr J (Monate und Optionen zählen dort nicht). --options sind\n"
               "                      die Nummern der eingeschalteten Optionen, durch Kommas getrennt (Vorgabe:\n"
               "                      alle zwölf): 0 Urlaubsanträge, 1 Freistellungen, 2 Krankmeldungen,\n"
               "                      3 Fortbildungen, 4 Dienstreisen, 5 Termine, 6 RoteListe, 7 Urlaubsperren,\n"
               "                      8 Arbeitsfreie Tage, 9 Überstunden, 10 Urlaubsanspruch, 11 Feiertage.\n"
               "  print DATEI --what overview|form|addressbook [--year J] [--person NAME] --pdf AUS.pdf\n"
               "          [--user NAME [--password-stdin]]\n"
               "                      druckt wie das Programm in die PDF-Datei AUS.pdf, ohne Fenster:\n"
               "                      overview die Tabellenübersicht aller Personen für Januar bis Dezember des\n"
               "                      Jahres J (Vorgabe: laufendes Jahr) mit allen Optionen, mit --person den Baum\n"
               "                      dieser Person als Liste (\"wie Übersicht\"); form den Vordruck\n"
               "                      \"Urlaubsantrag\" für J, ausgefüllt für jede Person (eine Seite je Person) oder\n"
               "                      nur für NAME; addressbook das Adressbuch, wie \"Auswahl drucken\" es nach\n"
               "                      \"Aktualisieren\" druckt, mit --person nur diese Person. form und\n"
               "                      addressbook melden sich an wie die schreibenden Befehle (form ab Stufe 2,\n"
               "                      addressbook mit der Einsicht in persönliche Daten). Gibt den Pfad der PDF-Datei\n"
               "                      aus.\n"
               "  export DATEI --year J (--csv | --ics) [--kinds LISTE] [--person NAME] [-o AUS]\n"
               "          [--user NAME [--password-stdin]]\n"
               "                      die Abwesenheiten des Jahres J (jeder Eintrag, der J berührt) als CSV für\n"
               "                      Tabellenkalkulationen (UTF-8 mit BOM, Kopfzeile, \";\" getrennt, Dezimalkomma;\n"
               "                      Person;Art;Von;Bis;Tage;Genehmigt;Quittiert;Bemerkung) oder als iCalendar\n"
               "                      (ein ganztägiger Termin je Eintrag, gleiche UID beim nächsten Export) nach AUS\n"
               "                      (ersetzt erst, wenn vollständig) oder auf stdout. --kinds: vacation, leave,\n"
               "                      sick, training, trips, durch Kommas getrennt (Vorgabe: alle außer sick);\n"
               "                      Krankmeldungen sind persönliche Daten und brauchen eine Anmeldung mit\n"
               "                      dieser Einsicht.\n"
               "  help                diese Hilfe\n"
               "\n"
               "Benutzerkonten:\n"
               "  Hat die Datenbank Benutzerkonten (einer der 20 Benutzer ist belegt), arbeiten import, request,\n"
               "  backup, convert, reset, bridge und overtime nur nach einer Anmeldung mit --user NAME und nur ab der "
               "Stufe, die ihre "
               "Aktion\n"
               "  im Programm verlangt: import (Personen anlegen) ab Stufe 6, request ab Stufe 2, backup und convert\n"
               "  ab Stufe 1, reset ab Stufe 7, bridge ab Stufe 2, overtime ab Stufe 4 (mit der Einstellung\n"
               "  \"Eingabe von Überstunden ab Stufe 1 freigeben\" ab Stufe 1, mit --book-as-vacation ab Stufe 6),\n"
               "  request und bridge mit --approved ab Stufe 6 oder, solange\n"
               "  die Einstellung \"Genehmigungen nur ab Stufe 6 setzen\" aus ist, ab Stufe 2. Der Administrator hat\n"
               "  Stufe 10. Der Name gilt ohne Unterschied von Groß- und Kleinschreibung, das Kennwort genau.\n"
               "  Das Kennwort ist nie ein Argument (die Prozessliste sieht jeder): tavinor-cli liest es ohne Echo\n"
               "  vom Terminal oder mit --password-stdin als erste Zeile der Standardeingabe (ohne \"\\n\" bzw.\n"
               "  \"\\r\\n\"). Ohne Terminal und ohne --password-stdin bricht der Befehl ab, statt zu warten.\n"
               "  Ohne Benutzerkonten arbeiten sie ohne Anmeldung als \"(nicht vorhanden)\"; ein angegebenes\n"
               "  --user wird auch dort geprüft (der Administrator hat Stufe 10). LetzterBenutzer der Einträge und\n"
               "  des Kopfes ist der angemeldete Name in Großbuchstaben, ohne Anmeldung \"(nicht vorhanden)\". Das\n"
               "  Zeitschloss der Datenbank (Bearbeiten nur von 6:00 bis 16:00 Uhr) gilt wie im Programm.\n"
               "  Die lesenden Befehle persons, person, count, overview, appointments, birthdays, print und export\n"
               "  melden sich genauso an (mindestens Stufe 1), und das Zeitschloss gilt auch für sie. person gibt\n"
               "  die persönlichen Daten (Stammdaten, E-Mail, Geburtstag, Eintritt, Vertragsende, Zusatz,\n"
               "  Bankdaten, Krankmeldungen, Rote Liste) nur mit der Einsicht in persönliche Daten aus, sonst als\n"
               "  null. info und holidays zeigen keine Person und bleiben ohne Anmeldung; create und demo legen\n"
               "  neue Dateien an und bleiben ohne Anmeldung.\n"
               "\n"
               "create und demo ersetzen eine vorhandene, nicht leere Datei nur mit --force, eine an einem anderen\n"
               "Arbeitsplatz exklusiv gesperrte Datenbank nie. print --pdf und export -o schreiben nie auf eine\n"
               "Datenbank und ihre Ausgabe ganz oder gar nicht. info, persons, person, create, demo, import und\n"
               "request geben JSON aus (UTF-8); Kennwörter und reservierte Felder werden nie ausgegeben, ein leeres\n"
               "Datum erscheint als null. count gibt die Tage als Zahl mit Dezimalkomma aus (\"5,5\"), holidays ein\n"
               "Datum TT.MM.JJJJ je Zeile, overview den Text der Übersicht genau so, wie er endet (ohne angehängten\n"
               "Zeilenumbruch). Meldungen stehen auf stderr; Steuerzeichen aus der Datei erscheinen dort als \"?\".\n"
               "\n"
               "Rückgabewerte:\n"
               "  0  Erfolg\n"
               "  1  falscher Aufruf: unbekannter Befehl, fehlende Angaben, ungültige Optionen oder Werte;\n"
               "     import: Personendatei nicht lesbar oder ungültig, nichts wurde angelegt;\n"
               "     --user: die Standardeingabe ist kein Terminal und --password-stdin fehlt, oder kein Kennwort\n"
               "  2  Datei fehlt, ist kürzer als 10104 Bytes, nicht lesbar, exklusiv gesperrt oder nicht schreibbar;\n"
               "     backup: die Kopie konnte nicht geschrieben werden (eine vorhandene bleibt unverändert);\n"
               "     print, export: die Ausgabedatei konnte nicht geschrieben werden\n"
               "  3  person, count, request, print, export: keine Person mit diesem Namen\n"
               "  4  import: mindestens ein Eintrag wurde abgelehnt, die übrigen sind angelegt;\n"
               "     request: der Eintrag fällt in eine Urlaubssperre, oder kein Eintrag ist frei;\n"
               "     bridge: mindestens eine Person ohne freien Eintrag (die übrigen sind eingetragen);\n"
               "     overtime: kein Überstunden-Eintrag ist frei;\n"
               "     es wurde nichts geschrieben\n"
               "  5  import, request, backup, convert, reset, bridge, overtime: die Datenbank hat Benutzerkonten und "
               "--user fehlt, die "
               "Anmeldung ist\n"
               "     fehlgeschlagen, die Stufe reicht nicht, oder das Zeitschloss sperrt; nichts wurde geschrieben;\n"
               "     birthdays, print addressbook, export mit sick: ebenso, oder der Benutzer darf persönliche Daten "
               "nicht\n"
               "     sehen;\n"
               "     print form: ebenso\n")
        .arg(DemoDatenbank::MaxPersonen)
        .arg(DemoDatenbank::MinJahr)
        .arg(DemoDatenbank::MaxJahr)
        .arg(Feiertage::MinJahr)
        .arg(Feiertage::MaxJahr)
        .arg(landeskuerzel());
}

struct Befehl
{
    QString name;
    // What the positional arguments are, as the message about a missing one names them; a file comes first.
    QStringList positionen;
    QStringList optionen; // with a value
    QStringList schalter; // without a value
};

const QString Datei = QStringLiteral("die Datei");
// The login of the writing commands; there is no option that takes the password itself.
const QString Benutzer = QStringLiteral("--user");
const QString KennwortStdin = QStringLiteral("--password-stdin");

const QList<Befehl>& befehle()
{
    static const QList<Befehl> liste = {
        {QStringLiteral("info"), {Datei}, {}, {}},
        {QStringLiteral("persons"), {Datei}, {Benutzer}, {KennwortStdin}},
        {QStringLiteral("person"), {Datei, QStringLiteral("der Name")}, {Benutzer}, {KennwortStdin}},
        {QStringLiteral("create"), {Datei}, {QStringLiteral("--description")}, {QStringLiteral("--force")}},
        {QStringLiteral("demo"),
         {Datei},
         {QStringLiteral("--persons"), QStringLiteral("--seed"), QStringLiteral("--year")},
         {QStringLiteral("--force")}},
        {QStringLiteral("count"),
         {Datei},
         {QStringLiteral("--person"), QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--no-working"),
          Benutzer},
         {QStringLiteral("--sick"), KennwortStdin}},
        {QStringLiteral("holidays"), {QStringLiteral("das Jahr")}, {QStringLiteral("--state")}, {}},
        {QStringLiteral("overview"),
         {Datei},
         {QStringLiteral("--year"), QStringLiteral("--kind"), QStringLiteral("--from-month"),
          QStringLiteral("--to-month"), QStringLiteral("--options"), Benutzer},
         {KennwortStdin}},
        {QStringLiteral("import"), {Datei, QStringLiteral("die Personendatei (JSON)")}, {Benutzer}, {KennwortStdin}},
        {QStringLiteral("export"),
         {Datei},
         {QStringLiteral("--year"), QStringLiteral("--kinds"), QStringLiteral("--person"), QStringLiteral("-o"),
          Benutzer},
         {QStringLiteral("--csv"), QStringLiteral("--ics"), KennwortStdin}},
        {QStringLiteral("print"),
         {Datei},
         {QStringLiteral("--what"), QStringLiteral("--year"), QStringLiteral("--person"), QStringLiteral("--pdf"),
          Benutzer},
         {KennwortStdin}},
        {QStringLiteral("backup"), {Datei}, {Benutzer}, {KennwortStdin}},
        {QStringLiteral("bridge"),
         {Datei},
         {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--kind"), QStringLiteral("--days"),
          QStringLiteral("--note"), Benutzer},
         {QStringLiteral("--working-days"), QStringLiteral("--approved"), QStringLiteral("--receipted"),
          KennwortStdin}},
        {QStringLiteral("overtime"),
         {Datei},
         {QStringLiteral("--person"), QStringLiteral("--date"), QStringLiteral("--hours"), QStringLiteral("--code"),
          Benutzer},
         {QStringLiteral("--book-as-vacation"), KennwortStdin}},
        {QStringLiteral("reset"),
         {Datei},
         {QStringLiteral("--person"), QStringLiteral("--clear"), QStringLiteral("--year"), Benutzer},
         {QStringLiteral("--all"), QStringLiteral("--carry-over"), QStringLiteral("--plus"), KennwortStdin}},
        {QStringLiteral("convert"), {Datei}, {Benutzer}, {KennwortStdin}},
        {QStringLiteral("appointments"),
         {Datei},
         {QStringLiteral("--date"), Benutzer},
         {QStringLiteral("--missed"), KennwortStdin}},
        {QStringLiteral("birthdays"),
         {Datei},
         {QStringLiteral("--kind"), QStringLiteral("--days"), QStringLiteral("--date"), Benutzer},
         {KennwortStdin}},
        {QStringLiteral("request"),
         {Datei},
         {QStringLiteral("--person"), QStringLiteral("--kind"), QStringLiteral("--from"), QStringLiteral("--to"),
          QStringLiteral("--days"), QStringLiteral("--note"), QStringLiteral("--no-working"), Benutzer},
         {QStringLiteral("--approved"), KennwortStdin}},
    };
    return liste;
}

struct Aufruf
{
    const Befehl* befehl = nullptr;
    QStringList positionen;
    QMap<QString, QString> optionen;
};

class Bedienfehler
{
public:
    explicit Bedienfehler(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// Options may stand anywhere after the command, as "--name WERT" or "--name=WERT"; "--" ends them.
Aufruf zerlegen(const QStringList& argumente)
{
    Aufruf aufruf;
    const QString& name = argumente.first();
    for (const Befehl& b : befehle()) {
        if (b.name == name)
            aufruf.befehl = &b;
    }
    if (!aufruf.befehl)
        throw Bedienfehler(QStringLiteral("Unbekannter Befehl \"%1\".").arg(name));

    bool nurPositionen = false;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente.at(i);
        // Short options are only those a command names ("-o").
        const bool kurz = !arg.startsWith(QStringLiteral("--")) && aufruf.befehl->optionen.contains(arg);
        if (nurPositionen || (!arg.startsWith(QStringLiteral("--")) && !kurz)) {
            aufruf.positionen.append(arg);
            continue;
        }
        if (arg == QStringLiteral("--")) {
            nurPositionen = true;
            continue;
        }
        const qsizetype gleich = arg.indexOf(u'=');
        const QString option = gleich < 0 ? arg : arg.left(gleich);
        if (aufruf.befehl->schalter.contains(option)) {
            if (gleich >= 0)
                throw Bedienfehler(QStringLiteral("Die Option %1 hat keinen Wert.").arg(option));
            aufruf.optionen.insert(option, QString());
            continue;
        }
        if (option == QStringLiteral("--password")) {
            // Whatever follows is not repeated: it may be the password.
            throw Bedienfehler(QStringLiteral("Die Option --password gibt es nicht: ein Kennwort als Argument sieht "
                                              "jeder in der Prozessliste. tavinor-cli liest es nach --user NAME ohne "
                                              "Echo vom Terminal oder mit --password-stdin aus der Standardeingabe."));
        }
        if (!aufruf.befehl->optionen.contains(option))
            throw Bedienfehler(QStringLiteral("Unbekannte Option \"%1\" für den Befehl %2.").arg(option, name));
        if (gleich >= 0) {
            aufruf.optionen.insert(option, arg.mid(gleich + 1));
        } else {
            if (i + 1 >= argumente.size())
                throw Bedienfehler(QStringLiteral("Der Option %1 fehlt ihr Wert.").arg(option));
            aufruf.optionen.insert(option, argumente.at(++i));
        }
    }

    const QStringList& erwartet = aufruf.befehl->positionen;
    if (aufruf.positionen.size() < erwartet.size()) {
        throw Bedienfehler(QStringLiteral("Dem Befehl %1 fehlt %2.").arg(name, erwartet.at(aufruf.positionen.size())));
    }
    if (aufruf.positionen.size() > erwartet.size()) {
        throw Bedienfehler(QStringLiteral("Zu viele Angaben für den Befehl %1: \"%2\".")
                               .arg(name, aufruf.positionen.at(erwartet.size())));
    }
    if (erwartet.first() == Datei && aufruf.positionen.first().isEmpty())
        throw Bedienfehler(QStringLiteral("Der Dateiname ist leer."));
    return aufruf;
}

qint64 ganzeZahl(const Aufruf& aufruf, const QString& option, qint64 vorgabe, qint64 min, qint64 max)
{
    if (!aufruf.optionen.contains(option))
        return vorgabe;
    const QString text = aufruf.optionen.value(option);
    bool ok = false;
    const qint64 wert = text.toLongLong(&ok);
    if (!ok || wert < min || wert > max || text.trimmed() != text) {
        throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für %2: erlaubt ist eine ganze Zahl von %3 bis %4.")
                               .arg(text, option)
                               .arg(min)
                               .arg(max));
    }
    return wert;
}

QString pflichtOption(const Aufruf& aufruf, const QString& option)
{
    if (!aufruf.optionen.contains(option))
        throw Bedienfehler(QStringLiteral("Dem Befehl %1 fehlt die Option %2.").arg(aufruf.befehl->name, option));
    return aufruf.optionen.value(option);
}

QDate datum(const Aufruf& aufruf, const QString& option)
{
    const QString text = pflichtOption(aufruf, option);
    const QDate tag = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!tag.isValid()) {
        throw Bedienfehler(
            QStringLiteral("Ungültiges Datum \"%1\" für %2: erwartet ist TT.MM.JJJJ.").arg(text, option));
    }
    return tag;
}

// The program uses the INI file named by TAVINOR_EINSTELLUNGEN when set, the user's store otherwise.
std::unique_ptr<Einstellungen> einstellungenOeffnen()
{
    const QString pfad = qEnvironmentVariable("TAVINOR_EINSTELLUNGEN");
    if (!pfad.isEmpty())
        return std::make_unique<Einstellungen>(pfad);
    return std::make_unique<Einstellungen>();
}

bool nichtArbeitstageBeachten(const Aufruf& aufruf)
{
    const QString option = QStringLiteral("--no-working");
    if (!aufruf.optionen.contains(option))
        return einstellungenOeffnen()->schalter(QStringLiteral("Tools"), QStringLiteral("Check_NoWorking"), true);
    const QString wert = aufruf.optionen.value(option);
    if (wert == QStringLiteral("on"))
        return true;
    if (wert == QStringLiteral("off"))
        return false;
    throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für %2: erlaubt ist on oder off.").arg(wert, option));
}

// `--user` and its password, read once every other argument has been checked. Without --user nobody logs in.
// A text that will be stored: a control character in it would reach every list and printout raw.
QString gespeicherterText(const Aufruf& a, const QString& option)
{
    const QString text = a.optionen.value(option);
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            throw Bedienfehler(QStringLiteral("Der Text für %1 enthält ein Steuerzeichen (U+%2); es wurde nichts "
                                              "gespeichert.")
                                   .arg(option, QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
        }
    }
    return text;
}

Befehle::Anmeldedaten anmeldedaten(const Aufruf& a)
{
    const bool ausStandardeingabe = a.optionen.contains(KennwortStdin);
    if (!a.optionen.contains(Benutzer)) {
        if (ausStandardeingabe)
            throw Bedienfehler(QStringLiteral("Die Option --password-stdin gilt nur zusammen mit --user NAME."));
        return {};
    }
    Befehle::Anmeldedaten anmeldung;
    anmeldung.benutzer = a.optionen.value(Benutzer);
    if (anmeldung.benutzer->trimmed().isEmpty())
        throw Bedienfehler(QStringLiteral("Der Benutzername für --user ist leer."));

    Kennworteingabe::Ergebnis eingabe;
    if (ausStandardeingabe) {
        eingabe = Kennworteingabe::ausStandardeingabe();
    } else if (Kennworteingabe::standardeingabeIstTerminal()) {
        eingabe = Kennworteingabe::vomTerminal(
            QStringLiteral("Kennwort für %1: ").arg(Anzeige::ohneSteuerzeichen(*anmeldung.benutzer)));
    } else {
        throw Bedienfehler(QStringLiteral("Das Kennwort für --user wird ohne Echo vom Terminal gelesen, aber die "
                                          "Standardeingabe ist kein Terminal. Mit --password-stdin wird es als erste "
                                          "Zeile der Standardeingabe gelesen."));
    }
    if (!eingabe.kennwort)
        throw Bedienfehler(eingabe.fehler);
    anmeldung.kennwort = *eingabe.kennwort;
    return anmeldung;
}

Befehle::Ergebnis zaehlen(const Aufruf& a)
{
    const QString name = pflichtOption(a, QStringLiteral("--person"));
    if (name.isEmpty())
        throw Bedienfehler(QStringLiteral("Der Name ist leer."));
    const QDate von = datum(a, QStringLiteral("--from"));
    const QDate bis = datum(a, QStringLiteral("--to"));
    const bool beachten = nichtArbeitstageBeachten(a);
    return Befehle::zaehlen(a.positionen.first(), name, von, bis, a.optionen.contains(QStringLiteral("--sick")),
                            beachten, anmeldedaten(a));
}

// A day the file can hold as a date: the year 1800 is its empty date.
QDate antragsdatum(const Aufruf& aufruf, const QString& option)
{
    const QDate tag = datum(aufruf, option);
    if (tag.year() < 100 || tag.year() == 1800) {
        throw Bedienfehler(QStringLiteral("Ungültiges Datum \"%1\" für %2: die Datei hält die Jahre 100 bis 9999, "
                                          "das Jahr 1800 steht dort für ein leeres Datum.")
                               .arg(aufruf.optionen.value(option), option));
    }
    return tag;
}

Befehle::Ergebnis antrag(const Aufruf& a)
{
    Befehle::Antragsangaben angaben;
    angaben.name = pflichtOption(a, QStringLiteral("--person"));
    if (angaben.name.isEmpty())
        throw Bedienfehler(QStringLiteral("Der Name ist leer."));
    const QString art = pflichtOption(a, QStringLiteral("--kind"));
    if (art != QStringLiteral("vacation") && art != QStringLiteral("leave")) {
        throw Bedienfehler(
            QStringLiteral("Ungültiger Wert \"%1\" für --kind: erlaubt ist vacation oder leave.").arg(art));
    }
    angaben.freistellung = art == QStringLiteral("leave");
    angaben.von = antragsdatum(a, QStringLiteral("--from"));
    if (a.optionen.contains(QStringLiteral("--to"))) {
        angaben.bis = antragsdatum(a, QStringLiteral("--to"));
        if (angaben.bis < angaben.von) {
            throw Bedienfehler(
                QStringLiteral("Das Ende %1 liegt vor dem Beginn %2.")
                    .arg(a.optionen.value(QStringLiteral("--to")), a.optionen.value(QStringLiteral("--from"))));
        }
    }
    if (a.optionen.contains(QStringLiteral("--days"))) {
        const QString text = a.optionen.value(QStringLiteral("--days"));
        static const QRegularExpression zahl(QStringLiteral(R"(^\d{1,5}([.,]\d{1,6})?$)"));
        if (!zahl.match(text).hasMatch()) {
            throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für --days: erlaubt ist eine Zahl von 0 bis "
                                              "99999 mit Dezimalkomma oder -punkt, etwa 2,5.")
                                   .arg(text));
        }
        angaben.tage = Antragsliste::tageAusText(text);
    }
    angaben.genehmigt = a.optionen.contains(QStringLiteral("--approved"));
    angaben.notiz = gespeicherterText(a, QStringLiteral("--note"));
    angaben.nichtArbeitstageBeachten = nichtArbeitstageBeachten(a);
    return Befehle::antragStellen(a.positionen.first(), angaben, anmeldedaten(a));
}

// A number with a decimal comma or point, as --days and --hours take it.
double dezimalzahl(const Aufruf& a, const QString& option)
{
    const QString text = a.optionen.value(option);
    static const QRegularExpression zahl(QStringLiteral(R"(^\d{1,5}([.,]\d{1,6})?$)"));
    if (!zahl.match(text).hasMatch()) {
        throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für %2: erlaubt ist eine Zahl von 0 bis 99999 mit "
                                          "Dezimalkomma oder -punkt, etwa 2,5.")
                               .arg(text, option));
    }
    return Antragsliste::tageAusText(text).value_or(0);
}

Befehle::Ergebnis brueckentage(const Aufruf& a)
{
    Befehle::Brueckenangaben angaben;
    angaben.von = antragsdatum(a, QStringLiteral("--from"));
    angaben.bis = a.optionen.contains(QStringLiteral("--to")) ? antragsdatum(a, QStringLiteral("--to")) : angaben.von;
    if (angaben.bis < angaben.von) {
        throw Bedienfehler(
            QStringLiteral("Das Ende %1 liegt vor dem Beginn %2.")
                .arg(a.optionen.value(QStringLiteral("--to")), a.optionen.value(QStringLiteral("--from"))));
    }
    const QString art = pflichtOption(a, QStringLiteral("--kind"));
    if (art != QStringLiteral("vacation") && art != QStringLiteral("leave"))
        throw Bedienfehler(
            QStringLiteral("Ungültiger Wert \"%1\" für --kind: erlaubt ist vacation oder leave.").arg(art));
    angaben.urlaub = art == QStringLiteral("vacation");
    const bool tage = a.optionen.contains(QStringLiteral("--days"));
    if (tage == a.optionen.contains(QStringLiteral("--working-days")))
        throw Bedienfehler(QStringLiteral("Geben Sie entweder --days N oder --working-days an."));
    if (tage)
        angaben.tage = dezimalzahl(a, QStringLiteral("--days"));
    angaben.genehmigt = a.optionen.contains(QStringLiteral("--approved"));
    angaben.quittiert = a.optionen.contains(QStringLiteral("--receipted"));
    if (a.optionen.contains(QStringLiteral("--note")))
        angaben.notiz = gespeicherterText(a, QStringLiteral("--note"));
    return Befehle::brueckentage(a.positionen.first(), angaben, anmeldedaten(a));
}

Befehle::Ergebnis ueberstunden(const Aufruf& a)
{
    Befehle::Ueberstundenangaben angaben;
    angaben.name = pflichtOption(a, QStringLiteral("--person"));
    if (angaben.name.isEmpty())
        throw Bedienfehler(QStringLiteral("Der Name ist leer."));
    angaben.datum = antragsdatum(a, QStringLiteral("--date"));
    pflichtOption(a, QStringLiteral("--hours"));
    angaben.stunden = dezimalzahl(a, QStringLiteral("--hours"));
    angaben.kuerzel = gespeicherterText(a, QStringLiteral("--code"));
    if (angaben.kuerzel.size() > 3)
        throw Bedienfehler(QStringLiteral("Das Kürzel \"%1\" ist länger als 3 Zeichen.").arg(angaben.kuerzel));
    angaben.alsUrlaub = a.optionen.contains(QStringLiteral("--book-as-vacation"));
    // The hours of a working day as this workstation keeps them.
    const auto einstellungen = einstellungenOeffnen();
    angaben.sollStunden =
        Antragsliste::tageAusText(
            einstellungen->EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("SollHour"), QStringLiteral("8")))
            .value_or(8);
    if (angaben.alsUrlaub && angaben.sollStunden <= 0)
        throw Bedienfehler(QStringLiteral("Es wurde keine Stundenanzahl vergeben."));
    return Befehle::ueberstunden(a.positionen.first(), angaben, anmeldedaten(a));
}

Befehle::Ergebnis ruecksetzen(const Aufruf& a)
{
    Befehle::Rueckstellungsangaben angaben;
    const bool alle = a.optionen.contains(QStringLiteral("--all"));
    if (alle == a.optionen.contains(QStringLiteral("--person")))
        throw Bedienfehler(QStringLiteral("Geben Sie entweder --person NAME oder --all an."));
    if (!alle) {
        angaben.name = a.optionen.value(QStringLiteral("--person"));
        if (angaben.name->isEmpty())
            throw Bedienfehler(QStringLiteral("Der Name ist leer."));
    }
    angaben.uebertragen = a.optionen.contains(QStringLiteral("--carry-over"));
    angaben.plus = a.optionen.contains(QStringLiteral("--plus"));
    static const QMap<QString, int> listen = {{QStringLiteral("vacation"), Rueckstellung::Urlaub},
                                              {QStringLiteral("leave"), Rueckstellung::Freistellungen},
                                              {QStringLiteral("training"), Rueckstellung::Fortbildungen},
                                              {QStringLiteral("trips"), Rueckstellung::Dienstreisen},
                                              {QStringLiteral("sick"), Rueckstellung::Krankenscheine},
                                              {QStringLiteral("overtime"), Rueckstellung::Ueberstunden}};
    if (a.optionen.contains(QStringLiteral("--clear"))) {
        for (const QString& teil : a.optionen.value(QStringLiteral("--clear")).split(u',')) {
            if (!listen.contains(teil)) {
                throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für --clear: erlaubt sind vacation, leave, "
                                                  "sick, training, trips und overtime, durch Kommas getrennt.")
                                       .arg(teil));
            }
            angaben.leeren.append(listen.value(teil));
        }
    }
    if (a.optionen.contains(QStringLiteral("--year")))
        angaben.jahr = static_cast<int>(ganzeZahl(a, QStringLiteral("--year"), 0, 1900, 2099));
    return Befehle::ruecksetzen(a.positionen.first(), angaben, anmeldedaten(a));
}

Befehle::Ergebnis termine(const Aufruf& a)
{
    // As the lists stand at 00:00 of the day asked for, or now.
    const bool tag = a.optionen.contains(QStringLiteral("--date"));
    const QDateTime jetzt = tag ? kodierung::datum(datum(a, QStringLiteral("--date"))) : SystemUhr().jetzt();
    const bool nurHeute =
        einstellungenOeffnen()->schalter(QStringLiteral("Einstellung"), QStringLiteral("Check_NurToyday"), true);
    return Befehle::termine(a.positionen.first(), a.optionen.contains(QStringLiteral("--missed")), jetzt, nurHeute,
                            anmeldedaten(a));
}

Befehle::Ergebnis jubilare(const Aufruf& a)
{
    pflichtOption(a, QStringLiteral("--kind"));
    const int art = static_cast<int>(ganzeZahl(a, QStringLiteral("--kind"), 0, 0, Jubilare::AnzahlArten - 1));
    const int vorgabe = einstellungenOeffnen()->zahl(QStringLiteral("Tools"), QStringLiteral("GoToDay"), 60);
    const int tage = static_cast<int>(ganzeZahl(a, QStringLiteral("--days"), vorgabe, 0, 99999));
    if (art == Jubilare::GeburtstageKommendeTage && tage < 1)
        throw Bedienfehler(QStringLiteral("Geben Sie einen Suchzeitraum ein (min 1)"));
    const QDate heute =
        a.optionen.contains(QStringLiteral("--date")) ? datum(a, QStringLiteral("--date")) : SystemUhr().heute();
    return Befehle::jubilare(a.positionen.first(), art, tage, heute, anmeldedaten(a));
}

Befehle::Ergebnis feiertage(const Aufruf& a)
{
    const QString text = a.positionen.first();
    bool ok = false;
    const int jahr = text.toInt(&ok);
    if (!ok || !Feiertage::JahrZulaessig(jahr) || text.trimmed() != text) {
        throw Bedienfehler(QStringLiteral("Ungültiges Jahr \"%1\": erlaubt ist ein Jahr von %2 bis %3 außer 1800, "
                                          "dem Jahr des leeren Datums.")
                               .arg(text)
                               .arg(Feiertage::MinJahr)
                               .arg(Feiertage::MaxJahr));
    }
    const QString land = a.optionen.value(QStringLiteral("--state"));
    if (a.optionen.contains(QStringLiteral("--state")) && !Feiertage::istBundesland(land)) {
        throw Bedienfehler(QStringLiteral("Unbekanntes Bundesland \"%1\" für --state: erlaubt sind die Kürzel %2.")
                               .arg(land, landeskuerzel()));
    }
    return Befehle::feiertage(jahr, land);
}

Befehle::Ergebnis uebersicht(const Aufruf& a)
{
    pflichtOption(a, QStringLiteral("--year"));
    Uebersicht::Einstellung e;
    e.jahr = static_cast<int>(ganzeZahl(a, QStringLiteral("--year"), 0, 100, 9999));
    e.art = static_cast<int>(ganzeZahl(a, QStringLiteral("--kind"), Uebersicht::Tabelle, 1, 2));
    e.monat = static_cast<int>(ganzeZahl(a, QStringLiteral("--from-month"), 1, 1, 12));
    e.monatBis = static_cast<int>(ganzeZahl(a, QStringLiteral("--to-month"), 12, 1, 12));
    Uebersicht::Optionen optionen = Uebersicht::alleOptionen();
    const QString option = QStringLiteral("--options");
    if (a.optionen.contains(option)) {
        optionen.fill(false);
        const QString liste = a.optionen.value(option);
        // An empty list switches every option off.
        for (const QString& teil : liste.isEmpty() ? QStringList{} : liste.split(u',')) {
            bool ok = false;
            const int nummer = teil.toInt(&ok);
            if (!ok || nummer < 0 || nummer >= Uebersicht::AnzahlOptionen || teil.trimmed() != teil) {
                throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für --options: erlaubt sind die Nummern 0 "
                                                  "bis 11, durch Kommas getrennt.")
                                       .arg(teil));
            }
            optionen[static_cast<std::size_t>(nummer)] = true;
        }
    }
    return Befehle::uebersicht(a.positionen.first(), e, optionen, anmeldedaten(a));
}

Befehle::Ergebnis exportieren(const Aufruf& a)
{
    pflichtOption(a, QStringLiteral("--year"));
    const int jahr = static_cast<int>(ganzeZahl(a, QStringLiteral("--year"), 0, 100, 9999));
    const bool csv = a.optionen.contains(QStringLiteral("--csv"));
    const bool ics = a.optionen.contains(QStringLiteral("--ics"));
    if (csv == ics)
        throw Bedienfehler(QStringLiteral("Geben Sie genau eines an: --csv oder --ics."));
    Export::Arten arten = Export::Vorgabe();
    if (a.optionen.contains(QStringLiteral("--kinds"))) {
        arten.fill(false);
        const QString liste = a.optionen.value(QStringLiteral("--kinds"));
        for (const QString& teil : liste.split(u',')) {
            const std::optional<Export::Art> art = Export::AusCode(teil);
            if (!art) {
                throw Bedienfehler(QStringLiteral("Ungültiger Wert \"%1\" für --kinds: erlaubt sind vacation, leave, "
                                                  "sick, training und trips, durch Kommas getrennt.")
                                       .arg(teil));
            }
            arten[static_cast<std::size_t>(*art)] = true;
        }
    }
    std::optional<QString> person;
    if (a.optionen.contains(QStringLiteral("--person")))
        person = a.optionen.value(QStringLiteral("--person"));
    return Befehle::exportieren(a.positionen.first(), jahr, ics, arten, person, a.optionen.value(QStringLiteral("-o")),
                                anmeldedaten(a));
}

Befehle::Ergebnis drucken(const Aufruf& a)
{
    const QString was = pflichtOption(a, QStringLiteral("--what"));
    const QString pdf = pflichtOption(a, QStringLiteral("--pdf"));
    const QMap<QString, Befehle::Druckart> arten = {{QStringLiteral("overview"), Befehle::Druckart::Uebersicht},
                                                    {QStringLiteral("form"), Befehle::Druckart::Formular},
                                                    {QStringLiteral("addressbook"), Befehle::Druckart::Adressbuch}};
    if (!arten.contains(was)) {
        throw Bedienfehler(
            QStringLiteral("Ungültiger Wert \"%1\" für --what: erlaubt sind overview, form und addressbook.").arg(was));
    }
    if (pdf.isEmpty())
        throw Bedienfehler(QStringLiteral("--pdf braucht den Namen der PDF-Datei."));
    const int jahr = static_cast<int>(ganzeZahl(a, QStringLiteral("--year"), SystemUhr().heute().year(), 100, 9999));
    std::optional<QString> person;
    if (a.optionen.contains(QStringLiteral("--person")))
        person = a.optionen.value(QStringLiteral("--person"));
#ifdef TAVINOR_MIT_DRUCK
    return Druckbefehl::drucken(a.positionen.first(), arten.value(was), jahr, person, pdf, anmeldedaten(a));
#else
    throw Bedienfehler(QStringLiteral("print gibt es in diesem Build nicht (ohne Oberfläche gebaut)."));
#endif
}

Befehle::Ergebnis ausfuehren(const Aufruf& a)
{
    const QString& befehl = a.befehl->name;
    const QString& datei = a.positionen.first();
    if (befehl == QStringLiteral("info"))
        return Befehle::info(datei);
    if (befehl == QStringLiteral("persons"))
        return Befehle::personen(datei, anmeldedaten(a));
    if (befehl == QStringLiteral("person"))
        return Befehle::person(datei, a.positionen.at(1), anmeldedaten(a));
    if (befehl == QStringLiteral("create"))
        return Befehle::erstellen(datei, gespeicherterText(a, QStringLiteral("--description")),
                                  a.optionen.contains(QStringLiteral("--force")));
    if (befehl == QStringLiteral("count"))
        return zaehlen(a);
    if (befehl == QStringLiteral("holidays"))
        return feiertage(a);
    if (befehl == QStringLiteral("overview"))
        return uebersicht(a);
    if (befehl == QStringLiteral("export"))
        return exportieren(a);
    if (befehl == QStringLiteral("print"))
        return drucken(a);
    if (befehl == QStringLiteral("import"))
        return Befehle::importieren(datei, a.positionen.at(1), anmeldedaten(a));
    if (befehl == QStringLiteral("request"))
        return antrag(a);
    if (befehl == QStringLiteral("bridge"))
        return brueckentage(a);
    if (befehl == QStringLiteral("overtime"))
        return ueberstunden(a);
    if (befehl == QStringLiteral("reset"))
        return ruecksetzen(a);
    if (befehl == QStringLiteral("backup"))
        return Befehle::sicherheitskopie(datei, anmeldedaten(a));
    if (befehl == QStringLiteral("convert"))
        return Befehle::konvertieren(datei, anmeldedaten(a));
    if (befehl == QStringLiteral("appointments"))
        return termine(a);
    if (befehl == QStringLiteral("birthdays"))
        return jubilare(a);

    const auto anzahl = ganzeZahl(a, QStringLiteral("--persons"), 25, 0, DemoDatenbank::MaxPersonen);
    const auto seed = ganzeZahl(a, QStringLiteral("--seed"), 1, 0, 4294967295LL);
    const auto jahr = ganzeZahl(a, QStringLiteral("--year"), SystemUhr().heute().year(), DemoDatenbank::MinJahr,
                                DemoDatenbank::MaxJahr);
    return Befehle::demo(datei, static_cast<int>(anzahl), static_cast<quint32>(seed), static_cast<int>(jahr),
                         a.optionen.contains(QStringLiteral("--force")));
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef TAVINOR_MIT_DRUCK
    // Printing lays out pages with fonts and widgets: a GUI application, but never a window.
    const bool druck = argc > 1 && std::strcmp(argv[1], "print") == 0;
    if (druck)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the offscreen platform or a failed painter are no messages of the tool: what
    // failed is reported in German once.
    if (druck) {
        qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
            if (art == QtCriticalMsg || art == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    }
    const std::unique_ptr<QCoreApplication> app =
        druck ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    QTextStream fehlerausgabe(stderr);
    const QStringList argumente = QCoreApplication::arguments().mid(1);

    if (!argumente.isEmpty() &&
        (argumente.first() == QStringLiteral("help") || argumente.first() == QStringLiteral("--help") ||
         argumente.first() == QStringLiteral("-h"))) {
        QTextStream(stdout) << hilfetext();
        return Befehle::Erfolg;
    }
    if (argumente.isEmpty()) {
        fehlerausgabe << "tavinor-cli: Es wurde kein Befehl angegeben.\n\n" << hilfetext();
        return Befehle::FalscherAufruf;
    }

    Befehle::Ergebnis ergebnis;
    try {
        ergebnis = ausfuehren(zerlegen(argumente));
    } catch (const Bedienfehler& f) {
        fehlerausgabe << "tavinor-cli: " << Anzeige::fuerTerminal(f.text()) << "\nHilfe: tavinor-cli help\n";
        return Befehle::FalscherAufruf;
    }
    // Every message passes the filter: names and paths may hold anything.
    for (const QString& meldung : ergebnis.meldungen)
        fehlerausgabe << "tavinor-cli: " << Anzeige::fuerTerminal(meldung) << '\n';
    if (ergebnis.code != Befehle::Erfolg && !ergebnis.fehler.isEmpty())
        fehlerausgabe << "tavinor-cli: " << Anzeige::fuerTerminal(ergebnis.fehler) << '\n';
    fehlerausgabe.flush();
    if (!ergebnis.json.isNull()) {
        // Whatever a file holds, no control character reaches the terminal raw.
        const QByteArray json = Anzeige::jsonOhneSteuerzeichen(ergebnis.json.toJson(QJsonDocument::Indented));
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        std::fflush(stdout);
    }
    if (!ergebnis.daten.isEmpty()) {
        std::fwrite(ergebnis.daten.constData(), 1, static_cast<std::size_t>(ergebnis.daten.size()), stdout);
        std::fflush(stdout);
    }
    if (ergebnis.json.isNull() && !ergebnis.text.isEmpty()) {
        const QByteArray text = Anzeige::sichtbar(ergebnis.text).toUtf8();
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
        std::fflush(stdout);
    }
    return ergebnis.code;
}
