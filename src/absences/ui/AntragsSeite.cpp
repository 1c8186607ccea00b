#include "AntragsSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QVBoxLayout>

AntragsSeite::AntragsSeite(Art art, const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern), m_art(art)
{
    auto* l = new QVBoxLayout(this);
    const QString liste = art == Art::Urlaub ? QStringLiteral("Name_Urlaub") : QStringLiteral("Name_Freistellung");
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), namensListe(liste)));
    l->addStretch(1);
}
