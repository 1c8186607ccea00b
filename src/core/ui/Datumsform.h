#pragma once

#include "Datumsanfrage.h"

#include <QDate>
#include <QDialog>
#include <QScopedPointer>

#include <optional>

class Dialoge;
class Einstellungen;
class QTimer;
class Uhr;

namespace Ui {
class Datumsform;
}

// The calendar picker that fills every date field: a month with week numbers; for an end field the length
// of the range, its days highlighted, and no end before the start. Made afresh for each use.
class Datumsform : public QDialog
{
    Q_OBJECT
public:
    Datumsform(Dialoge& dialoge, const Einstellungen& einstellungen, const Uhr& uhr, QWidget* eltern = nullptr);
    ~Datumsform() override;

    // Prepares the window for the field that opens it; the opener then shows it modally.
    void ElementName(const Datumsanfrage& anfrage);
    // After closing: nullopt when cancelled, a null date when the date was removed, else the chosen day.
    std::optional<QDate> ergebnis() const { return m_ergebnis; }

    // Where a window dragged to `ziel` comes to rest: closer than 350 twips to an edge of the screen,
    // it snaps to that edge.
    static QPoint einrasten(const QPoint& ziel, const QSize& fenster, const QRect& bildschirm);

protected:
    // A press anywhere on the window, its side label or the today line grabs it for moving.
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    void auswaehlen(const QDate& tag);
    void hervorheben(const QDate& tag);
    void uebernehmen();

    const QScopedPointer<Ui::Datumsform> m_ui;
    Dialoge& m_dialoge;
    QTimer* m_timerSetzen;
    Datumsanfrage m_anfrage;
    bool m_bereich = false;
    std::optional<QDate> m_ergebnis;
    QPoint m_griff;
};
