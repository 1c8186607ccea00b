#include "Personendatei.h"
#include "Testanmeldung.h"

#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Exklusivsperre.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <thread>

#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using kodierung::datum;
using personendatei::SatzLaenge;

namespace {

const QString Benutzer = u"MEIER"_s;

// What the new-person page hands over: blanks around texts, an empty date, a 40-character e-mail.
Personendaten eingabe(const QString& name = u"  Meier, Anna "_s)
{
    Personendaten d;
    d.name = name;
    for (std::size_t i = 0; i < d.daten.size(); ++i)
        d.daten[i] = u" Daten %1 "_s.arg(i);
    d.daten[6] = u"anna.meier@beispiel-unternehmen-koeln.de"_s;
    d.urlaubsanspruch = {30.0, 2.0, 12.5, 0.1};
    d.geburtstag = QDate(1980, 5, 17);
    d.vertragBis = QDate(2027, 6, 30);
    d.zusatz = u"  Teilzeit, Schlüssel Nr. 4 "_s;
    d.kontonummer = u"1234567890"_s;
    d.bankleitzahl = u"37050198"_s;
    d.bankname = u"Sparkasse KölnBonn"_s;
    d.einzugsermaechtigung = true;
    d.arbeitstage = u"011111110"_s;
    return d;
}

QSet<QByteArray> namen(std::initializer_list<const char*> liste)
{
    QSet<QByteArray> s;
    for (const char* n : liste)
        s.insert(n);
    return s;
}

// The fields the person pages write, besides the stamps.
const QSet<QByteArray> Seitenfelder =
    namen({"Name", "Stammdaten", "Email", "Urlaubsanspruch", "Geburtstag", "BeschaeftigtSeit", "VertragBis", "Zusatz",
           "Kontonummer", "Bankleitzahl", "Bankname", "Einzugsermaechtigung", "Arbeitstage", "Halbtag"});
const QSet<QByteArray> Stempel = namen({"LetzteAenderung", "LetzterBenutzer"});

QByteArray feldBytes(const QByteArray& satz, const Feld<PersonDatensatz>& f)
{
    return satz.mid(f.offset, f.groesse());
}

QStringList namenIn(const QByteArray& datei)
{
    QStringList liste;
    for (int satz = 2; satz <= DatenZugriff::anzahlSaetze(datei.size()); ++satz)
        liste << Crypto::Klartext(personendatei::personAus(datei, satz).Name);
    return liste;
}

QStringList dateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestPersonen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anlegenSchreibtNeuenSatz_data();
    void anlegenSchreibtNeuenSatz();
    void anlegenNamenspruefung_data();
    void anlegenNamenspruefung();
    void anlegenScheitertBeimSchreiben();
    void ladenZeigtGespeicherteFelder();
    void ladenUnbekannterName();
    void aendernSchreibtNurSeitenfelder();
    void aendernNamenspruefung_data();
    void aendernNamenspruefung();
    void entfernen_data();
    void entfernen();
    void entfernenScheitert_data();
    void entfernenScheitert();
    void entfernenWaehrendAndererSchreibt();
    void schreibenBrauchtStufe_data();
    void schreibenBrauchtStufe();

private:
    QString pfad() const { return m_ordner->filePath(u"urlaub.upd"_s); }
    // Opened and logged in as the program does: these databases have no user accounts (level 8).
    void oeffnen()
    {
        const auto offen = m_zugriff->DatenbankOeffnen();
        QVERIFY2(offen.ok(), qPrintable(offen.meldung));
        QCOMPARE(testanmeldung::zustand(*m_zugriff), 8);
    }
    Personen::Ergebnis anlegen(const Personendaten& d)
    {
        if (!m_zugriff->DatenbankOeffnen().ok() || testanmeldung::zustand(*m_zugriff) != 8)
            return {};
        return Personen::PersonAnlegen(*m_zugriff, d, m_uhr, Benutzer);
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
    FesterArbeitsplatz m_platz{u"PC-A"_s, u"anna"_s};
    FesteUhr m_uhr{datum(2026, 12, 13, 10, 15, 30)};
    std::unique_ptr<DatenZugriff> m_zugriff;
};

void TestPersonen::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    m_zugriff = std::make_unique<DatenZugriff>(pfad(), m_platz);
}

void TestPersonen::cleanup()
{
    m_zugriff.reset();
    m_ordner.reset();
}

void TestPersonen::anlegenSchreibtNeuenSatz_data()
{
    QTest::addColumn<QStringList>("vorhanden");
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("satz");

    QTest::newRow("leere datenbank") << QStringList() << 0 << 2;
    // Removed persons keep their numbers: the counter, not the record count, gives the next one.
    QTest::newRow("nach entfernten personen") << QStringList{u"Arndt, Lea"_s, u"Krause, Tim"_s} << 5 << 4;
}

