#include "Bildschirm.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

QSize SystemBildschirm::groesse() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

bool SystemBildschirm::aufloesungSetzen(int breite, int hoehe)
{
    // Only where the X display tool exists; the mode is applied at once and not stored.
    const QString xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (xrandr.isEmpty())
        return false;
    return QProcess::execute(xrandr, {QStringLiteral("-s"), QStringLiteral("%1x%2").arg(breite).arg(hoehe)}) == 0;
}
