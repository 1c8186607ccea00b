#include "Auswertungsdatei.h"

#include "reports/Jahresuebersicht.h"

#include "core/Arbeitsplatz.h"

#include <QTemporaryDir>
#include <QTest>

using auswertungsdatei::tag;

namespace {

const QString Einzug(21, u' ');

QString wochentage(int tage, int ersterWochentag) // 0 Monday
{
    static const QStringList k = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    QString s = Einzug;
    for (int t = 0; t < tage; ++t)
        s += u' ' + k.at((ersterWochentag + t) % 7);
    return s + u'\n';
}

QString tageszahlen(int tage)
{
    QString s = Einzug;
    for (int t = 1; t <= tage; ++t)
        s += QStringLiteral("|%1").arg(t, 2, 10, QLatin1Char('0'));
    return s + QStringLiteral("|\n");
}

// February 2026 begins on a Sunday; 11 (Wednesday) and 14 (Saturday) are holidays, 23 and 24 a general block.
const QStringList Februarzeilen = {
    "          Adler, Anna|--|  |  |  |  |  |--|--|Ur|Ur|Ur|Ur|Ur|FT|--|Ur|  |  |  |  |--|--|S+|Ur|Sp|Dr|Fo|--|",
    "           Ärger, Ulf|--|  |  |Fr|  |  |--|--|  |  |FT|  |  |FT|--|  |  |  |  |  |--|--|Kr|S+|  |  |  |--|",
    "Müller-Lüdenscheid, B|--|  |  |  |  |  |  |--|  |  |FT|  |  |FT|--|  |  |  |  |  |  |--|S+|S+|  |  |  |  |",
    "Weizsäcker-Braun, An*|--|  |  |  |  |  |--|--|  |  |FT|  |  |FT|--|  |  |  |  |  |--|--|S+|S+|  |  |  |--|",
    "          zimmer, Zoe|--|Kr|Ur|  |  |  |--|--|  |  |FT|  |  |FT|--|  |  |  |  |  |--|--|S+|S+|  |  |  |--|",
    "          Zimmer, Zoe|--|  |  |  |  |  |--|--|  |  |FT|  |  |FT|--|  |  |  |  |  |--|--|S+|S+|  |  |  |--|",
};

Uebersicht::Einstellung einstellung(int jahr, int von, int bis)
{
    Uebersicht::Einstellung e;
    e.art = Uebersicht::Tabelle;
    e.jahr = jahr;
    e.monat = von;
    e.monatBis = bis;
    return e;
}

QStringList zeilen(const Dokument& d)
{
    return d.text().split(u'\n');
}

} // namespace

class TestJahresuebersicht : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ueberschrift_data();
    void ueberschrift();
    void februar();
    void optionen_data();
    void optionen();
    void monate_data();
    void monate();
    void formate();
    void ohnePersonen();
    void abgeschalteteFeiertage();
    void resturlaub_data();
    void resturlaub();
    void namensspalte_data();
    void namensspalte();

private:
    Dokument tabelle(const Uebersicht::Einstellung& e, const Uebersicht::Optionen& o = Uebersicht::alleOptionen())
    {
        DatenZugriff z(m_ordner.filePath(QStringLiteral("februar.upd")), m_arbeitsplatz);
        if (!z.DatenbankOeffnen().ok())
            return {};
        Dokument d = Jahresuebersicht::JahresUebersichtErstellen(z, e, o);
        if (z.istOffen())
            return {};
        return d;
    }

    QTemporaryDir m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{QStringLiteral("PC-A"), QStringLiteral("anna")};
};

