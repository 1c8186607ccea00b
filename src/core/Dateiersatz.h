#pragma once

#include <QFile>
#include <QFileDevice>
#include <QString>

// A file written completely beside its target and then put in the target's place in one step (rename):
// until then the target stands untouched, and a process that dies part-way leaves only the temporary file,
// which is removed when it can be. A link at the target's name is replaced itself, never written through,
// unless the caller asks to follow it (the database named through a link stays where the link points).
class Dateiersatz
{
public:
    // `rechte`: the new file's permissions (those of the file it replaces or copies), taken before any
    // content is written, so the new file is never more readable than they say.
    Dateiersatz(const QString& ziel, QFileDevice::Permissions rechte, bool linkFolgen = false);
    ~Dateiersatz();
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;

    bool oeffnen();
    bool schreiben(const char* daten, qint64 laenge);
    bool schreiben(const QByteArray& daten) { return schreiben(daten.constData(), daten.size()); }
    // The temporary file's name: for a second handle that must hold a lock on the new file before it
    // takes the target's place.
    QString temporaererName() const { return m_name; }
    // Flushes to the disk and renames over the target. False with fehler() when anything failed.
    // Without `ersetzen` an existing target is never replaced: the call then fails with EEXIST.
    bool uebernehmen(bool ersetzen = true);
    void verwerfen();
    QString fehler() const { return m_fehler; }
    QString ziel() const { return m_ziel; }

private:
    QString m_ziel;
    QFileDevice::Permissions m_rechte;
    QFile m_temp;
    QString m_name; // of the temporary file (a QFile opened on a handle forgets it)
    QString m_fehler;
    bool m_fertig = false;
};
