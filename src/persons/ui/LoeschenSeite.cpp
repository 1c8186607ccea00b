#include "LoeschenSeite.h"

#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"
#include "persons/Personen.h"
#include "persons/Rueckstellung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString Einstellung = QStringLiteral("Einstellung");

} // namespace

LoeschenSeite::LoeschenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_loeschen(namensListe(QStringLiteral("Name_Löschen"), 2500)),
      m_entfernen(new QPushButton(QStringLiteral("Entfernen"))),
      m_ruecksetzen(namensListe(QStringLiteral("Name_Rücksetzen"), 3500)), m_jahrgang(new QComboBox)
{
    // At the window's smallest size the page scrolls rather than cutting the option captions.
    auto* inhalt = new QWidget;
    auto* rollen = new QScrollArea;
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setWidgetResizable(true);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rollen);
    auto* l = new QVBoxLayout(inhalt);
    auto* loeschen = new QGroupBox(QStringLiteral("Löschen"));
    loeschen->setObjectName(QStringLiteral("Frame(8)"));
    auto* zeile = new QHBoxLayout(loeschen);
    zeile->addWidget(m_loeschen, 1);
    m_entfernen->setObjectName(QStringLiteral("cmd_PersonLöschen"));
    m_entfernen->setEnabled(false);
    zeile->addWidget(m_entfernen);
    l->addWidget(loeschen);
    connect(m_entfernen, &QPushButton::clicked, this, &LoeschenSeite::PersonLoeschen);

    auto* ruecksetzen = new QGroupBox(QStringLiteral("Rückstellung, Datensätze Reinigen"));
    ruecksetzen->setObjectName(QStringLiteral("Frame(10)"));
    auto* r = new QVBoxLayout(ruecksetzen);
    r->addWidget(seitenbau::zeile(QStringLiteral("Person:"), m_ruecksetzen));
    auto* optionen = new QGridLayout;
    optionen->setVerticalSpacing(0);
    static const std::array<const char*, Rueckstellung::AnzahlOptionen> titel = {
        "Resturlaub verarbeiten",
        "neuen Resturlaub nur mit Bestätigung verbuchen ",
        "neuen Plusurlaub hinzufügen",
        "Rücksetzung von Urlaubsanträgen",
        "Rücksetzung von Freistellungsanträgen",
        "Rücksetzung von Fortbildungen",
        "Rücksetzung von Dienstreisen",
        "Rücksetzung von Krankenscheine",
        "Rücksetzung von Überstunden",
        "Rücksetzung nur bei Jahrgang"};
    for (int i = 0; i < Rueckstellung::AnzahlOptionen; ++i) {
        auto* option = new QCheckBox(QString::fromUtf8(titel[static_cast<std::size_t>(i)]));
        option->setObjectName(QStringLiteral("Check_ProgrammOption(%1)").arg(i));
        option->setChecked(
            m_k.einstellungen.schalter(Einstellung, QStringLiteral("Check_ProgrammOption%1").arg(i), false));
        connect(option, &QCheckBox::clicked, this, [this, i](bool an) {
            m_k.einstellungen.schreiben(Einstellung, QStringLiteral("Check_ProgrammOption%1").arg(i), an ? 1 : 0);
            optionenAnwenden();
        });
        m_optionen[static_cast<std::size_t>(i)] = option;
        optionen->addWidget(option, i, 0);
    }
    r->addLayout(optionen);
    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        m_jahrgang->addItem(QString::number(j));
    m_jahrgang->setCurrentText(QString::number(jahr - 1));
    m_jahrgang->setObjectName(QStringLiteral("Combo_ResetJahrgang"));
    r->addWidget(seitenbau::zeile(QStringLiteral("Jahrgang:"), m_jahrgang));
    connect(m_jahrgang, &QComboBox::currentTextChanged, this, &LoeschenSeite::optionenAnwenden);
    auto* knoepfe = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* k =
            new QPushButton(i == 0 ? QStringLiteral("Person Rücksetzen") : QStringLiteral("alle Personen Rücksetzen"));
        k->setObjectName(QStringLiteral("cmd_Reset(%1)").arg(i));
        k->setToolTip(i == 0 ? QStringLiteral("Anträge zurücksetzen")
                             : QStringLiteral("komplette Datenbank zurücksetzen"));
        k->setEnabled(false);
        connect(k, &QPushButton::clicked, this, [this, i] { Ruecksetzen(i == 1); });
        knoepfe->addWidget(k);
        m_reset[static_cast<std::size_t>(i)] = k;
    }
    knoepfe->addStretch(1);
    r->addLayout(knoepfe);
    r->addStretch(1);
    l->addWidget(ruecksetzen, 1);
    rollen->setWidget(inhalt);
    optionenAnwenden();
}

