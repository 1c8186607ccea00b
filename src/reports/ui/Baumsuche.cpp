#include "Baumsuche.h"

#include "core/ui/Dialoge.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace Baumsuche {

namespace {

// A node without a check box (the note of an empty address book) does not get one.
void markieren(QTreeWidgetItem& knoten, Qt::CheckState zustand)
{
    if (knoten.data(0, Qt::CheckStateRole).isValid())
        knoten.setCheckState(0, zustand);
}

} // namespace

void Suchen(QTreeWidget& baum, QString& begriff, Dialoge& dialoge)
{
    if (baum.topLevelItemCount() == 0) {
        dialoge.meldung(Dialoge::Symbol::Ohne, {}, QStringLiteral("Übersicht enthält keine Daten."));
        return;
    }
    begriff = dialoge.eingabe(QStringLiteral("Such"), QStringLiteral("Geben Sie den Suchbegriff ein..."), begriff)
                  .value_or(QString());
    if (begriff.trimmed().isEmpty())
        return;

    int treffer = 0;
    {
        // The page would pass the states on to the children.
        const QSignalBlocker still(&baum);
        baum.setUpdatesEnabled(false);
        baum.collapseAll();
        for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
            markieren(**it, Qt::Unchecked);
            (*it)->setForeground(0, Qt::black);
        }
        QTreeWidgetItem* letzter = nullptr;
        for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
            QTreeWidgetItem* knoten = *it;
            if (!knoten->text(0).contains(begriff, Qt::CaseInsensitive))
                continue;
            knoten->setForeground(0, Qt::red);
            markieren(*knoten, Qt::Checked);
            for (QTreeWidgetItem* oben = knoten->parent(); oben; oben = oben->parent())
                oben->setExpanded(true);
            letzter = knoten;
            ++treffer;
        }
        // The nodes opened above the matches: their persons and groups.
        for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
            if ((*it)->isExpanded())
                markieren(**it, Qt::Checked);
        }
        baum.setUpdatesEnabled(true);
        // Each match is made visible in turn; the view stays at the last.
        if (letzter)
            baum.scrollToItem(letzter);
    }

    if (treffer > 0) {
        dialoge.meldung(Dialoge::Symbol::Information, {},
                        QStringLiteral("Mit dem Suchbegriff \"") + begriff + QStringLiteral("\" wurden ") +
                            QString::number(treffer) + QStringLiteral(" Übereinstimmungen gefunden."));
    } else {
        dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Suche erfolglos."));
    }
}

} // namespace Baumsuche