void TestPersonen::anlegenSchreibtNeuenSatz()
{
    QFETCH(QStringList, vorhanden);
    QFETCH(int, zaehler);
    QFETCH(int, satz);

    const KopfDatensatz kopf = personendatei::kopf(zaehler);
    const QByteArray vorher = personendatei::datei(kopf, personendatei::personen(vorhanden));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    const Personen::Ergebnis ergebnis = anlegen(eingabe());
    QVERIFY2(ergebnis.ok, qPrintable(m_zugriff->Fehlerbeschreibung()));
    QVERIFY(!ergebnis.meldung);
    QCOMPARE(ergebnis.satz, satz);
    QVERIFY(!m_zugriff->istOffen());

    const QByteArray datei = personendatei::lesen(pfad());
    QCOMPARE(datei.size(), qsizetype(satz - 1) * SatzLaenge + PersonDatensatz::Groesse);
    // Everything before stays; the header only counts the person and names the user; the gap up to the
    // new slot reads as zero.
    KopfDatensatz erwarteterKopf = kopf;
    erwarteterKopf.PersonenZaehler = zaehler + 1;
    erwarteterKopf.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
    QCOMPARE(datei.left(KopfDatensatz::Groesse), satzfelder::kopfSchreiben(erwarteterKopf));
    const qsizetype neuerSlot = qsizetype(satz - 1) * SatzLaenge;
    QVERIFY(datei.mid(KopfDatensatz::Groesse, vorher.size() - KopfDatensatz::Groesse) ==
            vorher.mid(KopfDatensatz::Groesse));
    QCOMPARE(datei.mid(vorher.size(), neuerSlot - vorher.size()), QByteArray(neuerSlot - vorher.size(), '\0'));

    const QByteArray bytes = datei.mid(qsizetype(satz - 1) * SatzLaenge);
    const PersonDatensatz p = satzfelder::personLesen(bytes);
    QCOMPARE(p.DatenbankID, kopf.DatenbankID);
    QCOMPARE(p.PersonNr, zaehler + 1);
    QCOMPARE(Crypto::Klartext(p.Name), u"Meier, Anna"_s);
    for (std::size_t i = 0; i < p.Stammdaten.size(); ++i) {
        if (i != 6)
            QCOMPARE(Crypto::Klartext(p.Stammdaten[i]), u"Daten %1"_s.arg(i));
    }
    // Slot 6 is blank; the e-mail address lives in its own field.
    QCOMPARE(bytes.mid(42 + 6 * 20, 20), QByteArray(20, ' '));
    QCOMPARE(Crypto::Klartext(p.Email), u"anna.meier@beispiel-unternehmen-koeln.de"_s);
    QCOMPARE(p.Urlaubsanspruch, (std::array<float, 5>{30.0F, 2.0F, 12.5F, 0.1F, 0.0F}));
    QCOMPARE(p.Geburtstag, datum(1980, 5, 17));
    QCOMPARE(p.BeschaeftigtSeit.date(), QDate(1800, 1, 1));
    QCOMPARE(p.VertragBis, datum(2027, 6, 30));
    QCOMPARE(p.Aufnahme, datum(2026, 12, 13));
    QCOMPARE(p.LetzteAenderung, datum(2026, 12, 13, 10, 15, 30));
    QCOMPARE(Crypto::Klartext(p.LetzterBenutzer), Benutzer);
    QCOMPARE(kodierung::trimmen(p.Zusatz), u"Teilzeit, Schlüssel Nr. 4"_s);
    QCOMPARE(p.Kontonummer, u"1234567890"_s);
    QCOMPARE(p.Bankleitzahl, u"37050198"_s);
    QCOMPARE(kodierung::trimmen(p.Bankname), u"Sparkasse KölnBonn"_s);
    QCOMPARE(bytes.mid(604, 2), QByteArray("\xFF\xFF", 2));
    QCOMPARE(bytes.mid(11459, 9), QByteArray::fromHex("000101010101010100"));

    // Every other field holds the state of a cleared entry, taken from the field table itself.
    const QSet<QByteArray> gesetzt = Seitenfelder + Stempel + namen({"DatenbankID", "PersonNr", "Aufnahme"});
    for (const auto& f : satzfelder::personFelder()) {
        if (gesetzt.contains(f.name))
            continue;
        const QByteArray feld = feldBytes(bytes, f);
        if (f.reserviert) {
            for (char b : feld)
                QVERIFY2(b == 0 || b == ' ', f.name);
            continue;
        }
        QByteArray erwartet;
        switch (f.typ) {
        case FeldTyp::Datum:
            erwartet = personendatei::LeerDatum.repeated(f.anzahl);
            break;
        case FeldTyp::Text:
            erwartet = QByteArray(f.groesse(), ' ');
            break;
        case FeldTyp::Bool16: {
            const bool wahr =
                QByteArrayView(f.name) == "RoteListeBearbeitbar" || QByteArrayView(f.name) == "DienstreiseFirmaZahlt";
            erwartet = QByteArray(f.groesse(), wahr ? '\xFF' : '\0');
            break;
        }
        default:
            erwartet = QByteArray(f.groesse(), '\0');
            if (QByteArrayView(f.name) == "SperrenVerwenden")
                erwartet = QByteArray(1, '\1');
            break;
        }
        QVERIFY2(feld == erwartet, f.name);
    }
}

