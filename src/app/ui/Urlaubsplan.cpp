#include "Urlaubsplan.h"

#include "Bildschirm.h"
#include "Dialoge.h"
#include "Farben.h"
#include "Farbstreifen.h"
#include "KlickLabel.h"
#include "NamensListe.h"
#include "app/Einstellungen.h"
#include "app/Version.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/DatenbankInfo.h"
#include "core/Exklusivsperre.h"
#include "core/NeueDatenbank.h"
#include "core/Personenliste.h"
#include "core/Uhr.h"
#include "users/Anmeldung.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");
const QString Tools = QStringLiteral("Tools");
const QString Color = QStringLiteral("Color");

struct Punkt
{
    const char* caption;
    const char* titel; // page title strip, empty for none
    int streifen;      // index of the strip roLabel(n), -1 for none
};

struct Gruppe
{
    const char* caption;
    std::vector<Punkt> punkte;
};

const std::array<Gruppe, Urlaubsplan::AnzahlGruppen>& gruppen()
{
    static const std::array<Gruppe, Urlaubsplan::AnzahlGruppen> g = {{
        {"Start",
         {{"Willkommen", "", -1},
          {"Datenbank", " Datenbank & Informationen", 0},
          {"meine Notizen", " meine Notizen", 22}}},
        {"Personaldaten",
         {{"Erstaufnahme", " Erstaufnahme", 15},
          {"Personaldaten / Änderung", " Personaldaten", 14},
          {"Löschen / Rücksetzen", " Löschung und Rücksetzung", 13},
          {"Urlaubsperre", " Urlaubsperren", 12}}},
        {"Urlaub / Freistellung", {{"Urlaubsanträge", " Urlaubsanträge", 16}, {"Freistellung", " Freistellungen", 17}}},
        {"weitere Anträge",
         {{"Fortbildungen", " Fortbildung und Lehrgänge", 4},
          {"Dienstreise", " Dienstreise", 3},
          {"Krankenschein", " Krankenschein", 2},
          {"Rote Liste", " Rote Liste", 1}}},
        {"Übersicht",
         {{"Gesamtübersicht", " Gesamtübersicht", 5},
          {"Zusammenfassung Monatsauswertung", " Monatsübersicht", 6},
          {"Einzel- und Antragsübersicht", " Einzel- und Antragsübersicht", 7}}},
        {"Terminplaner",
         {{"Termine", " Termine", 9},
          {"Terminplan Editor", " Terminplan Editor", 10},
          {"verpasste Termine", " verpasste Termine", 11}}},
        {"Adressen / Extras",
         {{"Adressbuch", " Adressbuch", 8}, {"Extras und weitere Tools", " Extras und weitere Tools", 18}}},
        {"Einstellungen",
         {{"Einstellungen", " Einstellungen", 19},
          {"Feiertage definieren", " Feiertage", 20},
          {"Administratorseite", " Administratorbereich", 21}}},
    }};
    return g;
}

const std::array<const char*, Urlaubsplan::AnzahlLampen> LampenTags = {
    "Erstaufnahme", "Änderung",      "Urlaubsperren", "Urlaub", "Freistellungen", "Fortbildungen",
    "Dienstreise",  "Krankenschein", "Rote Liste",    "Termin", "Überstunden"};

// Navigation target of each lamp (group, item); lamp 10 has none.
const std::array<std::pair<int, int>, Urlaubsplan::AnzahlLampen> LampenZiele = {
    {{2, 1}, {2, 2}, {2, 4}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {6, 2}, {0, 0}}};

QPixmap eingebautesTitelbild()
{
    QPixmap bild(560, 300);
    QPainter maler(&bild);
    QLinearGradient verlauf(0, 0, 560, 300);
    verlauf.setColorAt(0, QColor(0x1f, 0x3c, 0x88));
    verlauf.setColorAt(1, QColor(0x9f, 0xc5, 0xe8));
    maler.fillRect(bild.rect(), verlauf);
    maler.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"), 40, QFont::Bold);
    maler.setFont(f);
    maler.drawText(QRect(0, 70, 560, 80), Qt::AlignCenter, QStringLiteral("TAVINOR"));
    f.setPointSize(14);
    f.setBold(false);
    maler.setFont(f);
    maler.drawText(QRect(0, 160, 560, 40), Qt::AlignCenter, QStringLiteral("Urlaub und Abwesenheiten im Blick"));
    return bild;
}

QTreeWidget* listenAnsicht(const QString& name, const std::vector<std::pair<QString, int>>& spalten)
{
    auto* ansicht = new QTreeWidget;
    ansicht->setObjectName(name);
    ansicht->setRootIsDecorated(false);
    ansicht->setColumnCount(static_cast<int>(spalten.size()));
    QStringList titel;
    for (const auto& s : spalten)
        titel << s.first;
    ansicht->setHeaderLabels(titel);
    for (int i = 0; i < static_cast<int>(spalten.size()); ++i)
        ansicht->setColumnWidth(i, spalten[static_cast<std::size_t>(i)].second / Urlaubsplan::Twips);
    return ansicht;
}

QWidget* zeile(const QString& beschriftung, QWidget* feld)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(beschriftung));
    l->addWidget(feld, 1);
    return w;
}

} // namespace

Urlaubsplan::Urlaubsplan(Kontext kontext, QWidget* eltern) : QMainWindow(eltern), m_k(kontext)
{
    setObjectName(QStringLiteral("Urlaubsplan"));
    setWindowTitle(QStringLiteral("TAVINOR"));
    m_k.dialoge.setEltern(this);

    m_timerUhr = new QTimer(this);
    m_timerUhr->setObjectName(QStringLiteral("TimerUhr"));
    m_timerUhr->setSingleShot(true);
    m_timerUhr->setInterval(1000);
    connect(m_timerUhr, &QTimer::timeout, this, [this] {
        m_timerUhr->stop();
        DatenbankAktivieren(0);
        emit verzoegertGeoeffnet();
    });

    m_systemBildschirm = std::make_unique<SystemBildschirm>();
    m_bildschirm = m_systemBildschirm.get();
    aufbauen();

    // Every step of the construction goes on when one fails.
    auto* titelbildPfad = findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"));
    const QString eigenesBild = lesen(Tools, QStringLiteral("UserPicture"));
    QPixmap bild;
    if (!eigenesBild.isEmpty() && QFileInfo::exists(eigenesBild) && bild.load(eigenesBild)) {
        titelbildPfad->setText(eigenesBild);
        titelbildZeigen(bild);
    } else {
        titelbildZeigen(eingebautesTitelbild());
    }

    m_k.zugriff.login() = LoginZustand{};
    zustandZeigen();
    m_cmdExklusiv->setEnabled(false);

    farbstreifenFaerben();
    listenFuellen();

    if (zahl(Tools, QStringLiteral("WindowState"), 0) == 2) {
        setWindowState(Qt::WindowMaximized);
    } else {
        resize(zahl(Tools, QStringLiteral("Width"), 8445) / Twips, zahl(Tools, QStringLiteral("Height"), 7110) / Twips);
    }
    einstellungenWiederherstellen();
    NavigationSeiteSetzen(zahl(UrlaubPfad, QStringLiteral("Menü"), 0) == 1 ? 1 : 0);

    if (zahl(Tools, QStringLiteral("Check_MenueBar"), 0) != 0)
        AbschnittZeigen(zahl(Tools, QStringLiteral("MenueBar_Group"), 1),
                        zahl(Tools, QStringLiteral("MenueBar_Item"), 1));

    topTenFuellen(topTenEintraege());
    m_verzoegert = zahl(UrlaubPfad, QStringLiteral("Check_AutoGo"), 0) != 0;
}

Urlaubsplan::~Urlaubsplan()
{
    m_k.dialoge.setEltern(nullptr);
}

QString Urlaubsplan::lesen(const QString& abschnitt, const QString& schluessel, const QString& standard) const
{
    return m_k.einstellungen.EinstellungLesen(abschnitt, schluessel, standard);
}

int Urlaubsplan::zahl(const QString& abschnitt, const QString& schluessel, int standard) const
{
    return m_k.einstellungen.zahl(abschnitt, schluessel, standard);
}

void Urlaubsplan::schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    m_k.einstellungen.EinstellungSchreiben(abschnitt, schluessel, wert);
}

