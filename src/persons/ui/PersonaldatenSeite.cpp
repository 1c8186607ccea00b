#include "PersonaldatenSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QVBoxLayout>

PersonaldatenSeite::PersonaldatenSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), namensListe(QStringLiteral("Aender_NameOld"), 3500)));
    l->addStretch(1);
}
