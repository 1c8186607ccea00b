#include "Urlaubsplan.h"

#include "Hilfefilter.h"
#include "Lampenleiste.h"
#include "Navigationsleiste.h"
#include "Seitentabelle.h"
#include "WillkommenSeite.h"
#include "app/HilfeModul.h"
#include "app/Navigationsstil.h"
#include "app/TopTen.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Hilfeschalter.h"
#include "core/Namensmodell.h"
#include "core/Personenliste.h"
#include "core/Uhr.h"
#include "core/Wartung.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Farbstreifen.h"
#include "core/ui/Formular.h"
#include "core/ui/KlickLabel.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Seite.h"
#include "reports/ui/Exportdialog.h"
#include "users/Rechte.h"
#include "users/ui/Passwortschutz.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");
const QString Tools = QStringLiteral("Tools");
const QString Color = QStringLiteral("Color");

std::vector<Navigationsleiste::Gruppe> navigationsGruppen()
{
    std::vector<Navigationsleiste::Gruppe> gruppen;
    for (const QString& caption : Seitentabelle::gruppen())
        gruppen.push_back({caption, {}});
    for (const Seitentabelle::Eintrag& e : Seitentabelle::seiten())
        gruppen[static_cast<std::size_t>(e.gruppe - 1)].punkte << e.caption;
    return gruppen;
}

} // namespace

Urlaubsplan::Urlaubsplan(Kontext kontext, QWidget* eltern)
    : QMainWindow(eltern), m_k(kontext), m_verbindung(kontext.einstellungen, kontext.zugriff, kontext.uhr)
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

    setMinimumSize(kleinsteGroesse());
    aufbauenMenue();

    // Work area: navigation beside the pages, lamps, lock picture and "Ende" along the bottom.
    auto* zentrum = new QWidget;
    auto* haupt = new QVBoxLayout(zentrum);
    haupt->setContentsMargins(4, 4, 4, 2);
    m_oben = new QHBoxLayout;
    haupt->addLayout(m_oben, 1);
    m_navigation = new Navigationsleiste(navigationsGruppen());
    connect(m_navigation, &Navigationsleiste::punktGewaehlt, this, &Urlaubsplan::AbschnittZeigen);
    m_teile = new QStackedWidget;
    m_teile->setObjectName(QStringLiteral("ProgrammTeile"));
    m_oben->addWidget(m_navigation);
    m_oben->addWidget(m_teile, 1);

    auto* unten = new QHBoxLayout;
    unten->setSpacing(2);
    m_lampen = new Lampenleiste;
    connect(m_lampen, &Lampenleiste::abschnittGewaehlt, this, &Urlaubsplan::AbschnittZeigen);
    unten->addWidget(m_lampen, 1);
    m_imageExklusiv = new KlickLabel(QStringLiteral("🔒"));
    m_imageExklusiv->setObjectName(QStringLiteral("Image_Exklusiv"));
    m_imageExklusiv->setToolTip(QStringLiteral("Exklusiver Zugriff"));
    m_imageExklusiv->hide();
    connect(m_imageExklusiv, &KlickLabel::geklickt, this, &Urlaubsplan::ExklusivUmschalten);
    unten->addWidget(m_imageExklusiv);
    auto* ende = new QPushButton(QStringLiteral("Ende"));
    ende->setObjectName(QStringLiteral("cmd_Ende"));
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
    unten->addWidget(ende);
    haupt->addLayout(unten);
    setCentralWidget(zentrum);

    auto* leiste = new QStatusBar;
    leiste->setObjectName(QStringLiteral("StatusBar"));
    for (std::size_t i = 0; i < m_panel.size(); ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("StatusBar_Panel(%1)").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setMinimumWidth(i == 4 ? 120 : 50);
        leiste->addPermanentWidget(panel, i == 4 ? 1 : 0);
        m_panel[i] = panel;
    }
    setStatusBar(leiste);
    m_uhr = new QTimer(this);
    connect(m_uhr, &QTimer::timeout, this, &Urlaubsplan::uhrAktualisieren);
    m_uhr->start(1000);
    uhrAktualisieren();

    // Every step of the construction goes on when one fails.
    m_k.zugriff.login() = LoginZustand{};
    aufbauenSeiten();
    m_hilfe =
        new Hilfefilter(this, m_k.einstellungen, [this](int thema, const QVariant& detail, const QString& jahrgang) {
            HilfeAnzeigen(thema, detail, jahrgang);
        });
    standZeigen();
    farbstreifenFaerben();
    ColorSetting();
    m_lampen->setLampenSichtbar(m_k.einstellungen.schalter(UrlaubPfad, QStringLiteral("Check_KontrollLampen"), true));

    if (m_k.einstellungen.zahl(Tools, QStringLiteral("WindowState"), 0) == 2) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // The size left last time; on a first start a comfortable share of the screen, not the smallest size.
        const QScreen* bildschirm = QGuiApplication::primaryScreen();
        const QSize start = startGroesse(bildschirm ? bildschirm->availableGeometry().size() : QSize());
        resize(m_k.einstellungen.zahl(Tools, QStringLiteral("Width"), start.width() * Twips) / Twips,
               m_k.einstellungen.zahl(Tools, QStringLiteral("Height"), start.height() * Twips) / Twips);
    }
    NavigationSeiteSetzen(m_k.einstellungen.zahl(UrlaubPfad, QStringLiteral("Menü"), 0) == 1 ? 1 : 0);
    if (m_k.einstellungen.schalter(Tools, QStringLiteral("Check_MenueBar"), false))
        AbschnittZeigen(m_k.einstellungen.zahl(Tools, QStringLiteral("MenueBar_Group"), 1),
                        m_k.einstellungen.zahl(Tools, QStringLiteral("MenueBar_Item"), 1));
    m_verzoegert = m_k.einstellungen.schalter(UrlaubPfad, QStringLiteral("Check_AutoGo"), false);
}

