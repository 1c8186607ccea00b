#pragma once

#include "Kontext.h"
#include "Verbindungssteuerung.h"
#include "app/Datenbankverbindung.h"
#include "core/Namensmodell.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/SeitenKontext.h"

#include <QMainWindow>

#include <array>
#include <vector>

class Farbstreifen;
class Hilfefilter;
class KlickLabel;
class Lampenleiste;
class Navigationsleiste;
class NamensListe;
class QAction;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QTimer;
class Seite;

// The main window as a frame: menu bar, navigation bar, the page stack, the status lamps, the status
// bar and the connection lifecycle. The pages come from the page table and build their own controls.
class Urlaubsplan : public QMainWindow, public Fensterdienste, public Verbindungssteuerung
{
    Q_OBJECT
public:
    static constexpr int AnzahlLampen = 11;
    static constexpr int AnzahlGruppen = 8;
    static constexpr int Twips = 15; // per pixel at 96 dpi
    // The smallest size the window allows.
    static QSize kleinsteGroesse() { return {8445 / Twips, 7110 / Twips}; }
    // The size of a first start on a screen whose free area is `verfuegbar`: two thirds of it, not below the
    // smallest size.
    static QSize startGroesse(const QSize& verfuegbar);

    explicit Urlaubsplan(Kontext kontext, QWidget* eltern = nullptr);
    ~Urlaubsplan() override;

    // The connection refresh with everything the window shows of it; false when the database was refused
    // (the refusal has been shown).
    bool VerbindungAuffrischen() override;
    const Verbindungsstand& verbindungsstand() const override { return m_verbindung.stand(); }
    // Loads the opened database's data into the window: name lists, the lock, the pages.
    void AnsichtLaden() override;
    void ExklusivSetzen(bool sperren);
    // The menu item or the lock picture: asks, then sets or releases.
    void ExklusivUmschalten();
    bool haeltExklusivSperre() const;
    // False when the dialog was cancelled or the database refused.
    bool DatenbankWaehlen();
    // Empties and resets what shows the connected database.
    void FensterZuruecksetzen() override;
    void DatenNeuLaden() override;

    // Verbindungssteuerung
    void DatenbankAktivieren(int index, const QString& topTenEintrag = {}) override;
    void DatenbankWechseln() override;
    void DatenbankErstellen() override;
    // "100% Konvertieren": asks, converts the connected database and reports what changed.
    bool DatenbankKonvertieren();
    // Asks first while a lamp shows unsaved input; then releases the connection (and this workstation's lock)
    // and resets the window.
    void Abmelden() override;

    // Fensterdienste
    void setLampe(int index, KontrollLampe::Zustand zustand) override;
    KontrollLampe::Zustand lampe(int index) const override;
    bool LampenGesichert(int von, int bis) const override;
    void ErgebnisMelden(bool erfolg) override;
    void MeldeNichtGefunden() override;
    void AbschnittZeigen(int gruppe, int punkt) override;
    void HinweisZeigen(const QString& text) override;
    Namensmodell& namensmodell() override { return m_namensmodell; }
    void namensListeAnmelden(NamensListe* liste) override;
    bool NamenAuffrischen() override;
    void NamenSortieren(int spalte) override;
    void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) override;
    void datenGeaendert(const QString& was) override;

    // Panel 5: the text of the help topic in the chosen language, or the database description while the
    // help is off.
    void HilfeAnzeigen(int thema, const QVariant& detail = {}, const QString& jahrgang = {});
    // The navigation bar takes the stored appearance and colours.
    void ColorSetting();

    // 0: navigation bar left, 1: right.
    void NavigationSeiteSetzen(int seite);
    int navigationSeite() const { return m_seite; }

    // The first-start hint, once the window is shown.
    void ErststartHinweis();
    // For runs without a person (screenshots): the hint is neither shown nor marked as seen.
    void erststartHinweisAus() { m_hinweisGeprueft = true; }
    // True when "Check_AutoGo" asked for the deferred opening.
    bool verzoegertOeffnen() const { return m_verzoegert; }
    // The deferred opening's timer, started by the splash window; it fires once after 1 s.
    QTimer* timerUhr() const { return m_timerUhr; }

    bool istVerbunden() const { return m_verbindung.istVerbunden(); }
    const Datenbankverbindung& verbindung() const { return m_verbindung; }
    const std::vector<Seite*>& seiten() const { return m_seiten; }
    const std::vector<NamensListe*>& namensListen() const { return m_namensListen; }

signals:
    // The deferred opening is done: the splash window may go.
    void verzoegertGeoeffnet();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // Releases the connection and resets the window, without a question.
    void trennen();
    // What a page, or a dialog opened from the window, works with.
    SeitenKontext seitenKontext();
    // Window reset, state refresh and loading; false when nothing was loaded.
    bool verbinden();
    void topTenAufnehmen();
    // Reads the names of the open file into the name model: one read, one sort, one reset.
    void namenLesen();
    // Shows the connection state: lock picture and menu tick, menu items, status panels, the pages.
    void standZeigen();
    void statusZeigen();
    void zeigen(const std::optional<Meldung>& meldung);
    void aufbauenMenue();
    void aufbauenSeiten();
    void farbstreifenFaerben();
    void uhrAktualisieren();

    Kontext m_k;
    Datenbankverbindung m_verbindung;
    Namensmodell m_namensmodell;
    bool m_verzoegert = false;
    bool m_hinweisGeprueft = false;
    int m_seite = 0;
    QTimer* m_timerUhr = nullptr;
    QTimer* m_uhr = nullptr;

    QHBoxLayout* m_oben = nullptr;
    Navigationsleiste* m_navigation = nullptr;
    QStackedWidget* m_teile = nullptr;
    std::array<QTabWidget*, AnzahlGruppen> m_tabs{};
    Lampenleiste* m_lampen = nullptr;
    KlickLabel* m_imageExklusiv = nullptr;
    std::array<QLabel*, 5> m_panel{};
    QAction* m_cmdExklusiv = nullptr;
    QAction* m_cmdKomplett = nullptr;
    QAction* m_cmdExportieren = nullptr;
    QAction* m_hilfeEin = nullptr;
    Hilfefilter* m_hilfe = nullptr;

    std::vector<Seite*> m_seiten;
    std::vector<Farbstreifen*> m_streifen;
    std::vector<NamensListe*> m_namensListen;
};
