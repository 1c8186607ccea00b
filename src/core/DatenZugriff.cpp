#include "DatenZugriff.h"

#include "Arbeitsplatz.h"
#include "Crypto.h"
#include "Dateiersatz.h"
#include "Einstellungen.h"
#include "Kodierung.h"
#include "Satzfelder.h"
#include "Systemfehler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The last byte of the header's slot lies beyond the header's fields: the holder of the exclusive lock
// keeps its OS lock there, apart from every record's lock.
constexpr qint64 HalterStelle = DatenZugriff::SatzLaenge - 1;
// The header's fields in the first slot of a rewrite, changed by `anpassen`; the rest of the slot as read.
bool kopfAnpassenIm(QByteArray& slot, const std::function<void(KopfDatensatz&)>& anpassen)
{
    KopfDatensatz kopf = satzfelder::kopfLesen(slot);
    anpassen(kopf);
    const QByteArray felder = satzfelder::kopfSchreiben(kopf);
    slot.replace(0, felder.size(), felder);
    return true;
}

// Attempts of a change whose person another workstation's rewrite moved to another record.
constexpr int ErsetztVersuche = 5;

bool ofdSperre(int fd, short art, qint64 von, qint64 laenge, int befehl = F_OFD_SETLK)
{
    struct flock f = {};
    f.l_type = art;
    f.l_whence = SEEK_SET;
    f.l_start = von;
    f.l_len = laenge;
    return ::fcntl(fd, befehl, &f) == 0;
}

} // namespace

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
    m_halter.close();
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
        const int grund = errno;
        return scheitern(Oeffnen::NichtLesbar,
                         QStringLiteral("Wechseln Sie die Datenbank oder erstellen Sie eine neue.\n(%1)")
                             .arg(QFileInfo(pfad).isDir() ? systemfehler::text(EISDIR) : systemfehler::text(grund)));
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
    const auto fremdGesperrt = [&] {
        return m_kopf.Exklusiv && !kodierung::trimmen(m_kopf.ExklusivBenutzer).isEmpty() &&
               (wieImKopf("ExklusivComputer", m_arbeitsplatz.Computername()) !=
                    kodierung::trimmen(m_kopf.ExklusivComputer) ||
                wieImKopf("ExklusivBenutzer", m_arbeitsplatz.Windowsbenutzer()) !=
                    kodierung::trimmen(m_kopf.ExklusivBenutzer));
    };
    // A holder that died left the flag without its OS lock: lifted under the header's lock, where the flag
    // and the holder are looked at once more.
    if (fremdGesperrt() && m_datei.isWritable() && !ExklusivHalterLebt()) {
        bool aufgehoben = false;
        const Aenderung a = KopfAendern([&](KopfDatensatz& kopf) {
            if (!kopf.Exklusiv || kodierung::trimmen(kopf.ExklusivBenutzer) != sperrBenutzer ||
                kodierung::trimmen(kopf.ExklusivComputer) != sperrComputer || ExklusivHalterLebt())
                return false;
            kopf.Exklusiv = false;
            kopf.ExklusivBenutzer.clear();
            aufgehoben = true;
            return true;
        });
        if (a == Aenderung::Ok && aufgehoben) {
            ergebnis.hinweis = QStringLiteral("Die exklusive Sperre von %1 / %2 ist verwaist und wurde aufgehoben.")
                                   .arg(sperrComputer, sperrBenutzer);
        }
        m_fehler.clear();
        if (!m_datei.isOpen() || !KopfLesen())
            return scheitern(
                Oeffnen::NichtLesbar,
                QStringLiteral("Wechseln Sie die Datenbank oder erstellen Sie eine neue.\n(%1)").arg(m_fehler));
    }
    if (fremdGesperrt()) {
        return scheitern(
            Oeffnen::Gesperrt,
            QStringLiteral("Zugriff wurde verweigert. Alle Rechte liegen zur Zeit auf dem PC \"%1\" "
                           "beim Benutzer %2.")
                .arg(kodierung::trimmen(m_kopf.ExklusivComputer), kodierung::trimmen(m_kopf.ExklusivBenutzer)),
            QStringLiteral("Exklusive Berechtigung"));
    }
    return ergebnis;
}

bool DatenZugriff::lesen(qint64 offset, int laenge, QByteArray& ziel)
{
    ziel.resize(laenge);
    if (!lesen(offset, ziel.data(), laenge))
        return false;
    return true;
}

