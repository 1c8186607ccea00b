#pragma once

#include "KopfDatensatz.h"
#include "LoginZustand.h"
#include "PersonDatensatz.h"
#include "Satzfelder.h"

#include <QFile>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class Einstellungen;
class Arbeitsplatz;

// The only code that touches a database file. Every operation opens the file, reads or writes the
// field bytes of one record slot, and closes it again; nothing is cached between operations, so
// several workstations can share one file. Failures are reported in results and in
// Fehlerbeschreibung, never shown.
class DatenZugriff
{
public:
    static constexpr int SatzLaenge = 19780;
    static constexpr qint64 MindestLaenge = 10104;

    enum class Oeffnen
    {
        Ok,
        NichtGefunden, // missing or empty file
        ZuKurz,        // 1 to 10103 bytes
        NichtLesbar,   // the system refused to open or read it
        Gesperrt       // exclusive lock of another workstation
    };

    struct OeffnenErgebnis
    {
        Oeffnen status = Oeffnen::Ok;
        // The German message the user must see on failure, and its title ("" = the program's name).
        QString meldung;
        QString titel;
        // On success: what the user must be told although the file opened (an orphaned lock was lifted).
        QString hinweis;
        bool ok() const { return status == Oeffnen::Ok; }
    };

    // The current database as the settings name it.
    DatenZugriff(Einstellungen& einstellungen, Arbeitsplatz& arbeitsplatz);
    // Always the given file (tools that work on one file, not on the user's current database).
    DatenZugriff(const QString& datei, Arbeitsplatz& arbeitsplatz);
    ~DatenZugriff();
    DatenZugriff(const DatenZugriff&) = delete;
    DatenZugriff& operator=(const DatenZugriff&) = delete;

    // "InitDir" and "UPD_File" of section "UrlaubPfad", joined; or the file given at construction.
    QString DatenbankPfad() const;

    // Opens the current database with its checks (length, exclusive lock). On success the file
    // stays open and the header buffer holds record 1; on failure the level becomes -2.
    OeffnenErgebnis DatenbankOeffnen();
    bool KopfLesen();
    bool KopfSchreiben();
    bool PersonLesen(int satz);
    // Reads the list fields of record `satz` (satzfelder::personListenFelder) into listenPerson(); the
    // person buffer that writers use stays untouched, so a partly read record is never written back.
    bool PersonListenfelderLesen(int satz);
    // The same for any choice of fields, in offset order: only their bytes are read, one read per run of
    // fields that lie close together.
    bool PersonFelderLesen(int satz, const std::vector<Feld<PersonDatensatz>>& felder);
    const PersonDatensatz& listenPerson() const { return m_listenPerson; }
    // Reads the bytes of `felder` (in offset order) into personBytes() at their offsets, without decoding
    // them: for readers that turn many fields into something smaller themselves. Fields less than `luecke`
    // bytes apart are read in one call.
    bool PersonBytesLesen(int satz, const std::vector<Feld<PersonDatensatz>>& felder, int luecke = NaheFelder);
    // A whole record's bytes, of which only those read last are meaningful.
    const QByteArray& personBytes() const { return m_satzBytes; }
    // Fields less than this apart are read in one call: another call costs about as much as copying a few
    // thousand bytes from the page cache, and a start makes several passes over thousands of records.
    static constexpr int NaheFelder = 4096;
    bool PersonSchreiben(int satz);
    bool IstLetzterSatz() const;
    void DatenbankSchliessen();
    bool istOffen() const { return m_datei.isOpen(); }

    // Records in the open file: the header, then every person record whose fields the file holds whole (a
    // torn last record, as a writer that died mid-write leaves it, is no record).
    int AnzahlSaetze() const;
    qint64 Dateilaenge() const;
    static int anzahlSaetze(qint64 dateilaenge);

    // The record number of the first person whose decoded, trimmed name equals `name` exactly; 0 if none.
    int PersonSuchen(const QString& name);
    // The same without reading the match: -1 on a read error.
    int PersonSuchenOhneLesen(const QString& name);