void TestPersonen::anlegenNamenspruefung_data()
{
    QTest::addColumn<QStringList>("vorhanden"); // created before, through the same operation
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung"); // empty: created

    const QString doppelt =
        u"Die Person %1 ist bereit in der Datenbank. Der Name kann nicht mehrmals vergeben werden!"_s;
    const QString vierzig = u"Schmidt-Hohenberg-Waldeck, Maria-Theresa"_s;
    QCOMPARE(vierzig.size(), 40);

    QTest::newRow("gleicher name") << QStringList{u"Meier, Anna"_s} << u"Meier, Anna"_s
                                   << doppelt.arg(u"Meier, Anna"_s);
    QTest::newRow("blanks aussen zaehlen nicht")
        << QStringList{u"Meier, Anna"_s} << u"  Meier, Anna   "_s << doppelt.arg(u"Meier, Anna"_s);
    QTest::newRow("gross und klein zaehlen") << QStringList{u"Meier, Anna"_s} << u"meier, anna"_s << QString();
    QTest::newRow("erst nach 40 zeichen verschieden")
        << QStringList{vierzig + u" (Einkauf)"_s} << vierzig + u" (Vertrieb)"_s << doppelt.arg(vierzig);
    QTest::newRow("vierzig zeichen gegen laengeren namen")
        << QStringList{vierzig} << vierzig + u"-Lüdenscheid"_s << doppelt.arg(vierzig);
    QTest::newRow("verschieden im vierzigsten zeichen") << QStringList{vierzig} << vierzig.left(39) + u'e' << QString();
    // Stored in Windows-1252, both become "?ukasz": one name in the file.
    QTest::newRow("zeichen ausserhalb windows-1252")
        << QStringList{u"?ukasz, Jan"_s} << u"Łukasz, Jan"_s << doppelt.arg(u"?ukasz, Jan"_s);
    QTest::newRow("leerer name") << QStringList() << u"   "_s << u"Geben Sie einen Namen ein."_s;
    // The scrambler's blank characters read back as blanks: the stored name would be empty.
    QTest::newRow("nur leerzeichen des verschluesselers")
        << QStringList() << u" ¤¦¨ "_s << u"Geben Sie einen Namen ein."_s;
}

void TestPersonen::anlegenNamenspruefung()
{
    QFETCH(QStringList, vorhanden);
    QFETCH(QString, name);
    QFETCH(QString, meldung);

    QVERIFY(personendatei::schreiben(pfad(), personendatei::datei(personendatei::kopf(), {})));
    for (const QString& n : vorhanden)
        QVERIFY(anlegen(eingabe(n)).ok);
    const QByteArray vorher = personendatei::lesen(pfad());

    const Personen::Ergebnis ergebnis = anlegen(eingabe(name));
    QVERIFY(!m_zugriff->istOffen());
    QVERIFY(m_zugriff->Fehlerbeschreibung().isEmpty());
    if (meldung.isEmpty()) {
        QVERIFY(ergebnis.ok);
        QVERIFY(!ergebnis.meldung);
        QCOMPARE(namenIn(personendatei::lesen(pfad())), namenIn(vorher) << name.trimmed());
        return;
    }
    QVERIFY(!ergebnis.ok);
    QVERIFY(ergebnis.meldung);
    QCOMPARE(ergebnis.meldung->text, meldung);
    const bool doppelname = meldung.startsWith(u"Die Person"_s);
    QCOMPARE(ergebnis.meldung->titel, doppelname ? u"Doppelname"_s : QString());
    QCOMPARE(ergebnis.meldung->art, doppelname ? Meldung::Art::Warnung : Meldung::Art::Information);
    QCOMPARE(personendatei::lesen(pfad()), vorher);
}

void TestPersonen::anlegenScheitertBeimSchreiben()
{
    const KopfDatensatz kopf = personendatei::kopf(2);
    const QByteArray vorher = personendatei::datei(kopf, personendatei::personen({u"Arndt, Lea"_s, u"Krause, Tim"_s}));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    // The system lets the file grow by 100 bytes only, as a full disk would: the header can still be written.
    rlimit alt{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = alt;
    knapp.rlim_cur = static_cast<rlim_t>(vorher.size() + 100);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const Personen::Ergebnis ergebnis = anlegen(eingabe());
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &alt), 0);
    std::signal(SIGXFSZ, signalVorher);

    QVERIFY(!ergebnis.ok);
    QVERIFY(!ergebnis.meldung);
    QVERIFY(!m_zugriff->Fehlerbeschreibung().isEmpty());
    QVERIFY(!m_zugriff->istOffen());
    // Nobody counted, nobody added: at most zeros behind the last record, which read as nothing.
    const QByteArray datei = personendatei::lesen(pfad());
    QVERIFY(datei.left(vorher.size()) == vorher);
    QCOMPARE(datei.mid(vorher.size()), QByteArray(datei.size() - vorher.size(), '\0'));
    QCOMPARE(DatenZugriff::anzahlSaetze(datei.size()), 3);
}

