#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class Fensterdienste;
class QWidget;
struct Verbindungsstand;

// Keeps a login that may not store a page's input from changing it: text fields become read-only, boxes,
// lists and spin fields disabled, date fields open no picker. A key or click that tries anyway puts the
// level the saving function needs into the status bar. The page's own states stay its own: while locked,
// the page calls anwenden() after it changed them, and on release it sets them again itself.
class Schreibschutz : public QObject
{
public:
    // Guards the input controls below `bereich`, except those below a widget given to ausnehmen().
    Schreibschutz(Fensterdienste& fenster, QWidget* bereich);

    // The status-bar text for a level.
    static QString hinweisText(int stufe);

    // Controls (and everything below them) that stay usable: the person list, a list of entries to view.
    void ausnehmen(QWidget* widget);
    // Locked while a database is connected and `funktion` (its key in the enabling table) is not enabled.
    void setzen(const Verbindungsstand& stand, const QString& funktion);
    // Unlocks (the window reset); restores what the lock changed.
    void aufheben();
    bool aktiv() const { return m_aktiv; }
    int stufe() const { return m_stufe; }
    // Applies the lock again to every control, also to those the page changed or added since.
    void anwenden();
    // When locked: names the level in the status bar and returns true (handlers then do nothing).
    bool melden();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool ausgenommen(const QWidget* widget) const;
    void sperren(QWidget* widget);

    Fensterdienste& m_fenster;
    QWidget* m_bereich;
    QList<QPointer<QWidget>> m_ausnahmen;
    // What the lock changed, to be undone on release: read-only fields and disabled controls.
    QList<QPointer<QWidget>> m_nurLesenGesetzt;
    QList<QPointer<QWidget>> m_abgeschaltet;
    QSet<QObject*> m_beobachtet;
    bool m_aktiv = false;
    int m_stufe = 10;
};
