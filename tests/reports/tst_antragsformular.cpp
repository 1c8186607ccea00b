#include "Auswertungsdatei.h"
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "reports/Antragsformular.h"

#include <QTemporaryDir>
#include <QTest>

using Antragsformular::Art;
using Antragsformular::Ergebnis;
using auswertungsdatei::tag;

Q_DECLARE_METATYPE(Antragsformular::Art)

namespace {

constexpr int Jahr = 2026;

Antragsformular::Optionen alles(int grenze = 9)
{
    Antragsformular::Optionen o;
    o.jahr = Jahr;
    o.personalnummer = o.gesamturlaub = o.resturlaub = o.antraege = o.gesamttage = true;
    o.antraegeBis = grenze;
    return o;
}

void antrag(PersonDatensatz& p, std::size_t i, const QDateTime& von, const QDateTime& bis, float tage)
{
    p.UrlaubVon[i] = von;
    p.UrlaubBis[i] = bis;
    p.UrlaubTage[i] = tage;
}

// Rows filled, in order; a gap shows as an empty text before a filled one.
QStringList zeilen(const Antragsformular::Inhalt& f)
{
    QStringList z;
    int letzte = -1;
    for (int i = 0; i < Antragsformular::Zeilen; ++i) {
        if (!f.zeitraum[static_cast<std::size_t>(i)].isEmpty())
            letzte = i;
    }
    for (int i = 0; i <= letzte; ++i)
        z << f.zeitraum[static_cast<std::size_t>(i)] + u'|' + f.tage[static_cast<std::size_t>(i)];
    return z;
}

} // namespace

class TestAntragsformular : public QObject
{
    Q_OBJECT

private slots:
    void gesamttage_data();
    void gesamttage();
    void antragsgrenzen_data();
    void antragsgrenzen();
    void genehmigteAusfiltern_data();
    void genehmigteAusfiltern();
    void kennzahlenJeArt_data();
    void kennzahlenJeArt();
    void ohneHaekchenBleibtLeer();
    void einePersonAusDerDatei();
    void allePersonenInDateireihenfolge();
    void dateiOhnePersonen_data();
    void dateiOhnePersonen();
    void ohneAnmeldung();

private:
    QString datei(const QString& name) const { return m_ordner.filePath(name); }
    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{QStringLiteral("PC-A"), QStringLiteral("anna")};
};

void TestAntragsformular::gesamttage_data()
{
    QTest::addColumn<QList<float>>("tage");
    QTest::addColumn<QStringList>("zellen");
    QTest::addColumn<QString>("summe");
    QTest::newRow("halbe Tage ergeben ganze") << QList<float>{2.5F, 2.5F} << QStringList{"2,5", "2,5"} << "5";
    QTest::newRow("ein halber Tag") << QList<float>{0.5F} << QStringList{"0,5"} << "0,5";
    QTest::newRow("Zehntel ohne Rundungsrest") << QList<float>{0.1F, 0.2F} << QStringList{"0,1", "0,2"} << "0,3";
    QTest::newRow("ganze Tage") << QList<float>{10.0F, 3.0F} << QStringList{"10", "3"} << "13";
    // Listed requests of zero days leave the total cell empty.
    QTest::newRow("null Tage") << QList<float>{0.0F} << QStringList{"0"} << "";
}

void TestAntragsformular::gesamttage()
{
    QFETCH(QList<float>, tage);
    QFETCH(QStringList, zellen);
    QFETCH(QString, summe);
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    for (qsizetype i = 0; i < tage.size(); ++i) {
        const QDateTime von = tag(Jahr, 3 + static_cast<int>(i), 2);
        antrag(p, static_cast<std::size_t>(i), von, von.addDays(4), tage.at(i));
    }
    for (const Art art : {Art::Einzeln, Art::AllePersonen}) {
        const Antragsformular::Inhalt f = Antragsformular::fuellen(p, alles(), art);
        QStringList gezeigt;
        for (qsizetype i = 0; i < tage.size(); ++i)
            gezeigt << f.tage[static_cast<std::size_t>(i)];
        QCOMPARE(gezeigt, zellen);
        QCOMPARE(f.gesamttage, summe);
    }
    Antragsformular::Optionen ohneSumme = alles();
    ohneSumme.gesamttage = false;
    QCOMPARE(Antragsformular::fuellen(p, ohneSumme, Art::Einzeln).gesamttage, QString());
}

