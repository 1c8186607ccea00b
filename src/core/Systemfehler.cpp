#include "Systemfehler.h"

#include <cerrno>

namespace systemfehler {

QString text(int fehlernummer)
{
    switch (fehlernummer) {
    case 0:
        return QStringLiteral("Unbekannter Fehler.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Der Datenträger ist voll.");
    case EFBIG:
        return QStringLiteral("Die Datei würde größer, als das System erlaubt (Datenträger voll oder Grenze "
                              "der Dateigröße erreicht).");
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert: Es fehlen die Rechte dafür.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOENT:
        return QStringLiteral("Die Datei oder der Ordner ist nicht vorhanden.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
    case EISDIR:
        return QStringLiteral("Es ist ein Ordner, keine Datei.");
    case EEXIST:
        return QStringLiteral("Die Datei ist bereits vorhanden.");
    case ELOOP:
        return QStringLiteral("An dieser Stelle liegt eine Verknüpfung; ihr wird nicht gefolgt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt.");
    case ENOLCK:
    case EOPNOTSUPP:
        return QStringLiteral("Der Datenträger unterstützt keine Satzsperren.");
    case EXDEV:
        return QStringLiteral("Die Datei liegt auf einem anderen Datenträger.");
    case ESTALE:
        return QStringLiteral("Die Verbindung zur Netzwerkfreigabe ist veraltet.");
    case ENOMEM:
        return QStringLiteral("Nicht genug Arbeitsspeicher.");
    case EINVAL:
        return QStringLiteral("Ungültiger Wert.");
    default:
        return QStringLiteral("Systemfehler Nummer %1.").arg(fehlernummer);
    }
}

QString mitPfad(const QString& pfad, int fehlernummer)
{
    return QStringLiteral("\u201E%1\u201C: %2").arg(pfad, text(fehlernummer));
}

} // namespace systemfehler
