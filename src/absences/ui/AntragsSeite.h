#pragma once

#include "absences/Antragsliste.h"
#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <vector>

class Datumsfeld;
class NamensListe;
class QCheckBox;
class QLabel;
class QLineEdit;
struct Antragsart;
struct Personenkennzahlen;

namespace Ui {
class AntragsSeite;
}

// The editor of vacation requests and of leaves of absence: one page class, two kinds, told apart by
// their Antragsart. The working copy of the 30 entries is shown ten (leave: three) rows at a time.
class AntragsSeite : public Seite
{
    Q_OBJECT
public:
    enum class Art
    {
        Urlaub,
        Freistellung
    };

    AntragsSeite(Art art, const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~AntragsSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;

    // The person chosen in the name list is read into the page.
    void Laden();
    void datenNeuLaden() override;
    // "Übernehmen": false when not everything was stored.
    bool Speichern();
    void Reinigen();
    void Sortieren();
    void Freimachen();
    // The page's scroll position: the first entry on view.
    void blaettern(int offset);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Reads the entries again and shows them as stored (after entries were refused).
    void gespeichertesZeigen();
    // While the login may not store: says in the status bar which level changes need; true then.
    bool nurLesenMelden();
    int zeilenhoehe() const;
    void vermerkZeigen(const QString& vermerk);
    struct Zeile
    {
        QLabel* nummer;
        Datumsfeld* von;
        Datumsfeld* bis;
        QLineEdit* tage;
        QLineEdit* text;
        QCheckBox* genehmigt;
        QCheckBox* quittiert;
    };

    void zeilenBauen();
    std::vector<Antragszeile> zeilenLesen() const;
    void zeilenZeigen(const std::vector<Antragszeile>& zeilen);
    void nummernZeigen();
    void sperreAnwenden(int zeile);
    void kennzahlenZeigen(const Personenkennzahlen& zahlen);
    void leeren();
    bool gewaehlt() const;
    bool reinigenMitFrage();
    // A save refused because another workstation changed the entries: ask, reload, keep the user's own.
    void anderswoGeaendert();
    void markieren();
    void datumWaehlen(int zeile, bool ende);
    void grundWaehlen(int zeile);
    QString zaehlen(int zeile);

    const Antragsart& m_art;
    const QScopedPointer<Ui::AntragsSeite> m_ui;
    NamensListe* m_namen;
    std::vector<Zeile> m_zeilen;
    Antragsliste m_liste;
    // What the last load or save found stored: the entries and their bytes, to tell whether another
    // workstation changed them before the next save, and which entries are the user's own.
    Antragsliste m_geladen;
    QByteArray m_stand;
    int m_offset = 0;
    bool m_laden = false;
    bool m_genehmigungErlaubt = false;
    bool m_nurLesen = false; // the login may not store: the rows are read-only
    int m_noetigeStufe = 10;
};