    enum class Neuschreiben
    {
        Ok,        // the database was replaced; the file is closed
        Geaendert, // somebody wrote to the file during the copy: nothing replaced, the file stays open
        Fehler     // nothing replaced, the file stays open; the reason is in Fehlerbeschreibung
    };
    // Writes the open database anew without the records `weglassen` into a new file beside it and puts
    // that file in its place in one step. The header is copied through `kopfAnpassen`; every other record
    // slot is copied byte for byte, and the new file ends after its last record's fields. Before the
    // replacement the database is read again: when its bytes differ from those copied, nothing is
    // replaced. Until then the database stands untouched.
    Neuschreiben SaetzeEntfernen(const std::vector<int>& weglassen,
                                 const std::function<void(KopfDatensatz&)>& kopfAnpassen);
    // Writes the open database anew with every person record changed by `aendern` (record number, record;
    // false leaves the record as it was) and the header by `kopfAnpassen`, into a new file beside it that
    // takes its place in one step, all under the lock of every record: another workstation sees every
    // person as before or every person changed, also when this process dies part-way.
    // `vorher` runs once every lock is held, before anything is written: false ends the rewrite (Fehler).
    Neuschreiben SaetzeUmschreiben(const std::function<bool(int, PersonDatensatz&)>& aendern,
                                   const std::function<void(KopfDatensatz&)>& kopfAnpassen,
                                   const std::function<bool()>& vorher = {});
    // The same, with the records to leave out chosen under the lock of every record: `weglassen` sees the
    // record number and the record's name (scrambled, as stored; nothing else is decoded).
    Neuschreiben SaetzeEntfernen(const std::function<bool(int, const QString& name)>& weglassen,
                                 const std::function<void(KopfDatensatz&)>& kopfAnpassen);
    // Called after every record slot SaetzeEntfernen has copied (slots done, slots in the file).
    void FortschrittSetzen(std::function<void(int, int)> fortschritt) { m_fortschritt = std::move(fortschritt); }

    // Changing records while other workstations write the same file. Each change is read-change-write of
    // one record under an OS lock of that record's bytes (fcntl, open-file-description locks), held only
    // for that change; the header's lock also covers choosing a new record and the counters. A rewrite
    // of the whole file holds every record's lock. Reading takes no lock.
    enum class Aenderung
    {
        Ok,            // written
        Verworfen,     // the change function wrote nothing (its reason is the caller's)
        NichtGefunden, // no person of that name
        Fehler         // nothing written; the reason is in Fehlerbeschreibung
    };
    struct Aenderungsergebnis
    {
        Aenderung status = Aenderung::Fehler;
        int satz = 0;
        bool ok() const { return status == Aenderung::Ok; }
    };
    using PersonAenderung = std::function<bool(PersonDatensatz&)>;
    using KopfAenderung = std::function<bool(KopfDatensatz&)>;

    // Finds the person `name` (decoded, trimmed, exact), locks the record, reads it whole into person() and
    // lets `aendern` change it there; when it returns true the record is written before the lock ends.
    // `aendern` sees the record as it stands under the lock, never an older read. When another workstation
    // replaced the file meanwhile (a removal), the person is found again in the new file.
    Aenderungsergebnis PersonAendern(const QString& name, const PersonAenderung& aendern);
    // The same for record `satz` as found by the caller. A file replaced meanwhile is an error here: the
    // record number may now name somebody else.
    Aenderung SatzAendern(int satz, const PersonAenderung& aendern);
    // The header under its lock: read again, changed by `aendern`, written.
    Aenderung KopfAendern(const KopfAenderung& aendern);
    // The header's lock for code that changes kopf() in several steps: taken, the header read again; released
    // when the guard ends. False (no lock) on failure, the reason in Fehlerbeschreibung.
    class Kopfsperre
    {
    public:
        Kopfsperre(Kopfsperre&& andere) noexcept : m_zugriff(std::exchange(andere.m_zugriff, nullptr)) {}
        Kopfsperre(const Kopfsperre&) = delete;
        Kopfsperre& operator=(const Kopfsperre&) = delete;
        Kopfsperre& operator=(Kopfsperre&&) = delete;
        ~Kopfsperre();
        explicit operator bool() const { return m_zugriff != nullptr; }

