#include "Namensmodell.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

// Sort keys are computed once per text; comparing them is a byte comparison, not a collation each time.
std::vector<QCollatorSortKey> schluessel(const QCollator& collator, const std::vector<const QString*>& texte)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texte.size());
    for (const QString* t : texte)
        keys.push_back(collator.sortKey(*t));
    return keys;
}

std::vector<int> reihenfolge(const std::vector<QCollatorSortKey>& keys)
{
    std::vector<int> ordnung(keys.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    return ordnung;
}

} // namespace

Namensmodell::Namensmodell(QObject* eltern) : QAbstractTableModel(eltern) {}

void Namensmodell::setzen(const std::vector<PersonEintrag>& personen, bool zweiSpalten, int auswahl)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);

    std::vector<const QString*> namen;
    namen.reserve(personen.size());
    for (const PersonEintrag& p : personen)
        namen.push_back(&p.name);
    // Equal names keep file order: the first record of a name stays first.
    const std::vector<int> nachName = reihenfolge(schluessel(collator, namen));

    std::vector<Zeile> zeilen;
    zeilen.reserve(personen.size());
    for (int i : nachName) {
        const PersonEintrag& p = personen[static_cast<std::size_t>(i)];
        zeilen.push_back({p.name, zweiSpalten ? p.zweiteSpalte(auswahl) : QString(), p.satz, 0});
    }
    if (zweiSpalten) {
        std::vector<const QString*> zweite;
        zweite.reserve(zeilen.size());
        for (const Zeile& z : zeilen)
            zweite.push_back(&z.zweite);
        // Stable over the order by name: equal second columns stand by name.
        const std::vector<int> nachZweiter = reihenfolge(schluessel(collator, zweite));
        for (std::size_t rang = 0; rang < nachZweiter.size(); ++rang)
            zeilen[static_cast<std::size_t>(nachZweiter[rang])].zweitRang = static_cast<int>(rang);
    }

    beginResetModel();
    m_zeilen = std::move(zeilen);
    m_zweiSpalten = zweiSpalten;
    endResetModel();
}

void Namensmodell::leeren()
{
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.shrink_to_fit();
    endResetModel();
}

void Namensmodell::setSortSpalte(int spalte)
{
    spalte = spalte == 1 ? 1 : 0;
    if (spalte == m_sortSpalte)
        return;
    m_sortSpalte = spalte;
    emit sortSpalteGeaendert(spalte);
}

QStringList Namensmodell::namen() const
{
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(m_zeilen.size()));
    for (const Zeile& z : m_zeilen)
        liste << z.name;
    return liste;
}

int Namensmodell::zeileVon(const QString& name) const
{
    for (std::size_t i = 0; i < m_zeilen.size(); ++i) {
        if (m_zeilen[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

int Namensmodell::rowCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int Namensmodell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : (m_zweiSpalten ? 2 : 1);
}

QVariant Namensmodell::data(const QModelIndex& index, int rolle) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Zeile& z = m_zeilen[static_cast<std::size_t>(index.row())];
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == 0 ? z.name : z.zweite;
    case SatzRolle:
        return z.satz;
    case NamensRangRolle:
        return index.row();
    case ZweitRangRolle:
        return z.zweitRang;
    default:
        return {};
    }
}

QVariant Namensmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole)
        return {};
    if (abschnitt == 0)
        return QStringLiteral("Name");
    if (abschnitt == 1 && m_zweiSpalten)
        return QStringLiteral("Abteilung");
    return {};
}
