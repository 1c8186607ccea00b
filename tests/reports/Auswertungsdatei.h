#pragma once

#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/NeueDatenbank.h"
#include "core/PersonDatensatz.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QFile>
#include <QList>

// Small databases for the evaluations, written straight through the record writers.
namespace auswertungsdatei {

inline QDateTime tag(int jahr, int monat, int t)
{
    return kodierung::datum(jahr, monat, t);
}

// A person working Monday to Friday, everything else empty.
inline PersonDatensatz person(const QString& name)
{
    PersonDatensatz p;
    p.Name = Crypto::Verschluesseln(name);
    p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
    return p;
}

inline KopfDatensatz kopf()
{
    const FesteUhr uhr(kodierung::datum(2026, 3, 2, 9, 30));
    return NeueDatenbank::kopfErstellen(uhr, QStringLiteral("Auswertung"), QStringLiteral("TEST"), 0.5);
}

inline bool schreiben(const QString& pfad, const KopfDatensatz& k, const QList<PersonDatensatz>& personen)
{
    QByteArray daten = satzfelder::kopfSchreiben(k);
    for (const PersonDatensatz& p : personen) {
        daten.append(QByteArray(DatenZugriff::SatzLaenge - daten.size() % DatenZugriff::SatzLaenge, '\0'));
        daten.append(satzfelder::personSchreiben(p));
    }
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(daten) == daten.size();
}

} // namespace auswertungsdatei
