#include "AdressbuchSeite.h"

#include "ui_AdressbuchSeite.h"

#include "Baumsuche.h"
#include "core/DatenZugriff.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Sanduhr.h"
#include "reports/Adressbuch.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyle>
#include <QTextDocument>
#include <QTreeWidgetItemIterator>

AdressbuchSeite::AdressbuchSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::AdressbuchSeite)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_ui->cmd_AdressMarkieren->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    auto* baum = m_ui->ListView_Adressbuch;
    connect(baum, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* knoten, int) { knotenGeaendert(knoten); });
    connect(baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) { pfadZeigen(knoten); });

    connect(m_ui->cmd_AuswertenAdressbuch, &QPushButton::clicked, this, &AdressbuchSeite::AdressbuchErstellen);
    connect(m_ui->cmd_DruckenAdressbuch, &QPushButton::clicked, this, [this] { AuswahlDrucken(); });
    connect(m_ui->cmd_AdressbuchAlsPdf, &QPushButton::clicked, this, [this] { AuswahlDrucken(true); });
    connect(m_ui->cmd_AdressMarkieren, &QPushButton::clicked, this, &AdressbuchSeite::Markieren);
    connect(m_ui->cmd_SuchenFilter_1_, &QPushButton::clicked, this, &AdressbuchSeite::Suchen);
}

AdressbuchSeite::~AdressbuchSeite() = default;

void AdressbuchSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_ui->cmd_AuswertenAdressbuch->setEnabled(stand.frei(QStringLiteral("Adressbuch Aktualisieren")));
    const bool drucken = stand.frei(QStringLiteral("Adressbuch Auswahl drucken"));
    m_ui->cmd_DruckenAdressbuch->setEnabled(drucken);
    m_ui->cmd_AdressbuchAlsPdf->setEnabled(drucken);
}

void AdressbuchSeite::zuruecksetzen()
{
    m_ui->cmd_AuswertenAdressbuch->setEnabled(false);
    m_ui->cmd_DruckenAdressbuch->setEnabled(false);
    m_ui->cmd_AdressbuchAlsPdf->setEnabled(false);
    m_ui->ListView_Adressbuch->clear();
}

void AdressbuchSeite::AdressbuchErstellen()
{
    QTreeWidget* ansicht = m_ui->ListView_Adressbuch;
    ansicht->setFocus();
    ansicht->clear();
    m_k.zugriff.FehlerbeschreibungLeeren();
    std::optional<Adressbuch::Baum> baum;
    {
        Sanduhr sanduhr;
        if (!m_k.fenster.VerbindungAuffrischen())
            return;
        baum = Adressbuch::AdressbuchErstellen(m_k.zugriff);
    }
    // Refused, or a record left out.
    if (!baum || !baum->ok)
        m_k.fenster.ErgebnisMelden(false);
    if (!baum)
        return;

    const QSignalBlocker still(ansicht);
    ansicht->setUpdatesEnabled(false);
    std::vector<QTreeWidgetItem*> knoten;
    knoten.reserve(baum->knoten.size());
    for (const Adressbuch::Knoten& k : baum->knoten) {
        auto* item = k.eltern < 0 ? new QTreeWidgetItem(ansicht)
                                  : new QTreeWidgetItem(knoten[static_cast<std::size_t>(k.eltern)]);
        item->setText(0, k.text);
        item->setData(0, Qt::UserRole, k.schluessel);
        if (baum->mitMarkierung)
            item->setCheckState(0, k.markiert ? Qt::Checked : Qt::Unchecked);
        else
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        knoten.push_back(item);
    }
    ansicht->setUpdatesEnabled(true);
}

void AdressbuchSeite::AuswahlDrucken(bool alsPdf)
{
    std::vector<Druckknoten> knoten;
    for (QTreeWidgetItemIterator it(m_ui->ListView_Adressbuch); *it; ++it) {
        const QTreeWidgetItem* k = *it;
        knoten.push_back({k->data(0, Qt::UserRole).toString(), k->text(0), k->checkState(0) == Qt::Checked});
    }
    if (knoten.empty())
        return;
    QTextDocument text;
    {
        Sanduhr sanduhr;
        // Sizes, weight and colours come from the printout; the face is the program's.
        dokumentSetzen(text, Adressbuch::AuswahlDrucken(knoten), QGuiApplication::font());
    }
    Textseiten seiten(text);
    // The way to paper may ask for a file: no hourglass over that dialog.
    Druckauftrag auftrag(m_k.dialoge, QStringLiteral("Adressbuch"));
    const druck::Ergebnis ergebnis = alsPdf ? auftrag.alsPdf(seiten) : auftrag.standard(seiten);
    druck::melden(m_k.dialoge, ergebnis);
}

void AdressbuchSeite::Markieren()
{
    Baumsuche::AlleMarkieren(*m_ui->ListView_Adressbuch, m_markierenSetzt ? Qt::Checked : Qt::Unchecked);
    m_markierenSetzt = !m_markierenSetzt;
}

void AdressbuchSeite::Suchen()
{
    Baumsuche::Suchen(*m_ui->ListView_Adressbuch, m_suchbegriff, m_k.dialoge);
}

void AdressbuchSeite::knotenGeaendert(QTreeWidgetItem* knoten)
{
    // A node's direct children follow its check box; their own children keep theirs.
    const Qt::CheckState zustand = knoten->checkState(0);
    {
        const QSignalBlocker still(m_ui->ListView_Adressbuch);
        for (int i = 0; i < knoten->childCount(); ++i)
            knoten->child(i)->setCheckState(0, zustand);
    }
    pfadZeigen(knoten);
}

void AdressbuchSeite::pfadZeigen(const QTreeWidgetItem* knoten)
{
    QStringList pfad;
    for (const QTreeWidgetItem* k = knoten; k; k = k->parent())
        pfad.prepend(k->text(0));
    m_k.fenster.HinweisZeigen(pfad.join(QDir::separator()));
}
