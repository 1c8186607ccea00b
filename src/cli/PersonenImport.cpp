#include "PersonenImport.h"

#include "Anzeige.h"
#include "JsonAusgabe.h"

#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"
#include "core/Systemfehler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace PersonenImport {

namespace {

struct Abbruch
{
    QString text;
};

int breite(QByteArrayView feld)
{
    for (const auto& f : satzfelder::personFelder()) {
        if (feld == f.name)
            return f.elementGroesse;
    }
    return 0;
}

// Equal as JSON, numbers by value: 0 and 0.0 are one number.
bool gleich(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() == b.toDouble();
    if (a.isArray() && b.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!gleich(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

// The values of one entry, with the entry's index and name for the messages.
class Pruefer
{
public:
    Pruefer(int index, QString name) : m_index(index), m_name(std::move(name)) {}

    [[noreturn]] void scheitern(const QString& schluessel, const QString& grund) const
    {
        throw Abbruch{QStringLiteral("%1, Schlüssel \"%2\": %3").arg(bezeichnung(m_index, m_name), schluessel, grund)};
    }

    QString text(const QJsonValue& wert, const QString& schluessel, int zeichen) const
    {
        if (!wert.isString())
            scheitern(schluessel, QStringLiteral("erwartet wird ein Text."));
        const QString t = kodierung::trimmen(wert.toString());
        // A control character in a name or a note would reach every list and printout raw.
        for (const QChar c : t) {
            if (c.category() == QChar::Other_Control)
                scheitern(schluessel, QStringLiteral("der Text enthält ein Steuerzeichen (U+%1).")
                                          .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')));
        }
        // One stored byte per character; a character outside the basic plane is one as well.
        const qsizetype laenge = t.toUcs4().size();
        if (laenge > zeichen) {
            scheitern(schluessel,
                      QStringLiteral("der Text hat %1 Zeichen, das Feld fasst %2.").arg(laenge).arg(zeichen));
        }
        return t;
    }

    double zahl(const QJsonValue& wert, const QString& schluessel) const
    {
        if (!wert.isDouble())
            scheitern(schluessel, QStringLiteral("erwartet wird eine Zahl."));
        const double d = wert.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            scheitern(schluessel, QStringLiteral("die Zahl ist zu groß für das Feld."));
        return d;
    }

    qint64 ganz(const QJsonValue& wert, const QString& schluessel, qint64 min, qint64 max) const
    {
        const double d = wert.toDouble();
        if (!wert.isDouble() || d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
            scheitern(schluessel, QStringLiteral("erwartet wird eine ganze Zahl von %1 bis %2.").arg(min).arg(max));
        return static_cast<qint64>(d);
    }

    bool wahr(const QJsonValue& wert, const QString& schluessel) const
    {
        if (!wert.isBool())
            scheitern(schluessel, QStringLiteral("erwartet wird true oder false."));
        return wert.toBool();
    }

    QJsonArray liste(const QJsonValue& wert, const QString& schluessel, int anzahl) const
    {
        if (!wert.isArray() || wert.toArray().size() != anzahl)
            scheitern(schluessel, QStringLiteral("erwartet wird eine Liste von %1 Werten.").arg(anzahl));
        return wert.toArray();
    }

    // "2026-04-03", or as "person" prints it, "2026-04-03T00:00:00"; null and any day of 1800 are no date.
    QDate datum(const QJsonValue& wert, const QString& schluessel, bool nurTag) const
    {
        if (wert.isNull())
            return {};
        static const QRegularExpression form(
            QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}):(\d{2}))?$)"));
        const QRegularExpressionMatch m = form.match(wert.toString());
        if (!wert.isString() || !m.hasMatch())
            scheitern(schluessel, QStringLiteral("erwartet wird ein Datum wie \"2026-04-03\" oder null."));
        const QDate tag(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime zeit = m.capturedLength(4) > 0
                               ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                               : QTime(0, 0);
        // The file keeps the years 100 to 9999.
        if (!tag.isValid() || !zeit.isValid() || tag.year() < 100)
            scheitern(schluessel, QStringLiteral("\"%1\" ist kein gültiges Datum.").arg(wert.toString()));
        if (nurTag && zeit != QTime(0, 0)) {
            scheitern(
                schluessel,
                QStringLiteral("\"%1\" enthält eine Uhrzeit; gespeichert wird nur der Tag.").arg(wert.toString()));
        }
        return kodierung::istLeer(tag) ? QDate() : tag;
    }

    int index() const { return m_index; }
    const QString& name() const { return m_name; }

private:
    int m_index;
    QString m_name;
};

// What a new person holds in every field, as "person" would print it.
const QJsonObject& neuePerson()
{
    static const QJsonObject o = JsonAusgabe::person(PersonDatensatz());
    return o;
}

Eintrag eintragPruefen(int index, const QJsonValue& wert)
{
    if (!wert.isObject()) {
        throw Abbruch{
            QStringLiteral("%1: erwartet wird ein Objekt mit den Feldern einer Person.").arg(bezeichnung(index, {}))};
    }
    const QJsonObject o = wert.toObject();
    const Pruefer p(index, o.value(QStringLiteral("Name")).toString());
    Eintrag e;
    e.index = index;
    Personendaten& d = e.daten;

    for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
        const QString k = it.key();
        const QJsonValue w = it.value();
        const QByteArray feld = k.toLatin1();
        auto element = [&](int i) { return QStringLiteral("%1[%2]").arg(k).arg(i); };

        if (k == u"Name" || k == u"Zusatz" || k == u"Kontonummer" || k == u"Bankleitzahl" || k == u"Bankname" ||
            k == u"Email") {
            const QString t = p.text(w, k, breite(feld));
            if (k == u"Name")
                d.name = t;
            else if (k == u"Zusatz")
                d.zusatz = t;
            else if (k == u"Kontonummer")
                d.kontonummer = t;
            else if (k == u"Bankleitzahl")
                d.bankleitzahl = t;
            else if (k == u"Bankname")
                d.bankname = t;
            else
                d.daten[6] = t;
        } else if (k == u"Stammdaten") {
            const QJsonArray a = p.liste(w, k, PersonDatensatz::AnzahlStammdaten);
            for (int i = 0; i < a.size(); ++i) {
                const QString t = p.text(a.at(i), element(i), breite(feld));
                if (i != 6)
                    d.daten[static_cast<std::size_t>(i)] = t;
                else if (!t.isEmpty())
                    p.scheitern(element(i), QStringLiteral("wird nicht mehr verwendet und muss leer sein; die "
                                                           "E-Mail-Adresse steht unter \"Email\"."));
            }
        } else if (k == u"Urlaubsanspruch") {
            const QJsonArray a = p.liste(w, k, 5);
            for (int i = 0; i < 4; ++i)
                d.urlaubsanspruch[static_cast<std::size_t>(i)] = p.zahl(a.at(i), element(i));
            if (p.zahl(a.at(4), element(4)) != 0.0)
                p.scheitern(element(4), QStringLiteral("ist reserviert und muss 0 sein."));
        } else if (k == u"Geburtstag") {
            d.geburtstag = p.datum(w, k, true);
        } else if (k == u"BeschaeftigtSeit") {
            d.beschaeftigtSeit = p.datum(w, k, true);
        } else if (k == u"VertragBis") {
            d.vertragBis = p.datum(w, k, true);
        } else if (k == u"Einzugsermaechtigung") {
            d.einzugsermaechtigung = p.wahr(w, k);
        } else if (k == u"Arbeitstage" || k == u"Halbtag") {
            const bool tage = k == u"Arbeitstage";
            const QJsonArray a = p.liste(w, k, tage ? 7 : 2);
            for (int i = 0; i < a.size(); ++i)
                d.arbeitstage[tage ? i : 7 + i] = p.ganz(a.at(i), element(i), 0, 1) ? u'1' : u'0';
        } else if (k == u"Record") {
            p.ganz(w, k, 2, std::numeric_limits<int>::max());
        } else if (k == u"DatenbankID") {
            p.ganz(w, k, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        } else if (k == u"PersonNr") {
            p.ganz(w, k, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        } else if (k == u"Aufnahme" || k == u"LetzteAenderung") {
            p.datum(w, k, false);
        } else if (k == u"LetzterBenutzer") {
            p.text(w, k, breite(feld));
        } else if (neuePerson().contains(k)) {
            if (!gleich(w, neuePerson().value(k))) {
                p.scheitern(k, QStringLiteral("wird beim Anlegen nicht übernommen: eine neue Person beginnt mit "
                                              "leeren Listen, erlaubt ist nur deren Wert."));
            }
        } else {
            throw Abbruch{QStringLiteral("%1: unbekannter Schlüssel \"%2\".").arg(bezeichnung(index, p.name()), k)};
        }
    }
    return e;
}

} // namespace

QString bezeichnung(int index, const QString& name)
{
    const QString eintrag = QStringLiteral("Eintrag %1").arg(index);
    if (name.isEmpty())
        return eintrag;
    return QStringLiteral("%1 (\"%2\")").arg(eintrag, Anzeige::ohneSteuerzeichen(name));
}

Pruefung pruefen(const QByteArray& json)
{
    Pruefung pruefung;
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        pruefung.fehler = QStringLiteral("Die Eingabe ist kein gültiges JSON: %1 (bei Zeichen %2).")
                              .arg(systemfehler::text(fehler))
                              .arg(fehler.offset);
        return pruefung;
    }
    if (!dokument.isArray()) {
        pruefung.fehler = QStringLiteral("Die Eingabe ist keine Liste (JSON-Array) von Personen.");
        return pruefung;
    }
    const QJsonArray liste = dokument.array();
    try {
        for (int i = 0; i < liste.size(); ++i)
            pruefung.eintraege.push_back(eintragPruefen(i, liste.at(i)));
    } catch (const Abbruch& abbruch) {
        pruefung.eintraege.clear();
        pruefung.fehler = abbruch.text;
    }
    return pruefung;
}

} // namespace PersonenImport
