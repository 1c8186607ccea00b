#pragma once

#include "Personenliste.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The persons' names of the open database, one row per person, sorted by name as a German reader expects
// (case-insensitive, umlauts beside their letters, numbers by value). Every name list of the window shows this
// one model through a proxy of its own: the names are read and sorted once per load, not once per list.
//
// Column 0 is the name, column 1 (while the second column is on) the second column's text. The roles below
// let a proxy take the record number and the order by the second column without comparing any text.
class Namensmodell : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Rolle
    {
        SatzRolle = Qt::UserRole + 1, // the record number
        NamensRangRolle,              // position in the order by name (the row itself)
        ZweitRangRolle                // position in the order by the second column, names breaking ties
    };

    explicit Namensmodell(QObject* eltern = nullptr);

    // The persons of one read, in file order; `auswahl` 0..4 chooses the second column's text. One reset.
    void setzen(const std::vector<PersonEintrag>& personen, bool zweiSpalten, int auswahl);
    void leeren();

    bool zweiSpalten() const { return m_zweiSpalten; }
    // The column the lists sort by: 0 the name, 1 the second column (only while it is on).
    int sortSpalte() const { return m_zweiSpalten ? m_sortSpalte : 0; }
    void setSortSpalte(int spalte);

    const QString& name(int zeile) const { return m_zeilen[static_cast<std::size_t>(zeile)].name; }
    int satz(int zeile) const { return m_zeilen[static_cast<std::size_t>(zeile)].satz; }
    // The sorted names, for a dialog that offers them as plain texts.
    QStringList namen() const;
    // The row of the person called `name`, -1 if none.
    int zeileVon(const QString& name) const;

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

signals:
    void sortSpalteGeaendert(int spalte);

private:
    struct Zeile
    {
        QString name;
        QString zweite;
        int satz = 0;
        int zweitRang = 0;
    };
    std::vector<Zeile> m_zeilen;
    bool m_zweiSpalten = false;
    int m_sortSpalte = 0;
};
