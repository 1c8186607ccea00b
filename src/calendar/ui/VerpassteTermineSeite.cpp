#include "VerpassteTermineSeite.h"

#include "Terminereignisse.h"
#include "calendar/Termine.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Seitenbau.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>

#include <utility>

namespace {

const QString Tools = QStringLiteral("Tools");

} // namespace

VerpassteTermineSeite::VerpassteTermineSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_liste(seitenbau::listenAnsicht(QStringLiteral("TermineÜbersichtVerpasst"),
                                                               {{QStringLiteral("Person"), 1800},
                                                                {QStringLiteral("Zeitpunkt"), 1800},
                                                                {QStringLiteral("Nachricht"), 2500}})),
      m_aktualisieren(new QPushButton(QStringLiteral("Aktualisieren"))),
      m_loeschen(new QPushButton(QStringLiteral("verpasste Termine löschen"))),
      m_auflisten(new QCheckBox(QStringLiteral("zum Programmstart, verpasste Termine auflisten"))),
      m_melden(new QCheckBox(QStringLiteral("verpasste Termine Melden")))
{
    auto* l = new QGridLayout(this);
    m_liste->setToolTip(QStringLiteral("Übersicht der verpasste Termine"));
    l->addWidget(m_liste, 0, 0, 1, 3);
    m_auflisten->setObjectName(QStringLiteral("Check_SuchenVerpassteTermine"));
    m_auflisten->setToolTip(QStringLiteral("Listet die verpassten Termine unter T/3 auf"));
    m_melden->setObjectName(QStringLiteral("Check_MsgboxVerpassteTermine"));
    m_melden->setToolTip(QStringLiteral("Melden, wenn Termine verpasst wurde"));
    l->addWidget(m_auflisten, 1, 0, 1, 3);
    l->addWidget(m_melden, 2, 0, 1, 3);
    m_loeschen->setObjectName(QStringLiteral("cmd_Termine_VerpasteLöschen"));
    m_loeschen->setToolTip(QStringLiteral("Löscht alle Einträge"));
    m_aktualisieren->setObjectName(QStringLiteral("cmd_termine_Aktualisieren(1)"));
    m_aktualisieren->setToolTip(QStringLiteral("Fenster Aktualisieren"));
    for (QPushButton* k : {m_loeschen, m_aktualisieren})
        k->setEnabled(false);
    l->addWidget(m_loeschen, 3, 0);
    l->addWidget(m_aktualisieren, 3, 2);
    l->setColumnStretch(1, 1);
    l->setRowStretch(0, 1);

    Einstellungen& e = m_k.einstellungen;
    m_auflisten->setChecked(e.schalter(Tools, m_auflisten->objectName(), false));
    m_melden->setChecked(e.schalter(Tools, m_melden->objectName(), false));
    m_melden->setEnabled(m_auflisten->isChecked());
    connect(m_auflisten, &QCheckBox::clicked, this, [this](bool an) {
        m_k.einstellungen.schreiben(Tools, m_auflisten->objectName(), an);
        m_melden->setEnabled(an);
    });
    connect(m_melden, &QCheckBox::clicked, this,
            [this](bool an) { m_k.einstellungen.schreiben(Tools, m_melden->objectName(), an); });
    connect(m_aktualisieren, &QPushButton::clicked, this, &VerpassteTermineSeite::VerpassteTermineLaden);
    connect(m_loeschen, &QPushButton::clicked, this, &VerpassteTermineSeite::VerpassteTermineLoeschen);
}

void VerpassteTermineSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_aktualisieren->setEnabled(stand.frei(QStringLiteral("verpasste Termine Aktualisieren")));
    m_loeschen->setEnabled(stand.frei(QStringLiteral("verpasste Termine löschen")));
}

bool VerpassteTermineSeite::beimLadenAuflisten() const
{
    return m_auflisten->isChecked();
}

void VerpassteTermineSeite::datenbankGeladen()
{
    m_liste->clear();
    // What was read for this load serves it alone.
    const std::optional<std::vector<Termine::Termin>> vorgelesen = std::exchange(m_vorgelesen, std::nullopt);
    if (!m_auflisten->isChecked())
        return;
    if (vorgelesen)
        zeigen(*vorgelesen);
    else
        VerpassteTermineLaden();
    if (m_melden->isChecked() && m_liste->topLevelItemCount() > 0)
        m_k.dialoge.meldung(Dialoge::Symbol::Warnung, QStringLiteral("Terminplaner"),
                            QStringLiteral("Es wurden verpasste Termine gefunden!"));
}

void VerpassteTermineSeite::zuruecksetzen()
{
    m_vorgelesen.reset();
    m_liste->clear();
    m_aktualisieren->setEnabled(false);
    m_loeschen->setEnabled(false);
}

void VerpassteTermineSeite::VerpassteTermineLaden()
{
    m_liste->clear();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    zeigen(Termine::VerpassteTermineLaden(m_k.zugriff, m_k.uhr.jetzt()));
}

void VerpassteTermineSeite::zeigen(const std::vector<Termine::Termin>& liste)
{
    m_liste->clear();
    for (const Termine::Termin& t : liste) {
        new QTreeWidgetItem(m_liste, {t.person,
                                      t.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("/") +
                                          t.zeitpunkt.toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr"),
                                      t.nachricht});
    }
    seitenbau::spaltenFuerInhalt(m_liste, {1});
}

void VerpassteTermineSeite::VerpassteTermineLoeschen()
{
    if (m_liste->topLevelItemCount() == 0) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Es sind keine verpassten Termine vorhanden."));
        return;
    }
    m_k.zugriff.FehlerbeschreibungLeeren();
    bool ok = false;
    if (m_k.fenster.VerbindungAuffrischen())
        ok = Termine::VerpassteTermineLoeschen(m_k.zugriff, m_k.uhr);
    // The first error stays the one reported, whatever the reload meets.
    VerpassteTermineLaden();
    m_k.fenster.ErgebnisMelden(ok);
    m_k.fenster.datenGeaendert(terminereignisse::VerpassteGeloescht);
}
