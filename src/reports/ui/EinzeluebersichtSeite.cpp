#include "EinzeluebersichtSeite.h"

#include "ui_EinzeluebersichtSeite.h"

#include "Jahresgitterdruck.h"
#include "Symbole.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/KlickLabel.h"
#include "core/ui/NamensListe.h"
#include "reports/Einzelauswertung.h"

#include <QGuiApplication>
#include <QPrinter>

#include <algorithm>

namespace {

const QString Tools = QStringLiteral("Tools");
const QString Einstellung = QStringLiteral("Einstellung");
const QString Color = QStringLiteral("Color");

// The hourglass while an evaluation runs.
struct Sanduhr
{
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { zurueck(); }
    void zurueck()
    {
        if (m_an)
            QGuiApplication::restoreOverrideCursor();
        m_an = false;
    }
    bool m_an = true;
};

} // namespace

EinzeluebersichtSeite::EinzeluebersichtSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::EinzeluebersichtSeite), m_gitter(kontext.uhr.heute().year())
{
    // At the window's smallest size the whole page fits: the grid's own scroll bar is the page's only one.
    m_ui->setupUi(this);
    layout()->setContentsMargins(2, 2, 2, 2);
    formular::namenAnpassen(this);
    Einstellungen& e = m_k.einstellungen;

    m_name = namensListe(QStringLiteral("Name_EinzelübersichtJahr"), 1500);
    m_name->setMinimumContentsLength(12);
    m_ui->namenPlatz->addWidget(m_name);

    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        m_ui->Combo_Jahr_0_->addItem(QString::number(j));
    m_ui->Combo_Jahr_0_->setCurrentText(QString::number(jahr));
    for (const Einzelauswertung::Antragsart& art : Einzelauswertung::Antragsarten())
        m_ui->Combo_AuswertungArt->addItem(symbole::symbol(art.symbol), art.text);
    m_ui->Combo_AuswertungArt->setCurrentIndex(0);
    // The lists give way, the command keeps its whole caption.
    m_ui->Combo_AuswertungArt->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui->Combo_AuswertungArt->setMinimumContentsLength(10);
    m_ui->cmd_Auswerten_3->setMinimumWidth(m_ui->cmd_Auswerten_3->sizeHint().width());

    m_ui->MSFlexGrid_Übersicht->setGitter(&m_gitter);
    connect(m_ui->MSFlexGrid_Übersicht, &Jahresgitteransicht::zelleGeklickt, this,
            &EinzeluebersichtSeite::TagInfoZeigen);

    m_legende = {m_ui->LegendeColor_0_, m_ui->LegendeColor_1_, m_ui->LegendeColor_2_, m_ui->LegendeColor_3_,
                 m_ui->LegendeColor_4_, m_ui->LegendeColor_5_, m_ui->LegendeColor_6_};
    for (std::size_t i = 0; i < m_legende.size(); ++i) {
        KlickLabel* feld = m_legende[i];
        feld->setFixedSize(14, 14);
        feld->setToolTip(QStringLiteral("Farblegende (klicken um zu ändern)"));
        feld->setCursor(Qt::PointingHandCursor);
        connect(feld, &KlickLabel::geklickt, this, [this, i] { LegendeAendern(static_cast<int>(i)); });
    }
    legendeLaden();

    m_ui->Check_MSFlexGrid->setChecked(e.schalter(Einstellung, QStringLiteral("Check_MSFlexGrid"), false));
    m_ui->MSFlexGrid_Übersicht->setGitternetz(m_ui->Check_MSFlexGrid->isChecked());
    connect(m_ui->Check_MSFlexGrid, &QCheckBox::toggled, this, [this](bool an) {
        m_ui->MSFlexGrid_Übersicht->setGitternetz(an);
        m_k.einstellungen.schreiben(Einstellung, QStringLiteral("Check_MSFlexGrid"), an ? 1 : 0);
    });
    m_ui->Check_Ü2_Feiertage->setChecked(e.schalter(Tools, QStringLiteral("Check_Ü2_Feiertage"), true));
    connect(m_ui->Check_Ü2_Feiertage, &QCheckBox::toggled, this,
            [this](bool an) { m_k.einstellungen.schreiben(Tools, QStringLiteral("Check_Ü2_Feiertage"), an ? 1 : 0); });

    const bool antrag = e.zahl(Tools, QStringLiteral("Option_AuswertungArt"), 0) == 1;
    m_ui->Option_AuswertungArt_1_->setChecked(antrag);
    m_ui->Option_AuswertungArt_0_->setChecked(!antrag);
    artAnwenden(antrag);
    connect(m_ui->Option_AuswertungArt_1_, &QRadioButton::toggled, this, [this](bool an) {
        artAnwenden(an);
        m_k.einstellungen.schreiben(Tools, QStringLiteral("Option_AuswertungArt"), an ? 1 : 0);
    });
    connect(m_ui->cmd_Auswerten_3, &QPushButton::clicked, this, &EinzeluebersichtSeite::Auswerten);
    connect(m_ui->cmd_Drucken3, &QPushButton::clicked, this, [this] { AuswertungDrucken(); });
    connect(m_ui->cmd_AlsPdf3, &QPushButton::clicked, this, [this] { AuswertungDrucken(true); });
}

EinzeluebersichtSeite::~EinzeluebersichtSeite() = default;

void EinzeluebersichtSeite::artAnwenden(bool antrag)
{
    m_ui->Combo_AuswertungArt->setEnabled(antrag);
    m_name->setEnabled(!antrag);
    m_ui->Check_Ü2_Feiertage->setVisible(!antrag);
    m_ui->ImageNoArbeitstag->setVisible(!antrag);
}

