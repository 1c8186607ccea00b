#include "app/HilfeModul.h"

#include <QLocale>
#include <QtTest>

using HilfeModul::Detailquelle;

class TestHilfeModul : public QObject
{
    Q_OBJECT

private slots:
    void texte_data();
    void texte();
    void heuteImKurzformat();
    void anzeige_data();
    void anzeige();
    void zuordnung_data();
    void zuordnung();
};

void TestHilfeModul::texte_data()
{
    QTest::addColumn<int>("thema");
    QTest::addColumn<QVariant>("detail");
    QTest::addColumn<QString>("deutsch");
    QTest::addColumn<QString>("englisch");

    const QVariant ohne;
    QTest::newRow("leer") << 0 << ohne << QString() << QString();
    QTest::newRow("1") << 1 << ohne << "Ort und Name der geöffneten Datenbank"
                       << "Filename of the open data base";
    QTest::newRow("16 mit Detail") << 16 << QVariant(3) << "Speichern"
                                   << "Save";
    QTest::newRow("82") << 82 << ohne << "TAVINOR beenden"
                        << "TAVINOR end";
    QTest::newRow("37 mit Anführungszeichen")
        << 37 << ohne << "vordefinierter Zeitraum zwischen \"von\" und \"bis\" in Tagen"
        << "Predefined period between \"from\" and \"to\" in days";
    QTest::newRow("5/0") << 5 << QVariant(0) << "letzte bekannte Datenbank öffnen (F2)"
                         << "opening last known data base (F2)";
    QTest::newRow("5/1") << 5 << QVariant(1) << "Datenbank auswählen"
                         << "Selecting data base";
    QTest::newRow("5 ohne") << 5 << ohne << "Datenbank auswählen"
                            << "Selecting data base";
    QTest::newRow("7/8") << 7 << QVariant(8) << "Kompatibilität zu dieser Programmversion (wenn <100% F4 drücken)"
                         << "Compatibility to the current program release";
    QTest::newRow("7/9 unbekannt") << 7 << QVariant(9) << QString() << QString();
    QTest::newRow("9/6") << 9 << QVariant(6) << "Emailadresse"
                         << "E-mail address";
    QTest::newRow("9/13") << 9 << QVariant(13) << "Gehalt"
                          << "Salary";
    QTest::newRow("9/14 leer") << 9 << QVariant(14) << QString() << QString();
    QTest::newRow("9 ohne leer") << 9 << ohne << QString() << QString();
    QTest::newRow("11/3") << 11 << QVariant(3)
                          << "Plusurlaub, kann beim Rücksetzen dem Grundurlaub hinzugerechnet werden"
                          << "Plus vacation's, you can add at the Reset for the Basic vacation";
    QTest::newRow("12/150") << 12 << QVariant(150) << "sonstiges (bis zu 150 Zeichen)"
                            << "other (up to 150 signs)";
    QTest::newRow("12/50 als Text") << 12 << QVariant(QStringLiteral("50")) << "sonstiges (bis zu 50 Zeichen)"
                                    << "other (up to 50 signs)";
    QTest::newRow("13/2") << 13 << QVariant(2) << "Eingestellt bis, oder Arbeitsvertrag gültig bis"
                          << "contract of employment valid until";
    QTest::newRow("24 ohne") << 24 << ohne << "klicken, um Datum zu wählen"
                             << "click to choose date";
    QTest::newRow("24/0") << 24 << QVariant(0) << "klicken, um den Datum des 1. Eintrages zu wählen"
                          << "click, to the date of the 1st entry choose";
    QTest::newRow("24/2") << 24 << QVariant(2) << "klicken, um den Datum des 3. Eintrages zu wählen"
                          << "click, to the date of the 3st entry choose";
    QTest::newRow("27/0") << 27 << QVariant(0) << "Grund oder Kommentar des Eintrages (doppelklick für Menü)"
                          << "comment of the entry (double-click for menu)";
    QTest::newRow("27/1") << 27 << QVariant(1) << "Grund oder Kommentar des Eintrages"
                          << "comment of the entry";
    QTest::newRow("46/8") << 46 << QVariant(8) << "alle Überstunden löschen"
                          << "all overtime deletes";
    QTest::newRow("48/0") << 48 << QVariant(0) << "Anträge zurücksetzen"
                          << "Moving applications back";
    QTest::newRow("48/1") << 48 << QVariant(1) << "komplette Datenbank zurücksetzen"
                          << "moving a complete data base back";
    QTest::newRow("58 Beschriftung") << 58 << QVariant(QStringLiteral("Urlaub"))
                                     << "zeigt Urlaub in der Übersicht nach "
                                        "Aktualisieren an"
                                     << "Urlaub shows on the overview after updating";
    QTest::newRow("81 Beschriftung") << 81 << QVariant(QStringLiteral("Bezeichnung sperren")) << "Bezeichnung sperren"
                                     << "Attitudes which only apply to this data base";
    QTest::newRow("83 Lampe") << 83 << QVariant(QStringLiteral("Urlaub")) << "zeigt den Status Urlaub an"
                              << "show the Status Urlaub";
    QTest::newRow("88/2") << 88 << QVariant(QStringLiteral("2")) << "Gesamtübersicht Resturlaub"
                          << "General survey Rest vacation";
    QTest::newRow("88/0") << 88 << QVariant(QStringLiteral("0")) << "Gesamtübersicht eines oder mehrere Monate"
                          << "General survey of a month";
    QTest::newRow("98/4") << 98 << QVariant(4) << "Vergabe von Brückentage"
                          << "Award of bridge day";
    QTest::newRow("98/5 leer") << 98 << QVariant(5) << QString() << QString();
    QTest::newRow("117") << 117 << QVariant(30) << "Arbeitsverträge suchen, die in 30 Tagen ablaufen"
                         << "Contracts of employment which expire within 30 days search";
    QTest::newRow("4 fehlt") << 4 << ohne << "keine Hilfe zur ID4 vorhanden"
                             << "no help to the ID4";
    QTest::newRow("91 fehlt") << 91 << QVariant(2) << "keine Hilfe zur ID91 vorhanden"
                              << "no help to the ID91";
    QTest::newRow("123 fehlt") << 123 << ohne << "keine Hilfe zur ID123 vorhanden"
                               << "no help to the ID123";
}

