#include "MonatsuebersichtSeite.h"

#include "core/Einstellungen.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <algorithm>

MonatsuebersichtSeite::MonatsuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    auto* darstellung = new QComboBox;
    darstellung->setObjectName(QStringLiteral("Combo_chartType"));
    darstellung->addItems(
        {QStringLiteral("2D Darstellung"), QStringLiteral("3D Darstellung"), QStringLiteral("Tortendiagramm")});
    darstellung->setCurrentIndex(
        std::clamp(m_k.einstellungen.zahl(QStringLiteral("Tools"), QStringLiteral("Combo_chartType"), 0), 0, 2));
    l->addWidget(seitenbau::zeile(QStringLiteral("Darstellung:"), darstellung));
    l->addStretch(1);
}
