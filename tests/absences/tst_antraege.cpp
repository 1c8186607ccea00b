#include "OhneRootRechte.h"
#include "Personendatei.h"
#include "Testanmeldung.h"

#include "absences/Antraege.h"
#include "absences/Antragsliste.h"
#include "absences/Personenkennzahlen.h"
#include "absences/Tageszaehlung.h"
#include "absences/Urlaubssperren.h"
#include "absences/Zeilenzustand.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Antrag)

namespace {

const QString Benutzer = u"SPEICHERER"_s;

QDate tag(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

QDateTime gespeichert(const char* text)
{
    return *text ? kodierung::datum(tag(text)) : kodierung::leeresDatum();
}

Antrag antrag(const char* von, const char* bis, const QString& text = {}, double tage = 0.0, bool genehmigt = false,
              bool quittiert = false)
{
    return Antrag{tag(von), tag(bis), tage, text, genehmigt, quittiert};
}

// An entry named by a letter, with all six values set, so that a move shows whole; "~X" has no dates
// but days, text and flags; "-" is empty.
Antrag eintrag(const QString& name)
{
    if (name == u"-"_s)
        return {};
    if (name.startsWith(u'~'))
        return Antrag{{}, {}, 5.0, name, true, true};
    const int n = name.at(0).unicode() - 'A';
    const QDate von = QDate(2026, 1, 1).addDays(7 * n);
    return Antrag{von, von.addDays(2), 3.0 + n, name, n % 2 == 0, n % 3 == 0};
}

QList<Antrag> eintraege(const QStringList& namen)
{
    QList<Antrag> liste;
    for (const QString& n : namen)
        liste.append(eintrag(n));
    return liste;
}

Antragsliste liste(const QList<Antrag>& vorn, const Antragsart& art = Antragsart::urlaub())
{
    Antragsliste l(art);
    for (qsizetype i = 0; i < vorn.size(); ++i)
        l[static_cast<int>(i)] = vorn.at(i);
    return l;
}

QList<Antrag> alle(const Antragsliste& l)
{
    return QList<Antrag>(l.eintraege().begin(), l.eintraege().end());
}

QList<Antrag> aufgefuellt(QList<Antrag> vorn)
{
    vorn.resize(Antragsliste::Anzahl);
    return vorn;
}

const Antragsart& artNamens(const QString& name)
{
    return name == u"Urlaub"_s ? Antragsart::urlaub() : Antragsart::freistellung();
}

} // namespace

class TestAntraege : public QObject
{
    Q_OBJECT

    FesterArbeitsplatz m_platz{u"PC-A"_s, u"anna"_s};
    const FesteUhr m_uhr{kodierung::datum(2026, 12, 13, 10, 5)};
    std::unique_ptr<QTemporaryDir> m_ordner;

    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }

    // A file with Arndt, Lea in slot 2 and `anna` in slot 3.
    QByteArray dateiMit(const KopfDatensatz& kopf, const PersonDatensatz& anna)
    {
        const QByteArray daten = personendatei::datei(kopf, {personendatei::person(u"Arndt, Lea"_s, 1), anna});
        if (!personendatei::schreiben(pfad(), daten))
            qWarning() << "cannot write" << pfad();
        return daten;
    }

private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    void reinigen_data()
    {
        QTest::addColumn<QList<Antrag>>("vorher");
        QTest::addColumn<int>("laeufe");
        QTest::addColumn<QList<Antrag>>("nachher");

        const QStringList beispiel = {u"-"_s, u"A"_s, u"B"_s, u"-"_s, u"-"_s, u"C"_s};
        QTest::newRow("ein Lauf") << eintraege(beispiel) << 1
                                  << eintraege({u"A"_s, u"B"_s, u"-"_s, u"-"_s, u"C"_s, u"-"_s});
        QTest::newRow("drei Läufe") << eintraege(beispiel) << 3 << eintraege({u"A"_s, u"B"_s, u"C"_s});
        QTest::newRow("ohne Lücke unverändert") << eintraege({u"A"_s, u"B"_s}) << 1 << eintraege({u"A"_s, u"B"_s});
        // Only the dates count: days, text and flags of such an entry are overwritten.
        QTest::newRow("Eintrag ohne Daten wird überschrieben")
            << eintraege({u"A"_s, u"~X"_s, u"B"_s}) << 1 << eintraege({u"A"_s, u"B"_s});
        QTest::newRow("nur ein Ende ist kein leerer Eintrag")
            << QList<Antrag>{antrag("", "10.03.2026", u"E"_s), {}, eintrag(u"A"_s)} << 1
            << QList<Antrag>{antrag("", "10.03.2026", u"E"_s), eintrag(u"A"_s)};
        QList<Antrag> hinten(Antragsliste::Anzahl);
        hinten[29] = eintrag(u"Z"_s);
        QList<Antrag> vorgerueckt(Antragsliste::Anzahl);
        vorgerueckt[28] = eintrag(u"Z"_s);
        QTest::newRow("Eintrag 30 rückt vor") << hinten << 1 << vorgerueckt;
        QList<Antrag> voll = eintraege({u"A"_s, u"B"_s});
        voll.resize(Antragsliste::Anzahl, eintrag(u"C"_s));
        QTest::newRow("volle Liste unverändert") << voll << 1 << voll;
    }
    void reinigen()
    {
        QFETCH(QList<Antrag>, vorher);
        QFETCH(int, laeufe);
        QFETCH(QList<Antrag>, nachher);

        Antragsliste l = liste(vorher);
        for (int i = 0; i < laeufe; ++i)
            l.reinigen();
        QCOMPARE(alle(l), aufgefuellt(nachher));
    }

