#pragma once

#include <QDialog>
#include <QScopedPointer>

#include <array>

class Dialoge;
class Einstellungen;
class QCheckBox;

namespace Ui {
class TeilzeitSetzen;
}

// "Arbeitstage": the weekly working-day pattern of a person, edited in nine boxes.
class TeilzeitSetzen : public QDialog
{
    Q_OBJECT
public:
    TeilzeitSetzen(Dialoge& dialoge, const Einstellungen& einstellungen, QWidget* eltern = nullptr);
    ~TeilzeitSetzen() override;

    // 1: the new-person page, 2: the change page.
    void IndexSetzen(int ziel) { m_ziel = ziel; }
    int ziel() const { return m_ziel; }
    // Sets box i from character i of the pattern.
    void setMuster(const QString& muster);
    // The nine boxes as digits, box 1 first.
    QString muster() const;
    // For a login that may not store the person: the pattern is shown, nothing can be changed or taken.
    void setNurLesen(bool nurLesen);

private:
    void halbtageFreigeben();
    void speichern();

    const QScopedPointer<Ui::TeilzeitSetzen> m_ui;
    Dialoge& m_dialoge;
    std::array<QCheckBox*, 9> m_tage{};
    int m_ziel = 0;
    bool m_nurLesen = false;
};
