#include "Testdatenbank.h"

#include "absences/Tageszaehlung.h"
#include "calendar/Feiertage.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/DemoDatenbank.h"
#include "core/Kodierung.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Tageszaehlung::Art;
using Tageszaehlung::Grundlage;

namespace {

QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

// A person whose working days are the nine-character pattern: Sunday … Saturday, half Saturday, half Sunday.
PersonDatensatz personMit(const QString& muster)
{
    PersonDatensatz p;
    for (std::size_t i = 0; i < 7; ++i)
        p.Arbeitstage[i] = muster.at(static_cast<qsizetype>(i)) == u'1' ? 1 : 0;
    p.Halbtag = {quint8(muster.at(7) == u'1' ? 1 : 0), quint8(muster.at(8) == u'1' ? 1 : 0)};
    return p;
}

const QString MontagBisFreitag = u"011111000"_s;
// Monday to Saturday, Saturday counts half.
const QString HalberSamstag = u"011111110"_s;

// A placeholder for "the count field stays as it is".
const QString Unveraendert = u"<unverändert>"_s;

} // namespace

class TestTageszaehlung : public QObject
{
    Q_OBJECT

    FesterArbeitsplatz m_arbeitsplatz{u"PC-A"_s, u"anna"_s};

private slots:
    // The week of Monday 3 June 2024 to Sunday 9 June 2024, and its neighbours.
    void zaehlen_data()
    {
        QTest::addColumn<QString>("muster"); // empty: no person of that name
        QTest::addColumn<QList<QDate>>("feiertage");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<double>("benoetigtMit"); // BenoetigteTage, days off taken into account
        QTest::addColumn<double>("benoetigtOhne");
        QTest::addColumn<int>("krankMit"); // AusgefalleneArbeitstage
        QTest::addColumn<int>("krankOhne");
        QTest::addColumn<int>("ohneFeiertage");

        const QList<QDate> keine;
        QTest::newRow("Freitag bis Montag")
            << MontagBisFreitag << keine << d("07.06.2024") << d("10.06.2024") << 2.0 << 4.0 << 2 << 4 << 4;
        QTest::newRow("Woche mit halbem Samstag")
            << HalberSamstag << keine << d("03.06.2024") << d("09.06.2024") << 5.5 << 7.0 << 6 << 7 << 7;
        QTest::newRow("Feiertag am Mittwoch") << MontagBisFreitag << QList<QDate>{d("05.06.2024")} << d("03.06.2024")
                                              << d("09.06.2024") << 4.0 << 6.0 << 4 << 6 << 6;
        QTest::newRow("Feiertag am freien Samstag") << MontagBisFreitag << QList<QDate>{d("08.06.2024")}
                                                    << d("03.06.2024") << d("09.06.2024") << 5.0 << 6.0 << 5 << 6 << 6;
        QTest::newRow("Ende vor Beginn") << MontagBisFreitag << keine << d("10.06.2024") << d("07.06.2024") << 0.0
                                         << 0.0 << 0 << 0 << 0;
        QTest::newRow("ein Arbeitstag") << MontagBisFreitag << keine << d("04.06.2024") << d("04.06.2024") << 1.0 << 1.0
                                        << 1 << 1 << 1;
        QTest::newRow("nur der halbe Samstag")
            << HalberSamstag << keine << d("08.06.2024") << d("08.06.2024") << 0.5 << 1.0 << 1 << 1 << 1;
        QTest::newRow("halber Sonntag") << u"111111101"_s << keine << d("03.06.2024") << d("09.06.2024") << 6.5 << 7.0
                                        << 7 << 7 << 7;
        // The half-day box stays ticked when Saturday is unticked: Saturday is a day off.
        QTest::newRow("Halbtag ohne Samstag")
            << u"011111010"_s << keine << d("03.06.2024") << d("09.06.2024") << 5.0 << 7.0 << 5 << 7 << 7;
        QTest::newRow("unbekannte Person") << QString() << QList<QDate>{d("05.06.2024")} << d("03.06.2024")
                                           << d("09.06.2024") << 0.0 << 6.0 << 6 << 6 << 6;
        QTest::newRow("über den Jahreswechsel") << MontagBisFreitag << QList<QDate>{d("01.01.2025")} << d("30.12.2024")
                                                << d("05.01.2025") << 4.0 << 6.0 << 4 << 6 << 6;
    }
    void zaehlen()
    {
        QFETCH(QString, muster);
        QFETCH(QList<QDate>, feiertage);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(double, benoetigtMit);
        QFETCH(double, benoetigtOhne);
        QFETCH(int, krankMit);
        QFETCH(int, krankOhne);
        QFETCH(int, ohneFeiertage);

        const PersonDatensatz person = muster.isEmpty() ? PersonDatensatz() : personMit(muster);
        const Grundlage g =
            Grundlage::aus(QSet<QDate>(feiertage.begin(), feiertage.end()), muster.isEmpty() ? nullptr : &person);
        QCOMPARE(Tageszaehlung::BenoetigteTage(von, bis, g, true), benoetigtMit);
        QCOMPARE(Tageszaehlung::BenoetigteTage(von, bis, g, false), benoetigtOhne);
        QCOMPARE(Tageszaehlung::AusgefalleneArbeitstage(von, bis, g, true), krankMit);
        QCOMPARE(Tageszaehlung::AusgefalleneArbeitstage(von, bis, g, false), krankOhne);
        QCOMPARE(Tageszaehlung::TageOhneFeiertage(von, bis, g), ohneFeiertage);
    }

