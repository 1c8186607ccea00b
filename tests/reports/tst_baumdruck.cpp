#include "reports/Baumdruck.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Knoten = std::vector<Druckknoten>;

// A vacation entry of record 2 (key prefix "3-i") with its three children.
void urlaub(Knoten& k, int i, const QString& von, const QString& bis, bool markiert = true,
            std::array<bool, 3> kinder = {true, true, true})
{
    const QString n = u"3-"_s + QString::number(i);
    k.push_back({n + u"Ur"_s, u"Urlaubsantrag (%1)"_s.arg(i + 1), markiert});
    k.push_back({n + u"BeginnU"_s, u"Beginn "_s + von, kinder[0]});
    k.push_back({n + u"EndeU"_s, bis.isEmpty() ? u"keine Ende definiert"_s : u"Ende    "_s + bis, kinder[1]});
    k.push_back({n + u"TageU"_s, u"Tage: 5"_s, kinder[2]});
}

void fortbildung(Knoten& k, int i, const QString& von, const QString& bis)
{
    const QString n = u"3-"_s + QString::number(i);
    k.push_back({n + u"Fo"_s, u"Fortbildung (%1)"_s.arg(i + 1), true});
    k.push_back({n + u"BeginnFo"_s, u"Beginn "_s + von, true});
    k.push_back({n + u"EndeFo"_s, u"Ende    "_s + bis, true});
    k.push_back({n + u"GrundFo"_s, u"Kurs"_s, true});
}

QStringList zeilen(const Dokument& d)
{
    return d.text().split(u'\n');
}

// Monday to Friday.
Tageszaehlung::Grundlage buero()
{
    Tageszaehlung::Grundlage g;
    g.personGefunden = true;
    g.arbeitstage = {0, 1, 1, 1, 1, 1, 0};
    return g;
}

// The row of `name` in the first table of `d`.
QString zeile(const Dokument& d, const QString& name)
{
    for (const QString& z : zeilen(d)) {
        if (z.startsWith(name.rightJustified(25, u' ')) || z.startsWith(name))
            return z;
    }
    return {};
}

} // namespace

class TestBaumdruck : public QObject
{
    Q_OBJECT

private slots:
    void listeDruecktNurMarkiertes();
    void listeJedePersonAufEigenerSeite();
    void listeOhneMarkierung();
    void tabelleSeitenProMonat_data();
    void tabelleSeitenProMonat();
    void tabelleCodesUndArbeitstage();
    void tabelleLangerName();
};

void TestBaumdruck::listeDruecktNurMarkiertes()
{
    Knoten k;
    k.push_back({{}, u"Krause, Tim"_s, true});
    k.push_back({u"3Ges"_s, u"Urlaubsanspruch"_s, true});
    k.push_back({u"3Ges1"_s, u"Gesamt: 30"_s, true});
    k.push_back({u"3Ges2"_s, u"verwendet: 5"_s, false});
    k.push_back({u"3Ges3"_s, u"Resturlaub: 25"_s, true});
    urlaub(k, 0, u"02.03.2026"_s, u"06.03.2026"_s, true, {true, true, false});
    urlaub(k, 1, u"01.07.2026"_s, u"03.07.2026"_s, true, {false, false, false}); // heading only
    urlaub(k, 2, u"01.08.2026"_s, u"03.08.2026"_s, false);                       // nothing
    k.push_back({u"3Zz"_s, u"Unbekannt"_s, true});
    k.push_back({{}, u"Lang, Uwe"_s, false}); // unchecked: neither name nor entries
    urlaub(k, 0, u"02.03.2026"_s, u"06.03.2026"_s);
    k.push_back({{}, u"Meier, Eva"_s, true});
    k.push_back({u"5X"_s, u"keine Einträge gefunden"_s, true});

    const Dokument d = Baumdruck::BaumDrucken(k, 2026, false);
    const QStringList erwartet = {
        u""_s,
        u" Übersicht 2026"_s,
        u""_s,
        u"    Krause, Tim"_s,
        u""_s,
        u"      Urlaubsanspruch"_s,
        u"        »   Gesamt: 30  Resturlaub: 25"_s,
        u""_s,
        u"      Urlaubsantrag (1)"_s,
        u"        »   Beginn 02.03.2026  Ende    06.03.2026"_s,
        u""_s,
        u"      Urlaubsantrag (2)"_s,
        u"    3Zz »»» Fehler: Schlüssel kann nicht zugeordnet werden!"_s,
        u""_s,
        u"    Meier, Eva"_s,
        u""_s,
        u"      » keine Eintäge vorhanden"_s,
        u""_s,
        u"TAVINOR – Abwesenheitsplanung – www.tavinor.de"_s,
        u""_s,
    };
    QCOMPARE(zeilen(d), erwartet);
    QVERIFY(!d.text().contains(u'\f'));

    // Sizes, weights and colours of heading, person, entry and the error line.
    auto formatVon = [&](const QString& text) {
        const qsizetype stelle = d.text().indexOf(text);
        for (const Dokument::Lauf& l : d.laeufe()) {
            if (stelle >= l.anfang && stelle < l.anfang + l.laenge)
                return l.format;
        }
        return Dokument::Format{};
    };
    QCOMPARE(formatVon(u" Übersicht"_s).groesse, 16);
    QVERIFY(formatVon(u" Übersicht"_s).fett);
    QCOMPARE(formatVon(u"Krause"_s).groesse, 12);
    QVERIFY(formatVon(u"Krause"_s).fett);
    QCOMPARE(formatVon(u"Urlaubsantrag (1)"_s).groesse, 10);
    QVERIFY(!formatVon(u"Urlaubsantrag (1)"_s).fett);
    QCOMPARE(formatVon(u"3Zz"_s).groesse, 6);
    QCOMPARE(formatVon(u"3Zz"_s).farbe, 0x0000FF);
    QVERIFY(formatVon(u"Urlaubsantrag (1)"_s).schrift == Dokument::Schrift::Arial);
    QCOMPARE(formatVon(u"www.tavinor"_s).groesse, 5);
}

