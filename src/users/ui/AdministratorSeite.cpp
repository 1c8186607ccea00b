/*
 * The Admin tab: administrator login, the user list, creating, changing and deleting accounts, the
 * administrator password, the level explanation and the eleven settings. The buttons call into
 * Konten and Rechte or open the dialogs Passwortschutz and PasswortschutzAdmin. Afterwards
 * adminAnzeigen reads the level anew from the data access, enables the admin controls only at
 * level 10, and listeLaden refills the list. verbindungZeigen carries each connection refresh into
 * the page; zuruecksetzen returns the page to its state without a connection.
 */
#include "AdministratorSeite.h"
#include "ui_AdministratorSeite.h"

#include "InfoRecht.h"
#include "Passwortschutz.h"
#include "PasswortschutzAdmin.h"
#include "core/DatenZugriff.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "core/ui/Seitenbau.h"
#include "core/ui/UmbruchKaestchen.h"
#include "users/Konten.h"
#include "users/Rechte.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int AdminStufe = 10;
constexpr int HoechsteKontenzahl = 20;

} // namespace

AdministratorSeite::AdministratorSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::AdministratorSeite)
{
    // At the window's smallest size the page scrolls rather than pressing its controls together.
    auto* inhalt = new QWidget;
    // The form is built into an inner widget held by the scroll area; the page itself carries only
    // the scroll area.
    m_ui->setupUi(inhalt);
    auto* rollen = new QScrollArea;
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setWidget(inhalt);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(rollen);
    formular::namenAnpassen(this);
    // Names a form cannot spell.
    m_ui->cmd_Admin_KontoAendern->setObjectName(QStringLiteral("cmd_Admin_KontoÄndern"));
    m_ui->cmd_Admin_KontoLoeschen->setObjectName(QStringLiteral("cmd_Admin_KontoLöschen"));
    seitenbau::spaltenSetzen(m_ui->ListView_Users, {{QStringLiteral("Benutzername"), 2300},
                                                    {QStringLiteral("Stufe"), 700},
                                                    {QStringLiteral("P-Daten Einsicht"), 1000}});
    // The page scrolls; the list inside it does not scroll sideways as well: the name column gives way.
    m_ui->ListView_Users->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->ListView_Users->header()->setStretchLastSection(false);
    m_ui->ListView_Users->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // One box per setting, in index order, so box i stands for AdminOptionen[i]. m_schalter holds
    // the boxes by the same index that verbindungZeigen and EinstellungenSpeichern use.
    for (int i = 0; i < Rechte::AnzahlEinstellungen; ++i) {
        // A long caption wraps at the smallest window size instead of being cut or widening the page.
        auto* schalter = new UmbruchKaestchen(Rechte::EinstellungsTexte()[static_cast<std::size_t>(i)]);
        schalter->setObjectName(QStringLiteral("Check_AdminRecht(%1)").arg(i));
        m_ui->schalter->addWidget(schalter);
        m_schalter[static_cast<std::size_t>(i)] = schalter;
    }

    connect(m_ui->cmd_AdminLogin, &QPushButton::clicked, this, &AdministratorSeite::AdminLogin);
    connect(m_ui->cmd_Admin_NeuesKonto, &QPushButton::clicked, this, &AdministratorSeite::KontoHinzufuegen);
    connect(m_ui->cmd_Admin_KontoAendern, &QPushButton::clicked, this, &AdministratorSeite::KontoAendern);
    // A double-click changes the account only while the change button is enabled, and
    // adminAnzeigen enables it only at level 10.
    connect(m_ui->ListView_Users, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_ui->cmd_Admin_KontoAendern->isEnabled())
            KontoAendern();
    });
    connect(m_ui->cmd_Admin_KontoLoeschen, &QPushButton::clicked, this, &AdministratorSeite::KontoLoeschen);
    connect(m_ui->cmd_Admin_Kennwort, &QPushButton::clicked, this, &AdministratorSeite::KennwortAendern);
    connect(m_ui->cmd_Admin_InfoRecht, &QPushButton::clicked, this, &AdministratorSeite::StufenErklaeren);
    connect(m_ui->cmd_AdminEinstellung, &QPushButton::clicked, this, &AdministratorSeite::EinstellungenSpeichern);
    connect(m_ui->cmd_Logout_Admin, &QPushButton::clicked, this, &AdministratorSeite::abmelden);
    // The page starts empty and disabled until the first connection refresh.
    zuruecksetzen();
}

AdministratorSeite::~AdministratorSeite() = default;

bool AdministratorSeite::istAdmin() const
{
    // Asks the data access each time, so a level lowered by a failed check elsewhere counts at
    // once.
    return m_k.zugriff.AktuelleStufe() == AdminStufe;
}

void AdministratorSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    // The level as text from the connection's fourth info field; StufenErklaeren parses it.
    m_stufe = stand.info.felder[3];
    m_ui->cmd_AdminLogin->setEnabled(stand.frei(QStringLiteral("cmd_AdminLogin")));
    // The boxes and the frame change only when the refresh read the settings; otherwise they keep
    // what they show.
    if (stand.optionenGelesen) {
        for (int i = 0; i < Rechte::AnzahlEinstellungen; ++i)
            m_schalter[static_cast<std::size_t>(i)]->setChecked(stand.option(i));
        // Zero-filled first, then overwritten from the front with the settings the refresh read.
        Rechte::Optionen optionen{};
        std::copy(stand.adminOptionen.begin(), stand.adminOptionen.end(), optionen.begin());
        m_ui->Frame_AdminEinstellungen->setVisible(
            Rechte::EinstellungenSichtbar(m_k.zugriff.AktuelleStufe(), optionen));
    }
    adminAnzeigen();
}

void AdministratorSeite::zuruecksetzen()
{
    m_stufe.clear();
    m_ui->ListView_Users->clear();
    for (QCheckBox* schalter : m_schalter) {
        schalter->setChecked(false);
        schalter->setEnabled(false);
    }
    m_ui->Frame_AdminEinstellungen->setVisible(true);
    m_ui->cmd_AdminLogin->setEnabled(false);
    adminAnzeigen();
}

void AdministratorSeite::adminAnzeigen()
{
    const bool admin = istAdmin();
    for (QPushButton* k : {m_ui->cmd_Admin_NeuesKonto, m_ui->cmd_Admin_KontoAendern, m_ui->cmd_Admin_KontoLoeschen,
                           m_ui->cmd_Admin_Kennwort, m_ui->cmd_AdminEinstellung})
        k->setEnabled(admin);
    for (QCheckBox* schalter : m_schalter)
        schalter->setEnabled(admin);
    // For the administrator the frame is forced visible. For anyone else its visibility stays as
    // verbindungZeigen set it, and the list is emptied so no account names remain in sight.
    if (admin)
        m_ui->Frame_AdminEinstellungen->setVisible(true);
    else
        m_ui->ListView_Users->clear();
}

void AdministratorSeite::listeLaden()
{
    m_ui->ListView_Users->clear();
    // BenutzerListeLaden returns nothing below level 10, so for anyone else the list stays empty.
    for (const Konten::Benutzerzeile& z : Konten::BenutzerListeLaden(m_k.zugriff, m_k.uhr)) {
        m_ui->ListView_Users->addTopLevelItem(
            new QTreeWidgetItem(QStringList{z.name, QString::number(z.stufe), z.persoenlicheDaten}));
    }
}

void AdministratorSeite::AdminLogin()
{
    if (!istAdmin()) {
        // A check with empty name and password matches only an empty stored administrator, so ok
        // means the database has none yet. A message means the opening was refused.
        const Konten::Ergebnis leer =
            Konten::LoginPruefen(m_k.zugriff, m_k.uhr, {}, {}, Konten::LoginModus::Administrator);
        if (leer.meldung) {
            meldungen::zeigen(m_k.dialoge, *leer.meldung); // the database refused the opening
            return;
        }
        if (!leer.ok) {
            // An administrator exists: the login dialog asks for the credentials.
            Passwortschutz login(m_k, Passwortschutz::Modus::Administrator, this);
            m_k.dialoge.zeigen(login);
        } else {
            const auto antwort = m_k.dialoge.meldung(
                Dialoge::Symbol::Frage, QStringLiteral("Login"),
                QStringLiteral("Diese Datenbank besitzt noch kein Administrator, wollen Sie jetzt einen Einrichten?"),
                QMessageBox::Yes | QMessageBox::No);
            if (antwort == QMessageBox::Yes) {
                PasswortschutzAdmin anlegen(m_k, PasswortschutzAdmin::Zweck::AdministratorAnlegen, this);
                // After the first administrator is stored, the connection is refreshed, and on
                // success the database is closed again.
                if (m_k.dialoge.zeigen(anlegen) == QDialog::Accepted && m_k.fenster.VerbindungAuffrischen())
                    m_k.zugriff.DatenbankSchliessen();
            }
        }
    }
    // Runs after either dialog and also when already administrator: the level is read anew, and
    // the list is filled only at level 10.
    adminAnzeigen();
    if (istAdmin())
        listeLaden();
}

