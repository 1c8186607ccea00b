// Arbitrary bytes as the JSON input of "tavinor-cli import", into a database that holds one person. The
// import must never crash, and what it writes is whole: afterwards the file ends after a last complete
// record, the person that was there is untouched, and every added record is a complete new person as
// PersonAnlegen builds it, counted in the header and reported in the output.

#include "Befehle.h"
#include "Pruefen.h"

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SatzLaenge = DatenZugriff::SatzLaenge;

// The fields PersonAnlegen fills from the input or from the moment; every other field is a new person's.
const QSet<QByteArray> Eingabefelder = {"DatenbankID",
                                        "Name",
                                        "Stammdaten",
                                        "Email",
                                        "Urlaubsanspruch",
                                        "Geburtstag",
                                        "BeschaeftigtSeit",
                                        "Aufnahme",
                                        "Zusatz",
                                        "Kontonummer",
                                        "Bankleitzahl",
                                        "Bankname",
                                        "Einzugsermaechtigung",
                                        "LetzteAenderung",
                                        "LetzterBenutzer",
                                        "VertragBis",
                                        "PersonNr",
                                        "Arbeitstage",
                                        "Halbtag"};

struct Umgebung
{
    QTemporaryDir ordner;
    QString pfad;
    QByteArray vorher;
    QByteArray neuePerson = satzfelder::personSchreiben(PersonDatensatz());

    Umgebung()
    {
        PRUEFEN(ordner.isValid());
        pfad = ordner.filePath(QStringLiteral("import.upd"));
        const FesteUhr uhr(kodierung::datum(2026, 3, 2, 9, 30));
        KopfDatensatz kopf = NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Fuzz"), QStringLiteral("fuzz"), 0.5);
        kopf.PersonenZaehler = 1;
        PersonDatensatz p;
        p.DatenbankID = kopf.DatenbankID;
        p.PersonNr = 1;
        p.Name = Crypto::Verschluesseln(QStringLiteral("Meier, Anna"));
        vorher = satzfelder::kopfSchreiben(kopf);
        vorher.append(SatzLaenge - vorher.size(), '\0');
        vorher.append(satzfelder::personSchreiben(p));
    }
};

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    PRUEFEN(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static Umgebung u;
    {
        QFile f(u.pfad);
        PRUEFEN(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        PRUEFEN(f.write(u.vorher) == u.vorher.size());
    }

    const QByteArray eingabe =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const Befehle::Ergebnis ergebnis = Befehle::personenAnlegen(u.pfad, eingabe);
    PRUEFEN(ergebnis.code == Befehle::Erfolg || ergebnis.code == Befehle::FalscherAufruf ||
            ergebnis.code == Befehle::Verweigert);
    PRUEFEN((ergebnis.code == Befehle::Erfolg) == (ergebnis.fehler.isEmpty() && ergebnis.meldungen.isEmpty()));

    const QByteArray nachher = lesen(u.pfad);
    const int saetze = DatenZugriff::anzahlSaetze(nachher.size());
    // Whole records only: the file ends right after the last record's fields.
    PRUEFEN(nachher.size() == static_cast<qsizetype>(saetze - 1) * SatzLaenge + PersonDatensatz::Groesse);
    PRUEFEN(nachher.mid(KopfDatensatz::Groesse, u.vorher.size() - KopfDatensatz::Groesse) ==
            u.vorher.mid(KopfDatensatz::Groesse));
    const KopfDatensatz kopf = satzfelder::kopfLesen(nachher);
    PRUEFEN(kopf.PersonenZaehler == saetze - 1);

    const QJsonArray angelegt = ergebnis.json.object().value(QStringLiteral("Angelegt")).toArray();
    const QJsonArray abgelehnt = ergebnis.json.object().value(QStringLiteral("Abgelehnt")).toArray();
    if (ergebnis.code == Befehle::FalscherAufruf) {
        // Refused as a whole before anything was written.
        PRUEFEN(nachher == u.vorher);
        PRUEFEN(ergebnis.json.isNull());
        return 0;
    }
    PRUEFEN(angelegt.size() == saetze - 2);
    PRUEFEN(abgelehnt.size() == ergebnis.meldungen.size());

    QSet<QString> namen = {QStringLiteral("Meier, Anna")};
    for (int satz = 3; satz <= saetze; ++satz) {
        const QByteArray bytes = nachher.mid(static_cast<qsizetype>(satz - 1) * SatzLaenge, PersonDatensatz::Groesse);
        const PersonDatensatz p = satzfelder::personLesen(bytes);
        const QJsonObject zeile = angelegt.at(satz - 3).toObject();
        const QString name = Crypto::Klartext(p.Name);
        PRUEFEN(!name.isEmpty());
        PRUEFEN(!namen.contains(name));
        namen.insert(name);
        PRUEFEN(zeile.value(QStringLiteral("Name")).toString() == name);
        PRUEFEN(zeile.value(QStringLiteral("Record")).toInt() == satz);
        PRUEFEN(p.PersonNr == satz - 1);
        PRUEFEN(p.DatenbankID == kopf.DatenbankID);
        PRUEFEN(!kodierung::istLeer(p.Aufnahme) && !kodierung::istLeer(p.LetzteAenderung));
        for (quint8 tag : p.Arbeitstage)
            PRUEFEN(tag <= 1);
        for (const auto& f : satzfelder::personFelder()) {
            if (!Eingabefelder.contains(QByteArray(f.name)))
                PRUEFEN(bytes.mid(f.offset, f.groesse()) == u.neuePerson.mid(f.offset, f.groesse()));
        }
        PRUEFEN(satzfelder::personSchreiben(p) == bytes);
    }
    return 0;
}
