#include "PasswortschutzAdmin.h"
#include "ui_PasswortschutzAdmin.h"

#include "InfoRecht.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "users/Konten.h"

namespace {

constexpr int AdminStufe = 10;
constexpr int KennwortBreite = 20;

} // namespace

PasswortschutzAdmin::PasswortschutzAdmin(const SeitenKontext& kontext, Zweck zweck, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::PasswortschutzAdmin), m_k(kontext), m_zweck(zweck)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setObjectName(QStringLiteral("PaßwortschutzAdmin"));
    m_ui->lbl_Kopf->farbenLesen(m_k.einstellungen);
    m_ui->Text_OriginalName->setVisible(false);

    const bool admin = zweck == Zweck::AdministratorAnlegen || zweck == Zweck::AdministratorKennwort;
    if (admin) {
        m_ui->Combo_Stufe->addItem(QString::number(AdminStufe));
    } else {
        for (int stufe = 1; stufe <= 8; ++stufe)
            m_ui->Combo_Stufe->addItem(QString::number(stufe));
    }
    m_ui->Combo_Stufe->setEnabled(!admin);
    // Only the administrator's own change asks for the old password; a stored password is never shown.
    m_ui->Text_AltesKennwort->setEnabled(zweck == Zweck::AdministratorKennwort);
    if (zweck == Zweck::AdministratorKennwort) {
        const QString name = m_k.zugriff.login().benutzerName;
        m_ui->Text_OriginalName->setText(name);
        m_ui->Text_Name->setText(name);
    }
    stufeGewaehlt();

    connect(m_ui->Combo_Stufe, &QComboBox::currentIndexChanged, this, &PasswortschutzAdmin::stufeGewaehlt);
    connect(m_ui->Check_Verschluesseln, &QCheckBox::toggled, this, &PasswortschutzAdmin::verschluesselnUmschalten);
    connect(m_ui->Text_Name, &QLineEdit::returnPressed, this, [this] {
        (m_ui->Text_AltesKennwort->isEnabled() ? m_ui->Text_AltesKennwort : m_ui->Text_NeuesKennwort)->setFocus();
    });
    connect(m_ui->Text_AltesKennwort, &QLineEdit::returnPressed, m_ui->Text_NeuesKennwort,
            qOverload<>(&QWidget::setFocus));
    connect(m_ui->Text_NeuesKennwort, &QLineEdit::returnPressed, m_ui->Text_Bestaetigen,
            qOverload<>(&QWidget::setFocus));
    connect(m_ui->Text_Bestaetigen, &QLineEdit::returnPressed, this, &PasswortschutzAdmin::Okay);
    connect(m_ui->cmd_Okay, &QPushButton::clicked, this, &PasswortschutzAdmin::Okay);
    connect(m_ui->cmd_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->cmd_Info, &QPushButton::clicked, this, &PasswortschutzAdmin::InfoZeigen);
}

PasswortschutzAdmin::~PasswortschutzAdmin() = default;

void PasswortschutzAdmin::kontoSetzen(const QString& name, int stufe, bool persoenlicheDaten)
{
    m_ui->Text_OriginalName->setText(name);
    m_ui->Text_Name->setText(name);
    m_ui->Text_Name->setEnabled(false);
    m_ui->Combo_Stufe->setCurrentIndex(std::max(0, m_ui->Combo_Stufe->findText(QString::number(stufe))));
    if (m_ui->Check_PersoenlicheDaten->isEnabled())
        m_ui->Check_PersoenlicheDaten->setChecked(persoenlicheDaten);
}

void PasswortschutzAdmin::stufeGewaehlt()
{
    // From level 6 on the personal data are always open.
    const bool immer = m_ui->Combo_Stufe->currentText().toInt() >= 6;
    if (immer)
        m_ui->Check_PersoenlicheDaten->setChecked(true);
    m_ui->Check_PersoenlicheDaten->setEnabled(!immer);
}

void PasswortschutzAdmin::verschluesselnUmschalten()
{
    const auto modus = m_ui->Check_Verschluesseln->isChecked() ? QLineEdit::Password : QLineEdit::Normal;
    for (QLineEdit* feld : {m_ui->Text_AltesKennwort, m_ui->Text_NeuesKennwort, m_ui->Text_Bestaetigen})
        feld->setEchoMode(modus);
}

