/*
 * Page for the vacation blocks of one person chosen in the name list. Choosing a name runs
 * SperrenLaden, which clears the fields, loads that person's blocks with the stored stand kept in
 * m_stand, and sets the lamp grey; edits through the date dialog, the switch or a key turn it
 * yellow. SperrenSpeichern hands the fields and m_stand to Urlaubssperren::SperrenSpeichern; a
 * Geaendert result offers a reload, Ok reloads and shows green, anything else red. Button enabling
 * and write protection follow the connection stand given to verbindungZeigen; the general blocks
 * open in the separate Urlaupssperren dialog.
 */
#include "UrlaubsperrenSeite.h"

#include "Sperrenfelder.h"
#include "Urlaupssperren.h"
#include "absences/Urlaubssperren.h"
#include "core/DatenZugriff.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lamp index passed to every setLampe call of this page.
constexpr int Lampe = 2;

} // namespace

UrlaubsperrenSeite::UrlaubsperrenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_namen(namensListe(QStringLiteral("Name_Urlaubsperren"))), m_felder(new Sperrenfelder),
      m_speichern(new QPushButton(QStringLiteral("Übernehmen"))),
      m_allgemein(new QPushButton(QStringLiteral("allgemein gültige Urlaubssperren")))
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), m_namen));
    l->addWidget(m_felder);
    auto* knoepfe = new QHBoxLayout;
    m_allgemein->setObjectName(QStringLiteral("cmd_Save_UrlaubsperrenAllgemein"));
    m_speichern->setObjectName(QStringLiteral("cmd_Save_Urlaubsperren"));
    // Both buttons stay off until verbindungZeigen enables them from the connection stand.
    m_speichern->setEnabled(false);
    m_allgemein->setEnabled(false);
    knoepfe->addWidget(m_allgemein);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_speichern);
    l->addLayout(knoepfe);
    l->addStretch(1);

    connect(m_namen, &QComboBox::activated, this, &UrlaubsperrenSeite::SperrenLaden);
    connect(m_felder, &Sperrenfelder::datumGeklickt, this, &UrlaubsperrenSeite::datumWaehlen);
    // A key in a date field counts as input although the field takes none.
    auto markieren = [this] {
        // Without a chosen person there is nothing to save, so the lamp is left alone.
        if (gewaehlt())
            m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
    };
    connect(m_felder, &Sperrenfelder::schalterGeklickt, this, markieren);
    connect(m_felder, &Sperrenfelder::tasteGedrueckt, this, markieren);
    connect(m_speichern, &QPushButton::clicked, this, &UrlaubsperrenSeite::SperrenSpeichern);
    connect(m_allgemein, &QPushButton::clicked, this, [this] { Urlaupssperren::zeigen(m_k, this); });
    m_schutz = new Schreibschutz(m_k.fenster, this);
    // The name list is exempted from the write protection, so another person can still be chosen
    // and loaded.
    m_schutz->ausnehmen(m_namen);
}

void UrlaubsperrenSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_speichern->setEnabled(stand.frei(QStringLiteral("cmd_Save_Urlaubsperren")));
    m_allgemein->setEnabled(stand.frei(QStringLiteral("cmd_Save_UrlaubsperrenAllgemein")));
    m_schutz->setzen(stand, QStringLiteral("cmd_Save_Urlaubsperren"));
}

void UrlaubsperrenSeite::datenbankGeladen()
{
    m_felder->leeren();
}

void UrlaubsperrenSeite::zuruecksetzen()
{
    m_felder->leeren();
    m_speichern->setEnabled(false);
    m_allgemein->setEnabled(false);
    m_schutz->aufheben();
}

bool UrlaubsperrenSeite::gewaehlt() const
{
    return !m_namen->currentText().isEmpty();
}

void UrlaubsperrenSeite::SperrenLaden()
{
    // Cleared first so that a failed or unfound load shows no dates of the previously chosen
    // person; m_stand is replaced only on Ok.
    m_felder->leeren();
    if (m_k.fenster.VerbindungAuffrischen()) {
        const Urlaubssperren::PersonSperren geladen =
            Urlaubssperren::SperrenLaden(m_k.zugriff, m_namen->currentText().trimmed());
        if (geladen.status == Urlaubssperren::Status::Ok) {
            m_felder->anzeigen(geladen.sperren);
            m_stand = geladen.stand;
        } else if (geladen.status == Urlaubssperren::Status::NichtGefunden)
            m_k.fenster.MeldeNichtGefunden();
        else
            m_k.fenster.ErgebnisMelden(false);
    }
    // Grey also when the connection refresh failed.
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

void UrlaubsperrenSeite::datumWaehlen(int i, bool ende)
{
    // When melden() returns true the date dialog is not opened.
    if (m_schutz->melden())
        return;
    if (!gewaehlt()) {
        meldungen::zeigen(m_k.dialoge, Urlaubssperren::ZuerstNameWaehlen());
        return;
    }
    Datumsfeld* feld = ende ? m_felder->bis(i) : m_felder->von(i);
    // For an end field the block's start date goes along as a reference; a start field sends a
    // null QDate.
    const auto tag = m_k.dialoge.datum({feld->objectName(), feld->datum(), ende ? m_felder->von(i)->datum() : QDate(),
                                        vorgeschlageneTage(m_k.einstellungen)});
    // An empty result changes nothing and leaves the lamp as it was.
    if (!tag)
        return;
    feld->setDatum(*tag);
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

bool UrlaubsperrenSeite::SperrenSpeichern()
{
    if (!gewaehlt()) {
        meldungen::zeigen(m_k.dialoge, Urlaubssperren::KeinNameGewaehlt());
        return false;
    }
    m_k.zugriff.FehlerbeschreibungLeeren();
    bool ok = false;
    if (m_k.fenster.VerbindungAuffrischen()) {
        const auto status =
            Urlaubssperren::SperrenSpeichern(m_k.zugriff, m_namen->currentText().trimmed(), m_felder->liste(), m_k.uhr,
                                             m_k.zugriff.login().benutzerName, m_stand);
        // The stored blocks differ from m_stand: whether or not the user reloads, false is
        // returned without the result message, and a declined reload keeps the lamp yellow for the
        // unsaved edits.
        if (status == Urlaubssperren::Status::Geaendert) {
            if (meldungen::neuLadenFragen(m_k.dialoge, m_namen->currentText().trimmed(), false))
                SperrenLaden();
            else
                m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
            return false;
        }
        if (status == Urlaubssperren::Status::NichtGefunden)
            m_k.fenster.MeldeNichtGefunden();
        // A failed connection refresh leaves ok false, so it is reported as a failure with the red
        // lamp.
        ok = status == Urlaubssperren::Status::Ok;
    }
    m_k.fenster.setLampe(Lampe, ok ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    m_k.fenster.ErgebnisMelden(ok);
    if (ok) {
        // Shows the ranges as stored: an empty end became its start.
        SperrenLaden();
        // SperrenLaden sets the lamp grey, so green is set again after the reload.
        m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gruen);
    }
    return ok;
}
