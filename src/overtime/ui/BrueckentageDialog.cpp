#include "BrueckentageDialog.h"
#include "ui_BrueckentageDialog.h"

#include "absences/Antragsliste.h"
#include "calendar/Feiertage.h"
#include "core/DatenZugriff.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "overtime/Brueckentage.h"
#include "users/Rechte.h"

#include <QRegularExpressionValidator>

BrueckentageDialog::BrueckentageDialog(const SeitenKontext& kontext, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::BrueckentageDialog), m_k(kontext)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setObjectName(QStringLiteral("Brückentage"));
    m_ui->lbl_Kopf->farbenLesen(m_k.einstellungen);
    m_ui->txt_AnzahlTage->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this));
    connect(m_ui->txt_Von, &Datumsfeld::geklickt, this, [this] { datumWaehlen(false); });
    connect(m_ui->txt_Bis, &Datumsfeld::geklickt, this, [this] { datumWaehlen(true); });
    connect(m_ui->Option_Als_0_, &QRadioButton::toggled, this, &BrueckentageDialog::artGewaehlt);
    connect(m_ui->cmd_Uebernehmen, &QPushButton::clicked, this, &BrueckentageDialog::Uebernehmen);
    connect(m_ui->cmd_Schliessen, &QPushButton::clicked, this, &QDialog::accept);
    artGewaehlt();
    genehmigungPruefen();
}

BrueckentageDialog::~BrueckentageDialog() = default;

void BrueckentageDialog::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        genehmigungPruefen();
    QDialog::changeEvent(ereignis);
}

void BrueckentageDialog::genehmigungPruefen()
{
    // The approval box follows the administrator's setting and the level, read each time.
    const bool erlaubt = Rechte::GenehmigungErlaubt(m_k.zugriff.AktuelleStufe(), m_k.zugriff.kopf().AdminOptionen);
    m_ui->CheckQuit_0_->setEnabled(erlaubt);
    if (!erlaubt)
        m_ui->CheckQuit_0_->setChecked(false);
}

void BrueckentageDialog::artGewaehlt()
{
    const bool urlaub = m_ui->Option_Als_0_->isChecked();
    m_ui->txt_Kostenstelle->setEnabled(urlaub);
    m_ui->Text_Grund->setEnabled(!urlaub);
}

void BrueckentageDialog::datumWaehlen(bool ende)
{
    Datumsfeld* feld = ende ? m_ui->txt_Bis : m_ui->txt_Von;
    const auto tag = m_k.dialoge.datum({feld->objectName(), feld->datum(), ende ? m_ui->txt_Von->datum() : QDate(), 0});
    if (!tag)
        return;
    feld->setDatum(*tag);
    anzahlZeigen();
}

void BrueckentageDialog::anzahlZeigen()
{
    QSet<QDate> feiertage;
    if (m_k.fenster.VerbindungAuffrischen()) {
        feiertage = Feiertage::geltende(m_k.zugriff.kopf());
        m_k.zugriff.DatenbankSchliessen();
    }
    m_ui->txt_AnzahlTage->setText(Brueckentage::AnzahlText(m_ui->txt_Von->datum(), m_ui->txt_Bis->datum(), feiertage));
}

bool BrueckentageDialog::Uebernehmen()
{
    if (m_ui->txt_Von->datum().isNull()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {}, QStringLiteral("Tragen Sie den Datum ein."));
        m_ui->txt_Von->setFocus();
        return false;
    }
    if (m_ui->txt_Bis->datum().isNull())
        m_ui->txt_Bis->setDatum(m_ui->txt_Von->datum());
    if (m_ui->txt_AnzahlTage->text().trimmed().isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {}, QStringLiteral("Tragen Sie die Anzahl der Tage ein."));
        m_ui->txt_AnzahlTage->setFocus();
        return false;
    }
    if (m_laeufe > 0 &&
        m_k.dialoge.meldung(
            Dialoge::Symbol::Frage, {},
            QStringLiteral("Wollen Sie das Speichern zum %1 mal ausführen?\n(Doppelte Eintäge!)").arg(m_laeufe + 1),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    const bool urlaub = m_ui->Option_Als_0_->isChecked();
    const QString art = urlaub ? QStringLiteral("Urlaubsantrag") : QStringLiteral("Freistellung");
    if (m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Speichern"),
                            QStringLiteral("Sind Sie sich sicher, dass jetzt Brückentage bei ALLEN Personen als \"%1\" "
                                           "verbucht werden soll?")
                                .arg(art),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;

    Brueckentage::Angaben a;
    a.von = m_ui->txt_Von->datum();
    a.bis = m_ui->txt_Bis->datum();
    a.urlaub = urlaub;
    a.tage = Antragsliste::tageAusText(m_ui->txt_AnzahlTage->text().trimmed()).value_or(0);
    a.nichtArbeitstage = m_ui->Check_NichtAT->isChecked();
    a.text = urlaub ? m_ui->txt_Kostenstelle->text() : m_ui->Text_Grund->text();
    a.genehmigt = m_ui->CheckQuit_0_->isChecked();
    a.quittiert = m_ui->CheckQuit_1_->isChecked();
    const Brueckentage::Ergebnis e = Brueckentage::Speichern(m_k.zugriff, a, m_k.uhr, m_k.zugriff.login().benutzerName);
    m_k.fenster.ErgebnisMelden(e.ok);
    // The vacation and leave editors show their persons with the new entries.
    m_k.fenster.DatenNeuLaden();
    setWindowTitle(QStringLiteral("Brückentage (übernommen)"));
    m_ui->cmd_Schliessen->setFocus();
    ++m_laeufe;
    return e.ok;
}
