#include "Auswertungsdatei.h"
#include "Testanmeldung.h"

#include "reports/Adressbuch.h"

#include "core/Arbeitsplatz.h"

#include <QTemporaryDir>

#include <QTest>
#include <optional>

using auswertungsdatei::tag;

namespace {

// Key, text, checked, and the text of the parent node.
struct Erwartet
{
    QString schluessel;
    QString text;
    bool markiert;
    QString eltern;
};

// The printout line by line: size, "fett" and colour of a line's text, "|", the text; an empty line is empty.
QStringList zeilen(const Dokument& d)
{
    QStringList z{QString()};
    for (const Dokument::Lauf& lauf : d.laeufe()) {
        const QList<QStringView> teile = d.text(lauf).split(u'\n');
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (i > 0)
                z.append(QString());
            if (teile[i].isEmpty())
                continue;
            if (z.last().isEmpty()) {
                const Dokument::Format& f = lauf.format;
                z.last() = QString::number(f.groesse) + (f.fett ? QStringLiteral(" fett") : QString()) +
                           (f.unterstrichen ? QStringLiteral(" unterstrichen") : QString()) +
                           (f.farbe == 0xFF0000   ? QStringLiteral(" blau")
                            : f.farbe == 0x0000FF ? QStringLiteral(" rot")
                            : f.farbe == 0        ? QString()
                                                  : QStringLiteral(" farbe %1").arg(f.farbe, 0, 16)) +
                           u'|';
            }
            z.last() += teile[i];
        }
    }
    if (z.last().isEmpty())
        z.removeLast();
    return z;
}

QStringList fuss()
{
    Dokument d;
    DruckfussSchreiben(d);
    return zeilen(d);
}

} // namespace

class TestAdressbuch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void knoten();
    void keinePersonen_data();
    void keinePersonen();
    void verweigert_data();
    void verweigert();
    void druck_data();
    void druck();

private:
    // Built with a login that may see personal data; nothing when the file did not open or stayed open.
    std::optional<Adressbuch::Baum> baum(const QString& datei)
    {
        DatenZugriff z(m_ordner.filePath(datei), m_arbeitsplatz);
        if (!z.DatenbankOeffnen().ok())
            return std::nullopt;
        testanmeldung::als(z, 6);
        auto b = Adressbuch::AdressbuchErstellen(z);
        if (z.istOffen())
            return std::nullopt;
        return b;
    }

    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{QStringLiteral("PC-A"), QStringLiteral("anna")};
};

void TestAdressbuch::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    PersonDatensatz krause = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    krause.DatenbankID = 4711;
    krause.PersonNr = 12;
    krause.Stammdaten[1] = Crypto::Verschluesseln(QStringLiteral("P-100"));
    krause.Stammdaten[2] = Crypto::Verschluesseln(QStringLiteral("Hauptstraße 5"));
    krause.Stammdaten[3] = Crypto::Verschluesseln(QStringLiteral("10115"));
    krause.Stammdaten[4] = Crypto::Verschluesseln(QStringLiteral("  Berlin   "));
    krause.Stammdaten[9] = Crypto::Verschluesseln(QStringLiteral("030 1234"));
    krause.Stammdaten[10] = Crypto::Verschluesseln(QStringLiteral("0170 555"));
    krause.Email = Crypto::Verschluesseln(QStringLiteral("tim@example.org"));
    krause.Geburtstag = tag(1980, 3, 14);
    krause.Aufnahme = tag(2010, 1, 4);

    // Nothing but the name; the town is blanks only, which counts as blank.
    PersonDatensatz leer = auswertungsdatei::person(QStringLiteral("Leer, Lea"));
    leer.DatenbankID = 4711;
    leer.PersonNr = 13;
    leer.Stammdaten[4] = Crypto::Verschluesseln(QStringLiteral("   "));
    leer.Geburtstag = kodierung::leeresDatum();
    leer.Aufnahme = kodierung::leeresDatum();

    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("adressen.upd")), auswertungsdatei::kopf(),
                                        {krause, leer}));
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("leer.upd")), auswertungsdatei::kopf(), {}));
    // A header slot filled up to the length that still means no person.
    QFile lang(m_ordner.filePath(QStringLiteral("leer-lang.upd")));
    QVERIFY(QFile::copy(m_ordner.filePath(QStringLiteral("leer.upd")), lang.fileName()));
    QVERIFY(lang.resize(Adressbuch::LaengeOhnePersonen));
}

