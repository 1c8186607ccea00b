#include "Testdatenbank.h"

#include "absences/Eintragslisten.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"

#include <QTemporaryDir>
#include <QtTest>

using Eintragslisten::Art;
using Eintragslisten::Eintrag;

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Eintrag krank(const QDate& von, const QString& grund, double tage = 1, bool quittiert = false)
{
    return {von, von, {grund}, tage, {quittiert}};
}

} // namespace

class TestEintragslisten : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void zeileUndZurueck_data();
    void zeileUndZurueck();
    void eintragRueckt_data();
    void eintragRueckt();
    void dienstreiseBehaeltZahlung();
    void roteListeVerdichtetAuchUngezeigte();
    void roteListeSperreImKern_data();
    void roteListeSperreImKern();
    void roteListeEintragVonLogin();
    void texteWieGespeichert();
    void stufeFehlt_data();
    void stufeFehlt();

private:
    Eintragslisten::Gespeichert speichern(Art art, int index, const Eintrag& e, const QString& name = {});
    std::vector<Eintrag> laden(Art art);
    template <class F> void person(F f) { QVERIFY(testdatenbank::personAendern(m_datei, 2, f)); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_datei;
    std::unique_ptr<FesterArbeitsplatz> m_platz;
    std::unique_ptr<DatenZugriff> m_z;
    FesteUhr m_uhr{kodierung::datum(2026, 12, 13, 9, 0)};
};

void TestEintragslisten::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_datei = m_dir->filePath(QStringLiteral("firma.upd"));
    QVERIFY(testdatenbank::erstellen(m_datei, {{QStringLiteral("Berg, Anna"), {}, {}}}));
    m_platz = std::make_unique<FesterArbeitsplatz>(QStringLiteral("PC"), QStringLiteral("anna"));
    m_z = std::make_unique<DatenZugriff>(m_datei, *m_platz);
    m_z->StufeSetzen(8);
}

Eintragslisten::Gespeichert TestEintragslisten::speichern(Art art, int index, const Eintrag& e, const QString& name)
{
    m_z->DatenbankOeffnen();
    return Eintragslisten::Speichern(*m_z, art, name.isEmpty() ? QStringLiteral("Berg, Anna") : name, index, e, m_uhr,
                                     QStringLiteral("ANNA"));
}

std::vector<Eintrag> TestEintragslisten::laden(Art art)
{
    m_z->DatenbankOeffnen();
    return Eintragslisten::Laden(*m_z, art, QStringLiteral("Berg, Anna")).eintraege;
}

void TestEintragslisten::zeileUndZurueck_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<Eintrag>("eintrag");
    QTest::addColumn<QStringList>("zeile");
    const QDate a(2026, 3, 2);
    const QDate b(2026, 3, 4);
    QTest::newRow("Krankenschein") << int(Art::Krankenschein) << Eintrag{a, b, {QStringLiteral("Grippe")}, 2.5, {true}}
                                   << QStringList{"4", "02.03.2026", "04.03.2026", "2,5", "Grippe", "Ja"};
    QTest::newRow("Fortbildung") << int(Art::Fortbildung)
                                 << Eintrag{a, b, {"Excel", "Köln", "Firma", "mit Zertifikat"}, 480, {}}
                                 << QStringList{"4",    "02.03.2026", "04.03.2026", "Excel",
                                                "Köln", "Firma",      "480",        "mit Zertifikat"};
    QTest::newRow("Dienstreise") << int(Art::Dienstreise) << Eintrag{a, b, {"Messe", "Essen"}, 99.5, {false}}
                                 << QStringList{"4", "02.03.2026", "04.03.2026", "Messe", "Essen", "99,5", "Nein"};
    QTest::newRow("Rote Liste") << int(Art::RoteListe)
                                << Eintrag{a, QDate(), {"CHEF", "Warnung", "zu spät"}, 0, {false, true}}
                                << QStringList{"4", "02.03.2026", "", "CHEF", "Warnung", "zu spät", "Nein", "Ja"};
}

void TestEintragslisten::zeileUndZurueck()
{
    QFETCH(int, art);
    QFETCH(Eintrag, eintrag);
    QFETCH(QStringList, zeile);
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art(art));
    QCOMPARE(b.zeile(4, eintrag), zeile);
    QCOMPARE(b.ausZeile(zeile), eintrag);
    QCOMPARE(int(b.spalten.size()), int(zeile.size()));
}

void TestEintragslisten::eintragRueckt_data()
{
    QTest::addColumn<int>("vorhanden");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("leeren");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("Zeile 25 wird Eintrag 4") << 3 << 24 << false << QStringList{"K1", "K2", "K3", "neu"};
    QTest::newRow("Eintrag 2 von fünf entfernt") << 5 << 1 << true << QStringList{"K1", "K3", "K4", "K5"};
    QTest::newRow("letzter Eintrag geändert") << 30 << 29 << false << [] {
        QStringList l;
        for (int i = 1; i < 30; ++i)
            l << QStringLiteral("K%1").arg(i);
        return l << QStringLiteral("neu");
    }();
}

