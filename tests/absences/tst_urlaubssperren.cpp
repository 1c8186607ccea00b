#include "Personendatei.h"
#include "Testanmeldung.h"

#include "absences/Urlaubssperren.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Benutzer = u"SPERRER"_s;

// "" is an empty field.
QDate tag(const QString& text)
{
    return QDate::fromString(text, u"dd.MM.yyyy"_s);
}

QDateTime gespeichert(const QString& text)
{
    return text.isEmpty() ? kodierung::leeresDatum() : kodierung::datum(tag(text));
}

// A person as the file gives it back, all blocks unused.
PersonDatensatz gelesen(const PersonDatensatz& p)
{
    return satzfelder::personLesen(satzfelder::personSchreiben(p));
}

} // namespace

class TestUrlaubssperren : public QObject
{
    Q_OBJECT

    FesterArbeitsplatz m_platz{u"PC-A"_s, u"anna"_s};
    const FesteUhr m_uhr{kodierung::datum(2026, 12, 13, 10, 5)};
    std::unique_ptr<QTemporaryDir> m_ordner;

    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }

private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    // One block in the last slot, so that a loop stopping early shows.
    void sperrePruefen_data()
    {
        QTest::addColumn<QString>("sperreVon");
        QTest::addColumn<QString>("sperreBis");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<bool>("frei");
        QTest::addColumn<QString>("bisDanach"); // the entry's end after the test

        const QString a = u"01.08.2006"_s;
        const QString e = u"15.08.2006"_s;
        auto zeile = [](const char* name, const QString& sv, const QString& sb, const char* von, const char* bis,
                        bool frei, const char* bisDanach) {
            QTest::newRow(name) << sv << sb << QString::fromUtf8(von) << QString::fromUtf8(bis) << frei
                                << QString::fromUtf8(bisDanach);
        };
        zeile("Ende in der Sperre", a, e, "14.08.2006", "20.08.2006", false, "20.08.2006");
        zeile("endet am Tag davor", a, e, "20.07.2006", "31.07.2006", true, "31.07.2006");
        zeile("endet am ersten Sperrtag", a, e, "20.07.2006", "01.08.2006", false, "01.08.2006");
        zeile("beginnt am letzten Sperrtag", a, e, "15.08.2006", "20.08.2006", false, "20.08.2006");
        zeile("beginnt am Tag danach", a, e, "16.08.2006", "20.08.2006", true, "20.08.2006");
        zeile("umschließt die Sperre", a, e, "01.07.2006", "31.08.2006", false, "31.08.2006");
        zeile("ohne Ende in der Sperre", a, e, "10.08.2006", "", false, "10.08.2006");
        zeile("ohne Ende davor", a, e, "31.07.2006", "", true, "31.07.2006");
        // Such an entry is tested from 01.01.1800 on.
        zeile("nur Ende, Sperre davor", a, e, "", "20.08.2006", false, "20.08.2006");
        zeile("nur Ende, Sperre danach", a, e, "", "31.07.2006", true, "31.07.2006");
        zeile("leerer Eintrag", a, e, "", "", true, "");
        zeile("Ende vor Beginn", a, e, "20.08.2006", "10.08.2006", true, "10.08.2006");
        zeile("Sperre nur mit Beginn, der Tag", u"24.12.2006"_s, {}, "24.12.2006", "", false, "24.12.2006");
        zeile("Sperre nur mit Beginn, die Tage danach", u"24.12.2006"_s, {}, "25.12.2006", "31.12.2006", true,
              "31.12.2006");
        zeile("Sperre ohne Beginn gilt nicht", {}, e, "14.08.2006", "14.08.2006", true, "14.08.2006");
        // Days of 1800 are never blocked, even inside a block around them.
        const QString um1800 = u"01.12.1799"_s;
        const QString bis1801 = u"31.01.1801"_s;
        // An end in 1800 counts as empty: the entry is its start day.
        zeile("nur Tage von 1800", um1800, bis1801, "10.03.1800", "20.03.1800", true, "10.03.1800");
        zeile("leerer Eintrag in einer Sperre um 1800", um1800, bis1801, "", "", true, "");
        zeile("aus 1800 in 1801 hinein", um1800, bis1801, "20.12.1800", "05.01.1801", false, "05.01.1801");
    }
    void sperrePruefen()
    {
        QFETCH(QString, sperreVon);
        QFETCH(QString, sperreBis);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(bool, frei);
        QFETCH(QString, bisDanach);

        PersonDatensatz p = gelesen(PersonDatensatz());
        p.SperreVon[19] = gespeichert(sperreVon);
        p.SperreBis[19] = gespeichert(sperreBis);
        QDateTime ende = gespeichert(bis);
        QCOMPARE(Urlaubssperren::SperrePruefen(p, gespeichert(von), ende), frei);
        QCOMPARE(ende, gespeichert(bisDanach));

        // With "Sperren verwenden" off nothing is refused; the end is completed all the same.
        p.SperrenVerwenden = 0;
        ende = gespeichert(bis);
        QVERIFY(Urlaubssperren::SperrePruefen(p, gespeichert(von), ende));
        QCOMPARE(ende, gespeichert(bisDanach));

        // The same range as a general block, only while in force; the person's switch plays no part.
        KopfDatensatz kopf = satzfelder::kopfLesen(satzfelder::kopfSchreiben(KopfDatensatz()));
        kopf.SperreVon[19] = gespeichert(sperreVon);
        kopf.SperreBis[19] = gespeichert(sperreBis);
        kopf.SperrenAktiv = true;
        QCOMPARE(Urlaubssperren::AllgemeineSperrePruefen(kopf, gespeichert(von), ende), frei);
        kopf.SperrenAktiv = false;
        QVERIFY(Urlaubssperren::AllgemeineSperrePruefen(kopf, gespeichert(von), ende));
    }

    // The end of a block with only a start is set to the start in the record, switch on or off.
    void sperrePruefenErgaenztSperrende()
    {
        PersonDatensatz p = gelesen(PersonDatensatz());
        p.SperrenVerwenden = 0;
        p.SperreVon[4] = gespeichert(u"24.12.2006"_s);
        p.SperreVon[9] = gespeichert(u"01.08.2006"_s);
        p.SperreBis[9] = gespeichert(u"15.08.2006"_s);
        QDateTime ende = gespeichert(u"02.01.2007"_s);
        QVERIFY(Urlaubssperren::SperrePruefen(p, gespeichert(u"02.01.2007"_s), ende));
        QCOMPARE(p.SperreBis[4], gespeichert(u"24.12.2006"_s));
        QCOMPARE(p.SperreBis[9], gespeichert(u"15.08.2006"_s));
        QCOMPARE(p.SperreBis[0], kodierung::leeresDatum());
    }

    void sperrenSpeichernUndLaden()
    {
        PersonDatensatz anna = personendatei::person(u"Meier, Anna"_s, 1);
        anna.SperrenVerwenden = 1;
        const QByteArray vorher =
            personendatei::datei(personendatei::kopf(2), {personendatei::person(u"Arndt, Lea"_s, 2), anna});
        QVERIFY(personendatei::schreiben(pfad(), vorher));

        Sperrliste eingabe;
        eingabe.von[0] = tag(u"01.08.2006"_s);
        eingabe.bis[0] = tag(u"15.08.2006"_s);
        eingabe.von[5] = tag(u"24.12.2006"_s);
        eingabe.bis[19] = tag(u"10.01.2007"_s);
        eingabe.verwenden = false;

        DatenZugriff zugriff(pfad(), m_platz);
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        QCOMPARE(Urlaubssperren::SperrenSpeichern(zugriff, u" Meier, Anna "_s, eingabe, m_uhr, Benutzer),
                 Urlaubssperren::Status::Ok);
        QVERIFY(!zugriff.istOffen());

        // The person's record with the blocks, an empty end stored as its start, and the stamps; nothing else.
        const QByteArray nachher = personendatei::lesen(pfad());
        PersonDatensatz erwartet = personendatei::personAus(vorher, 3);
        for (std::size_t i = 0; i < 20; ++i) {
            erwartet.SperreVon[i] = kodierung::leeresDatum();
            erwartet.SperreBis[i] = kodierung::leeresDatum();
        }
        erwartet.SperreVon[0] = gespeichert(u"01.08.2006"_s);
        erwartet.SperreBis[0] = gespeichert(u"15.08.2006"_s);
        erwartet.SperreVon[5] = gespeichert(u"24.12.2006"_s);
        erwartet.SperreBis[5] = gespeichert(u"24.12.2006"_s);
        erwartet.SperreBis[19] = gespeichert(u"10.01.2007"_s);
        erwartet.SperrenVerwenden = 0;
        erwartet.LetzteAenderung = m_uhr.jetzt();
        erwartet.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
        KopfDatensatz kopf = satzfelder::kopfLesen(vorher);
        kopf.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
        QByteArray erwarteteDatei = vorher;
        erwarteteDatei.replace(0, KopfDatensatz::Groesse, satzfelder::kopfSchreiben(kopf));
        erwarteteDatei.replace(2 * personendatei::SatzLaenge, PersonDatensatz::Groesse,
                               satzfelder::personSchreiben(erwartet));
        QVERIFY(nachher == erwarteteDatei);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        const Urlaubssperren::PersonSperren geladen = Urlaubssperren::SperrenLaden(zugriff, u"Meier, Anna"_s);
        QCOMPARE(geladen.status, Urlaubssperren::Status::Ok);
        QVERIFY(!zugriff.istOffen());
        Sperrliste zurueck = eingabe;
        zurueck.bis[5] = zurueck.von[5];
        QCOMPARE(geladen.sperren.von, zurueck.von);
        QCOMPARE(geladen.sperren.bis, zurueck.bis);
        QCOMPARE(geladen.sperren.verwenden, false);
    }

    void personNichtGefunden()
    {
        const QByteArray vorher =
            personendatei::datei(personendatei::kopf(1), personendatei::personen({u"Arndt, Lea"_s}));
        QVERIFY(personendatei::schreiben(pfad(), vorher));
        DatenZugriff zugriff(pfad(), m_platz);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        QCOMPARE(Urlaubssperren::SperrenLaden(zugriff, u"arndt, lea"_s).status, Urlaubssperren::Status::NichtGefunden);
        QVERIFY(!zugriff.istOffen());
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(Urlaubssperren::SperrenSpeichern(zugriff, u"Niemand, Nemo"_s, Sperrliste(), m_uhr, Benutzer),
                 Urlaubssperren::Status::NichtGefunden);
        QVERIFY(!zugriff.istOffen());
        QVERIFY(personendatei::lesen(pfad()) == vorher);
    }

    void allgemeineSperren()
    {
        KopfDatensatz kopf = personendatei::kopf(1);
        kopf.SperreVon[2] = gespeichert(u"01.11.2026"_s);
        kopf.SperreBis[2] = gespeichert(u"03.11.2026"_s);
        kopf.SperrenAktiv = true;
        QByteArray vorher = personendatei::datei(kopf, personendatei::personen({u"Arndt, Lea"_s}));
        // Block 7 never written: zero bytes, 30.12.1899.
        const auto& feld = satzfelder::kopfFeld("SperreVon");
        vorher.replace(feld.offset + 7 * 8, 8, QByteArray(8, '\0'));
        QVERIFY(personendatei::schreiben(pfad(), vorher));
        DatenZugriff zugriff(pfad(), m_platz);

        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(testanmeldung::zustand(zugriff), 8);
        const Urlaubssperren::AllgemeineSperren geladen = Urlaubssperren::AllgemeineSperrenLaden(zugriff);
        QVERIFY(!zugriff.istOffen());
        QVERIFY(!geladen.meldung);
        Sperrliste erwartet;
        erwartet.von[2] = tag(u"01.11.2026"_s);
        erwartet.bis[2] = tag(u"03.11.2026"_s);
        erwartet.verwenden = true;
        QCOMPARE(geladen.sperren.von, erwartet.von);
        QCOMPARE(geladen.sperren.bis, erwartet.bis);
        QVERIFY(geladen.sperren.verwenden);

        Sperrliste neu;
        neu.von[19] = tag(u"24.12.2026"_s);
        neu.verwenden = true;
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(Urlaubssperren::AllgemeineSperrenSpeichern(zugriff, neu, Benutzer), Urlaubssperren::Status::Ok);
        QVERIFY(!zugriff.istOffen());
        const QByteArray nachher = personendatei::lesen(pfad());
        KopfDatensatz k = satzfelder::kopfLesen(vorher);
        for (std::size_t i = 0; i < 20; ++i) {
            k.SperreVon[i] = kodierung::leeresDatum();
            k.SperreBis[i] = kodierung::leeresDatum();
        }
        k.SperreVon[19] = gespeichert(u"24.12.2026"_s);
        k.SperreBis[19] = gespeichert(u"24.12.2026"_s);
        k.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
        QVERIFY(nachher.left(KopfDatensatz::Groesse) == satzfelder::kopfSchreiben(k));
        QVERIFY(nachher.mid(KopfDatensatz::Groesse) == vorher.mid(KopfDatensatz::Groesse));
        // The switch as the file keeps a Boolean: -1.
        const int schalter = satzfelder::kopfFeld("SperrenAktiv").offset;
        QVERIFY(nachher.mid(schalter, 2) == QByteArray("\xFF\xFF", 2));

        neu.verwenden = false;
        QVERIFY(zugriff.DatenbankOeffnen().ok());
        QCOMPARE(Urlaubssperren::AllgemeineSperrenSpeichern(zugriff, neu, Benutzer), Urlaubssperren::Status::Ok);
        QVERIFY(personendatei::lesen(pfad()).mid(schalter, 2) == QByteArray(2, '\0'));
    }

    void allgemeineSperrenLesefehler()
    {
        DatenZugriff zugriff(pfad(), m_platz);
        // The connection refresh failed: the file is not open.
        QVERIFY(!zugriff.DatenbankOeffnen().ok());
        const Urlaubssperren::AllgemeineSperren geladen = Urlaubssperren::AllgemeineSperrenLaden(zugriff);
        QVERIFY(geladen.meldung);
        QCOMPARE(geladen.meldung->text, u"Ein Fehler beim lesen der Urlaubsspereen ist aufgetreten!"_s);
        QCOMPARE(geladen.meldung->art, Meldung::Art::Fehler);
        QCOMPARE(Urlaubssperren::AllgemeineSperrenSpeichern(zugriff, Sperrliste(), Benutzer),
                 Urlaubssperren::Status::Fehler);
        QVERIFY(!QFile::exists(pfad()));
    }
};

QTEST_GUILESS_MAIN(TestUrlaubssperren)
#include "tst_urlaubssperren.moc"