void AdministratorSeite::KontoHinzufuegen()
{
    // The list shows the used slots, so 20 rows means all 20 slots are taken and the dialog is not
    // opened.
    if (m_ui->ListView_Users->topLevelItemCount() >= HoechsteKontenzahl) {
        m_k.dialoge.meldung(
            Dialoge::Symbol::Information, {},
            QStringLiteral("Es kann kein weiterer Benutzer definiert werden, die maximale Anzahl wurde erreicht."));
        return;
    }
    PasswortschutzAdmin dialog(m_k, PasswortschutzAdmin::Zweck::NeuesKonto, this);
    if (m_k.dialoge.zeigen(dialog) == QDialog::Accepted)
        listeLaden();
}

bool AdministratorSeite::listeLeer()
{
    if (m_ui->ListView_Users->topLevelItemCount() > 0)
        return false;
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Es wurde noch kein Benutzer definiert."));
    return true;
}

const QTreeWidgetItem* AdministratorSeite::gewaehlteZeile()
{
    const QTreeWidgetItem* zeile = m_ui->ListView_Users->currentItem();
    // No row is guessed: a change or a deletion must name its account.
    if (!zeile) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Wählen Sie einen Benutzer aus der Liste aus."));
    }
    return zeile;
}

void AdministratorSeite::KontoAendern()
{
    if (listeLeer())
        return;
    const QTreeWidgetItem* zeile = gewaehlteZeile();
    if (!zeile)
        return;
    PasswortschutzAdmin dialog(m_k, PasswortschutzAdmin::Zweck::KontoAendern, this);
    // The dialog is filled from the row: the name, the level parsed from column 1, and the
    // permission, which is true only for the text "Ja".
    dialog.kontoSetzen(zeile->text(0), zeile->text(1).toInt(), zeile->text(2) == QStringLiteral("Ja"));
    m_k.dialoge.zeigen(dialog);
    // The list is reloaded whether or not the dialog was accepted.
    listeLaden();
}

void AdministratorSeite::KontoLoeschen()
{
    if (listeLeer())
        return;
    // The level is read anew: a failed check since the login may have lowered it.
    if (!istAdmin()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("Löschen"),
                            QStringLiteral("Keine Freigabe für das Löschen, wenden Sie sich an den Administrator."));
        return;
    }
    const QTreeWidgetItem* zeile = gewaehlteZeile();
    if (!zeile)
        return;
    const QString name = zeile->text(0);
    const auto antwort =
        m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Löschen"),
                            QStringLiteral("Wollen Sie wirklich den Benutzer ") + name + QStringLiteral(" löschen?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    // Every slot with exactly this name is freed. The outcome is not reported here: the
    // description it left is cleared, and the reloaded list shows the result.
    Konten::KontoLoeschen(m_k.zugriff, m_k.uhr, name);
    m_k.zugriff.FehlerbeschreibungLeeren();
    listeLaden();
}

void AdministratorSeite::KennwortAendern()
{
    PasswortschutzAdmin dialog(m_k, PasswortschutzAdmin::Zweck::AdministratorKennwort, this);
    m_k.dialoge.zeigen(dialog);
    // The level is re-read after the dialog, and the list is refilled only if it is still 10.
    adminAnzeigen();
    if (istAdmin())
        listeLaden();
}

void AdministratorSeite::StufenErklaeren()
{
    InfoRecht info(m_k.einstellungen, this);
    // The level text is trimmed and parsed; empty or non-numeric text gives 0.
    info.Aktuell(m_stufe.trimmed().toInt());
    m_k.dialoge.zeigen(info);
}

void AdministratorSeite::EinstellungenSpeichern()
{
    // The refresh that follows sets the boxes from the file: their values are taken first.
    std::array<bool, Rechte::AnzahlEinstellungen> werte{};
    for (int i = 0; i < Rechte::AnzahlEinstellungen; ++i)
        werte[static_cast<std::size_t>(i)] = m_schalter[static_cast<std::size_t>(i)]->isChecked();
    const Rechte::Oeffnung e = Rechte::AdminEinstellungenSpeichern(m_k.zugriff, m_k.uhr, werte);
    if (e.meldung)
        meldungen::zeigen(m_k.dialoge, *e.meldung);
    // The outcome goes to the window in every case, after any refusal message.
    m_k.fenster.ErgebnisMelden(e.ok);
    // Applied at once: every page follows the stored settings at the refresh.
    if (m_k.fenster.VerbindungAuffrischen())
        m_k.zugriff.DatenbankSchliessen();
    // The refresh may have set the boxes from the file. They are set back to what was ticked at
    // saving, so the page shows those values whether or not the write succeeded.
    for (int i = 0; i < Rechte::AnzahlEinstellungen; ++i)
        m_schalter[static_cast<std::size_t>(i)]->setChecked(werte[static_cast<std::size_t>(i)]);
    m_ui->Frame_AdminEinstellungen->setVisible(true);
}
