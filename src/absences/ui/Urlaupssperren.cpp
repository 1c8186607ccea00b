/*
 * Non-modal dialog for the blocks that apply to all persons, one per top-level window: zeigen
 * finds it by object name among the window's children or builds it, refreshes the rights and
 * brings it to the front. Construction loads the blocks, which also applies the rights;
 * AllgemeineSperrenSpeichern writes the fields together with m_stand from the last load and
 * reloads on success. Date fields are grey and turn white under the pointer through the dialog's
 * event filter; closing deletes the dialog, so the next zeigen builds and loads a fresh one.
 */
#include "Urlaupssperren.h"

#include "Sperrenfelder.h"
#include "absences/Urlaubssperren.h"
#include "core/DatenZugriff.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenstreifen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint32 Feldgrau = 0xE9E9E9;
// Function name checked in the connection stand both for enabling "Übernehmen" and for the write
// protection.
const QString Funktion = QStringLiteral("cmd_Save_UrlaubsperrenAllgemein");

void grund(QWidget* feld, bool weiss)
{
    QPalette p = feld->palette();
    // Sets the Base role, the background the field's text is drawn on.
    p.setColor(QPalette::Base, weiss ? QColor(Qt::white) : farben::ausWert(Feldgrau));
    feld->setPalette(p);
}

} // namespace

Urlaupssperren::Urlaupssperren(const SeitenKontext& kontext, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_felder(new Sperrenfelder)
{
    // zeigen() looks the dialog up by this name, so both must stay equal.
    setObjectName(QStringLiteral("Urlaupssperren"));
    setWindowTitle(QStringLiteral("Urlaubssperren"));
    // With deletion on close no closed instance remains for zeigen() to find.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* aussen = new QHBoxLayout(this);
    auto* seite = new Seitenstreifen;
    seite->setText(QStringLiteral(" Urlaupssperren"));
    seite->farbenLesen(m_k.einstellungen);
    aussen->addWidget(seite);
    auto* l = new QVBoxLayout;
    aussen->addLayout(l, 1);
    auto* kopf = new QLabel(QStringLiteral("Urlaubssperren für alle Personen"));
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    l->addWidget(kopf);
    l->addWidget(m_felder);
    auto* knoepfe = new QHBoxLayout;
    auto* speichern = m_speichern = new QPushButton(QStringLiteral("Übernehmen"));
    speichern->setObjectName(QStringLiteral("cmd_Save_Urlaubsperren"));
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"));
    schliessen->setObjectName(QStringLiteral("cmd_Exit"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(speichern);
    knoepfe->addWidget(schliessen);
    l->addLayout(knoepfe);

    // Light grey fields; the one under the pointer turns white.
    for (int i = 0; i < Sperrliste::Anzahl; ++i) {
        for (QWidget* feld : {static_cast<QWidget*>(m_felder->von(i)), static_cast<QWidget*>(m_felder->bis(i))}) {
            grund(feld, false);
            // The filter is installed on the date fields only, so every Enter or Leave reaching
            // eventFilter comes from one of them.
            feld->installEventFilter(this);
        }
    }
    connect(m_felder, &Sperrenfelder::datumGeklickt, this, &Urlaupssperren::datumWaehlen);
    connect(speichern, &QPushButton::clicked, this, &Urlaupssperren::AllgemeineSperrenSpeichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    // Created before the load below, which calls rechteZeigen() and so needs m_schutz.
    m_schutz = new Schreibschutz(m_k.fenster, this);
    AllgemeineSperrenLaden();
    // Fixed to the size the finished layout asks for.
    setFixedSize(sizeHint());
}

Urlaupssperren* Urlaupssperren::zeigen(const SeitenKontext& kontext, QWidget* fenster)
{
    auto* dialog = fenster->window()->findChild<Urlaupssperren*>(QStringLiteral("Urlaupssperren"));
    // Parented to the window rather than the given widget, so findChild on the window finds it
    // again from any page.
    if (!dialog)
        dialog = new Urlaupssperren(kontext, fenster->window());
    // Run on every call so a dialog already open reflects the current rights.
    dialog->rechteZeigen();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

bool Urlaupssperren::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::Leave)
        grund(static_cast<QWidget*>(objekt), ereignis->type() == QEvent::Enter);
    // The event is passed on, not consumed, so the fields still get their own Enter and Leave
    // handling.
    return QDialog::eventFilter(objekt, ereignis);
}

void Urlaupssperren::rechteZeigen()
{
    const Verbindungsstand& stand = m_k.fenster.verbindungsstand();
    m_speichern->setEnabled(stand.frei(Funktion));
    m_schutz->setzen(stand, Funktion);
}

void Urlaupssperren::AllgemeineSperrenLaden()
{
    m_felder->leeren();
    const bool offen = m_k.fenster.VerbindungAuffrischen();
    // After the refresh, so the rights come from the refreshed stand even when it fails; in that
    // case the fields stay cleared and m_stand keeps its previous bytes.
    rechteZeigen();
    if (!offen)
        return;
    const Urlaubssperren::AllgemeineSperren geladen = Urlaubssperren::AllgemeineSperrenLaden(m_k.zugriff);
    m_felder->anzeigen(geladen.sperren);
    m_stand = geladen.stand;
    // The loaded blocks are shown first, and any message appears over them.
    if (geladen.meldung)
        meldungen::zeigen(m_k.dialoge, *geladen.meldung);
}

bool Urlaupssperren::AllgemeineSperrenSpeichern()
{
    m_k.zugriff.FehlerbeschreibungLeeren();
    // Starts as Fehler so a failed connection refresh is reported as a failure.
    Urlaubssperren::Status status = Urlaubssperren::Status::Fehler;
    if (m_k.fenster.VerbindungAuffrischen())
        status = Urlaubssperren::AllgemeineSperrenSpeichern(m_k.zugriff, m_felder->liste(),
                                                            m_k.zugriff.login().benutzerName, m_stand);
    // The stored blocks differ from m_stand: the user may reload, and false is returned without
    // the result message.
    if (status == Urlaubssperren::Status::Geaendert) {
        if (meldungen::neuLadenFragen(m_k.dialoge, QStringLiteral("den allgemeinen Urlaubssperren"), false))
            AllgemeineSperrenLaden();
        return false;
    }
    const bool ok = status == Urlaubssperren::Status::Ok;
    // Reloaded before the message so the fields already show the stored state when it appears.
    if (ok)
        AllgemeineSperrenLaden();
    m_k.fenster.ErgebnisMelden(ok);
    return ok;
}

void Urlaupssperren::datumWaehlen(int i, bool ende)
{
    // No name check here, since these blocks belong to no single person.
    if (m_schutz->melden())
        return;
    Datumsfeld* feld = ende ? m_felder->bis(i) : m_felder->von(i);
    if (const auto tag = m_k.dialoge.datum({feld->objectName(), feld->datum(),
                                            ende ? m_felder->von(i)->datum() : QDate(),
                                            vorgeschlageneTage(m_k.einstellungen)}))
        feld->setDatum(*tag);
}
