// tavinor-cli: looks into database files, creates new and demo databases and imports persons, printing JSON.

#include "Anzeige.h"
#include "Befehle.h"

#include "core/DemoDatenbank.h"
#include "core/Uhr.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QString hilfetext()
{
    return QStringLiteral(
               "Aufruf: tavinor-cli BEFEHL DATEI [ANGABEN] [OPTIONEN]\n"
               "\n"
               "Befehle:\n"
               "  info DATEI          Kopfdaten der Datenbank mit Anzahl der Personen und Dateigröße\n"
               "  persons DATEI       alle Personen in der Reihenfolge der Datei (Record, Name, PersonNr, "
               "DatenbankID)\n"
               "  person DATEI NAME   alle Felder der ersten Person, deren Name genau NAME lautet\n"
               "                      (\"Nachname, Vorname\", Groß- und Kleinschreibung zählt)\n"
               "  create DATEI [--description TEXT]\n"
               "                      neue, leere Datenbank wie im Programm; TEXT ist die Bezeichnung\n"
               "                      (höchstens 50 Zeichen, längere werden abgeschnitten)\n"
               "  demo DATEI [--persons N] [--seed S] [--year J]\n"
               "                      Beispieldatenbank mit N Personen (Vorgabe 25, 0 bis %1) und ihren\n"
               "                      Einträgen im Jahr J (Vorgabe: laufendes Jahr, %2 bis %3); S ist der\n"
               "                      Startwert des Zufalls (Vorgabe 1, 0 bis 4294967295). Gleiche Werte\n"
               "                      ergeben eine byte-gleiche Datei.\n"
               "  import DATEI PERSONEN.json\n"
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
               "                      zurück, bevor etwas geschrieben wird.\n"
               "  help                diese Hilfe\n"
               "\n"
               "create und demo ersetzen eine vorhandene Datei. Die Ausgabe ist JSON (UTF-8); Kennwörter und\n"
               "reservierte Felder werden nie ausgegeben, ein leeres Datum erscheint als null. Meldungen stehen\n"
               "auf stderr; Steuerzeichen aus der Datei erscheinen dort als \"?\".\n"
               "\n"
               "Rückgabewerte:\n"
               "  0  Erfolg\n"
               "  1  falscher Aufruf: unbekannter Befehl, fehlende Angaben, ungültige Optionen oder Werte;\n"
               "     import: Personendatei nicht lesbar oder ungültig, nichts wurde angelegt\n"
               "  2  Datei fehlt, ist kürzer als 10104 Bytes, nicht lesbar, exklusiv gesperrt oder nicht schreibbar\n"
               "  3  person: keine Person mit diesem Namen\n"
               "  4  import: mindestens ein Eintrag wurde abgelehnt, die übrigen sind angelegt\n"
               "  5  import: die Datenbank hat Benutzerkonten; tavinor-cli meldet niemanden an\n")
        .arg(DemoDatenbank::MaxPersonen)
        .arg(DemoDatenbank::MinJahr)
        .arg(DemoDatenbank::MaxJahr);
}

struct Befehl
{
    QString name;
    int positionen; // the file and, for "person" the name, for "import" the persons' file
    QStringList optionen;
};

const QList<Befehl>& befehle()
{
    static const QList<Befehl> liste = {
        {QStringLiteral("info"), 1, {}},
        {QStringLiteral("persons"), 1, {}},
        {QStringLiteral("person"), 2, {}},
        {QStringLiteral("create"), 1, {QStringLiteral("--description")}},
        {QStringLiteral("demo"), 1, {QStringLiteral("--persons"), QStringLiteral("--seed"), QStringLiteral("--year")}},
        {QStringLiteral("import"), 2, {}},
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
        if (nurPositionen || !arg.startsWith(QStringLiteral("--"))) {
            aufruf.positionen.append(arg);
            continue;
        }
        if (arg == QStringLiteral("--")) {
            nurPositionen = true;
            continue;
        }
        const qsizetype gleich = arg.indexOf(u'=');
        const QString option = gleich < 0 ? arg : arg.left(gleich);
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

    const int erwartet = aufruf.befehl->positionen;
    if (aufruf.positionen.size() < erwartet) {
        if (aufruf.positionen.isEmpty())
            throw Bedienfehler(QStringLiteral("Dem Befehl %1 fehlt die Datei.").arg(name));
        if (name == QStringLiteral("import"))
            throw Bedienfehler(QStringLiteral("Dem Befehl import fehlt die Personendatei (JSON)."));
        throw Bedienfehler(QStringLiteral("Dem Befehl %1 fehlt der Name.").arg(name));
    }
    if (aufruf.positionen.size() > erwartet) {
        throw Bedienfehler(
            QStringLiteral("Zu viele Angaben für den Befehl %1: \"%2\".").arg(name, aufruf.positionen.at(erwartet)));
    }
    if (aufruf.positionen.first().isEmpty())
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

Befehle::Ergebnis ausfuehren(const Aufruf& a)
{
    const QString& befehl = a.befehl->name;
    const QString& datei = a.positionen.first();
    if (befehl == QStringLiteral("info"))
        return Befehle::info(datei);
    if (befehl == QStringLiteral("persons"))
        return Befehle::personen(datei);
    if (befehl == QStringLiteral("person"))
        return Befehle::person(datei, a.positionen.at(1));
    if (befehl == QStringLiteral("create"))
        return Befehle::erstellen(datei, a.optionen.value(QStringLiteral("--description")));
    if (befehl == QStringLiteral("import"))
        return Befehle::importieren(datei, a.positionen.at(1));

    const auto anzahl = ganzeZahl(a, QStringLiteral("--persons"), 25, 0, DemoDatenbank::MaxPersonen);
    const auto seed = ganzeZahl(a, QStringLiteral("--seed"), 1, 0, 4294967295LL);
    const auto jahr = ganzeZahl(a, QStringLiteral("--year"), SystemUhr().heute().year(), DemoDatenbank::MinJahr,
                                DemoDatenbank::MaxJahr);
    return Befehle::demo(datei, static_cast<int>(anzahl), static_cast<quint32>(seed), static_cast<int>(jahr));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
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
        const QByteArray json = ergebnis.json.toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
        std::fflush(stdout);
    }
    return ergebnis.code;
}