void TestPersonen::ladenZeigtGespeicherteFelder()
{
    QVERIFY(personendatei::schreiben(pfad(), personendatei::datei(personendatei::kopf(41), {})));
    QVERIFY(anlegen(eingabe()).ok);

    oeffnen();
    const std::optional<Personendaten> d = Personen::PersonLaden(*m_zugriff, u"Meier, Anna"_s);
    QVERIFY(!m_zugriff->istOffen());
    QVERIFY(d);
    QCOMPARE(d->name, u"Meier, Anna"_s);
    for (std::size_t i = 0; i < d->daten.size(); ++i) {
        QCOMPARE(d->daten[i], i == 6 ? u"anna.meier@beispiel-unternehmen-koeln.de"_s : u"Daten %1"_s.arg(i));
    }
    // The numbers as typed, not as the nearest float.
    QCOMPARE(d->urlaubsanspruch, (std::array<double, 4>{30.0, 2.0, 12.5, 0.1}));
    QCOMPARE(d->geburtstag, QDate(1980, 5, 17));
    QVERIFY(d->beschaeftigtSeit.isNull());
    QCOMPARE(d->vertragBis, QDate(2027, 6, 30));
    QCOMPARE(d->zusatz, u"Teilzeit, Schlüssel Nr. 4"_s);
    QCOMPARE(d->kontonummer, u"1234567890"_s);
    QCOMPARE(d->bankleitzahl, u"37050198"_s);
    QCOMPARE(d->bankname, u"Sparkasse KölnBonn"_s);
    QVERIFY(d->einzugsermaechtigung);
    QCOMPARE(d->arbeitstage, u"011111110"_s);
    QCOMPARE(d->datenbankId, personendatei::kopf().DatenbankID);
    QCOMPARE(d->personNr, 42);
    QCOMPARE(d->aufnahme, QDate(2026, 12, 13));

    // Any day of the year 1800 is no date.
    QByteArray datei = personendatei::lesen(pfad());
    PersonDatensatz p = personendatei::personAus(datei, 2);
    p.Geburtstag = datum(1800, 7, 1, 12, 0);
    datei.replace(SatzLaenge, PersonDatensatz::Groesse, satzfelder::personSchreiben(p));
    QVERIFY(personendatei::schreiben(pfad(), datei));
    oeffnen();
    QVERIFY(Personen::PersonLaden(*m_zugriff, u"Meier, Anna"_s)->geburtstag.isNull());
}

void TestPersonen::ladenUnbekannterName()
{
    QVERIFY(personendatei::schreiben(
        pfad(), personendatei::datei(personendatei::kopf(), personendatei::personen({u"Meier, Anna"_s}))));
    oeffnen();
    QVERIFY(!Personen::PersonLaden(*m_zugriff, u"Meier, Ann"_s));
    QVERIFY(!m_zugriff->istOffen());
    QVERIFY(m_zugriff->Fehlerbeschreibung().isEmpty());
}