void EinzeluebersichtSeite::legendeLaden()
{
    const Auswertung::Legende farben = Auswertung::LegendeLesen(m_k.einstellungen);
    for (std::size_t i = 0; i < m_legende.size(); ++i) {
        m_legende[i]->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid gray;").arg(farben::ausWert(farben[i]).name()));
        m_legende[i]->setProperty("farbe", farben[i]);
    }
}

void EinzeluebersichtSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_ui->cmd_Auswerten_3->setEnabled(stand.frei(QStringLiteral("Auswerten")));
    m_ui->cmd_Drucken3->setEnabled(stand.frei(QStringLiteral("Auswertung Drucken")));
    m_ui->cmd_AlsPdf3->setEnabled(stand.frei(QStringLiteral("Auswertung Drucken")));
}

void EinzeluebersichtSeite::zuruecksetzen()
{
    m_ui->cmd_Auswerten_3->setEnabled(false);
    m_ui->cmd_Drucken3->setEnabled(false);
    m_ui->cmd_AlsPdf3->setEnabled(false);
    m_gitter.NotizenLeeren();
    m_gitter.GitterVorbereiten(m_ui->Combo_Jahr_0_->currentText().toInt());
    gitterZeigen();
}

void EinzeluebersichtSeite::einstellungGeaendert(const QString& abschnitt, const QString&)
{
    if (abschnitt == Color)
        legendeLaden();
}

void EinzeluebersichtSeite::gitterZeigen()
{
    m_ui->txt_ÜbersichtFür->setText(m_gitter.beschriftung);
    m_ui->MSFlexGrid_Übersicht->viewport()->update();
}

void EinzeluebersichtSeite::Auswerten()
{
    const bool antrag = m_ui->Option_AuswertungArt_1_->isChecked();
    if (!antrag && m_name->currentIndex() < 0) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Wählen Sie erst einen Namen aus."));
        return;
    }
    Sanduhr sanduhr;
    const int jahr = m_ui->Combo_Jahr_0_->currentText().toInt();
    const Auswertung::Legende legende = Auswertung::LegendeLesen(m_k.einstellungen);
    m_k.zugriff.FehlerbeschreibungLeeren();
    // A refused connection has been shown; the evaluation then finds the file closed and fails.
    m_k.fenster.VerbindungAuffrischen();
    Einzelauswertung::Ergebnis ergebnis;
    if (antrag) {
        ergebnis = Einzelauswertung::Antragsauswertung(
            m_k.zugriff, m_gitter, std::max(0, m_ui->Combo_AuswertungArt->currentIndex()), jahr, legende,
            m_k.einstellungen.schalter(Tools, QStringLiteral("Check_NoWorking"), true));
    } else {
        ergebnis = Einzelauswertung::Personauswertung(m_k.zugriff, m_gitter, m_name->currentText(), jahr, legende,
                                                      m_ui->Check_Ü2_Feiertage->isChecked());
    }
    m_k.zugriff.DatenbankSchliessen();
    gitterZeigen();
    sanduhr.zurueck();
    if (ergebnis == Einzelauswertung::Ergebnis::NichtGefunden)
        m_k.fenster.MeldeNichtGefunden();
    if (ergebnis != Einzelauswertung::Ergebnis::Ok)
        m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {},
                            QStringLiteral("Bei der Auswertung ist ein fehler aufgetreten!"));
}

void EinzeluebersichtSeite::TagInfoZeigen(int monat, int tag)
{
    const std::optional<Jahresgitter::Info> info = m_gitter.TagInfo(monat, tag);
    if (!info)
        return;
    // The note's lines begin with a carriage return; the message box breaks lines at line feeds.
    QString text = info->text;
    text.replace(u'\r', u'\n');
    m_k.dialoge.meldung(Dialoge::Symbol::Information, info->titel, text);
}

void EinzeluebersichtSeite::LegendeAendern(int index)
{
    const qint64 bisher = m_legende[static_cast<std::size_t>(index)]->property("farbe").toLongLong();
    const std::optional<QColor> farbe = m_k.dialoge.farbe(farben::ausWert(bisher));
    if (!farbe)
        return;
    // White is the colour of a free day.
    if (farben::zuWert(*farbe) == Jahresgitter::Weiss) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Weis, ist eine Reservierte Farbe und kann nicht verwendet werden."));
        return;
    }
    Auswertung::LegendenfarbeSpeichern(m_k.einstellungen, index, farben::zuWert(*farbe));
    legendeLaden();
    m_k.fenster.einstellungGeaendert(Color, QStringLiteral("Legende%1").arg(index));
}

void EinzeluebersichtSeite::AuswertungDrucken(bool alsPdf)
{
    if (!alsPdf && m_k.dialoge.meldung(Dialoge::Symbol::Frage, {}, QStringLiteral("Übersicht jetzt drucken?"),
                                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Jahresgitterdruck seite;
    seite.uebernehmen(m_gitter, Auswertung::LegendeLesen(m_k.einstellungen), m_ui->txt_ÜbersichtFür->text(),
                      m_ui->Check_MSFlexGrid->isChecked());
    // The page is wider than high; across the sheet it can be printed larger than on screen.
    Widgetseiten seiten(seite, 1, {}, 160);
    Druckauftrag auftrag(m_k.dialoge, seite.windowTitle());
    auftrag.drucker().setPageOrientation(QPageLayout::Landscape);
    const druck::Ergebnis ergebnis = alsPdf ? auftrag.alsPdf(seiten) : auftrag.standard(seiten);
    if (ergebnis.stand == druck::Ergebnis::Fehlerhaft)
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {}, ergebnis.fehler);
}
