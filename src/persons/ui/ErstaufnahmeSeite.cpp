#include "ErstaufnahmeSeite.h"

#include "core/Verbindungsstand.h"
#include "core/ui/Seitenbau.h"

#include <QLabel>
#include <QVBoxLayout>

ErstaufnahmeSeite::ErstaufnahmeSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_neuId(new QLabel)
{
    auto* l = new QVBoxLayout(this);
    m_neuId->setObjectName(QStringLiteral("Neu_ID"));
    l->addWidget(seitenbau::zeile(QStringLiteral("Personal ID:"), m_neuId));
    l->addStretch(1);
}

void ErstaufnahmeSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_neuId->setText(stand.verbunden() ? stand.info.neueId : QString());
}

void ErstaufnahmeSeite::zuruecksetzen()
{
    m_neuId->clear();
}
