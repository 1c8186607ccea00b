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

QString text(const QFileDevice& datei, int fehlernummer)
{
    if (fehlernummer != 0)
        return text(fehlernummer);
    switch (datei.error()) {
    case QFileDevice::NoError:
        return text(0);
    case QFileDevice::ReadError:
        return QStringLiteral("Die Datei kann nicht gelesen werden.");
    case QFileDevice::WriteError:
        return QStringLiteral("Die Datei kann nicht geschrieben werden.");
    case QFileDevice::ResourceError:
        return text(ENOSPC);
    case QFileDevice::OpenError:
        return QStringLiteral("Die Datei kann nicht geöffnet werden.");
    case QFileDevice::PermissionsError:
        return text(EACCES);
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
        return QStringLiteral("Die Datei kann nicht an ihren Platz gebracht werden.");
    case QFileDevice::RemoveError:
        return QStringLiteral("Die Datei kann nicht entfernt werden.");
    case QFileDevice::AbortError:
        return QStringLiteral("Der Vorgang wurde abgebrochen.");
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::TimeOutError:
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("Die Datei kann nicht verarbeitet werden.");
}

QString text(const QJsonParseError& fehler)
{
    switch (fehler.error) {
    case QJsonParseError::NoError:
        return {};
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("ein Objekt ist nicht abgeschlossen");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("nach einem Schlüssel fehlt der Doppelpunkt");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("eine Liste ist nicht abgeschlossen");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("zwischen zwei Werten fehlt das Komma");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("ungültiger Wert");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("die Eingabe endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("ungültige Zahl");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("ungültige Escape-Folge");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("kein gültiges UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("ein Text ist nicht abgeschlossen");
    case QJsonParseError::MissingObject:
        return QStringLiteral("ein Objekt wurde erwartet");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("die Eingabe ist zu groß");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("nach dem Ende folgen weitere Zeichen");
    }
    return QStringLiteral("ungültige Eingabe");
}

} // namespace systemfehler