Urlaubsplan::~Urlaubsplan()
{
    // Pages removed while the children are destroyed must not navigate a half-destroyed window.
    m_navigation->blockSignals(true);
    m_k.dialoge.setEltern(nullptr);
}

void Urlaubsplan::aufbauenMenue()
{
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
    connect(m_cmdKomplett, &QAction::triggered, this, &Urlaubsplan::DatenbankKonvertieren);
    datei->addSeparator();
    m_cmdExportieren = datei->addAction(QStringLiteral("Exportieren…"));
    m_cmdExportieren->setObjectName(QStringLiteral("Menue_Exportieren"));
    m_cmdExportieren->setEnabled(false);
    connect(m_cmdExportieren, &QAction::triggered, this, [this] { Exportdialog::oeffnen(seitenKontext(), this); });

    auto* navigation = menuBar()->addMenu(QStringLiteral("Navigation"));
    auto* seiten = new QActionGroup(this);
    for (int s = 0; s < 2; ++s) {
        auto* eintrag =
            navigation->addAction(s == 0 ? QStringLiteral("Navigation links") : QStringLiteral("Navigation rechts"));
        eintrag->setObjectName(QStringLiteral("Menüleiste(%1)").arg(s));
        eintrag->setCheckable(true);
        seiten->addAction(eintrag);
        connect(eintrag, &QAction::triggered, this, [this, s] { NavigationSeiteSetzen(s); });
    }

    auto* exklusiv = menuBar()->addMenu(QStringLiteral("Exklusiv"));
    m_cmdExklusiv = exklusiv->addAction(QStringLiteral("Exklusiv Zugriff setzen"));
    m_cmdExklusiv->setObjectName(QStringLiteral("cmd_Exklusiv"));
    m_cmdExklusiv->setCheckable(true);
    m_cmdExklusiv->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_cmdExklusiv, &QAction::triggered, this, [this] {
        // The tick follows the file, not the click.
        m_cmdExklusiv->setChecked(m_verbindung.stand().exklusiv);
        ExklusivUmschalten();
    });

    auto* hilfe = menuBar()->addMenu(QStringLiteral("Hilfe"));
    auto* hilfeFenster = hilfe->addAction(QStringLiteral("Hilfefenster"));
    hilfeFenster->setObjectName(QStringLiteral("Hilfe_Ein"));
    hilfeFenster->setShortcut(Qt::Key_F1);
    hilfeFenster->setCheckable(true);
    hilfeFenster->setChecked(hilfeschalter::an(m_k.einstellungen));
    connect(hilfeFenster, &QAction::triggered, this, [this](bool an) {
        m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Hilfe_Ein"), an ? 1 : 0);
        einstellungGeaendert(UrlaubPfad, QStringLiteral("Hilfe_Ein"));
    });
    m_hilfeEin = hilfeFenster;
    auto* ueber = hilfe->addAction(QStringLiteral("Über TAVINOR"));
    ueber->setObjectName(QStringLiteral("Menue_Info"));
    connect(ueber, &QAction::triggered, this, [this] { WillkommenSeite::ueberZeigen(m_k.dialoge); });
}

