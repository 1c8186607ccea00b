#include "ui/Programmstart.h"
#include "ui/Sprache.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Programmstart::Optionen optionen = Programmstart::auswerten(argumente);
    if (optionen.hilfe || !optionen.fehler.isEmpty())
        return Programmstart::hilfeAusgeben(optionen);
    // Like --help, answered before any window system is touched, so it works without a display.
    if (optionen.version)
        return Programmstart::versionAusgeben();
    // A picture of the window needs no screen.
    if (!optionen.bildschirmfoto.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVINOR"));
    QApplication::setApplicationName(QStringLiteral("TAVINOR"));
    // Installed, the desktop file and the icon theme carry the name "tavinor"; run from the build tree,
    // the theme has no such icon and the window keeps the default one.
    QGuiApplication::setDesktopFileName(QStringLiteral("tavinor"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tavinor")));
    sprache::einrichten(app);
    return Programmstart::ausfuehren(app, optionen);
}
