#include "NotizenSeite.h"

#include "core/Einstellungen.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

NotizenSeite::NotizenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_notizen(new QPlainTextEdit)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_notizen->setObjectName(QStringLiteral("txt_Notizen"));
    m_notizen->setPlainText(m_k.einstellungen.EinstellungLesen(QStringLiteral("Tools"), QStringLiteral("txt_Notizen")));
    l->addWidget(m_notizen);
}

void NotizenSeite::beenden()
{
    m_k.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("txt_Notizen"),
                                           m_notizen->toPlainText());
}