void Urlaubsplan::aufbauenSeiten()
{
    const SeitenKontext kontext = seitenKontext();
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
    for (const Seitentabelle::Eintrag& e : Seitentabelle::seiten()) {
        // Each page stands under its title strip; the page itself knows nothing of it.
        auto* rahmen = new QWidget;
        auto* l = new QVBoxLayout(rahmen);
        l->setContentsMargins(0, 0, 0, 0);
        Seite* seite = e.fabrik(kontext, *this);
        formular::steuerzeichenAbweisen(seite);
        if (e.streifen >= 0) {
            // A page that chose its heading while it was made keeps it.
            auto* streifen = new Farbstreifen(seite->titel().isEmpty() ? e.titel : seite->titel());
            streifen->setObjectName(QStringLiteral("roLabel(%1)").arg(e.streifen));
            m_streifen.push_back(streifen);
            l->addWidget(streifen);
            connect(seite, &Seite::titelAendern, streifen, &QLabel::setText);
        }
        l->addWidget(seite, 1);
        m_seiten.push_back(seite);
        m_tabs[static_cast<std::size_t>(e.gruppe - 1)]->addTab(rahmen, e.caption);
    }
    Seitentabelle::verbinden(m_seiten);
}

void Urlaubsplan::farbstreifenFaerben()
{
    for (Farbstreifen* s : m_streifen)
        s->farbenLesen(m_k.einstellungen);
}

void Urlaubsplan::ColorSetting()
{
    m_navigation->stilAnwenden(Navigationsstil::lesen(m_k.einstellungen));
}

void Urlaubsplan::HilfeAnzeigen(int thema, const QVariant& detail, const QString& jahrgang)
{
    HilfeModul::Umfeld umfeld;
    umfeld.heute = m_k.uhr.heute();
    umfeld.jahrgang = jahrgang;
    const int sprache = hilfeschalter::deutsch(m_k.einstellungen) ? 0 : 1;
    m_panel[4]->setText(HilfeModul::anzeige(m_hilfeEin->isChecked(), sprache, m_verbindung.stand().info.bezeichnung,
                                            thema, detail, umfeld));
}

void Urlaubsplan::uhrAktualisieren()
{
    m_panel[0]->setText(m_k.uhr.jetzt().time().toString(QStringLiteral("HH:mm:ss")));
}

void Urlaubsplan::statusZeigen()
{
    const LoginZustand& login = m_k.zugriff.login();
    m_panel[1]->setText(login.benutzerName);
    m_panel[2]->setText(QString::number(login.stufe));
}

void Urlaubsplan::standZeigen()
{
    const Verbindungsstand& stand = m_verbindung.stand();
    m_cmdExklusiv->setChecked(stand.exklusiv);
    m_imageExklusiv->setVisible(stand.exklusiv);
    m_cmdExklusiv->setEnabled(stand.verbunden() && stand.frei(QStringLiteral("cmd_Exklusiv")));
    m_cmdKomplett->setVisible(stand.verbunden() && stand.konvertierungAngeboten);
    // The export reads what the evaluations read.
    m_cmdExportieren->setEnabled(stand.verbunden() && stand.frei(QStringLiteral("Auswerten")));
    statusZeigen();
    for (Seite* s : m_seiten)
        s->verbindungZeigen(stand);
    // While the help is off, panel 5 carries the description of the database shown.
    if (!m_hilfeEin->isChecked())
        HilfeAnzeigen(0);
}

