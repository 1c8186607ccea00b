#pragma once

#include <QComboBox>

class QStandardItemModel;

// A drop-down list of person names with an optional second column. It shows no person until the
// user picks one: the pages read a person's record on that pick.
class NamensListe : public QComboBox
{
    Q_OBJECT
public:
    explicit NamensListe(int namensBreiteTwips = 3500, QWidget* eltern = nullptr);

    void leeren();
    // With two columns the header is "Name" / "Abteilung"; a list that shows names only keeps one.
    void setZweiSpalten(bool zweiSpalten);
    void setNurNamen(bool nurNamen) { m_nurNamen = nurNamen; }
    bool zweiSpalten() const { return m_zweiSpalten; }
    void setNamensBreite(int twips) { m_namensBreite = twips / 15; }
    void hinzufuegen(const QString& name, const QString& zweite = {});
    // Sorts as a German reader expects (case-insensitive, umlauts beside their letters); the
    // chosen person stays chosen.
    void sortieren(int spalte);
    QString zweiteSpalte(int zeile) const;

private:
    QStandardItemModel* m_modell;
    int m_namensBreite;
    bool m_zweiSpalten = false;
    bool m_nurNamen = false;
};
