#include "TermineSeite.h"

#include "Terminereignisse.h"
#include "Tonwiedergabe.h"
#include "VerpassteTermineSeite.h"
#include "calendar/Termine.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Seitenbau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString Tools = QStringLiteral("Tools");
const QString Einstellung = QStringLiteral("Einstellung");
const QString Gemeldet = QStringLiteral("gemeldet");
constexpr int SpalteUhrzeit = 0;
constexpr int SpalteDatum = 1;
constexpr int SpaltePerson = 2;
constexpr int SpalteNachricht = 3;
// Notification modes of "Option_TerminMeldung".
constexpr int Akustisch = 1;
constexpr int KeinVorgang = 2;

QDateTime zeitpunkt(const QTreeWidgetItem* zeile)
{
    return zeile->data(SpalteUhrzeit, Qt::UserRole).toDateTime();
}

} // namespace

TermineSeite::TermineSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_tageVor(new QComboBox),
      m_liste(seitenbau::listenAnsicht(QStringLiteral("TermineÜbersicht"), {{QStringLiteral("Uhrzeit"), 970},
                                                                            {QStringLiteral("Datum"), 1000},
                                                                            {QStringLiteral("Person"), 1800},
                                                                            {QStringLiteral("Nachricht"), 3000}})),
      m_aktualisieren(new QPushButton(QStringLiteral("Aktualisieren"))),
      m_nurHeute(new QCheckBox(QStringLiteral("nur Termine von heute"))), m_timer(new QTimer(this))
{
    auto* l = new QVBoxLayout(this);
    m_liste->setToolTip(QStringLiteral("Übersicht der aktuellen und anstehenden Termine"));
    l->addWidget(m_liste, 1);

    m_nurHeute->setObjectName(QStringLiteral("Check_NurToyday"));
    m_nurHeute->setChecked(m_k.einstellungen.schalter(Einstellung, QStringLiteral("Check_NurToyday"), true));
    m_liste->setColumnHidden(SpalteDatum, m_nurHeute->isChecked());
    l->addWidget(m_nurHeute);
    auto* unten = new QHBoxLayout;
    m_tageVor->setObjectName(QStringLiteral("Combo_TageVor"));
    m_tageVor->setToolTip(QStringLiteral("vordefinierter Zeitraum zwischen \"von\" und \"bis\" in Tagen"));
    for (int i = 0; i <= 30; ++i)
        m_tageVor->addItem(QString::number(i));
    m_tageVor->setCurrentText(
        m_k.einstellungen.EinstellungLesen(Tools, QStringLiteral("Combo_TageVor"), QStringLiteral("0")));
    // Stored at once, so that the next date picker of any page proposes what the list shows now.
    connect(m_tageVor, &QComboBox::currentTextChanged, this, &TermineSeite::tageVorSpeichern);
    unten->addWidget(new QLabel(QStringLiteral("Zeitraum von/bis:")));
    unten->addWidget(m_tageVor);
    unten->addStretch(1);
    m_aktualisieren->setObjectName(QStringLiteral("cmd_termine_Aktualisieren(0)"));
    m_aktualisieren->setToolTip(QStringLiteral("Fenster Aktualisieren"));
    m_aktualisieren->setEnabled(false);
    unten->addWidget(m_aktualisieren);
    l->addLayout(unten);

    connect(m_aktualisieren, &QPushButton::clicked, this, &TermineSeite::AnstehendeTermineLaden);
    connect(m_nurHeute, &QCheckBox::clicked, this, &TermineSeite::nurHeuteGeklickt);

    // The reminder runs as long as the window lives.
    m_timer->setObjectName(QStringLiteral("Timer_Termine"));
    m_timer->setInterval(Takt);
    connect(m_timer, &QTimer::timeout, this, &TermineSeite::TerminTakt);
    m_timer->start();
    m_nurHeute->setToolTip(QStringLiteral("Termine vom %1 ausfiltern oder alle Termine zeigen")
                               .arg(m_k.uhr.heute().toString(QStringLiteral("dd.MM.yyyy"))));
}

TermineSeite::~TermineSeite() = default;

Tonwiedergabe& TermineSeite::wiedergabe()
{
    if (!m_wiedergabe) {
        m_eigeneWiedergabe = std::make_unique<MedienWiedergabe>();
        m_wiedergabe = m_eigeneWiedergabe.get();
    }
    return *m_wiedergabe;
}

void TermineSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_aktualisieren->setEnabled(stand.frei(QStringLiteral("Termine Aktualisieren")));
}

void TermineSeite::datenbankGeladen()
{
    if (!m_verpasste || !m_verpasste->beimLadenAuflisten()) {
        AnstehendeTermineLaden();
        return;
    }
    m_liste->clear();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const QDateTime jetzt = m_k.uhr.jetzt();
    Termine::Terminlisten listen = Termine::BeideListenLaden(m_k.zugriff, jetzt, m_nurHeute->isChecked());
    zeigen(listen.anstehend, jetzt);
    m_verpasste->fuerLadenVorgelesen(std::move(listen.verpasst));
}

void TermineSeite::zuruecksetzen()
{
    m_liste->clear();
    m_aktualisieren->setEnabled(false);
    m_gemeldetBis = {};
    m_geladenAm = {};
}

void TermineSeite::datenGeaendert(const QString& was)
{
    if (was == terminereignisse::Gespeichert)
        AnstehendeTermineLaden();
}

void TermineSeite::beenden()
{
    tageVorSpeichern();
}