void TestPersonen::aendernSchreibtNurSeitenfelder()
{
    const KopfDatensatz kopf = personendatei::kopf(3);
    const QByteArray vorher =
        personendatei::datei(kopf, personendatei::personen({u"Arndt, Lea"_s, u"Meier, Anna"_s, u"Krause, Tim"_s}));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    Personendaten d = eingabe(u" Meier-Berg, Anna "_s);
    d.geburtstag = QDate(); // an empty date field keeps the stored date
    d.kontonummer = u" 987 "_s;
    oeffnen();
    const Personen::Ergebnis ergebnis = Personen::PersonAendern(*m_zugriff, u"Meier, Anna"_s, d, m_uhr, Benutzer);
    QVERIFY2(ergebnis.ok, qPrintable(m_zugriff->Fehlerbeschreibung()));
    QCOMPARE(ergebnis.satz, 3);
    QVERIFY(!m_zugriff->istOffen());

    const QByteArray datei = personendatei::lesen(pfad());
    QCOMPARE(datei.size(), vorher.size());
    KopfDatensatz erwarteterKopf = kopf;
    erwarteterKopf.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
    QCOMPARE(datei.left(KopfDatensatz::Groesse), satzfelder::kopfSchreiben(erwarteterKopf));
    // The other records and the rest of every slot stay byte for byte.
    QCOMPARE(datei.mid(KopfDatensatz::Groesse, 2 * SatzLaenge - KopfDatensatz::Groesse),
             vorher.mid(KopfDatensatz::Groesse, 2 * SatzLaenge - KopfDatensatz::Groesse));
    QCOMPARE(datei.mid(2 * SatzLaenge + PersonDatensatz::Groesse),
             vorher.mid(2 * SatzLaenge + PersonDatensatz::Groesse));

    const QByteArray alt = personendatei::slot(vorher, 3).left(PersonDatensatz::Groesse);
    const QByteArray neu = personendatei::slot(datei, 3).left(PersonDatensatz::Groesse);
    for (const auto& f : satzfelder::personFelder()) {
        if (!Seitenfelder.contains(f.name) && !Stempel.contains(f.name))
            QVERIFY2(feldBytes(neu, f) == feldBytes(alt, f), f.name);
    }
    const PersonDatensatz p = satzfelder::personLesen(neu);
    const PersonDatensatz a = satzfelder::personLesen(alt);
    QCOMPARE(Crypto::Klartext(p.Name), u"Meier-Berg, Anna"_s);
    for (std::size_t i = 0; i < p.Stammdaten.size(); ++i) {
        // The e-mail of the page goes to its own field; slot 6 stays as it was.
        if (i == 6)
            QCOMPARE(p.Stammdaten[i], a.Stammdaten[i]);
        else
            QCOMPARE(Crypto::Klartext(p.Stammdaten[i]), u"Daten %1"_s.arg(i));
    }
    QCOMPARE(Crypto::Klartext(p.Email), u"anna.meier@beispiel-unternehmen-koeln.de"_s);
    QCOMPARE(p.Urlaubsanspruch, (std::array<float, 5>{30.0F, 2.0F, 12.5F, 0.1F, a.Urlaubsanspruch[4]}));
    QCOMPARE(p.Geburtstag, a.Geburtstag);
    QCOMPARE(p.BeschaeftigtSeit, a.BeschaeftigtSeit);
    QCOMPARE(p.VertragBis, datum(2027, 6, 30));
    // Trimmed on update: left-aligned in its field.
    QCOMPARE(neu.mid(556, 10), QByteArray("987       "));
    QVERIFY(p.Einzugsermaechtigung);
    QCOMPARE(p.Arbeitstage, (std::array<quint8, 7>{0, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(p.Halbtag, (std::array<quint8, 2>{1, 0}));
    QCOMPARE(p.LetzteAenderung, datum(2026, 12, 13, 10, 15, 30));
    QCOMPARE(Crypto::Klartext(p.LetzterBenutzer), Benutzer);
}

void TestPersonen::aendernNamenspruefung_data()
{
    QTest::addColumn<QString>("alterName");
    QTest::addColumn<QString>("neuerName");
    QTest::addColumn<QString>("meldung"); // empty: written under the new name
    QTest::addColumn<bool>("gesperrt");   // administrator setting: names locked

    const QString vierzig = u"Schmidt-Hohenberg-Waldeck, Maria-Theresa"_s;
    const QString vergeben = u"Der Name \"%1\" ist bereit in der Datenbank vorhanden. Ein Name kann nicht mehrmals "
                             u"vergeben werden!"_s;
    QTest::newRow("eigener name") << u"Meier, Anna"_s << u"Meier, Anna"_s << QString() << false;
    QTest::newRow("nur gross und klein anders") << u"Meier, Anna"_s << u"MEIER, Anna"_s << QString() << false;
    QTest::newRow("name eines anderen") << u"Meier, Anna"_s << u" Krause, Tim"_s << vergeben.arg(u"Krause, Tim"_s)
                                        << false;
    QTest::newRow("anderer nach 40 zeichen gleich")
        << u"Meier, Anna"_s << vierzig + u" (Vertrieb)"_s << vergeben.arg(vierzig) << false;
    QTest::newRow("person nicht mehr da")
        << u"Meier, Annette"_s << u"Meier, Anna"_s
        << u"Die Person wurde nicht mehr gefunden, Daten werden nicht übernommen."_s << false;
    QTest::newRow("leerer neuer name") << u"Meier, Anna"_s << QString() << u"Geben Sie einen Namen ein."_s << false;
    QTest::newRow("neuer name aus leerzeichen des verschluesselers")
        << u"Meier, Anna"_s << u"¶‡†"_s << u"Geben Sie einen Namen ein."_s << false;
    const QString gesperrt = u"Die Änderung der Personennamen ist gesperrt, Daten werden nicht übernommen."_s;
    QTest::newRow("gesperrt, eigener name") << u"Meier, Anna"_s << u" Meier, Anna"_s << QString() << true;
    QTest::newRow("gesperrt, neuer name") << u"Meier, Anna"_s << u"Meier-Kurz, Anna"_s << gesperrt << true;
    QTest::newRow("gesperrt, gross und klein") << u"Meier, Anna"_s << u"MEIER, Anna"_s << gesperrt << true;
}

void TestPersonen::aendernNamenspruefung()
{
    QFETCH(QString, alterName);
    QFETCH(QString, neuerName);
    QFETCH(QString, meldung);
    QFETCH(bool, gesperrt);

    const QString vierzig = u"Schmidt-Hohenberg-Waldeck, Maria-Theresa"_s;
    KopfDatensatz kopf = personendatei::kopf(3);
    kopf.AdminOptionen[6] = gesperrt ? 1 : 0;
    const QByteArray vorher =
        personendatei::datei(kopf, personendatei::personen({u"Meier, Anna"_s, u"Krause, Tim"_s, vierzig}));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    oeffnen();
    const Personen::Ergebnis ergebnis =
        Personen::PersonAendern(*m_zugriff, alterName, eingabe(neuerName), m_uhr, Benutzer);
    QVERIFY(!m_zugriff->istOffen());
    QVERIFY(m_zugriff->Fehlerbeschreibung().isEmpty());
    if (meldung.isEmpty()) {
        QVERIFY(ergebnis.ok);
        QCOMPARE(namenIn(personendatei::lesen(pfad())), (QStringList{neuerName.trimmed(), u"Krause, Tim"_s, vierzig}));
        return;
    }
    QVERIFY(!ergebnis.ok);
    QVERIFY(ergebnis.meldung);
    QCOMPARE(ergebnis.meldung->text, meldung);
    const bool doppelname = meldung.startsWith(u"Der Name"_s);
    QCOMPARE(ergebnis.meldung->titel, doppelname ? u"Doppelname"_s : QString());
    QCOMPARE(ergebnis.meldung->art, doppelname ? Meldung::Art::Warnung : Meldung::Art::Information);
    QCOMPARE(personendatei::lesen(pfad()), vorher);
}

void TestPersonen::entfernen_data()
{
    QTest::addColumn<QStringList>("namen"); // "-": a record never written
    QTest::addColumn<bool>("eigeneSperre"); // this workstation held the lock before
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("bleiben"); // the records of the old file that remain, in order
    QTest::addColumn<QString>("fehler");     // empty: success

    const QStringList fuenf{u"Arndt, Lea"_s, u"Busch, Ida"_s, u"Meier, Anna"_s, u"Krause, Tim"_s, u"Zorn, Uwe"_s};
    QTest::newRow("in der mitte") << fuenf << false << u"Meier, Anna"_s << QList<int>{2, 3, 5, 6} << QString();
    QTest::newRow("die erste") << fuenf << false << u"Arndt, Lea"_s << QList<int>{3, 4, 5, 6} << QString();
    // The former last but one now ends the file after its fields.
    QTest::newRow("die letzte") << fuenf << false << u"Zorn, Uwe"_s << QList<int>{2, 3, 4, 5} << QString();
    QTest::newRow("die einzige") << QStringList{u"Zorn, Uwe"_s} << false << u"Zorn, Uwe"_s << QList<int>{} << QString();
    QTest::newRow("blanks um den namen") << fuenf << false << u"  Busch, Ida "_s << QList<int>{2, 4, 5, 6} << QString();
    QTest::newRow("eigene sperre bleibt") << fuenf << true << u"Meier, Anna"_s << QList<int>{2, 3, 5, 6} << QString();
    QTest::newRow("nicht vorhanden") << fuenf << false << u"Meier, Annette"_s << QList<int>{2, 3, 4, 5, 6}
                                     << u"Die Person \"Meier, Annette\" wurde nicht gefunden."_s;
    // Blank names and records never written go together; more than one is reported, the file stays cleaned.
    QTest::newRow("leere eintraege") << QStringList{u"Arndt, Lea"_s, u"-"_s, u" "_s, u"Zorn, Uwe"_s} << false
                                     << QString() << QList<int>{2, 5}
                                     << u"Es wurden 2 Datensätze entfernt, nicht genau einer."_s;
}

void TestPersonen::entfernen()
{
    QFETCH(QStringList, namen);
    QFETCH(bool, eigeneSperre);
    QFETCH(QString, name);
    QFETCH(QList<int>, bleiben);
    QFETCH(QString, fehler);

    KopfDatensatz kopf = personendatei::kopf(9);
    if (eigeneSperre)
        Exklusivsperre::eintragen(kopf, m_platz, true);
    std::vector<std::optional<PersonDatensatz>> personen;
    for (qsizetype i = 0; i < namen.size(); ++i) {
        if (namen.at(i) == u"-"_s)
            personen.emplace_back();
        else
            personen.emplace_back(personendatei::person(namen.at(i), static_cast<qint32>(i + 1)));
    }
    const QByteArray vorher = personendatei::datei(kopf, personen);
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    oeffnen();
    const Personen::Ergebnis ergebnis = Personen::PersonEntfernen(*m_zugriff, name, Benutzer);
    QCOMPARE(ergebnis.ok, fehler.isEmpty());
    QCOMPARE(m_zugriff->Fehlerbeschreibung(), fehler);
    QVERIFY(!ergebnis.meldung);
    QVERIFY(!m_zugriff->istOffen());
    QCOMPARE(dateienIn(m_ordner->path()), QStringList{u"urlaub.upd"_s});

    const QByteArray datei = personendatei::lesen(pfad());
    if (bleiben.size() == namen.size()) {
        QCOMPARE(datei, vorher);
        return;
    }
    // Header slot and kept slots copied whole, the lock as before, the counter unchanged; the file ends
    // after the last record's fields.
    KopfDatensatz erwarteterKopf = kopf;
    erwarteterKopf.LetzterBenutzer = Crypto::Verschluesseln(Benutzer);
    QByteArray erwartet = satzfelder::kopfSchreiben(erwarteterKopf) +
                          vorher.mid(KopfDatensatz::Groesse, SatzLaenge - KopfDatensatz::Groesse);
    for (int satz : bleiben)
        erwartet += personendatei::slot(vorher, satz);
    erwartet.truncate(bleiben.isEmpty() ? KopfDatensatz::Groesse
                                        : qsizetype(bleiben.size()) * SatzLaenge + PersonDatensatz::Groesse);
    QCOMPARE(datei.size(), erwartet.size());
    QVERIFY(datei == erwartet);
    QCOMPARE(satzfelder::kopfLesen(datei).Exklusiv, eigeneSperre);
}

void TestPersonen::entfernenScheitert_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("fehler"); // how the description begins

    QTest::newRow("schreibgeschuetzter ordner") << u"ordner"_s << u"Neben der Datenbank kann keine neue Datei"_s;
    // Root is stopped by these as well.
    QTest::newRow("ordner durch datei ersetzt") << u"ersetzt"_s << u"Die Datenbank ist an ihrem Ort nicht mehr"_s;
    QTest::newRow("platte voll") << u"voll"_s << u"Die Datenbank kann nicht neu geschrieben werden"_s;
}

void TestPersonen::entfernenScheitert()
{
    QFETCH(QString, fall);
    QFETCH(QString, fehler);

    if (fall == u"ordner"_s && geteuid() == 0)
        QSKIP("running as root: a read-only folder does not stop root from creating files; the other rows fail "
              "for root as well");

    QVERIFY(QDir(m_ordner->path()).mkdir(u"daten"_s));
    const QString ordner = m_ordner->filePath(u"daten"_s);
    const QString datenbank = ordner + u"/urlaub.upd"_s;
    const QByteArray vorher = personendatei::datei(
        personendatei::kopf(5), personendatei::personen({u"Arndt, Lea"_s, u"Busch, Ida"_s, u"Meier, Anna"_s,
                                                         u"Krause, Tim"_s, u"Zorn, Uwe"_s}));
    QVERIFY(personendatei::schreiben(datenbank, vorher));
    DatenZugriff zugriff(datenbank, m_platz);
    QVERIFY(zugriff.DatenbankOeffnen().ok());
    QCOMPARE(testanmeldung::zustand(zugriff), 8);

    // Where the database stands when the removal is over.
    QString danach = ordner;
    Personen::Ergebnis ergebnis;
    if (fall == u"ordner"_s) {
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));
        ergebnis = Personen::PersonEntfernen(zugriff, u"Meier, Anna"_s, Benutzer);
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else if (fall == u"ersetzt"_s) {
        // The open file moves with its folder; a plain file now stands where the folder was.
        danach = m_ordner->filePath(u"verschoben"_s);
        QVERIFY(QDir(m_ordner->path()).rename(u"daten"_s, u"verschoben"_s));
        QVERIFY(personendatei::schreiben(ordner, "kein Ordner"));
        ergebnis = Personen::PersonEntfernen(zugriff, u"Meier, Anna"_s, Benutzer);
    } else {
        // The system refuses to let a file grow beyond 50 000 bytes, as a full disk would.
        rlimit alt{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &alt), 0);
        const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit knapp = alt;
        knapp.rlim_cur = 50000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &knapp), 0);
        ergebnis = Personen::PersonEntfernen(zugriff, u"Meier, Anna"_s, Benutzer);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &alt), 0);
        std::signal(SIGXFSZ, signalVorher);
    }

    QVERIFY(!ergebnis.ok);
    QVERIFY2(zugriff.Fehlerbeschreibung().startsWith(fehler), qPrintable(zugriff.Fehlerbeschreibung()));
    QVERIFY(!zugriff.istOffen());
    // The database stands as before, its lock released again, and nothing is left beside it.
    QCOMPARE(dateienIn(danach), QStringList{u"urlaub.upd"_s});
    QVERIFY(personendatei::lesen(danach + u"/urlaub.upd"_s) == vorher);
}

