#include "GesamtuebersichtSeite.h"

#include "ui_GesamtuebersichtSeite.h"

#include "Baumsuche.h"
#include "SettingUebersicht.h"
#include "Symbole.h"
#include "UebersichtDrucken.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Sanduhr.h"
#include "reports/Jahresuebersicht.h"
#include "reports/Personenbaum.h"

#include <QDir>
#include <QScrollBar>
#include <QTextCursor>
#include <QTreeWidgetItemIterator>

namespace {

const QString Tools = QStringLiteral("Tools");
const QString UrlaubPfad = QStringLiteral("UrlaubPfad");
constexpr int SymbolRolle = Qt::UserRole + 1;

} // namespace

GesamtuebersichtSeite::GesamtuebersichtSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::GesamtuebersichtSeite)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    Einstellungen& e = m_k.einstellungen;

    const Uebersicht::Optionen optionen = Uebersicht::OptionenLesen(e);
    for (int i = 0; i < Uebersicht::AnzahlOptionen; ++i) {
        QCheckBox* option = findChild<QCheckBox*>(QStringLiteral("Check_GesamtÜbersicht(%1)").arg(i));
        m_optionen[static_cast<std::size_t>(i)] = option;
        option->setChecked(optionen[static_cast<std::size_t>(i)]);
        option->setToolTip(QStringLiteral("zeigt ") + Uebersicht::OptionsTexte()[static_cast<std::size_t>(i)] +
                           QStringLiteral(" in der Übersicht nach Aktualisieren an"));
        connect(option, &QCheckBox::toggled, this,
                [this, i](bool an) { Uebersicht::OptionSpeichern(m_k.einstellungen, i, an); });
    }

    QFont fest(QStringLiteral("Courier New"));
    fest.setStyleHint(QFont::TypeWriter);
    fest.setFixedPitch(true);
    fest.setPointSize(8);
    m_ui->List_Gesamtübersicht->setFont(fest);
    m_ui->List_Gesamtübersicht->document()->setDefaultFont(fest);

    auto* baum = m_ui->TreeView_EinzelÜbersicht;
    connect(baum, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* knoten, int) { knotenGeaendert(knoten); });
    connect(baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) {
        QStringList pfad;
        for (QTreeWidgetItem* k = knoten; k; k = k->parent())
            pfad.prepend(k->text(0));
        m_k.fenster.HinweisZeigen(pfad.join(QDir::separator()));
    });
    m_ui->Check_ImageÜbersichtSolo->setChecked(
        e.schalter(UrlaubPfad, QStringLiteral("Check_ImageÜbersichtSolo"), false));
    connect(m_ui->Check_ImageÜbersichtSolo, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Check_ImageÜbersichtSolo"), an ? 1 : 0);
        symboleZeigen();
    });

    connect(m_ui->cmd_Auswerten_4, &QPushButton::clicked, this, &GesamtuebersichtSeite::AuswertenAktualisieren);
    connect(m_ui->cmd_ÜbersichtÄndern, &QPushButton::clicked, this, &GesamtuebersichtSeite::UebersichtAendern);
    connect(m_ui->cmd_Markieren, &QPushButton::clicked, this, &GesamtuebersichtSeite::Markieren);
    connect(m_ui->cmd_Drucken1, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_ui->cmd_AlsPdf1, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(m_ui->cmd_SuchenFilter_0_, &QPushButton::clicked, this, &GesamtuebersichtSeite::Suchen);

    // The tree's year is the stored one as well, so that the heading names the year it shows.
    const Uebersicht::Einstellung s = Uebersicht::Einstellung::lesen(e, m_k.uhr.heute());
    UebersichtArtAnwenden(s.art, s.jahr, s.monat, s.monatBis);
}

GesamtuebersichtSeite::~GesamtuebersichtSeite() = default;

void GesamtuebersichtSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_ui->cmd_Auswerten_4->setEnabled(stand.frei(QStringLiteral("Auswerten / Aktualisieren")));
    const bool drucken = stand.frei(QStringLiteral("Auswertung Drucken"));
    m_ui->cmd_Drucken1->setEnabled(drucken);
    m_ui->cmd_AlsPdf1->setEnabled(drucken);
}

