#pragma once

#include "Kontext.h"
#include "KontrollLampe.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class Bildschirm;
class Farbstreifen;
class NamensListe;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QSpacerItem;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBox;
class QTreeWidget;

// The main window: navigation, the section panes, the database page, the status lamps and the status bar.
class Urlaubsplan : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int AnzahlLampen = 11;
    static constexpr int AnzahlGruppen = 8;
    static constexpr int Twips = 15; // per pixel at 96 dpi

    explicit Urlaubsplan(Kontext kontext, QWidget* eltern = nullptr);
    ~Urlaubsplan() override;

    // The connection refresh with everything it shows; false when the database was refused.
    bool DatenbankOeffnen();
    // Loads the opened database's persons into the twelve name lists.
    void AnsichtLaden();
    // Opens the last database (index 0) as the settings name it.
    void DatenbankAktivieren(int index);
    void TopTenAktualisieren();
    // Sets or releases the exclusive lock of the connected database.
    void ExklusivSetzen(bool sperren);
    // The menu item or the lock picture: asks, then sets or releases.
    void ExklusivUmschalten();
    bool haeltExklusivSperre() const;
    // Releases the connection (and this workstation's lock) and resets the window.
    void Abmelden();
    void ErgebnisMelden(bool erfolg);
    void MeldeNichtGefunden();
    // True when none of the lamps from..to is yellow.
    bool LampenGesichert(int von, int bis) const;
    void setLampe(int index, KontrollLampe::Zustand zustand);
    void AbschnittZeigen(int gruppe, int punkt);
    // A click on a group header: shows the group's last item, if one was chosen since the start.
    void GruppeGewaehlt(int gruppe);
    // 0: navigation bar left, 1: right.
    void NavigationSeiteSetzen(int seite);
    int navigationSeite() const { return m_seite; }

    void DatenbankErstellen();
    // False when the dialog was cancelled or the database refused.
    bool DatenbankWaehlen();
    void DatenbankWechseln();
    void TopTenLoeschen();

    void TitelbildWaehlen();
    void TitelbildLoeschen();
    // Before the request forms: true when the screen is large enough (after an optional switch).
    bool BildschirmPruefen();
    void setBildschirm(Bildschirm* bildschirm) { m_bildschirm = bildschirm; }
    // Empties and resets what shows the connected database.
    void FensterZuruecksetzen();
    // The first-start hint, once the window is shown.
    void ErststartHinweis();
    // For runs without a person (screenshots): the hint is neither shown nor marked as seen.
    void erststartHinweisAus() { m_hinweisGeprueft = true; }
    // True when "Check_AutoGo" asked for the deferred opening.
    bool verzoegertOeffnen() const { return m_verzoegert; }
    // The deferred opening's timer, started by the splash window; it fires once after 1 s.
    QTimer* timerUhr() const { return m_timerUhr; }

    bool istVerbunden() const;
    const std::vector<NamensListe*>& namensListen() const { return m_namensListen; }

signals:
    // The deferred opening is done: the splash window may go.
    void verzoegertGeoeffnet();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // Window reset, state refresh, connection refresh and loading; false when nothing was loaded.
    bool verbinden();
    void versionPruefen(const QString& hoehereVersionText);
    std::array<QString, 10> topTenEintraege() const;
    void topTenFuellen(const std::array<QString, 10>& eintraege);
    QString aktiveDatenbankText(bool gesperrt) const;
    // Menu tick and lock picture follow the lock of the file.
    void exklusivZeigen(bool gesperrt);
    void kompatibilitaetFaerben(bool rot);
    void titelbildZeigen(const QPixmap& bild);
    void sortierungAnwenden();
    void ueberZeigen();
    void aufbauen();
    QWidget* aufbauenNavigation();
    QWidget* seite(int gruppe, int streifen, QWidget* inhalt = nullptr);
    QWidget* aufbauenDatenbankSeite();
    QWidget* aufbauenEinstellungsSeite();
    void einstellungenWiederherstellen();
    void listenFuellen();
    void farbstreifenFaerben();
    void zustandZeigen();
    void infoLeeren();
    void lampenZeigen(bool sichtbar);
    void uhrAktualisieren();

    QString lesen(const QString& abschnitt, const QString& schluessel, const QString& standard = {}) const;
    int zahl(const QString& abschnitt, const QString& schluessel, int standard) const;
    void schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert);

    Kontext m_k;
    bool m_verzoegert = false;
    bool m_hinweisGeprueft = false;
    bool m_kompatibilitaetRot = false;
    QTimer* m_timerUhr = nullptr;
    QTimer* m_uhr = nullptr;

    std::unique_ptr<Bildschirm> m_systemBildschirm;
    Bildschirm* m_bildschirm = nullptr;
    int m_seite = 0;
    std::array<int, AnzahlGruppen> m_letzterPunkt{};
    QHBoxLayout* m_oben = nullptr;
    QSpacerItem* m_lampenAbstand = nullptr;
    QToolBox* m_menueBar = nullptr;
    QStackedWidget* m_teile = nullptr;
    std::array<QTabWidget*, AnzahlGruppen> m_tabs{};
    std::vector<Farbstreifen*> m_streifen;
    std::array<KontrollLampe*, AnzahlLampen> m_lampen{};
    std::array<QLabel*, 5> m_panel{};
    std::array<QLineEdit*, 9> m_info{};
    std::vector<NamensListe*> m_namensListen;

    QGroupBox* m_frameDatenbank = nullptr;
    QLineEdit* m_aktiveDatenbank = nullptr;
    QLineEdit* m_bezeichnung = nullptr;
    QLabel* m_neuId = nullptr;
    QLabel* m_imageExklusiv = nullptr;
    QComboBox* m_topTen = nullptr;
    QComboBox* m_tageVor = nullptr;
    QComboBox* m_subSpalte = nullptr;
    QCheckBox* m_subSpalteEin = nullptr;
    QRadioButton* m_sortName = nullptr;
    QRadioButton* m_sortErweiterung = nullptr;
    QCheckBox* m_kontrollLampen = nullptr;
    QCheckBox* m_bestaetigung = nullptr;
    QCheckBox* m_autoGo = nullptr;
    QCheckBox* m_exklusiv = nullptr;
    QCheckBox* m_menueBarMerken = nullptr;
    QPlainTextEdit* m_notizen = nullptr;
    QPushButton* m_ende = nullptr;
    QAction* m_cmdExklusiv = nullptr;
    QAction* m_cmdKomplett = nullptr;
};