void Urlaubsplan::aufbauen()
{
    setMinimumSize(8445 / Twips, 7110 / Twips);

    // Menu bar.
    auto* datei = menuBar()->addMenu(QStringLiteral("Datenbank"));
    auto* laden = datei->addAction(QStringLiteral("Verbindung aktivieren"));
    laden->setObjectName(QStringLiteral("Menue_DatenbankLoad"));
    laden->setShortcut(Qt::Key_F2);
    connect(laden, &QAction::triggered, this, [this] { DatenbankAktivieren(0); });
    auto* trennen = datei->addAction(QStringLiteral("Verbindung trennen"));
    trennen->setObjectName(QStringLiteral("Menue_Logout"));
    trennen->setShortcut(Qt::Key_F3);
    connect(trennen, &QAction::triggered, this, &Urlaubsplan::Abmelden);
    m_cmdKomplett = datei->addAction(QStringLiteral("100% Konvertieren"));
    m_cmdKomplett->setObjectName(QStringLiteral("cmd_Komplett"));
    m_cmdKomplett->setShortcut(Qt::Key_F4);
    m_cmdKomplett->setVisible(false);
    auto* exklusiv = menuBar()->addMenu(QStringLiteral("Exklusiv"));
    m_cmdExklusiv = exklusiv->addAction(QStringLiteral("Exklusiv Zugriff setzen"));
    m_cmdExklusiv->setObjectName(QStringLiteral("cmd_Exklusiv"));
    m_cmdExklusiv->setCheckable(true);
    m_cmdExklusiv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_cmdExklusiv, &QAction::triggered, this, [this] {
        // The tick follows the file, not the click.
        m_cmdExklusiv->setChecked(!m_cmdExklusiv->isChecked());
        ExklusivUmschalten();
    });
    // Menu order as the users know it: Datenbank, Navigation, Exklusiv, Hilfe.
    auto* navigationMenue = new QMenu(QStringLiteral("Navigation"), this);
    menuBar()->insertMenu(exklusiv->menuAction(), navigationMenue);
    auto* seiten = new QActionGroup(this);
    for (int s = 0; s < 2; ++s) {
        auto* eintrag = navigationMenue->addAction(s == 0 ? QStringLiteral("Navigation links")
                                                          : QStringLiteral("Navigation rechts"));
        eintrag->setObjectName(QStringLiteral("Menüleiste(%1)").arg(s));
        eintrag->setCheckable(true);
        seiten->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, s] { NavigationSeiteSetzen(s); });
    }
    auto* hilfeMenue = menuBar()->addMenu(QStringLiteral("Hilfe"));
    auto* hilfeFenster = hilfeMenue->addAction(QStringLiteral("Hilfefenster"));
    hilfeFenster->setObjectName(QStringLiteral("Hilfe_Ein"));
    hilfeFenster->setShortcut(Qt::Key_F1);
    hilfeFenster->setCheckable(true);
    hilfeFenster->setEnabled(false); // the status-bar help texts come later
    auto* ueber = hilfeMenue->addAction(QStringLiteral("Über TAVINOR"));
    ueber->setObjectName(QStringLiteral("Menue_Info"));
    connect(ueber, &QAction::triggered, this, &Urlaubsplan::ueberZeigen);

    // Work area: navigation beside the panes, lamps and "Ende" along the bottom.
    auto* zentrum = new QWidget;
    auto* haupt = new QVBoxLayout(zentrum);
    haupt->setContentsMargins(4, 4, 4, 2);
    m_oben = new QHBoxLayout;
    haupt->addLayout(m_oben, 1);

    QWidget* navigation = aufbauenNavigation();
    m_teile = new QStackedWidget;
    m_teile->setObjectName(QStringLiteral("ProgrammTeile"));
    for (int g = 0; g < AnzahlGruppen; ++g) {
        auto* teil = new QWidget;
        teil->setObjectName(QStringLiteral("ProgrammTeil(%1)").arg(g));
        auto* l = new QVBoxLayout(teil);
        l->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new QTabWidget;
        tabs->setObjectName(QStringLiteral("InputTap(%1)").arg(g));
        tabs->tabBar()->hide(); // pages are chosen through the navigation only
        tabs->setDocumentMode(true);
        l->addWidget(tabs);
        m_tabs[static_cast<std::size_t>(g)] = tabs;
        m_teile->addWidget(teil);
    }
    m_oben->addWidget(navigation);
    m_oben->addWidget(m_teile, 1);

    // Pages in navigation order.
    auto* willkommen = new QWidget;
    {
        auto* l = new QVBoxLayout(willkommen);
        auto* titelbild = new QLabel;
        titelbild->setObjectName(QStringLiteral("Titelbild"));
        titelbild->setAlignment(Qt::AlignCenter);
        titelbild->setScaledContents(false);
        l->addWidget(titelbild, 1);
        auto* logo = new KlickLabel(QStringLiteral("TAVINOR – Version %1").arg(version::text()));
        logo->setCursor(Qt::PointingHandCursor);
        connect(logo, &KlickLabel::geklickt, this, &Urlaubsplan::ueberZeigen);
        logo->setObjectName(QStringLiteral("Logo"));
        logo->setAlignment(Qt::AlignCenter);
        l->addWidget(logo);
    }
    seite(1, -1, willkommen);
    seite(1, 0, aufbauenDatenbankSeite());
    m_notizen = new QPlainTextEdit;
    m_notizen->setObjectName(QStringLiteral("txt_Notizen"));
    seite(1, 22, m_notizen);

    auto nameSeite = [this](int gruppe, int streifen, const QString& liste, int breite, QWidget* extra = nullptr,
                            QWidget* extra2 = nullptr) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* namen = new NamensListe(breite);
        namen->setObjectName(liste);
        m_namensListen.push_back(namen);
        l->addWidget(zeile(QStringLiteral("Name:"), namen));
        if (extra)
            l->addWidget(extra);
        if (extra2)
            l->addWidget(extra2);
        l->addStretch(1);
        seite(gruppe, streifen, w);
        return l;
    };

    // Person pages.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        m_neuId = new QLabel;
        m_neuId->setObjectName(QStringLiteral("Neu_ID"));
        l->addWidget(zeile(QStringLiteral("Personal ID:"), m_neuId));
        l->addStretch(1);
        seite(2, 15, w);
    }
    // Aender_NameOld lists the name only.
    nameSeite(2, 14, QStringLiteral("Aender_NameOld"), 3500);
    {
        auto* reset = new QComboBox;
        reset->setObjectName(QStringLiteral("Combo_ResetJahrgang"));
        auto* loeschen = new NamensListe(2500);
        loeschen->setObjectName(QStringLiteral("Name_Löschen"));
        m_namensListen.push_back(loeschen);
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->addWidget(zeile(QStringLiteral("Löschen:"), loeschen));
        auto* ruecksetzen = new NamensListe(3500);
        ruecksetzen->setObjectName(QStringLiteral("Name_Rücksetzen"));
        m_namensListen.push_back(ruecksetzen);
        l->addWidget(zeile(QStringLiteral("Rücksetzen:"), ruecksetzen));
        l->addWidget(zeile(QStringLiteral("Jahrgang:"), reset));
        l->addStretch(1);
        seite(2, 13, w);
    }
    nameSeite(2, 12, QStringLiteral("Name_Urlaubsperren"), 3500);
    nameSeite(3, 16, QStringLiteral("Name_Urlaub"), 3500);
    nameSeite(3, 17, QStringLiteral("Name_Freistellung"), 3500);
    nameSeite(4, 4, QStringLiteral("Name_Fortbildung"), 3500,
              listenAnsicht(QStringLiteral("ListView_Fortbildung"), {{QStringLiteral("Nr"), 350},
                                                                     {QStringLiteral("von"), 1000},
                                                                     {QStringLiteral("bis"), 1000},
                                                                     {QStringLiteral("Grund"), 1500},
                                                                     {QStringLiteral("Ort"), 1000},
                                                                     {QStringLiteral("Kostenträger"), 1000},
                                                                     {QStringLiteral("Kosten"), 500},
                                                                     {QStringLiteral("sonstiges"), 500}}));
    nameSeite(4, 3, QStringLiteral("Name_Dienstreise"), 3500,
              listenAnsicht(QStringLiteral("ListView_Dienstreise"), {{QStringLiteral("Nr"), 350},
                                                                     {QStringLiteral("von"), 1000},
                                                                     {QStringLiteral("bis"), 1000},
                                                                     {QStringLiteral("Grund"), 1800},
                                                                     {QStringLiteral("Ort"), 800},
                                                                     {QStringLiteral("Kosten"), 800},
                                                                     {QStringLiteral("Kostenübernahme"), 600}}));
    nameSeite(4, 2, QStringLiteral("Name_Krankenschein"), 3500,
              listenAnsicht(QStringLiteral("ListView_Krankenschein"), {{QStringLiteral("Nr"), 350},
                                                                       {QStringLiteral("von"), 1000},
                                                                       {QStringLiteral("bis"), 1000},
                                                                       {QStringLiteral("Tage"), 800},
                                                                       {QStringLiteral("Kommentar"), 2400},
                                                                       {QStringLiteral("Quittiert"), 600}}));
    {
        auto* art = new QComboBox;
        art->setObjectName(QStringLiteral("txt_RoteListeArt"));
        art->setEditable(true);
        nameSeite(4, 1, QStringLiteral("Name_RoteListe"), 3500, zeile(QStringLiteral("Art:"), art),
                  listenAnsicht(QStringLiteral("ListView_RoteListe"), {{QStringLiteral("Nr"), 350},
                                                                       {QStringLiteral("Eintrag vom"), 1000},
                                                                       {QStringLiteral("gültig bis"), 1000},
                                                                       {QStringLiteral("durch"), 800},
                                                                       {QStringLiteral("Art"), 1000},
                                                                       {QStringLiteral("Begründung"), 1500},
                                                                       {QStringLiteral("Autoquitt"), 600},
                                                                       {QStringLiteral("Editierbar"), 600}}));
    }
    // Overview pages.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* jahr = new QComboBox;
        jahr->setObjectName(QStringLiteral("Combo_Jahr(0)"));
        auto* monat = new QComboBox;
        monat->setObjectName(QStringLiteral("Combo_Monat"));
        l->addWidget(zeile(QStringLiteral("Jahr:"), jahr));
        l->addWidget(zeile(QStringLiteral("Monat:"), monat));
        l->addStretch(1);
        seite(5, 5, w);
    }
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* art = new QComboBox;
        art->setObjectName(QStringLiteral("Combo_chartType"));
        l->addWidget(zeile(QStringLiteral("Darstellung:"), art));
        l->addStretch(1);
        seite(5, 6, w);
    }
    {
        auto* art = new QComboBox;
        art->setObjectName(QStringLiteral("Combo_AuswertungArt"));
        nameSeite(5, 7, QStringLiteral("Name_EinzelübersichtJahr"), 1500, zeile(QStringLiteral("Auswertung:"), art));
    }
    // Appointment pages.
    {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        m_tageVor = new QComboBox;
        m_tageVor->setObjectName(QStringLiteral("Combo_TageVor"));
        l->addWidget(zeile(QStringLiteral("Tage vorher erinnern:"), m_tageVor));
        l->addWidget(listenAnsicht(QStringLiteral("TermineÜbersicht"), {{QStringLiteral("Uhrzeit"), 970},
                                                                        {QStringLiteral("Datum"), 1000},
                                                                        {QStringLiteral("Person"), 1800},
                                                                        {QStringLiteral("Nachricht"), 3000}}));
        seite(6, 9, w);
    }
    nameSeite(6, 10, QStringLiteral("Name_Terminplaner"), 3500,
              listenAnsicht(QStringLiteral("ListView_TerminEditor"), {{QStringLiteral("Nr"), 350},
                                                                      {QStringLiteral("Datum"), 1100},
                                                                      {QStringLiteral("Zeit"), 700},
                                                                      {QStringLiteral("Nachricht"), 3530}}));
    seite(6, 11,
          listenAnsicht(QStringLiteral("TermineÜbersichtVerpasst"), {{QStringLiteral("Person"), 1800},
                                                                     {QStringLiteral("Zeitpunkt"), 1800},
                                                                     {QStringLiteral("Nachricht"), 2500}}));
    seite(7, 8);
    {
        // Launcher: each button opens its window once that window exists.
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        const std::array<const char*, 5> knoepfe = {"Verwaltung der Überstunden", "allgemein gültige Urlaubssperren",
                                                    "Vordrucke für Urlaubsanträge", "Jubilare und Geburtstag",
                                                    "Eingabe von Brückentage"};
        for (int i = 0; i < 5; ++i) {
            auto* knopf = new QPushButton(QString::fromUtf8(knoepfe[static_cast<std::size_t>(i)]));
            knopf->setObjectName(QStringLiteral("cmd_Extras(%1)").arg(i));
            knopf->setEnabled(false);
            l->addWidget(knopf);
        }
        l->addStretch(1);
        seite(7, 18, w);
    }
    seite(8, 19, aufbauenEinstellungsSeite());
    seite(8, 20,
          listenAnsicht(QStringLiteral("ListView_FeierTagListe"),
                        {{QStringLiteral("Tag"), 500}, {QStringLiteral("Monat"), 650}, {QStringLiteral("Jahr"), 700}}));
    seite(8, 21,
          listenAnsicht(QStringLiteral("ListView_Users"), {{QStringLiteral("Benutzername"), 2300},
                                                           {QStringLiteral("Stufe"), 700},
                                                           {QStringLiteral("P-Daten Einsicht"), 1000}}));

    // Bottom row: lamps, lock picture, exit button.
    auto* unten = new QHBoxLayout;
    unten->setSpacing(2);
    m_lampenAbstand = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    unten->addSpacerItem(m_lampenAbstand);
    for (int i = 0; i < AnzahlLampen; ++i) {
        auto* lampe = new KontrollLampe(i, QString::fromUtf8(LampenTags[static_cast<std::size_t>(i)]));
        m_lampen[static_cast<std::size_t>(i)] = lampe;
        connect(lampe, &KontrollLampe::geklickt, this, [this](int index) {
            const auto ziel = LampenZiele[static_cast<std::size_t>(index)];
            if (ziel.first > 0)
                AbschnittZeigen(ziel.first, ziel.second);
        });
        unten->addWidget(lampe);
    }
    unten->addStretch(1);
    m_imageExklusiv = new KlickLabel(QStringLiteral("🔒"));
    m_imageExklusiv->setObjectName(QStringLiteral("Image_Exklusiv"));
    m_imageExklusiv->setToolTip(QStringLiteral("Exklusiver Zugriff"));
    m_imageExklusiv->hide();
    connect(static_cast<KlickLabel*>(m_imageExklusiv), &KlickLabel::geklickt, this, &Urlaubsplan::ExklusivUmschalten);
    unten->addWidget(m_imageExklusiv);
    m_ende = new QPushButton(QStringLiteral("Ende"));
    m_ende->setObjectName(QStringLiteral("cmd_Ende"));
    connect(m_ende, &QPushButton::clicked, this, &QWidget::close);
    unten->addWidget(m_ende);
    haupt->addLayout(unten);
    setCentralWidget(zentrum);

    // Status bar with five panels.
    auto* leiste = new QStatusBar;
    leiste->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("StatusBar_Panel(%1)").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 4 ? 120 : 50);
        leiste->addPermanentWidget(panel, i == 4 ? 1 : 0);
        m_panel[static_cast<std::size_t>(i)] = panel;
    }
    setStatusBar(leiste);
    m_uhr = new QTimer(this);
    connect(m_uhr, &QTimer::timeout, this, &Urlaubsplan::uhrAktualisieren);
    m_uhr->start(1000);
    uhrAktualisieren();
}