void TestBaumdruck::listeJedePersonAufEigenerSeite()
{
    Knoten k;
    for (const QString& name : {u"A, Anna"_s, u"B, Ben"_s, u"C, Cem"_s}) {
        k.push_back({{}, name, true});
        urlaub(k, 0, u"02.03.2026"_s, u"06.03.2026"_s);
    }
    k.push_back({{}, u"D, Dora"_s, false});
    const QString getrennt = Baumdruck::BaumDrucken(k, 2026, true).text();
    QCOMPARE(getrennt.count(u'\f'), 2);
    const QStringList seiten = getrennt.split(u'\f');
    for (const QString& seite : seiten)
        QVERIFY2(seite.contains(u" Übersicht 2026"_s), qPrintable(seite));
    QVERIFY(seiten[1].contains(u"B, Ben"_s) && !seiten[1].contains(u"A, Anna"_s));
    QVERIFY(!getrennt.contains(u"D, Dora"_s));
    QCOMPARE(Baumdruck::BaumDrucken(k, 2026, false).text().count(u'\f'), 0);
}

void TestBaumdruck::listeOhneMarkierung()
{
    Knoten k;
    k.push_back({{}, u"A, Anna"_s, false});
    urlaub(k, 0, u"02.03.2026"_s, u"06.03.2026"_s);
    QCOMPARE(
        zeilen(Baumdruck::BaumDrucken(k, 2025, false)),
        (QStringList{u""_s, u" Übersicht 2025"_s, u""_s, u"TAVINOR – Abwesenheitsplanung – www.tavinor.de"_s, u""_s}));
}

void TestBaumdruck::tabelleSeitenProMonat_data()
{
    QTest::addColumn<bool>("neueSeite");
    QTest::addColumn<int>("umbrueche");
    QTest::newRow("jeden Monat auf neue Seite") << true << 2;
    QTest::newRow("fortlaufend") << false << 0;
}

void TestBaumdruck::tabelleSeitenProMonat()
{
    QFETCH(bool, neueSeite);
    QFETCH(int, umbrueche);
    Knoten k;
    k.push_back({{}, u"A, Anna"_s, true});
    Baumdruck::Tabellenwahl w;
    w.jahr = 2026;
    w.monatVon = 3;
    w.monatBis = 5;
    w.jedenMonatNeueSeite = neueSeite;
    w.heute = QDate(2026, 12, 13);
    const QString text = Baumdruck::MonatstabelleDrucken(k, w, [](int) { return buero(); }).text();
    QCOMPARE(text.count(u'\f'), umbrueche);
    QCOMPARE(text.count(u" Übersicht 2026"_s), 3);
    QVERIFY(text.contains(u" März / 2026"_s) && text.contains(u" April / 2026"_s) && text.contains(u" Mai / 2026"_s));
    QVERIFY(text.contains(u"  Stand: 13.12.2026"_s));
    QCOMPARE(text.count(u"  Legende"_s), 3);
    // April has 30 days: the day line ends with "|30|".
    const QString rand(25, u' ');
    QVERIFY(text.contains(rand + u"|01|02|03|04|05|06|07|08|09|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|"
                                 u"28|29|30|\n"_s));
    QVERIFY(text.contains(rand + u" Mi Do Fr Sa So Mo"_s)); // April 2026 starts on a Wednesday
}