void TestEintragslisten::eintragRueckt()
{
    QFETCH(int, vorhanden);
    QFETCH(int, index);
    QFETCH(bool, leeren);
    QFETCH(QStringList, danach);
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art::Krankenschein);
    person([&](PersonDatensatz& p) {
        for (int i = 0; i < vorhanden; ++i)
            b.schreiben(p, i, krank(QDate(2026, 1, 1).addDays(i), QStringLiteral("K%1").arg(i + 1)));
    });
    const Eintrag e =
        leeren ? Eintrag{{}, {}, {QString()}, 0, {false}} : krank(QDate(2026, 6, 1), QStringLiteral("neu"));
    QVERIFY(speichern(Art::Krankenschein, index, e).ok());
    const std::vector<Eintrag> liste = laden(Art::Krankenschein);
    QCOMPARE(int(liste.size()), 30);
    QStringList gruende;
    for (const Eintrag& x : liste) {
        if (!x.von.isNull())
            gruende << x.texte.value(0);
    }
    QCOMPARE(gruende, danach);
    // Everything after the stored entries is empty.
    for (std::size_t i = std::size_t(danach.size()); i < liste.size(); ++i)
        QCOMPARE(liste[i], (Eintrag{{}, {}, {QString()}, 0, {false}}));
}

void TestEintragslisten::dienstreiseBehaeltZahlung()
{
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art::Dienstreise);
    person([&](PersonDatensatz& p) {
        b.schreiben(p, 0, {QDate(2026, 2, 1), QDate(2026, 2, 2), {"eins", "A"}, 10, {true}});
        b.schreiben(p, 1, {QDate(2026, 3, 1), QDate(2026, 3, 2), {"zwei", "B"}, 20, {false}});
        b.schreiben(p, 2, {QDate(2026, 4, 1), QDate(2026, 4, 2), {"drei", "C"}, 30, {true}});
        p.DienstreiseZusatz[2] = QStringLiteral("alt");
    });
    // Removing trip 1: the page empties the fields and chooses "Kosten übernimmt Firma".
    QVERIFY(speichern(Art::Dienstreise, 0, {{}, {}, {QString(), QString()}, 0, {true}}).ok());
    const std::vector<Eintrag> l = laden(Art::Dienstreise);
    QCOMPARE(l[0].texte.value(0), QStringLiteral("zwei"));
    QCOMPARE(l[0].schalter, std::vector<bool>{false});
    QCOMPARE(l[1].texte.value(0), QStringLiteral("drei"));
    QCOMPARE(l[1].schalter, std::vector<bool>{true});
    QVERIFY(l[2].von.isNull());
    QCOMPARE(l[2].schalter, std::vector<bool>{true});
    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 2);
    QCOMPARE(p.DienstreiseZusatz[2].trimmed(), QString());
}

void TestEintragslisten::roteListeVerdichtetAuchUngezeigte()
{
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art::RoteListe);
    person([&](PersonDatensatz& p) {
        b.schreiben(p, 0, {QDate(2026, 1, 5), {}, {"A", "Warnung", "eins"}, 0, {false, true}});
        // Entries 11 to 20 are never shown, but they move up too.
        b.schreiben(p, 15, {QDate(2026, 2, 5), {}, {"B", "Mahnung", "zwei"}, 0, {true, false}});
    });
    QCOMPARE(int(laden(Art::RoteListe).size()), 10);
    QVERIFY(speichern(Art::RoteListe, 0, {QDate(2026, 1, 5), {}, {"A", "Verweis", "eins"}, 0, {false, true}}).ok());
    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 2);
    const Eintrag zweiter = b.lesen(p, 1);
    QCOMPARE(zweiter.texte.value(2), QStringLiteral("zwei"));
    QCOMPARE(zweiter.schalter, (std::vector<bool>{true, false}));
    // The freed entry 16 reads "not automatic, editable".
    QCOMPARE(b.lesen(p, 15).schalter, (std::vector<bool>{false, true}));
    QVERIFY(b.lesen(p, 15).von.isNull());
}

void TestEintragslisten::roteListeSperreImKern_data()
{
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Stufe 7") << 7 << false;
    QTest::newRow("Stufe 8") << 8 << true;
}

