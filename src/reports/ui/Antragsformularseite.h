#pragma once

#include "reports/Antragsformular.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

// The request form page `Picture1` as it goes on paper: a fixed-size sheet whose elements stand at fixed
// positions (in twips from the top left), filled from Antragsformular's data. Every field can still be typed
// into and the decision boxes ticked before it is printed. It knows nothing of the dialog around it, so a
// printout without a window can build and fill it alone.
class Antragsformularseite : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BreiteTwips = 7725;
    static constexpr int HoeheTwips = 10035;

    explicit Antragsformularseite(QWidget* eltern = nullptr);

    // "Urlaubsantrag " and the year.
    void setJahr(const QString& jahr);
    // The text at the top right (company name).
    void setFirma(const QString& text);
    // Name, figures, rows and total of one form; rows the form leaves free and the title and company text
    // stay as they are.
    void anzeigen(const Antragsformular::Inhalt& inhalt);
    // Empties the period rows, day cells and the total cell.
    void zeilenLeeren();
    // Empties the name, personnel number, total and remaining fields.
    void kopfLeeren();

    QLineEdit* zeile(int index) const { return m_vonBis[static_cast<std::size_t>(index)]; } // Text_VonBis(index)
    QLineEdit* nameFeld() const { return m_name; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QLabel* text(const QString& inhalt, int x, int y, qreal punkt, bool fett = false);

    QLabel* m_firma;
    QLabel* m_titel;
    QLineEdit* m_name;
    QLineEdit* m_personalnummer;
    QLineEdit* m_gesamturlaub;
    QLineEdit* m_resturlaub;
    std::array<QLineEdit*, 19> m_vonBis{}; // 0..8 periods, 9 total, 10..18 days
    std::array<QCheckBox*, 4> m_entscheidung{};
};
