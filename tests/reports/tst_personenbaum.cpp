#include "Auswertungsdatei.h"

#include "reports/Personenbaum.h"

#include "core/Arbeitsplatz.h"

#include <QTemporaryDir>

#include <QTest>
#include <optional>

using auswertungsdatei::tag;
using Personenbaum::Knoten;

namespace {

// Key, text, picture, checked, and the text of the parent node.
struct Erwartet
{
    QString schluessel;
    QString text;
    int symbol;
    bool markiert;
    QString eltern;
};

} // namespace

class TestPersonenbaum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void alleOptionen();
    void ohneEintraege();
    void keinePersonen();

private:
    // Nothing when the file did not open or stayed open.
    std::optional<Personenbaum::Baum> baum(const QString& datei, const Uebersicht::Optionen& optionen)
    {
        DatenZugriff z(m_ordner.filePath(datei), m_arbeitsplatz);
        if (!z.DatenbankOeffnen().ok())
            return std::nullopt;
        auto b = Personenbaum::BaumErstellen(z, 2026, optionen);
        if (z.istOffen())
            return std::nullopt;
        return b;
    }

    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{QStringLiteral("PC-A"), QStringLiteral("anna")};
};

void TestPersonenbaum::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    KopfDatensatz k = auswertungsdatei::kopf();
    k.SperreVon[1] = tag(2026, 12, 21);
    k.SperreBis[1] = tag(2026, 12, 31);
    k.SperreVon[2] = tag(2025, 12, 21);
    k.SperreBis[2] = tag(2025, 12, 31);
    k.SperrenAktiv = true;

    PersonDatensatz p = auswertungsdatei::person(QStringLiteral("Krause, Tim"));
    p.Urlaubsanspruch = {28.0F, 2.0F, 3.5F, 4.0F, 0.0F};
    p.UrlaubVon[0] = tag(2026, 3, 2);
    p.UrlaubBis[0] = tag(2026, 3, 6);
    p.UrlaubTage[0] = 5.0F;
    p.UrlaubVon[1] = tag(2025, 12, 28); // listed under 2025; its days are used all the same
    p.UrlaubBis[1] = tag(2026, 1, 3);
    p.UrlaubTage[1] = 3.0F;
    p.UrlaubVon[4] = tag(2026, 7, 1);
    p.UrlaubTage[4] = 1.0F;
    p.FreistellungVon[2] = tag(2026, 5, 4);
    p.FreistellungBis[2] = tag(2026, 5, 4);
    p.FreistellungTage[2] = 1.0F;
    p.FreistellungGrund[2] = QStringLiteral("Umzug");
    p.KrankVon[0] = tag(2026, 2, 2);
    p.KrankBis[0] = tag(2026, 2, 3);
    p.KrankTage[0] = 2.0F;
    p.TerminDatum[3] = kodierung::datum(2026, 9, 1, 8, 30);
    p.RoteListeAm[0] = tag(2026, 4, 1);
    p.RoteListeEintragVon[0] = Crypto::Verschluesseln(QStringLiteral("Chefin"));
    p.SperreVon[0] = tag(2026, 8, 10);
    p.SperreBis[0] = tag(2026, 8, 14);
    p.SperrenVerwenden = 0;
    p.DienstreiseVon[0] = tag(2026, 6, 17);
    p.DienstreiseGrund[0] = QStringLiteral("Messe");
    p.FortbildungVon[1] = tag(2026, 6, 15);
    p.FortbildungBis[1] = tag(2026, 6, 16);
    p.FortbildungGrund[1] = QStringLiteral("Excel");
    p.UeberstundenDatum[0] = tag(2026, 7, 7);
    p.UeberstundenStunden[0] = 2.5F;
    p.UeberstundenVerbucht[0] = true;
    p.UeberstundenDatum[1] = tag(2026, 7, 8);
    p.UeberstundenStunden[1] = 1.0F;
    p.UeberstundenKuerzel[1] = QStringLiteral("ÜS");

    PersonDatensatz leer = auswertungsdatei::person(QStringLiteral("Leer, Lea"));
    leer.Urlaubsanspruch[0] = 20.0F;
    leer.UrlaubVon[0] = tag(2025, 7, 1);
    leer.UrlaubTage[0] = 4.0F;
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("baum.upd")), k, {p, leer}));
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("leer.upd")), k, {}));
}

