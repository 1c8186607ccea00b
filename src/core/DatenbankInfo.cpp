/*
 * Turns a database header, the file's size and change time, the login state and the program
 * version into the strings shown on the database page. berechnen fills the nine numbered fields,
 * the description, the frame title and the next person ID. It takes the red flag and the
 * conversion choice from kompatibilitaet, which compares the header's major and minor version with
 * the program's. zeitpunkt formats both the creation and the change time with German month
 * abbreviations.
 */
#include "DatenbankInfo.h"

#include "Crypto.h"
#include "DatenZugriff.h"
#include "Kodierung.h"
#include "KopfDatensatz.h"
#include "LoginZustand.h"

#include <cmath>

namespace {

const std::array<const char*, 12> Monate = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                            "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

} // namespace

QString DatenbankInfo::zeitpunkt(const QDate& tag, const QTime& zeit)
{
    // Returning early also keeps the month index below from being used on a date that does not
    // carry a real month.
    if (kodierung::istLeer(tag))
        return {};
    // Day and year are zero-padded to 2 and 4 digits. For example, the 5th of March with an
    // invalid time gives "05.Mrz.<year> um 00:00 Uhr".
    return QStringLiteral("%1.%2.%3 um %4 Uhr")
        .arg(tag.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(Monate[static_cast<std::size_t>(tag.month() - 1)]))
        .arg(tag.year(), 4, 10, QLatin1Char('0'))
        .arg(zeit.isValid() ? zeit.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00"));
}

DatenbankInfo::Kompatibilitaet DatenbankInfo::kompatibilitaet(int dm, int dmMinor, int m, int mMinor)
{
    Kompatibilitaet k;
    // With the same major version the percentage is 100 plus the minor difference. Header 3.4
    // against program 3.2 gives a red "? 102% kompatibel". Header 3.1 against 3.2 gives 99% with
    // conversion offered. Equal minors give 100% with conversion hidden.
    if (dm == m) {
        const int prozent = dmMinor - mMinor + 100;
        if (dmMinor > mMinor) {
            k.text = QStringLiteral("? %1% kompatibel").arg(prozent);
            k.rot = true;
        } else {
            k.text = QStringLiteral("%1% kompatibel").arg(prozent);
            k.konvertierung = dmMinor < mMinor ? Konvertierung::Angeboten : Konvertierung::Verborgen;
        }
    } else if (dm < m) {
        // For an older header major, for example 2 against program 3, this gives 2 - 15 + 80 =
        // 67%.
        k.text = QStringLiteral("%1% kompatibel").arg(dm - m * 5 + 80);
        k.konvertierung = Konvertierung::Angeboten;
    } else {
        // A header major newer than the program's is shown red and marked Unveraendert.
        k.text = QStringLiteral("problematisch");
        k.rot = true;
        k.konvertierung = Konvertierung::Unveraendert;
    }
    return k;
}

DatenbankInfo DatenbankInfo::berechnen(const KopfDatensatz& kopf, qint64 dateilaenge, const QDateTime& geaendert,
                                       const LoginZustand& login, int programmMajor, int programmMinor)
{
    DatenbankInfo info;
    info.felder[0] = zeitpunkt(kopf.ErstelltDatum.date(), kopf.ErstelltZeit.time());
    // Rounds to the nearest KByte, so 1536 bytes show as 2.
    info.felder[1] = QStringLiteral("%1 KByte").arg(std::llround(static_cast<double>(dateilaenge) / 1024.0));
    info.felder[2] = u' ' + login.benutzerName;
    info.felder[3] = QString::number(login.stufe);
    info.felder[4] =
        QStringLiteral("V %1.0%2.0%3").arg(kopf.VersionMajor).arg(kopf.VersionMinor).arg(kopf.VersionRevision);
    info.felder[5] = zeitpunkt(geaendert.date(), geaendert.time());
    // Counts the file in record slots, rounded, and subtracts the header slot. A file five slots
    // long shows 4.
    info.felder[6] = QString::number(std::llround(static_cast<double>(dateilaenge) / DatenZugriff::SatzLaenge) - 1);
    info.felder[7] = u' ' + Crypto::Klartext(kopf.LetzterBenutzer);
    const Kompatibilitaet k = kompatibilitaet(kopf.VersionMajor, kopf.VersionMinor, programmMajor, programmMinor);
    info.felder[8] = k.text;
    info.feld8Rot = k.rot;
    info.konvertierung = k.konvertierung;
    info.bezeichnung = u' ' + Crypto::Klartext(kopf.Bezeichnung);
    info.rahmenTitel = QStringLiteral("Datenbank (ID: %1)").arg(kopf.DatenbankID);
    // The one is added in 64-bit arithmetic. ID 7 with counter 12 gives "7-13".
    info.neueId = QStringLiteral("%1-%2").arg(kopf.DatenbankID).arg(static_cast<qint64>(kopf.PersonenZaehler) + 1);
    return info;
}
