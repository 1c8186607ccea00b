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

// Changes to many nodes at once: the page does not hear of them (it would pass states on to children), and the
// view lays itself out once at the end instead of looking up every changed node (tens of thousands in a large
// address book). A view whose root is set anew waits with its layout until it is next needed.
class Sammelaenderung
{
public:
    explicit Sammelaenderung(QTreeWidget& baum) : m_baum(baum), m_still(&baum)
    {
        m_baum.setUpdatesEnabled(false);
        m_baum.setRootIndex(m_baum.rootIndex());
    }
    ~Sammelaenderung() { m_baum.setUpdatesEnabled(true); }
    Sammelaenderung(const Sammelaenderung&) = delete;
    Sammelaenderung& operator=(const Sammelaenderung&) = delete;

private:
    QTreeWidget& m_baum;
    const QSignalBlocker m_still;
};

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
    QTreeWidgetItem* letzter = nullptr;
    {
        baum.collapseAll();
        Sammelaenderung sammeln(baum);
        for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
            markieren(**it, Qt::Unchecked);
            (*it)->setForeground(0, Qt::black);
        }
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
    }
    // Each match is made visible in turn; the view stays at the last.
    if (letzter)
        baum.scrollToItem(letzter);

    if (treffer > 0) {
        dialoge.meldung(Dialoge::Symbol::Information, {},
                        QStringLiteral("Mit dem Suchbegriff \"") + begriff + QStringLiteral("\" wurden ") +
                            QString::number(treffer) + QStringLiteral(" Übereinstimmungen gefunden."));
    } else {
        dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Suche erfolglos."));
    }
}

void AlleMarkieren(QTreeWidget& baum, Qt::CheckState zustand)
{
    Sammelaenderung sammeln(baum);
    for (QTreeWidgetItemIterator it(&baum); *it; ++it)
        markieren(**it, zustand);
}

} // namespace Baumsuche
