/*
 * Checks the demo database generator: Easter dates, federal holidays, the header record, 300
 * generated persons for each seed and year, and the file writer. The helpers in the anonymous
 * namespace work out what each day costs from a person's stored weekly pattern and the header's
 * holiday slots. The test can therefore check the day counts the generator stored without reusing
 * its arithmetic. Texts such as names and users are compared after Crypto::Klartext. The file test
 * reads the written bytes back and compares them slot by slot with the record serializers in
 * satzfelder.
 */
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/DemoDatenbank.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using Tage = QList<QDate>;

// Turns the header's fixed holiday slots into a set of dates. Slots holding the empty date are
// skipped, so a year with fewer holidays than slots yields only the filled ones.
QSet<QDate> feiertageAus(const KopfDatensatz& kopf)
{
    QSet<QDate> tage;
    for (const QDateTime& d : kopf.Feiertage) {
        if (!kodierung::istLeer(d))
            tage.insert(d.date());
    }
    return tage;
}

// What one day costs the person, worked out from the stored pattern alone.
double tageswert(const PersonDatensatz& p, const QSet<QDate>& feiertage, const QDate& d)
{
    if (feiertage.contains(d))
        return 0.0;
    // Index 0 of Arbeitstage is Sunday and index 6 is Saturday, while Halbtag holds Saturday at 0
    // and Sunday at 1. Example: a Saturday that is worked as a half day returns 0.5, and a free
    // Saturday returns 0.0.
    switch (d.dayOfWeek()) {
    case Qt::Sunday:
        return p.Arbeitstage[0] ? (p.Halbtag[1] ? 0.5 : 1.0) : 0.0;
    case Qt::Saturday:
        return p.Arbeitstage[6] ? (p.Halbtag[0] ? 0.5 : 1.0) : 0.0;
    default:
        // Monday to Friday map through dayOfWeek to indices 1 to 5, and the stored value itself is
        // the day's worth, with no half-day lookup.
        return p.Arbeitstage[static_cast<std::size_t>(d.dayOfWeek())];
    }
}

// True when d lies in the range, both ends included and compared as dates only. A range with an
// empty start counts as unused and matches nothing, whatever its end holds.
bool imBereich(const QDate& d, const QDateTime& von, const QDateTime& bis)
{
    return !kodierung::istLeer(von) && von.date() <= d && d <= bis.date();
}

// One list of entries with a start and an end: the used ones stand in front.
struct Liste
{
    const char* name;
    // Reads the start and end of slot i from a person, so one loop can check all five lists in the
    // same way.
    std::function<QDateTime(const PersonDatensatz&, int)> von;
    std::function<QDateTime(const PersonDatensatz&, int)> bis;
    // Number of slots the loop walks; every slot past the used ones must hold empty dates.
    int anzahl;
};

} // namespace

