#include "Seitenbau.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>

namespace seitenbau {

QTreeWidget* listenAnsicht(const QString& name, const std::vector<std::pair<QString, int>>& spalten)
{
    auto* ansicht = new QTreeWidget;
    ansicht->setObjectName(name);
    spaltenSetzen(ansicht, spalten);
    return ansicht;
}

void spaltenSetzen(QTreeWidget* ansicht, const std::vector<std::pair<QString, int>>& spalten)
{
    ansicht->setRootIsDecorated(false);
    ansicht->setColumnCount(static_cast<int>(spalten.size()));
    QStringList titel;
    for (const auto& s : spalten)
        titel << s.first;
    ansicht->setHeaderLabels(titel);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        ansicht->setColumnWidth(static_cast<int>(i), spalten[i].second / Twips);
}

void spaltenFuerInhalt(QTreeWidget* ansicht, std::initializer_list<int> spalten)
{
    for (int spalte : spalten) {
        const int breite = ansicht->columnWidth(spalte);
        ansicht->resizeColumnToContents(spalte);
        if (ansicht->columnWidth(spalte) < breite)
            ansicht->setColumnWidth(spalte, breite);
    }
}

QWidget* zeile(const QString& beschriftung, QWidget* feld)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(beschriftung));
    l->addWidget(feld, 1);
    return w;
}

} // namespace seitenbau