void Urlaubsplan::zeigen(const std::optional<Meldung>& meldung)
{
    if (meldung)
        meldungen::zeigen(m_k.dialoge, *meldung);
}

bool Urlaubsplan::VerbindungAuffrischen()
{
    const Datenbankverbindung::Ergebnis e = m_verbindung.VerbindungAuffrischen();
    if (e.zeitschloss) {
        // Outside the permitted hours nothing of the database stays shown, for the administrator too.
        FensterZuruecksetzen();
        m_k.zugriff.StufeSetzen(-2);
    }
    zeigen(e.meldung);
    standZeigen();
    return e.ok;
}

void Urlaubsplan::FensterZuruecksetzen()
{
    m_verbindung.zuruecksetzen();
    m_namensmodell.leeren();
    m_lampen->alleGrau();
    for (Seite* s : m_seiten)
        s->zuruecksetzen();
    // The session's dialogs (overtime, bridge days, anniversaries, general blocks, printouts) end with it.
    for (QDialog* d : findChildren<QDialog*>())
        d->done(QDialog::Rejected); // without their own closing questions: the session is over
    standZeigen();
}

SeitenKontext Urlaubsplan::seitenKontext()
{
    return {m_k.einstellungen, m_k.zugriff, m_k.uhr, m_k.dialoge, *this};
}

void Urlaubsplan::DatenNeuLaden()
{
    // A reset may have changed what the lists show; they keep their persons, the pages show them anew.
    NamenAuffrischen();
    for (Seite* s : m_seiten)
        s->datenNeuLaden();
}

void Urlaubsplan::AnsichtLaden()
{
    if (!VerbindungAuffrischen())
        return;

    // A load shows nobody chosen: nothing was read for any person yet.
    for (NamensListe* liste : m_namensListen)
        liste->setCurrentIndex(-1);
    namenLesen();
    m_k.zugriff.DatenbankSchliessen();

    // The administrator's daily copy, without questions or messages.
    if (m_verbindung.stand().option(Rechte::SicherungAutomatisch)) {
        Wartung::SicherheitskopieErstellen(m_k.zugriff, m_k.einstellungen, m_k.uhr, false);
        m_k.zugriff.FehlerbeschreibungLeeren();
    }
    Wartung::RoteListeBereinigen(m_k.zugriff, m_k.uhr);

    if (m_k.einstellungen.schalter(Tools, QStringLiteral("Check_Exklusiv"), false))
        ExklusivSetzen(true);
    m_lampen->alleGrau();
    for (Seite* s : m_seiten)
        s->datenbankGeladen();
}

bool Urlaubsplan::haeltExklusivSperre() const
{
    return istVerbunden() && m_verbindung.stand().exklusiv;
}

void Urlaubsplan::ExklusivSetzen(bool sperren)
{
    if (!VerbindungAuffrischen())
        return;
    const bool ok = m_verbindung.exklusivSetzen(sperren);
    standZeigen();
    if (!ok)
        ErgebnisMelden(false);
}

