#include "OhneRootRechte.h"
#include "Testdatenbank.h"

#include "calendar/Termine.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int SatzLaenge = DatenZugriff::SatzLaenge;

QDateTime t(const char* text)
{
    QDateTime zeit = QDateTime::fromString(QString::fromLatin1(text), u"dd.MM.yyyy hh:mm:ss"_s);
    if (!zeit.isValid())
        zeit = QDateTime::fromString(QString::fromLatin1(text), u"dd.MM.yyyy hh:mm"_s);
    return kodierung::datum(zeit.date(), zeit.time());
}

QByteArray lesenAlles(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList zeilen(const std::vector<Termine::Termin>& liste)
{
    QStringList z;
    for (const auto& termin : liste)
        z << u"%1|%2|%3"_s.arg(termin.person, termin.zeitpunkt.toString(u"dd.MM.yyyy hh:mm"_s), termin.nachricht);
    return z;
}

} // namespace

class TestTermine : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    FesterArbeitsplatz m_arbeitsplatz{u"PC-A"_s, u"anna"_s};

    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }

    bool termin(int satz, int slot, const QDateTime& zeit, const QString& nachricht)
    {
        return testdatenbank::personAendern(pfad(), satz, [&](PersonDatensatz& p) {
            p.TerminDatum[static_cast<std::size_t>(slot)] = zeit;
            p.TerminNachricht[static_cast<std::size_t>(slot)] = Crypto::Verschluesseln(nachricht);
        });
    }

    // The file as a page finds it after its connection refresh, with the given login.
    std::unique_ptr<DatenZugriff> geoeffnet(int stufe = 3)
    {
        auto zugriff = std::make_unique<DatenZugriff>(pfad(), m_arbeitsplatz);
        const auto ergebnis = zugriff->DatenbankOeffnen();
        if (!ergebnis.ok())
            qWarning() << ergebnis.meldung;
        zugriff->login() = {stufe, u"ANNA"_s, false};
        return zugriff;
    }

    QByteArray satzBytes(int satz) const
    {
        return lesenAlles(pfad()).mid(qsizetype(satz - 1) * SatzLaenge, PersonDatensatz::Groesse);
    }