void GesamtuebersichtSeite::zuruecksetzen()
{
    m_ui->cmd_Auswerten_4->setEnabled(false);
    m_ui->cmd_Drucken1->setEnabled(false);
    m_ui->cmd_AlsPdf1->setEnabled(false);
    leeren();
}

void GesamtuebersichtSeite::leeren()
{
    m_ui->TreeView_EinzelÜbersicht->clear();
    m_ui->List_Gesamtübersicht->clear();
}

void GesamtuebersichtSeite::UebersichtArtAnwenden(int art, int jahr, int monat, int monatBis)
{
    m_art = art;
    titelSetzen(Uebersicht::Ueberschrift(art, jahr, monat, monatBis));
    const bool baum = art == Uebersicht::Baum;
    m_ui->TreeView_EinzelÜbersicht->setVisible(baum);
    m_ui->List_Gesamtübersicht->setVisible(!baum);
    m_ui->List_Gesamtübersicht->setToolTip(art == Uebersicht::Resturlaub
                                               ? QStringLiteral("Gesamtübersicht Resturlaub")
                                               : QStringLiteral("Gesamtübersicht eines oder mehrere Monate"));
    m_ui->cmd_Markieren->setVisible(baum);
    m_ui->cmd_SuchenFilter_0_->setVisible(baum);
    m_ui->Check_ImageÜbersichtSolo->setEnabled(baum);
    using namespace Uebersicht;
    if (art == Resturlaub) {
        for (QCheckBox* o : m_optionen)
            o->setEnabled(false);
        return;
    }
    // What only the tree shows, and what only the year overview shows.
    for (int i : {Termine, RoteListe, Ueberstunden, Urlaubsanspruch})
        m_optionen[static_cast<std::size_t>(i)]->setEnabled(baum);
    for (int i : {ArbeitsfreieTage, Feiertage})
        m_optionen[static_cast<std::size_t>(i)]->setEnabled(!baum);
}

void GesamtuebersichtSeite::UebersichtAendern()
{
    SettingUebersicht dialog(m_k.einstellungen, m_k.dialoge, m_k.uhr.heute(), this);
    if (m_k.dialoge.zeigen(dialog) != QDialog::Accepted)
        return;
    const Uebersicht::Einstellung e = dialog.einstellung();
    for (QCheckBox* o : m_optionen)
        o->setEnabled(true);
    UebersichtArtAnwenden(e.art, e.jahr, e.monat, e.monatBis);
    leeren();
}

void GesamtuebersichtSeite::AuswertenAktualisieren()
{
    Sanduhr sanduhr;
    const Uebersicht::Einstellung e = Uebersicht::Einstellung::lesen(m_k.einstellungen, m_k.uhr.heute());
    Uebersicht::Optionen optionen{};
    for (std::size_t i = 0; i < optionen.size(); ++i)
        optionen[i] = m_optionen[i]->isChecked();
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (e.art == Uebersicht::Baum) {
        m_ui->TreeView_EinzelÜbersicht->setFocus();
        m_ui->TreeView_EinzelÜbersicht->clear();
        if (!m_k.fenster.VerbindungAuffrischen())
            return;
        const Personenbaum::Baum baum = Personenbaum::BaumErstellen(m_k.zugriff, e.jahr, optionen);
        m_k.zugriff.DatenbankSchliessen();
        baumZeigen(baum);
        if (!baum.ok) {
            m_k.dialoge.meldung(Dialoge::Symbol::Fehler, QStringLiteral("Fehler"),
                                QStringLiteral("Auswertung ist möglicherweise fehlerhaft.\n\n") +
                                    m_k.zugriff.Fehlerbeschreibung());
        }
        return;
    }
    m_ui->List_Gesamtübersicht->clear();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const Dokument dokument = e.art == Uebersicht::Tabelle
                                  ? Jahresuebersicht::JahresUebersichtErstellen(m_k.zugriff, e, optionen)
                                  : Jahresuebersicht::ResturlaubListeErstellen(m_k.zugriff, e);
    m_k.zugriff.DatenbankSchliessen();
    dokumentZeigen(dokument);
}