void Urlaubsplan::ExklusivUmschalten()
{
    if (!istVerbunden())
        return;
    if (m_verbindung.stand().exklusiv) {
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

QSize Urlaubsplan::startGroesse(const QSize& verfuegbar)
{
    return (verfuegbar * 2 / 3).expandedTo(kleinsteGroesse());
}

void Urlaubsplan::Abmelden()
{
    // Disconnecting drops unsaved input like ending the program does: not without asking.
    if (istVerbunden() && !meldungen::ungesichertFortfahren(m_k.dialoge, *this, 0, AnzahlLampen - 1))
        return;
    trennen();
}

void Urlaubsplan::trennen()
{
    if (haeltExklusivSperre())
        ExklusivSetzen(false);
    m_k.zugriff.DatenbankSchliessen();
    m_k.zugriff.login() = LoginZustand{};
    FensterZuruecksetzen();
}

bool Urlaubsplan::verbinden()
{
    FensterZuruecksetzen();
    const Datenbankverbindung::Ergebnis e = m_verbindung.ZustandAktualisieren();
    zeigen(e.meldung);
    standZeigen();
    if (!e.ok)
        return false;
    if (m_k.zugriff.AktuelleStufe() < 0) {
        // The database has user accounts: nothing is loaded before a login, which loads it.
        show();
        Passwortschutz login({m_k.einstellungen, m_k.zugriff, m_k.uhr, m_k.dialoge, *this},
                             Passwortschutz::Modus::Benutzer, this);
        m_k.dialoge.zeigen(login);
        return istVerbunden() && m_k.zugriff.AktuelleStufe() > 0;
    }
    AnsichtLaden();
    return istVerbunden();
}

void Urlaubsplan::topTenAufnehmen()
{
    if (TopTen::aufnehmen(m_k.einstellungen, m_k.zugriff.DatenbankPfad()))
        einstellungGeaendert(QStringLiteral("TopTen"), {});
}

void Urlaubsplan::DatenbankAktivieren(int index, const QString& topTenEintrag)
{
    if (index == 1) {
        if (topTenEintrag.isEmpty()) {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                                QStringLiteral("Wählen Sie eine Datenbank auf der TopTen Liste."));
            return;
        }
        m_verbindung.topTenUebernehmen(topTenEintrag);
    } else if (!m_verbindung.stand().info.felder[3].isEmpty()) {
        return; // a database is already shown
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool geladen = verbinden();
    if (geladen)
        topTenAufnehmen();
    QApplication::restoreOverrideCursor();
    if (!geladen)
        return;
    if (const auto konvertierung = m_verbindung.konvertierungsMeldung()) {
        zeigen(konvertierung);
        DatenbankKonvertieren();
        return;
    }
    zeigen(m_verbindung.versionsMeldung(false));
}

bool Urlaubsplan::DatenbankKonvertieren()
{
    if (!istVerbunden())
        return false;
    // Every record of the file is rewritten: the user decides, also after an activation.
    const auto antwort = m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {}, Wartung::KonvertierungsFrage(),
                                             QMessageBox::Yes | QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return false;
    if (!VerbindungAuffrischen())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Wartung::Konvertierung k = Wartung::DatenbankKonvertieren(m_k.zugriff);
    QApplication::restoreOverrideCursor();
    // The information fields now show the new version and "100% kompatibel".
    if (VerbindungAuffrischen())
        m_k.zugriff.DatenbankSchliessen();
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, k.bericht());
    ErgebnisMelden(k.ok);
    return k.ok;
}

void Urlaubsplan::DatenbankErstellen()
{
    m_k.zugriff.DatenbankSchliessen();
    QString datei =
        m_k.dialoge.dateiSpeichern(QStringLiteral("Geben Sie einen neuen Dateinamen ein"), m_verbindung.startOrdner(),
                                   QStringLiteral("Urlaubsdateien|*.upd"), QStringLiteral("upd"));
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty()) {
        // The dialog asked about the name without the extension; ask about the file that gets replaced.
        datei += QStringLiteral(".upd");
        if (QFileInfo::exists(datei)) {
            const auto antwort =
                m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Geben Sie einen neuen Dateinamen ein"),
                                    QStringLiteral("Die Datei \"%1\" ist bereits vorhanden.\nSoll sie ersetzt werden?")
                                        .arg(QFileInfo(datei).fileName()),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (antwort != QMessageBox::Yes)
                return;
        }
    }
    const std::optional<QString> bezeichnung = m_k.dialoge.eingabe(
        QStringLiteral("Bezeichnung"),
        QStringLiteral("Geben Sie hier eine Bezeichnung oder einen Kommentar zur Datenbank ein.\n(max 50 Zeichen)"),
        {});
    const Datenbankverbindung::Ergebnis erstellt =
        m_verbindung.erstellen(datei, bezeichnung.value_or(QString()), QRandomGenerator::global()->generateDouble());
    if (!erstellt.ok) {
        zeigen(erstellt.meldung);
        return;
    }
    const auto antwort =
        m_k.dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("neue Datenbank"),
                            QStringLiteral("Neu Datenbank wurde erstellt. Soll diese jetzt geöffnet werden?"),
                            QMessageBox::Yes | QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    m_verbindung.dateiMerken(datei);
    if (verbinden())
        topTenAufnehmen();
}

