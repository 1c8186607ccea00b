#include "Dateischutz.h"

#include "Arbeitsplatz.h"
#include "DatenZugriff.h"
#include "KopfDatensatz.h"
#include "Satzfelder.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace dateischutz {

bool istDatenbank(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    if (datei.size() < DatenZugriff::MindestLaenge)
        return false;
    if (pfad.endsWith(QStringLiteral(".upd"), Qt::CaseInsensitive))
        return true;
    const auto& kennung = satzfelder::kopfFeld("Kennung");
    if (!datei.seek(kennung.offset))
        return false;
    return datei.read(kennung.groesse()).startsWith("TAVINOR");
}

bool dieselbeDatei(const QString& a, const QString& b)
{
    struct stat x = {};
    struct stat y = {};
    if (::stat(QFile::encodeName(a).constData(), &x) != 0 || ::stat(QFile::encodeName(b).constData(), &y) != 0)
        return false;
    return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

std::optional<QString> neueDatenbankVerweigert(const QString& pfad, bool erzwingen, Arbeitsplatz& arbeitsplatz)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return std::nullopt;
    if (info.isDir())
        return QStringLiteral("\"%1\" ist ein Ordner.").arg(pfad);
    if (info.size() == 0)
        return std::nullopt;
    if (!erzwingen) {
        return QStringLiteral("Die Datei \"%1\" ist vorhanden und nicht leer; sie wird nicht ersetzt. Mit --force "
                              "wird sie durch eine neue, leere Datenbank ersetzt.")
            .arg(pfad);
    }
    // Another workstation's exclusive lock holds even against --force, unless its holder is gone.
    if (istDatenbank(pfad)) {
        DatenZugriff zugriff(pfad, arbeitsplatz);
        const DatenZugriff::OeffnenErgebnis offen = zugriff.DatenbankOeffnen();
        if (offen.status == DatenZugriff::Oeffnen::Gesperrt) {
            return QStringLiteral("Die Datenbank \"%1\" ist an einem anderen Arbeitsplatz exklusiv gesperrt; sie "
                                  "wird nicht ersetzt.")
                .arg(pfad);
        }
    }
    return std::nullopt;
}

std::optional<QString> ausgabeVerweigert(const QString& ausgabe, const QString& datenbank)
{
    if (dieselbeDatei(ausgabe, datenbank)) {
        return QStringLiteral("Die Ausgabedatei \"%1\" ist die Datenbank selbst; sie wird nicht überschrieben.")
            .arg(ausgabe);
    }
    if (istDatenbank(ausgabe)) {
        return QStringLiteral("Die Ausgabedatei \"%1\" ist eine TAVINOR-Datenbank; sie wird nicht überschrieben.")
            .arg(ausgabe);
    }
    if (QFileInfo(ausgabe).isDir())
        return QStringLiteral("Die Ausgabedatei \"%1\" ist ein Ordner.").arg(ausgabe);
    return std::nullopt;
}

} // namespace dateischutz
