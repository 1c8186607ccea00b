#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

class Schreibschutz;

namespace Ui {
class Ueberstundenverwaltung;
}

// "Überstundenverwaltung": the ten overtime entries of a person, stored, deleted and booked, with the
// hours of a working day kept per workstation.
class Ueberstundenverwaltung : public QDialog
{
    Q_OBJECT
public:
    Ueberstundenverwaltung(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern = nullptr);
    ~Ueberstundenverwaltung() override;

    void PersonWaehlen();
    void EintragWaehlen(int zeile);
    bool Uebernehmen();
    bool Loeschen();
    bool StundenVerbuchen();
    // Asks while input is not stored; false keeps the dialog open.
    bool Schliessen();
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool inBearbeitung();
    bool tagFehlt();
    bool speichern(double tage);
    void leeren();
    void laden();
    void markieren();
    void hilfe(const QString& name);
    void abbrechen();
    // Buttons and fields from the enabling table of the last connection refresh.
    void rechteZeigen();

    const QScopedPointer<Ui::Ueberstundenverwaltung> m_ui;
    QByteArray m_stand; // the entries as stored at the last load
    SeitenKontext m_k;
    bool m_fertig = false;
    Schreibschutz* m_schutz = nullptr;
};
