#include "UrlaubsperrenSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QVBoxLayout>

UrlaubsperrenSeite::UrlaubsperrenSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), namensListe(QStringLiteral("Name_Urlaubsperren"), 3500)));
    l->addStretch(1);
}