void TestAntragsformular::antragsgrenzen_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<int>("vorjahr"); // leading entries in the year before
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("ersteZeile");

    const QString januar = QStringLiteral("von 05.01.2026 bis 07.01.2026|3");
    // Twelve requests of the year: eight rows at most, the ninth stays for a hand-written one.
    QTest::newRow("Grenze 9, einzeln") << Art::Einzeln << 9 << 0 << 8 << januar;
    QTest::newRow("Grenze 9, alle") << Art::AllePersonen << 9 << 0 << 8 << januar;
    QTest::newRow("Grenze 3, einzeln") << Art::Einzeln << 3 << 0 << 3 << januar;
    QTest::newRow("Grenze 3, alle") << Art::AllePersonen << 3 << 0 << 3 << januar;
    QTest::newRow("Grenze 1") << Art::Einzeln << 1 << 0 << 1 << januar;
    // Printing everybody counts positions: three old entries use up the limit of three.
    QTest::newRow("Vorjahr vorn, alle") << Art::AllePersonen << 3 << 3 << 0 << QString();
    QTest::newRow("Vorjahr vorn, einzeln") << Art::Einzeln << 3 << 3 << 3 << januar;
    QTest::newRow("Vorjahr vorn, alle, Grenze 5") << Art::AllePersonen << 5 << 3 << 2 << januar;
}

void TestAntragsformular::antragsgrenzen()
{
    QFETCH(Art, art);
    QFETCH(int, grenze);
    QFETCH(int, vorjahr);
    QFETCH(int, zeilen);
    QFETCH(QString, ersteZeile);
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    std::size_t i = 0;
    for (int v = 0; v < vorjahr; ++v, ++i)
        antrag(p, i, tag(Jahr - 1, 2 + v, 10), tag(Jahr - 1, 2 + v, 11), 2.0F);
    for (int m = 1; m <= 12; ++m, ++i)
        antrag(p, i, tag(Jahr, m, 5 - (m > 3 ? 1 : 0)), tag(Jahr, m, 7 - (m > 3 ? 1 : 0)), 3.0F);

    const Antragsformular::Inhalt f = Antragsformular::fuellen(p, alles(grenze), art);
    const QStringList z = ::zeilen(f);
    QCOMPARE(z.size(), zeilen);
    for (const QString& zeile : z)
        QVERIFY2(zeile.endsWith(QStringLiteral("|3")), qPrintable(zeile));
    QCOMPARE(f.zeitraum[0] + (f.zeitraum[0].isEmpty() ? QString() : u'|' + f.tage[0]), ersteZeile);
    QCOMPARE(f.zeitraum[8], QString());
    QCOMPARE(f.gesamttage, zeilen == 0 ? QString() : QString::number(3 * zeilen));
}

void TestAntragsformular::genehmigteAusfiltern_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<int>("grenze");
    QTest::addColumn<QStringList>("erwartet");
    const QString a = QStringLiteral("von 02.02.2026 bis 02.02.2026|1");
    const QString b = QStringLiteral("von 02.03.2026 bis 03.03.2026|2");
    const QString c = QStringLiteral("von 01.04.2026 bis 03.04.2026|3");
    const QString d = QStringLiteral("von 04.05.2026 bis 07.05.2026|4");
    QTest::newRow("ohne Filter") << Art::Einzeln << false << 9 << QStringList{a, b, c, d};
    QTest::newRow("Filter, keine Lücke") << Art::Einzeln << true << 9 << QStringList{c, d};
    QTest::newRow("Filter, alle") << Art::AllePersonen << true << 9 << QStringList{c, d};
    // Mode 0 fills up to the limit from later entries; printing everybody counts the filtered positions.
    QTest::newRow("Filter, Grenze 1, einzeln") << Art::Einzeln << true << 1 << QStringList{c};
    QTest::newRow("Filter, Grenze 3, alle") << Art::AllePersonen << true << 3 << QStringList{c};
}

void TestAntragsformular::genehmigteAusfiltern()
{
    QFETCH(Art, art);
    QFETCH(bool, filter);
    QFETCH(int, grenze);
    QFETCH(QStringList, erwartet);
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    p.Urlaubsanspruch = {30.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    antrag(p, 0, tag(Jahr, 2, 2), tag(Jahr, 2, 2), 1.0F);
    p.UrlaubGenehmigt[0] = 1;
    antrag(p, 1, tag(Jahr, 3, 2), tag(Jahr, 3, 3), 2.0F);
    p.UrlaubQuittiert[1] = 1;
    antrag(p, 2, tag(Jahr, 4, 1), tag(Jahr, 4, 3), 3.0F);
    antrag(p, 3, tag(Jahr, 5, 4), tag(Jahr, 5, 7), 4.0F);
    Antragsformular::Optionen o = alles(grenze);
    o.ohneGenehmigte = filter;
    const Antragsformular::Inhalt f = Antragsformular::fuellen(p, o, art);
    QCOMPARE(zeilen(f), erwartet);
    // The remainder counts every request of the year, approved or not.
    QCOMPARE(f.resturlaub.trimmed(), QStringLiteral("20"));
}

void TestAntragsformular::kennzahlenJeArt_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("gesamt");
    QTest::addColumn<QString>("rest");
    QTest::newRow("einzeln") << Art::Einzeln << " Krause, Tim"
                             << " 4711"
                             << " 30 Tage"
                             << " 14,5";
    QTest::newRow("alle") << Art::AllePersonen << " Krause, Tim"
                          << " 4711"
                          << "30"
                          << "14,5";
}

