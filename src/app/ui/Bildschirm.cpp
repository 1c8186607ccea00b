#include "Bildschirm.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QProcess>
#include <QStandardPaths>
#endif

QSize SystemBildschirm::groesse() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

// Either way the mode is applied at once and not stored: the next sign-in has the old resolution.
#ifdef Q_OS_WIN

bool SystemBildschirm::aufloesungSetzen(int breite, int hoehe)
{
    // Only width and height: colour depth and frequency stay as they are. Flag 0: not written to the registry.
    DEVMODEW modus{};
    modus.dmSize = static_cast<WORD>(sizeof(DEVMODEW));
    modus.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    modus.dmPelsWidth = static_cast<DWORD>(breite);
    modus.dmPelsHeight = static_cast<DWORD>(hoehe);
    return ChangeDisplaySettingsW(&modus, 0) == DISP_CHANGE_SUCCESSFUL;
}

#else

bool SystemBildschirm::aufloesungSetzen(int breite, int hoehe)
{
    // Only where the X display tool exists.
    const QString xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (xrandr.isEmpty())
        return false;
    return QProcess::execute(xrandr, {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(breite).arg(hoehe)}) == 0;
}

#endif
