#include "EinzeluebersichtSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QVBoxLayout>

EinzeluebersichtSeite::EinzeluebersichtSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(
        seitenbau::zeile(QStringLiteral("Name:"), namensListe(QStringLiteral("Name_EinzelübersichtJahr"), 1500)));
    auto* art = new QComboBox;
    art->setObjectName(QStringLiteral("Combo_AuswertungArt"));
    art->addItems({QStringLiteral("Anträge Urlaub"), QStringLiteral("Anträge Freistellungen"),
                   QStringLiteral("Anträge Fortbildung"), QStringLiteral("Anträge Dienstreise"),
                   QStringLiteral("Eingabe Krankmeldungen"), QStringLiteral("Anzahl Überstunden"),
                   QStringLiteral("Urlaubssperren"), QStringLiteral("Feiertage")});
    art->setCurrentIndex(0);
    l->addWidget(seitenbau::zeile(QStringLiteral("Auswertung:"), art));
    l->addStretch(1);
}