void TestHilfeModul::texte()
{
    QFETCH(int, thema);
    QFETCH(QVariant, detail);
    QFETCH(QString, deutsch);
    QFETCH(QString, englisch);
    const HilfeModul::Texte t = HilfeModul::texte(thema, detail);
    QCOMPARE(t.deutsch, deutsch);
    QCOMPARE(t.englisch, englisch);
}

void TestHilfeModul::heuteImKurzformat()
{
    HilfeModul::Umfeld umfeld;
    umfeld.heute = QDate(2026, 12, 13);
    umfeld.jahrgang = QStringLiteral("2025");
    // German whatever the system locale.
    const QString datum = QStringLiteral("13.12.2026");
    QCOMPARE(HilfeModul::texte(92, {}, umfeld).deutsch,
             QStringLiteral("Termine vom %1 ausfiltern oder alle Termine zeigen").arg(datum));
    QCOMPARE(HilfeModul::texte(92, {}, umfeld).englisch,
             QStringLiteral("Appointments from %1 filters or showing all appointments").arg(datum));
    QCOMPARE(HilfeModul::texte(46, 9, umfeld).deutsch, QStringLiteral("nur Anträge des Jahrgangs 2025 rücksetzen"));
    QCOMPARE(HilfeModul::texte(46, 9, umfeld).englisch, QStringLiteral("Reset set of only the year 2025"));
}

