#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

#include <array>

class KlickLabel;
class Navigationsleiste;
class QLabel;

namespace Ui {
class FrmFarbstreifen;
}

// "Farbstreifen Styling": the gradient, text colour and italic flag of the title strips, the appearance and
// eight colours of the navigation bar. Every choice is stored at once and reported to the main window,
// which repaints its strips and its bar.
class FrmFarbstreifen : public QDialog
{
    Q_OBJECT
public:
    explicit FrmFarbstreifen(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~FrmFarbstreifen() override;

    // The stored navigation style on the preview bar, the colour fields and the main window's bar.
    void ColorSetting();

private:
    // 0 left, 1 right, 2 text: the colour dialog preset with the strip's colour.
    void streifenFarbeWaehlen(int index);
    void streifenZuruecksetzen();
    void streifenAnwenden(const QString& schluessel);
    void navigationsFarbeWaehlen(int index);
    void navigationZuruecksetzen();
    void standardFreigeben();

    const QScopedPointer<Ui::FrmFarbstreifen> m_ui;
    SeitenKontext m_k;
    std::array<QLabel*, 8> m_beschriftung{};
    std::array<KlickLabel*, 8> m_farbe{};
    Navigationsleiste* m_outBar = nullptr;
};