void TestAdressbuch::knoten()
{
    const auto gebaut = baum(QStringLiteral("adressen.upd"));
    QVERIFY(gebaut && gebaut->ok && gebaut->mitMarkierung);
    const QString k = QStringLiteral("Krause, Tim");
    const QString l = QStringLiteral("Leer, Lea");
    // Keys carry the record number: Krause is record 2, Leer record 3.
    const QList<Erwartet> erwartet = {
        {{}, k, true, {}},
        {"2PN", "Personaldaten", false, k},
        {"2PNu", "Personalnummer: P-100", false, "Personaldaten"},
        {"2Auf", "Aufnahmedatum: 04.01.2010", false, "Personaldaten"},
        {"2ID", "Datensatz ID: 4711-12", false, "Personaldaten"},
        {"2Ad", "Adresse", true, k},
        {"2Ad1", "Straße: Hauptstraße 5", true, "Adresse"},
        {"2Ad2", "PLZ: 10115", true, "Adresse"},
        {"2Ad3", "Ort: Berlin", true, "Adresse"},
        {"2Tele", "Telefonnummern", true, k},
        {"2Tele1", "Telefonnummer 1: 030 1234", true, "Telefonnummern"},
        {"2Tele2", "Telefonnummer 2: 0170 555", true, "Telefonnummern"},
        {"2Email", "Email: tim@example.org", true, "Telefonnummern"},
        {"2Geb", "Geburtstag", true, k},
        {"2Gebu", "Geburtstag: 14.03.1980", true, "Geburtstag"},
        {{}, l, true, {}},
        {"3PN", "Personaldaten", false, l},
        {"3PNu", "Personalnummer: ", false, "Personaldaten"},
        {"3Auf", "Aufnahmedatum: ", false, "Personaldaten"},
        {"3ID", "Datensatz ID: 4711-13", false, "Personaldaten"},
        {"3Ad", "Adresse", true, l},
        {"3Ad1", "Straße: ", false, "Adresse"},
        {"3Ad2", "PLZ: ", false, "Adresse"},
        {"3Ad3", "Ort: ", false, "Adresse"},
        {"3Tele", "Telefonnummern", true, l},
        {"3Tele1", "Telefonnummer 1: ", false, "Telefonnummern"},
        {"3Tele2", "Telefonnummer 2: ", false, "Telefonnummern"},
        {"3Email", "Email: ", false, "Telefonnummern"},
        {"3Geb", "Geburtstag", true, l},
        {"3Gebu", "unbekannt", false, "Geburtstag"},
    };
    const auto& knoten = gebaut->knoten;
    QCOMPARE(knoten.size(), std::size_t(erwartet.size()));
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        const Adressbuch::Knoten& n = knoten[static_cast<std::size_t>(i)];
        const Erwartet& e = erwartet[i];
        const QString eltern = n.eltern < 0 ? QString() : knoten[static_cast<std::size_t>(n.eltern)].text;
        QVERIFY2(n.eltern < i, qPrintable(n.text));
        QCOMPARE(n.schluessel, e.schluessel);
        QCOMPARE(n.text, e.text);
        QCOMPARE(n.markiert, e.markiert);
        QCOMPARE(eltern, e.eltern);
    }
}

void TestAdressbuch::keinePersonen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("nur der Kopf") << "leer.upd";
    QTest::newRow("Kopf bis zur Grenze") << "leer-lang.upd";
}

void TestAdressbuch::keinePersonen()
{
    QFETCH(QString, datei);
    const auto gebaut = baum(datei);
    QVERIFY(gebaut);
    QVERIFY(!gebaut->mitMarkierung);
    QCOMPARE(gebaut->knoten.size(), std::size_t(1));
    QCOMPARE(gebaut->knoten.front().text, QStringLiteral("keine Daten vorhanden"));
    QCOMPARE(gebaut->knoten.front().eltern, -1);
}

void TestAdressbuch::verweigert_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("persoenlich");
    QTest::addColumn<bool>("oeffnen");
    QTest::addColumn<QString>("grund");

    const QString einsicht =
        QStringLiteral("Keine Berechtigung: diese Aktion erfordert die Einsicht in persönliche Daten.");
    QTest::newRow("niemand angemeldet") << -1 << false << true << einsicht;
    QTest::newRow("Stufe 8 ohne Einsicht") << 8 << false << true << einsicht;
    // A login that claims the permission without a level is no login.
    QTest::newRow("Einsicht ohne Stufe") << 0 << true << true << einsicht;
    QTest::newRow("Datei nicht geöffnet") << 6 << true << false << QStringLiteral("Die Datenbank ist nicht geöffnet.");
}

void TestAdressbuch::verweigert()
{
    QFETCH(int, stufe);
    QFETCH(bool, persoenlich);
    QFETCH(bool, oeffnen);
    QFETCH(QString, grund);

    DatenZugriff z(m_ordner.filePath(QStringLiteral("adressen.upd")), m_arbeitsplatz);
    if (oeffnen)
        QVERIFY(z.DatenbankOeffnen().ok());
    z.login() = {stufe, QStringLiteral("PRUEFER"), persoenlich};
    QVERIFY(!Adressbuch::AdressbuchErstellen(z));
    QCOMPARE(z.Fehlerbeschreibung(), grund);
    QVERIFY(!z.istOffen());
}

