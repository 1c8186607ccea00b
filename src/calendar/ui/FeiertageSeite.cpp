#include "FeiertageSeite.h"

#include "core/ui/Seitenbau.h"

#include <QTreeWidget>
#include <QVBoxLayout>

FeiertageSeite::FeiertageSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::listenAnsicht(
                     QStringLiteral("ListView_FeierTagListe"),
                     {{QStringLiteral("Tag"), 500}, {QStringLiteral("Monat"), 650}, {QStringLiteral("Jahr"), 700}}),
                 1);
}