void TestPersonen::entfernenWaehrendAndererSchreibt()
{
    const QByteArray vorher = personendatei::datei(
        personendatei::kopf(4),
        personendatei::personen({u"Arndt, Lea"_s, u"Busch, Ida"_s, u"Meier, Anna"_s, u"Krause, Tim"_s}));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    // Another workstation saves a person while the copy is half done: its save waits for the rewrite's locks
    // and then lands in the new file, not in the one that is being replaced.
    FesterArbeitsplatz andererPlatz(u"PC-B"_s, u"bernd"_s);
    DatenZugriff anderer(pfad(), andererPlatz);
    QVERIFY(anderer.DatenbankOeffnen().ok());
    std::thread schreiber;
    DatenZugriff::Aenderung gespeichert = DatenZugriff::Aenderung::Fehler;
    m_zugriff->FortschrittSetzen([&](int satz, int) {
        if (satz != 3 || schreiber.joinable())
            return;
        schreiber = std::thread([&] {
            gespeichert = anderer
                              .PersonAendern(u"Krause, Tim"_s,
                                             [](PersonDatensatz& p) {
                                                 p.Zusatz = u"Nachtrag"_s;
                                                 return true;
                                             })
                              .status;
        });
        // Long enough for the other save to be waiting at the lock.
        QThread::msleep(200);
    });
    oeffnen();
    const Personen::Ergebnis ergebnis = Personen::PersonEntfernen(*m_zugriff, u"Meier, Anna"_s, Benutzer);
    QVERIFY(schreiber.joinable());
    schreiber.join();
    QVERIFY2(ergebnis.ok, qPrintable(m_zugriff->Fehlerbeschreibung()));
    QCOMPARE(gespeichert, DatenZugriff::Aenderung::Ok);
    QVERIFY(!m_zugriff->istOffen());
    QCOMPARE(dateienIn(m_ordner->path()), QStringList{u"urlaub.upd"_s});

    const QByteArray datei = personendatei::lesen(pfad());
    QCOMPARE(namenIn(datei), (QStringList{u"Arndt, Lea"_s, u"Busch, Ida"_s, u"Krause, Tim"_s}));
    // The other workstation's save is never lost: Krause moved to record 4 and carries it.
    const PersonDatensatz krause =
        satzfelder::personLesen(personendatei::slot(datei, 4).left(PersonDatensatz::Groesse));
    QCOMPARE(kodierung::trimmen(krause.Zusatz), u"Nachtrag"_s);
}