QWidget* Urlaubsplan::aufbauenNavigation()
{
    m_menueBar = new QToolBox;
    m_menueBar->setObjectName(QStringLiteral("MenueBar"));
    m_menueBar->setFixedWidth(1860 / Twips);
    QFont klein = m_menueBar->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    m_menueBar->setFont(klein);
    for (int g = 0; g < AnzahlGruppen; ++g) {
        const Gruppe& gruppe = gruppen()[static_cast<std::size_t>(g)];
        auto* punkte = new QListWidget;
        punkte->setObjectName(QStringLiteral("MenueBar_Gruppe(%1)").arg(g + 1));
        // Hover and selection follow the system palette until colours are styled.
        punkte->setMouseTracking(true);
        punkte->setStyleSheet(QStringLiteral("QListWidget::item:hover { background: palette(midlight); }"
                                             "QListWidget::item:selected { background: palette(highlight); "
                                             "color: palette(highlighted-text); }"));
        for (const Punkt& p : gruppe.punkte)
            punkte->addItem(QString::fromUtf8(p.caption));
        connect(punkte, &QListWidget::itemClicked, this,
                [this, g, punkte](QListWidgetItem* item) { AbschnittZeigen(g + 1, punkte->row(item) + 1); });
        m_menueBar->addItem(punkte, QString::fromUtf8(gruppe.caption));
    }
    connect(m_menueBar, &QToolBox::currentChanged, this, [this](int index) { GruppeGewaehlt(index + 1); });
    return m_menueBar;
}

