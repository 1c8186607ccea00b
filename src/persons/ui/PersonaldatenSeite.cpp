#include "PersonaldatenSeite.h"

#include "Personenfelder.h"
#include "Personenseite.h"
#include "core/DatenZugriff.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"
#include "persons/Personen.h"
#include "persons/Personendaten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Lampe = 1;
// Administrator setting: names cannot be changed on this page.
constexpr int NamenGesperrt = 6;

} // namespace

PersonaldatenSeite::PersonaldatenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_alt(namensListe(QStringLiteral("Aender_NameOld"))), m_neu(new QLineEdit),
      m_id(new QLabel), m_aufnahme(new QLabel),
      m_felder(new Personenfelder(
          {QStringLiteral("Aendern_Daten"), QStringLiteral("Aendern_Urlaubsdaten"), QStringLiteral("Aendern_Datum"),
           QStringLiteral("Aendern_Zusatz"), QStringLiteral("Aendern_Kontonummer"), QStringLiteral("Aendern_Bankzahl"),
           QStringLiteral("Aendern_Bankname"), QStringLiteral("Check_Aendern_Einzugermächtigung"),
           QStringLiteral("Aendern_Summe"), 20})),
      m_arbeitstage(new QLabel), m_speichern(new QPushButton(QStringLiteral("Übernehmen")))
{
    auto* l = new QVBoxLayout(this);
    auto* kopf = new QGridLayout;
    m_neu->setObjectName(QStringLiteral("Aender_NameNew"));
    m_neu->setMaxLength(40);
    m_neu->setToolTip(QStringLiteral("Nachname, Vorname"));
    m_id->setObjectName(QStringLiteral("Aendern_ID"));
    m_id->setToolTip(QStringLiteral("interne Datensatz ID"));
    m_aufnahme->setObjectName(QStringLiteral("Aendern_Aufnahme"));
    m_aufnahme->setToolTip(QStringLiteral("Datum der Aufnahme in die Datenbank"));
    kopf->addWidget(new QLabel(QStringLiteral("Name:")), 0, 0);
    kopf->addWidget(m_alt, 0, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Datensatz ID:")), 0, 2);
    kopf->addWidget(m_id, 0, 3);
    kopf->addWidget(new QLabel(QStringLiteral("neuer Name:")), 1, 0);
    kopf->addWidget(m_neu, 1, 1);
    kopf->addWidget(new QLabel(QStringLiteral("Aufnahme:")), 1, 2);
    kopf->addWidget(m_aufnahme, 1, 3);
    kopf->setColumnStretch(1, 1);
    l->addLayout(kopf);
    l->addWidget(personenseite::rollbar(m_felder), 1);

    m_arbeitstage->setObjectName(QStringLiteral("Status_ArbeitstageÄndern"));
    m_arbeitstage->hide();
    auto* unten = new QHBoxLayout;
    auto* teilzeit = new QPushButton(QStringLiteral("Arbeitstage"));
    teilzeit->setObjectName(QStringLiteral("cmd_TeilZeit_Ändern"));
    teilzeit->setToolTip(QStringLiteral("Festlegung der \"nicht Arbeitstage\""));
    m_speichern->setObjectName(QStringLiteral("cmd_AendernSpeichern"));
    m_speichern->setEnabled(false);
    unten->addWidget(teilzeit);
    unten->addWidget(m_arbeitstage);
    unten->addStretch(1);
    unten->addWidget(m_speichern);
    l->addLayout(unten);

    // The change page picks a person by name alone.
    m_alt->setNurNamen(true);
    m_felder->setGesperrt(true);
    m_neu->setReadOnly(true);
    connect(m_alt, &QComboBox::activated, this, &PersonaldatenSeite::PersonLaden);
    connect(m_neu, &QLineEdit::textEdited, this, &PersonaldatenSeite::markieren);
    connect(m_felder, &Personenfelder::bearbeitet, this, &PersonaldatenSeite::markieren);
    connect(m_felder, &Personenfelder::datumGeklickt, this, &PersonaldatenSeite::datumWaehlen);
    connect(teilzeit, &QPushButton::clicked, this, &PersonaldatenSeite::ArbeitstageWaehlen);
    connect(m_speichern, &QPushButton::clicked, this, &PersonaldatenSeite::AendernSpeichern);
    m_schutz = new Schreibschutz(m_k.fenster, this);
    m_schutz->ausnehmen(m_alt);
}

void PersonaldatenSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_speichern->setEnabled(stand.frei(QStringLiteral("cmd_AendernSpeichern")));
    // Without the personal-data permission nobody's data can be loaded here.
    m_alt->setEnabled(!stand.verbunden() || stand.frei(QStringLiteral("Personenwahl Personaldaten")));
    // The administrator may lock the names.
    if (stand.optionenGelesen)
        m_neu->setEnabled(!stand.option(NamenGesperrt));
    m_schutz->setzen(stand, QStringLiteral("cmd_AendernSpeichern"));
    feldsperreAnwenden();
}

