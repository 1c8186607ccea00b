/*
 * Shows a modal dialog for choosing a leave reason. Each "Klick_Grund_" button except two chooses
 * its own caption. Klick_Grund_15_ chooses the trimmed text of the editable phrase box and also
 * records it as the new phrase, cmd_Löschen chooses an empty reason, and Klick_Grund_6_ cancels.
 * Every choice goes through waehlen, which stores the reason and accepts, so grund() holds a value
 * only after an accepted exec.
 */
#include "FreistellungsGrund.h"

#include "ui_FreistellungsGrund.h"

#include "core/ui/Formular.h"

#include <QLineEdit>

FreistellungsGrund::FreistellungsGrund(const QString& aktuell, const QStringList& phrasen,
                                       const Einstellungen& einstellungen, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::FreistellungsGrund)
{
    m_ui->setupUi(this);
    // Every fixed reason is a button whose caption becomes the reason.
    for (QPushButton* knopf : findChildren<QPushButton*>()) {
        const QString name = knopf->objectName();
        // These two buttons are wired separately below, so connecting them by caption here would
        // also make their clicks choose their captions.
        if (name.startsWith(QStringLiteral("Klick_Grund_")) && name != QStringLiteral("Klick_Grund_6_") &&
            name != QStringLiteral("Klick_Grund_15_"))
            connect(knopf, &QPushButton::clicked, this, [this, knopf] { waehlen(knopf->text()); });
    }
    formular::namenAnpassen(this);
    m_ui->lbl_Seite->farbenLesen(einstellungen);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    m_ui->Text_Hand->addItems(phrasen);
    m_ui->Text_Hand->setInsertPolicy(QComboBox::NoInsert);
    // A typed reason is capped at 20 characters.
    m_ui->Text_Hand->lineEdit()->setMaxLength(20);
    m_ui->Text_Hand->setEditText(aktuell);
    connect(m_ui->Klick_Grund_15_, &QPushButton::clicked, this, [this] {
        const QString text = m_ui->Text_Hand->currentText().trimmed();
        m_neuePhrase = text;
        waehlen(text);
    });
    connect(m_ui->cmd_Löschen, &QPushButton::clicked, this, [this] { waehlen({}); });
    connect(m_ui->Klick_Grund_6_, &QPushButton::clicked, this, &QDialog::reject);
}

FreistellungsGrund::~FreistellungsGrund() = default;

void FreistellungsGrund::waehlen(const QString& grund)
{
    // Set before accept() so the value is ready when exec() returns.
    m_grund = grund;
    accept();
}
