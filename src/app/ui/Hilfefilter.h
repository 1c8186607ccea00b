#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <utility>

class Einstellungen;
class QWidget;

// Watches the pointer over one window and reports the help topic of the control under it, read from the
// help module's table of controls. Installed once on the application, so controls that pages create later
// are covered too.
class Hilfefilter : public QObject
{
    Q_OBJECT
public:
    // Topic, detail and the reset year the texts may name.
    using Anzeige = std::function<void(int thema, const QVariant& detail, const QString& jahrgang)>;

    Hilfefilter(QWidget* fenster, const Einstellungen& einstellungen, Anzeige anzeige);
    ~Hilfefilter() override;

    // Topic and detail of a widget: its own row, else the row of the control it is part of; 0 for
    // containers.
    std::pair<int, QVariant> thema(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* m_fenster;
    const Einstellungen& m_einstellungen;
    Anzeige m_anzeige;
    QPointer<QObject> m_jahrgang; // the reset year's list, once found
};
