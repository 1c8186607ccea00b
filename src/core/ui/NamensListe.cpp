#include "NamensListe.h"

#include "core/Namensmodell.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>

NamensListe::NamensListe(Namensmodell& modell, int namensBreiteTwips, QWidget* eltern)
    : QComboBox(eltern), m_modell(modell), m_auswahl(new QSortFilterProxyModel(this)),
      m_namensBreite(namensBreiteTwips / 15)
{
    m_auswahl->setSourceModel(&m_modell);
    // The model comes sorted by name; the order by the second column is a rank, compared as a number.
    m_auswahl->setSortRole(Namensmodell::ZweitRangRolle);
    auto* ansicht = new QTreeView(this);
    ansicht->setRootIsDecorated(false);
    ansicht->setHeaderHidden(true);
    ansicht->setAllColumnsShowFocus(true);
    ansicht->setUniformRowHeights(true);
    setModel(m_auswahl);
    setView(ansicht);
    setModelColumn(0);
    setMinimumContentsLength(20);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Connected after the combo box's own handlers, which choose the first row after a reset.
    connect(m_auswahl, &QAbstractItemModel::modelAboutToBeReset, this, &NamensListe::vorNeuLesen);
    connect(m_auswahl, &QAbstractItemModel::modelReset, this, &NamensListe::nachNeuLesen);
    connect(&m_modell, &Namensmodell::sortSpalteGeaendert, this, &NamensListe::sortierungAnwenden);
    ansichtEinrichten();
    sortierungAnwenden();
    setCurrentIndex(-1);
}

void NamensListe::setNurNamen(bool nurNamen)
{
    m_nurNamen = nurNamen;
    ansichtEinrichten();
    sortierungAnwenden();
}

bool NamensListe::zweiSpalten() const
{
    return m_modell.zweiSpalten() && !m_nurNamen;
}

QString NamensListe::zweiteSpalte(int zeile) const
{
    if (!zweiSpalten())
        return {};
    return m_auswahl->index(zeile, 1).data().toString();
}

int NamensListe::satz(int zeile) const
{
    return m_auswahl->index(zeile, 0).data(Namensmodell::SatzRolle).toInt();
}

void NamensListe::ansichtEinrichten()
{
    auto* ansicht = qobject_cast<QTreeView*>(view());
    if (!ansicht)
        return;
    const bool zwei = zweiSpalten();
    ansicht->setHeaderHidden(!zwei);
    if (m_modell.columnCount() > 1)
        ansicht->setColumnHidden(1, !zwei);
    if (zwei) {
        ansicht->setColumnWidth(0, m_namensBreite);
        ansicht->setColumnWidth(1, 500 / 15);
        ansicht->header()->setStretchLastSection(true);
        ansicht->setMinimumWidth(m_namensBreite + 120);
    }
}

void NamensListe::sortierungAnwenden()
{
    // Layout changes keep the chosen person chosen.
    if (zweiSpalten() && m_modell.sortSpalte() == 1)
        m_auswahl->sort(0);
    else
        m_auswahl->sort(-1);
}

void NamensListe::vorNeuLesen()
{
    if (currentIndex() < 0) {
        m_gemerkt.reset();
        return;
    }
    m_gemerkt = Gemerkt{currentText(), satz(currentIndex()), count()};
}

void NamensListe::nachNeuLesen()
{
    // The second column may have come or gone with the read, and with it the order by it.
    ansichtEinrichten();
    sortierungAnwenden();
    int zeile = -1;
    if (m_gemerkt) {
        zeile = findText(m_gemerkt->name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Not found under its name, with as many persons as before: renamed in the same record.
        if (zeile < 0 && count() == m_gemerkt->anzahl)
            zeile = findData(m_gemerkt->satz, Namensmodell::SatzRolle);
        m_gemerkt.reset();
    }
    setCurrentIndex(zeile);
}