void TestEintragslisten::roteListeSperreImKern()
{
    QFETCH(int, stufe);
    QFETCH(bool, ok);
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art::RoteListe);
    person([&](PersonDatensatz& p) {
        b.schreiben(p, 0, {QDate(2026, 1, 5), {}, {"A", "Warnung", "gesperrt"}, 0, {false, false}});
    });
    const QByteArray vorher = inhalt(m_datei);
    m_z->StufeSetzen(stufe);
    // Even when a page lets the lock be lifted, only level 8 may store over a locked entry.
    const auto g = speichern(Art::RoteListe, 0, {QDate(2026, 1, 5), {}, {"A", "Warnung", "frei"}, 0, {false, true}});
    QCOMPARE(g.ok(), ok);
    if (!ok) {
        QCOMPARE(m_z->Fehlerbeschreibung(), QStringLiteral("Dieser Datensatz kann nicht bearbeitet werden."));
        QCOMPARE(inhalt(m_datei), vorher);
    } else {
        QCOMPARE(laden(Art::RoteListe)[0].texte.value(2), QStringLiteral("frei"));
    }
}

void TestEintragslisten::roteListeEintragVonLogin()
{
    QVERIFY(testdatenbank::kopfAendern(m_datei, [](KopfDatensatz& k) { k.AdminOptionen[2] = 1; }));
    QVERIFY(speichern(Art::RoteListe, 0, {QDate(2026, 1, 5), {}, {"  ", "Warnung", ""}, 0, {false, true}}).ok());
    QCOMPARE(laden(Art::RoteListe)[0].texte.value(0), QStringLiteral("ANNA"));
    // A name typed in stays.
    QVERIFY(speichern(Art::RoteListe, 0, {QDate(2026, 1, 5), {}, {"Chefin", "Warnung", ""}, 0, {false, true}}).ok());
    QCOMPARE(laden(Art::RoteListe)[0].texte.value(0), QStringLiteral("Chefin"));
}

void TestEintragslisten::texteWieGespeichert()
{
    QVERIFY(speichern(Art::Krankenschein, 0, krank(QDate(2026, 1, 2), QStringLiteral("  Grippe  "))).ok());
    QVERIFY(speichern(Art::Fortbildung, 0, {QDate(2026, 1, 2), {}, {" Kurs ", "", "", ""}, 0, {}}).ok());
    QVERIFY(speichern(Art::RoteListe, 0, {QDate(2026, 1, 2), {}, {"A", QString(40, u'x'), ""}, 0, {false, true}}).ok());
    const PersonDatensatz p = testdatenbank::personLesen(m_datei, 2);
    // Sick notes and the red list are scrambled and trimmed, trainings stay as typed.
    QCOMPARE(p.KrankGrund[0].trimmed(), Crypto::Verschluesseln(QStringLiteral("Grippe")));
    QCOMPARE(p.FortbildungGrund[0].trimmed(), QStringLiteral("Kurs"));
    QVERIFY(p.FortbildungGrund[0].startsWith(QStringLiteral(" Kurs")));
    QCOMPARE(laden(Art::Fortbildung)[0].texte.value(0), QStringLiteral(" Kurs"));
    QCOMPARE(Crypto::Klartext(p.RoteListeArt[0]), QString(30, u'x'));
    QCOMPARE(Crypto::Klartext(p.LetzterBenutzer), QStringLiteral("ANNA"));
    QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(m_datei).LetzterBenutzer), QStringLiteral("ANNA"));
}

void TestEintragslisten::stufeFehlt_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("stufe");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Krankenschein 3") << int(Art::Krankenschein) << 3 << false;
    QTest::newRow("Krankenschein 4") << int(Art::Krankenschein) << 4 << true;
    QTest::newRow("Fortbildung 3") << int(Art::Fortbildung) << 3 << false;
    QTest::newRow("Dienstreise 4") << int(Art::Dienstreise) << 4 << true;
    QTest::newRow("Rote Liste 4") << int(Art::RoteListe) << 4 << false;
    QTest::newRow("Rote Liste 5") << int(Art::RoteListe) << 5 << true;
}

void TestEintragslisten::stufeFehlt()
{
    QFETCH(int, art);
    QFETCH(int, stufe);
    QFETCH(bool, ok);
    const Eintragslisten::Beschreibung& b = Eintragslisten::beschreibung(Art(art));
    Eintrag e{QDate(2026, 1, 2), QDate(2026, 1, 2), {}, 1, b.freieSchalter};
    for (std::size_t i = 0; i < b.texte.size(); ++i)
        e.texte << QStringLiteral("T");
    const QByteArray vorher = inhalt(m_datei);
    m_z->StufeSetzen(stufe);
    QCOMPARE(speichern(Art(art), 0, e).ok(), ok);
    if (!ok) {
        QVERIFY(m_z->Fehlerbeschreibung().startsWith(QStringLiteral("Keine Berechtigung")));
        QCOMPARE(inhalt(m_datei), vorher);
    }
}

QTEST_GUILESS_MAIN(TestEintragslisten)
#include "tst_eintragslisten.moc"