    private:
        friend class DatenZugriff;
        explicit Kopfsperre(DatenZugriff* zugriff) : m_zugriff(zugriff) {}
        DatenZugriff* m_zugriff;
    };
    [[nodiscard]] Kopfsperre KopfSperren();

    // Appends `person` as the record after the last one while the caller holds the header's lock
    // (KopfSperren), which keeps every other creator out. The record is written whole in one write; when the
    // write fails the file is cut back to its old length, so no part of a person stays behind. Its record
    // number, or 0 on failure (the reason in Fehlerbeschreibung).
    int PersonAnhaengen(const Kopfsperre& sperre, const PersonDatensatz& person);

    // The header's exclusive lock is backed by an OS lock that its holder keeps while the flag is set, so a
    // workstation that finds the flag without a living holder can lift it. Take it before setting the flag,
    // release it after clearing the flag. Held on a handle of its own, not closed by DatenbankSchliessen.
    bool ExklusivHalten(bool halten);
    bool haeltExklusiv() const { return m_halter.isOpen(); }
    // Whether some process holds the exclusive lock's OS lock on the current file (this one included).
    bool ExklusivHalterLebt();

    KopfDatensatz& kopf() { return m_kopf; }
    PersonDatensatz& person() { return m_person; }
    const KopfDatensatz& kopf() const { return m_kopf; }
    const PersonDatensatz& person() const { return m_person; }

    QString Fehlerbeschreibung() const { return m_fehler; }
    void FehlerbeschreibungLeeren() { m_fehler.clear(); }
    void FehlerMerken(const QString& text);

    LoginZustand& login() { return m_login; }
    const LoginZustand& login() const { return m_login; }
    int AktuelleStufe() const { return m_login.stufe; }
    void StufeSetzen(int stufe) { m_login.stufe = stufe; }

    Arbeitsplatz& arbeitsplatz() { return m_arbeitsplatz; }

    // How long a change waits for another workstation's lock before it gives up.
    static constexpr int SperrFristMs = 30000;
    // Without the OS locks: for measuring what they cost, never for the program.
    void SperrenAbschalten(bool ab) { m_ohneSperren = ab; }

private:
    enum class Gesperrt
    {
        Ja,
        Ersetzt, // the file at the path is no longer the one open: nothing locked, the new file is open
        Fehler
    };
    Gesperrt sperren(qint64 von, qint64 laenge);
    void entsperren(qint64 von, qint64 laenge);
    // Locks everything but the exclusive holder's byte.
    Gesperrt allesSperren();
    void allesEntsperren();
    bool dateiErsetzt();
    bool neuOeffnen();
    Aenderung gesperrtAendern(int satz, const PersonAenderung& aendern, bool& ersetzt);
    Neuschreiben neuSchreiben(const std::function<bool(int satz, QByteArray& slot)>& slotAnpassen,
                              const std::function<bool()>& vorher = {});
    bool lesen(qint64 offset, int laenge, QByteArray& ziel);
    bool lesen(qint64 offset, char* ziel, int laenge);
    bool personBytes(int satz, QByteArray& daten);
    bool schreiben(qint64 offset, const QByteArray& daten);

    Einstellungen* m_einstellungen = nullptr;
    QString m_festerPfad;
    Arbeitsplatz& m_arbeitsplatz;
    QFile m_datei;
    KopfDatensatz m_kopf;
    PersonDatensatz m_person;
    PersonDatensatz m_listenPerson;
    QByteArray m_satzBytes;
    int m_letzterSatz = 0;
    QString m_fehler;
    LoginZustand m_login;
    std::function<void(int, int)> m_fortschritt;
    QFile m_halter;
    bool m_ohneSperren = false;
};