void TestAntragsformular::kennzahlenJeArt()
{
    QFETCH(Art, art);
    QFETCH(QString, name);
    QFETCH(QString, nummer);
    QFETCH(QString, gesamt);
    QFETCH(QString, rest);
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    p.Stammdaten[1] = Crypto::Verschluesseln(QStringLiteral("4711  "));
    p.Urlaubsanspruch = {24.0F, 2.0F, 4.0F, 9.0F, 0.0F}; // the fourth is not part of the total
    // Across the year's start: not listed for the year (it began before), but it uses days of it.
    antrag(p, 0, tag(Jahr - 1, 12, 28), tag(Jahr, 1, 3), 4.0F);
    // Across the year's end: listed and counted.
    antrag(p, 1, tag(Jahr, 12, 28), tag(Jahr + 1, 1, 3), 4.5F);
    antrag(p, 2, tag(Jahr, 6, 1), tag(Jahr, 6, 12), 7.0F);
    // Wholly in other years.
    antrag(p, 3, tag(Jahr - 1, 6, 1), tag(Jahr - 1, 6, 5), 5.0F);
    antrag(p, 4, tag(Jahr + 1, 2, 1), tag(Jahr + 1, 2, 5), 5.0F);

    const Antragsformular::Inhalt f = Antragsformular::fuellen(p, alles(), art);
    QCOMPARE(f.name, name);
    QCOMPARE(f.personalnummer, nummer);
    QCOMPARE(f.gesamturlaub, gesamt);
    QCOMPARE(f.resturlaub, rest);
    QCOMPARE(zeilen(f), (QStringList{QStringLiteral("von 28.12.2026 bis 03.01.2027|4,5"),
                                     QStringLiteral("von 01.06.2026 bis 12.06.2026|7")}));
    QCOMPARE(f.gesamttage, QStringLiteral("11,5"));
}