private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        QVERIFY(testdatenbank::erstellen(
            pfad(), {{u"Meier, Anna"_s, {}, {}}, {u"Bauer, Bernd"_s, {}, {}}, {u"Ohne, Termine"_s, {}, {}}}));
        QVERIFY(termin(2, 0, t("13.12.2026 10:00"), u"Zahnarzt"_s));
        QVERIFY(termin(2, 5, t("13.12.2026 09:59"), u"Telefonat"_s));
        QVERIFY(termin(2, 7, t("14.12.2026 08:00"), u"Morgen"_s));
        QVERIFY(termin(3, 2, t("12.12.2026 23:59"), u"Gestern"_s));
        QVERIFY(termin(3, 19, t("13.12.2026 10:00"), u"Auch um zehn"_s));
    }

    void listen_data()
    {
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<bool>("nurHeute");
        QTest::addColumn<QStringList>("anstehend");
        QTest::addColumn<QStringList>("verpasst");
        const QString zahnarzt = u"Meier, Anna|13.12.2026 10:00|Zahnarzt"_s;
        const QString telefonat = u"Meier, Anna|13.12.2026 09:59|Telefonat"_s;
        const QString morgen = u"Meier, Anna|14.12.2026 08:00|Morgen"_s;
        const QString gestern = u"Bauer, Bernd|12.12.2026 23:59|Gestern"_s;
        const QString zehn = u"Bauer, Bernd|13.12.2026 10:00|Auch um zehn"_s;
        // The minute of an appointment still counts as coming; the next one makes it missed.
        QTest::newRow("10:00:30, nur heute")
            << t("13.12.2026 10:00:30") << true << QStringList{zahnarzt, zehn} << QStringList{telefonat, gestern};
        QTest::newRow("10:00:30, alle") << t("13.12.2026 10:00:30") << false << QStringList{zahnarzt, morgen, zehn}
                                        << QStringList{telefonat, gestern};
        QTest::newRow("09:59:59") << t("13.12.2026 09:59:59") << true << QStringList{zahnarzt, telefonat, zehn}
                                  << QStringList{gestern};
        QTest::newRow("10:01") << t("13.12.2026 10:01:00") << true << QStringList{}
                               << QStringList{zahnarzt, telefonat, gestern, zehn};
        QTest::newRow("nächster Tag") << t("14.12.2026 07:00") << true << QStringList{morgen}
                                      << QStringList{zahnarzt, telefonat, gestern, zehn};
    }
    void listen()
    {
        QFETCH(QDateTime, jetzt);
        QFETCH(bool, nurHeute);
        QFETCH(QStringList, anstehend);
        QFETCH(QStringList, verpasst);
        auto zugriff = geoeffnet();
        QCOMPARE(zeilen(Termine::AnstehendeTermineLaden(*zugriff, jetzt, nurHeute)), anstehend);
        QVERIFY(!zugriff->istOffen());
        zugriff = geoeffnet();
        QCOMPARE(zeilen(Termine::VerpassteTermineLaden(*zugriff, jetzt)), verpasst);
        QVERIFY(!zugriff->istOffen());
        // The load's one pass gives the same two lists.
        zugriff = geoeffnet();
        const Termine::Terminlisten beide = Termine::BeideListenLaden(*zugriff, jetzt, nurHeute);
        QCOMPARE(zeilen(beide.anstehend), anstehend);
        QCOMPARE(zeilen(beide.verpasst), verpasst);
        QVERIFY(!zugriff->istOffen());
    }

    void ohnePersonenLeer()
    {
        QVERIFY(testdatenbank::erstellen(pfad(), {}));
        auto zugriff = geoeffnet();
        QVERIFY(Termine::VerpassteTermineLaden(*zugriff, t("13.12.2026 10:00")).empty());
        QVERIFY(zugriff->Fehlerbeschreibung().isEmpty());
    }

    void speichernUndLaden()
    {
        const FesteUhr uhr(t("13.12.2026 11:15:20"));
        auto zugriff = geoeffnet();
        QCOMPARE(
            Termine::TerminSpeichern(*zugriff, u"Bauer, Bernd"_s, 4, t("24.12.2026 18:30"), u"  Bescherung  "_s, uhr),
            Termine::Status::Ok);
        QVERIFY(!zugriff->istOffen());
        const PersonDatensatz p = testdatenbank::personLesen(pfad(), 3);
        QCOMPARE(p.TerminDatum[4], t("24.12.2026 18:30"));
        QCOMPARE(Crypto::Klartext(p.TerminNachricht[4]), u"Bescherung"_s);
        QCOMPARE(p.LetzteAenderung, uhr.jetzt());
        QCOMPARE(Crypto::Klartext(p.LetzterBenutzer), u"ANNA"_s);
        QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(pfad()).LetzterBenutzer), u"ANNA"_s);
        // The other slots stay as they were.
        QCOMPARE(p.TerminDatum[2], t("12.12.2026 23:59"));

        zugriff = geoeffnet();
        const Termine::PersonTermine geladen = Termine::TermineLaden(*zugriff, u"Bauer, Bernd"_s);
        QCOMPARE(geladen.status, Termine::Status::Ok);
        QCOMPARE(geladen.eintraege[4].zeitpunkt, t("24.12.2026 18:30"));
        QCOMPARE(geladen.eintraege[4].nachricht, u"Bescherung"_s);
        QVERIFY(kodierung::istLeer(geladen.eintraege[0].zeitpunkt));

        // An empty date frees the slot.
        zugriff = geoeffnet();
        QCOMPARE(Termine::TerminSpeichern(*zugriff, u"Bauer, Bernd"_s, 4, {}, {}, uhr), Termine::Status::Ok);
        const QByteArray slot = satzBytes(3).mid(7412 + 4 * 8, 8);
        QCOMPARE(slot, QByteArray::fromHex("0000000040D5E1C0"));
        QCOMPARE(satzBytes(3).mid(7572 + 4 * 50, 50), QByteArray(50, ' '));
    }

    void speichernAbgelehnt_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("status");
        QTest::newRow("Stufe 2") << 2 << u"Meier, Anna"_s << 0 << int(Termine::Status::Fehler);
        QTest::newRow("kein Login") << -1 << u"Meier, Anna"_s << 0 << int(Termine::Status::Fehler);
        QTest::newRow("unbekannt") << 3 << u"Meier, Anne"_s << 0 << int(Termine::Status::NichtGefunden);
        QTest::newRow("Nr. 21") << 3 << u"Meier, Anna"_s << 20 << int(Termine::Status::Fehler);
    }
    void speichernAbgelehnt()
    {
        QFETCH(int, stufe);
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(int, status);
        const QByteArray vorher = lesenAlles(pfad());
        const FesteUhr uhr(t("13.12.2026 11:15"));
        auto zugriff = geoeffnet(stufe);
        QCOMPARE(int(Termine::TerminSpeichern(*zugriff, name, slot, t("24.12.2026 18:30"), u"x"_s, uhr)), status);
        QCOMPARE(zugriff->Fehlerbeschreibung().isEmpty(), status == int(Termine::Status::NichtGefunden));
        QVERIFY(!zugriff->istOffen());
        QCOMPARE(lesenAlles(pfad()), vorher);
    }

    void verpassteLoeschen()
    {
        const QByteArray ohneTermine = satzBytes(4);
        const FesteUhr uhr(t("13.12.2026 10:00:30"));
        auto zugriff = geoeffnet();
        QVERIFY(Termine::VerpassteTermineLoeschen(*zugriff, uhr));
        QVERIFY(!zugriff->istOffen());
        zugriff = geoeffnet();
        QVERIFY(Termine::VerpassteTermineLaden(*zugriff, uhr.jetzt()).empty());
        // Today's appointment of this minute and tomorrow's stay.
        zugriff = geoeffnet();
        QCOMPARE(zeilen(Termine::AnstehendeTermineLaden(*zugriff, uhr.jetzt(), false)),
                 (QStringList{u"Meier, Anna|13.12.2026 10:00|Zahnarzt"_s, u"Meier, Anna|14.12.2026 08:00|Morgen"_s,
                              u"Bauer, Bernd|13.12.2026 10:00|Auch um zehn"_s}));
        const PersonDatensatz anna = testdatenbank::personLesen(pfad(), 2);
        QVERIFY(kodierung::istLeer(anna.TerminDatum[5]));
        QVERIFY(Crypto::Klartext(anna.TerminNachricht[5]).isEmpty());
        QCOMPARE(anna.LetzteAenderung, uhr.jetzt());
        QCOMPARE(Crypto::Klartext(testdatenbank::personLesen(pfad(), 3).LetzterBenutzer), u"ANNA"_s);
        QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(pfad()).LetzterBenutzer), u"ANNA"_s);
        // A record without past appointments is not written.
        QCOMPARE(satzBytes(4), ohneTermine);
    }

    void verpassteLoeschenAbStufe3()
    {
        const QByteArray vorher = lesenAlles(pfad());
        auto zugriff = geoeffnet(2);
        QVERIFY(!Termine::VerpassteTermineLoeschen(*zugriff, FesteUhr(t("13.12.2026 10:00:30"))));
        QVERIFY(zugriff->Fehlerbeschreibung().contains(u"Stufe 3"_s));
        QCOMPARE(lesenAlles(pfad()), vorher);
    }

    void gemeldetenLoeschen()
    {
        // Two appointments of one person in one minute: the first removal frees both.
        QVERIFY(termin(2, 11, t("13.12.2026 10:00"), u"Zweiter"_s));
        auto zugriff = geoeffnet(1);
        QVERIFY(Termine::TerminLoeschen(*zugriff, u"Meier, Anna"_s, t("13.12.2026 10:00")));
        QVERIFY(!zugriff->istOffen());
        const PersonDatensatz anna = testdatenbank::personLesen(pfad(), 2);
        QVERIFY(kodierung::istLeer(anna.TerminDatum[0]));
        QVERIFY(kodierung::istLeer(anna.TerminDatum[11]));
        QCOMPARE(anna.TerminDatum[5], t("13.12.2026 09:59"));
        // Bernd's appointment of the same minute is his own.
        QCOMPARE(testdatenbank::personLesen(pfad(), 3).TerminDatum[19], t("13.12.2026 10:00"));

        const QByteArray vorher = lesenAlles(pfad());
        zugriff = geoeffnet(1);
        QVERIFY(!Termine::TerminLoeschen(*zugriff, u"Meier, Anna"_s, t("13.12.2026 10:00")));
        zugriff = geoeffnet(1);
        QVERIFY(!Termine::TerminLoeschen(*zugriff, u"Niemand"_s, t("13.12.2026 09:59")));
        zugriff = geoeffnet(-1);
        QVERIFY(!Termine::TerminLoeschen(*zugriff, u"Meier, Anna"_s, t("13.12.2026 09:59")));
        QVERIFY(!zugriff->Fehlerbeschreibung().isEmpty());
        QCOMPARE(lesenAlles(pfad()), vorher);
    }

    void schreibgeschuetzt_data()
    {
        QTest::addColumn<bool>("verpasste");
        QTest::newRow("speichern") << false;
        QTest::newRow("verpasste löschen") << true;
    }
    void schreibgeschuetzt()
    {
        QFETCH(bool, verpasste);
        const QByteArray vorher = lesenAlles(pfad());
        QVERIFY(QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The group too: a switched user keeps root's group.
        QVERIFY(QFile::setPermissions(m_ordner->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                            QFile::ExeOther));
        std::unique_ptr<DatenZugriff> zugriff;
        {
            OhneRootRechte gast;
            if (!gast.ok())
                QSKIP("running as root without the right to switch users: a read-only file stays writable for root");
            zugriff = geoeffnet();
        }
        QVERIFY(zugriff->istOffen());
        const FesteUhr uhr(t("13.12.2026 10:00:30"));
        const bool ok = verpasste ? Termine::VerpassteTermineLoeschen(*zugriff, uhr)
                                  : Termine::TerminSpeichern(*zugriff, u"Meier, Anna"_s, 1, t("24.12.2026 18:30"),
                                                             u"x"_s, uhr) == Termine::Status::Ok;
        QVERIFY(!ok);
        QVERIFY(!zugriff->Fehlerbeschreibung().isEmpty());
        QVERIFY(!zugriff->istOffen());
        QCOMPARE(lesenAlles(pfad()), vorher);
    }
};

QTEST_GUILESS_MAIN(TestTermine)
#include "tst_termine.moc"