QWidget* Urlaubsplan::seite(int gruppe, int streifen, QWidget* inhalt)
{
    QTabWidget* tabs = m_tabs[static_cast<std::size_t>(gruppe - 1)];
    const Gruppe& g = gruppen()[static_cast<std::size_t>(gruppe - 1)];
    const Punkt& p = g.punkte[static_cast<std::size_t>(tabs->count())];
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    if (streifen >= 0) {
        auto* strip = new Farbstreifen(QString::fromUtf8(p.titel));
        strip->setObjectName(QStringLiteral("roLabel(%1)").arg(streifen));
        m_streifen.push_back(strip);
        l->addWidget(strip);
    }
    if (inhalt)
        l->addWidget(inhalt, 1);
    else
        l->addStretch(1);
    tabs->addTab(seite, QString::fromUtf8(p.caption));
    return seite;
}

QWidget* Urlaubsplan::aufbauenDatenbankSeite()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    m_frameDatenbank = new QGroupBox(QStringLiteral("Datenbank"));
    m_frameDatenbank->setObjectName(QStringLiteral("FrameDatenbank"));
    auto* form = new QFormLayout(m_frameDatenbank);
    m_aktiveDatenbank = new QLineEdit;
    m_aktiveDatenbank->setObjectName(QStringLiteral("txt_AktiveDatenbank"));
    m_aktiveDatenbank->setReadOnly(true);
    form->addRow(QStringLiteral("Datei:"), m_aktiveDatenbank);
    m_bezeichnung = new QLineEdit;
    m_bezeichnung->setObjectName(QStringLiteral("txt_Bezeichnung"));
    m_bezeichnung->setReadOnly(true);
    form->addRow(QStringLiteral("Bezeichnung:"), m_bezeichnung);
    const std::array<const char*, 9> beschriftungen = {
        "erstellt am:", "Dateigröße:", "Benutzer:",    "Stufe:",         "Version:",
        "geändert am:", "Datensätze:", "zuletzt von:", "Kompatibilität:"};
    const std::array<const char*, 9> hilfe = {"Erstellungsdatum der Datenbank",
                                              "Dateigröße in KByte",
                                              "Angemeldeter Benutzer",
                                              "Berechtigungsstufe, Rechte des Benutzers",
                                              "Optimiert für TAVINOR Version...",
                                              "Datum des letzten Schreibzugriffs",
                                              "Anzahl Datensätze in der Datenbank",
                                              "letzter Datenverarbeitender Benutzer",
                                              "Kompatibilität zu dieser Programmversion (wenn <100% F4 drücken)"};
    // Long texts get a row of their own, the short ones share rows, so that the page fits the smallest window.
    auto* raster = new QGridLayout;
    // The left column holds the longer texts (the user name).
    raster->setColumnStretch(1, 3);
    raster->setColumnStretch(3, 2);
    const std::array<std::array<int, 3>, 9> platz = {{// field, row, column pair
                                                      {0, 0, 0},
                                                      {1, 2, 0},
                                                      {2, 4, 0},
                                                      {3, 3, 0},
                                                      {4, 3, 1},
                                                      {5, 1, 0},
                                                      {6, 2, 1},
                                                      {7, 4, 1},
                                                      {8, 5, 0}}};
    for (const auto& [i, zeileNr, paar] : platz) {
        auto* feld = new QLineEdit;
        feld->setObjectName(QStringLiteral("txt_DatenbankInfo(%1)").arg(i));
        feld->setReadOnly(true);
        feld->setToolTip(QString::fromUtf8(hilfe[static_cast<std::size_t>(i)]));
        raster->addWidget(new QLabel(QString::fromUtf8(beschriftungen[static_cast<std::size_t>(i)])), zeileNr,
                          paar * 2);
        const bool breit = i == 0 || i == 5 || i == 8;
        raster->addWidget(feld, zeileNr, paar * 2 + 1, 1, breit ? 3 : 1);
        m_info[static_cast<std::size_t>(i)] = feld;
    }
    form->addRow(raster);
    l->addWidget(m_frameDatenbank);

    auto knopf = [this](const QString& name, const QString& text, auto handler) {
        auto* k = new QPushButton(text);
        k->setObjectName(name);
        connect(k, &QPushButton::clicked, this, handler);
        return k;
    };
    auto* befehle = new QGridLayout;
    befehle->addWidget(knopf(QStringLiteral("cmd_OpenDatenbank(0)"), QStringLiteral("letzte Datenbank aktivieren (F2)"),
                             [this] { DatenbankAktivieren(0); }),
                       0, 0);
    befehle->addWidget(knopf(QStringLiteral("cmd_WechselDatenbank"), QStringLiteral("andere Datei wählen"),
                             [this] { DatenbankWechseln(); }),
                       0, 1);
    befehle->addWidget(knopf(QStringLiteral("cmd_NeueDatenbank"), QStringLiteral("neue Datenbank erstellen"),
                             [this] { DatenbankErstellen(); }),
                       1, 0);
    befehle->addWidget(knopf(QStringLiteral("cmd_Logout"), QStringLiteral("Trennen (F3)"), [this] { Abmelden(); }), 1,
                       1);
    l->addLayout(befehle);

    auto* topTenZeile = new QHBoxLayout;
    m_topTen = new QComboBox;
    m_topTen->setObjectName(QStringLiteral("Combo_Last_TopTen"));
    topTenZeile->addWidget(m_topTen, 1);
    topTenZeile->addWidget(
        knopf(QStringLiteral("cmd_OpenDatenbank(1)"), QStringLiteral("Wählen"), [this] { DatenbankAktivieren(1); }));
    topTenZeile->addWidget(
        knopf(QStringLiteral("cmd_TopTen_Del"), QStringLiteral("TopTen Liste löschen"), [this] { TopTenLoeschen(); }));
    l->addLayout(topTenZeile);

    auto* optionen = new QVBoxLayout;
    optionen->setSpacing(0);
    m_autoGo = new QCheckBox(QStringLiteral("letzte Datenbank beim Start öffnen"));
    m_autoGo->setObjectName(QStringLiteral("Check_AutoGo"));
    m_autoGo->setToolTip(QStringLiteral("beim nächsten Programmstart, letzte Datenbank öffnen"));
    connect(m_autoGo, &QCheckBox::toggled, this, [this](bool an) {
        schreiben(UrlaubPfad, QStringLiteral("Check_AutoGo"), an ? QStringLiteral("1") : QStringLiteral("0"));
    });
    optionen->addWidget(m_autoGo);
    m_exklusiv = new QCheckBox(QStringLiteral("Datenbank Exklusiv öffnen"));
    m_exklusiv->setObjectName(QStringLiteral("Check_Exklusiv"));
    connect(m_exklusiv, &QCheckBox::toggled, this, [this](bool an) {
        schreiben(Tools, QStringLiteral("Check_Exklusiv"), an ? QStringLiteral("1") : QStringLiteral("0"));
    });
    optionen->addWidget(m_exklusiv);
    l->addLayout(optionen);
    l->addStretch(1);
    return w;
}