void GesamtuebersichtSeite::dokumentZeigen(const Dokument& dokument)
{
    QTextEdit* ansicht = m_ui->List_Gesamtübersicht;
    dokumentSetzen(*ansicht->document(), dokument, ansicht->font());
    // The start of the text in view.
    ansicht->moveCursor(QTextCursor::Start);
    ansicht->horizontalScrollBar()->setValue(0);
}

void GesamtuebersichtSeite::baumZeigen(const Personenbaum::Baum& baum)
{
    QTreeWidget* ansicht = m_ui->TreeView_EinzelÜbersicht;
    const QSignalBlocker still(ansicht);
    ansicht->clear();
    std::vector<QTreeWidgetItem*> knoten;
    knoten.reserve(baum.knoten.size());
    for (const Personenbaum::Knoten& k : baum.knoten) {
        auto* item = k.eltern < 0 ? new QTreeWidgetItem(ansicht)
                                  : new QTreeWidgetItem(knoten[static_cast<std::size_t>(k.eltern)]);
        item->setText(0, k.text);
        item->setData(0, Qt::UserRole, k.schluessel);
        item->setData(0, SymbolRolle, k.symbol);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, k.markiert ? Qt::Checked : Qt::Unchecked);
        knoten.push_back(item);
    }
    symboleZeigen();
}

void GesamtuebersichtSeite::symboleZeigen()
{
    const bool zeigen = m_ui->Check_ImageÜbersichtSolo->isChecked();
    QTreeWidget* ansicht = m_ui->TreeView_EinzelÜbersicht;
    const QSignalBlocker still(ansicht);
    for (QTreeWidgetItemIterator it(ansicht); *it; ++it)
        (*it)->setIcon(0, zeigen ? symbole::symbol((*it)->data(0, SymbolRolle).toInt()) : QIcon());
}

void GesamtuebersichtSeite::knotenGeaendert(QTreeWidgetItem* knoten)
{
    // A node's direct children follow its check box.
    const Qt::CheckState zustand = knoten->checkState(0);
    const QSignalBlocker still(m_ui->TreeView_EinzelÜbersicht);
    for (int i = 0; i < knoten->childCount(); ++i)
        knoten->child(i)->setCheckState(0, zustand);
}

void GesamtuebersichtSeite::Markieren()
{
    Baumsuche::AlleMarkieren(*m_ui->TreeView_EinzelÜbersicht, m_markierenSetzt ? Qt::Checked : Qt::Unchecked);
    m_markierenSetzt = !m_markierenSetzt;
}

void GesamtuebersichtSeite::Drucken(bool alsPdf)
{
    const QString leer = QStringLiteral("Übersicht enthält keine Daten.");
    if (m_art == Uebersicht::Baum) {
        QTreeWidget* baum = m_ui->TreeView_EinzelÜbersicht;
        if (baum->topLevelItemCount() == 0) {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, leer);
            return;
        }
        std::vector<Druckknoten> knoten;
        for (QTreeWidgetItemIterator it(baum); *it; ++it)
            knoten.push_back(
                {(*it)->data(0, Qt::UserRole).toString(), (*it)->text(0), (*it)->checkState(0) == Qt::Checked});
        UebersichtDrucken dialog(m_k, std::move(knoten), this);
        m_k.dialoge.zeigen(dialog);
        return;
    }
    QTextEdit* ansicht = m_ui->List_Gesamtübersicht;
    if (ansicht->document()->isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, leer);
        return;
    }
    Textseiten seiten(*ansicht->document());
    const QTextCursor auswahl = ansicht->textCursor();
    if (auswahl.hasSelection())
        seiten.auswahlSetzen(auswahl.selection());
    Druckauftrag auftrag(m_k.dialoge, titel().trimmed());
    const druck::Ergebnis ergebnis =
        alsPdf ? auftrag.alsPdf(seiten) : auftrag.mitDialog(seiten, auswahl.hasSelection());
    druck::melden(m_k.dialoge, ergebnis);
}

void GesamtuebersichtSeite::Suchen()
{
    Baumsuche::Suchen(*m_ui->TreeView_EinzelÜbersicht, m_suchbegriff, m_k.dialoge);
}