    void alsText_data()
    {
        QTest::addColumn<double>("tage");
        QTest::addColumn<QString>("text");
        QTest::newRow("halber Tag") << 5.5 << u"5,5"_s;
        QTest::newRow("ganze Tage") << 3.0 << u"3"_s;
        QTest::newRow("null") << 0.0 << u"0"_s;
        QTest::newRow("nur ein halber") << 0.5 << u"0,5"_s;
        QTest::newRow("ohne Exponent") << 250.0 << u"250"_s;
        QTest::newRow("ohne Tausenderpunkt") << 1234.5 << u"1234,5"_s;
        QTest::newRow("aus der Datei (float)") << double(2.5F) << u"2,5"_s;
    }
    void alsText()
    {
        QFETCH(double, tage);
        QFETCH(QString, text);
        QCOMPARE(Tageszaehlung::alsText(tage), text);
    }

    void fuellregeln_data()
    {
        QTest::addColumn<bool>("ende"); // which field changed
        QTest::addColumn<Art>("art");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<bool>("automatisch");
        QTest::addColumn<bool>("laden");
        QTest::addColumn<QString>("ergebnis");

        const QDate x = d("03.06.2024");
        const QDate y = d("07.06.2024");
        const QDate leer;
        const Art a = Art::Antrag;
        const Art k = Art::Krankmeldung;
        // Start field of a request: runs whatever the option says.
        QTest::newRow("Antrag Beginn: beide leer") << false << a << leer << leer << true << false << QString();
        QTest::newRow("Antrag Beginn: nur Beginn, Option aus") << false << a << x << leer << false << false << u"1"_s;
        QTest::newRow("Antrag Beginn: beide gesetzt") << false << a << x << y << true << false << Unveraendert;
        QTest::newRow("Antrag Beginn: nur Ende") << false << a << leer << y << true << false << Unveraendert;
        QTest::newRow("Antrag Beginn: beim Laden") << false << a << x << leer << true << true << Unveraendert;
        // Start field of a sick note: only with the option.
        QTest::newRow("Krank Beginn: nur Beginn") << false << k << x << leer << true << false << u"1"_s;
        QTest::newRow("Krank Beginn: beide leer") << false << k << leer << leer << true << false << QString();
        QTest::newRow("Krank Beginn: Option aus") << false << k << x << leer << false << false << Unveraendert;
        QTest::newRow("Krank Beginn: beide gesetzt") << false << k << x << y << true << false << Unveraendert;
        // End fields: only with the option and not while loading.
        QTest::newRow("Antrag Ende: beide gesetzt") << true << a << x << y << true << false << u"7,5"_s;
        QTest::newRow("Antrag Ende: nur Ende") << true << a << leer << y << true << false << u"1"_s;
        QTest::newRow("Antrag Ende: nur Beginn") << true << a << x << leer << true << false << u"1"_s;
        QTest::newRow("Antrag Ende: beide leer") << true << a << leer << leer << true << false << QString();
        QTest::newRow("Antrag Ende: Option aus") << true << a << x << y << false << false << Unveraendert;
        QTest::newRow("Antrag Ende: beim Laden") << true << a << x << y << true << true << Unveraendert;
        QTest::newRow("Krank Ende: beide gesetzt") << true << k << x << y << true << false << u"7,5"_s;
        QTest::newRow("Krank Ende: nur Ende") << true << k << leer << y << true << false << QString();
        QTest::newRow("Krank Ende: nur Beginn") << true << k << x << leer << true << false << QString();
        QTest::newRow("Krank Ende: Option aus") << true << k << x << y << false << false << Unveraendert;
    }
    void fuellregeln()
    {
        QFETCH(bool, ende);
        QFETCH(Art, art);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(bool, automatisch);
        QFETCH(bool, laden);
        QFETCH(QString, ergebnis);

        int gezaehlt = 0;
        const auto zaehlen = [&] {
            ++gezaehlt;
            return u"7,5"_s;
        };
        const std::optional<QString> text =
            ende ? Tageszaehlung::nachEndeAenderung(art, von, bis, automatisch, laden, zaehlen)
                 : Tageszaehlung::nachBeginnAenderung(art, von, bis, automatisch, laden);
        QCOMPARE(text.value_or(Unveraendert), ergebnis);
        QCOMPARE(text.has_value() && text->isNull(), ergebnis.isNull());
        // The count is asked for only when it is written.
        QCOMPARE(gezaehlt, ergebnis == u"7,5"_s ? 1 : 0);
    }