void TestJahresuebersicht::initTestCase()
{
    QVERIFY(m_ordner.isValid());
    KopfDatensatz k = auswertungsdatei::kopf();
    k.Feiertage[0] = tag(2026, 2, 11);
    k.Feiertage[5] = tag(2026, 2, 14);
    k.SperreVon[3] = tag(2026, 2, 23);
    k.SperreBis[3] = tag(2026, 2, 24);
    k.SperrenAktiv = true;

    PersonDatensatz zimmerKlein = auswertungsdatei::person(QStringLiteral("zimmer, Zoe"));
    zimmerKlein.KrankVon[4] = tag(2026, 2, 2);
    zimmerKlein.KrankBis[4] = tag(2026, 2, 3);
    zimmerKlein.UrlaubVon[7] = tag(2026, 2, 3); // a sick note and a vacation: the vacation wins
    zimmerKlein.UrlaubBis[7] = tag(2026, 2, 3);
    PersonDatensatz adler = auswertungsdatei::person(QStringLiteral("Adler, Anna"));
    adler.UrlaubVon[0] = tag(2026, 2, 9); // over the holiday on Wednesday and the weekend
    adler.UrlaubBis[0] = tag(2026, 2, 16);
    adler.UrlaubVon[1] = tag(2026, 2, 24); // one day, inside the general block
    adler.SperreVon[0] = tag(2026, 2, 25);
    adler.SperreBis[0] = tag(2026, 2, 25);
    adler.SperrenVerwenden = 1;
    adler.DienstreiseVon[0] = tag(2026, 2, 26);
    adler.DienstreiseBis[0] = tag(2026, 2, 26);
    adler.FortbildungVon[0] = tag(2026, 2, 27);
    adler.FortbildungBis[0] = tag(2026, 2, 27);
    PersonDatensatz aerger = auswertungsdatei::person(QStringLiteral("Ärger, Ulf"));
    aerger.FreistellungVon[2] = tag(2026, 2, 4);
    aerger.FreistellungBis[2] = tag(2026, 2, 4);
    aerger.KrankVon[0] = tag(2026, 2, 23);
    aerger.KrankBis[0] = tag(2026, 2, 23);
    PersonDatensatz zimmer = auswertungsdatei::person(QStringLiteral("Zimmer, Zoe"));
    PersonDatensatz weizsaecker = auswertungsdatei::person(QStringLiteral("Weizsäcker-Braun, Anja"));
    weizsaecker.SperreVon[0] = tag(2026, 2, 25); // not in use
    weizsaecker.SperreBis[0] = tag(2026, 2, 25);
    weizsaecker.SperrenVerwenden = 0;
    PersonDatensatz mueller = auswertungsdatei::person(QStringLiteral("Müller-Lüdenscheid, B"));
    mueller.Arbeitstage = {0, 1, 1, 1, 1, 1, 1}; // works Saturdays
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("februar.upd")), k,
                                        {zimmerKlein, adler, aerger, zimmer, weizsaecker, mueller}));
    QVERIFY(auswertungsdatei::schreiben(m_ordner.filePath(QStringLiteral("leer.upd")), k, {}));
}

void TestJahresuebersicht::ueberschrift_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Baum") << 0 << 3 << 5 << QStringLiteral(" Gesamtübersicht - 2026");
    QTest::newRow("ein Monat") << 1 << 3 << 3 << QStringLiteral(" Gesamtübersicht - März 2026");
    QTest::newRow("Zeitraum") << 1 << 1 << 3 << QStringLiteral(" Gesamtübersicht - Jan bis Mär 2026");
    QTest::newRow("umgekehrt") << 1 << 12 << 2 << QStringLiteral(" Gesamtübersicht - Dez bis Feb 2026");
    QTest::newRow("Resturlaub") << 2 << 3 << 3 << QStringLiteral(" Übersicht Resturlaub 2026");
}

void TestJahresuebersicht::ueberschrift()
{
    QFETCH(int, art);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, erwartet);
    QCOMPARE(Uebersicht::Ueberschrift(art, 2026, von, bis), erwartet);
}

void TestJahresuebersicht::februar()
{
    const Dokument d = tabelle(einstellung(2026, 2, 2));
    QString erwartet = QStringLiteral("Gesamtübersicht - Februar 2026\nFebruar 2026\n") + wochentage(28, 6) +
                       tageszahlen(28) + Februarzeilen.join(u'\n') + QStringLiteral("\n\n") +
                       QStringLiteral("Legende\n * = Name gekürzt\nFT = Feiertage\n"
                                      "Ur = Urlaub; Fr = Freistellung; Kr = Krank; Sp = Urlaubssperre; "
                                      "S+ = allgemein gültige Urlaubssperre \n"
                                      "Dr = Dienstreise; Fo = Fortbildung; -- = kein Arbeitstag");
    QCOMPARE(d.text(), erwartet);
}

