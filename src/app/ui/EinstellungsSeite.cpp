#include "EinstellungsSeite.h"

#include "ui_EinstellungsSeite.h"

#include "FrmFarbstreifen.h"

#include "core/Einstellungen.h"
#include "core/Hilfeschalter.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");
const QString Tools = QStringLiteral("Tools");

// Small flags drawn here rather than shipped as pictures.
QIcon flagge(bool deutsch)
{
    QPixmap bild(24, 14);
    QPainter p(&bild);
    const QRect r = bild.rect();
    if (deutsch) {
        const int h = r.height() / 3;
        p.fillRect(0, 0, r.width(), h, Qt::black);
        p.fillRect(0, h, r.width(), h, QColor(0xDD, 0x00, 0x00));
        p.fillRect(0, 2 * h, r.width(), r.height() - 2 * h, QColor(0xFF, 0xCE, 0x00));
        return QIcon(bild);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(0x01, 0x21, 0x69));
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), 1.5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    const QPoint mitte = r.center();
    p.fillRect(mitte.x() - 3, 0, 7, r.height(), Qt::white);
    p.fillRect(0, mitte.y() - 3, r.width(), 7, Qt::white);
    p.fillRect(mitte.x() - 1, 0, 3, r.height(), QColor(0xC8, 0x10, 0x2E));
    p.fillRect(0, mitte.y() - 1, r.width(), 3, QColor(0xC8, 0x10, 0x2E));
    return QIcon(bild);
}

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

    m_ui->cmbLanguage->addItem(flagge(true), QStringLiteral("Deutsch"));
    m_ui->cmbLanguage->addItem(flagge(false), QStringLiteral("Englisch"));
    m_ui->cmbLanguage->setCurrentIndex(std::clamp(e.zahl(UrlaubPfad, QStringLiteral("Language"), 0), 0, 1));
    m_ui->cmbLanguage_Ein->setChecked(hilfeschalter::an(e));
    m_ui->cmbLanguage->setEnabled(m_ui->cmbLanguage_Ein->isChecked());
    connect(m_ui->cmbLanguage_Ein, &QCheckBox::toggled, this, &EinstellungsSeite::hilfeSchalten);
    connect(m_ui->cmbLanguage, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Language"), index);
        m_ui->cmbLanguage->setEnabled(m_ui->cmbLanguage_Ein->isChecked());
        m_k.fenster.einstellungGeaendert(UrlaubPfad, QStringLiteral("Language"));
    });
    connect(m_ui->cmd_Einstellung_Farbverlauf, &QPushButton::clicked, this, &EinstellungsSeite::FarbstreifenStyling);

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

void EinstellungsSeite::hilfeSchalten(bool an)
{
    m_ui->cmbLanguage->setEnabled(an);
    m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Hilfe_Ein"), an ? 1 : 0);
    m_k.fenster.einstellungGeaendert(UrlaubPfad, QStringLiteral("Hilfe_Ein"));
}

void EinstellungsSeite::einstellungGeaendert(const QString& abschnitt, const QString& schluessel)
{
    // The menu entry "Hilfefenster" switched the help: the switch here shows the same state.
    if (abschnitt == UrlaubPfad && schluessel == QStringLiteral("Hilfe_Ein")) {
        const bool an = hilfeschalter::an(m_k.einstellungen);
        const QSignalBlocker sperre(m_ui->cmbLanguage_Ein);
        m_ui->cmbLanguage_Ein->setChecked(an);
        m_ui->cmbLanguage->setEnabled(an);
    }
}

void EinstellungsSeite::FarbstreifenStyling()
{
    FrmFarbstreifen dialog(m_k, this);
    m_k.dialoge.zeigen(dialog);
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
