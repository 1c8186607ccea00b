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

inline bool erstellen(const QString& pfad, const QList<Person>& personen, const QString& bezeichnung = QStringLiteral("Test"))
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

} // namespace testdatenbank