void TestPersonenbaum::alleOptionen()
{
    const auto gebaut = baum(QStringLiteral("baum.upd"), Uebersicht::alleOptionen());
    QVERIFY(gebaut && gebaut->ok);
    const auto& b = *gebaut;
    const QString p = QStringLiteral("Krause, Tim");
    // Krause is record 2: its nodes are numbered 3.
    const QList<Erwartet> erwartet = {
        {{}, p, 1, true, {}},
        {"3Ges", "Urlaubsanspruch", 5, true, p},
        {"3Gesamt", "Gesamturlaub: 33,5", 5, true, "Urlaubsanspruch"},
        {"3Verwendet", "bereits verwendet: 9", 5, true, "Urlaubsanspruch"},
        {"3Rest", "Resturlaub: 24,5", 5, true, "Urlaubsanspruch"},
        {"3-0Ur", "Urlaubsantrag (1)", 2, true, p},
        {"3-0BeginnU", "Beginn 02.03.2026", 12, true, "Urlaubsantrag (1)"},
        {"3-0EndeU", "Ende    06.03.2026", 12, true, "Urlaubsantrag (1)"},
        {"3-0TageU", "Anzahl Tage: 5", 10, true, "Urlaubsantrag (1)"},
        {"3-4Ur", "Urlaubsantrag (5)", 2, true, p},
        {"3-4BeginnU", "Beginn 01.07.2026", 12, true, "Urlaubsantrag (5)"},
        {"3-4EndeU", "keine Ende definiert", 10, false, "Urlaubsantrag (5)"},
        {"3-4TageU", "Anzahl Tage: 1", 10, true, "Urlaubsantrag (5)"},
        {"3-2Fr", "Freistellungsantrag (3)", 3, true, p},
        {"3-2BeginnF", "Beginn 04.05.2026", 12, true, "Freistellungsantrag (3)"},
        {"3-2EndeF", "Ende    04.05.2026", 12, true, "Freistellungsantrag (3)"},
        {"3-2TageF", "Anzahl Tage: 1", 10, true, "Freistellungsantrag (3)"},
        {"3-2GrundF", "Grund der Freistellung: Umzug               ", 0, true, "Freistellungsantrag (3)"},
        {"3-0Kr", "Krankmeldung (1)", 4, true, p},
        {"3-0BeginnK", "Beginn 02.02.2026", 12, true, "Krankmeldung (1)"},
        {"3-0EndeK", "Ende    03.02.2026", 12, true, "Krankmeldung (1)"},
        {"3-0TageK", "Anzahl Tage: 2", 10, true, "Krankmeldung (1)"},
        {"3-3Te", "Termin (4)", 5, true, p},
        {"3-3BeginnAmT", "am 01.September 2026", 12, true, "Termin (4)"},
        {"3-3BeginnUmT", "um 08:30", 11, true, "Termin (4)"},
        {"3-0Vw", "RoteListe (1)", 6, true, p},
        {"3-0BeginnV", "Eingetragen am 01.04.2026", 12, true, "RoteListe (1)"},
        {"3-0durchV", "Eingetragen von Chefin", 10, true, "RoteListe (1)"},
        {"3-0Sp", "Urlaubsperre (nicht aktiv)", 13, false, p},
        {"3-0BeginnS", "gültig von 10.08.2026", 12, true, "Urlaubsperre (nicht aktiv)"},
        {"3-0BisS", "gültig bis 14.08.2026", 12, true, "Urlaubsperre (nicht aktiv)"},
        {"3-1SpA", "allgemeine Urlaubsperre (2)", 13, true, p},
        {"3-1BeginnSA", "gültig von 21.12.2026", 12, true, "allgemeine Urlaubsperre (2)"},
        {"3-1BisSA", "gültig bis 31.12.2026", 12, true, "allgemeine Urlaubsperre (2)"},
        {"3-0Dr", "Dienstreise (1)", 7, true, p},
        {"3-0BeginnD", "Beginn 17.06.2026", 12, true, "Dienstreise (1)"},
        {"3-0EndeD", "keine Ende definiert", 0, false, "Dienstreise (1)"},
        {"3-0ZweckD", "Grund: Messe                         ", 5, true, "Dienstreise (1)"},
        {"3-1Fo", "Fortbildung (2)", 8, true, p},
        {"3-1BeginnFo", "Beginn 15.06.2026", 12, true, "Fortbildung (2)"},
        {"3-1EndeFo", "Ende    16.06.2026", 12, true, "Fortbildung (2)"},
        {"3-1ZweckFo", "Grund: Excel                         ", 5, true, "Fortbildung (2)"},
        {"3-0Üs", "Überstunden (1)", 11, true, p},
        {"3-0Datum", "Tag 07.07.2026", 12, true, "Überstunden (1)"},
        {"3-0Kürzel", "Kürzel: (nicht vorhanden)", 5, false, "Überstunden (1)"},
        {"3-0Anzahl", "Anzahl 2,5 Stunden (verbucht)", 14, true, "Überstunden (1)"},
        {"3-1Üs", "Überstunden (2)", 11, true, p},
        {"3-1Datum", "Tag 08.07.2026", 12, true, "Überstunden (2)"},
        {"3-1Kürzel", "Kürzel: ÜS ", 5, true, "Überstunden (2)"},
        {"3-1Anzahl", "Anzahl 1 Stunden (nicht verbucht)", 15, true, "Überstunden (2)"},
        // Lea has no entry of her own in 2026, but the general block stands under every person.
        {{}, "Leer, Lea", 1, true, {}},
        {"4Ges", "Urlaubsanspruch", 5, true, "Leer, Lea"},
        {"4Gesamt", "Gesamturlaub: 20", 5, true, "Urlaubsanspruch"},
        {"4Verwendet", "bereits verwendet: 4", 5, true, "Urlaubsanspruch"},
        {"4Rest", "Resturlaub: 16", 5, true, "Urlaubsanspruch"},
        {"4-1SpA", "allgemeine Urlaubsperre (2)", 13, true, "Leer, Lea"},
        {"4-1BeginnSA", "gültig von 21.12.2026", 12, true, "allgemeine Urlaubsperre (2)"},
        {"4-1BisSA", "gültig bis 31.12.2026", 12, true, "allgemeine Urlaubsperre (2)"},
    };
    QCOMPARE(b.knoten.size(), static_cast<std::size_t>(erwartet.size()));
    for (qsizetype i = 0; i < erwartet.size(); ++i) {
        const Knoten& k = b.knoten[static_cast<std::size_t>(i)];
        const Erwartet& e = erwartet.at(i);
        const QString wo = QStringLiteral("Knoten %1 (%2)").arg(i).arg(e.text);
        QVERIFY2(k.schluessel == e.schluessel, qPrintable(wo + u' ' + k.schluessel));
        QVERIFY2(k.text == e.text, qPrintable(wo + u' ' + k.text));
        QVERIFY2(k.symbol == e.symbol, qPrintable(wo));
        QVERIFY2(k.markiert == e.markiert, qPrintable(wo));
        const QString eltern = k.eltern < 0 ? QString() : b.knoten[static_cast<std::size_t>(k.eltern)].text;
        QVERIFY2(eltern == e.eltern, qPrintable(wo + u' ' + eltern));
        // A parent stands before its children.
        QVERIFY(k.eltern < i);
    }
}

