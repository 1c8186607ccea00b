#pragma once

#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QFile>
#include <QStringList>

// A small database file written straight through the record writers, independent of the access layer.
namespace testdatenbank {

struct Person
{
    QString name;
    QString arbeitsplatz;
    QString wohnort;
};

inline bool erstellen(const QString& pfad, const QList<Person>& personen,
                      const QString& bezeichnung = QStringLiteral("Test"))
{
    const FesteUhr uhr(kodierung::datum(2026, 3, 2, 9, 30));
    KopfDatensatz kopf = NeueDatenbank::kopfErstellen(uhr, bezeichnung, QStringLiteral("TEST"), 0.5);
    kopf.PersonenZaehler = static_cast<qint32>(personen.size());
    QByteArray daten = satzfelder::kopfSchreiben(kopf);
    int nr = 0;
    for (const Person& p : personen) {
        PersonDatensatz satz;
        satz.DatenbankID = kopf.DatenbankID;
        satz.Name = Crypto::Verschluesseln(p.name);
        satz.Stammdaten[8] = Crypto::Verschluesseln(p.arbeitsplatz);
        satz.Stammdaten[4] = Crypto::Verschluesseln(p.wohnort);
        satz.PersonNr = ++nr;
        daten.append(QByteArray(19780 - (daten.size() % 19780 == 0 ? 19780 : daten.size() % 19780), '\0'));
        daten.append(satzfelder::personSchreiben(satz));
    }
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size();
}

// Changes the header of an existing file in place, as another program version or workstation would.
template <class Aenderung> bool kopfAendern(const QString& pfad, Aenderung aenderung)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadWrite))
        return false;
    KopfDatensatz kopf = satzfelder::kopfLesen(datei.read(KopfDatensatz::Groesse));
    aenderung(kopf);
    const QByteArray daten = satzfelder::kopfSchreiben(kopf);
    return datei.seek(0) && datei.write(daten) == daten.size();
}

// Record `satz` (2 = the first person) as the file holds it.
inline PersonDatensatz personLesen(const QString& pfad, int satz)
{
    QFile datei(pfad);
    datei.open(QIODevice::ReadOnly);
    datei.seek(qint64(satz - 1) * 19780);
    return satzfelder::personLesen(datei.read(PersonDatensatz::Groesse));
}

// Changes a person record in place, as another program version would have written it.
template <class Aenderung> bool personAendern(const QString& pfad, int satz, Aenderung aenderung)
{
    PersonDatensatz p = personLesen(pfad, satz);
    aenderung(p);
    QFile datei(pfad);
    const QByteArray daten = satzfelder::personSchreiben(p);
    return datei.open(QIODevice::ReadWrite) && datei.seek(qint64(satz - 1) * 19780) &&
           datei.write(daten) == daten.size();
}

inline KopfDatensatz kopfLesen(const QString& pfad)
{
    QFile datei(pfad);
    datei.open(QIODevice::ReadOnly);
    return satzfelder::kopfLesen(datei.read(KopfDatensatz::Groesse));
}

} // namespace testdatenbank
