#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>

class QPushButton;
class Schreibschutz;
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
    // "Übernehmen" and the fields from the enabling table of the last connection refresh.
    void rechteZeigen();

    SeitenKontext m_k;
    Sperrenfelder* m_felder;
    QPushButton* m_speichern = nullptr;
    Schreibschutz* m_schutz = nullptr;
    QByteArray m_stand; // the blocks as stored at the last load
};
