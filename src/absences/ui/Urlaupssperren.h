#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>

class Sperrenfelder;

// "Urlaubssperren": the blocks valid for all persons, kept in the header. Opened beside the main
// window, which stays usable.
class Urlaupssperren : public QDialog
{
    Q_OBJECT
public:
    explicit Urlaupssperren(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void AllgemeineSperrenLaden();
    // "Übernehmen": false when the header could not be written.
    bool AllgemeineSperrenSpeichern();

    // Opens the one dialog of the window, or brings it to the front.
    static Urlaupssperren* zeigen(const SeitenKontext& kontext, QWidget* fenster);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void datumWaehlen(int i, bool ende);

    SeitenKontext m_k;
    Sperrenfelder* m_felder;
    QByteArray m_stand; // the blocks as stored at the last load
};
