#include "Kontendatei.h"
#include "Personendatei.h"

#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "users/Konten.h"
#include "users/Rechte.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace Qt::StringLiterals;
using Konten::LoginModus;
using Konten::SpeicherModus;
using kontendatei::Konto;

Q_DECLARE_METATYPE(LoginModus)
Q_DECLARE_METATYPE(SpeicherModus)

namespace {

const kontendatei::Konten Drei = {
    {0, u"Anna"_s, u"eins"_s, 3, false},
    {2, u"Meier"_s, u"Pw1"_s, 6, false},
    {4, u"Otto"_s, u"geheim"_s, 2, true},
};

} // namespace

class TestKonten : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString m_pfad;
    FesterArbeitsplatz m_platz{u"PC1"_s, u"ich"_s};
    FesteUhr m_uhr{kodierung::datum(2026, 3, 2, 9, 30)};

private slots:
    void init() { m_pfad = m_ordner.filePath(u"konten.upd"_s); }

    void loginPruefen_data()
    {
        QTest::addColumn<kontendatei::Konten>("konten");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<int>("stufeVorher");
        QTest::addColumn<LoginModus>("modus");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<bool>("persoenlich");

        const auto Z = LoginModus::Zustand;
        const auto B = LoginModus::Benutzer;
        const auto A = LoginModus::Administrator;
        const kontendatei::Konten keine;
        QTest::newRow("alle Plätze frei, auch mit Administrator")
            << keine << u"Chef"_s << -1 << Z << QString() << QString() << true << 8 << u"(nicht vorhanden)"_s << true;
        QTest::newRow("ein Konto hinter freien Plätzen")
            << kontendatei::Konten{{19, u"Z"_s, u"z"_s, 1, false}} << QString() << -1 << Z << QString() << QString()
            << true << -1 << u"(kein Login)"_s << false;
        QTest::newRow("angemeldet: Zustand bleibt")
            << keine << QString() << 5 << Z << QString() << QString() << true << 5 << u"VORHER"_s << false;
        QTest::newRow("Name in Großbuchstaben")
            << Drei << u"Chef"_s << -1 << B << u"MEIER"_s << u"Pw1"_s << true << 6 << u"MEIER"_s << true;
        QTest::newRow("Name klein, Stufe 3 ohne Einsicht")
            << Drei << u"Chef"_s << -1 << B << u"anna"_s << u"eins"_s << true << 3 << u"ANNA"_s << false;
        QTest::newRow("Einsicht aus dem Konto")
            << Drei << u"Chef"_s << -1 << B << u"Otto"_s << u"geheim"_s << true << 2 << u"OTTO"_s << true;
        QTest::newRow("Kennwort in anderer Schreibung")
            << Drei << u"Chef"_s << -1 << B << u"Meier"_s << u"pw1"_s << false << 0 << u"(kein Login)"_s << false;
        QTest::newRow("Kennwort eines anderen Kontos")
            << Drei << u"Chef"_s << -1 << B << u"Meier"_s << u"eins"_s << false << 0 << u"(kein Login)"_s << false;
        QTest::newRow("Administrator als Benutzer")
            << Drei << u"Chef"_s << -1 << B << u"chef"_s << u"Chef-pw"_s << true << 10 << u"CHEF"_s << true;
        QTest::newRow("Administrator prüft einen Benutzer und bleibt")
            << Drei << u"Chef"_s << 10 << B << u"Anna"_s << u"eins"_s << true << 10 << u"VORHER"_s << false;
        QTest::newRow("Administratorlogin")
            << Drei << u"Chef"_s << -1 << A << u"CHEF"_s << u"Chef-pw"_s << true << 10 << u"CHEF"_s << true;
        QTest::newRow("Administratorlogin mit Benutzerkonto")
            << Drei << u"Chef"_s << -1 << A << u"Meier"_s << u"Pw1"_s << false << 0 << u"(kein Login)"_s << false;
        QTest::newRow("leere Prüfung: es gibt einen Administrator")
            << Drei << u"Chef"_s << 3 << A << QString() << QString() << false << 0 << u"VORHER"_s << false;
        QTest::newRow("leere Prüfung: noch kein Administrator")
            << Drei << QString() << -1 << A << QString() << QString() << true << -1 << u"(kein Login)"_s << false;
    }

    void loginPruefen()
    {
        QFETCH(kontendatei::Konten, konten);
        QFETCH(QString, admin);
        QFETCH(int, stufeVorher);
        QFETCH(LoginModus, modus);
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(bool, ok);
        QFETCH(int, stufe);
        QFETCH(QString, benutzer);
        QFETCH(bool, persoenlich);

        QVERIFY(kontendatei::erstellen(m_pfad, konten, admin, admin.isEmpty() ? QString() : admin + u"-pw"_s));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {stufeVorher, stufeVorher == -1 ? u"(kein Login)"_s : u"VORHER"_s, false};

        const Konten::Ergebnis e = Konten::LoginPruefen(zugriff, m_uhr, name, kennwort, modus);
        QCOMPARE(e.ok, ok);
        QVERIFY(!e.meldung);
        QCOMPARE(zugriff.login().stufe, stufe);
        QCOMPARE(zugriff.login().benutzerName, benutzer);
        QCOMPARE(zugriff.login().persoenlicheDaten, persoenlich);
        QVERIFY(!zugriff.istOffen());
    }

    void loginOhneDatei()
    {
        DatenZugriff zugriff(m_ordner.filePath(u"fehlt.upd"_s), m_platz);
        const Konten::Ergebnis e = Konten::LoginPruefen(zugriff, m_uhr, u"Anna"_s, u"eins"_s, LoginModus::Benutzer);
        QVERIFY(!e.ok);
        QVERIFY(e.meldung);
        QCOMPARE(zugriff.AktuelleStufe(), -2);
    }

    // "Admin Login" in a database without administrator: the empty check says so, the administrator is
    // created and logged in at once, and from then on the empty check fails.
    void ersterAdministrator()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, {}));
        DatenZugriff zugriff(m_pfad, m_platz);
        QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, {}, {}, LoginModus::Zustand).ok);
        QCOMPARE(zugriff.AktuelleStufe(), 8);
        QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, {}, {}, LoginModus::Administrator).ok);

        QVERIFY(
            Konten::KontoSpeichern(zugriff, m_uhr, u" Chefin "_s, u"Sonne 7"_s, 10, SpeicherModus::Administrator, true)
                .ok);
        QCOMPARE(zugriff.AktuelleStufe(), 10);
        QCOMPARE(zugriff.login().benutzerName, u"CHEFIN"_s);

        const KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(Crypto::Klartext(k.AdminName), u"Chefin"_s);
        QCOMPARE(Crypto::Klartext(k.AdminKennwort), u"Sonne 7"_s);
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"CHEFIN"_s);
        QVERIFY(k.AdminKennwort != u"Sonne 7"_s);

        DatenZugriff anderer(m_pfad, m_platz);
        QVERIFY(!Konten::LoginPruefen(anderer, m_uhr, {}, {}, LoginModus::Administrator).ok);
        QVERIFY(Konten::LoginPruefen(anderer, m_uhr, u"CHEFIN"_s, u"Sonne 7"_s, LoginModus::Administrator).ok);
        QVERIFY(!Konten::LoginPruefen(anderer, m_uhr, u"Chefin"_s, u"sonne 7"_s, LoginModus::Administrator).ok);
        QCOMPARE(anderer.AktuelleStufe(), 0);
    }

    void neuesKontoNimmtErstenFreienPlatz()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, Drei, u"Chef"_s, u"x"_s));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};

        QVERIFY(Konten::KontoSpeichern(zugriff, m_uhr, u"Neu"_s, u"n1"_s, 4, SpeicherModus::Neu, true).ok);
        QVERIFY(Konten::KontoSpeichern(zugriff, m_uhr, u"Noch"_s, u"n2"_s, 7, SpeicherModus::Neu, false).ok);

        const KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(kontendatei::name(k, 1), u"Neu"_s);
        QCOMPARE(kontendatei::kennwort(k, 1), u"n1"_s);
        QCOMPARE(k.BenutzerStufe[1], 4);
        QCOMPARE(k.BenutzerPersoenlicheDaten[1], true);
        QCOMPARE(kontendatei::name(k, 3), u"Noch"_s);
        QCOMPARE(k.BenutzerStufe[3], 7);
        QCOMPARE(kontendatei::name(k, 0), u"Anna"_s);
        QCOMPARE(kontendatei::name(k, 2), u"Meier"_s);
        QCOMPARE(kontendatei::kennwort(k, 2), u"Pw1"_s);
        QCOMPARE(kontendatei::name(k, 4), u"Otto"_s);
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"CHEF"_s);
    }

    // The account "Meier" stands behind the free slot 1: it is found all the same.
    void neuesKontoMitVorhandenemNamen()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, Drei));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        const QByteArray vorher = testdatenbank::kopfLesen(m_pfad).BenutzerName[1].toUtf8();

        const Konten::Ergebnis e =
            Konten::KontoSpeichern(zugriff, m_uhr, u"Meier "_s, u"x"_s, 1, SpeicherModus::Neu, false);
        QVERIFY(!e.ok);
        QVERIFY(e.meldung);
        QCOMPARE(e.meldung->text, u"Es existiert bereits ein Benutzer mit diesem Namen."_s);
        QVERIFY(kontendatei::name(testdatenbank::kopfLesen(m_pfad), 1).isEmpty());
    }

    void keinFreierPlatz()
    {
        kontendatei::Konten voll;
        for (int i = 0; i < KopfDatensatz::AnzahlBenutzer; ++i)
            voll.append({i, u"B%1"_s.arg(i), u"k"_s, 1, false});
        QVERIFY(kontendatei::erstellen(m_pfad, voll));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        const Konten::Ergebnis e =
            Konten::KontoSpeichern(zugriff, m_uhr, u"Neu"_s, u"k"_s, 1, SpeicherModus::Neu, false);
        QVERIFY(!e.ok);
        QVERIFY(!e.meldung);
        QVERIFY(!zugriff.istOffen());
    }

    // Deleting frees the slot without moving the others; the next account goes there.
    void loeschenUndWiederbelegen()
    {
        QVERIFY(kontendatei::erstellen(
            m_pfad,
            {{0, u"A"_s, u"a"_s, 1, false}, {1, u"Meier"_s, u"m"_s, 5, true}, {2, u"meier"_s, u"c"_s, 2, false}}));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        QVERIFY(Konten::KontoLoeschen(zugriff, m_uhr, u"Meier"_s).ok);

        KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QVERIFY(kontendatei::name(k, 1).isEmpty());
        QVERIFY(kontendatei::kennwort(k, 1).isEmpty());
        QCOMPARE(kontendatei::name(k, 0), u"A"_s);
        QCOMPARE(kontendatei::name(k, 2), u"meier"_s);
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"CHEF"_s);

        QVERIFY(Konten::KontoSpeichern(zugriff, m_uhr, u"Neu"_s, u"n"_s, 3, SpeicherModus::Neu, false).ok);
        k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(kontendatei::name(k, 1), u"Neu"_s);
        QCOMPARE(k.BenutzerStufe[1], 3);
        QCOMPARE(k.BenutzerPersoenlicheDaten[1], false);
    }

    void kontoAendern_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::addColumn<QString>("angemeldet");
        QTest::addColumn<QString>("altesKennwort");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("gespeicherteStufe");
        QTest::addColumn<int>("stufeDanach");

        // The administrator changes any account, level and permission included, without the old password.
        QTest::newRow("Administrator ohne altes Kennwort")
            << 10 << u"CHEF"_s << QString() << true << u"neu"_s << 7 << 10;
        // A user changes the own password with the old one; level and permission stay as the administrator
        // set them.
        QTest::newRow("eigenes Konto mit richtigem alten Kennwort")
            << 6 << u"MEIER"_s << u"Pw1"_s << true << u"neu"_s << 6 << 6;
        QTest::newRow("eigenes Konto, Name in anderer Schreibung")
            << 6 << u"meier"_s << u"Pw1"_s << true << u"neu"_s << 6 << 6;
        QTest::newRow("eigenes Konto mit falschem alten Kennwort")
            << 6 << u"MEIER"_s << u"pw1"_s << false << u"Pw1"_s << 6 << 0;
        QTest::newRow("eigenes Konto ohne altes Kennwort")
            << 8 << u"MEIER"_s << QString() << false << u"Pw1"_s << 6 << 0;
        // Another account is refused before any check: nobody gets logged in as its owner on the way.
        QTest::newRow("fremdes Konto mit richtigem alten Kennwort")
            << 8 << u"ANNA"_s << u"Pw1"_s << false << u"Pw1"_s << 6 << 8;
        QTest::newRow("nicht angemeldet") << -1 << u"(kein Login)"_s << u"Pw1"_s << false << u"Pw1"_s << 6 << -1;
    }

    void kontoAendern()
    {
        QFETCH(int, stufe);
        QFETCH(QString, angemeldet);
        QFETCH(QString, altesKennwort);
        QFETCH(bool, ok);
        QFETCH(QString, gespeichert);
        QFETCH(int, gespeicherteStufe);
        QFETCH(int, stufeDanach);

        QVERIFY(kontendatei::erstellen(m_pfad, Drei, u"Chef"_s, u"x"_s));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {stufe, angemeldet, stufe > 5};
        const Konten::Ergebnis e = Konten::KontoAendern(zugriff, m_uhr, {u"Meier"_s, altesKennwort, u"neu"_s, 7, true});
        QCOMPARE(e.ok, ok);
        QCOMPARE(zugriff.AktuelleStufe(), stufeDanach);
        QVERIFY(!zugriff.istOffen());
        if (!ok && stufeDanach == stufe) {
            // Refused for the rights, not by a failed check.
            const QString grund = u"Keine Berechtigung: ein fremdes Konto ändert nur der Administrator; angemeldet "
                                  u"ist \"%1\"."_s.arg(angemeldet);
            QCOMPARE(zugriff.Fehlerbeschreibung(), grund);
            QVERIFY(e.meldung);
            QCOMPARE(e.meldung->text, grund);
        }

        const KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(kontendatei::kennwort(k, 2), gespeichert);
        QCOMPARE(k.BenutzerStufe[2], gespeicherteStufe);
        QCOMPARE(k.BenutzerPersoenlicheDaten[2], gespeicherteStufe == 7);
    }

    // A user "Weiß" logs in as "WEIß" and changes the own password with that login name.
    void eigenesKontoMitEszett()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, {{3, u"Weiß"_s, u"alt"_s, 4, false}}, u"Chef"_s, u"x"_s));
        DatenZugriff zugriff(m_pfad, m_platz);
        QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, u"weiß"_s, u"alt"_s, LoginModus::Benutzer).ok);
        QCOMPARE(zugriff.login().benutzerName, u"WEIß"_s);
        const Konten::Ergebnis e =
            Konten::KontoAendern(zugriff, m_uhr, {zugriff.login().benutzerName, u"alt"_s, u"neu"_s, 4, false});
        QVERIFY(e.ok);
        QCOMPARE(zugriff.AktuelleStufe(), 4);
        const KopfDatensatz k = testdatenbank::kopfLesen(m_pfad);
        QCOMPARE(kontendatei::name(k, 3), u"Weiß"_s);
        QCOMPARE(kontendatei::kennwort(k, 3), u"neu"_s);
        QCOMPARE(Crypto::Klartext(k.LetzterBenutzer), u"WEIß"_s);
    }

    void anmeldename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("ß bleibt") << u" Weiß "_s << u"WEIß"_s;
        QTest::newRow("Umlaute") << u"Jürgen Öz"_s << u"JÜRGEN ÖZ"_s;
        QTest::newRow("ÿ hat eine Großform in der Datei") << u"ÿ"_s << u"Ÿ"_s;
        // The capital of the micro sign is Greek, which the file cannot hold.
        QTest::newRow("µ bleibt") << u"µm"_s << u"µM"_s;
    }

    void anmeldename()
    {
        QFETCH(QString, name);
        QFETCH(QString, angezeigt);
        QCOMPARE(Konten::Anmeldename(name), angezeigt);
        QCOMPARE(angezeigt.compare(name.trimmed(), Qt::CaseInsensitive), 0);
    }

    // A name that the file would change is refused before anything is written, for a new account and for the
    // administrator alike; a name the file keeps is stored.
    void nameAusserhalbDerCodeseite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SpeicherModus>("modus");
        QTest::addColumn<bool>("ok");
        QTest::newRow("neues Konto, Ł") << u"Łukasz"_s << SpeicherModus::Neu << false;
        QTest::newRow("neues Konto, Ω") << u"Ωmega"_s << SpeicherModus::Neu << false;
        QTest::newRow("neues Konto, zu lang") << u"Abcdefghijklmnopqrstu"_s << SpeicherModus::Neu << false;
        QTest::newRow("neues Konto, Zoë") << u"Zoë"_s << SpeicherModus::Neu << true;
        QTest::newRow("Administrator, Ł") << u"Łukasz"_s << SpeicherModus::Administrator << false;
        QTest::newRow("Administrator, Weiß") << u"Weiß"_s << SpeicherModus::Administrator << true;
    }

    void nameAusserhalbDerCodeseite()
    {
        QFETCH(QString, name);
        QFETCH(SpeicherModus, modus);
        QFETCH(bool, ok);
        QVERIFY(kontendatei::erstellen(m_pfad, Drei, u"Chef"_s, u"x"_s));
        QFile datei(m_pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        const Konten::Ergebnis e = Konten::KontoSpeichern(zugriff, m_uhr, name, u"k"_s, modus == SpeicherModus::Neu ? 8 : 10, modus, true);
        QCOMPARE(e.ok, ok);
        QVERIFY(!zugriff.istOffen());
        if (ok) {
            QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, name, u"k"_s, LoginModus::Benutzer).ok);
            return;
        }
        QVERIFY(e.meldung);
        QCOMPARE(e.meldung->text, u"Der Benutzername enthält ungültige Zeichen, bitte erneut eingeben."_s);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), vorher);
    }

    // The name is matched exactly when changing: another spelling changes nothing.
    void aendernNurBeiGleichemNamen()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, Drei));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {10, u"CHEF"_s, true};
        QVERIFY(!Konten::KontoSpeichern(zugriff, m_uhr, u"MEIER"_s, u"z"_s, 1, SpeicherModus::Aendern, false).ok);
        QCOMPARE(kontendatei::kennwort(testdatenbank::kopfLesen(m_pfad), 2), u"Pw1"_s);
    }

    // Every account writer checks the level itself, whoever calls it: below the administrator it fails with
    // the reason (also as the message), leaves the login and every byte of the file; the administrator writes.
    void schreibenBrauchtStufe_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("darunter"); // the highest level below the administrator's

        QTest::newRow("KontoSpeichern, neues Konto") << u"neu"_s << 8;
        QTest::newRow("KontoSpeichern, Konto ändern") << u"aendern"_s << 8;
        QTest::newRow("KontoSpeichern, Administrator (vorhanden)") << u"administrator"_s << 8;
        QTest::newRow("KontoLoeschen") << u"loeschen"_s << 8;
        QTest::newRow("AdminEinstellungenSpeichern") << u"einstellungen"_s << 8;
        // Level 9 does not exist, but the check compares numbers.
        QTest::newRow("KontoLoeschen, Stufe 9") << u"loeschen"_s << 9;
    }
    void schreibenBrauchtStufe()
    {
        QFETCH(QString, weg);
        QFETCH(int, darunter);

        QVERIFY(kontendatei::erstellen(m_pfad, Drei, u"Chef"_s, u"x"_s));
        const QByteArray vorher = personendatei::lesen(m_pfad);
        const auto lauf = [&](DatenZugriff& zugriff) -> Konten::Ergebnis {
            if (weg == u"neu"_s)
                return Konten::KontoSpeichern(zugriff, m_uhr, u"Neu"_s, u"n"_s, 8, SpeicherModus::Neu, true);
            if (weg == u"aendern"_s)
                return Konten::KontoSpeichern(zugriff, m_uhr, u"Anna"_s, u"zwei"_s, 8, SpeicherModus::Aendern, true);
            if (weg == u"administrator"_s) {
                return Konten::KontoSpeichern(zugriff, m_uhr, u"Ich"_s, u"i"_s, 10, SpeicherModus::Administrator, true);
            }
            if (weg == u"loeschen"_s)
                return Konten::KontoLoeschen(zugriff, m_uhr, u"Otto"_s);
            std::array<bool, Rechte::AnzahlEinstellungen> werte{};
            werte[4] = true;
            const Rechte::Oeffnung o = Rechte::AdminEinstellungenSpeichern(zugriff, m_uhr, werte);
            return {o.ok, o.meldung};
        };

        DatenZugriff benutzer(m_pfad, m_platz);
        benutzer.login() = {darunter, u"OTTO"_s, true};
        const Konten::Ergebnis verweigert = lauf(benutzer);
        QVERIFY(!verweigert.ok);
        const QString grund = u"Keine Berechtigung: diese Aktion ist dem Administrator vorbehalten."_s;
        QCOMPARE(benutzer.Fehlerbeschreibung(), grund);
        QVERIFY(verweigert.meldung);
        QCOMPARE(verweigert.meldung->text, grund);
        QCOMPARE(benutzer.AktuelleStufe(), darunter);
        QCOMPARE(benutzer.login().benutzerName, u"OTTO"_s);
        QVERIFY(!benutzer.istOffen());
        QVERIFY(personendatei::lesen(m_pfad) == vorher);

        DatenZugriff admin(m_pfad, m_platz);
        admin.login() = {10, u"CHEF"_s, true};
        const Konten::Ergebnis e = lauf(admin);
        QVERIFY2(e.ok, qPrintable(admin.Fehlerbeschreibung()));
        QVERIFY(admin.Fehlerbeschreibung().isEmpty());
        QVERIFY(!admin.istOffen());
        QVERIFY(personendatei::lesen(m_pfad) != vorher);
    }

    // While the database has no administrator, anybody creates the first one, logged in or not; once there
    // is one, nobody but the administrator stores it again.
    void ersterAdministratorFuerJeden_data()
    {
        QTest::addColumn<int>("stufe");
        QTest::newRow("niemand angemeldet") << -1;
        QTest::newRow("fehlgeschlagene Prüfung") << 0;
        QTest::newRow("Stufe 1") << 1;
        QTest::newRow("Stufe 8") << 8;
    }
    void ersterAdministratorFuerJeden()
    {
        QFETCH(int, stufe);
        QVERIFY(kontendatei::erstellen(m_pfad, Drei));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {stufe, u"JEMAND"_s, false};
        QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, {}, {}, LoginModus::Administrator).ok);

        const Konten::Ergebnis e =
            Konten::KontoSpeichern(zugriff, m_uhr, u"Chefin"_s, u"Sonne 7"_s, 10, SpeicherModus::Administrator, true);
        QVERIFY2(e.ok, qPrintable(zugriff.Fehlerbeschreibung()));
        QCOMPARE(zugriff.AktuelleStufe(), 10);
        QCOMPARE(Crypto::Klartext(testdatenbank::kopfLesen(m_pfad).AdminName), u"Chefin"_s);

        const QByteArray mitAdministrator = personendatei::lesen(m_pfad);
        DatenZugriff anderer(m_pfad, m_platz);
        anderer.login() = {stufe, u"JEMAND"_s, false};
        const Konten::Ergebnis zweiter =
            Konten::KontoSpeichern(anderer, m_uhr, u"Ich"_s, u"i"_s, 10, SpeicherModus::Administrator, true);
        QVERIFY(!zweiter.ok);
        QCOMPARE(anderer.Fehlerbeschreibung(),
                 u"Keine Berechtigung: diese Aktion ist dem Administrator vorbehalten."_s);
        QCOMPARE(anderer.AktuelleStufe(), stufe);
        QVERIFY(!anderer.istOffen());
        QVERIFY(personendatei::lesen(m_pfad) == mitAdministrator);
    }

    void benutzerliste()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, Drei, u"Chef"_s, u"x"_s));
        DatenZugriff zugriff(m_pfad, m_platz);
        zugriff.login() = {8, u"OTTO"_s, true};
        QVERIFY(Konten::BenutzerListeLaden(zugriff, m_uhr).empty());

        zugriff.login() = {10, u"CHEF"_s, true};
        const std::vector<Konten::Benutzerzeile> erwartet = {
            {u"Anna"_s, 3, u"Nein"_s}, {u"Meier"_s, 6, u"Ja"_s}, {u"Otto"_s, 2, u"Ja"_s}};
        QCOMPARE(Konten::BenutzerListeLaden(zugriff, m_uhr), erwartet);
    }

    void loginZuruecksetzen()
    {
        QVERIFY(kontendatei::erstellen(m_pfad, Drei));
        DatenZugriff zugriff(m_pfad, m_platz);
        QVERIFY(Konten::LoginPruefen(zugriff, m_uhr, u"otto"_s, u"geheim"_s, LoginModus::Benutzer).ok);
        zugriff.person().Name = u"x"_s;
        Konten::LoginZuruecksetzen(zugriff);
        QCOMPARE(zugriff.AktuelleStufe(), -1);
        QCOMPARE(zugriff.login().benutzerName, u"(kein Login)"_s);
        QCOMPARE(zugriff.login().persoenlicheDaten, false);
        QVERIFY(zugriff.person().Name.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKonten)
#include "tst_konten.moc"