QWidget* Urlaubsplan::aufbauenEinstellungsSeite()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* rahmen = new QGroupBox(QStringLiteral("Einstellungen"));
    rahmen->setObjectName(QStringLiteral("Frame(9)"));
    auto* r = new QVBoxLayout(rahmen);
    auto schalter = [this, r](QCheckBox*& ziel, const QString& name, const QString& text, const QString& abschnitt) {
        ziel = new QCheckBox(text);
        ziel->setObjectName(name);
        connect(ziel, &QCheckBox::toggled, this, [this, name, abschnitt](bool an) {
            schreiben(abschnitt, name, an ? QStringLiteral("1") : QStringLiteral("0"));
        });
        r->addWidget(ziel);
    };
    schalter(m_kontrollLampen, QStringLiteral("Check_KontrollLampen"),
             QStringLiteral("Schreib.-  && Lesestatus zeigen"), UrlaubPfad);
    connect(m_kontrollLampen, &QCheckBox::toggled, this, &Urlaubsplan::lampenZeigen);
    schalter(m_bestaetigung, QStringLiteral("Check_Bestätigung"),
             QStringLiteral("Erfolgreiche Datenverarbeitung immer Bestätigen"), Tools);
    schalter(m_menueBarMerken, QStringLiteral("Check_MenueBar"),
             QStringLiteral("zuletzt geöffneten Bereich beim Start zeigen"), Tools);
    m_menueBarMerken->setToolTip(QStringLiteral("öffnet bei Neustart das Fenster, was zu letzt geöffnet war"));

    auto* spalte = new QGroupBox(QStringLiteral("Erweiterung der Namensliste mit"));
    auto* s = new QGridLayout(spalte);
    m_subSpalteEin = new QCheckBox;
    m_subSpalteEin->setObjectName(QStringLiteral("sevText_SubSpalte_Ein"));
    m_subSpalte = new QComboBox;
    m_subSpalte->setObjectName(QStringLiteral("sevText_SubSpalte"));
    s->addWidget(m_subSpalteEin, 0, 0);
    s->addWidget(m_subSpalte, 0, 1, 1, 2);
    m_sortName = new QRadioButton(QStringLiteral("Sortierung nach Name"));
    m_sortName->setObjectName(QStringLiteral("Option_NamenSortierung(0)"));
    m_sortName->setChecked(true);
    m_sortErweiterung = new QRadioButton(QStringLiteral("Sortierung nach Erweiterung"));
    m_sortErweiterung->setObjectName(QStringLiteral("Option_NamenSortierung(1)"));
    s->addWidget(m_sortName, 1, 1, 1, 2);
    s->addWidget(m_sortErweiterung, 2, 1, 1, 2);
    connect(m_sortName, &QRadioButton::toggled, this, &Urlaubsplan::sortierungAnwenden);
    r->addWidget(spalte);

    auto* sprache = new QComboBox;
    sprache->setObjectName(QStringLiteral("cmbLanguage"));
    auto* hilfe = new QCheckBox(QStringLiteral("Hilfetexte in der Statusleiste"));
    hilfe->setObjectName(QStringLiteral("Check_Hilfe"));
    auto* sprachZeile = new QHBoxLayout;
    sprachZeile->addWidget(hilfe);
    sprachZeile->addWidget(sprache, 1);
    r->addLayout(sprachZeile);
    l->addWidget(rahmen);

    auto* titelRahmen = new QGroupBox(QStringLiteral("eigenes Titelbild (in S1)"));
    titelRahmen->setObjectName(QStringLiteral("Frame(11)"));
    auto* t = new QHBoxLayout(titelRahmen);
    auto* pfad = new QLineEdit;
    pfad->setObjectName(QStringLiteral("txt_Titelbild"));
    pfad->setReadOnly(true);
    t->addWidget(pfad, 1);
    auto* suchen = new QPushButton(QStringLiteral("..."));
    suchen->setObjectName(QStringLiteral("cmd_Titelbild"));
    suchen->setToolTip(QStringLiteral("Titelbild suchen..."));
    suchen->setFixedWidth(suchen->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    connect(suchen, &QPushButton::clicked, this, &Urlaubsplan::TitelbildWaehlen);
    t->addWidget(suchen);
    auto* loeschen = new QPushButton(QStringLiteral("Löschen"));
    loeschen->setObjectName(QStringLiteral("cmd_DeleteTitelbild"));
    connect(loeschen, &QPushButton::clicked, this, &Urlaubsplan::TitelbildLoeschen);
    t->addWidget(loeschen);
    l->addWidget(titelRahmen);
    l->addStretch(1);
    return w;
}

void Urlaubsplan::farbstreifenFaerben()
{
    const QColor links = farben::ausWert(zahl(Color, QStringLiteral("Streak0"), 0xFF0000));
    const QColor rechts = farben::ausWert(zahl(Color, QStringLiteral("Streak1"), 0xFFFFFF));
    const QColor schrift = farben::ausWert(zahl(Color, QStringLiteral("Streak2"), 0xFFFFFF));
    const bool kursiv = zahl(Color, QStringLiteral("StreakItalic"), 1) != 0;
    for (Farbstreifen* s : m_streifen)
        s->setFarben(links, rechts, schrift, kursiv);
}

void Urlaubsplan::listenFuellen()
{
    for (int i = 0; i <= 30; ++i)
        m_tageVor->addItem(QString::number(i));
    m_tageVor->setCurrentText(lesen(Tools, QStringLiteral("Combo_TageVor"), QStringLiteral("0")));

    const int jahr = m_k.uhr.heute().year();
    auto* reset = findChild<QComboBox*>(QStringLiteral("Combo_ResetJahrgang"));
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        reset->addItem(QString::number(j));
    reset->setCurrentText(QString::number(jahr - 1));
    for (QComboBox* c : findChildren<QComboBox*>()) {
        if (!c->objectName().startsWith(QStringLiteral("Combo_Jahr(")))
            continue;
        for (int j = jahr - 3; j <= jahr + 2; ++j)
            c->addItem(QString::number(j));
        c->setCurrentText(QString::number(jahr));
    }
    auto* monat = findChild<QComboBox*>(QStringLiteral("Combo_Monat"));
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (int m = 1; m <= 12; ++m)
        monat->addItem(deutsch.monthName(m, QLocale::LongFormat));
    monat->setCurrentIndex(m_k.uhr.heute().month() - 1);

    findChild<QComboBox*>(QStringLiteral("txt_RoteListeArt"))
        ->addItems({QStringLiteral("Warnung"), QStringLiteral("2. Verwarnung"), QStringLiteral("Mahnung"),
                    QStringLiteral("2. Abmahnung"), QStringLiteral("Verweis"), QStringLiteral("Diziplinarverfahren"),
                    QStringLiteral("Personalakte")});

    m_subSpalte->addItems({QStringLiteral("Arbeitsplatz"), QStringLiteral("Kostenstelle"),
                           QStringLiteral("Personal ID"), QStringLiteral("Personal Nr."), QStringLiteral("Wohnort")});
    m_subSpalte->setCurrentIndex(std::clamp(zahl(UrlaubPfad, QStringLiteral("sevText_SubSpalte_Index"), 0), 0, 4));
    auto spalteFreigeben = [this](bool an) {
        m_subSpalte->setEnabled(an);
        m_sortName->setEnabled(an);
        m_sortErweiterung->setEnabled(an);
        if (!an)
            m_sortName->setChecked(true);
    };
    m_subSpalteEin->setChecked(zahl(UrlaubPfad, QStringLiteral("sevText_SubSpalte"), 0) != 0);
    spalteFreigeben(m_subSpalteEin->isChecked());
    connect(m_subSpalte, &QComboBox::currentIndexChanged, this, [this](int index) {
        schreiben(UrlaubPfad, QStringLiteral("sevText_SubSpalte_Index"), QString::number(index));
    });
    connect(m_subSpalteEin, &QCheckBox::toggled, this, [this, spalteFreigeben](bool an) {
        schreiben(UrlaubPfad, QStringLiteral("sevText_SubSpalte"), an ? QStringLiteral("1") : QStringLiteral("0"));
        spalteFreigeben(an);
    });

    auto* sprache = findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
    sprache->addItems({QStringLiteral("Deutsch"), QStringLiteral("Englisch")});
    sprache->setCurrentIndex(std::clamp(zahl(UrlaubPfad, QStringLiteral("Language"), 0), 0, 1));
    const bool hilfeEin = zahl(UrlaubPfad, QStringLiteral("Hilfe_Ein"), 0) != 0;
    findChild<QCheckBox*>(QStringLiteral("Check_Hilfe"))->setChecked(hilfeEin);
    findChild<QAction*>(QStringLiteral("Hilfe_Ein"))->setChecked(hilfeEin);

    auto* diagramm = findChild<QComboBox*>(QStringLiteral("Combo_chartType"));
    diagramm->addItems(
        {QStringLiteral("2D Darstellung"), QStringLiteral("3D Darstellung"), QStringLiteral("Tortendiagramm")});
    diagramm->setCurrentIndex(std::clamp(zahl(Tools, QStringLiteral("Combo_chartType"), 0), 0, 2));
    auto* auswertung = findChild<QComboBox*>(QStringLiteral("Combo_AuswertungArt"));
    auswertung->addItems({QStringLiteral("Anträge Urlaub"), QStringLiteral("Anträge Freistellungen"),
                          QStringLiteral("Anträge Fortbildung"), QStringLiteral("Anträge Dienstreise"),
                          QStringLiteral("Eingabe Krankmeldungen"), QStringLiteral("Anzahl Überstunden"),
                          QStringLiteral("Urlaubssperren"), QStringLiteral("Feiertage")});
    auswertung->setCurrentIndex(0);
}