void LoeschenSeite::optionenAnwenden()
{
    // The question needs the carry-over, the year list its filter.
    m_optionen[Rueckstellung::ResturlaubBestaetigen]->setEnabled(
        m_optionen[Rueckstellung::ResturlaubVerarbeiten]->isChecked());
    m_jahrgang->setEnabled(m_optionen[Rueckstellung::NurJahrgang]->isChecked());
    m_optionen[Rueckstellung::NurJahrgang]->setToolTip(QStringLiteral("nur Anträge des Jahrgangs ") +
                                                       m_jahrgang->currentText() + QStringLiteral(" rücksetzen"));
}

bool LoeschenSeite::Ruecksetzen(bool alle)
{
    if (!alle && m_ruecksetzen->currentText().isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Wählen Sie zuvor einen Namen aus."));
        return false;
    }
    if (m_ruecksetzen->count() == 0) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Es befinden sich keine Personen in der Datenbank."));
        return false;
    }
    // The pages are reloaded afterwards: what was typed there would be lost.
    if (!meldungen::ungesichertFortfahren(m_k.dialoge, m_k.fenster, 0, 10))
        return false;
    const QString name = m_ruecksetzen->currentText();
    const QString frage =
        alle ? QStringLiteral("Sind Sie sich sicher, daß bei allen Personen eine Rückstellung, erfolgen soll?")
             : QStringLiteral("Sind Sie sich sicher, daß bei \"%1\" eine Rückstellung erfolgen soll?").arg(name);
    if (m_k.dialoge.meldung(Dialoge::Symbol::Frage, {}, frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;

    Rueckstellung::Auswahl auswahl;
    for (std::size_t i = 0; i < m_optionen.size(); ++i)
        auswahl.optionen[i] = m_optionen[i]->isChecked();
    auswahl.jahr = m_jahrgang->currentText().toInt();
    const auto frageRest = [this](const QString& person, double rest, double alt) {
        const auto antwort =
            m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Resturlaub Bestätigung"),
                                Rueckstellung::FrageText(person, rest, alt),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        return antwort == QMessageBox::Yes  ? Rueckstellung::Antwort::Ja
               : antwort == QMessageBox::No ? Rueckstellung::Antwort::Nein
                                            : Rueckstellung::Antwort::Abbrechen;
    };
    if (!m_k.fenster.VerbindungAuffrischen())
        return false;
    m_k.zugriff.DatenbankSchliessen();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = Rueckstellung::Rueckstellen(m_k.zugriff, m_k.einstellungen, m_k.uhr,
                                                alle ? std::nullopt : std::optional<QString>(name), auswahl, frageRest,
                                                m_k.zugriff.login().benutzerName);
    QApplication::restoreOverrideCursor();
    m_k.fenster.ErgebnisMelden(ok);
    // The sections whose entries were cleared show their person as the file now holds it.
    m_k.fenster.DatenNeuLaden();
    return ok;
}

void LoeschenSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_entfernen->setEnabled(stand.frei(QStringLiteral("Person Entfernen")));
    m_reset[0]->setEnabled(stand.frei(QStringLiteral("Person Rücksetzen")));
    m_reset[1]->setEnabled(stand.frei(QStringLiteral("alle Personen Rücksetzen")));
}

void LoeschenSeite::zuruecksetzen()
{
    m_entfernen->setEnabled(false);
    for (QPushButton* k : m_reset)
        k->setEnabled(false);
}

bool LoeschenSeite::PersonLoeschen()
{
    if (!meldungen::ungesichertFortfahren(m_k.dialoge, m_k.fenster, 0, 10))
        return false;
    if (m_loeschen->currentIndex() < 0) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Wählen Sie den zu löschenden Namen aus."));
        return false;
    }
    const QString name = m_loeschen->currentText();
    const QString frage =
        name.isEmpty()
            ? QStringLiteral("Soll der leere Eintrag gelöscht werden soll?")
            : QStringLiteral("Sind Sie sich wirklich sicher, daß die Person \"%1\" gelöscht werden soll?").arg(name);
    if (m_k.dialoge.meldung(Dialoge::Symbol::Frage, {}, frage, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return false;

    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!m_k.fenster.VerbindungAuffrischen()) {
        m_k.fenster.ErgebnisMelden(false);
        return false;
    }
    const Personen::Ergebnis e = Personen::PersonEntfernen(m_k.zugriff, name, m_k.zugriff.login().benutzerName);
    if (e.meldung)
        meldungen::zeigen(m_k.dialoge, *e.meldung);
    m_k.fenster.ErgebnisMelden(e.ok);
    // The lists show the file as it now stands, whether the removal went through or not.
    m_k.fenster.AnsichtLaden();
    return e.ok;
}
