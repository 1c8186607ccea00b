#include "VerpassteTermineSeite.h"

#include "core/ui/Seitenbau.h"

#include <QTreeWidget>
#include <QVBoxLayout>

VerpassteTermineSeite::VerpassteTermineSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        seitenbau::listenAnsicht(QStringLiteral("TermineÜbersichtVerpasst"), {{QStringLiteral("Person"), 1800},
                                                                              {QStringLiteral("Zeitpunkt"), 1800},
                                                                              {QStringLiteral("Nachricht"), 2500}}),
        1);
}
