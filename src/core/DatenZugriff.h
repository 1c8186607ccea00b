#pragma once

#include "KopfDatensatz.h"
#include "LoginZustand.h"
#include "PersonDatensatz.h"
#include "Satzfelder.h"

#include <QFile>
#include <QString>

#include <functional>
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
    // Fields less than this apart are read in one call: another call costs more than the bytes between.
    static constexpr int NaheFelder = 128;
    bool PersonSchreiben(int satz);
    bool IstLetzterSatz() const;
    void DatenbankSchliessen();
    bool istOffen() const { return m_datei.isOpen(); }

    // Records in the open file: its length divided by the record length, rounded up.
    int AnzahlSaetze() const;
    qint64 Dateilaenge() const;
    static int anzahlSaetze(qint64 dateilaenge);

    // The record number of the first person whose decoded, trimmed name equals `name` exactly; 0 if none.
    int PersonSuchen(const QString& name);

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
    // Called after every record slot SaetzeEntfernen has copied (slots done, slots in the file).
    void FortschrittSetzen(std::function<void(int, int)> fortschritt) { m_fortschritt = std::move(fortschritt); }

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

private:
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
};
