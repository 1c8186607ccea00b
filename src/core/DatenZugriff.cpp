#include "DatenZugriff.h"

#include "Arbeitsplatz.h"
#include "Crypto.h"
#include "Einstellungen.h"
#include "Kodierung.h"
#include "Satzfelder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

DatenZugriff::DatenZugriff(Einstellungen& einstellungen, Arbeitsplatz& arbeitsplatz)
    : m_einstellungen(&einstellungen), m_arbeitsplatz(arbeitsplatz)
{
}

DatenZugriff::DatenZugriff(const QString& datei, Arbeitsplatz& arbeitsplatz)
    : m_festerPfad(datei), m_arbeitsplatz(arbeitsplatz)
{
}

DatenZugriff::~DatenZugriff()
{
    DatenbankSchliessen();
}

QString DatenZugriff::DatenbankPfad() const
{
    if (!m_einstellungen)
        return m_festerPfad;
    const QString ordner =
        m_einstellungen->EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir"), QDir::currentPath());
    const QString datei = m_einstellungen->EinstellungLesen(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File"),
                                                            QStringLiteral("urlaub.upd"));
    if (ordner.endsWith(u'/') || ordner.endsWith(u'\\'))
        return ordner + datei;
    return ordner + u'/' + datei;
}

DatenZugriff::OeffnenErgebnis DatenZugriff::DatenbankOeffnen()
{
    DatenbankSchliessen();
    const QString pfad = DatenbankPfad();
    OeffnenErgebnis ergebnis;

    auto scheitern = [&](Oeffnen status, const QString& meldung, const QString& titel = {}) {
        DatenbankSchliessen();
        m_login.stufe = -2;
        ergebnis.status = status;
        ergebnis.meldung = meldung;
        ergebnis.titel = titel;
        return ergebnis;
    };
    auto nichtGefunden = [&] {
        return scheitern(Oeffnen::NichtGefunden,
                         QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.\n"
                                        "Wechseln Sie zu einer anderen Datenbank oder erstellen Sie eine neue.")
                             .arg(pfad));
    };

    // A missing file is not created: there is nothing to clean up afterwards.
    if (!QFileInfo::exists(pfad))
        return nichtGefunden();

    m_datei.setFileName(pfad);
    // Unbuffered: records are read and written whole, and another workstation may change the file.
    if (!m_datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
        !m_datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return scheitern(Oeffnen::NichtLesbar,
                         QStringLiteral("Wechseln Sie die Datenbank oder erstellen Sie eine neue.\n(%1)")
                             .arg(m_datei.errorString()));
    }
    const qint64 laenge = m_datei.size();
    if (laenge == 0)
        return nichtGefunden();
    if (laenge < MindestLaenge) {
        return scheitern(Oeffnen::ZuKurz,
                         QStringLiteral("Datei enthält nicht die benötigten Daten.\nWechseln Sie die Datenbank."));
    }
    if (!KopfLesen()) {
        return scheitern(
            Oeffnen::NichtLesbar,
            QStringLiteral("Wechseln Sie die Datenbank oder erstellen Sie eine neue.\n(%1)").arg(m_fehler));
    }

    // The lock stores this workstation's names through the field, where a character outside Windows-1252
    // becomes '?'; they are compared in that form, or the holder would lock itself out.
    auto wieImKopf = [](const char* feld, const QString& name) {
        return kodierung::textWieGespeichert(name, satzfelder::kopfFeld(feld).elementGroesse);
    };
    const QString sperrBenutzer = kodierung::trimmen(m_kopf.ExklusivBenutzer);
    const QString sperrComputer = kodierung::trimmen(m_kopf.ExklusivComputer);
    if (m_kopf.Exklusiv && !sperrBenutzer.isEmpty() &&
        (wieImKopf("ExklusivComputer", m_arbeitsplatz.Computername()) != sperrComputer ||
         wieImKopf("ExklusivBenutzer", m_arbeitsplatz.Windowsbenutzer()) != sperrBenutzer)) {
        return scheitern(Oeffnen::Gesperrt,
                         QStringLiteral("Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"%1\" "
                                        "beim Benutzer %2.")
                             .arg(sperrComputer, sperrBenutzer),
                         QStringLiteral("Exklusive Berechtigung"));
    }
    return ergebnis;
}

bool DatenZugriff::lesen(qint64 offset, int laenge, QByteArray& ziel)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    ziel.resize(laenge);
    // A read beyond the end returns fewer bytes; no size query per record.
    const qint64 gelesen = m_datei.seek(offset) ? m_datei.read(ziel.data(), laenge) : -1;
    if (gelesen < 0) {
        FehlerMerken(m_datei.errorString());
        return false;
    }
    ziel.truncate(gelesen);
    // Bytes beyond the end of the file read as zero.
    if (ziel.size() < laenge)
        ziel.append(laenge - ziel.size(), '\0');
    return true;
}

