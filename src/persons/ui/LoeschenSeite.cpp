#include "LoeschenSeite.h"

#include "core/DatenZugriff.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"
#include "persons/Personen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LoeschenSeite::LoeschenSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_loeschen(namensListe(QStringLiteral("Name_Löschen"), 2500)),
      m_entfernen(new QPushButton(QStringLiteral("Entfernen")))
{
    auto* l = new QVBoxLayout(this);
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
    r->addWidget(seitenbau::zeile(QStringLiteral("Person:"), namensListe(QStringLiteral("Name_Rücksetzen"), 3500)));
    auto* jahrgang = new QComboBox;
    jahrgang->setObjectName(QStringLiteral("Combo_ResetJahrgang"));
    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        jahrgang->addItem(QString::number(j));
    jahrgang->setCurrentText(QString::number(jahr - 1));
    r->addWidget(seitenbau::zeile(QStringLiteral("Jahrgang:"), jahrgang));
    r->addStretch(1);
    l->addWidget(ruecksetzen, 1);
}

void LoeschenSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_entfernen->setEnabled(stand.frei(QStringLiteral("Person Entfernen")));
}

void LoeschenSeite::zuruecksetzen()
{
    m_entfernen->setEnabled(false);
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
