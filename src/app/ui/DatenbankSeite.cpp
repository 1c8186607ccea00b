#include "DatenbankSeite.h"

#include "ui_DatenbankSeite.h"

#include "Verbindungssteuerung.h"
#include "app/TopTen.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Verbindungsstand.h"
#include "core/Wartung.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "users/Rechte.h"
#include "users/ui/InfoRecht.h"

DatenbankSeite::DatenbankSeite(const SeitenKontext& kontext, Verbindungssteuerung& steuerung, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::DatenbankSeite), m_steuerung(steuerung)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_info = {m_ui->txt_DatenbankInfo_0_, m_ui->txt_DatenbankInfo_1_, m_ui->txt_DatenbankInfo_2_,
              m_ui->txt_DatenbankInfo_3_, m_ui->txt_DatenbankInfo_4_, m_ui->txt_DatenbankInfo_5_,
              m_ui->txt_DatenbankInfo_6_, m_ui->txt_DatenbankInfo_7_, m_ui->txt_DatenbankInfo_8_};

    connect(m_ui->cmd_OpenDatenbank_0_, &QPushButton::clicked, this,
            [this] { m_steuerung.DatenbankAktivieren(0, {}); });
    connect(m_ui->cmd_OpenDatenbank_1_, &QPushButton::clicked, this,
            [this] { m_steuerung.DatenbankAktivieren(1, m_ui->Combo_Last_TopTen->currentText()); });
    connect(m_ui->cmd_WechselDatenbank, &QPushButton::clicked, this, [this] { m_steuerung.DatenbankWechseln(); });
    connect(m_ui->cmd_NeueDatenbank, &QPushButton::clicked, this, [this] { m_steuerung.DatenbankErstellen(); });
    connect(m_ui->cmd_Logout, &QPushButton::clicked, this, [this] { m_steuerung.Abmelden(); });
    connect(m_ui->cmd_SaveKopie, &QPushButton::clicked, this, &DatenbankSeite::SicherheitskopieErzeugen);
    connect(m_ui->cmd_Bezeichnung, &QPushButton::clicked, this, &DatenbankSeite::BezeichnungAendern);
    connect(m_ui->cmd_InfoRecht, &QPushButton::clicked, this, [this] {
        InfoRecht info(m_k.einstellungen, this);
        info.Aktuell(m_info[3]->text().trimmed().toInt());
        m_k.dialoge.zeigen(info);
    });
    connect(m_ui->cmd_TopTen_Del, &QPushButton::clicked, this, &DatenbankSeite::TopTenLoeschen);

    Einstellungen& e = m_k.einstellungen;
    m_ui->Check_AutoGo->setChecked(e.schalter(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_AutoGo"), false));
    m_ui->Check_Exklusiv->setChecked(e.schalter(QStringLiteral("Tools"), QStringLiteral("Check_Exklusiv"), false));
    connect(m_ui->Check_AutoGo, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_AutoGo"), an);
    });
    connect(m_ui->Check_Exklusiv, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(QStringLiteral("Tools"), QStringLiteral("Check_Exklusiv"), an);
    });
    topTenFuellen();
}

DatenbankSeite::~DatenbankSeite() = default;

void DatenbankSeite::infoLeeren()
{
    m_ui->txt_AktiveDatenbank->clear();
    m_ui->txt_Bezeichnung->clear();
    for (QLineEdit* f : m_info)
        f->clear();
    m_ui->FrameDatenbank->setTitle(QStringLiteral("Datenbank"));
}

void DatenbankSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    infoLeeren();
    const DatenbankInfo& info = stand.info;
    if (stand.verbunden()) {
        m_ui->txt_AktiveDatenbank->setText(stand.aktiveDatenbank);
        m_ui->txt_Bezeichnung->setText(info.bezeichnung);
        m_ui->FrameDatenbank->setTitle(info.rahmenTitel);
        for (std::size_t i = 0; i < m_info.size(); ++i)
            m_info[i]->setText(info.felder[i]);
    }
    m_ui->cmd_SaveKopie->setEnabled(stand.frei(QStringLiteral("Sicherheitskopie erzeugen")));
    m_ui->cmd_Bezeichnung->setEnabled(stand.frei(QStringLiteral("Datenbankbezeichnung Ändern")));
    // The administrator may lock the description; the field then takes the button's room.
    m_ui->cmd_Bezeichnung->setVisible(!stand.option(Rechte::BezeichnungSperren));
    QPalette p = m_info[8]->palette();
    p.setColor(QPalette::Text, info.feld8Rot ? Qt::red : palette().color(QPalette::Text));
    m_info[8]->setPalette(p);
}

void DatenbankSeite::SicherheitskopieErzeugen()
{
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    // The copy is made from the closed file.
    m_k.zugriff.DatenbankSchliessen();
    m_k.fenster.ErgebnisMelden(Wartung::SicherheitskopieErstellen(m_k.zugriff, m_k.einstellungen, m_k.uhr, true));
}

void DatenbankSeite::BezeichnungAendern()
{
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const QString aktuell = Crypto::Klartext(m_k.zugriff.kopf().Bezeichnung);
    m_k.zugriff.DatenbankSchliessen();
    const std::optional<QString> antwort =
        m_k.dialoge.eingabe(QStringLiteral("Bezeichnung"),
                            QStringLiteral("Änderung der Bezeichnung oder des Kommentars.\nZum Löschen ein Leerzeichen "
                                           "eingeben.\n\n(max 50 Zeichen)"),
                            aktuell);
    const bool ok = antwort && Wartung::BezeichnungAendern(m_k.zugriff, *antwort, m_k.zugriff.login().benutzerName);
    // The new description is shown.
    if (m_k.fenster.VerbindungAuffrischen())
        m_k.zugriff.DatenbankSchliessen();
    m_k.fenster.ErgebnisMelden(ok);
}

void DatenbankSeite::zuruecksetzen()
{
    verbindungZeigen({});
}

void DatenbankSeite::einstellungGeaendert(const QString& abschnitt, const QString&)
{
    if (abschnitt == QStringLiteral("TopTen"))
        topTenFuellen();
}

void DatenbankSeite::topTenFuellen()
{
    m_ui->Combo_Last_TopTen->clear();
    m_ui->Combo_Last_TopTen->addItems(TopTen::eintraege(m_k.einstellungen));
}

void DatenbankSeite::TopTenLoeschen()
{
    const auto antwort = m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("TopTen Liste löschen"),
                                             QStringLiteral("Wollen Sie die TopTen Liste jetzt löschen?"),
                                             QMessageBox::Yes | QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    TopTen::loeschen(m_k.einstellungen);
    m_ui->Combo_Last_TopTen->clear();
}