void PasswortschutzAdmin::InfoZeigen()
{
    InfoRecht info(m_k.einstellungen, this);
    info.Aktuell(m_ui->Combo_Stufe->currentText().toInt());
    m_k.dialoge.zeigen(info);
}

bool PasswortschutzAdmin::fehlt(QLineEdit* feld, const QString& text)
{
    if (!feld->text().isEmpty())
        return false;
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, text);
    feld->setFocus();
    return true;
}

bool PasswortschutzAdmin::Okay()
{
    if (fehlt(m_ui->Text_Name, QStringLiteral("Geben Sie ein Benutzername ein.")))
        return false;
    // A new name that the file would change could never log in: asked again, like an unusable password.
    if (m_ui->Text_Name->isEnabled() && !Konten::NameSpeicherbar(m_ui->Text_Name->text())) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, Konten::UngueltigerName);
        m_ui->Text_Name->setFocus();
        return false;
    }
    if (m_ui->Text_AltesKennwort->isEnabled() &&
        fehlt(m_ui->Text_AltesKennwort, QStringLiteral("Geben Sie ihr altes Kennwort ein.")))
        return false;
    if (fehlt(m_ui->Text_NeuesKennwort, QStringLiteral("Geben Sie ein Kennwort ein.")) ||
        fehlt(m_ui->Text_Bestaetigen, QStringLiteral("Bestätigen Sie Ihr Kennwort.")))
        return false;
    const QString neu = m_ui->Text_NeuesKennwort->text();
    const QString bestaetigt = m_ui->Text_Bestaetigen->text();
    const auto neuEingeben = [this](Dialoge::Symbol symbol, const QString& text) {
        m_k.dialoge.meldung(symbol, {}, text);
        m_ui->Text_NeuesKennwort->clear();
        m_ui->Text_Bestaetigen->clear();
        m_ui->Text_NeuesKennwort->setFocus();
        return false;
    };
    if (neu != bestaetigt)
        return neuEingeben(Dialoge::Symbol::Warnung, QStringLiteral("Kennwörter stimmen nicht überein!"));
    // Only what survives the scrambling and the file's encoding can be used to log in later.
    if (Crypto::Klartext(kodierung::textWieGespeichert(Crypto::Verschluesseln(neu), KennwortBreite)) != bestaetigt) {
        return neuEingeben(Dialoge::Symbol::Information,
                           QStringLiteral("Ihr Kennwort enthält ungültige Zeichen, bitte erneut eingeben."));
    }

    const QString name = m_ui->Text_Name->text();
    const QString original = m_ui->Text_OriginalName->text();
    const int stufe = m_ui->Combo_Stufe->currentText().toInt();
    const bool persoenlich = m_ui->Check_PersoenlicheDaten->isChecked();
    Konten::Ergebnis e;
    if (stufe != AdminStufe) {
        if (original.isEmpty()) {
            e = Konten::KontoSpeichern(m_k.zugriff, m_k.uhr, name, neu, stufe, Konten::SpeicherModus::Neu, persoenlich);
        } else {
            e = Konten::KontoAendern(m_k.zugriff, m_k.uhr,
                                     {original, m_ui->Text_AltesKennwort->text(), neu, stufe, persoenlich});
        }
    } else {
        if (m_ui->Text_AltesKennwort->isEnabled()) {
            e = Konten::LoginPruefen(m_k.zugriff, m_k.uhr, original, m_ui->Text_AltesKennwort->text(),
                                     Konten::LoginModus::Administrator);
        } else {
            e.ok = true;
        }
        if (e.ok) {
            e = Konten::KontoSpeichern(m_k.zugriff, m_k.uhr, name, neu, AdminStufe,
                                       Konten::SpeicherModus::Administrator, true);
            if (e.ok)
                m_k.zugriff.StufeSetzen(AdminStufe);
        }
    }
    if (!e.ok) {
        if (e.meldung)
            meldungen::zeigen(m_k.dialoge, *e.meldung);
        QString text = QStringLiteral("Übernahme ist Fehlgeschlagen.");
        if (const QString fehler = m_k.zugriff.Fehlerbeschreibung(); !fehler.isEmpty())
            text += QStringLiteral("\nFehlerbeschreibung: ") + fehler;
        m_k.zugriff.FehlerbeschreibungLeeren();
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, QStringLiteral("Bestätigung"), text);
        return false;
    }
    accept();
    return true;
}