bool Urlaubsplan::DatenbankWaehlen()
{
    const QString datei = m_k.dialoge.dateiOeffnen(QStringLiteral("Wählen Sie eine Urlaubsdatei"),
                                                   m_verbindung.startOrdner(), QStringLiteral("Urlaubsdateien|*.upd"));
    if (datei.isEmpty())
        return false;
    if (!QFileInfo::exists(datei)) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {},
                            QStringLiteral("Die Datei \"%1\" gibt es nicht.").arg(QDir::toNativeSeparators(datei)));
        return false;
    }
    m_verbindung.dateiMerken(datei);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool geladen = verbinden();
    QApplication::restoreOverrideCursor();
    if (geladen)
        topTenAufnehmen();
    return geladen;
}

void Urlaubsplan::DatenbankWechseln()
{
    if (DatenbankWaehlen())
        zeigen(m_verbindung.versionsMeldung(true));
}

void Urlaubsplan::setLampe(int index, KontrollLampe::Zustand zustand)
{
    m_lampen->setZustand(index, zustand);
}

KontrollLampe::Zustand Urlaubsplan::lampe(int index) const
{
    return m_lampen->zustand(index);
}

bool Urlaubsplan::LampenGesichert(int von, int bis) const
{
    return m_lampen->LampenGesichert(von, bis);
}

void Urlaubsplan::ErgebnisMelden(bool erfolg)
{
    meldungen::ErgebnisMelden(m_k.dialoge, m_k.zugriff, m_k.einstellungen, erfolg);
}

void Urlaubsplan::MeldeNichtGefunden()
{
    meldungen::MeldeNichtGefunden(m_k.dialoge, m_k.zugriff);
}

void Urlaubsplan::namensListeAnmelden(NamensListe* liste)
{
    m_namensListen.push_back(liste);
}

void Urlaubsplan::NamenSortieren(int spalte)
{
    m_namensmodell.setSortSpalte(spalte);
}

void Urlaubsplan::namenLesen()
{
    const bool zweiSpalten = m_k.einstellungen.schalter(UrlaubPfad, QStringLiteral("sevText_SubSpalte"), false) &&
                             m_k.zugriff.login().persoenlicheDaten;
    const int auswahl =
        std::clamp(m_k.einstellungen.zahl(UrlaubPfad, QStringLiteral("sevText_SubSpalte_Index"), 0), 0, 4);
    m_namensmodell.setzen(Personenliste::lesen(m_k.zugriff), zweiSpalten, auswahl);
}

bool Urlaubsplan::NamenAuffrischen()
{
    if (!VerbindungAuffrischen())
        return false;
    namenLesen();
    m_k.zugriff.DatenbankSchliessen();
    return true;
}

void Urlaubsplan::einstellungGeaendert(const QString& abschnitt, const QString& schluessel)
{
    if (abschnitt == UrlaubPfad && schluessel == QStringLiteral("Check_KontrollLampen"))
        m_lampen->setLampenSichtbar(m_k.einstellungen.schalter(abschnitt, schluessel, true));
    if (abschnitt == UrlaubPfad && schluessel == QStringLiteral("Hilfe_Ein")) {
        m_hilfeEin->setChecked(hilfeschalter::an(m_k.einstellungen));
        // With the new state: switched off, the panel shows the description at once.
        HilfeAnzeigen(0);
    }
    if (abschnitt == Color) {
        farbstreifenFaerben();
        ColorSetting();
    }
    for (Seite* s : m_seiten)
        s->einstellungGeaendert(abschnitt, schluessel);
}

