#include "ErstaufnahmeSeite.h"

#include "Personenfelder.h"
#include "Personenseite.h"
#include "core/DatenZugriff.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"
#include "persons/Arbeitstage.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int Lampe = 0;

} // namespace

ErstaufnahmeSeite::ErstaufnahmeSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_neuId(new QLabel), m_name(new QLineEdit),
      m_felder(new Personenfelder({QStringLiteral("Neu_Daten"), QStringLiteral("Neu_Urlaubsdaten"),
                                   QStringLiteral("Neu_Datum"), QStringLiteral("Neu_Zusatz"),
                                   QStringLiteral("Neu_Kontonummer"), QStringLiteral("Neu_Bankleitzahl"),
                                   QStringLiteral("Neu_Bankname"), QStringLiteral("Check_NeuEinzugsermächtigung"),
                                   QStringLiteral("Neu_UrlaubSumme"), 50})),
      m_arbeitstage(new QLabel(Arbeitstage::Standard)), m_speichern(new QPushButton(QStringLiteral("Übernehmen")))
{
    auto* l = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    m_neuId->setObjectName(QStringLiteral("Neu_ID"));
    m_name->setObjectName(QStringLiteral("Neu_Name"));
    m_name->setToolTip(QStringLiteral("Nachname, Vorname"));
    m_name->setPlaceholderText(QStringLiteral("Nachname, Vorname"));
    kopf->addWidget(seitenbau::zeile(QStringLiteral("Name:"), m_name), 3);
    kopf->addWidget(seitenbau::zeile(QStringLiteral("Personal ID:"), m_neuId), 1);
    l->addLayout(kopf);
    l->addWidget(personenseite::rollbar(m_felder), 1);

    m_arbeitstage->setObjectName(QStringLiteral("Status_Arbeitstage"));
    m_arbeitstage->hide();
    auto* unten = new QHBoxLayout;
    auto* teilzeit = new QPushButton(QStringLiteral("Arbeitstage"));
    teilzeit->setObjectName(QStringLiteral("cmd_Teilzeit"));
    teilzeit->setToolTip(QStringLiteral("Festlegung der \"nicht Arbeitstage\""));
    auto* loeschen = new QPushButton(QStringLiteral("alles löschen"));
    loeschen->setObjectName(QStringLiteral("cmd_NeuLöschen"));
    m_speichern->setObjectName(QStringLiteral("cmd_NeuSpeichern"));
    m_speichern->setEnabled(false);
    unten->addWidget(teilzeit);
    unten->addWidget(m_arbeitstage);
    unten->addStretch(1);
    unten->addWidget(loeschen);
    unten->addWidget(m_speichern);
    l->addLayout(unten);

    connect(m_name, &QLineEdit::textEdited, this, &ErstaufnahmeSeite::markieren);
    connect(m_felder, &Personenfelder::bearbeitet, this, &ErstaufnahmeSeite::markieren);
    connect(m_felder, &Personenfelder::datumGeklickt, this, &ErstaufnahmeSeite::datumWaehlen);
    connect(teilzeit, &QPushButton::clicked, this, &ErstaufnahmeSeite::ArbeitstageWaehlen);
    connect(loeschen, &QPushButton::clicked, this, &ErstaufnahmeSeite::NeuLoeschen);
    connect(m_speichern, &QPushButton::clicked, this, &ErstaufnahmeSeite::NeuSpeichern);
    m_schutz = new Schreibschutz(m_k.fenster, this);
}

void ErstaufnahmeSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_neuId->setText(stand.verbunden() ? stand.info.neueId : QString());
    m_speichern->setEnabled(stand.frei(QStringLiteral("cmd_NeuSpeichern")));
    m_schutz->setzen(stand, QStringLiteral("cmd_NeuSpeichern"));
}

void ErstaufnahmeSeite::zuruecksetzen()
{
    m_neuId->clear();
    m_speichern->setEnabled(false);
    m_schutz->aufheben();
}

void ErstaufnahmeSeite::markieren()
{
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

void ErstaufnahmeSeite::datumWaehlen(int index)
{
    if (m_schutz->melden())
        return;
    if (personenseite::datumWaehlen(m_k, *m_felder, index))
        markieren();
}

void ErstaufnahmeSeite::ArbeitstageWaehlen()
{
    if (const auto muster = personenseite::arbeitstageWaehlen(m_k, this, m_arbeitstage->text(), 1, m_schutz->melden())) {
        m_arbeitstage->setText(*muster);
        markieren();
    }
}

void ErstaufnahmeSeite::leeren()
{
    m_name->clear();
    m_felder->leeren();
    m_arbeitstage->setText(Arbeitstage::Standard);
}

void ErstaufnahmeSeite::NeuLoeschen()
{
    const auto antwort = m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Löschen"),
                                             QStringLiteral("Wirklich alles löschen?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    leeren();
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

bool ErstaufnahmeSeite::NeuSpeichern()
{
    if (!meldungen::ungesichertFortfahren(m_k.dialoge, m_k.fenster, 1, 10))
        return false;
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Geben Sie einen Namen ein."));
        m_name->setFocus();
        return false;
    }
    m_felder->leereAnspruecheNullen();

    const bool ok = personenseite::speichern(m_k, Lampe, [&] {
        Personendaten daten = m_felder->daten();
        daten.name = name;
        daten.arbeitstage = m_arbeitstage->text();
        return Personen::PersonAnlegen(m_k.zugriff, daten, m_k.uhr, m_k.zugriff.login().benutzerName);
    });
    if (!ok)
        return false;
    leeren();
    m_k.fenster.AnsichtLaden();
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gruen);
    return true;
}