void TestPersonenbaum::ohneEintraege()
{
    Uebersicht::Optionen o{};
    o[Uebersicht::Urlaubsanspruch] = true;
    o[Uebersicht::Urlaubsantraege] = true;
    const auto gebaut = baum(QStringLiteral("baum.upd"), o);
    QVERIFY(gebaut && gebaut->ok);
    const auto& b = *gebaut;
    QCOMPARE(b.knoten.size(), std::size_t{19});
    const Knoten& lea = b.knoten[13];
    QCOMPARE(lea.text, QStringLiteral("Leer, Lea"));
    // The entitlement does not count as an entry.
    QVERIFY(!lea.markiert);
    QCOMPARE(b.knoten[14].schluessel, QStringLiteral("4Ges"));
    QCOMPARE(b.knoten[18].schluessel, QStringLiteral("4X"));
    QCOMPARE(b.knoten[18].text, QStringLiteral("keine Einträge gefunden"));
    QCOMPARE(b.knoten[18].symbol, 9);
    QVERIFY(!b.knoten[18].markiert);
    QCOMPARE(b.knoten[18].eltern, 13);
    QVERIFY(b.knoten[0].markiert);

    // Without any option every person has nothing to show.
    const auto nichts = baum(QStringLiteral("baum.upd"), Uebersicht::Optionen{});
    QVERIFY(nichts);
    QCOMPARE(nichts->knoten.size(), std::size_t{4});
    QCOMPARE(nichts->knoten[1].schluessel, QStringLiteral("3X"));
    QCOMPARE(nichts->knoten[3].schluessel, QStringLiteral("4X"));
}

void TestPersonenbaum::keinePersonen()
{
    const auto b = baum(QStringLiteral("leer.upd"), Uebersicht::alleOptionen());
    QVERIFY(b && b->ok);
    QVERIFY(b->knoten.empty());
}

QTEST_GUILESS_MAIN(TestPersonenbaum)
#include "tst_personenbaum.moc"
