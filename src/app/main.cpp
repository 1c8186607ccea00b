#include "ui/Programmstart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TAVINOR"));
    QApplication::setApplicationName(QStringLiteral("TAVINOR"));
    return Programmstart::ausfuehren(app, Programmstart::auswerten(QApplication::arguments()));
}
