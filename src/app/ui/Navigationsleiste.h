#pragma once

#include <QToolBox>

struct Navigationsstil;

#include <vector>

// The navigation bar: one group open at a time, each with its items. It remembers the item last shown
// per group while the program runs and reports which page the user chose.
class Navigationsleiste : public QToolBox
{
    Q_OBJECT
public:
    struct Gruppe
    {
        QString caption;
        QStringList punkte;
    };

    explicit Navigationsleiste(const std::vector<Gruppe>& gruppen, QWidget* eltern = nullptr);
    ~Navigationsleiste() override;

    int anzahlGruppen() const { return static_cast<int>(m_letzterPunkt.size()); }
    int anzahlPunkte(int gruppe) const;
    // 0 while the group has not been shown since the start.
    int letzterPunkt(int gruppe) const;
    // Shows the position without reporting it, and remembers it for its group.
    void markieren(int gruppe, int punkt);
    // Appearance and colours; with the standard colours the bar keeps the palette's.
    void stilAnwenden(const Navigationsstil& stil);

signals:
    // An item was clicked, or a group header whose group has a remembered item.
    void punktGewaehlt(int gruppe, int punkt);

private:
    void gruppeGewaehlt(int index);

    std::vector<int> m_letzterPunkt;
};
