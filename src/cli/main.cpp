// tavinor-cli: looks into database files and creates new and demo databases, printing JSON.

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
               "  help                diese Hilfe\n"
               "\n"
               "create und demo ersetzen eine vorhandene Datei. Die Ausgabe ist JSON (UTF-8); Kennwörter und\n"
               "reservierte Felder werden nie ausgegeben, ein leeres Datum erscheint als null.\n"
               "\n"
               "Rückgabewerte:\n"
               "  0  Erfolg\n"
               "  1  falscher Aufruf: unbekannter Befehl, fehlende Angaben, ungültige Optionen oder Werte\n"
               "  2  Datei fehlt, ist kürzer als 10104 Bytes, nicht lesbar, exklusiv gesperrt oder nicht schreibbar\n"
               "  3  person: keine Person mit diesem Namen\n")
        .arg(DemoDatenbank::MaxPersonen)
        .arg(DemoDatenbank::MinJahr)
        .arg(DemoDatenbank::MaxJahr);
}

struct Befehl
{
    QString name;
    int positionen; // the file and, for "person", the name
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
        throw Bedienfehler(aufruf.positionen.isEmpty() ? QStringLiteral("Dem Befehl %1 fehlt die Datei.").arg(name)
                                                       : QStringLiteral("Dem Befehl %1 fehlt der Name.").arg(name));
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
        fehlerausgabe << "tavinor-cli: " << f.text() << "\nHilfe: tavinor-cli help\n";
        return Befehle::FalscherAufruf;
    }
    if (ergebnis.code != Befehle::Erfolg) {
        fehlerausgabe << "tavinor-cli: " << ergebnis.fehler << '\n';
        return ergebnis.code;
    }
    const QByteArray json = ergebnis.json.toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fflush(stdout);
    return Befehle::Erfolg;
}