void TestHilfeModul::anzeige_data()
{
    QTest::addColumn<bool>("an");
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<int>("thema");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("deutsch") << true << 0 << " Firma" << 16 << "Speichern";
    QTest::newRow("englisch") << true << 1 << " Firma" << 16 << "Save";
    QTest::newRow("andere Position englisch") << true << -1 << " Firma" << 16 << "Save";
    QTest::newRow("an, Thema 0 leer") << true << 0 << " Firma" << 0 << "";
    QTest::newRow("aus: Bezeichnung getrimmt") << false << 0 << "  Firma Test  " << 16 << "Firma Test";
    QTest::newRow("aus, englisch: Bezeichnung") << false << 1 << " Firma Test" << 4 << "Firma Test";
    QTest::newRow("aus, Thema 0: Bezeichnung") << false << 0 << " Firma Test" << 0 << "Firma Test";
    QTest::newRow("aus ohne Datenbank") << false << 0 << "" << 16 << "";
}

void TestHilfeModul::anzeige()
{
    QFETCH(bool, an);
    QFETCH(int, sprache);
    QFETCH(QString, bezeichnung);
    QFETCH(int, thema);
    QFETCH(QString, erwartet);
    QCOMPARE(HilfeModul::anzeige(an, sprache, bezeichnung, thema), erwartet);
}

void TestHilfeModul::zuordnung_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("thema");
    QTest::addColumn<int>("quelle");
    QTest::addColumn<int>("zahl");

    const int keine = static_cast<int>(Detailquelle::Keine);
    const int index = static_cast<int>(Detailquelle::Index);
    const int zahl = static_cast<int>(Detailquelle::Zahl);
    const int eigenschaft = static_cast<int>(Detailquelle::Eigenschaft);
    // The exact name wins over the array's row.
    QTest::newRow("OpenDatenbank(0)") << "cmd_OpenDatenbank(0)" << 5 << zahl << 0;
    QTest::newRow("OpenDatenbank(1)") << "cmd_OpenDatenbank(1)" << 112 << keine << 0;
    QTest::newRow("WechselDatenbank") << "cmd_WechselDatenbank" << 5 << zahl << 1;
    QTest::newRow("Array mit Index") << "Neu_Daten(13)" << 9 << index << 0;
    QTest::newRow("Array ohne Detail") << "txt_UrlaubVon(4)" << 24 << keine << 0;
    QTest::newRow("Zusatz") << "Aendern_Zusatz" << 12 << zahl << 150;
    QTest::newRow("Lampe") << "KontrollLampe(10)" << 83 << eigenschaft << 0;
    QTest::newRow("Umlaut") << "cmd_Admin_KontoLöschen" << 80 << keine << 0;
    QTest::newRow("Rahmen") << "Frame(9)" << 0 << -1 << 0;
    QTest::newRow("Beschriftung") << "lbl_Bezeichnung" << 0 << -1 << 0;
    QTest::newRow("leer") << "" << 0 << -1 << 0;
    QTest::newRow("nur Klammer") << "(3)" << 0 << -1 << 0;
}

void TestHilfeModul::zuordnung()
{
    QFETCH(QString, name);
    QFETCH(int, thema);
    QFETCH(int, quelle);
    QFETCH(int, zahl);
    const std::optional<HilfeModul::Zuordnung> z = HilfeModul::zuordnung(name);
    if (quelle < 0) {
        QVERIFY(!z);
        return;
    }
    QVERIFY(z);
    QCOMPARE(z->thema, thema);
    QCOMPARE(static_cast<int>(z->quelle), quelle);
    QCOMPARE(z->zahl, zahl);
    // Every row names a topic of the table, never the fallback.
    QVERIFY(!HilfeModul::texte(z->thema, 0).deutsch.startsWith(QStringLiteral("keine Hilfe")));
}

QTEST_GUILESS_MAIN(TestHilfeModul)
#include "tst_hilfemodul.moc"