bool DatenZugriff::lesen(qint64 offset, char* ziel, int laenge)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return false;
    }
    // One pread per call: no seek, no size query; a read beyond the end returns fewer bytes.
    qint64 gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t n = ::pread(m_datei.handle(), ziel + gelesen, static_cast<size_t>(laenge - gelesen),
                                  static_cast<off_t>(offset + gelesen));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FehlerMerken(systemfehler::mitPfad(m_datei.fileName(), errno));
            return false;
        }
        if (n == 0)
            break;
        gelesen += n;
    }
    // Bytes beyond the end of the file read as zero.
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
    const int fd = m_datei.handle();
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        FehlerMerken(systemfehler::mitPfad(m_datei.fileName(), errno));
        return false;
    }
    const qint64 ende = st.st_size;
    // A record beyond the end is written in one call together with the zero gap before it, so that no
    // reader ever counts a record that holds only the gap; a write that fails there is cut off again.
    QByteArray puffer;
    qint64 anfang = offset;
    const QByteArray* block = &daten;
    if (offset > ende) {
        puffer = QByteArray(offset - ende, '\0') + daten;
        anfang = ende;
        block = &puffer;
    }
    qint64 geschrieben = 0;
    while (geschrieben < block->size()) {
        const ssize_t n =
            ::pwrite(fd, block->constData() + geschrieben, static_cast<size_t>(block->size() - geschrieben),
                     static_cast<off_t>(anfang + geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int grund = n < 0 ? errno : ENOSPC;
            if (anfang + block->size() > ende && ::ftruncate(fd, static_cast<off_t>(std::max(ende, anfang))) != 0) {
                // Nothing more can be done here; the reason above is what the user must know.
            }
            FehlerMerken(systemfehler::mitPfad(m_datei.fileName(), grund));
            return false;
        }
        geschrieben += n;
    }
    return true;
}

DatenZugriff::Gesperrt DatenZugriff::sperren(qint64 von, qint64 laenge)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return Gesperrt::Fehler;
    }
    if (!m_datei.isWritable()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist schreibgeschützt: %1").arg(m_datei.fileName()));
        return Gesperrt::Fehler;
    }
    if (!m_ohneSperren) {
        const QDeadlineTimer frist(SperrFristMs);
        int pause = 1;
        while (!ofdSperre(m_datei.handle(), F_WRLCK, von, laenge)) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                FehlerMerken(QStringLiteral("Der Datensatz kann nicht gesperrt werden: %1")
                                 .arg(systemfehler::mitPfad(m_datei.fileName(), errno)));
                return Gesperrt::Fehler;
            }
            if (frist.hasExpired()) {
                FehlerMerken(QStringLiteral("Der Datensatz ist seit %1 Sekunden an einem anderen Arbeitsplatz in "
                                            "Bearbeitung; es wurde nichts gespeichert.")
                                 .arg(SperrFristMs / 1000));
                return Gesperrt::Fehler;
            }
            QThread::msleep(static_cast<unsigned long>(pause));
            pause = std::min(pause * 2, 16);
        }
    }
    // A rewrite elsewhere may have put a new file in place while this one waited: its lock protects nothing.
    if (dateiErsetzt()) {
        entsperren(von, laenge);
        return neuOeffnen() ? Gesperrt::Ersetzt : Gesperrt::Fehler;
    }
    return Gesperrt::Ja;
}

void DatenZugriff::entsperren(qint64 von, qint64 laenge)
{
    if (m_datei.isOpen() && !m_ohneSperren)
        ofdSperre(m_datei.handle(), F_UNLCK, von, laenge);
}

DatenZugriff::Gesperrt DatenZugriff::allesSperren()
{
    const Gesperrt vorn = sperren(0, HalterStelle);
    if (vorn != Gesperrt::Ja)
        return vorn;
    // Up to the end of any file, the holder's byte left out.
    const Gesperrt rest = sperren(HalterStelle + 1, 0);
    if (rest == Gesperrt::Ja)
        return rest;
    if (m_datei.isOpen())
        entsperren(0, HalterStelle);
    return rest == Gesperrt::Ersetzt && m_datei.isOpen() ? Gesperrt::Ersetzt : Gesperrt::Fehler;
}

void DatenZugriff::allesEntsperren()
{
    entsperren(0, HalterStelle);
    entsperren(HalterStelle + 1, 0);
}

bool DatenZugriff::dateiErsetzt()
{
    struct stat offen = {};
    struct stat amPfad = {};
    if (::fstat(m_datei.handle(), &offen) != 0)
        return true;
    if (::stat(QFile::encodeName(m_datei.fileName()).constData(), &amPfad) != 0)
        return true;
    return offen.st_ino != amPfad.st_ino || offen.st_dev != amPfad.st_dev;
}