void PersonaldatenSeite::datenbankGeladen()
{
    // The name lists were filled anew: nobody is chosen.
    leeren();
}

void PersonaldatenSeite::zuruecksetzen()
{
    m_schutz->aufheben();
    leeren();
    m_speichern->setEnabled(false);
}

bool PersonaldatenSeite::gewaehlt() const
{
    return !m_alt->currentText().isEmpty();
}

void PersonaldatenSeite::leeren()
{
    m_neu->clear();
    m_id->clear();
    m_aufnahme->clear();
    m_felder->leeren();
    m_arbeitstage->clear();
    feldsperreAnwenden();
}

void PersonaldatenSeite::feldsperreAnwenden()
{
    // Nothing to change without a chosen person; the login's lock comes on top.
    m_felder->setGesperrt(!gewaehlt());
    m_neu->setReadOnly(!gewaehlt());
    m_schutz->anwenden();
}

void PersonaldatenSeite::markieren()
{
    if (gewaehlt())
        m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

void PersonaldatenSeite::PersonLaden()
{
    const QString name = m_alt->currentText();
    if (name.isEmpty())
        return;
    // The refresh also applies the administrator's lock on the names.
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const std::optional<Personendaten> daten = Personen::PersonLaden(m_k.zugriff, name);
    if (!daten) {
        m_k.fenster.MeldeNichtGefunden();
        return;
    }
    m_neu->setText(name);
    m_felder->anzeigen(*daten);
    m_stand = daten->stand;
    m_id->setText(QStringLiteral("%1-%2").arg(daten->datenbankId).arg(daten->personNr));
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    m_aufnahme->setText(daten->aufnahme.isValid() ? QStringLiteral("%1.%2 %3")
                                                        .arg(daten->aufnahme.day(), 2, 10, QLatin1Char('0'))
                                                        .arg(deutsch.monthName(daten->aufnahme.month()))
                                                        .arg(daten->aufnahme.year())
                                                  : QString());
    m_arbeitstage->setText(daten->arbeitstage);
    feldsperreAnwenden();
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

void PersonaldatenSeite::datumWaehlen(int index)
{
    if (!gewaehlt() || m_schutz->melden())
        return;
    if (personenseite::datumWaehlen(m_k, *m_felder, index))
        markieren();
}

void PersonaldatenSeite::ArbeitstageWaehlen()
{
    if (!gewaehlt()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Es wurde noch kein Name gewählt."));
        return;
    }
    if (const auto muster = personenseite::arbeitstageWaehlen(m_k, this, m_arbeitstage->text(), 2, m_schutz->melden())) {
        m_arbeitstage->setText(*muster);
        markieren();
    }
}

bool PersonaldatenSeite::AendernSpeichern()
{
    if (!meldungen::ungesichertFortfahren(m_k.dialoge, m_k.fenster, 2, 10))
        return false;
    if (!gewaehlt()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Wählen Sie eine Person aus, wo Sie die Daten ändern wollen."));
        m_alt->setFocus();
        return false;
    }
    const QString alt = m_alt->currentText();
    const QString neu = m_neu->text().trimmed();
    if (neu.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Geben Sie einen Namen ein."));
        m_neu->setFocus();
        return false;
    }
    m_felder->leereAnspruecheNullen();

    bool geaendert = false;
    const bool ok = personenseite::speichern(m_k, Lampe, [&] {
        Personendaten daten = m_felder->daten();
        daten.name = neu;
        daten.arbeitstage = m_arbeitstage->text();
        Personen::Ergebnis e =
            Personen::PersonAendern(m_k.zugriff, alt, daten, m_k.uhr, m_k.zugriff.login().benutzerName, m_stand);
        geaendert = e.geaendert;
        if (e.ok)
            m_stand = e.stand;
        return e;
    });
    if (geaendert) {
        if (meldungen::neuLadenFragen(m_k.dialoge, alt.trimmed(), false))
            PersonLaden();
        else
            m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
        return false;
    }
    if (!ok)
        return false;
    if (neu != alt.trimmed())
        m_k.fenster.AnsichtLaden();
    for (int i = 0; i <= 10; ++i)
        m_k.fenster.setLampe(i, KontrollLampe::Zustand::Grau);
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gruen);
    return true;
}
