#include "EinstellungsSeite.h"

#include "ui_EinstellungsSeite.h"

#include "core/Einstellungen.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");
const QString Tools = QStringLiteral("Tools");

} // namespace

EinstellungsSeite::EinstellungsSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::EinstellungsSeite)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    Einstellungen& e = m_k.einstellungen;

    schalterVerbinden(m_ui->Check_KontrollLampen, UrlaubPfad, true);
    schalterVerbinden(m_ui->Check_Bestätigung, Tools, true);
    schalterVerbinden(m_ui->Check_MenueBar, Tools, false);
    schalterVerbinden(m_ui->Check_Auto_BeantragteTage, UrlaubPfad, true);
    schalterVerbinden(m_ui->Check_NoWorking, Tools, true);

    m_ui->sevText_SubSpalte->addItems({QStringLiteral("Arbeitsplatz"), QStringLiteral("Kostenstelle"),
                                       QStringLiteral("Personal ID"), QStringLiteral("Personal Nr."),
                                       QStringLiteral("Wohnort")});
    m_ui->sevText_SubSpalte->setCurrentIndex(
        std::clamp(e.zahl(UrlaubPfad, QStringLiteral("sevText_SubSpalte_Index"), 0), 0, 4));
    m_ui->sevText_SubSpalte_Ein->setChecked(e.schalter(UrlaubPfad, QStringLiteral("sevText_SubSpalte"), false));
    spalteFreigeben(m_ui->sevText_SubSpalte_Ein->isChecked());
    connect(m_ui->sevText_SubSpalte, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("sevText_SubSpalte_Index"), index);
    });
    connect(m_ui->sevText_SubSpalte_Ein, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("sevText_SubSpalte"), an);
        spalteFreigeben(an);
    });
    connect(m_ui->Option_NamenSortierung_1_, &QRadioButton::toggled, this,
            [this](bool an) { m_k.fenster.NamenSortieren(an ? 1 : 0); });

    m_ui->cmbLanguage->addItems({QStringLiteral("Deutsch"), QStringLiteral("Englisch")});
    m_ui->cmbLanguage->setCurrentIndex(std::clamp(e.zahl(UrlaubPfad, QStringLiteral("Language"), 0), 0, 1));
    m_ui->Check_Hilfe->setChecked(e.schalter(UrlaubPfad, QStringLiteral("Hilfe_Ein"), false));

    const QString bild = e.EinstellungLesen(Tools, QStringLiteral("UserPicture"));
    if (!bild.isEmpty() && QFileInfo::exists(bild))
        m_ui->txt_Titelbild->setText(bild);
    connect(m_ui->cmd_Titelbild, &QPushButton::clicked, this, &EinstellungsSeite::TitelbildWaehlen);
    connect(m_ui->cmd_DeleteTitelbild, &QPushButton::clicked, this, &EinstellungsSeite::TitelbildLoeschen);
}

EinstellungsSeite::~EinstellungsSeite() = default;

void EinstellungsSeite::schalterVerbinden(QCheckBox* schalter, const QString& abschnitt, bool standard)
{
    const QString name = schalter->objectName();
    schalter->setChecked(m_k.einstellungen.schalter(abschnitt, name, standard));
    connect(schalter, &QCheckBox::toggled, this, [this, name, abschnitt](bool an) {
        m_k.einstellungen.schreiben(abschnitt, name, an);
        m_k.fenster.einstellungGeaendert(abschnitt, name);
    });
}

void EinstellungsSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    // The second column shows personal data: without the permission it cannot be chosen.
    m_ui->Frame_SubSpalte->setEnabled(!stand.verbunden() ||
                                      stand.frei(QStringLiteral("zweite Spalte der Namenslisten")));
}

void EinstellungsSeite::spalteFreigeben(bool an)
{
    m_ui->sevText_SubSpalte->setEnabled(an);
    m_ui->Option_NamenSortierung_0_->setEnabled(an);
    m_ui->Option_NamenSortierung_1_->setEnabled(an);
    if (!an)
        m_ui->Option_NamenSortierung_0_->setChecked(true);
}

void EinstellungsSeite::TitelbildWaehlen()
{
    const QString datei = m_k.dialoge.dateiOeffnen(
        QStringLiteral("Titelbild suchen..."), {},
        QStringLiteral("alle Grafikdateien|*.gif;*.jpeg;*.jpg;*.bmp;*.dib;*.emf;*.wmf|Bitmaps|*.bmp;*.dib|"
                       "GIF-Bilder|*.gif|JPEG-Bilder|*.jpeg;*.jpg|Metafile Dateien|*.wmf;*.emf"));
    if (datei.isEmpty())
        return;
    QImageReader leser(datei);
    if (leser.read().isNull()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {},
                            QStringLiteral("Bild kann nicht geöffnet werden.\n(%1)").arg(leser.errorString()));
        TitelbildLoeschen();
        return;
    }
    m_ui->txt_Titelbild->setText(datei);
    m_k.einstellungen.EinstellungSchreiben(Tools, QStringLiteral("UserPicture"), datei);
    m_k.fenster.einstellungGeaendert(Tools, QStringLiteral("UserPicture"));
}

void EinstellungsSeite::TitelbildLoeschen()
{
    m_ui->txt_Titelbild->clear();
    m_k.einstellungen.EinstellungLoeschen(Tools, QStringLiteral("UserPicture"));
    m_k.fenster.einstellungGeaendert(Tools, QStringLiteral("UserPicture"));
}
