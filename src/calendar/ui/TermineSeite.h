#pragma once

#include "calendar/Termine.h"
#include "core/ui/Seite.h"

#include <QDateTime>

#include <memory>

class MedienWiedergabe;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTimer;
class QTreeWidget;
class Tonwiedergabe;
class VerpassteTermineSeite;

// "Termine": today's and the coming appointments of all persons, and the reminder that announces each
// one when it falls due and then removes it from the file.
class TermineSeite : public Seite
{
    Q_OBJECT
public:
    // Minutes between two beats of the reminder.
    static constexpr int Takt = 60000;

    explicit TermineSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~TermineSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;
    void datenGeaendert(const QString& was) override;
    void beenden() override;

    void AnstehendeTermineLaden();
    // One beat of the reminder timer. It announces every row that fell due since the beat before (or since
    // the list was loaded), so that a late beat loses no appointment; a row is announced once.
    void TerminTakt();
    // The player of the reminder sound; the page's own when none is set.
    void setWiedergabe(Tonwiedergabe* wiedergabe) { m_wiedergabe = wiedergabe; }
    // The page of the missed appointments, loaded after this one: while it lists them at a load, this page
    // reads both lists in its one pass over the file and hands it its own.
    void verpassteMitladen(VerpassteTermineSeite* seite) { m_verpasste = seite; }

private:
    void tageVorSpeichern();
    // The coming list as at `jetzt`.
    void ladenAb(const QDateTime& jetzt);
    void zeigen(const std::vector<Termine::Termin>& liste, const QDateTime& jetzt);
    void nurHeuteGeklickt(bool an);
    Tonwiedergabe& wiedergabe();

    QComboBox* m_tageVor;
    QTreeWidget* m_liste;
    QPushButton* m_aktualisieren;
    QCheckBox* m_nurHeute;
    QTimer* m_timer;
    std::unique_ptr<MedienWiedergabe> m_eigeneWiedergabe;
    Tonwiedergabe* m_wiedergabe = nullptr;
    VerpassteTermineSeite* m_verpasste = nullptr;
    // The minute up to which the reminder has looked at the list; invalid while nothing is loaded.
    QDateTime m_gemeldetBis;
    QDate m_geladenAm; // the day the coming list was read
    bool m_imTakt = false;
};