bool DatenZugriff::neuOeffnen()
{
    const QString pfad = m_datei.fileName();
    m_datei.close();
    m_datei.setFileName(pfad);
    if (!m_datei.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        FehlerMerken(QStringLiteral("Die Datenbank ist an ihrem Ort nicht mehr vorhanden: %1")
                         .arg(systemfehler::mitPfad(pfad, errno)));
        return false;
    }
    return true;
}

DatenZugriff::Aenderung DatenZugriff::gesperrtAendern(int satz, const PersonAenderung& aendern, bool& ersetzt)
{
    ersetzt = false;
    if (satz < 2) {
        FehlerMerken(QStringLiteral("Ungültige Satznummer %1.").arg(satz));
        return Aenderung::Fehler;
    }
    const qint64 anfang = static_cast<qint64>(satz - 1) * SatzLaenge;
    switch (sperren(anfang, SatzLaenge)) {
    case Gesperrt::Ja:
        break;
    case Gesperrt::Ersetzt:
        ersetzt = true;
        return Aenderung::Fehler;
    case Gesperrt::Fehler:
        return Aenderung::Fehler;
    }
    Aenderung status = Aenderung::Verworfen;
    if (!PersonLesen(satz))
        status = Aenderung::Fehler;
    else if (aendern(m_person))
        status = PersonSchreiben(satz) ? Aenderung::Ok : Aenderung::Fehler;
    entsperren(anfang, SatzLaenge);
    return status;
}

DatenZugriff::Aenderungsergebnis DatenZugriff::PersonAendern(const QString& name, const PersonAenderung& aendern)
{
    Aenderungsergebnis ergebnis;
    for (int versuch = 0; versuch < ErsetztVersuche; ++versuch) {
        const int satz = PersonSuchenOhneLesen(name);
        if (satz < 0)
            return ergebnis;
        if (satz == 0) {
            ergebnis.status = Aenderung::NichtGefunden;
            return ergebnis;
        }
        ergebnis.satz = satz;
        bool ersetzt = false;
        // The name is checked again under the lock: a rename elsewhere between the search and the lock.
        bool umbenannt = false;
        ergebnis.status = gesperrtAendern(
            satz,
            [&](PersonDatensatz& p) {
                if (Crypto::Klartext(p.Name) != name) {
                    umbenannt = true;
                    return false;
                }
                return aendern(p);
            },
            ersetzt);
        if (!ersetzt && !umbenannt)
            return ergebnis;
    }
    FehlerMerken(QStringLiteral("Die Datenbank wurde während des Speicherns immer wieder an einem anderen "
                                "Arbeitsplatz neu geschrieben; es wurde nichts gespeichert."));
    ergebnis.status = Aenderung::Fehler;
    return ergebnis;
}

DatenZugriff::Aenderung DatenZugriff::SatzAendern(int satz, const PersonAenderung& aendern)
{
    bool ersetzt = false;
    const Aenderung status = gesperrtAendern(satz, aendern, ersetzt);
    if (ersetzt) {
        FehlerMerken(QStringLiteral("Die Datenbank wurde inzwischen an einem anderen Arbeitsplatz neu geschrieben; "
                                    "Datensatz %1 wurde nicht geändert.")
                         .arg(satz));
        // Closed, so that a run over all records stops instead of going on with numbers that moved.
        DatenbankSchliessen();
    }
    return status;
}

DatenZugriff::Aenderung DatenZugriff::KopfAendern(const KopfAenderung& aendern)
{
    for (int versuch = 0; versuch < ErsetztVersuche; ++versuch) {
        const Gesperrt g = sperren(0, KopfDatensatz::Groesse);
        if (g == Gesperrt::Fehler)
            return Aenderung::Fehler;
        if (g == Gesperrt::Ersetzt)
            continue;
        Aenderung status = Aenderung::Verworfen;
        if (!KopfLesen())
            status = Aenderung::Fehler;
        else if (aendern(m_kopf))
            status = KopfSchreiben() ? Aenderung::Ok : Aenderung::Fehler;
        entsperren(0, KopfDatensatz::Groesse);
        return status;
    }
    FehlerMerken(QStringLiteral("Die Datenbank wurde immer wieder an einem anderen Arbeitsplatz neu geschrieben."));
    return Aenderung::Fehler;
}

DatenZugriff::Kopfsperre::~Kopfsperre()
{
    if (m_zugriff)
        m_zugriff->entsperren(0, KopfDatensatz::Groesse);
}

