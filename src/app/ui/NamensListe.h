#pragma once

#include <QComboBox>

class QStandardItemModel;

// A drop-down list of person names with an optional second column.
class NamensListe : public QComboBox
{
    Q_OBJECT
public:
    explicit NamensListe(int namensBreiteTwips, QWidget* eltern = nullptr);

    void leeren();
    // With two columns the header is "Name" / "Abteilung".
    void setZweiSpalten(bool zweiSpalten);
    bool zweiSpalten() const { return m_zweiSpalten; }
    void hinzufuegen(const QString& name, const QString& zweite = {});
    void sortieren(int spalte);
    QString zweiteSpalte(int zeile) const;

private:
    QStandardItemModel* m_modell;
    int m_namensBreite;
    bool m_zweiSpalten = false;
};