void Urlaubsplan::einstellungenWiederherstellen()
{
    const bool lampen = zahl(UrlaubPfad, QStringLiteral("Check_KontrollLampen"), 1) != 0;
    {
        const QSignalBlocker sperre(m_kontrollLampen);
        m_kontrollLampen->setChecked(lampen);
    }
    lampenZeigen(lampen);
    const QSignalBlocker s1(m_bestaetigung);
    m_bestaetigung->setChecked(zahl(Tools, QStringLiteral("Check_Bestätigung"), 1) != 0);
    const QSignalBlocker s2(m_autoGo);
    m_autoGo->setChecked(zahl(UrlaubPfad, QStringLiteral("Check_AutoGo"), 0) != 0);
    const QSignalBlocker s3(m_exklusiv);
    m_exklusiv->setChecked(zahl(Tools, QStringLiteral("Check_Exklusiv"), 0) != 0);
    const QSignalBlocker s4(m_menueBarMerken);
    m_menueBarMerken->setChecked(zahl(Tools, QStringLiteral("Check_MenueBar"), 0) != 0);
    m_notizen->setPlainText(lesen(Tools, QStringLiteral("txt_Notizen")));
}

void Urlaubsplan::lampenZeigen(bool sichtbar)
{
    for (KontrollLampe* l : m_lampen)
        l->setVisible(sichtbar);
}

void Urlaubsplan::uhrAktualisieren()
{
    m_panel[0]->setText(m_k.uhr.jetzt().time().toString(QStringLiteral("HH:mm:ss")));
}

void Urlaubsplan::zustandZeigen()
{
    const LoginZustand& login = m_k.zugriff.login();
    m_panel[1]->setText(login.benutzerName);
    m_panel[2]->setText(QString::number(login.stufe));
}

void Urlaubsplan::infoLeeren()
{
    m_bezeichnung->clear();
    m_aktiveDatenbank->clear();
    for (QLineEdit* f : m_info)
        f->clear();
    m_frameDatenbank->setTitle(QStringLiteral("Datenbank"));
}

bool Urlaubsplan::istVerbunden() const
{
    return !m_aktiveDatenbank->text().isEmpty();
}

bool Urlaubsplan::DatenbankOeffnen()
{
    infoLeeren();
    const DatenZugriff::OeffnenErgebnis ergebnis = m_k.zugriff.DatenbankOeffnen();
    if (!ergebnis.ok()) {
        const Dialoge::Symbol symbol =
            ergebnis.status == DatenZugriff::Oeffnen::Gesperrt ? Dialoge::Symbol::Warnung : Dialoge::Symbol::Fehler;
        m_k.dialoge.meldung(symbol, ergebnis.titel, ergebnis.meldung);
        zustandZeigen();
        return false;
    }
    const KopfDatensatz& kopf = m_k.zugriff.kopf();
    exklusivZeigen(kopf.Exklusiv);

    const LoginZustand& login = m_k.zugriff.login();
    if (login.stufe < 1)
        return true; // the file is open; nothing is shown before a login

    m_cmdExklusiv->setEnabled(login.stufe >= 2);
    const QString pfad = m_k.zugriff.DatenbankPfad();
    const QFileInfo info(pfad);
    const DatenbankInfo anzeige = DatenbankInfo::berechnen(kopf, m_k.zugriff.Dateilaenge(), info.lastModified(), login,
                                                           version::Major, version::Minor);
    m_bezeichnung->setText(anzeige.bezeichnung);
    m_aktiveDatenbank->setText(aktiveDatenbankText(kopf.Exklusiv));
    m_frameDatenbank->setTitle(anzeige.rahmenTitel);
    for (std::size_t i = 0; i < anzeige.felder.size(); ++i)
        m_info[i]->setText(anzeige.felder[i]);
    kompatibilitaetFaerben(anzeige.feld8Rot);
    if (anzeige.konvertierung != DatenbankInfo::Konvertierung::Unveraendert)
        m_cmdKomplett->setVisible(anzeige.konvertierung == DatenbankInfo::Konvertierung::Angeboten);
    m_neuId->setText(anzeige.neueId);
    zustandZeigen();
    return true;
}

void Urlaubsplan::FensterZuruecksetzen()
{
    infoLeeren();
    for (NamensListe* liste : m_namensListen)
        liste->leeren();
    m_neuId->clear();
    for (KontrollLampe* l : m_lampen)
        l->setZustand(KontrollLampe::Zustand::Grau);
}

void Urlaubsplan::AnsichtLaden()
{
    if (!DatenbankOeffnen())
        return;

    const LoginZustand& login = m_k.zugriff.login();
    const bool zweiSpalten = m_subSpalteEin->isChecked() && login.persoenlicheDaten;
    const int auswahl = m_subSpalte->currentIndex();
    for (NamensListe* liste : m_namensListen) {
        liste->leeren();
        liste->setZweiSpalten(zweiSpalten && liste->objectName() != QStringLiteral("Aender_NameOld"));
    }
    const std::vector<PersonEintrag> personen = Personenliste::lesen(m_k.zugriff);
    for (const PersonEintrag& person : personen) {
        const QString zweite = person.zweiteSpalte(auswahl);
        for (NamensListe* liste : m_namensListen)
            liste->hinzufuegen(person.name, zweite);
    }
    const int sortSpalte = zweiSpalten && m_sortErweiterung->isChecked() ? 1 : 0;
    for (NamensListe* liste : m_namensListen)
        liste->sortieren(liste->zweiSpalten() ? sortSpalte : 0);
    m_k.zugriff.DatenbankSchliessen();

    if (m_exklusiv->isChecked())
        ExklusivSetzen(true);
    for (KontrollLampe* l : m_lampen)
        l->setZustand(KontrollLampe::Zustand::Grau);
}

bool Urlaubsplan::haeltExklusivSperre() const
{
    return !m_imageExklusiv->isHidden();
}

void Urlaubsplan::ExklusivSetzen(bool sperren)
{
    if (!DatenbankOeffnen())
        return;
    m_k.zugriff.FehlerbeschreibungLeeren();
    const bool ok = Exklusivsperre::setzen(m_k.zugriff, sperren);
    const bool gesperrt = ok ? sperren : m_k.zugriff.kopf().Exklusiv;
    exklusivZeigen(gesperrt);
    m_aktiveDatenbank->setText(aktiveDatenbankText(gesperrt));
    if (!ok)
        ErgebnisMelden(false);
}

void Urlaubsplan::ExklusivUmschalten()
{
    if (!istVerbunden())
        return;
    if (m_cmdExklusiv->isChecked()) {
        const auto antwort = m_k.dialoge.meldung(
            Dialoge::Symbol::Frage, {},
            QStringLiteral("Exklusiven Zugriff aufheben und Datenbank für alle Benutzer im Netz freigeben?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort == QMessageBox::Yes)
            ExklusivSetzen(false);
        return;
    }
    const Arbeitsplatz& platz = m_k.zugriff.arbeitsplatz();
    const auto antwort = m_k.dialoge.meldung(
        Dialoge::Symbol::Frage, {},
        QStringLiteral("Exklusiven Zugriff setzen.\nSie erhalten einen Exklusiven Zugriff auf die Datenbank, anderen "
                       "Benutzern im Netz wird dies verweigert!\n\nZugriff Exklusiv für den PC \"%1\" mit den "
                       "Benutzername \"%2\" generieren?")
            .arg(platz.Computername(), platz.Windowsbenutzer()),
        QMessageBox::Yes | QMessageBox::No);
    if (antwort == QMessageBox::Yes)
        ExklusivSetzen(true);
}

void Urlaubsplan::Abmelden()
{
    if (istVerbunden() && haeltExklusivSperre())
        ExklusivSetzen(false);
    m_k.zugriff.DatenbankSchliessen();
    FensterZuruecksetzen();
    m_k.zugriff.login() = LoginZustand{};
    exklusivZeigen(false);
    m_cmdExklusiv->setEnabled(false);
    zustandZeigen();
}

bool Urlaubsplan::verbinden()
{
    FensterZuruecksetzen();
    m_k.zugriff.login() = LoginZustand{};
    // The state refresh runs on the opened header; a refusal is reported by the refresh.
    if (!DatenbankOeffnen())
        return false;
    Anmeldung::ZustandAktualisieren(m_k.zugriff.login(), m_k.zugriff.kopf());
    m_k.zugriff.DatenbankSchliessen();
    zustandZeigen();
    if (m_k.zugriff.AktuelleStufe() < 0) {
        // The database has user accounts: nothing is loaded before a login.
        show();
        return false;
    }
    AnsichtLaden();
    return istVerbunden();
}

void Urlaubsplan::versionPruefen(const QString& hoehereVersionText)
{
    if (m_info[8]->text().startsWith(u'?')) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {}, hoehereVersionText);
    } else if (m_kompatibilitaetRot) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {},
                            QStringLiteral("Die gewählte Datenbank ist möglicherweise inkompatibel zur dieser Version "
                                           "und könnte zu Fehlfunktionen führer!"));
    }
}