void TestAdressbuch::druck_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("aenderungen");
    QTest::addColumn<QStringList>("erwartet");

    // Changes of the fresh tree: "+key" checks a node, "-key" unchecks it, "-" alone the person Krause,
    // "!key" inserts an unknown node before Leer.
    const QStringList kopf = {"", "16 fett| Adressbuch"};
    const QString krause = QStringLiteral("12 fett|    Krause, Tim");
    const QString leer = QStringLiteral("12 fett|    Leer, Lea");
    const QStringList krauseFrisch = {
        "",
        krause,
        "",
        "10 blau|      Adresse",
        "10 blau|        »   Straße: Hauptstraße 5  PLZ: 10115  Ort: Berlin",
        "",
        "10 blau|      Telefonnummern",
        "10 blau|        »   Telefonnummer 1: 030 1234  Telefonnummer 2: 0170 555  Email: tim@example.org",
        "",
        "10 blau|      Geburtstag",
        "10 blau|        »   Geburtstag: 14.03.1980",
    };
    // Blank address and telephone items and the unknown birthday are unchecked: the groups print alone.
    const QStringList leerFrisch = {
        "", leer, "", "10 blau|      Adresse", "", "10 blau|      Telefonnummern", "", "10 blau|      Geburtstag",
    };

    QTest::newRow("frisch gebaut") << QStringLiteral("adressen.upd") << QStringList()
                                   << kopf + krauseFrisch + leerFrisch + fuss();
    QStringList personaldaten =
        kopf + QStringList{"", krause, "", "10 blau|      Personaldaten",
                           "10 blau|        »   Personalnummer: P-100  Aufnahmedatum: 04.01.2010  "
                           "Datensatz ID: 4711-12"};
    personaldaten += krauseFrisch.mid(2);
    QTest::newRow("Personaldaten markiert")
        << QStringLiteral("adressen.upd") << QStringList{"+2PN", "+2PNu", "+2Auf", "+2ID"}
        << personaldaten + leerFrisch + fuss();
    QTest::newRow("Gruppe ohne Posten") << QStringLiteral("adressen.upd") << QStringList{"+2PN"}
                                        << kopf + QStringList{"", krause, "", "10 blau|      Personaldaten"} +
                                               krauseFrisch.mid(2) + leerFrisch + fuss();
    QStringList ohneAdresse = krauseFrisch;
    ohneAdresse.remove(2, 3);
    QTest::newRow("Posten unter nicht markierter Gruppe")
        << QStringLiteral("adressen.upd") << QStringList{"-2Ad", "+2PNu"} << kopf + ohneAdresse + leerFrisch + fuss();
    QTest::newRow("Person nicht markiert")
        << QStringLiteral("adressen.upd") << QStringList{"-"} << kopf + leerFrisch + fuss();
    QTest::newRow("unbekannt markiert") << QStringLiteral("adressen.upd") << QStringList{"-", "+3Gebu"}
                                        << kopf + leerFrisch + QStringList{"10 blau|        »   unbekannt"} + fuss();
    QTest::newRow("unbekannter Schlüssel")
        << QStringLiteral("adressen.upd") << QStringList{"!2Xy"}
        << kopf + krauseFrisch + QStringList{"6 rot|    2Xy »» Fehler: Schlüssel kann nicht zugeordnet werden!"} +
               leerFrisch + fuss();
    // The one node of an empty file has no check box: heading and footer only.
    QTest::newRow("keine Daten") << QStringLiteral("leer.upd") << QStringList() << kopf + fuss();
}

void TestAdressbuch::druck()
{
    QFETCH(QString, datei);
    QFETCH(QStringList, aenderungen);
    QFETCH(QStringList, erwartet);

    const auto gebaut = baum(datei);
    QVERIFY(gebaut);
    std::vector<Druckknoten> knoten;
    for (const Adressbuch::Knoten& k : gebaut->knoten)
        knoten.push_back({k.schluessel, k.text, k.markiert});
    for (const QString& a : aenderungen) {
        const QString schluessel = a.mid(1);
        if (a.startsWith(u'!')) {
            const auto leer =
                std::find_if(knoten.begin(), knoten.end(), [](const Druckknoten& k) { return k.text == u"Leer, Lea"; });
            knoten.insert(leer, {schluessel, QStringLiteral("?"), true});
            continue;
        }
        const auto it = std::find_if(knoten.begin(), knoten.end(), [&](const Druckknoten& k) {
            return schluessel.isEmpty() ? k.text == u"Krause, Tim" : k.schluessel == schluessel;
        });
        QVERIFY2(it != knoten.end(), qPrintable(a));
        it->markiert = a.startsWith(u'+');
    }
    QCOMPARE(zeilen(Adressbuch::AuswahlDrucken(knoten)), erwartet);
}

QTEST_GUILESS_MAIN(TestAdressbuch)
#include "tst_adressbuch.moc"
