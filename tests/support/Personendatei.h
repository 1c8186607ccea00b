#pragma once

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QFile>

#include <optional>
#include <vector>

// Database files for the person tests, written straight through the record writers.
namespace personendatei {

constexpr int SatzLaenge = DatenZugriff::SatzLaenge;
inline const QByteArray LeerDatum = QByteArray::fromHex("0000000040D5E1C0");

inline KopfDatensatz kopf(qint32 zaehler = 0)
{
    const FesteUhr uhr(kodierung::datum(2026, 3, 2, 9, 30));
    KopfDatensatz k = NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Personen"), QStringLiteral("TEST"), 0.5);
    k.PersonenZaehler = zaehler;
    return k;
}

// A person with something in every list, so that a writer that clears or moves a field shows.
inline PersonDatensatz person(const QString& name, qint32 nr, qint16 datenbankId = 16700)
{
    PersonDatensatz p;
    p.DatenbankID = datenbankId;
    p.PersonNr = nr;
    p.Name = Crypto::Verschluesseln(name);
    for (std::size_t i = 0; i < p.Stammdaten.size(); ++i)
        p.Stammdaten[i] = Crypto::Verschluesseln(QStringLiteral("alt %1 %2").arg(nr).arg(i));
    p.Email = Crypto::Verschluesseln(QStringLiteral("p%1@example.org").arg(nr));
    p.Urlaubsanspruch = {28.0F, 1.5F, 3.0F, 0.5F, 0.0F};
    p.Geburtstag = kodierung::datum(1970 + nr % 30, 1 + nr % 12, 1 + nr % 28);
    p.BeschaeftigtSeit = kodierung::datum(2001, 4, 1);
    p.Aufnahme = kodierung::datum(2010, 1, 4);
    p.VertragBis = kodierung::datum(2030, 12, 31);
    p.Zusatz = QStringLiteral("Notiz %1").arg(nr);
    p.Kontonummer = QStringLiteral("12345");
    p.UrlaubVon[0] = kodierung::datum(2026, 7, 1);
    p.UrlaubBis[0] = kodierung::datum(2026, 7, 10);
    p.UrlaubTage[0] = 8.0F;
    p.UrlaubGenehmigt[0] = 1;
    p.FreistellungGrund[1] = QStringLiteral("Umzug");
    p.KrankVon[2] = kodierung::datum(2026, 2, 3);
    p.RoteListeGrund[0] = Crypto::Verschluesseln(QStringLiteral("Abmahnung"));
    p.RoteListeBearbeitbar[0] = false;
    p.TerminDatum[3] = kodierung::datum(2026, 9, 1, 8, 30);
    p.DienstreiseFirmaZahlt[4] = false;
    p.SperreVon[0] = kodierung::datum(2026, 12, 20);
    p.SperrenVerwenden = 0;
    p.LetzteAenderung = kodierung::datum(2026, 1, 5, 7, 45);
    p.LetzterBenutzer = Crypto::Verschluesseln(QStringLiteral("ALT"));
    p.Arbeitstage = {0, 1, 1, 1, 1, 0, 0};
    p.UeberstundenStunden[0] = 2.5F;
    return p;
}

// The header in slot 1, then one slot per entry; an empty entry is a slot never written (zero bytes).
// The rest of slot k is filled with its own letter, so that copies of whole slots show; the file ends
// after the last record's fields.
inline QByteArray datei(const KopfDatensatz& k, const std::vector<std::optional<PersonDatensatz>>& personen)
{
    QByteArray daten = satzfelder::kopfSchreiben(k);
    for (std::size_t i = 0; i < personen.size(); ++i) {
        const char rest = static_cast<char>('a' + i % 26);
        daten.append(SatzLaenge - daten.size() % SatzLaenge, rest);
        daten.append(personen[i] ? satzfelder::personSchreiben(*personen[i]) : QByteArray(PersonDatensatz::Groesse, 0));
    }
    return daten;
}

inline std::vector<std::optional<PersonDatensatz>> personen(const QStringList& namen)
{
    std::vector<std::optional<PersonDatensatz>> liste;
    for (qsizetype i = 0; i < namen.size(); ++i)
        liste.emplace_back(person(namen.at(i), static_cast<qint32>(i + 1)));
    return liste;
}

inline QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(daten) == daten.size();
}

// Slot `satz` (from 1) of a file's bytes; shorter at the end of the file.
inline QByteArray slot(const QByteArray& datei, int satz)
{
    return datei.mid(static_cast<qsizetype>(satz - 1) * SatzLaenge, SatzLaenge);
}

inline PersonDatensatz personAus(const QByteArray& datei, int satz)
{
    return satzfelder::personLesen(slot(datei, satz).left(PersonDatensatz::Groesse));
}

} // namespace personendatei