void Urlaubsplan::DatenbankAktivieren(int index)
{
    if (index == 1) {
        const QString text = m_topTen->currentText();
        if (text.isEmpty()) {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                                QStringLiteral("Wählen Sie eine Datenbank auf der TopTen Liste."));
            return;
        }
        const qsizetype trenner = std::max(text.lastIndexOf(u'/'), text.lastIndexOf(u'\\'));
        schreiben(UrlaubPfad, QStringLiteral("UPD_File"), text.mid(trenner + 1));
        schreiben(UrlaubPfad, QStringLiteral("InitDir"), trenner >= 0 ? text.left(trenner) : QString());
    } else if (!m_info[3]->text().isEmpty()) {
        return; // a database is already shown
    }

    kompatibilitaetFaerben(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool geladen = verbinden();
    if (geladen)
        TopTenAktualisieren();
    QApplication::restoreOverrideCursor();
    if (!geladen)
        return;
    versionPruefen(QStringLiteral("Die gewählte Datenbank wurde für eine höhere Version optimiert und könnte hier zu "
                                  "Problemen führen! Verwenden Sie möglichst die Version %1 oder höher.\n"
                                  "Die hier Installierte Version ist die %2")
                       .arg(m_info[4]->text(), version::text()));
}

void Urlaubsplan::DatenbankErstellen()
{
    m_k.zugriff.DatenbankSchliessen();
    const QString ordner = lesen(UrlaubPfad, QStringLiteral("InitDir"), QDir::currentPath());
    QString datei = m_k.dialoge.dateiSpeichern(QStringLiteral("Geben Sie einen neuen Dateinamen ein"), ordner,
                                               QStringLiteral("Urlaubsdateien|*.upd"));
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".upd");
    const std::optional<QString> bezeichnung = m_k.dialoge.eingabe(
        QStringLiteral("Bezeichnung"),
        QStringLiteral("Geben Sie hier eine Bezeichnung oder einen Kommentar zur Datenbank ein.\n(max 50 Zeichen)"),
        {});

    // The new file replaces an old one only once it is complete.
    const KopfDatensatz kopf =
        NeueDatenbank::kopfErstellen(m_k.uhr, bezeichnung.value_or(QString()), m_info[2]->text().trimmed(),
                                     QRandomGenerator::global()->generateDouble());
    QString fehler;
    if (!NeueDatenbank::dateiSchreiben(datei, kopf, &fehler)) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, QStringLiteral("Fehler"),
                            QStringLiteral("Datenbank konnte nicht korrekt erstellt werden!\n(%1)").arg(fehler));
        return;
    }
    const auto antwort =
        m_k.dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("neue Datenbank"),
                            QStringLiteral("Neu Datenbank wurde erstellt. Soll diese jetzt geöffnet werden?"),
                            QMessageBox::Yes | QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    const QFileInfo info(datei);
    schreiben(UrlaubPfad, QStringLiteral("InitDir"), info.absolutePath());
    schreiben(UrlaubPfad, QStringLiteral("UPD_File"), info.fileName());
    if (verbinden())
        TopTenAktualisieren();
}

bool Urlaubsplan::DatenbankWaehlen()
{
    const QString ordner = lesen(UrlaubPfad, QStringLiteral("InitDir"), QDir::currentPath());
    const QString datei = m_k.dialoge.dateiOeffnen(QStringLiteral("Wählen Sie eine Urlaubsdatei"), ordner,
                                                   QStringLiteral("Urlaubsdateien|*.upd"));
    if (datei.isEmpty())
        return false;
    if (!QFileInfo::exists(datei)) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {},
                            QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(QDir::toNativeSeparators(datei)));
        return false;
    }
    const QFileInfo info(datei);
    schreiben(UrlaubPfad, QStringLiteral("InitDir"), info.absolutePath());
    schreiben(UrlaubPfad, QStringLiteral("UPD_File"), info.fileName());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool geladen = verbinden();
    QApplication::restoreOverrideCursor();
    if (geladen)
        TopTenAktualisieren();
    return geladen;
}

void Urlaubsplan::DatenbankWechseln()
{
    kompatibilitaetFaerben(false);
    if (!DatenbankWaehlen())
        return;
    versionPruefen(
        QStringLiteral("Die gewählte Datenbank wurde für eine höhere Version optimiert und könnte hier zu "
                       "Problemen führen! Verwenden Sie möglichst die TAVINOR Programmversion %1 oder höher.")
            .arg(m_info[4]->text()));
}

void Urlaubsplan::TopTenLoeschen()
{
    const auto antwort = m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("TopTen Liste löschen"),
                                             QStringLiteral("Wollen Sie die TopTen Liste jetzt löschen?"),
                                             QMessageBox::Yes | QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    m_k.einstellungen.EinstellungLoeschen(QStringLiteral("TopTen"));
    m_topTen->clear();
}

std::array<QString, 10> Urlaubsplan::topTenEintraege() const
{
    std::array<QString, 10> eintraege;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        eintraege[i] = lesen(QStringLiteral("TopTen"), QStringLiteral("TopTen_%1").arg(i));
    return eintraege;
}

void Urlaubsplan::topTenFuellen(const std::array<QString, 10>& eintraege)
{
    m_topTen->clear();
    for (const QString& eintrag : eintraege) {
        if (!eintrag.isEmpty())
            m_topTen->addItem(eintrag);
    }
}

void Urlaubsplan::TopTenAktualisieren()
{
    const QString pfad = m_k.zugriff.DatenbankPfad();
    std::array<QString, 10> eintraege = topTenEintraege();
    if (std::find(eintraege.begin(), eintraege.end(), pfad) != eintraege.end())
        return; // already listed: the order stays
    std::move_backward(eintraege.begin(), eintraege.end() - 1, eintraege.end());
    eintraege[0] = pfad;
    for (std::size_t i = 0; i < eintraege.size(); ++i)
        schreiben(QStringLiteral("TopTen"), QStringLiteral("TopTen_%1").arg(i), eintraege[i]);
    topTenFuellen(eintraege);
}

QString Urlaubsplan::aktiveDatenbankText(bool gesperrt) const
{
    // The lock picture stands in front of the path while the lock is set.
    return (gesperrt ? QStringLiteral("🔒 ") : QStringLiteral(" ")) + m_k.zugriff.DatenbankPfad();
}

void Urlaubsplan::exklusivZeigen(bool gesperrt)
{
    m_cmdExklusiv->setChecked(gesperrt);
    m_imageExklusiv->setVisible(gesperrt);
}

void Urlaubsplan::kompatibilitaetFaerben(bool rot)
{
    m_kompatibilitaetRot = rot;
    QPalette p = m_info[8]->palette();
    p.setColor(QPalette::Text, rot ? Qt::red : Qt::black);
    m_info[8]->setPalette(p);
}