void TestBaumdruck::tabelleCodesUndArbeitstage()
{
    Knoten k;
    k.push_back({{}, u"A, Anna"_s, true});
    urlaub(k, 0, u"02.03.2026"_s, u"09.03.2026"_s);      // Monday to Monday: the weekend stays empty
    fortbildung(k, 1, u"04.03.2026"_s, u"04.03.2026"_s); // training wins over vacation
    urlaub(k, 2, u"16.03.2026"_s, u"17.03.2026"_s, true, {false, false, true}); // no date node checked
    urlaub(k, 3, u"20.03.2026"_s, u"20.03.2026"_s, false);                      // entry unchecked
    urlaub(k, 4, u"24.03.2026"_s, {});                                          // no end: the start day alone
    k.push_back({u"3-5Sp"_s, u"Urlaubsperre (6)"_s, true});
    k.push_back({u"3-5BeginnS"_s, u"gültig von 26.03.2026"_s, true});
    k.push_back({u"3-5BisS"_s, u"gültig bis 27.03.2026"_s, false}); // one date node is enough
    k.push_back({u"3-6SpA"_s, u"allgemeine Urlaubsperre"_s, true});
    k.push_back({u"3-6BeginnSA"_s, u"gültig von 30.03.2026"_s, true});
    k.push_back({u"3-6BisSA"_s, u"gültig bis 30.03.2026"_s, true});
    k.push_back({{}, u"B, Ben"_s, false});
    urlaub(k, 0, u"02.03.2026"_s, u"09.03.2026"_s);

    Baumdruck::Tabellenwahl w;
    w.jahr = 2026;
    w.monatVon = 3;
    w.monatBis = 3;
    w.heute = QDate(2026, 12, 13);
    QList<int> gefragt;
    const Dokument d = Baumdruck::MonatstabelleDrucken(k, w, [&](int satz) {
        gefragt << satz;
        return buero();
    });
    QCOMPARE(gefragt, QList<int>{2});
    const QString a = zeile(d, u"A, Anna"_s);
    QCOMPARE(a.size(), 25 + 31 * 3 + 1);
    QVERIFY(zeile(d, u"B, Ben"_s).isEmpty());
    auto code = [&](int tag) { return a.mid(25 + (tag - 1) * 3, 3); };
    const QMap<int, QString> erwartet = {{1, u"|  "_s},  {2, u"|Ur"_s},  {3, u"|Ur"_s},  {4, u"|Fo"_s},
                                         {6, u"|Ur"_s},  {7, u"|  "_s},  {8, u"|  "_s},  {9, u"|Ur"_s},
                                         {10, u"|  "_s}, {16, u"|  "_s}, {20, u"|  "_s}, {24, u"|Ur"_s},
                                         {25, u"|  "_s}, {26, u"|Sp"_s}, {27, u"|Sp"_s}, {30, u"|S+"_s}};
    for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
        QVERIFY2(code(it.key()) == it.value(), qPrintable(u"Tag %1: %2"_s.arg(it.key()).arg(code(it.key()))));
    QVERIFY(a.endsWith(u"|  |"_s));
}

void TestBaumdruck::tabelleLangerName()
{
    Knoten k;
    const QString lang = u"Müller-Lüdenscheidt, Eva"_s + u"-Maria"_s; // 31 characters
    k.push_back({{}, lang, true});
    k.push_back({{}, u"Ott, Udo"_s, true});
    Baumdruck::Tabellenwahl w;
    w.jahr = 2026;
    w.monatVon = 2;
    w.monatBis = 2;
    const Dokument d = Baumdruck::MonatstabelleDrucken(k, w, [](int) { return Tageszaehlung::Grundlage{}; });
    QVERIFY(!zeile(d, lang.left(22) + u"..."_s).isEmpty());
    QVERIFY(!zeile(d, u"                 Ott, Udo|"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestBaumdruck)
#include "tst_baumdruck.moc"