void TermineSeite::tageVorSpeichern()
{
    const QString tageVor = m_tageVor->currentText();
    m_k.einstellungen.EinstellungSchreiben(Tools, QStringLiteral("Combo_TageVor"),
                                           tageVor.isEmpty() ? QStringLiteral("0") : tageVor);
}

void TermineSeite::AnstehendeTermineLaden()
{
    ladenAb(m_k.uhr.jetzt());
}

void TermineSeite::ladenAb(const QDateTime& jetzt)
{
    m_liste->clear();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    zeigen(Termine::AnstehendeTermineLaden(m_k.zugriff, jetzt, m_nurHeute->isChecked()), jetzt);
}

void TermineSeite::zeigen(const std::vector<Termine::Termin>& liste, const QDateTime& jetzt)
{
    for (const Termine::Termin& t : liste) {
        auto* zeile =
            new QTreeWidgetItem(m_liste, {t.zeitpunkt.toString(QStringLiteral("hh:mm")),
                                          t.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")), t.person, t.nachricht});
        zeile->setData(SpalteUhrzeit, Qt::UserRole, t.zeitpunkt);
    }
    seitenbau::spaltenFuerInhalt(m_liste, {SpalteUhrzeit, SpalteDatum});
    // What the list holds is not past: an appointment of this very minute is still announced.
    m_gemeldetBis = Termine::minute(jetzt).addSecs(-60);
    m_geladenAm = jetzt.date();
}

void TermineSeite::nurHeuteGeklickt(bool an)
{
    m_k.einstellungen.schreiben(Einstellung, QStringLiteral("Check_NurToyday"), an);
    m_liste->setColumnHidden(SpalteDatum, an);
    // Also from an empty list: unchecking is how the coming days are asked for.
    if (m_aktualisieren->isEnabled())
        AnstehendeTermineLaden();
}

void TermineSeite::TerminTakt()
{
    // A beat while the reminder of the previous one still waits for the user, or while another operation holds
    // the file open (a question in its middle): the next beat looks again and misses nothing.
    if (m_imTakt || m_k.zugriff.istOffen())
        return;
    const QDateTime jetzt = m_k.uhr.jetzt();
    m_nurHeute->setToolTip(QStringLiteral("Termine vom %1 ausfiltern oder alle Termine zeigen")
                               .arg(jetzt.date().toString(QStringLiteral("dd.MM.yyyy"))));
    // A new day while only today's appointments are listed: the list takes the new day's, or they would
    // never be announced. The beats before midnight have announced what the old list held.
    if (m_nurHeute->isChecked() && m_aktualisieren->isEnabled() && m_geladenAm.isValid() &&
        jetzt.date() != m_geladenAm) {
        const QDateTime gemeldet = m_gemeldetBis;
        // From the day's start: what fell due since midnight is announced by this beat.
        ladenAb(kodierung::datum(jetzt.date(), QTime(0, 0)));
        if (gemeldet.isValid())
            m_gemeldetBis = gemeldet;
    }
    const QDateTime von = m_gemeldetBis;
    const QDateTime bis = Termine::minute(jetzt);
    if (!von.isValid() || bis > von)
        m_gemeldetBis = bis;
    const int modus = m_k.einstellungen.zahl(Tools, QStringLiteral("Option_TerminMeldung"), 0);
    // Nobody logged in, or "kein Vorgang": what falls due now becomes missed.
    if (!m_aktualisieren->isEnabled() || modus == KeinVorgang)
        return;

    struct Faellig
    {
        QString person;
        QDateTime zeitpunkt;
        QString nachricht;
    };
    std::vector<Faellig> faellig;
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* zeile = m_liste->topLevelItem(i);
        if (zeile->text(SpalteUhrzeit) == Gemeldet)
            continue;
        const QDateTime m = Termine::minute(zeitpunkt(zeile));
        if ((!von.isValid() || m > von) && m <= bis)
            faellig.push_back({zeile->text(SpaltePerson), zeitpunkt(zeile), zeile->text(SpalteNachricht)});
    }

    m_imTakt = true;
    for (const Faellig& f : faellig) {
        if (modus == Akustisch) {
            // A sound that cannot be played does not hold up the message.
            wiedergabe().abspielen(m_k.einstellungen.EinstellungLesen(Tools, QStringLiteral("txt_AudioFile")));
        }
        m_k.dialoge.meldung(Dialoge::Symbol::Information,
                            QStringLiteral("Termin ") + m_k.uhr.jetzt().toString(QStringLiteral("hh:mm")),
                            QStringLiteral("Termin für ") + f.person + QStringLiteral("\n\n") + f.nachricht);
        // The announced appointment leaves the file; whatever fails here is the program's own business, and an
        // error another operation still has to report stays.
        const QString fehler = m_k.zugriff.Fehlerbeschreibung();
        if (m_k.fenster.VerbindungAuffrischen())
            Termine::TerminLoeschen(m_k.zugriff, f.person, f.zeitpunkt);
        m_k.zugriff.FehlerbeschreibungLeeren();
        if (!fehler.isEmpty())
            m_k.zugriff.FehlerMerken(fehler);
        // The list may have been loaded anew while the message was open: the row is looked up again.
        for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
            QTreeWidgetItem* zeile = m_liste->topLevelItem(i);
            if (zeile->text(SpalteUhrzeit) != Gemeldet && zeile->text(SpaltePerson) == f.person &&
                zeitpunkt(zeile) == f.zeitpunkt) {
                zeile->setText(SpalteUhrzeit, Gemeldet);
                break;
            }
        }
        m_k.fenster.datenGeaendert(terminereignisse::Gemeldet);
    }
    m_imTakt = false;
}
