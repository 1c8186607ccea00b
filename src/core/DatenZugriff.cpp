#include "DatenZugriff.h"

#include "Arbeitsplatz.h"
#include "Crypto.h"
#include "Einstellungen.h"
#include "Kodierung.h"
#include "Satzfelder.h"

#include <QDir>
#include <QFileInfo>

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
    if (!personBytes(satz, m_satzBytes))
        return false;
    satzfelder::personLesen(m_listenPerson, m_satzBytes, satzfelder::personListenFelder());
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
    static const Feld<PersonDatensatz>* const namensFeld = [] {
        for (const Feld<PersonDatensatz>& f : satzfelder::personFelder()) {
            if (QByteArrayView(f.name) == "Name")
                return &f;
        }
        return static_cast<const Feld<PersonDatensatz>*>(nullptr);
    }();
    const int anzahl = AnzahlSaetze();
    for (int satz = 2; satz <= anzahl; ++satz) {
        // The scan reads and decodes the name field only; the match is then read whole.
        if (!lesen(static_cast<qint64>(satz - 1) * SatzLaenge + namensFeld->offset, namensFeld->groesse(), m_satzBytes))
            return 0;
        m_letzterSatz = satz;
        if (Crypto::Klartext(kodierung::textDekodieren(m_satzBytes.constData(), namensFeld->groesse())) == name)
            return PersonLesen(satz) ? satz : 0;
    }
    return 0;
}

void DatenZugriff::FehlerMerken(const QString& text)
{
    if (m_fehler.isEmpty())
        m_fehler = text;
}
