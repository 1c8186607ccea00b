#include "SettingUebersicht.h"

#include "ui_SettingUebersicht.h"

#include "core/Einstellungen.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Formular.h"
#include "reports/Auswertung.h"

#include <QIntValidator>

SettingUebersicht::SettingUebersicht(Einstellungen& einstellungen, Dialoge& dialoge, const QDate& heute,
                                     QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::SettingUebersicht), m_einstellungen(einstellungen), m_dialoge(dialoge)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);

    for (int j = heute.year() - 3; j <= heute.year() + 2; ++j)
        m_ui->Combo_Jahr->addItem(QString::number(j));
    // A stored year outside the list still shows.
    m_ui->Combo_Jahr->setEditable(true);
    m_ui->Combo_Jahr->setValidator(new QIntValidator(1900, 9999, m_ui->Combo_Jahr));
    for (int m = 1; m <= 12; ++m) {
        m_ui->Combo_Monat->addItem(Auswertung::Monatsname(m));
        m_ui->Combo_MonatBis->addItem(Auswertung::Monatsname(m));
    }
    m_ui->Combo_Schriftgrad->addItems({QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("-2")});

    const Uebersicht::Einstellung e = Uebersicht::Einstellung::lesen(einstellungen, heute);
    m_farben = e.farben;
    for (int i = 0; i < 3; ++i)
        farbeZeigen(i);
    m_ui->Check_Underline->setChecked(e.trennlinien);
    m_ui->Check_Color->setChecked(e.mehrfarbig);
    const std::array<QRadioButton*, 3> arten = {m_ui->OptionÜbersicht_0_, m_ui->OptionÜbersicht_1_,
                                                m_ui->OptionÜbersicht_2_};
    arten[static_cast<std::size_t>(e.art)]->setChecked(true);
    m_ui->Combo_Jahr->setCurrentText(QString::number(e.jahr));
    m_ui->Combo_Monat->setCurrentIndex(e.monat - 1);
    m_ui->Combo_MonatBis->setCurrentIndex(e.monatBis - 1);
    m_ui->Combo_Schriftgrad->setCurrentText(QString::number(e.schriftgrad));
    artAnwenden();

    for (QRadioButton* art : arten)
        connect(art, &QRadioButton::toggled, this, &SettingUebersicht::artAnwenden);
    // The last month never lies before the first.
    auto monatePruefen = [this] {
        if (m_ui->Combo_MonatBis->currentIndex() < m_ui->Combo_Monat->currentIndex())
            m_ui->Combo_MonatBis->setCurrentIndex(m_ui->Combo_Monat->currentIndex());
    };
    connect(m_ui->Combo_Monat, &QComboBox::currentIndexChanged, this, monatePruefen);
    connect(m_ui->Combo_MonatBis, &QComboBox::currentIndexChanged, this, monatePruefen);
    const std::array<QPushButton*, 3> knoepfe = {m_ui->cmd_Color_0_, m_ui->cmd_Color_1_, m_ui->cmd_Color_2_};
    for (int i = 0; i < 3; ++i)
        connect(knoepfe[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { farbeWaehlen(i); });
    connect(m_ui->cmd_Okay, &QPushButton::clicked, this, &SettingUebersicht::Uebernehmen);
    connect(m_ui->cmd_Break, &QPushButton::clicked, this, &QDialog::reject);
}

SettingUebersicht::~SettingUebersicht() = default;

void SettingUebersicht::artAnwenden()
{
    const bool tabelle = m_ui->OptionÜbersicht_1_->isChecked();
    m_ui->Check_Color->setEnabled(m_ui->OptionÜbersicht_2_->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->Check_Underline, m_ui->Combo_Monat, m_ui->Combo_MonatBis,
                                                      m_ui->Combo_Schriftgrad, m_ui->cmd_Color_0_, m_ui->cmd_Color_1_,
                                                      m_ui->cmd_Color_2_})
        w->setEnabled(tabelle);
}

void SettingUebersicht::farbeZeigen(int index)
{
    QLabel* probe = findChild<QLabel*>(QStringLiteral("ColorID(%1)").arg(index));
    probe->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                             .arg(farben::ausWert(m_farben[static_cast<std::size_t>(index)], palette()).name()));
}

void SettingUebersicht::farbeWaehlen(int index)
{
    const auto i = static_cast<std::size_t>(index);
    const std::optional<QColor> farbe = m_dialoge.farbe(farben::ausWert(m_farben[i], palette()));
    if (!farbe)
        return;
    m_farben[i] = farben::zuWert(*farbe);
    farbeZeigen(index);
}

Uebersicht::Einstellung SettingUebersicht::einstellung() const
{
    Uebersicht::Einstellung e;
    e.art = m_ui->OptionÜbersicht_2_->isChecked()   ? Uebersicht::Resturlaub
            : m_ui->OptionÜbersicht_1_->isChecked() ? Uebersicht::Tabelle
                                                    : Uebersicht::Baum;
    e.jahr = m_ui->Combo_Jahr->currentText().toInt();
    e.monat = m_ui->Combo_Monat->currentIndex() + 1;
    e.monatBis = m_ui->Combo_MonatBis->currentIndex() + 1;
    e.schriftgrad = m_ui->Combo_Schriftgrad->currentText().toInt();
    e.farben = m_farben;
    e.trennlinien = m_ui->Check_Underline->isChecked();
    e.mehrfarbig = m_ui->Check_Color->isChecked();
    return e;
}

void SettingUebersicht::Uebernehmen()
{
    einstellung().speichern(m_einstellungen);
    accept();
}