class TstDemoDatenbank : public QObject
{
    Q_OBJECT

private slots:
    // The rows include the earliest and latest possible Easter Sundays and years named for their
    // special cases. Each row is checked against the static ostersonntag.
    void ostersonntag_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostern");
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
        QTest::newRow("1954, spät verschoben") << 1954 << QDate(1954, 4, 18);
        QTest::newRow("1981, 26. auf 19. April") << 1981 << QDate(1981, 4, 19);
        QTest::newRow("2038, spätester") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285, frühester") << 2285 << QDate(2285, 3, 22);
        QTest::newRow("1900") << 1900 << QDate(1900, 4, 15);
    }
    void ostersonntag()
    {
        QFETCH(int, jahr);
        QFETCH(QDate, ostern);
        QCOMPARE(DemoDatenbank::ostersonntag(jahr), ostern);
    }

    void bundesfeiertage_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<Tage>("erwartet");
        QTest::newRow("2026") << 2026
                              << Tage{{2026, 1, 1},  {2026, 4, 3},  {2026, 4, 6},   {2026, 5, 1},  {2026, 5, 14},
                                      {2026, 5, 25}, {2026, 10, 3}, {2026, 12, 25}, {2026, 12, 26}};
        QTest::newRow("2024") << 2024 << Tage{{2024, 1, 1},  {2024, 3, 29}, {2024, 4, 1},   {2024, 5, 1},  {2024, 5, 9},
                                              {2024, 5, 20}, {2024, 10, 3}, {2024, 12, 25}, {2024, 12, 26}};
        // Ascension Day on 1 May: one day, one slot.
        QTest::newRow("2008") << 2008 << Tage{{2008, 1, 1},  {2008, 3, 21}, {2008, 3, 24},  {2008, 5, 1},
                                              {2008, 5, 12}, {2008, 10, 3}, {2008, 12, 25}, {2008, 12, 26}};
    }
    void bundesfeiertage()
    {
        QFETCH(int, jahr);
        QFETCH(Tage, erwartet);
        // The holiday list must come back in date order, exactly as the rows list it.
        const std::vector<QDate> tage = DemoDatenbank::bundesfeiertage(jahr);
        QCOMPARE(Tage(tage.begin(), tage.end()), erwartet);

        // With zero persons only the header matters. Its holiday slots are filled from the front
        // in the same order, and every slot past the last holiday holds the empty date, as with
        // the eight dates of 2008.
        const KopfDatensatz kopf = DemoDatenbank::erzeugen(0, 1, jahr).kopf;
        for (int i = 0; i < KopfDatensatz::AnzahlFeiertage; ++i) {
            const QDateTime& slot = kopf.Feiertage[static_cast<std::size_t>(i)];
            if (i < erwartet.size())
                QCOMPARE(slot, kodierung::datum(erwartet.at(i)));
            else
                QCOMPARE(slot, kodierung::leeresDatum());
        }
    }

    void kopf()
    {
        // Three persons, seed 9, year 2027. The created date must be 2 January of the requested
        // year.
        const KopfDatensatz k = DemoDatenbank::erzeugen(3, 9, 2027).kopf;
        QCOMPARE(k.PersonenZaehler, 3);
        // DatenbankID may vary but must stay within 700 to 32699.
        QVERIFY(k.DatenbankID >= 700 && k.DatenbankID <= 32699);
        QCOMPARE(k.ErstelltDatum, kodierung::datum(2027, 1, 2));
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), QStringLiteral("DEMO"));
        QVERIFY(k.SperrenAktiv);
        QVERIFY(!kodierung::istLeer(k.SperreVon[0]));
        // An unused lock slot must have both ends exactly empty. A used one must be ordered and
        // must start in the requested year.
        for (std::size_t i = 0; i < k.SperreVon.size(); ++i) {
            if (kodierung::istLeer(k.SperreVon[i])) {
                QCOMPARE(k.SperreVon[i], kodierung::leeresDatum());
                QCOMPARE(k.SperreBis[i], kodierung::leeresDatum());
                continue;
            }
            QVERIFY(k.SperreVon[i] <= k.SperreBis[i]);
            QCOMPARE(k.SperreVon[i].date().year(), 2027);
        }
        QVERIFY(k.AdminName.isEmpty());
        for (const QString& n : k.BenutzerName)
            QVERIFY(n.isEmpty());
    }

    void personenSindStimmig_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("jahr");
        QTest::newRow("2026") << 1u << 2026;
        QTest::newRow("2024, Schaltjahr") << 77u << 2024;
        QTest::newRow("2008, Himmelfahrt am 1. Mai") << 3u << 2008;
    }
    void personenSindStimmig()
    {
        QFETCH(quint32, seed);
        QFETCH(int, jahr);
        // The count must be large enough for the mix checks at the end to pass for every row.
        constexpr int Anzahl = 300;
        const DemoDatenbank::Inhalt inhalt = DemoDatenbank::erzeugen(Anzahl, seed, jahr);
        QCOMPARE(int(inhalt.personen.size()), Anzahl);
        QCOMPARE(inhalt.kopf.PersonenZaehler, Anzahl);
        const QSet<QDate> feiertage = feiertageAus(inhalt.kopf);
        const KopfDatensatz& kopf = inhalt.kopf;

        // Five lists with their slot counts. The same accessors drive the packing, order and
        // overlap checks below.
        const std::vector<Liste> listen = {
            {"Urlaub", [](auto& p, int i) { return p.UrlaubVon[i]; }, [](auto& p, int i) { return p.UrlaubBis[i]; },
             30},
            {"Freistellung", [](auto& p, int i) { return p.FreistellungVon[i]; },
             [](auto& p, int i) { return p.FreistellungBis[i]; }, 30},
            {"Krank", [](auto& p, int i) { return p.KrankVon[i]; }, [](auto& p, int i) { return p.KrankBis[i]; }, 30},
            {"Fortbildung", [](auto& p, int i) { return p.FortbildungVon[i]; },
             [](auto& p, int i) { return p.FortbildungBis[i]; }, 10},
            {"Dienstreise", [](auto& p, int i) { return p.DienstreiseVon[i]; },
             [](auto& p, int i) { return p.DienstreiseBis[i]; }, 10},
        };

        QSet<QString> namen;
        // One capitalised word, or two joined by a hyphen, then a comma, a space and one more
        // capitalised word. Umlauts and ß are allowed.
        const QRegularExpression namensform(
            QStringLiteral("^[A-ZÄÖÜ][a-zäöüß]+(-[A-ZÄÖÜ][a-zäöüß]+)?, [A-ZÄÖÜ][a-zäöüß]+$"));
        int teilzeit = 0, halberSamstag = 0, genehmigt = 0, quittiert = 0, befristet = 0, eigeneSperren = 0;
        int roteListe = 0, termine = 0, ueberstunden = 0;
        QSet<QString> genutzteListen;

        for (int n = 0; n < Anzahl; ++n) {
            const PersonDatensatz& p = inhalt.personen[static_cast<std::size_t>(n)];
            // Person numbers run from 1 in record order, and each person carries the header's
            // database ID.
            QCOMPARE(p.PersonNr, n + 1);
            QCOMPARE(p.DatenbankID, kopf.DatenbankID);
            QCOMPARE(p.SperrenVerwenden, quint8(1));
            QCOMPARE(Crypto::Klartext(p.LetzterBenutzer), QStringLiteral("DEMO"));

            const QString name = Crypto::Klartext(p.Name);
            QVERIFY2(namensform.match(name).hasMatch(), qPrintable(name));
            // Names must be unique across all persons of one run.
            QVERIFY2(!namen.contains(name), qPrintable(name));
            namen.insert(name);

            // Master data: plain after unscrambling, each within its 20 characters.
            for (int i = 0; i < PersonDatensatz::AnzahlStammdaten; ++i) {
                const QString wert = Crypto::Klartext(p.Stammdaten[static_cast<std::size_t>(i)]);
                QVERIFY(wert.size() <= 20);
                if (i == 6)
                    QVERIFY(wert.isEmpty()); // the e-mail address has its own field
                else if (i != 10)            // not everybody has a second telephone
                    QVERIFY2(!wert.isEmpty(), qPrintable(QString::number(i)));
            }
            // Single master-data slots have fixed shapes: slot 0 starts with the KST prefix, slot
            // 3 is five digits, slot 5 contains the birthday as ddMMyy, and slot 13 ends with a
            // euro sign.
            QVERIFY(Crypto::Klartext(p.Stammdaten[0]).startsWith(QStringLiteral("KST ")));
            QVERIFY(QRegularExpression(QStringLiteral("^\\d{5}$")).match(Crypto::Klartext(p.Stammdaten[3])).hasMatch());
            QVERIFY(Crypto::Klartext(p.Stammdaten[5]).contains(p.Geburtstag.toString(QStringLiteral("ddMMyy"))));
            QVERIFY(Crypto::Klartext(p.Stammdaten[13]).endsWith(QStringLiteral(" €")));
            const QString mail = Crypto::Klartext(p.Email);
            // The address must use the fixed domain and may have at most 40 characters.
            QVERIFY2(mail.endsWith(QStringLiteral("@beispielfirma.de")) && mail.size() <= 40, qPrintable(mail));

            // Every date that is not used holds exactly the empty date.
            for (const auto& f : satzfelder::personFelder()) {
                // The field descriptors from satzfelder let this loop cover every non-reserved
                // date field of the record. A date that counts as empty but differs from
                // leeresDatum fails here.
                if (f.typ != FeldTyp::Datum || f.reserviert)
                    continue;
                for (int i = 0; i < f.anzahl; ++i) {
                    const auto& d = *static_cast<const QDateTime*>(f.element(p, i));
                    QVERIFY2(d.isValid(), f.name);
                    if (kodierung::istLeer(d))
                        QVERIFY2(d == kodierung::leeresDatum(), f.name);
                }
            }
            // The birth year lies 18 to 63 years before the database year. Employment began before
            // that year, and no earlier than the birth year plus 17.
            QVERIFY(p.Geburtstag.date().year() >= jahr - 63 && p.Geburtstag.date().year() <= jahr - 18);
            QVERIFY(p.BeschaeftigtSeit.date() < QDate(jahr, 1, 1));
            QVERIFY(p.BeschaeftigtSeit.date().year() >= p.Geburtstag.date().year() + 17);

            // One week without holidays, summed from Sunday. A full Monday to Friday gives 5.0,
            // and adding a half Saturday gives 5.5. Anything below 5.0 counts as part-time, but no
            // week may fall below 2.5.
            double wochenwert = 0.0;
            for (int t = 0; t < 7; ++t)
                wochenwert += tageswert(p, {}, QDate(2023, 1, 1).addDays(t)); // 1.1.2023 was a Sunday
            QVERIFY(wochenwert >= 2.5);
            teilzeit += wochenwert < 5.0 ? 1 : 0;
            halberSamstag += p.Arbeitstage[6] && p.Halbtag[0] ? 1 : 0;

            // Each list: used entries in front, in date order, within the year, no day taken twice.
            QSet<QDate> belegt;
            // belegt is shared by all five lists of this person. A vacation day that is also a
            // sick day therefore fails, just like two overlapping vacations.
            for (const Liste& l : listen) {
                int benutzt = 0;
                // Used slots are counted up to the first empty start. Every later slot must then
                // have both ends empty, so gaps between entries are rejected.
                while (benutzt < l.anzahl && !kodierung::istLeer(l.von(p, benutzt)))
                    ++benutzt;
                for (int i = benutzt; i < l.anzahl; ++i)
                    QVERIFY2(kodierung::istLeer(l.von(p, i)) && kodierung::istLeer(l.bis(p, i)), l.name);
                for (int i = 0; i < benutzt; ++i) {
                    const QDate von = l.von(p, i).date();
                    const QDate bis = l.bis(p, i).date();
                    QVERIFY2(von <= bis && von.year() == jahr && bis.year() == jahr, l.name);
                    // Starts may repeat but never go backwards.
                    if (i > 0)
                        QVERIFY2(l.von(p, i - 1).date() <= von, l.name);
                    for (QDate d = von; d <= bis; d = d.addDays(1)) {
                        QVERIFY2(!belegt.contains(d), l.name);
                        belegt.insert(d);
                    }
                    genutzteListen.insert(QLatin1String(l.name));
                }
            }

            // Vacation: days by the person's week and the holidays, within the entitlement, outside every block.
            double gebucht = 0.0;
            // Stops at the first empty start, relying on the packing checked above.
            for (int i = 0; i < PersonDatensatz::AnzahlUrlaub && !kodierung::istLeer(p.UrlaubVon[i]); ++i) {
                double tage = 0.0;
                // Each day is priced with the holiday set and must lie outside both the person's
                // and the header's lock ranges. Example: for a full Monday-to-Friday week, Monday
                // to Wednesday with a holiday on Tuesday costs 2.0.
                for (QDate d = p.UrlaubVon[i].date(); d <= p.UrlaubBis[i].date(); d = d.addDays(1)) {
                    tage += tageswert(p, feiertage, d);
                    for (int s = 0; s < PersonDatensatz::AnzahlSperren; ++s) {
                        QVERIFY(!imBereich(d, p.SperreVon[s], p.SperreBis[s]));
                        QVERIFY(!imBereich(d, kopf.SperreVon[s], kopf.SperreBis[s]));
                    }
                }
                // A booking that costs nothing, such as a weekend for a Monday-to-Friday person,
                // must not occur.
                QVERIFY(tage > 0.0);
                // The stored count must match the recomputed one. The sum of all bookings must fit
                // into the first three entitlement fields, and the fifth field must be zero.
                QCOMPARE(double(p.UrlaubTage[i]), tage);
                gebucht += tage;
                genehmigt += p.UrlaubGenehmigt[i];
                quittiert += p.UrlaubQuittiert[i];
            }
            QVERIFY(gebucht <= double(p.Urlaubsanspruch[0] + p.Urlaubsanspruch[1] + p.Urlaubsanspruch[2]));
            QCOMPARE(p.Urlaubsanspruch[4], 0.0F);

            for (int i = 0; i < PersonDatensatz::AnzahlFreistellung && !kodierung::istLeer(p.FreistellungVon[i]); ++i) {
                double tage = 0.0;
                for (QDate d = p.FreistellungVon[i].date(); d <= p.FreistellungBis[i].date(); d = d.addDays(1))
                    tage += tageswert(p, feiertage, d);
                QCOMPARE(double(p.FreistellungTage[i]), tage);
                // The reason is checked as stored, not through Klartext.
                QVERIFY(!p.FreistellungGrund[i].isEmpty());
            }
            // A sick note counts lost working days; a half day is lost whole.
            for (int i = 0; i < PersonDatensatz::AnzahlKrank && !kodierung::istLeer(p.KrankVon[i]); ++i) {
                int tage = 0;
                for (QDate d = p.KrankVon[i].date(); d <= p.KrankBis[i].date(); d = d.addDays(1))
                    tage += tageswert(p, feiertage, d) > 0.0 ? 1 : 0;
                QCOMPARE(double(p.KrankTage[i]), double(tage));
            }

            // Cleared entries keep the flags a cleared entry has.
            for (int i = 0; i < PersonDatensatz::AnzahlDienstreise; ++i) {
                // No trip carries additional text, and every empty slot keeps FirmaZahlt set.
                QVERIFY(p.DienstreiseZusatz[i].isEmpty());
                if (kodierung::istLeer(p.DienstreiseVon[i]))
                    QVERIFY(p.DienstreiseFirmaZahlt[i]);
            }
            for (int i = 0; i < PersonDatensatz::AnzahlRoteListe; ++i) {
                if (kodierung::istLeer(p.RoteListeAm[i])) {
                    QVERIFY(p.RoteListeBearbeitbar[i]);
                    QVERIFY(!p.RoteListeAutoEntfernen[i]);
                    QVERIFY(p.RoteListeArt[i].isEmpty());
                } else {
                    ++roteListe;
                    QVERIFY(!Crypto::Klartext(p.RoteListeArt[i]).isEmpty());
                    // Automatic removal needs an end date to remove at.
                    if (p.RoteListeAutoEntfernen[i])
                        QVERIFY(!kodierung::istLeer(p.RoteListeBis[i]));
                }
            }
            for (int i = 0; i < PersonDatensatz::AnzahlTermine; ++i) {
                // Date and message come together: either both are set or neither is.
                QCOMPARE(kodierung::istLeer(p.TerminDatum[i]), Crypto::Klartext(p.TerminNachricht[i]).isEmpty());
                termine += kodierung::istLeer(p.TerminDatum[i]) ? 0 : 1;
            }
            // Overtime stays packed in front.
            bool frei = false;
            for (int i = 0; i < PersonDatensatz::AnzahlUeberstunden; ++i) {
                const bool leer = kodierung::istLeer(p.UeberstundenDatum[i]);
                // Once an empty slot has been seen, any later used slot fails.
                QVERIFY(!(frei && !leer));
                frei = frei || leer;
                if (!leer) {
                    ++ueberstunden;
                    QVERIFY(p.UeberstundenStunden[i] > 0.0F);
                    QCOMPARE(p.UeberstundenKuerzel[i].size(), 3);
                }
            }
            // These counters only feed the mix checks after the loop.
            befristet += kodierung::istLeer(p.VertragBis) ? 0 : 1;
            eigeneSperren += kodierung::istLeer(p.SperreVon[0]) ? 0 : 1;
        }

        // A realistic mix: part-time, half Saturdays and something in every list.
        QVERIFY(teilzeit > 0);
        QVERIFY(halberSamstag > 0);
        QVERIFY(genehmigt > 0 && quittiert > 0);
        // Each of the five lists must be used by at least one person.
        QCOMPARE(genutzteListen.size(), int(listen.size()));
        QVERIFY(befristet > 0 && eigeneSperren > 0 && roteListe > 0 && termine > 0 && ueberstunden > 0);
    }

    void dateiSchreiben()
    {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("demo.upd"));
        QVERIFY(QFile(pfad).open(QIODevice::WriteOnly)); // an older file is replaced
        const DemoDatenbank::Inhalt inhalt = DemoDatenbank::erzeugen(4, 2, 2026);
        QString fehler;
        QVERIFY2(DemoDatenbank::dateiSchreiben(pfad, inhalt, &fehler), qPrintable(fehler));

        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray bytes = datei.readAll();
        // The header sits at offset 0 and person n at (n + 1) * SatzLaenge, each in a slot of
        // SatzLaenge bytes. Only the last person record is not padded, so 4 persons give 4 *
        // SatzLaenge + PersonDatensatz::Groesse bytes.
        QCOMPARE(bytes.size(), 4 * DatenZugriff::SatzLaenge + PersonDatensatz::Groesse);
        QCOMPARE(bytes.left(KopfDatensatz::Groesse), satzfelder::kopfSchreiben(inhalt.kopf));
        qint64 ende = KopfDatensatz::Groesse;
        for (int n = 0; n < 4; ++n) {
            const qint64 offset = qint64(n + 1) * DatenZugriff::SatzLaenge;
            // The bytes between the end of one record and the next slot must all be zero.
            QCOMPARE(bytes.mid(ende, offset - ende), QByteArray(offset - ende, '\0'));
            const QByteArray satz = bytes.mid(offset, PersonDatensatz::Groesse);
            QCOMPARE(satz, satzfelder::personSchreiben(inhalt.personen[static_cast<std::size_t>(n)]));
            // Reading the record and writing it again must reproduce the same bytes.
            QCOMPARE(satzfelder::personSchreiben(satzfelder::personLesen(satz)), satz);
            ende = offset + PersonDatensatz::Groesse;
        }

        // The folder fehlt does not exist, so writing must fail, fill in an error text and leave
        // no file behind.
        const QString unmoeglich = ordner.filePath(QStringLiteral("fehlt/demo.upd"));
        QVERIFY(!DemoDatenbank::dateiSchreiben(unmoeglich, inhalt, &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFileInfo::exists(unmoeglich));
    }
};

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstDemoDatenbank)
#include "tst_demodatenbank.moc"