void TestPersonen::schreibenBrauchtStufe_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("stufe"); // the level the action needs

    QTest::newRow("PersonAnlegen") << u"anlegen"_s << Personen::StufeAnlegen;
    QTest::newRow("PersonAendern") << u"aendern"_s << Personen::StufeAendern;
    QTest::newRow("PersonEntfernen") << u"entfernen"_s << Personen::StufeEntfernen;
}

// Every writer checks the level itself, whoever calls it: one level below, it fails with the reason, closes
// the file and leaves every byte of it; at the level it writes.
void TestPersonen::schreibenBrauchtStufe()
{
    QFETCH(QString, weg);
    QFETCH(int, stufe);
    QCOMPARE(stufe, weg == u"entfernen"_s ? 7 : 6);

    const QByteArray vorher =
        personendatei::datei(personendatei::kopf(2), personendatei::personen({u"Arndt, Lea"_s, u"Meier, Anna"_s}));
    QVERIFY(personendatei::schreiben(pfad(), vorher));

    const auto lauf = [&](int angemeldet, DatenZugriff& zugriff) {
        const auto offen = zugriff.DatenbankOeffnen();
        if (!offen.ok()) {
            qWarning() << offen.meldung;
            return Personen::Ergebnis{};
        }
        testanmeldung::als(zugriff, angemeldet);
        if (weg == u"anlegen"_s)
            return Personen::PersonAnlegen(zugriff, eingabe(u"Neu, Nina"_s), m_uhr, Benutzer);
        if (weg == u"aendern"_s)
            return Personen::PersonAendern(zugriff, u"Meier, Anna"_s, eingabe(u"Meier, Anna"_s), m_uhr, Benutzer);
        return Personen::PersonEntfernen(zugriff, u"Meier, Anna"_s, Benutzer);
    };

    DatenZugriff darunter(pfad(), m_platz);
    const Personen::Ergebnis verweigert = lauf(stufe - 1, darunter);
    QVERIFY(!verweigert.ok);
    QVERIFY(!verweigert.meldung);
    QCOMPARE(darunter.Fehlerbeschreibung(), u"Keine Berechtigung: diese Aktion erfordert Stufe %1, angemeldet ist "
                                            u"Stufe %2."_s.arg(stufe)
                                                .arg(stufe - 1));
    QVERIFY(!darunter.istOffen());
    QVERIFY(personendatei::lesen(pfad()) == vorher);
    QCOMPARE(dateienIn(m_ordner->path()), QStringList{u"urlaub.upd"_s});

    DatenZugriff genau(pfad(), m_platz);
    const Personen::Ergebnis ergebnis = lauf(stufe, genau);
    QVERIFY2(ergebnis.ok, qPrintable(genau.Fehlerbeschreibung()));
    QVERIFY(genau.Fehlerbeschreibung().isEmpty());
    QVERIFY(!genau.istOffen());
    QVERIFY(personendatei::lesen(pfad()) != vorher);
}

QTEST_GUILESS_MAIN(TestPersonen)
#include "tst_personen.moc"