void TestJahresuebersicht::optionen_data()
{
    QTest::addColumn<QList<int>>("aus");
    QTest::addColumn<QString>("adler");
    QTest::addColumn<QString>("legende");
    QTest::newRow("alle aus") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                              << QStringLiteral("          Adler, Anna") + QStringLiteral("|  ").repeated(28) + u'|'
                              << QStringLiteral("Legende\n * = Name gekürzt\n");
    QTest::newRow("ohne Feiertage: Samstag kein Arbeitstag")
        << QList<int>{11}
        << QStringLiteral("          Adler, Anna|--|  |  |  |  |  |--|--|Ur|Ur|Ur|Ur|Ur|--|--|Ur|  |  |  |  "
                          "|--|--|S+|Ur|Sp|Dr|Fo|--|")
        << QStringLiteral("Legende\n * = Name gekürzt\nUr = Urlaub; Fr = Freistellung; Kr = Krank; Sp = Urlaubssperre; "
                          "S+ = allgemein gültige Urlaubssperre \nDr = Dienstreise; Fo = Fortbildung; "
                          "-- = kein Arbeitstag");
    QTest::newRow("ohne Urlaub und Sperren, ohne arbeitsfreie Tage")
        << QList<int>{0, 7, 8}
        << QStringLiteral("          Adler, Anna|  |  |  |  |  |  |  |  |  |  |FT|  |  |FT|  |  |  |  |  |  |  |  |  | "
                          " |  |Dr|Fo|  |")
        << QStringLiteral("Legende\n * = Name gekürzt\nFT = Feiertage\nFr = Freistellung; Kr = Krank; "
                          "Dr = Dienstreise; Fo = Fortbildung; ");
}

void TestJahresuebersicht::optionen()
{
    QFETCH(QList<int>, aus);
    QFETCH(QString, adler);
    QFETCH(QString, legende);
    Uebersicht::Optionen o = Uebersicht::alleOptionen();
    for (int i : aus)
        o[static_cast<std::size_t>(i)] = false;
    const Dokument d = tabelle(einstellung(2026, 2, 2), o);
    const QStringList z = zeilen(d);
    QCOMPARE(z.at(4), adler);
    QVERIFY2(d.text().endsWith(u'\n' + legende), qPrintable(d.text().right(200)));
    QVERIFY(d.text().contains(QStringLiteral("\n\nLegende\n")));
}

void TestJahresuebersicht::monate_data()
{
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QList<int>>("tage"); // cells per month shown
    QTest::newRow("Februar im Schaltjahr")
        << 2024 << 2 << 2 << QStringLiteral("Gesamtübersicht - Februar 2024") << QList<int>{29};
    QTest::newRow("November bis Dezember")
        << 2026 << 11 << 12 << QStringLiteral("Gesamtübersicht - Nov bis Dez 2026") << QList<int>{30, 31};
    QTest::newRow("erster Monat nach dem letzten")
        << 2026 << 3 << 1 << QStringLiteral("Gesamtübersicht - Mär bis Jan 2026") << QList<int>{};
}

void TestJahresuebersicht::monate()
{
    QFETCH(int, jahr);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QString, titel);
    QFETCH(QList<int>, tage);
    const Dokument d = tabelle(einstellung(jahr, von, bis));
    const QStringList z = zeilen(d);
    QCOMPARE(z.first(), titel);
    QList<int> gezeigt;
    for (const QString& zeile : z) {
        if (zeile.startsWith(Einzug + u'|'))
            gezeigt << zeile.count(u'|') - 1;
    }
    QCOMPARE(gezeigt, tage);
    // Title; per month its title, weekdays, day numbers, six persons and an empty line; the legend (with the
    // cut-name line only when a line was written).
    QCOMPARE(z.size(), 1 + 10 * tage.size() + (tage.isEmpty() ? 4 : 5));
    QCOMPARE(z.at(1 + 10 * tage.size()), QStringLiteral("Legende"));
    // A name is cut only on a line that was written.
    QCOMPARE(d.text().contains(QStringLiteral(" * = Name gekürzt")), !tage.isEmpty());
}