bool DatenZugriff::lesen(qint64 offset, char* ziel, int laenge)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    const qint64 gelesen = m_datei.seek(offset) ? m_datei.read(ziel, laenge) : -1;
    if (gelesen < 0) {
        FehlerMerken(m_datei.errorString());
        return false;
    }
    if (gelesen < laenge)
        std::memset(ziel + gelesen, 0, static_cast<std::size_t>(laenge - gelesen));
    return true;
}

bool DatenZugriff::schreiben(qint64 offset, const QByteArray& daten)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    if (!m_datei.isWritable()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist schreibgeschützt: %1").arg(m_datei.fileName()));
        return false;
    }
    // The gap between the old end and a record written beyond it reads as zero.
    const qint64 ende = m_datei.size();
    if (offset > ende) {
        if (!m_datei.seek(ende) || m_datei.write(QByteArray(offset - ende, '\0')) != offset - ende) {
            FehlerMerken(m_datei.errorString());
            return false;
        }
    }
    if (!m_datei.seek(offset) || m_datei.write(daten) != daten.size() || !m_datei.flush()) {
        FehlerMerken(m_datei.errorString());
        return false;
    }
    return true;
}

bool DatenZugriff::KopfLesen()
{
    QByteArray daten;
    if (!lesen(0, KopfDatensatz::Groesse, daten))
        return false;
    m_kopf = satzfelder::kopfLesen(daten);
    m_letzterSatz = 1;
    return true;
}

bool DatenZugriff::KopfSchreiben()
{
    return schreiben(0, satzfelder::kopfSchreiben(m_kopf));
}

bool DatenZugriff::personBytes(int satz, QByteArray& daten)
{
    if (satz < 2) {
        FehlerMerken(QStringLiteral("Ungültige Satznummer %1.").arg(satz));
        return false;
    }
    if (!lesen(static_cast<qint64>(satz - 1) * SatzLaenge, PersonDatensatz::Groesse, daten))
        return false;
    m_letzterSatz = satz;
    return true;
}

bool DatenZugriff::PersonLesen(int satz)
{
    QByteArray daten;
    if (!personBytes(satz, daten))
        return false;
    m_person = satzfelder::personLesen(daten);
    return true;
}

bool DatenZugriff::PersonListenfelderLesen(int satz)
{
    return PersonFelderLesen(satz, satzfelder::personListenFelder());
}

bool DatenZugriff::PersonFelderLesen(int satz, const std::vector<Feld<PersonDatensatz>>& felder)
{
    if (!PersonBytesLesen(satz, felder))
        return false;
    satzfelder::personLesen(m_listenPerson, m_satzBytes, felder);
    return true;
}

bool DatenZugriff::PersonBytesLesen(int satz, const std::vector<Feld<PersonDatensatz>>& felder, int luecke)
{
    if (satz < 2) {
        FehlerMerken(QStringLiteral("Ungültige Satznummer %1.").arg(satz));
        return false;
    }
    // A whole record's buffer, of which only the wanted fields are filled: the decoder finds them at
    // their offsets, and nothing is copied per record.
    if (m_satzBytes.size() != PersonDatensatz::Groesse)
        m_satzBytes = QByteArray(PersonDatensatz::Groesse, '\0');
    char* puffer = m_satzBytes.data();
    const qint64 anfang = static_cast<qint64>(satz - 1) * SatzLaenge;
    for (std::size_t i = 0; i < felder.size();) {
        const int von = felder[i].offset;
        int bis = von + felder[i].groesse();
        for (++i; i < felder.size() && felder[i].offset - bis < luecke; ++i)
            bis = felder[i].offset + felder[i].groesse();
        if (!lesen(anfang + von, puffer + von, bis - von))
            return false;
    }
    m_letzterSatz = satz;
    return true;
}

bool DatenZugriff::PersonSchreiben(int satz)
{
    if (satz < 2) {
        FehlerMerken(QStringLiteral("Ungültige Satznummer %1.").arg(satz));
        return false;
    }
    return schreiben(static_cast<qint64>(satz - 1) * SatzLaenge, satzfelder::personSchreiben(m_person));
}

bool DatenZugriff::IstLetzterSatz() const
{
    return m_letzterSatz >= AnzahlSaetze();
}

void DatenZugriff::DatenbankSchliessen()
{
    if (m_datei.isOpen())
        m_datei.close();
}