void Urlaubsplan::titelbildZeigen(const QPixmap& bild)
{
    auto* titelbild = findChild<QLabel*>(QStringLiteral("Titelbild"));
    titelbild->setPixmap(
        bild.scaled(QSize(560, 300).boundedTo(bild.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Urlaubsplan::TitelbildWaehlen()
{
    const QString datei = m_k.dialoge.dateiOeffnen(
        QStringLiteral("Titelbild suchen..."), {},
        QStringLiteral("alle Grafikdateien|*.gif;*.jpeg;*.jpg;*.bmp;*.dib;*.emf;*.wmf|Bitmaps|*.bmp;*.dib|"
                       "GIF-Bilder|*.gif|JPEG-Bilder|*.jpeg;*.jpg|Metafile Dateien|*.wmf;*.emf"));
    if (datei.isEmpty())
        return;
    auto* feld = findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"));
    QImageReader leser(datei);
    const QImage bild = leser.read();
    if (bild.isNull()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {},
                            QStringLiteral("Bild kann nicht geöffnet werden.\n(%1)").arg(leser.errorString()));
        feld->clear();
        m_k.einstellungen.EinstellungLoeschen(Tools, QStringLiteral("UserPicture"));
        return;
    }
    feld->setText(datei);
    titelbildZeigen(QPixmap::fromImage(bild));
    schreiben(Tools, QStringLiteral("UserPicture"), datei);
}

void Urlaubsplan::TitelbildLoeschen()
{
    findChild<QLineEdit*>(QStringLiteral("txt_Titelbild"))->clear();
    m_k.einstellungen.EinstellungLoeschen(Tools, QStringLiteral("UserPicture"));
    titelbildZeigen(eingebautesTitelbild());
}

bool Urlaubsplan::BildschirmPruefen()
{
    for (;;) {
        const QSize groesse = m_bildschirm->groesse();
        if (groesse.height() * Twips >= 11000 && groesse.width() * Twips >= 8000)
            return true;
        const auto antwort = m_k.dialoge.meldung(
            Dialoge::Symbol::Fehler, {},
            QStringLiteral("Ihre Bildschirmauflösung ist zu gering Eingestellt.\nStellen Sie eine Auflösung von "
                           "1024x768 Pixel oder höher ein.\nSoll TAVINOR versuchen Sie Auflösung herzustellen?"),
            QMessageBox::Yes | QMessageBox::No);
        if (antwort != QMessageBox::Yes)
            return false;
        m_bildschirm->aufloesungSetzen(1024, 768);
    }
}

void Urlaubsplan::sortierungAnwenden()
{
    const int spalte = m_sortErweiterung->isChecked() ? 1 : 0;
    for (NamensListe* liste : m_namensListen)
        liste->sortieren(liste->zweiSpalten() ? spalte : 0);
}

void Urlaubsplan::ueberZeigen()
{
    m_k.dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("Über TAVINOR"),
                        QStringLiteral("TAVINOR\nVersion %1\n\nUrlaub, Freistellungen, Krankmeldungen und weitere "
                                       "Abwesenheiten Ihrer Mitarbeiter in einer Datei.")
                            .arg(version::text()));
}

void Urlaubsplan::GruppeGewaehlt(int gruppe)
{
    if (gruppe < 1 || gruppe > AnzahlGruppen)
        return;
    const int punkt = m_letzterPunkt[static_cast<std::size_t>(gruppe - 1)];
    if (punkt > 0)
        AbschnittZeigen(gruppe, punkt);
}

void Urlaubsplan::NavigationSeiteSetzen(int seite)
{
    m_seite = seite == 1 ? 1 : 0;
    if (auto* eintrag = findChild<QAction*>(QStringLiteral("Menüleiste(%1)").arg(m_seite)))
        eintrag->setChecked(true);
    schreiben(UrlaubPfad, QStringLiteral("Menü"), QString::number(m_seite));
    m_oben->removeWidget(m_menueBar);
    m_oben->removeWidget(m_teile);
    if (m_seite == 1) {
        m_oben->addWidget(m_teile, 1);
        m_oben->addWidget(m_menueBar);
    } else {
        m_oben->addWidget(m_menueBar);
        m_oben->addWidget(m_teile, 1);
    }
    // The lamps start where the panes start: 1920 twips with the bar left, 60 with it right.
    m_lampenAbstand->changeSize(m_seite == 1 ? 0 : m_menueBar->width() + m_oben->spacing(), 0, QSizePolicy::Fixed,
                                QSizePolicy::Minimum);
    centralWidget()->layout()->invalidate();
}

void Urlaubsplan::ErgebnisMelden(bool erfolg)
{
    const QString fehler = m_k.zugriff.Fehlerbeschreibung();
    if (!erfolg) {
        QString text = QStringLiteral("Daten wurden nicht oder nur teilweise verarbeitet!");
        if (!fehler.isEmpty())
            text += QStringLiteral("\nFehlerbeschreibung: ") + fehler;
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {}, text);
    } else if (m_bestaetigung->isChecked()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Daten erfolgreich verarbeitet."));
    }
    m_k.zugriff.FehlerbeschreibungLeeren();
}

void Urlaubsplan::MeldeNichtGefunden()
{
    m_k.zugriff.DatenbankSchliessen();
    m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {},
                        QStringLiteral("Datensatz nicht gefunden! Daten können nicht verarbeitet werden."));
}

bool Urlaubsplan::LampenGesichert(int von, int bis) const
{
    for (int i = std::max(0, von); i <= std::min(bis, AnzahlLampen - 1); ++i) {
        if (m_lampen[static_cast<std::size_t>(i)]->zustand() == KontrollLampe::Zustand::Gelb)
            return false;
    }
    return true;
}

void Urlaubsplan::setLampe(int index, KontrollLampe::Zustand zustand)
{
    if (index >= 0 && index < AnzahlLampen)
        m_lampen[static_cast<std::size_t>(index)]->setZustand(zustand);
}

void Urlaubsplan::AbschnittZeigen(int gruppe, int punkt)
{
    if (gruppe < 1 || gruppe > AnzahlGruppen)
        return;
    QTabWidget* tabs = m_tabs[static_cast<std::size_t>(gruppe - 1)];
    if (punkt < 1 || punkt > tabs->count())
        return;
    m_panel[4]->clear();
    m_teile->setCurrentIndex(gruppe - 1);
    tabs->setCurrentIndex(punkt - 1);
    const QString caption = QString::fromUtf8(gruppen()[static_cast<std::size_t>(gruppe - 1)].caption);
    m_panel[3]->setText(caption.left(1) + u'/' + QString::number(punkt));
    {
        const QSignalBlocker sperre(m_menueBar);
        m_menueBar->setCurrentIndex(gruppe - 1);
        if (auto* liste = qobject_cast<QListWidget*>(m_menueBar->widget(gruppe - 1)))
            liste->setCurrentRow(punkt - 1);
    }
    schreiben(Tools, QStringLiteral("MenueBar_Group"), QString::number(gruppe));
    schreiben(Tools, QStringLiteral("MenueBar_Item"), QString::number(punkt));
    m_letzterPunkt[static_cast<std::size_t>(gruppe - 1)] = punkt;
}

void Urlaubsplan::ErststartHinweis()
{
    if (m_hinweisGeprueft)
        return;
    m_hinweisGeprueft = true;
    if (lesen(QStringLiteral("Start"), QStringLiteral("FirstGo"), QStringLiteral("0")) != QStringLiteral("0"))
        return;
    if (istVerbunden() || m_topTen->count() > 0 || m_timerUhr->isActive())
        return;
    m_k.dialoge.meldung(
        Dialoge::Symbol::Information, QStringLiteral("Kurzanleitung"),
        QStringLiteral("Wenn Sie TAVINOR zum ersten mal verwenden, müssen Sie eine Datenbank erstellen bevor mit "
                       "TAVINOR gearbeitet werden kann. Gehen Sie dazu auf \"Start\" => \"Datenbank\", drücken Sie "
                       "auf \"neue Datenbank erstellen\", geben Sie einen Namen Ihrer Wahl ein und drücken Sie auf "
                       "Speichern. Ihre erste Datenbank wird erzeugt und die Verbindung wird hergestellt."));
    schreiben(QStringLiteral("Start"), QStringLiteral("FirstGo"), QStringLiteral("1"));
}

bool Urlaubsplan::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &Urlaubsplan::ErststartHinweis);
    return QMainWindow::event(ereignis);
}

void Urlaubsplan::closeEvent(QCloseEvent* ereignis)
{
    m_k.zugriff.DatenbankSchliessen();
    const QString tageVor = m_tageVor->currentText();
    schreiben(Tools, QStringLiteral("Combo_TageVor"), tageVor.isEmpty() ? QStringLiteral("0") : tageVor);
    const bool maximiert = isMaximized();
    schreiben(Tools, QStringLiteral("WindowState"), maximiert ? QStringLiteral("2") : QStringLiteral("0"));
    if (!maximiert) {
        schreiben(Tools, QStringLiteral("Width"), QString::number(width() * Twips));
        schreiben(Tools, QStringLiteral("Height"), QString::number(height() * Twips));
    }
    if (istVerbunden() && !LampenGesichert(0, AnzahlLampen - 1)) {
        const auto antwort = m_k.dialoge.meldung(
            Dialoge::Symbol::Frage, {},
            QStringLiteral("Einige Daten wurden noch nicht gesichert. Wenn Sie TAVINOR beenden, gehen diese Daten "
                           "verloren.\nWollen Sie TAVINOR jetzt beenden?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes) {
            ereignis->ignore();
            return;
        }
    }
    schreiben(Tools, QStringLiteral("txt_Notizen"), m_notizen->toPlainText());
    if (istVerbunden() && haeltExklusivSperre())
        Abmelden();
    ereignis->accept();
}