DatenZugriff::Kopfsperre DatenZugriff::KopfSperren()
{
    for (int versuch = 0; versuch < ErsetztVersuche; ++versuch) {
        const Gesperrt g = sperren(0, KopfDatensatz::Groesse);
        if (g == Gesperrt::Fehler)
            return Kopfsperre(nullptr);
        if (g == Gesperrt::Ersetzt)
            continue;
        if (!KopfLesen()) {
            entsperren(0, KopfDatensatz::Groesse);
            return Kopfsperre(nullptr);
        }
        return Kopfsperre(this);
    }
    FehlerMerken(QStringLiteral("Die Datenbank wurde immer wieder an einem anderen Arbeitsplatz neu geschrieben."));
    return Kopfsperre(nullptr);
}

int DatenZugriff::PersonAnhaengen(const Kopfsperre& sperre, const PersonDatensatz& person)
{
    if (!sperre || !m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return 0;
    }
    const int satz = AnzahlSaetze() + 1;
    m_person = person;
    // schreiben() writes the gap and the record in one call and cuts a failed write off again.
    return PersonSchreiben(satz) ? satz : 0;
}

bool DatenZugriff::ExklusivHalten(bool halten)
{
    if (!halten) {
        m_halter.close();
        return true;
    }
    if (m_halter.isOpen())
        return true;
    const QString pfad = m_datei.isOpen() ? m_datei.fileName() : DatenbankPfad();
    m_halter.setFileName(pfad);
    if (!m_halter.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        FehlerMerken(systemfehler::mitPfad(pfad, errno));
        return false;
    }
    if (!m_ohneSperren && !ofdSperre(m_halter.handle(), F_WRLCK, HalterStelle, 1)) {
        // Another process holds it: its flag is alive, this workstation must not set its own.
        FehlerMerken(QStringLiteral("Die exklusive Sperre wird an einem anderen Arbeitsplatz gehalten."));
        m_halter.close();
        return false;
    }
    return true;
}

bool DatenZugriff::ExklusivHalterLebt()
{
    if (m_halter.isOpen())
        return true;
    if (!m_datei.isOpen())
        return false;
    struct flock f = {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = HalterStelle;
    f.l_len = 1;
    // A test that cannot be made counts as a living holder: the flag is then kept.
    if (::fcntl(m_datei.handle(), F_OFD_GETLK, &f) != 0)
        return true;
    return f.l_type != F_UNLCK;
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
    if (dateilaenge <= 0)
        return 0;
    if (dateilaenge <= SatzLaenge)
        return 1;
    // A last person record that does not reach the end of its fields was torn by a writer that died or
    // ran out of space: it holds nobody, and the next new person takes its place.
    const qint64 personen = dateilaenge - SatzLaenge;
    const bool letzterGanz = personen % SatzLaenge >= PersonDatensatz::Groesse;
    return static_cast<int>(1 + personen / SatzLaenge + (letzterGanz ? 1 : 0));
}

int DatenZugriff::AnzahlSaetze() const
{
    return anzahlSaetze(Dateilaenge());
}

qint64 DatenZugriff::Dateilaenge() const
{
    return m_datei.isOpen() ? m_datei.size() : QFileInfo(DatenbankPfad()).size();
}

int DatenZugriff::PersonSuchenOhneLesen(const QString& name)
{
    const int anzahl = AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        if (!PersonFelderLesen(satz, satzfelder::personNamensFelder()))
            return -1;
        if (Crypto::Klartext(m_listenPerson.Name) == name)
            return satz;
    }
    return 0;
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
    return neuSchreiben([&](int satz, QByteArray& slot) {
        if (satz == 1)
            return kopfAnpassenIm(slot, kopfAnpassen);
        return std::find(weglassen.begin(), weglassen.end(), satz) == weglassen.end();
    });
}

DatenZugriff::Neuschreiben DatenZugriff::SaetzeEntfernen(const std::function<bool(int, const QString&)>& weglassen,
                                                         const std::function<void(KopfDatensatz&)>& kopfAnpassen)
{
    PersonDatensatz p;
    return neuSchreiben([&](int satz, QByteArray& slot) {
        if (satz == 1)
            return kopfAnpassenIm(slot, kopfAnpassen);
        satzfelder::personLesen(p, slot, satzfelder::personNamensFelder());
        return !weglassen(satz, p.Name);
    });
}

DatenZugriff::Neuschreiben DatenZugriff::SaetzeUmschreiben(const std::function<bool(int, PersonDatensatz&)>& aendern,
                                                           const std::function<void(KopfDatensatz&)>& kopfAnpassen,
                                                           const std::function<bool()>& vorher)
{
    return neuSchreiben(
        [&](int satz, QByteArray& slot) {
            if (satz == 1)
                return kopfAnpassenIm(slot, kopfAnpassen);
            PersonDatensatz p = satzfelder::personLesen(slot.left(PersonDatensatz::Groesse));
            // A record left as it was keeps its bytes exactly.
            if (aendern(satz, p)) {
                const QByteArray felder = satzfelder::personSchreiben(p);
                slot.replace(0, felder.size(), felder);
            }
            return true;
        },
        vorher);
}