void Urlaubsplan::datenGeaendert(const QString& was)
{
    for (Seite* s : m_seiten)
        s->datenGeaendert(was);
}

void Urlaubsplan::AbschnittZeigen(int gruppe, int punkt)
{
    if (gruppe < 1 || gruppe > AnzahlGruppen)
        return;
    QTabWidget* tabs = m_tabs[static_cast<std::size_t>(gruppe - 1)];
    if (punkt < 1 || punkt > tabs->count())
        return;
    HilfeAnzeigen(0);
    m_teile->setCurrentIndex(gruppe - 1);
    tabs->setCurrentIndex(punkt - 1);
    const QString& caption = Seitentabelle::gruppen()[static_cast<std::size_t>(gruppe - 1)];
    m_panel[3]->setText(caption.left(1) + u'/' + QString::number(punkt));
    m_navigation->markieren(gruppe, punkt);
    m_k.einstellungen.schreiben(Tools, QStringLiteral("MenueBar_Group"), gruppe);
    m_k.einstellungen.schreiben(Tools, QStringLiteral("MenueBar_Item"), punkt);
}

void Urlaubsplan::HinweisZeigen(const QString& text)
{
    m_panel[4]->setText(text);
}

void Urlaubsplan::NavigationSeiteSetzen(int seite)
{
    m_seite = seite == 1 ? 1 : 0;
    if (auto* eintrag = findChild<QAction*>(QStringLiteral("Menüleiste(%1)").arg(m_seite)))
        eintrag->setChecked(true);
    m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Menü"), m_seite);
    m_oben->removeWidget(m_navigation);
    m_oben->removeWidget(m_teile);
    if (m_seite == 1) {
        m_oben->addWidget(m_teile, 1);
        m_oben->addWidget(m_navigation);
    } else {
        m_oben->addWidget(m_navigation);
        m_oben->addWidget(m_teile, 1);
    }
    // The lamps start where the pages start.
    m_lampen->setEinzug(m_seite == 1 ? 0 : m_navigation->width() + m_oben->spacing());
    centralWidget()->layout()->invalidate();
}

void Urlaubsplan::ErststartHinweis()
{
    if (m_hinweisGeprueft)
        return;
    m_hinweisGeprueft = true;
    if (m_k.einstellungen.EinstellungLesen(QStringLiteral("Start"), QStringLiteral("FirstGo"), QStringLiteral("0")) !=
        QStringLiteral("0"))
        return;
    if (istVerbunden() || !TopTen::eintraege(m_k.einstellungen).isEmpty() || m_timerUhr->isActive())
        return;
    m_k.dialoge.meldung(
        Dialoge::Symbol::Information, QStringLiteral("Kurzanleitung"),
        QStringLiteral("Wenn Sie TAVINOR zum ersten mal verwenden, müssen Sie eine Datenbank erstellen bevor mit "
                       "TAVINOR gearbeitet werden kann. Gehen Sie dazu auf \"Start\" => \"Datenbank\", drücken Sie "
                       "auf \"neue Datenbank erstellen\", geben Sie einen Namen Ihrer Wahl ein und drücken Sie auf "
                       "Speichern. Ihre erste Datenbank wird erzeugt und die Verbindung wird hergestellt."));
    m_k.einstellungen.EinstellungSchreiben(QStringLiteral("Start"), QStringLiteral("FirstGo"), QStringLiteral("1"));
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
    const bool maximiert = isMaximized();
    m_k.einstellungen.schreiben(Tools, QStringLiteral("WindowState"), maximiert ? 2 : 0);
    if (!maximiert) {
        m_k.einstellungen.schreiben(Tools, QStringLiteral("Width"), width() * Twips);
        m_k.einstellungen.schreiben(Tools, QStringLiteral("Height"), height() * Twips);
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
    for (Seite* s : m_seiten)
        s->beenden();
    if (haeltExklusivSperre())
        trennen();
    ereignis->accept();
}