    // Counting from the file gives what the pure functions give on the same header and person.
    void ausDateiWieRein()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(u"demo.upd"_s);
        const DemoDatenbank::Inhalt inhalt = DemoDatenbank::erzeugen(30, 3, 2026);
        QString fehler;
        QVERIFY2(DemoDatenbank::dateiSchreiben(pfad, inhalt, &fehler), qPrintable(fehler));
        const QSet<QDate> feiertage = Feiertage::geltende(inhalt.kopf);
        QVERIFY(feiertage.contains(d("03.04.2026")));

        const QList<std::pair<QDate, QDate>> spannen = {
            {d("01.01.2026"), d("31.12.2026")}, {d("30.03.2026"), d("12.04.2026")}, {d("02.05.2026"), d("02.05.2026")}};
        QSet<double> verschiedene;
        for (const PersonDatensatz& person : inhalt.personen) {
            DatenZugriff zugriff(pfad, m_arbeitsplatz);
            QVERIFY(zugriff.DatenbankOeffnen().ok());
            const std::optional<Grundlage> gelesen = Grundlage::lesen(zugriff, Crypto::Klartext(person.Name));
            QVERIFY(gelesen.has_value());
            QVERIFY(!zugriff.istOffen());
            QVERIFY(gelesen->personGefunden);
            const Grundlage rein = Grundlage::aus(feiertage, &person);
            for (const auto& [von, bis] : spannen) {
                for (bool beachten : {true, false}) {
                    QCOMPARE(Tageszaehlung::BenoetigteTage(von, bis, *gelesen, beachten),
                             Tageszaehlung::BenoetigteTage(von, bis, rein, beachten));
                    QCOMPARE(Tageszaehlung::AusgefalleneArbeitstage(von, bis, *gelesen, beachten),
                             Tageszaehlung::AusgefalleneArbeitstage(von, bis, rein, beachten));
                }
            }
            verschiedene.insert(Tageszaehlung::BenoetigteTage(spannen[0].first, spannen[0].second, rein, true));
        }
        // The persons differ, so a wrong person would have shown.
        QVERIFY(verschiedene.size() > 1);
    }

    // A small file: who is found, which holidays count.
    void ausKleinerDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deaktiviert");
        QTest::addColumn<double>("benoetigt");
        QTest::addColumn<int>("krank");

        // The first of two records with the same name counts.
        QTest::newRow("erster Treffer") << u"Meier, Anna"_s << false << 4.0 << 4;
        // The holiday stored with a time of day on Saturday is no holiday.
        QTest::newRow("halber Samstag") << u"Schulz, Uwe"_s << false << 4.5 << 5;
        QTest::newRow("Feiertage abgeschaltet") << u"Schulz, Uwe"_s << true << 5.5 << 6;
        QTest::newRow("Groß- und Kleinschreibung") << u"meier, anna"_s << false << 0.0 << 6;
        QTest::newRow("Blank davor") << u" Meier, Anna"_s << false << 0.0 << 6;
    }
    void ausKleinerDatei()
    {
        QFETCH(QString, name);
        QFETCH(bool, deaktiviert);
        QFETCH(double, benoetigt);
        QFETCH(int, krank);

        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(u"klein.upd"_s);
        const QList<testdatenbank::Person> personen = {
            {u"Meier, Anna"_s, {}, {}}, {u"Schulz, Uwe"_s, {}, {}}, {u"Meier, Anna"_s, {}, {}}};
        QVERIFY(testdatenbank::erstellen(pfad, personen));
        QVERIFY(testdatenbank::kopfAendern(pfad, [&](KopfDatensatz& kopf) {
            kopf.Feiertage[0] = kodierung::datum(2024, 6, 5);
            kopf.Feiertage[1] = kodierung::datum(2024, 6, 8, 12, 0);
            kopf.AdminOptionen[Feiertage::AdminDeaktiviert] = deaktiviert ? 1 : 0;
        }));
        {
            DatenZugriff zugriff(pfad, m_arbeitsplatz);
            QVERIFY(zugriff.DatenbankOeffnen().ok());
            const QStringList muster = {MontagBisFreitag, HalberSamstag, HalberSamstag};
            for (int satz = 2; satz <= 4; ++satz) {
                QVERIFY(zugriff.PersonLesen(satz));
                const PersonDatensatz p = personMit(muster.at(satz - 2));
                zugriff.person().Arbeitstage = p.Arbeitstage;
                zugriff.person().Halbtag = p.Halbtag;
                QVERIFY(zugriff.PersonSchreiben(satz));
            }
        }

        DatenZugriff zugriff(pfad, m_arbeitsplatz);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const std::optional<Grundlage> g = Grundlage::lesen(zugriff, name);
        QVERIFY(g.has_value());
        QVERIFY(!zugriff.istOffen());
        QCOMPARE(g->personGefunden, benoetigt > 0);
        QCOMPARE(Tageszaehlung::BenoetigteTage(d("03.06.2024"), d("09.06.2024"), *g, true), benoetigt);
        QCOMPARE(Tageszaehlung::AusgefalleneArbeitstage(d("03.06.2024"), d("09.06.2024"), *g, true), krank);
    }

    void lesenOhneOffeneDatei()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"klein.upd"_s);
        const QList<testdatenbank::Person> personen = {{u"Meier, Anna"_s, {}, {}}};
        QVERIFY(testdatenbank::erstellen(pfad, personen));
        DatenZugriff zugriff(pfad, m_arbeitsplatz);
        QVERIFY(!Grundlage::lesen(zugriff, u"Meier, Anna"_s).has_value());
        QVERIFY(!zugriff.Fehlerbeschreibung().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTageszaehlung)
#include "tst_tageszaehlung.moc"