void TestAntragsformular::ohneHaekchenBleibtLeer()
{
    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    p.Stammdaten[1] = Crypto::Verschluesseln(QStringLiteral("4711"));
    p.Urlaubsanspruch = {30.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    antrag(p, 0, tag(Jahr, 6, 1), tag(Jahr, 6, 12), 7.0F);
    Antragsformular::Optionen o;
    o.jahr = Jahr;
    o.gesamttage = true; // without the requests there is nothing to add up
    const Antragsformular::Inhalt f = Antragsformular::fuellen(p, o, Art::Einzeln);
    QCOMPARE(f.name, QStringLiteral(" Krause, Tim"));
    QVERIFY(f.personalnummer.isEmpty() && f.gesamturlaub.isEmpty() && f.resturlaub.isEmpty());
    QVERIFY(f.gesamttage.isEmpty());
    QCOMPARE(zeilen(f), QStringList());
}

void TestAntragsformular::einePersonAusDerDatei()
{
    PersonDatensatz a = auswertungsdatei::person(QStringLiteral("Abel, Ute"));
    antrag(a, 0, tag(Jahr, 2, 2), tag(Jahr, 2, 6), 5.0F);
    PersonDatensatz b = auswertungsdatei::person(QStringLiteral("Berg, Jan"));
    b.Stammdaten[1] = Crypto::Verschluesseln(QStringLiteral("B-17"));
    b.Urlaubsanspruch = {30.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    antrag(b, 0, tag(Jahr, 8, 3), tag(Jahr, 8, 7), 5.0F);
    const QString pfad = datei(QStringLiteral("zwei.upd"));
    QVERIFY(auswertungsdatei::schreiben(pfad, auswertungsdatei::kopf(), {a, b}));

    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    testanmeldung::als(z, 1);
    Antragsformular::Inhalt f;
    QCOMPARE(Antragsformular::AntragsformularFuellen(z, QStringLiteral("Berg, Jan"), alles(), f), Ergebnis::Ok);
    QVERIFY(!z.istOffen());
    QCOMPARE(f.name, QStringLiteral(" Berg, Jan"));
    QCOMPARE(f.personalnummer, QStringLiteral(" B-17"));
    QCOMPARE(f.gesamturlaub, QStringLiteral(" 30 Tage"));
    QCOMPARE(f.resturlaub, QStringLiteral(" 25"));
    QCOMPARE(zeilen(f), QStringList{QStringLiteral("von 03.08.2026 bis 07.08.2026|5")});

    // A name that no record bears any more: the name alone.
    QVERIFY(z.DatenbankOeffnen().ok());
    QCOMPARE(Antragsformular::AntragsformularFuellen(z, QStringLiteral("Cramer, Eva"), alles(), f),
             Ergebnis::NichtGefunden);
    QVERIFY(!z.istOffen());
    QCOMPARE(f.name, QStringLiteral(" Cramer, Eva"));
    QVERIFY(f.gesamturlaub.isEmpty() && zeilen(f).isEmpty());
}

void TestAntragsformular::allePersonenInDateireihenfolge()
{
    PersonDatensatz z1 = auswertungsdatei::person(QStringLiteral("Zeller, Max"));
    z1.Urlaubsanspruch = {20.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    antrag(z1, 0, tag(Jahr, 5, 4), tag(Jahr, 5, 5), 2.0F);
    PersonDatensatz a1 = auswertungsdatei::person(QStringLiteral("Abel, Ute"));
    a1.Urlaubsanspruch = {25.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    const QString pfad = datei(QStringLiteral("alle.upd"));
    QVERIFY(auswertungsdatei::schreiben(pfad, auswertungsdatei::kopf(), {z1, a1}));

    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    testanmeldung::als(z, 1);
    std::vector<Antragsformular::Inhalt> formulare;
    QCOMPARE(Antragsformular::AntragsformulareLesen(z, alles(), formulare), Ergebnis::Ok);
    QVERIFY(!z.istOffen());
    QCOMPARE(formulare.size(), std::size_t{2});
    QCOMPARE(formulare[0].name, QStringLiteral(" Zeller, Max"));
    QCOMPARE(formulare[0].gesamturlaub, QStringLiteral("20"));
    QCOMPARE(formulare[0].resturlaub, QStringLiteral("18"));
    QCOMPARE(formulare[0].tage[0], QStringLiteral("2"));
    QCOMPARE(formulare[1].name, QStringLiteral(" Abel, Ute"));
    QCOMPARE(formulare[1].resturlaub, QStringLiteral("25"));
    QCOMPARE(zeilen(formulare[1]), QStringList());
}

void TestAntragsformular::dateiOhnePersonen_data()
{
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("nur der Kopf") << int(KopfDatensatz::Groesse) << int(Ergebnis::KeinePerson);
    QTest::newRow("10332 Bytes") << 10332 << int(Ergebnis::KeinePerson);
    // Past the limit the message stays away; the header's slot still holds no person record.
    QTest::newRow("10333 Bytes") << 10333 << int(Ergebnis::Ok);
}

void TestAntragsformular::dateiOhnePersonen()
{
    QFETCH(int, laenge);
    QFETCH(int, ergebnis);
    const QString pfad = datei(QStringLiteral("leer%1.upd").arg(laenge));
    QVERIFY(auswertungsdatei::schreiben(pfad, auswertungsdatei::kopf(), {}));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(laenge));
    }
    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    testanmeldung::als(z, 8);
    std::vector<Antragsformular::Inhalt> formulare;
    QCOMPARE(int(Antragsformular::AntragsformulareLesen(z, alles(), formulare)), ergebnis);
    QVERIFY(!z.istOffen());
    QVERIFY(formulare.empty());

    QVERIFY(z.DatenbankOeffnen().ok());
    Antragsformular::Inhalt f;
    const Ergebnis einzeln = Antragsformular::AntragsformularFuellen(z, QStringLiteral("Abel, Ute"), alles(), f);
    QCOMPARE(int(einzeln), ergebnis == int(Ergebnis::Ok) ? int(Ergebnis::NichtGefunden) : ergebnis);
    QVERIFY(!z.istOffen());
}

void TestAntragsformular::ohneAnmeldung()
{
    const QString pfad = datei(QStringLiteral("anmeldung.upd"));
    QVERIFY(auswertungsdatei::schreiben(pfad, auswertungsdatei::kopf(),
                                        {auswertungsdatei::person(QStringLiteral("Abel, Ute"))}));
    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    QCOMPARE(z.AktuelleStufe(), -1);
    std::vector<Antragsformular::Inhalt> formulare;
    QCOMPARE(Antragsformular::AntragsformulareLesen(z, alles(), formulare), Ergebnis::Fehler);
    QVERIFY(formulare.empty());
    QVERIFY(!z.istOffen());
    QVERIFY(z.Fehlerbeschreibung().contains(QStringLiteral("Keine Berechtigung")));
}

QTEST_GUILESS_MAIN(TestAntragsformular)
#include "tst_antragsformular.moc"
