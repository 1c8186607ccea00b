#include "GesamtuebersichtSeite.h"

#include "core/Uhr.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QLocale>
#include <QVBoxLayout>

GesamtuebersichtSeite::GesamtuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    const QDate heute = m_k.uhr.heute();
    auto* jahr = new QComboBox;
    jahr->setObjectName(QStringLiteral("Combo_Jahr(0)"));
    for (int j = heute.year() - 3; j <= heute.year() + 2; ++j)
        jahr->addItem(QString::number(j));
    jahr->setCurrentText(QString::number(heute.year()));
    auto* monat = new QComboBox;
    monat->setObjectName(QStringLiteral("Combo_Monat"));
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (int m = 1; m <= 12; ++m)
        monat->addItem(deutsch.monthName(m, QLocale::LongFormat));
    monat->setCurrentIndex(heute.month() - 1);
    l->addWidget(seitenbau::zeile(QStringLiteral("Jahr:"), jahr));
    l->addWidget(seitenbau::zeile(QStringLiteral("Monat:"), monat));
    l->addStretch(1);
}
