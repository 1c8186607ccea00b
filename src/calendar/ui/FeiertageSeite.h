#pragma once

#include "core/ui/Seite.h"

#include <QDate>
#include <QList>

#include <optional>

struct KopfDatensatz;

class QCalendarWidget;
class QComboBox;
class QPushButton;
class QTreeWidget;

// "Feiertage definieren": the public holidays of the database, a calendar to add one, and the search
// of the nationwide holidays of the current year, with those of the state the user chose.
class FeiertageSeite : public Seite
{
    Q_OBJECT
public:
    explicit FeiertageSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;

    // Adds the day chosen in the calendar and stores the list.
    void NeuerFeiertag();
    // Adds the missing nationwide holidays of this year, then those of the chosen state, and stores the list.
    void FeiertageSuchen();
    // Removes the chosen holiday from the file and shows the file's list.
    void FeiertagLoeschen();
    void FeiertageLaden();

private:
    QList<QDate> tage() const;
    // A row for `tag`; `name` (the holiday a search found) as its tip.
    void zeileHinzufuegen(const QDate& tag, const QString& name = {});
    void nachDatumOrdnen();
    bool speichern();
    void sichtbarkeit(bool deaktiviert);
    void anzeigen(const KopfDatensatz& kopf);

    QTreeWidget* m_liste;
    QCalendarWidget* m_kalender;
    QPushButton* m_neu;
    QComboBox* m_bundesland; // item data: the state's code, empty for none
    QPushButton* m_suchen;
    QPushButton* m_loeschen;
    std::optional<bool> m_deaktiviert; // as shown; nothing while no database is shown
};
