#include "NamensListe.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

NamensListe::NamensListe(int namensBreiteTwips, QWidget* eltern)
    : QComboBox(eltern), m_modell(new QStandardItemModel(0, 1, this)), m_namensBreite(namensBreiteTwips / 15)
{
    auto* ansicht = new QTreeView(this);
    ansicht->setRootIsDecorated(false);
    ansicht->setHeaderHidden(true);
    ansicht->setAllColumnsShowFocus(true);
    setModel(m_modell);
    setView(ansicht);
    setModelColumn(0);
    setMinimumContentsLength(20);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void NamensListe::leeren()
{
    m_modell->removeRows(0, m_modell->rowCount());
}

void NamensListe::setZweiSpalten(bool zweiSpalten)
{
    m_zweiSpalten = zweiSpalten;
    m_modell->setColumnCount(zweiSpalten ? 2 : 1);
    auto* ansicht = qobject_cast<QTreeView*>(view());
    if (zweiSpalten) {
        m_modell->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Abteilung")});
        ansicht->setHeaderHidden(false);
        ansicht->setColumnWidth(0, m_namensBreite);
        ansicht->setColumnWidth(1, 500 / 15);
        ansicht->header()->setStretchLastSection(true);
        ansicht->setMinimumWidth(m_namensBreite + 120);
    } else {
        ansicht->setHeaderHidden(true);
    }
}

void NamensListe::hinzufuegen(const QString& name, const QString& zweite)
{
    QList<QStandardItem*> zeile{new QStandardItem(name)};
    if (m_zweiSpalten)
        zeile << new QStandardItem(zweite);
    m_modell->appendRow(zeile);
}

void NamensListe::sortieren(int spalte)
{
    if (spalte < m_modell->columnCount())
        m_modell->sort(spalte);
}

QString NamensListe::zweiteSpalte(int zeile) const
{
    if (!m_zweiSpalten)
        return {};
    const QStandardItem* item = m_modell->item(zeile, 1);
    return item ? item->text() : QString();
}
