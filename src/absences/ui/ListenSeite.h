#pragma once

#include "absences/Eintragslisten.h"
#include "core/ui/Seite.h"

#include <utility>
#include <vector>

class Datumsfeld;
class NamensListe;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class Schreibschutz;

// The four entry lists of a person (trainings, business trips, sick notes, red list): one editor, built
// and driven by the description of each list. The list shows every entry; a double click puts one into
// the editor below it, where it is changed, saved or removed.
class ListenSeite : public Seite
{
    Q_OBJECT
public:
    using Art = Eintragslisten::Art;

    ListenSeite(Art art, const SeitenKontext& kontext, QWidget* eltern = nullptr);
    Art art() const { return m_b.art; }

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;
    void datenNeuLaden() override;

    // The person chosen in the name list: the list filled, the editor emptied.
    void Laden();
    // A double click on row `zeile`.
    void EintragWaehlen(int zeile);
    // "Übernehmen".
    bool Speichern();
    // "Eintrag entfernen": asks, then empties the entry and saves, which drops it.
    bool Entfernen();
    // Red list "Sperre aufheben".
    void SperreAufheben();
    // Business trips "Einträge Tausch": asks, and changes nothing either way.
    void EintraegeTausch();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool personGewaehlt() const;
    bool eintragGewaehlt() const;
    Eintragslisten::Eintrag editor() const;
    void editorSetzen(const Eintragslisten::Eintrag& e);
    void editorLeeren();
    void knoepfeZeigen();
    void sperreAnwenden();
    void markieren();
    bool hinweisOhneEintrag();
    void datumWaehlen(bool ende);
    QString zaehlen();
    bool speichernUndLaden();
    QString text(int i) const;
    void setText(int i, const QString& text);
    void leereListe();

    const Eintragslisten::Beschreibung& m_b;
    NamensListe* m_namen;
    QTreeWidget* m_liste;
    QLabel* m_nummer;
    QLabel* m_vermerk;
    // The list's stored bytes at the last load: a save compares them before it writes.
    QByteArray m_stand;
    Datumsfeld* m_von;
    Datumsfeld* m_bis;
    std::vector<QWidget*> m_texte; // QLineEdit, or the red list's editable kind list
    QLineEdit* m_zahl = nullptr;
    QCheckBox* m_quittiert = nullptr;
    std::vector<std::pair<QRadioButton*, QRadioButton*>> m_optionen; // option 0 = "yes", option 1
    QPushButton* m_speichern;
    QPushButton* m_entfernen = nullptr;
    QPushButton* m_tausch = nullptr;
    QPushButton* m_aufheben = nullptr;
    Schreibschutz* m_schutz = nullptr;
    bool m_darfSpeichern = false;
    bool m_darfEntfernen = false;
    bool m_darfTauschen = false;
    bool m_darfAufheben = false;
    bool m_laden = false;
};
