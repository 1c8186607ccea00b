#include "ExtrasSeite.h"

#include "ui_ExtrasSeite.h"

#include "Bildschirm.h"
#include "absences/ui/Urlaupssperren.h"
#include "calendar/ui/Jubilaeum.h"
#include "core/DatenZugriff.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Personenauswahl.h"
#include "core/ui/Seitenbau.h"
#include "overtime/ui/BrueckentageDialog.h"
#include "overtime/ui/Ueberstundenverwaltung.h"
#include "reports/ui/Druckvorlagen.h"

ExtrasSeite::ExtrasSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::ExtrasSeite), m_systemBildschirm(std::make_unique<SystemBildschirm>()),
      m_bildschirm(m_systemBildschirm.get())
{
    m_ui->setupUi(this);
    connect(m_ui->cmd_Extras_1_, &QPushButton::clicked, this, [this] { Urlaupssperren::zeigen(m_k, this); });
    connect(m_ui->cmd_Extras_3_, &QPushButton::clicked, this, &ExtrasSeite::JubilareZeigen);
    connect(m_ui->cmd_Extras_0_, &QPushButton::clicked, this, &ExtrasSeite::UeberstundenOeffnen);
    connect(m_ui->cmd_Extras_2_, &QPushButton::clicked, this, &ExtrasSeite::VordruckeOeffnen);
    connect(m_ui->cmd_Extras_4_, &QPushButton::clicked, this, [this] {
        BrueckentageDialog dialog(m_k, this);
        m_k.dialoge.zeigen(dialog);
    });
    formular::namenAnpassen(this);
}

void ExtrasSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    // The buttons whose windows exist; each needs its level.
    m_ui->cmd_Extras_1_->setEnabled(stand.frei(QStringLiteral("Werkzeug allgemein gültige Urlaubssperren")));
    m_ui->cmd_Extras_3_->setEnabled(stand.frei(QStringLiteral("Jubilare und Geburtstag")));
    m_ui->cmd_Extras_0_->setEnabled(stand.frei(QStringLiteral("Verwaltung der Überstunden")));
    m_ui->cmd_Extras_4_->setEnabled(stand.frei(QStringLiteral("Eingabe von Brückentage")));
    m_ui->cmd_Extras_2_->setEnabled(stand.frei(QStringLiteral("Vordrucke für Urlaubsanträge")));
}

void ExtrasSeite::zuruecksetzen()
{
    for (QPushButton* k :
         {m_ui->cmd_Extras_0_, m_ui->cmd_Extras_1_, m_ui->cmd_Extras_2_, m_ui->cmd_Extras_3_, m_ui->cmd_Extras_4_})
        k->setEnabled(false);
}

void ExtrasSeite::UeberstundenOeffnen()
{
    const std::optional<QStringList> namen = PersonenNamenLesen(m_k);
    if (!namen)
        return;
    Ueberstundenverwaltung dialog(m_k, *namen, this);
    m_k.dialoge.zeigen(dialog);
}

void ExtrasSeite::VordruckeOeffnen()
{
    // The form page needs a screen as high as the sheet.
    if (!BildschirmPruefen())
        return;
    const std::optional<QStringList> namen = PersonenNamenLesen(m_k);
    if (!namen)
        return;
    Druckvorlagen dialog(m_k, *namen, this);
    m_k.dialoge.zeigen(dialog);
}

void ExtrasSeite::JubilareZeigen()
{
    Jubilaeum dialog(m_k, this);
    m_k.dialoge.zeigen(dialog);
}

ExtrasSeite::~ExtrasSeite() = default;

bool ExtrasSeite::BildschirmPruefen()
{
    for (;;) {
        const QSize groesse = m_bildschirm->groesse();
        if (groesse.height() * seitenbau::Twips >= 11000 && groesse.width() * seitenbau::Twips >= 8000)
            return true;
        const auto antwort = m_k.dialoge.meldung(
            Dialoge::Symbol::Fehler, {},
            QStringLiteral("Ihre Bildschirmauflösung ist zu gering Eingestellt.\nStellen Sie eine Auflösung von "
                           "1024x768 Pixel oder höher ein.\nSoll TAVINOR versuchen Sie Auflösung herzustellen?"),
            QMessageBox::Yes | QMessageBox::No);
        if (antwort != QMessageBox::Yes)
            return false;
        m_bildschirm->aufloesungSetzen(1024, 768);
    }
}
