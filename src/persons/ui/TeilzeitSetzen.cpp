#include "TeilzeitSetzen.h"

#include "ui_TeilzeitSetzen.h"

#include "core/ui/Dialoge.h"
#include "core/ui/Formular.h"

#include <QStyle>

TeilzeitSetzen::TeilzeitSetzen(Dialoge& dialoge, const Einstellungen& einstellungen, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::TeilzeitSetzen), m_dialoge(dialoge)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_ui->lbl_Seite->farbenLesen(einstellungen);
    // A fixed dialog: no buttons in the title bar, the choice is made with its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    m_tage = {m_ui->Check_Tage_1_, m_ui->Check_Tage_2_, m_ui->Check_Tage_3_, m_ui->Check_Tage_4_, m_ui->Check_Tage_5_,
              m_ui->Check_Tage_6_, m_ui->Check_Tage_7_, m_ui->Check_Tage_8_, m_ui->Check_Tage_9_};
    m_ui->cmd_Alle->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_ui->cmd_Abbruch->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(m_ui->Check_Tage_7_, &QCheckBox::toggled, this, &TeilzeitSetzen::halbtageFreigeben);
    connect(m_ui->Check_Tage_1_, &QCheckBox::toggled, this, &TeilzeitSetzen::halbtageFreigeben);
    connect(m_ui->cmd_Alle, &QPushButton::clicked, this, [this] {
        for (std::size_t i = 0; i < 7; ++i)
            m_tage[i]->setChecked(true);
    });
    connect(m_ui->cmd_Save, &QPushButton::clicked, this, &TeilzeitSetzen::speichern);
    connect(m_ui->cmd_Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

TeilzeitSetzen::~TeilzeitSetzen() = default;

void TeilzeitSetzen::halbtageFreigeben()
{
    // A half day exists only for a worked weekend day; disabling keeps the tick.
    m_ui->Check_Tage_8_->setEnabled(m_ui->Check_Tage_7_->isChecked() && !m_nurLesen);
    m_ui->Check_Tage_9_->setEnabled(m_ui->Check_Tage_1_->isChecked() && !m_nurLesen);
}

void TeilzeitSetzen::setNurLesen(bool nurLesen)
{
    m_nurLesen = nurLesen;
    for (std::size_t i = 0; i < 7; ++i)
        m_tage[i]->setEnabled(!nurLesen);
    m_ui->cmd_Alle->setEnabled(!nurLesen);
    m_ui->cmd_Save->setEnabled(!nurLesen);
    halbtageFreigeben();
}

void TeilzeitSetzen::setMuster(const QString& muster)
{
    for (std::size_t i = 0; i < m_tage.size(); ++i)
        m_tage[i]->setChecked(muster.mid(static_cast<qsizetype>(i), 1) == QStringLiteral("1"));
    halbtageFreigeben();
}

QString TeilzeitSetzen::muster() const
{
    QString text;
    for (const QCheckBox* box : m_tage)
        text += box->isChecked() ? u'1' : u'0';
    return text;
}

void TeilzeitSetzen::speichern()
{
    if (m_ziel != 1 && m_ziel != 2) {
        m_dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Error, konnte Tage nicht zuordnen"));
        reject();
        return;
    }
    accept();
}
