#include "Kontendatei.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/LoginZustand.h"
#include "core/Uhr.h"
#include "users/Konten.h"
#include "users/Rechte.h"
#include "users/Stufen.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

Rechte::Optionen optionen(std::initializer_list<int> gesetzt)
{
    Rechte::Optionen o{};
    for (int i : gesetzt)
        o[static_cast<std::size_t>(i)] = 1;
    return o;
}

const QString Zeitschlosstext =
    u"Diese Datenbank kann nur zwischen 6:00 und 16:00 Uhr bearbeitet bzw. geöffnet werden."_s;

} // namespace

class TestRechte : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString m_pfad;
    FesterArbeitsplatz m_platz{u"PC1"_s, u"ich"_s};

private slots:
    void init() { m_pfad = m_ordner.filePath(u"rechte.upd"_s); }

    void zeitschloss_data()
    {
        QTest::addColumn<bool>("gesetzt");
        QTest::addColumn<QTime>("zeit");
        QTest::addColumn<bool>("offen");

        QTest::newRow("05:59") << true << QTime(5, 59, 59) << false;
        QTest::newRow("06:00") << true << QTime(6, 0) << true;
        QTest::newRow("15:59") << true << QTime(15, 59, 59) << true;
        QTest::newRow("16:00") << true << QTime(16, 0) << false;
        QTest::newRow("Mitternacht") << true << QTime(0, 0) << false;
        QTest::newRow("ohne Zeitschloss nachts") << false << QTime(23, 30) << true;
    }

    // The administrator is locked out as anybody else, and the login does not get through either.
    void zeitschloss()
    {
        QFETCH(bool, gesetzt);
        QFETCH(QTime, zeit);
        QFETCH(bool, offen);

        QVERIFY(kontendatei::erstellen(m_pfad, {{0, u"Anna"_s, u"eins"_s, 3, false}}, u"Chef"_s, u"x"_s));
        QVERIFY(testdatenbank::kopfAendern(m_pfad, [&](KopfDatensatz& k) { k.AdminOptionen[1] = gesetzt ? 1 : 0; }));
        const FesteUhr uhr(kodierung::datum(QDate(2026, 3, 2), zeit));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};

        const Rechte::Oeffnung o = Rechte::DatenbankOeffnen(zugriff, uhr);
        QCOMPARE(o.ok, offen);
        QCOMPARE(zugriff.istOffen(), offen);
        QCOMPARE(zugriff.AktuelleStufe(), offen ? 10 : -2);
        if (!offen) {
            QVERIFY(o.meldung);
            QCOMPARE(o.meldung->text, Zeitschlosstext);
            QCOMPARE(o.meldung->titel, u"Zeitschloss aktiviert"_s);
            QCOMPARE(o.meldung->art, Meldung::Art::Information);
        }
        zugriff.DatenbankSchliessen();

        const Konten::Ergebnis login =
            Konten::LoginPruefen(zugriff, uhr, u"anna"_s, u"eins"_s, Konten::LoginModus::Benutzer);
        QCOMPARE(login.ok, offen);
        QCOMPARE(zugriff.AktuelleStufe(), offen ? 10 : -2);
        QCOMPARE(login.meldung.has_value(), !offen);
    }

    void freigaben_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("persoenlich");
        QTest::addColumn<Rechte::Optionen>("optionen");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<bool>("frei");

        const auto ohne = optionen({});
        QTest::newRow("Stufe 5: Rote Liste Übernehmen") << 5 << false << ohne << u"Rote Liste Übernehmen"_s << true;
        QTest::newRow("Stufe 5: Sperre aufheben") << 5 << false << ohne << u"Rote Liste Sperre aufheben"_s << false;
        QTest::newRow("Stufe 8: Sperre aufheben") << 8 << false << ohne << u"Rote Liste Sperre aufheben"_s << true;
        QTest::newRow("Stufe 4: Rote Liste") << 4 << false << ohne << u"Rote Liste Übernehmen"_s << false;
        QTest::newRow("Stufe 1: Admin Login") << 1 << false << ohne << u"cmd_AdminLogin"_s << true;
        QTest::newRow("Stufe 1: Urlaub Übernehmen") << 1 << false << ohne << u"cmd_Save_Urlaub"_s << false;
        QTest::newRow("Stufe 2: Urlaub Übernehmen") << 2 << false << ohne << u"cmd_Save_Urlaub"_s << true;
        QTest::newRow("Stufe 2: genehmigt") << 2 << false << ohne << u"genehmigt"_s << true;
        QTest::newRow("Stufe 5, Option 4: genehmigt") << 5 << false << optionen({4}) << u"genehmigt"_s << false;
        QTest::newRow("Stufe 6, Option 4: genehmigt") << 6 << false << optionen({4}) << u"genehmigt"_s << true;
        QTest::newRow("Stufe 1: Überstunden") << 1 << false << ohne << u"Verwaltung der Überstunden"_s << false;
        QTest::newRow("Stufe 1, Option 10: Überstunden")
            << 1 << false << optionen({10}) << u"Verwaltung der Überstunden"_s << true;
        QTest::newRow("Stufe 0, Option 10: Überstunden")
            << 0 << false << optionen({10}) << u"Verwaltung der Überstunden"_s << false;
        QTest::newRow("Stufe 5, Option 10: verbuchen") << 5 << false << optionen({10}) << u"Überstunden verbuchen"_s
                                                       << false;
        QTest::newRow("Stufe 6: verbuchen") << 6 << false << ohne << u"Überstunden verbuchen"_s << true;
        QTest::newRow("Stufe 3: Termin Übernehmen") << 3 << false << ohne << u"Termin Übernehmen"_s << true;
        QTest::newRow("Stufe 6: Personaldaten") << 6 << false << ohne << u"cmd_AendernSpeichern"_s << true;
        QTest::newRow("Stufe 5: Personaldaten") << 5 << true << ohne << u"cmd_AendernSpeichern"_s << false;
        QTest::newRow("Stufe 6: Person Entfernen") << 6 << true << ohne << u"Person Entfernen"_s << false;
        QTest::newRow("Stufe 7: alle Personen Rücksetzen")
            << 7 << true << ohne << u"alle Personen Rücksetzen"_s << true;
        QTest::newRow("Stufe 5 ohne Einsicht: Jubilare") << 5 << false << ohne << u"Jubilare und Geburtstag"_s << false;
        QTest::newRow("Stufe 1 mit Einsicht: Jubilare") << 1 << true << ohne << u"Jubilare und Geburtstag"_s << true;
        QTest::newRow("ohne Einsicht: Namenssortierung")
            << 8 << false << ohne << u"Option_NamenSortierung(1)"_s << false;
        QTest::newRow("Administrator: Sperre aufheben")
            << 10 << false << optionen({4}) << u"Rote Liste Sperre aufheben"_s << true;
        QTest::newRow("Administrator, Option 4: genehmigt") << 10 << false << optionen({4}) << u"genehmigt"_s << true;
        QTest::newRow("fehlgeschlagene Prüfung mit Einsicht")
            << 0 << true << ohne << u"Jubilare und Geburtstag"_s << false;
    }

    void freigaben()
    {
        QFETCH(int, stufe);
        QFETCH(bool, persoenlich);
        QFETCH(Rechte::Optionen, optionen);
        QFETCH(QString, funktion);
        QFETCH(bool, frei);

        const QMap<QString, bool> f = Rechte::Freigaben({stufe, u"X"_s, persoenlich}, optionen);
        QVERIFY2(f.contains(funktion), qPrintable(funktion));
        QCOMPARE(f.value(funktion), frei);
    }

    void noetigeStufen_data()
    {
        QTest::addColumn<Rechte::Optionen>("optionen");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<int>("stufe");
        const auto ohne = optionen({});
        QTest::newRow("Urlaub") << ohne << u"cmd_Save_Urlaub"_s << 2;
        QTest::newRow("Termine") << ohne << u"Termin Übernehmen"_s << 3;
        QTest::newRow("Krankmeldung") << ohne << u"Krankmeldung Übernehmen"_s << 4;
        QTest::newRow("Rote Liste") << ohne << u"Rote Liste Übernehmen"_s << 5;
        QTest::newRow("Person anlegen") << ohne << u"cmd_NeuSpeichern"_s << 6;
        QTest::newRow("Überstunden") << ohne << u"Verwaltung der Überstunden"_s << 4;
        QTest::newRow("Überstunden, Option 10") << optionen({10}) << u"Verwaltung der Überstunden"_s << 1;
        QTest::newRow("verbuchen, Option 10") << optionen({10}) << u"Überstunden verbuchen"_s << 6;
        QTest::newRow("genehmigt, Option 4") << optionen({4}) << u"genehmigt"_s << 6;
        QTest::newRow("Sperre aufheben") << ohne << u"Rote Liste Sperre aufheben"_s << 8;
    }

    // The level a function needs is the least one the enabling table lets through, with every option set
    // as given: one below it is refused.
    void noetigeStufen()
    {
        QFETCH(Rechte::Optionen, optionen);
        QFETCH(QString, funktion);
        QFETCH(int, stufe);
        const QMap<QString, int> stufen = Rechte::NoetigeStufen(optionen);
        QCOMPARE(stufen.value(funktion, -1), stufe);
        QVERIFY(Rechte::Freigaben({stufe, u"X"_s, false}, optionen).value(funktion));
        QVERIFY(!Rechte::Freigaben({stufe - 1, u"X"_s, false}, optionen).value(funktion));
    }

    // Every level includes the one below it; below level 1 nothing is enabled, the administrator everything.
    void stufenBauenAufeinanderAuf()
    {
        const std::array<Rechte::Optionen, 3> varianten = {optionen({}), optionen({4, 10}), optionen({1, 7, 9})};
        for (const Rechte::Optionen& o : varianten) {
            for (bool p : {false, true}) {
                QMap<QString, bool> vorher = Rechte::Freigaben({0, u"X"_s, p}, o);
                for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
                    QVERIFY2(!it.value(), qPrintable(it.key()));
                for (int stufe : {1, 2, 3, 4, 5, 6, 7, 8, 10}) {
                    const QMap<QString, bool> jetzt = Rechte::Freigaben({stufe, u"X"_s, p}, o);
                    QCOMPARE(jetzt.keys(), vorher.keys());
                    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
                        QVERIFY2(!it.value() || jetzt.value(it.key()), qPrintable(it.key()));
                    vorher = jetzt;
                }
                for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
                    QVERIFY2(it.value(), qPrintable(it.key()));
            }
        }
    }

    void sichtbarkeit()
    {
        QVERIFY(Rechte::EinstellungenSichtbar(1, optionen({})));
        QVERIFY(!Rechte::EinstellungenSichtbar(8, optionen({9})));
        QVERIFY(Rechte::EinstellungenSichtbar(10, optionen({9})));
        QVERIFY(Rechte::BezeichnungAendernSichtbar(optionen({9})));
        QVERIFY(!Rechte::BezeichnungAendernSichtbar(optionen({7})));
    }

    // Another workstation changes the description after this one read the header: the settings are
    // written on the header as it is in the file, and the reserved flags stay as they were.
    void einstellungenSpeichernLiestKopfNeu()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, {}, u"Chef"_s, u"x"_s));
        QVERIFY(testdatenbank::kopfAendern(m_pfad, [](KopfDatensatz& k) {
            k.AdminOptionen[3] = 1;
            k.AdminOptionen[15] = 7;
        }));
        const FesteUhr uhr(kodierung::datum(2026, 3, 2, 9, 30));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        QVERIFY(Rechte::DatenbankOeffnen(zugriff, uhr).ok);
        zugriff.DatenbankSchliessen();
        QVERIFY(testdatenbank::kopfAendern(m_pfad, [](KopfDatensatz& k) { k.Bezeichnung = u"Anderswo"_s; }));

        std::array<bool, Rechte::AnzahlEinstellungen> werte{};
        werte[1] = true;
        werte[10] = true;
        QVERIFY(Rechte::AdminEinstellungenSpeichern(zugriff, uhr, werte).ok);

        const KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(kodierung::trimmen(k.Bezeichnung), u"Anderswo"_s);
        QCOMPARE(k.AdminOptionen[1], 1);
        QCOMPARE(k.AdminOptionen[3], 0);
        QCOMPARE(k.AdminOptionen[10], 1);
        QCOMPARE(k.AdminOptionen[15], 7);
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"CHEF"_s);
    }

    void stufenErlaeuterung_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QList<int>>("hell");

        QTest::newRow("0: nichts") << 0 << QList<int>{};
        QTest::newRow("3") << 3 << QList<int>{1, 2, 3};
        QTest::newRow("8") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("10: alle") << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10};
    }

    void stufenErlaeuterung()
    {
        QFETCH(int, stufe);
        QFETCH(QList<int>, hell);

        const auto zeilen = Stufen::Aktuell(stufe);
        QCOMPARE(zeilen.has_value(), stufe > 0);
        if (!zeilen)
            return;
        QList<int> lit;
        for (std::size_t i = 0; i < zeilen->size(); ++i) {
            const Stufen::Erlaeuterung& e = Stufen::erlaeuterungen()[i];
            QVERIFY(e.text.startsWith(QString::number(e.stufe) + u" = "_s));
            if ((*zeilen)[i])
                lit.append(e.stufe);
        }
        QCOMPARE(lit, hell);
    }
};

QTEST_GUILESS_MAIN(TestRechte)
#include "tst_rechte.moc"