int DatenZugriff::anzahlSaetze(qint64 dateilaenge)
{
    return static_cast<int>((dateilaenge + SatzLaenge - 1) / SatzLaenge);
}

int DatenZugriff::AnzahlSaetze() const
{
    return anzahlSaetze(Dateilaenge());
}

qint64 DatenZugriff::Dateilaenge() const
{
    return m_datei.isOpen() ? m_datei.size() : QFileInfo(DatenbankPfad()).size();
}

int DatenZugriff::PersonSuchen(const QString& name)
{
    const int anzahl = AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        // The scan reads names only; the match is then read whole.
        if (!PersonFelderLesen(satz, satzfelder::personNamensFelder()))
            return 0;
        if (Crypto::Klartext(m_listenPerson.Name) == name)
            return PersonLesen(satz) ? satz : 0;
    }
    return 0;
}

DatenZugriff::Neuschreiben DatenZugriff::SaetzeEntfernen(const std::vector<int>& weglassen,
                                                         const std::function<void(KopfDatensatz&)>& kopfAnpassen)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return Neuschreiben::Fehler;
    }
    const QString pfad = m_datei.fileName();
    QSaveFile neu(pfad);
    // Where no new file can be made beside the database, it is not written in place either.
    neu.setDirectWriteFallback(false);
    if (!neu.open(QIODevice::WriteOnly)) {
        FehlerMerken(
            QStringLiteral("Neben der Datenbank kann keine neue Datei angelegt werden: %1").arg(neu.errorString()));
        return Neuschreiben::Fehler;
    }
    auto scheitern = [&](const QString& grund) {
        neu.cancelWriting();
        FehlerMerken(QStringLiteral("Die Datenbank kann nicht neu geschrieben werden: %1").arg(grund));
        return Neuschreiben::Fehler;
    };

    const qint64 laenge = m_datei.size();
    const int anzahl = anzahlSaetze(laenge);
    QCryptographicHash kopiert(QCryptographicHash::Sha256);
    QByteArray slot;
    // The slot copied last is written only when the next one follows: the file ends after its record's fields.
    QByteArray zurueck;
    int zurueckFelder = 0;
    for (int satz = 1; satz <= anzahl; ++satz) {
        const qint64 anfang = static_cast<qint64>(satz - 1) * SatzLaenge;
        const int groesse = static_cast<int>(std::min<qint64>(SatzLaenge, laenge - anfang));
        if (!lesen(anfang, groesse, slot))
            return scheitern(m_fehler);
        kopiert.addData(slot);
        if (satz > 1 && std::find(weglassen.begin(), weglassen.end(), satz) != weglassen.end()) {
            if (m_fortschritt)
                m_fortschritt(satz, anzahl);
            continue;
        }
        if (satz == 1) {
            KopfDatensatz kopf = satzfelder::kopfLesen(slot);
            kopfAnpassen(kopf);
            const QByteArray felder = satzfelder::kopfSchreiben(kopf);
            if (slot.size() < felder.size())
                slot.resize(felder.size());
            slot.replace(0, felder.size(), felder);
        }
        if (!zurueck.isEmpty() && neu.write(zurueck) != zurueck.size())
            return scheitern(neu.errorString());
        std::swap(zurueck, slot);
        zurueckFelder = satz == 1 ? KopfDatensatz::Groesse : PersonDatensatz::Groesse;
        if (m_fortschritt)
            m_fortschritt(satz, anzahl);
    }
    zurueck.resize(zurueckFelder, '\0');
    if (neu.write(zurueck) != zurueck.size())
        return scheitern(neu.errorString());

    // A writer that opened the file before it was locked may have written meanwhile: read it again,
    // through its name, so that a file put in its place by somebody else counts as a change as well.
    QFile nochmal(pfad);
    QCryptographicHash jetzt(QCryptographicHash::Sha256);
    if (!nochmal.open(QIODevice::ReadOnly) || !jetzt.addData(&nochmal))
        return scheitern(nochmal.errorString());
    nochmal.close();
    if (jetzt.result() != kopiert.result()) {
        neu.cancelWriting();
        return Neuschreiben::Geaendert;
    }

    // Closed first: some systems do not replace a file that is still open.
    m_datei.close();
    if (!neu.commit()) {
        FehlerMerken(QStringLiteral("Die Datenbank kann nicht ersetzt werden: %1").arg(neu.errorString()));
        // The old file stands; open again so that the caller can undo what it set before.
        m_datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
        return Neuschreiben::Fehler;
    }
    return Neuschreiben::Ok;
}

void DatenZugriff::FehlerMerken(const QString& text)
{
    if (m_fehler.isEmpty())
        m_fehler = text;
}