void TestJahresuebersicht::formate()
{
    Uebersicht::Einstellung e = einstellung(2026, 2, 2);
    e.schriftgrad = -2;
    e.farben = {0x111111, 0x222222, 0x333333};
    e.trennlinien = true;
    const Dokument d = tabelle(e);
    const auto& l = d.laeufe();
    auto text = [&](std::size_t i) { return d.text(l[i]).toString(); };
    QVERIFY(l.size() > 10);
    using F = Dokument::Format;
    QCOMPARE(text(0), QStringLiteral("Gesamtübersicht - Februar 2026\n"));
    QCOMPARE(l[0].format, (F{true, true, false, 11, 0x111111, {}}));
    QCOMPARE(text(1), QStringLiteral("Februar 2026\n"));
    QCOMPARE(l[1].format, (F{true, false, false, 10, 0x111111, {}}));
    // Weekday names: Saturday and Sunday red.
    QCOMPARE(text(2), Einzug);
    QCOMPARE(text(3), QStringLiteral(" So"));
    QCOMPARE(l[3].format, (F{false, false, false, 6, 255, {}}));
    QCOMPARE(text(4), QStringLiteral(" Mo Di Mi Do Fr"));
    QCOMPARE(l[4].format.farbe, 0);

    // From the first line of day numbers on, everything is underlined.
    std::size_t zahlen = 0;
    while (zahlen < l.size() && !text(zahlen).startsWith(Einzug + u'|'))
        ++zahlen;
    QVERIFY(zahlen < l.size());
    for (std::size_t i = 0; i < l.size(); ++i)
        QCOMPARE(l[i].format.unterstrichen, i >= zahlen);
    QCOMPARE(l[zahlen].format.farbe, 0x111111);
    // Person lines in turn in the second and third colour.
    QCOMPARE(text(zahlen + 1), Februarzeilen.at(0) + u'\n');
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(text(zahlen + 1 + static_cast<std::size_t>(p)).left(21), Februarzeilen.at(p).left(21));
        QCOMPARE(l[zahlen + 1 + static_cast<std::size_t>(p)].format.farbe, p % 2 == 0 ? 0x222222 : 0x333333);
        QCOMPARE(l[zahlen + 1 + static_cast<std::size_t>(p)].format.groesse, 6);
    }
    QCOMPARE(l.back().format.farbe, 0);
}

