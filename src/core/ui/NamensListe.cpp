#include "NamensListe.h"

#include <QCollator>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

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
    setCurrentIndex(-1);
}

void NamensListe::leeren()
{
    m_modell->removeRows(0, m_modell->rowCount());
}

void NamensListe::setZweiSpalten(bool zweiSpalten)
{
    zweiSpalten = zweiSpalten && !m_nurNamen;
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
    // A combo box selects its first row by itself; nothing was read for that person.
    if (count() == 1)
        setCurrentIndex(-1);
}

void NamensListe::sortieren(int spalte)
{
    if (spalte < 0 || spalte >= m_modell->columnCount())
        return;
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    const QStandardItem* gewaehlt = currentIndex() >= 0 ? m_modell->item(currentIndex(), 0) : nullptr;
    QList<QList<QStandardItem*>> zeilen;
    while (m_modell->rowCount() > 0)
        zeilen.append(m_modell->takeRow(0));
    auto text = [](const QList<QStandardItem*>& zeile, int s) {
        const QStandardItem* item = zeile.value(s);
        return item ? item->text() : QString();
    };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const auto& a, const auto& b) {
        const int c = collator.compare(text(a, spalte), text(b, spalte));
        // Equal keys keep a fixed order by name.
        return c != 0 ? c < 0 : collator.compare(text(a, 0), text(b, 0)) < 0;
    });
    int neu = -1;
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].value(0) == gewaehlt)
            neu = i;
        m_modell->appendRow(zeilen[i]);
    }
    setCurrentIndex(neu);
}

QString NamensListe::zweiteSpalte(int zeile) const
{
    if (!m_zweiSpalten)
        return {};
    const QStandardItem* item = m_modell->item(zeile, 1);
    return item ? item->text() : QString();
}