DatenZugriff::Neuschreiben DatenZugriff::neuSchreiben(const std::function<bool(int, QByteArray&)>& slotAnpassen,
                                                      const std::function<bool()>& vorher)
{
    if (!m_datei.isOpen()) {
        FehlerMerken(QStringLiteral("Die Datenbank ist nicht geöffnet."));
        return Neuschreiben::Fehler;
    }
    // Every record's lock, for the whole copy and the replacement: no save can fall between them.
    switch (allesSperren()) {
    case Gesperrt::Ja:
        break;
    case Gesperrt::Ersetzt:
        return Neuschreiben::Geaendert;
    case Gesperrt::Fehler:
        return Neuschreiben::Fehler;
    }
    if (vorher && !vorher()) {
        allesEntsperren();
        return Neuschreiben::Fehler;
    }
    const QString pfad = m_datei.fileName();
    Dateiersatz neu(pfad, m_datei.permissions(), true);
    auto scheitern = [&](const QString& grund) {
        neu.verwerfen();
        allesEntsperren();
        FehlerMerken(QStringLiteral("Die Datenbank kann nicht neu geschrieben werden: %1").arg(grund));
        return Neuschreiben::Fehler;
    };
    // Where no new file can be made beside the database, it is not written in place either.
    if (!neu.oeffnen()) {
        neu.verwerfen();
        allesEntsperren();
        FehlerMerken(QStringLiteral("Neben der Datenbank kann keine neue Datei angelegt werden: %1").arg(neu.fehler()));
        return Neuschreiben::Fehler;
    }

    const qint64 laenge = Dateilaenge();
    const int anzahl = anzahlSaetze(laenge);
    QByteArray slot;
    // The slot copied last is written only when the next one follows: the file ends after its record's fields.
    QByteArray zurueck;
    int zurueckFelder = 0;
    for (int satz = 1; satz <= anzahl; ++satz) {
        const qint64 anfang = static_cast<qint64>(satz - 1) * SatzLaenge;
        const int groesse = static_cast<int>(std::min<qint64>(SatzLaenge, laenge - anfang));
        if (!lesen(anfang, groesse, slot))
            return scheitern(m_fehler);
        const int felder = satz == 1 ? KopfDatensatz::Groesse : PersonDatensatz::Groesse;
        if (slot.size() < felder)
            slot.append(felder - slot.size(), '\0');
        const bool behalten = slotAnpassen(satz, slot);
        if (m_fortschritt)
            m_fortschritt(satz, anzahl);
        if (!behalten)
            continue;
        if (!zurueck.isEmpty()) {
            zurueck.resize(SatzLaenge, '\0');
            if (!neu.schreiben(zurueck))
                return scheitern(neu.fehler());
        }
        std::swap(zurueck, slot);
        zurueckFelder = felder;
    }
    zurueck.resize(zurueckFelder, '\0');
    if (!neu.schreiben(zurueck))
        return scheitern(neu.fehler());

    // The exclusive lock's holder keeps its OS lock on the new file from the moment it takes the name.
    QFile halter;
    if (m_halter.isOpen()) {
        halter.setFileName(neu.temporaererName());
        if (!halter.open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
            (!m_ohneSperren && !ofdSperre(halter.handle(), F_WRLCK, HalterStelle, 1)))
            return scheitern(systemfehler::mitPfad(neu.temporaererName(), errno));
    }
    if (!neu.uebernehmen()) {
        allesEntsperren();
        FehlerMerken(QStringLiteral("Die Datenbank kann nicht ersetzt werden: %1").arg(neu.fehler()));
        return Neuschreiben::Fehler;
    }
    if (halter.isOpen()) {
        m_halter.close();
        m_halter.setFileName(pfad);
        // The handle moves over; the QFile that opened it must not close it.
        const int fd = ::dup(halter.handle());
        halter.close();
        if (fd < 0 || !m_halter.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
            FehlerMerken(systemfehler::mitPfad(pfad, errno));
    }
    // Closing the old file ends its locks: a writer waiting there finds the new file.
    m_datei.close();
    return Neuschreiben::Ok;
}

void DatenZugriff::FehlerMerken(const QString& text)
{
    if (m_fehler.isEmpty())
        m_fehler = text;
}
