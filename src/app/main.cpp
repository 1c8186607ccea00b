#include "ui/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Programmstart::Optionen optionen = Programmstart::auswerten(argumente);
    if (optionen.hilfe || !optionen.fehler.isEmpty())
        return Programmstart::hilfeAusgeben(optionen);
    // A picture of the window needs no screen.
    if (!optionen.bildschirmfoto.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVINOR"));
    QApplication::setApplicationName(QStringLiteral("TAVINOR"));
    return Programmstart::ausfuehren(app, optionen);
}
