#include "NeueDatenbank.h"

#include "Crypto.h"
#include "Kodierung.h"
#include "Satzfelder.h"
#include "Systemfehler.h"
#include "Uhr.h"
#include "Version.h"

#include <QSaveFile>

#include <cerrno>
#include <cmath>

namespace NeueDatenbank {

QString Kennung()
{
    return QStringLiteral("TAVINOR Abwesenheitsdatenbank").leftJustified(51, u' ', true);
}

KopfDatensatz kopfErstellen(const Uhr& uhr, const QString& bezeichnung, const QString& letzterBenutzer, double zufall)
{
    KopfDatensatz kopf; // cleared: empty slots, reserved fields zero or blank
    kopf.DatenbankID = static_cast<qint16>(std::floor(32000.0 * std::clamp(zufall, 0.0, 0.999999)) + 700);
    kopf.PersonenZaehler = 0;
    const QDateTime jetzt = uhr.jetzt();
    kopf.ErstelltDatum = kodierung::datum(jetzt.date());
    kopf.ErstelltZeit = kodierung::datum(QDate(1899, 12, 30), jetzt.time());
    kopf.VersionMajor = version::Major;
    kopf.VersionMinor = version::Minor;
    kopf.VersionRevision = version::Revision;
    kopf.LetzterBenutzer = Crypto::Verschluesseln(kodierung::trimmen(letzterBenutzer));
    kopf.AdminName.clear();
    kopf.AdminKennwort.clear();
    kopf.Bezeichnung = Crypto::Verschluesseln(kodierung::trimmen(bezeichnung).left(50));
    for (auto& d : kopf.Feiertage)
        d = kodierung::leeresDatum();
    for (auto& d : kopf.SperreVon)
        d = kodierung::leeresDatum();
    for (auto& d : kopf.SperreBis)
        d = kodierung::leeresDatum();
    kopf.Abgleich1 = kopf.Abgleich2 = kopf.Abgleich3 = kopf.Abgleich4 = kopf.Abgleich5 = kopf.Abgleich6 = 1;
    kopf.Exklusiv = false;
    kopf.Kennung = Kennung();
    return kopf;
}

bool dateiSchreiben(const QString& pfad, const KopfDatensatz& kopf, QString* fehler)
{
    // The reason of a failure below is the one this write leaves.
    errno = 0;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        if (fehler)
            *fehler = systemfehler::text(datei, errno);
        return false;
    }
    const QByteArray daten = satzfelder::kopfSchreiben(kopf);
    if (datei.write(daten) != daten.size() || !datei.commit()) {
        if (fehler)
            *fehler = systemfehler::text(datei, errno);
        return false;
    }
    return true;
}

} // namespace NeueDatenbank
