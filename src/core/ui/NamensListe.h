#pragma once

#include <QComboBox>

#include <optional>

class Namensmodell;
class QSortFilterProxyModel;

// A drop-down list of person names with an optional second column, over the window's one name model. It
// shows no person until the user picks one: the pages read a person's record on that pick. When the model
// is read again, the list keeps the person it shows.
class NamensListe : public QComboBox
{
    Q_OBJECT
public:
    explicit NamensListe(Namensmodell& modell, int namensBreiteTwips = 3500, QWidget* eltern = nullptr);

    // A list that shows names only, whatever the model holds.
    void setNurNamen(bool nurNamen);
    bool zweiSpalten() const;
    QString zweiteSpalte(int zeile) const;
    // The record number of row `zeile` as the model read it.
    int satz(int zeile) const;

private:
    void ansichtEinrichten();
    void sortierungAnwenden();
    void vorNeuLesen();
    void nachNeuLesen();

    struct Gemerkt
    {
        QString name;
        int satz = 0;
        int anzahl = 0;
    };

    Namensmodell& m_modell;
    QSortFilterProxyModel* m_auswahl;
    int m_namensBreite;
    bool m_nurNamen = false;
    std::optional<Gemerkt> m_gemerkt;
};