    void sortieren_data()
    {
        QTest::addColumn<QList<Antrag>>("vorher");
        QTest::addColumn<QList<Antrag>>("nachher");

        QTest::newRow("nach Beginn, ohne Beginn fällt weg")
            << QList<Antrag>{antrag("03.05.2026", "05.05.2026", u"Mai"_s, 3), antrag("01.02.2026", "", u"Feb"_s, 1),
                             antrag("", "10.03.2026", u"nur Ende"_s, 1)}
            << QList<Antrag>{antrag("01.02.2026", "", u"Feb"_s, 1), antrag("03.05.2026", "05.05.2026", u"Mai"_s, 3)};
        QTest::newRow("gleicher Beginn behält Reihenfolge")
            << QList<Antrag>{antrag("05.05.2026", "06.05.2026", u"erst"_s),
                             {},
                             antrag("05.05.2026", "", u"dann"_s),
                             antrag("01.01.2025", "02.01.2025", u"vorher"_s)}
            << QList<Antrag>{antrag("01.01.2025", "02.01.2025", u"vorher"_s),
                             antrag("05.05.2026", "06.05.2026", u"erst"_s), antrag("05.05.2026", "", u"dann"_s)};
        // Starts after the end of this year are kept as well.
        QTest::newRow("ferne Jahre") << QList<Antrag>{antrag("01.03.2031", ""), antrag("01.03.1999", "")}
                                     << QList<Antrag>{antrag("01.03.1999", ""), antrag("01.03.2031", "")};
        QTest::newRow("kein Beginn: alles leer")
            << QList<Antrag>{antrag("", "10.03.2026", u"nur Ende"_s), eintrag(u"~X"_s)} << QList<Antrag>{};
    }
    void sortieren()
    {
        QFETCH(QList<Antrag>, vorher);
        QFETCH(QList<Antrag>, nachher);

        Antragsliste l = liste(vorher);
        l.sortieren();
        QCOMPARE(alle(l), aufgefuellt(nachher));
    }

    void blaettern_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("nummer");

