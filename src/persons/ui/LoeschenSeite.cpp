#include "LoeschenSeite.h"

#include "core/Uhr.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QVBoxLayout>

LoeschenSeite::LoeschenSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Löschen:"), namensListe(QStringLiteral("Name_Löschen"), 2500)));
    l->addWidget(seitenbau::zeile(QStringLiteral("Rücksetzen:"), namensListe(QStringLiteral("Name_Rücksetzen"), 3500)));
    auto* jahrgang = new QComboBox;
    jahrgang->setObjectName(QStringLiteral("Combo_ResetJahrgang"));
    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        jahrgang->addItem(QString::number(j));
    jahrgang->setCurrentText(QString::number(jahr - 1));
    l->addWidget(seitenbau::zeile(QStringLiteral("Jahrgang:"), jahrgang));
    l->addStretch(1);
}
