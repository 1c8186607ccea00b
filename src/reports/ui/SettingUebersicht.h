#pragma once

#include "reports/Uebersicht.h"

#include <QDialog>
#include <QScopedPointer>

#include <array>

class Dialoge;
class Einstellungen;

namespace Ui {
class SettingUebersicht;
}

// " Auswertung ändern": the kind of the overview, its year and months, the font-size offset and the colours
// of the year overview, the colouring of the remaining-vacation list. "Übernehmen" stores them.
class SettingUebersicht : public QDialog
{
    Q_OBJECT
public:
    SettingUebersicht(Einstellungen& einstellungen, Dialoge& dialoge, const QDate& heute, QWidget* eltern = nullptr);
    ~SettingUebersicht() override;

    // The values as the dialog shows them.
    Uebersicht::Einstellung einstellung() const;

    // "Übernehmen": stores the values and closes the dialog.
    void Uebernehmen();

private:
    void artAnwenden();
    void farbeWaehlen(int index);
    void farbeZeigen(int index);

    const QScopedPointer<Ui::SettingUebersicht> m_ui;
    Einstellungen& m_einstellungen;
    Dialoge& m_dialoge;
    std::array<qint64, 3> m_farben{};
};