        QTest::newRow("Urlaub oben") << "Urlaub" << 0 << 0 << 0 << "Nr. 1";
        QTest::newRow("Urlaub Eintrag 25") << "Urlaub" << 15 << 9 << 24 << "Nr. 25";
        QTest::newRow("Urlaub ganz unten") << "Urlaub" << 20 << 9 << 29 << "Nr. 30";
        QTest::newRow("Urlaub über das Ende") << "Urlaub" << 25 << 0 << 20 << "Nr. 21";
        QTest::newRow("Urlaub vor den Anfang") << "Urlaub" << -3 << 2 << 2 << "Nr. 3";
        QTest::newRow("Freistellung Eintrag 28") << "Freistellung" << 27 << 0 << 27 << "Nr. 28";
        QTest::newRow("Freistellung ganz unten") << "Freistellung" << 27 << 2 << 29 << "Nr. 30";
        QTest::newRow("Freistellung über das Ende") << "Freistellung" << 28 << 2 << 29 << "Nr. 30";
    }
    void blaettern()
    {
        QFETCH(QString, art);
        QFETCH(int, offset);
        QFETCH(int, zeile);
        QFETCH(int, eintrag);
        QFETCH(QString, nummer);

        const Antragsart& a = artNamens(art);
        Antragsliste l(a);
        for (int i = 0; i < Antragsliste::Anzahl; ++i)
            l[i].text = u"E%1"_s.arg(i);
        const std::vector<Antragszeile> zeilen = l.lesen(offset);
        QCOMPARE(static_cast<int>(zeilen.size()), a.zeilen);
        QCOMPARE(zeilen[static_cast<std::size_t>(zeile)].text, u"E%1"_s.arg(eintrag));
        QCOMPARE(l.zeilennummern(offset).size(), a.zeilen);
        QCOMPARE(l.zeilennummern(offset).at(zeile), nummer);
    }

    // Typed into row 0, paged away and back: the input is kept; paging writes nothing else.
    void blaetternBehaeltEingaben()
    {
        Antragsliste l = liste(eintraege({u"A"_s, u"B"_s}));
        l[16] = eintrag(u"Q"_s);
        const Antragsliste vorher = l;

        std::vector<Antragszeile> zeilen = l.lesen(0);
        QCOMPARE(zeilen[1], Antragsliste::alsZeile(eintrag(u"B"_s)));
        zeilen[0] = Antragszeile{u"10.08.2026"_s, u"14.08.2026"_s, u"2,5"_s, u" Privat "_s, true, false};
        zeilen = l.blaettern(0, zeilen, 15);
        QCOMPARE(zeilen[1], Antragsliste::alsZeile(eintrag(u"Q"_s)));
        zeilen = l.blaettern(15, zeilen, 0);

        QCOMPARE(zeilen[0], (Antragszeile{u"10.08.2026"_s, u"14.08.2026"_s, u"2,5"_s, u"Privat"_s, true, false}));
        Antragsliste erwartet = vorher;
        erwartet[0] = antrag("10.08.2026", "14.08.2026", u"Privat"_s, 2.5, true);
        QVERIFY(l == erwartet);
    }

    void zeilenfelder_data()
    {
        QTest::addColumn<QString>("tageText");
        QTest::addColumn<double>("tage"); // as written back
        QTest::addColumn<QString>("gezeigt");

        QTest::newRow("Komma") << "2,5" << 2.5 << "2,5";
        QTest::newRow("Punkt") << "2.5" << 2.5 << "2,5";
        QTest::newRow("ganz") << " 3 " << 3.0 << "3";
        QTest::newRow("leer") << "" << 0.0 << "";
        QTest::newRow("nur Blanks") << "   " << 0.0 << "";
        QTest::newRow("keine Zahl") << "1,2,3" << 0.0 << "";
        QTest::newRow("Komma allein") << "," << 0.0 << "";
    }
    void zeilenfelder()
    {
        QFETCH(QString, tageText);
        QFETCH(double, tage);
        QFETCH(QString, gezeigt);

        const Antrag a = Antragsliste::ausZeile(Antragszeile{{}, {}, tageText, {}, false, false});
        QCOMPARE(a.tage, tage);
        QCOMPARE(Antragsliste::alsZeile(a).tage, gezeigt);
    }

    void datumsfelder()
    {
        QCOMPARE(Antragsliste::datumAusText(u"10.08.2026"_s), QDate(2026, 8, 10));
        QVERIFY(Antragsliste::datumAusText(u"31.02.2026"_s).isNull());
        QVERIFY(Antragsliste::datumAusText(u"01.01.1800"_s).isNull());
        QVERIFY(Antragsliste::datumAusText({}).isNull());
        QCOMPARE(Antragsliste::datumAlsText(QDate(2026, 8, 1)), u"01.08.2026"_s);
        QCOMPARE(Antragsliste::datumAlsText(QDate(1800, 6, 1)), QString());
    }

    void freimachen()
    {
        std::vector<Antragszeile> zeilen(10);
        zeilen[2].quittiert = true;
        zeilen[7].quittiert = true;
        zeilen[7].genehmigt = true;
        QCOMPARE(Antraege::Freimachen(zeilen), 7);
        QVERIFY(!zeilen[7].quittiert);
        QVERIFY(zeilen[7].genehmigt);
        QVERIFY(zeilen[2].quittiert);
        QCOMPARE(Antraege::Freimachen(zeilen), 2);
        QVERIFY(!zeilen[2].quittiert);
        QCOMPARE(Antraege::Freimachen(zeilen), -1);
    }

    void zeilenzustand_data()
    {
        QTest::addColumn<bool>("quittiert");
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<bool>("felder");
        QTest::addColumn<bool>("genehmigt");
        QTest::addColumn<bool>("quittiertBox");
        QTest::addColumn<bool>("grau");

        QTest::newRow("offen, darf genehmigen") << false << true << true << true << true << false;
        QTest::newRow("offen, darf nicht genehmigen") << false << false << true << false << true << false;
        QTest::newRow("quittiert") << true << true << false << false << false << true;
    }
    void zeilenzustand()
    {
        QFETCH(bool, quittiert);
        QFETCH(bool, erlaubt);
        QFETCH(bool, felder);
        QFETCH(bool, genehmigt);
        QFETCH(bool, quittiertBox);
        QFETCH(bool, grau);

        const Zeilenzustand z = Zeilenzustand::fuer(quittiert, erlaubt);
        QCOMPARE(z.felderAktiv, felder);
        QCOMPARE(z.genehmigtAktiv, genehmigt);
        QCOMPARE(z.quittiertAktiv, quittiertBox);
        QCOMPARE(z.hintergrund, grau ? std::optional<quint32>(0xE0E0E0) : std::nullopt);
    }

    // Every saver of the subsystem checks the level itself, whoever calls it: one level below, it fails with
    // the reason, closes the file and leaves every byte of it; at the level it writes.
    void schreibenBrauchtStufe_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("stufe"); // the level the action needs

        QTest::newRow("Speichern") << u"Speichern"_s << Antraege::StufeSpeichern;
        QTest::newRow("UrlaubSpeichern") << u"UrlaubSpeichern"_s << Antraege::StufeSpeichern;
        QTest::newRow("FreistellungSpeichern") << u"FreistellungSpeichern"_s << Antraege::StufeSpeichern;
        QTest::newRow("EintragAnfuegen Urlaub") << u"EintragAnfuegen Urlaub"_s << Antraege::StufeSpeichern;
        QTest::newRow("EintragAnfuegen Freistellung") << u"EintragAnfuegen Freistellung"_s << Antraege::StufeSpeichern;
        QTest::newRow("SperrenSpeichern") << u"SperrenSpeichern"_s << Urlaubssperren::StufeSpeichern;
        QTest::newRow("AllgemeineSperrenSpeichern")
            << u"AllgemeineSperrenSpeichern"_s << Urlaubssperren::StufeSpeichern;
    }
    void schreibenBrauchtStufe()
    {
        QFETCH(QString, weg);
        QFETCH(int, stufe);
        QCOMPARE(stufe, weg.contains(u"Sperren"_s) ? 6 : 2);

        const PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 2);
        const QByteArray vorher = dateiMit(personendatei::kopf(2), anna);
        const QString name = u"Meier, Anna"_s;

        // The outcome of one run: success, and for a refusal the message the caller gets besides
        // Fehlerbeschreibung (appending only).
        struct Lauf
        {
            bool ok = false;
            QString meldung;
        };
        const auto lauf = [&](int angemeldet, DatenZugriff& zugriff) {
            Lauf l;
            if (!zugriff.DatenbankOeffnen().ok())
                return l;
            testanmeldung::als(zugriff, angemeldet);
            const bool freistellung = weg.contains(u"Freistellung"_s);
            const Antragsart& art = freistellung ? Antragsart::freistellung() : Antragsart::urlaub();
            // A new entry without approval, so that only the level of saving counts.
            Antragsliste liste = Antragsliste::ausSatz(art, anna);
            liste[5] = antrag("01.09.2026", "02.09.2026", u"neu"_s, 2.0);
            Sperrliste sperren;
            sperren.von[3] = tag("01.10.2026");
            sperren.verwenden = true;
            if (weg == u"Speichern"_s) {
                l.ok = Antraege::Speichern(zugriff, liste, name, m_uhr, Benutzer).ok();
            } else if (weg == u"UrlaubSpeichern"_s) {
                l.ok = Antraege::UrlaubSpeichern(zugriff, liste, name, m_uhr, Benutzer).ok();
            } else if (weg == u"FreistellungSpeichern"_s) {
                l.ok = Antraege::FreistellungSpeichern(zugriff, liste, name, m_uhr, Benutzer).ok();
            } else if (weg.startsWith(u"EintragAnfuegen"_s)) {
                const Antraege::Neuantrag neu{tag("01.09.2026"), tag("02.09.2026"), 2.0, u"neu"_s, false};
                const Antraege::Angefuegt a = Antraege::EintragAnfuegen(zugriff, art, name, neu, true, m_uhr, Benutzer);
                l.ok = a.status == Antraege::Status::Ok;
                if (a.status == Antraege::Status::Abgelehnt && a.meldung)
                    l.meldung = a.meldung->text;
                else if (!l.ok)
                    l.meldung = u"Status %1"_s.arg(int(a.status));
            } else if (weg == u"SperrenSpeichern"_s) {
                l.ok = Urlaubssperren::SperrenSpeichern(zugriff, name, sperren, m_uhr, Benutzer) ==
                       Urlaubssperren::Status::Ok;
            } else {
                l.ok = Urlaubssperren::AllgemeineSperrenSpeichern(zugriff, sperren, Benutzer) ==
                       Urlaubssperren::Status::Ok;
            }
            return l;
        };

        const QString grund = u"Keine Berechtigung: diese Aktion erfordert Stufe %1, angemeldet ist Stufe %2."_s;
        const QString grundDarunter = grund.arg(stufe).arg(stufe - 1);
        DatenZugriff darunter(pfad(), m_platz);
        const Lauf verweigert = lauf(stufe - 1, darunter);
        QVERIFY(!verweigert.ok);
        QCOMPARE(darunter.Fehlerbeschreibung(), grundDarunter);
        if (weg.startsWith(u"EintragAnfuegen"_s))
            QCOMPARE(verweigert.meldung, grundDarunter);
        QVERIFY(!darunter.istOffen());
        QVERIFY(personendatei::lesen(pfad()) == vorher);

        DatenZugriff genau(pfad(), m_platz);
        const Lauf ergebnis = lauf(stufe, genau);
        QVERIFY2(ergebnis.ok, qPrintable(genau.Fehlerbeschreibung() + ergebnis.meldung));
        QVERIFY(genau.Fehlerbeschreibung().isEmpty());
        QVERIFY(!genau.istOffen());
        QVERIFY(personendatei::lesen(pfad()) != vorher);
    }

    // Setting "genehmigt" is an approval and needs DarfGenehmigen (level 6, or level 2 while AdminOptionen(4)
    // is off); unticking or keeping an approval is not one, also when cleaning or sorting moved the entry.
    // A refused approval writes nothing at all.
    void genehmigen_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("nurAbStufe6"); // AdminOptionen(4)
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("ok");

        QTest::newRow("Stufe 5, ab 6: setzen") << 5 << true << u"setzen"_s << false;
        QTest::newRow("Stufe 6, ab 6: setzen") << 6 << true << u"setzen"_s << true;
        QTest::newRow("Stufe 2, Einstellung aus: setzen") << 2 << false << u"setzen"_s << true;
        QTest::newRow("Stufe 5, ab 6: neuer Eintrag genehmigt") << 5 << true << u"neu"_s << false;
        QTest::newRow("Stufe 5, ab 6: Freistellung setzen") << 5 << true << u"freistellung"_s << false;
        QTest::newRow("Stufe 6, ab 6: Freistellung setzen") << 6 << true << u"freistellung"_s << true;
        QTest::newRow("Stufe 5, ab 6: zurücknehmen") << 5 << true << u"zuruecknehmen"_s << true;
        QTest::newRow("Stufe 5, ab 6: behalten, Tage geändert") << 5 << true << u"behalten"_s << true;
        QTest::newRow("Stufe 5, ab 6: sortiert") << 5 << true << u"sortiert"_s << true;
        QTest::newRow("Stufe 5, ab 6: gereinigt") << 5 << true << u"gereinigt"_s << true;
        QTest::newRow("Stufe 5, ab 6: genehmigten Eintrag kopiert") << 5 << true << u"kopiert"_s << false;
        QTest::newRow("Stufe 5, ab 6: anfügen genehmigt") << 5 << true << u"anfuegenGenehmigt"_s << false;
        QTest::newRow("Stufe 5, ab 6: anfügen") << 5 << true << u"anfuegen"_s << true;
        QTest::newRow("Stufe 2, Einstellung aus: anfügen genehmigt") << 2 << false << u"anfuegenGenehmigt"_s << true;
    }
    void genehmigen()
    {
        QFETCH(int, stufe);
        QFETCH(bool, nurAbStufe6);
        QFETCH(QString, aenderung);
        QFETCH(bool, ok);

        // Vacation: entry 0 approved (July), entry 1 not (May), entry 2 empty, entry 3 approved (October).
        // Leave: entry 3 not approved.
        PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 2);
        anna.UrlaubVon[1] = gespeichert("04.05.2026");
        anna.UrlaubBis[1] = gespeichert("06.05.2026");
        anna.UrlaubTage[1] = 3.0F;
        anna.UrlaubVon[3] = gespeichert("01.10.2026");
        anna.UrlaubBis[3] = gespeichert("02.10.2026");
        anna.UrlaubTage[3] = 2.0F;
        anna.UrlaubKostenstelle[3] = u"Messe"_s;
        anna.UrlaubGenehmigt[3] = 1;
        anna.FreistellungVon[3] = gespeichert("01.06.2026");
        anna.FreistellungBis[3] = gespeichert("01.06.2026");
        anna.FreistellungTage[3] = 1.0F;
        KopfDatensatz kopf = personendatei::kopf(2);
        kopf.AdminOptionen[4] = nurAbStufe6 ? 1 : 0;
        const QByteArray vorher = dateiMit(kopf, anna);

        const bool anfuegen = aenderung.startsWith(u"anfuegen"_s);
        const Antragsart& art = aenderung == u"freistellung"_s ? Antragsart::freistellung() : Antragsart::urlaub();
        Antragsliste l = Antragsliste::ausSatz(art, anna);
        QVERIFY(&art == &Antragsart::freistellung() ? !l[3].genehmigt : l[0].genehmigt && !l[1].genehmigt);
        if (aenderung == u"setzen"_s)
            l[1].genehmigt = true;
        else if (aenderung == u"neu"_s)
            l[2] = antrag("01.09.2026", "02.09.2026", u"neu"_s, 2.0, true);
        else if (aenderung == u"freistellung"_s)
            l[3].genehmigt = true;
        else if (aenderung == u"zuruecknehmen"_s)
            l[0].genehmigt = false;
        else if (aenderung == u"behalten"_s)
            l[0].tage = 7.0;
        else if (aenderung == u"sortiert"_s)
            l.sortieren();
        else if (aenderung == u"gereinigt"_s)
            l.reinigen();
        else if (aenderung == u"kopiert"_s)
            l[2] = l[0];
        if (aenderung == u"sortiert"_s) {
            // The approved entries now stand where May stood unapproved and where nothing stood.
            QVERIFY(!l[0].genehmigt && l[1].genehmigt && l[2].genehmigt);
        }
        if (aenderung == u"gereinigt"_s) {
            // The approved October entry moved up into the empty slot 2.
            QVERIFY(l[2].genehmigt && l[3].leer());
        }

        DatenZugriff zugriff(pfad(), m_platz);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        testanmeldung::als(zugriff, stufe);
        bool gespeichert = false;
        if (anfuegen) {
            const Antraege::Neuantrag neu{tag("01.09.2026"), tag("02.09.2026"), 2.0, u"neu"_s,
                                          aenderung == u"anfuegenGenehmigt"_s};
            const Antraege::Angefuegt a =
                Antraege::EintragAnfuegen(zugriff, art, u"Meier, Anna"_s, neu, true, m_uhr, Benutzer);
            gespeichert = a.status == Antraege::Status::Ok;
            if (!gespeichert) {
                QCOMPARE(a.status, Antraege::Status::Abgelehnt);
                QVERIFY(a.meldung);
                QCOMPARE(a.meldung->text, zugriff.Fehlerbeschreibung());
            } else {
                QCOMPARE(a.antrag.genehmigt, neu.genehmigt);
            }
        } else {
            const Antraege::Gespeichert g = Antraege::Speichern(zugriff, l, u"Meier, Anna"_s, m_uhr, Benutzer);
            gespeichert = g.ok();
            if (!gespeichert)
                QCOMPARE(g.status, Antraege::Status::Fehler);
        }
        QVERIFY(!zugriff.istOffen());

        const QByteArray nachher = personendatei::lesen(pfad());
        if (!ok) {
            QVERIFY(!gespeichert);
            const QString grund = zugriff.Fehlerbeschreibung();
            QVERIFY2(grund.startsWith(u"Keine Berechtigung: der Eintrag Nr. "_s), qPrintable(grund));
            QVERIFY2(grund.contains(u"genehmigt"_s) && grund.contains(u"erst Stufe 6, angemeldet ist Stufe 5"_s),
                     qPrintable(grund));
            QVERIFY(nachher == vorher);
            return;
        }
        QVERIFY2(gespeichert, qPrintable(zugriff.Fehlerbeschreibung()));
        QVERIFY(zugriff.Fehlerbeschreibung().isEmpty());
        if (!anfuegen) {
            // The record holds the flags as the list had them.
            const Antragsliste danach = Antragsliste::ausSatz(art, personendatei::personAus(nachher, 3));
            for (int i = 0; i < Antragsliste::Anzahl; ++i)
                QCOMPARE(danach[i].genehmigt, l[i].genehmigt);
        }
    }

    void rechte_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("nurAbStufe6"); // AdminOptionen(4)
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<bool>("genehmigen");

        QTest::newRow("niemand angemeldet") << -1 << false << false << false;
        QTest::newRow("Stufe 1") << 1 << false << false << false;
        QTest::newRow("Stufe 2") << 2 << false << true << true;
        QTest::newRow("Stufe 2, Genehmigung ab 6") << 2 << true << true << false;
        QTest::newRow("Stufe 5, Genehmigung ab 6") << 5 << true << true << false;
        QTest::newRow("Stufe 6, Genehmigung ab 6") << 6 << true << true << true;
        QTest::newRow("Administrator") << 10 << true << true << true;
    }
    void rechte()
    {
        QFETCH(int, stufe);
        QFETCH(bool, nurAbStufe6);
        QFETCH(bool, speichern);
        QFETCH(bool, genehmigen);

        KopfDatensatz kopf;
        kopf.AdminOptionen[4] = nurAbStufe6 ? 1 : 0;
        QCOMPARE(Antraege::DarfSpeichern(stufe), speichern);
        QCOMPARE(Antraege::DarfGenehmigen(stufe, kopf), genehmigen);
    }

    void kennzahlen_data()
    {
        QTest::addColumn<QList<float>>("anspruch"); // basic, additional, carried over
        QTest::addColumn<QList<float>>("tage");
        QTest::addColumn<QString>("verbucht");
        QTest::addColumn<QString>("verfuegbar");
        QTest::addColumn<bool>("verbuchtRot");
        QTest::addColumn<bool>("verfuegbarRot");

        const QList<float> dreissig = {25.0F, 2.0F, 3.0F};
        QTest::newRow("überzogen") << dreissig << QList<float>{20.0F, 12.0F} << "32 Tage"
                                   << "-2 Tage" << true << true;
        QTest::newRow("genau ausgeschöpft") << dreissig << QList<float>{20.0F, 10.0F} << "30 Tage"
                                            << "0 Tage" << false << false;
        QTest::newRow("halber Tag zu viel") << dreissig << QList<float>{30.5F} << "30,5 Tage"
                                            << "-0,5 Tage" << true << true;
        QTest::newRow("halbe Tage") << QList<float>{25.0F, 2.0F, 3.5F} << QList<float>{0.5F, 2.5F} << "3 Tage"
                                    << "27,5 Tage" << false << false;
        // 0.1 + 0.1 + 0.1 is not 0.3 in binary; the labels compare what they show.
        QTest::newRow("Zehntel") << QList<float>{0.1F, 0.1F, 0.1F} << QList<float>{0.1F, 0.1F, 0.1F} << "0,3 Tage"
                                 << "0 Tage" << false << false;
    }
    void kennzahlen()
    {
        QFETCH(QList<float>, anspruch);
        QFETCH(QList<float>, tage);
        QFETCH(QString, verbucht);
        QFETCH(QString, verfuegbar);
        QFETCH(bool, verbuchtRot);
        QFETCH(bool, verfuegbarRot);

        PersonDatensatz p;
        p.Stammdaten[0] = Crypto::Verschluesseln(u"KST 7"_s);
        p.Stammdaten[1] = Crypto::Verschluesseln(u"4711"_s);
        for (qsizetype i = 0; i < 3; ++i)
            p.Urlaubsanspruch[static_cast<std::size_t>(i)] = anspruch.at(i);
        p.Urlaubsanspruch[3] = 9.0F; // plus vacation is not part of the total
        // Spread over the list, the last entry included; the flags play no part.
        for (qsizetype i = 0; i < tage.size(); ++i) {
            p.UrlaubTage[static_cast<std::size_t>(29 - 3 * i)] = tage.at(i);
            p.UrlaubQuittiert[static_cast<std::size_t>(29 - 3 * i)] = static_cast<quint8>(i % 2);
        }
        p.FreistellungTage[4] = 7.5F;

        const Personenkennzahlen k = Personenkennzahlen::aus(Antragsart::urlaub(), p);
        QCOMPARE(k.verbuchtText(), verbucht);
        QCOMPARE(k.verfuegbarText(), verfuegbar);
        QCOMPARE(k.verbuchtFarbe(), std::optional<quint32>(verbuchtRot ? 0x0000FF : 0xE0E0E0));
        QCOMPARE(k.verfuegbarFarbe(), std::optional<quint32>(verfuegbarRot ? 0x0000FF : 0xE0E0E0));
        const auto daten = k.personDaten();
        QCOMPARE(daten[0], u"KST 7"_s);
        QCOMPARE(daten[1], u"4711"_s);
        QCOMPARE(daten[5], Tageszaehlung::alsText(k.gesamt));

        // Leave: its own days, the same figures above, never coloured, no available days.
        const Personenkennzahlen f = Personenkennzahlen::aus(Antragsart::freistellung(), p);
        QCOMPARE(f.verbuchtText(), u"7,5 Tage"_s);
        QCOMPARE(f.personDaten(), daten);
        QCOMPARE(f.verbuchtFarbe(), std::nullopt);
        QCOMPARE(f.verfuegbarFarbe(), std::nullopt);
        QCOMPARE(f.verfuegbarText(), QString());
    }

    void personDatenZeigenAnspruch()
    {
        PersonDatensatz p;
        p.Urlaubsanspruch = {28.0F, 1.5F, 3.0F, 0.5F, 0.0F};
        const auto daten = Personenkennzahlen::aus(Antragsart::urlaub(), p).personDaten();
        QCOMPARE(daten[2], u"28"_s);
        QCOMPARE(daten[3], u"1,5"_s);
        QCOMPARE(daten[4], u"3"_s);
        QCOMPARE(daten[5], u"32,5"_s);
    }

    // The user field is shown with all its 20 characters, as read and right after a stamp in memory.
    void bearbeitungsvermerk()
    {
        PersonDatensatz p = personendatei::person(u"Meier, Anna"_s, 1);
        p.LetzteAenderung = kodierung::datum(2026, 3, 5, 7, 45, 59);
        p.LetzterBenutzer = Crypto::Verschluesseln(u"ALT"_s);
        const QString erwartet = u" letzte Bearbeitung: 05.Mrz.2026 um 07:45 durch ALT"_s + QString(17, u' ');
        QCOMPARE(Antraege::Bearbeitungsvermerk(p), erwartet);
        QCOMPARE(Antraege::Bearbeitungsvermerk(satzfelder::personLesen(satzfelder::personSchreiben(p))), erwartet);
        p.LetzteAenderung = kodierung::leeresDatum();
        QCOMPARE(Antraege::Bearbeitungsvermerk(p), QString());
    }

    void laden()
    {
        PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 2);
        anna.UrlaubVon[3] = kodierung::datum(1800, 1, 1, 12, 0);
        anna.UrlaubBis[3] = gespeichert("14.08.2026");
        anna.UrlaubTage[3] = 2.5F;
        anna.UrlaubKostenstelle[3] = u" Firma "_s;
        anna.UrlaubQuittiert[3] = 255;
        anna.FreistellungVon[1] = gespeichert("02.02.2026");
        dateiMit(personendatei::kopf(2), anna);
        DatenZugriff zugriff(pfad(), m_platz);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const Antraege::Geladen u = Antraege::Laden(zugriff, Antragsart::urlaub(), u"Meier, Anna "_s);
        QVERIFY(!zugriff.istOffen());
        QCOMPARE(u.status, Antraege::Status::Ok);
        QCOMPARE(&u.liste.art(), &Antragsart::urlaub());
        QCOMPARE(u.liste[0], antrag("01.07.2026", "10.07.2026", {}, 8.0, true));
        QCOMPARE(u.liste[3], (Antrag{{}, tag("14.08.2026"), 2.5, u"Firma"_s, false, true}));
        QCOMPARE(u.liste[4], Antrag());
        QCOMPARE(u.kennzahlen.verbuchtText(), u"10,5 Tage"_s);
        QCOMPARE(u.vermerk, Antraege::Bearbeitungsvermerk(personendatei::personAus(personendatei::lesen(pfad()), 3)));

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const Antraege::Geladen f = Antraege::Laden(zugriff, Antragsart::freistellung(), u"Meier, Anna"_s);
        QCOMPARE(f.liste[1], (Antrag{tag("02.02.2026"), {}, 0.0, u"Umzug"_s, false, false}));
        QCOMPARE(f.liste[0], Antrag());

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(Antraege::Laden(zugriff, Antragsart::urlaub(), u"Meier"_s).status, Antraege::Status::NichtGefunden);
        QVERIFY(!zugriff.istOffen());
    }

    // Entries that pass are stored, a refused one keeps what the record held, and the record is written
    // with the stamps whatever was refused.
    void speichernMitAbgelehntenEintraegen()
    {
        PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 2);
        // A one-day block on 20.12.2026 (its end never stored) and one over the first half of August.
        anna.SperrenVerwenden = 1;
        anna.SperreVon[3] = gespeichert("01.08.2026");
        anna.SperreBis[3] = gespeichert("15.08.2026");
        // Stored before the block was set.
        anna.UrlaubVon[1] = gespeichert("10.08.2026");
        anna.UrlaubBis[1] = gespeichert("12.08.2026");
        anna.UrlaubTage[1] = 3.0F;
        anna.UrlaubKostenstelle[1] = u"alt"_s;
        anna.UrlaubQuittiert[1] = 1;
        KopfDatensatz kopf = personendatei::kopf(2);
        kopf.SperreVon[5] = gespeichert("01.11.2026");
        kopf.SperreBis[5] = gespeichert("03.11.2026");
        kopf.SperrenAktiv = true;
        const QByteArray vorher = dateiMit(kopf, anna);
        DatenZugriff zugriff(pfad(), m_platz);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        Antragsliste l = Antraege::Laden(zugriff, Antragsart::urlaub(), u"Meier, Anna"_s).liste;
        l[0].tage = 9.0;
        l[0].text = u"Privat"_s;
        l[1] = antrag("11.08.2026", "14.08.2026", u"neu"_s, 4.0);
        l[3] = antrag("20.09.2026", "", u"Firma, Abteilung Nord-West"_s, 1.0, true);
        l[4] = antrag("02.11.2026", "06.11.2026", {}, 3.0);
        l[5] = antrag("19.12.2026", "19.12.2026", {}, 1.0);
        l[6] = antrag("20.12.2026", "21.12.2026", {}, 2.0);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const Antraege::Gespeichert e = Antraege::UrlaubSpeichern(zugriff, l, u"Meier, Anna"_s, m_uhr, Benutzer);
        QVERIFY(!zugriff.istOffen());
        QVERIFY(zugriff.Fehlerbeschreibung().isEmpty());
        QCOMPARE(e.status, Antraege::Status::Abgelehnt);
        QVERIFY(!e.ok());
        QCOMPARE(e.abgelehnt, (std::vector<int>{1, 4, 6}));
        QCOMPARE(e.meldungen.size(), std::size_t{3});
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(e.meldungen[i].text, u"Der Eintrag Nr. %1 kann nicht gespeichert werden, da in diesem Zeitraum "
                                          u"eine Urlaubsperre gesetzt ist!"_s.arg(e.abgelehnt[i] + 1));
            QCOMPARE(e.meldungen[i].titel, u"Urlaubsperre"_s);
            QCOMPARE(e.meldungen[i].art, Meldung::Art::Fehler);
        }
        // 9 + 3 (kept) + 1 + 1
        QCOMPARE(e.kennzahlen.verbuchtText(), u"14 Tage"_s);
        QCOMPARE(e.vermerk, u" letzte Bearbeitung: 13.Dez.2026 um 10:05 durch SPEICHERER"_s + QString(10, u' '));

        PersonDatensatz erwartet = personendatei::personAus(vorher, 3);
        erwartet.UrlaubTage[0] = 9.0F;
        erwartet.UrlaubKostenstelle[0] = u"Privat"_s;
        erwartet.UrlaubVon[3] = gespeichert("20.09.2026");
        erwartet.UrlaubBis[3] = gespeichert("20.09.2026");
        erwartet.UrlaubTage[3] = 1.0F;
        erwartet.UrlaubKostenstelle[3] = u"Firma, Abteilung Nord-West"_s;
        erwartet.UrlaubGenehmigt[3] = 1;
        erwartet.UrlaubVon[5] = gespeichert("19.12.2026");
        erwartet.UrlaubBis[5] = gespeichert("19.12.2026");
        erwartet.UrlaubTage[5] = 1.0F;
        // The one-day block's end is completed in the record.
        erwartet.SperreBis[0] = gespeichert("20.12.2026");
        erwartet.LetzteAenderung = m_uhr.jetzt();
        erwartet.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
        KopfDatensatz k = satzfelder::kopfLesen(vorher);
        k.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
        QByteArray erwarteteDatei = vorher;
        erwarteteDatei.replace(0, KopfDatensatz::Groesse, satzfelder::kopfSchreiben(k));
        erwarteteDatei.replace(2 * personendatei::SatzLaenge, PersonDatensatz::Groesse,
                               satzfelder::personSchreiben(erwartet));
        const QByteArray nachher = personendatei::lesen(pfad());
        QCOMPARE(nachher.size(), erwarteteDatei.size());
        QVERIFY(nachher == erwarteteDatei);
        // The cost bearer is cut to its 20 characters.
        QCOMPARE(personendatei::personAus(nachher, 3).UrlaubKostenstelle[3], u"Firma, Abteilung Nor"_s);
    }

    void sperrenJeArt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("einbeziehen"); // AdminOptionen(0)
        QTest::addColumn<bool>("eigene");      // the person's "Sperren verwenden"
        QTest::addColumn<bool>("allgemeine");  // SperrenAktiv
        QTest::addColumn<bool>("abgelehnt");

        QTest::newRow("Urlaub, eigene Sperre") << "Urlaub" << false << true << false << true;
        QTest::newRow("Urlaub, nur allgemeine Sperre") << "Urlaub" << false << false << true << true;
        QTest::newRow("Urlaub, keine Sperre in Kraft") << "Urlaub" << true << false << false << false;
        QTest::newRow("Freistellung, Einstellung aus") << "Freistellung" << false << true << true << false;
        QTest::newRow("Freistellung, eigene Sperre") << "Freistellung" << true << true << false << true;
        QTest::newRow("Freistellung, nur allgemeine Sperre") << "Freistellung" << true << false << true << true;
        QTest::newRow("Freistellung, keine Sperre in Kraft") << "Freistellung" << true << false << false << false;
    }
    void sperrenJeArt()
    {
        QFETCH(QString, art);
        QFETCH(bool, einbeziehen);
        QFETCH(bool, eigene);
        QFETCH(bool, allgemeine);
        QFETCH(bool, abgelehnt);

        PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 2);
        anna.SperrenVerwenden = eigene ? 1 : 0;
        anna.SperreVon[1] = gespeichert("01.08.2026");
        anna.SperreBis[1] = gespeichert("15.08.2026");
        KopfDatensatz kopf = personendatei::kopf(2);
        kopf.AdminOptionen[0] = einbeziehen ? 1 : 0;
        kopf.SperreVon[0] = gespeichert("01.08.2026");
        kopf.SperreBis[0] = gespeichert("15.08.2026");
        kopf.SperrenAktiv = allgemeine;
        const QByteArray vorher = dateiMit(kopf, anna);
        const Antragsart& a = artNamens(art);

        // A start without an end: stored as one day, whatever is tested.
        DatenZugriff zugriff(pfad(), m_platz);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        Antragsliste l = Antraege::Laden(zugriff, a, u"Meier, Anna"_s).liste;
        l[2] = antrag("10.08.2026", "", u"Umzug"_s, 1.0);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const Antraege::Gespeichert e = Antraege::Speichern(zugriff, l, u"Meier, Anna"_s, m_uhr, Benutzer);

        QCOMPARE(e.status, abgelehnt ? Antraege::Status::Abgelehnt : Antraege::Status::Ok);
        QCOMPARE(e.abgelehnt, abgelehnt ? std::vector<int>{2} : std::vector<int>{});
        if (abgelehnt) {
            QCOMPARE(e.meldungen.front().text, u"Der Eintrag Nr. 3 kann nicht gespeichert werden, da in diesem "
                                               u"Zeitraum eine Urlaubsperre gesetzt ist!"_s);
        }
        const PersonDatensatz p = personendatei::personAus(personendatei::lesen(pfad()), 3);
        QCOMPARE((p.*a.von)[2], abgelehnt ? kodierung::leeresDatum() : gespeichert("10.08.2026"));
        QCOMPARE((p.*a.bis)[2], abgelehnt ? kodierung::leeresDatum() : gespeichert("10.08.2026"));
        QCOMPARE(kodierung::trimmen((p.*a.text)[2]), abgelehnt ? QString() : u"Umzug"_s);
        // The other kind's entries are left as they were.
        const Antragsart& andere = &a == &Antragsart::urlaub() ? Antragsart::freistellung() : Antragsart::urlaub();
        const PersonDatensatz alt = personendatei::personAus(vorher, 3);
        QVERIFY(Antragsliste::ausSatz(andere, p) == Antragsliste::ausSatz(andere, alt));
        QCOMPARE(p.LetzteAenderung, m_uhr.jetzt());
    }

    void speichernOhnePerson()
    {
        const QByteArray vorher = dateiMit(personendatei::kopf(2), personendatei::person(u"Meier, Anna"_s, 2));
        DatenZugriff zugriff(pfad(), m_platz);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        const Antraege::Gespeichert e =
            Antraege::Speichern(zugriff, liste(eintraege({u"A"_s})), u"Meier, Ann"_s, m_uhr, Benutzer);
        QCOMPARE(e.status, Antraege::Status::NichtGefunden);
        QVERIFY(!zugriff.istOffen());
        QVERIFY(personendatei::lesen(pfad()) == vorher);
    }

    // A database that can only be read: the save fails with the reason, and nothing changes.
    void speichernSchreibgeschuetzt()
    {
        const QByteArray vorher = dateiMit(personendatei::kopf(2), personendatei::person(u"Meier, Anna"_s, 2));
        const auto fuerAlle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(m_ordner->path(), fuerAlle));
        QVERIFY(QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        DatenZugriff zugriff(pfad(), m_platz);
        {
            OhneRootRechte gast;
            if (!gast.ok())
                QSKIP("running as root without the right to switch users: a read-only file stays writable for root");
            QVERIFY(zugriff.DatenbankOeffnen().ok());
        }
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        const Antraege::Gespeichert e =
            Antraege::Speichern(zugriff, liste(eintraege({u"A"_s})), u"Meier, Anna"_s, m_uhr, Benutzer);
        QCOMPARE(e.status, Antraege::Status::Fehler);
        QVERIFY2(zugriff.Fehlerbeschreibung().contains(u"schreibgeschützt"_s),
                 qPrintable(zugriff.Fehlerbeschreibung()));
        QVERIFY(!zugriff.istOffen());
        QVERIFY(personendatei::lesen(pfad()) == vorher);
    }
};

QTEST_GUILESS_MAIN(TestAntraege)
#include "tst_antraege.moc"
