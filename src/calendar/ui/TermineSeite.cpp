#include "TermineSeite.h"

#include "core/Einstellungen.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TermineSeite::TermineSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_tageVor(new QComboBox)
{
    auto* l = new QVBoxLayout(this);
    m_tageVor->setObjectName(QStringLiteral("Combo_TageVor"));
    for (int i = 0; i <= 30; ++i)
        m_tageVor->addItem(QString::number(i));
    m_tageVor->setCurrentText(m_k.einstellungen.EinstellungLesen(QStringLiteral("Tools"),
                                                                 QStringLiteral("Combo_TageVor"), QStringLiteral("0")));
    l->addWidget(seitenbau::zeile(QStringLiteral("Tage vorher erinnern:"), m_tageVor));
    l->addWidget(seitenbau::listenAnsicht(QStringLiteral("TermineÜbersicht"), {{QStringLiteral("Uhrzeit"), 970},
                                                                               {QStringLiteral("Datum"), 1000},
                                                                               {QStringLiteral("Person"), 1800},
                                                                               {QStringLiteral("Nachricht"), 3000}}),
                 1);
}

void TermineSeite::beenden()
{
    const QString tageVor = m_tageVor->currentText();
    m_k.einstellungen.EinstellungSchreiben(QStringLiteral("Tools"), QStringLiteral("Combo_TageVor"),
                                           tageVor.isEmpty() ? QStringLiteral("0") : tageVor);
}