void TestJahresuebersicht::ohnePersonen()
{
    DatenZugriff z(m_ordner.filePath(QStringLiteral("leer.upd")), m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    QCOMPARE(
        Jahresuebersicht::JahresUebersichtErstellen(z, einstellung(2026, 1, 12), Uebersicht::alleOptionen()).text(),
        QStringLiteral("keine Daten gefunden"));
    QVERIFY(!z.istOffen());
    QVERIFY(z.DatenbankOeffnen().ok());
    QCOMPARE(Jahresuebersicht::ResturlaubListeErstellen(z, einstellung(2026, 1, 12)).text(),
             QStringLiteral("keine Daten vorhanden"));
    // A file that is not open gives nothing.
    QVERIFY(Jahresuebersicht::ResturlaubListeErstellen(z, einstellung(2026, 1, 12)).leer());
}

void TestJahresuebersicht::abgeschalteteFeiertage()
{
    const QString pfad = m_ordner.filePath(QStringLiteral("aus.upd"));
    KopfDatensatz k = auswertungsdatei::kopf();
    k.Feiertage[0] = tag(2026, 2, 11);
    k.AdminOptionen[3] = 1;
    QVERIFY(auswertungsdatei::schreiben(pfad, k, {auswertungsdatei::person(QStringLiteral("Ott, Uwe"))}));
    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    const QStringList z4 =
        zeilen(Jahresuebersicht::JahresUebersichtErstellen(z, einstellung(2026, 2, 2), Uebersicht::alleOptionen()));
    // Wednesday 11 February is an ordinary working day.
    QCOMPARE(z4.at(4).mid(21 + 3 * 10, 3), QStringLiteral("|  "));
}

void TestJahresuebersicht::resturlaub_data()
{
    QTest::addColumn<bool>("mehrfarbig");
    QTest::newRow("Mehrfarbig") << true;
    QTest::newRow("einfarbig") << false;
}

void TestJahresuebersicht::resturlaub()
{
    QFETCH(bool, mehrfarbig);
    auto person = [](const QString& name, std::array<float, 4> anspruch, QList<std::pair<QDateTime, float>> urlaub) {
        PersonDatensatz p = auswertungsdatei::person(name);
        for (std::size_t i = 0; i < 4; ++i)
            p.Urlaubsanspruch[i] = anspruch[i];
        for (qsizetype i = 0; i < urlaub.size(); ++i) {
            p.UrlaubVon[static_cast<std::size_t>(i) * 2] = urlaub[i].first;
            p.UrlaubTage[static_cast<std::size_t>(i) * 2] = urlaub[i].second;
        }
        return p;
    };
    const QString pfad = m_ordner.filePath(QStringLiteral("rest.upd"));
    QVERIFY(auswertungsdatei::schreiben(
        pfad, auswertungsdatei::kopf(),
        {person(QStringLiteral("Dorn, Dana"), {5, 0, 0, 0}, {{tag(2026, 3, 2), 5}, {tag(2025, 3, 2), 3}}),
         // The plus vacation does not count; a vacation into the next year counts by its start.
         person(QStringLiteral("Adler, Anna"), {20, 2, 3, 7}, {{tag(2026, 12, 28), 24}}),
         person(QStringLiteral("Dreher-Lüdenscheidt-Weizsäcker, Xaver"), {30, 0, 0, 0}, {}),
         person(QStringLiteral("Cramer, Carl"), {10, 0, 0, 0}, {{tag(2026, 5, 4), 12}}),
         person(QStringLiteral("Berg, Bea"), {10, 0, 0.5F, 0}, {{tag(2026, 7, 1), 10}})}));
    DatenZugriff z(pfad, m_arbeitsplatz);
    QVERIFY(z.DatenbankOeffnen().ok());
    Uebersicht::Einstellung e = einstellung(2026, 5, 3); // months play no part
    e.mehrfarbig = mehrfarbig;
    const Dokument d = Jahresuebersicht::ResturlaubListeErstellen(z, e);
    QVERIFY(!z.istOffen());
    QCOMPARE(d.text(), QStringLiteral(" Resturlaub für das Jahr 2026\n"
                                      "\n                    Adler, Anna = Resturlaub 1 Tag"
                                      "\n                      Berg, Bea = Resturlaub 0,5 Tage"
                                      "\n                   Cramer, Carl = Resturlaub -2 Tage"
                                      "\n                     Dorn, Dana = Resturlaub 0 Tage"
                                      "\nDreher-Lüdenscheidt-Weizsäcker* = Resturlaub 30 Tage"
                                      "\n\nLegende:\n * = Name gekürzt"));
    auto farbeVon = [&](const QString& teil) {
        for (const auto& l : d.laeufe()) {
            if (d.text(l).contains(teil))
                return l.format.farbe;
        }
        return qint64(-1);
    };
    QCOMPARE(farbeVon(QStringLiteral("Resturlaub für")), mehrfarbig ? qint64(0x80000011) : 0);
    QCOMPARE(farbeVon(QStringLiteral("Cramer")), mehrfarbig ? 255 : 0);
    QCOMPARE(farbeVon(QStringLiteral("Dorn")), mehrfarbig ? 0x008000 : 0);
    QCOMPARE(farbeVon(QStringLiteral("Adler")), 0);
    QCOMPARE(d.laeufe().front().format.groesse, 12);
    QVERIFY(d.laeufe().front().format.fett);
    QCOMPARE(d.laeufe().back().format.groesse, 10);
}

void TestJahresuebersicht::namensspalte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spalte");
    QTest::addColumn<bool>("gekuerzt");
    QTest::newRow("kurz") << QStringLiteral("Ott, Uwe") << QStringLiteral("             Ott, Uwe") << false;
    QTest::newRow("21 Zeichen") << QStringLiteral("Müller-Lüdenscheid, B") << QStringLiteral("Müller-Lüdenscheid, B")
                                << false;
    QTest::newRow("22 Zeichen") << QStringLiteral("Müller-Lüdenscheid, Bo") << QStringLiteral("Müller-Lüdenscheid, *")
                                << true;
}

void TestJahresuebersicht::namensspalte()
{
    QFETCH(QString, name);
    QFETCH(QString, spalte);
    QFETCH(bool, gekuerzt);
    bool kurz = false;
    QCOMPARE(Jahresuebersicht::Namensspalte(name, 21, &kurz), spalte);
    QCOMPARE(kurz, gekuerzt);
}

QTEST_GUILESS_MAIN(TestJahresuebersicht)
#include "tst_jahresuebersicht.moc"
