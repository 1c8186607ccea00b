#include "AdministratorSeite.h"

#include "core/ui/Seitenbau.h"

#include <QTreeWidget>
#include <QVBoxLayout>

AdministratorSeite::AdministratorSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        seitenbau::listenAnsicht(QStringLiteral("ListView_Users"), {{QStringLiteral("Benutzername"), 2300},
                                                                    {QStringLiteral("Stufe"), 700},
                                                                    {QStringLiteral("P-Daten Einsicht"), 1000}}),
        1);
}
