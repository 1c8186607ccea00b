#include "Erinnerungsoptionen.h"

#include "calendar/Jubilare.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString Tools = QStringLiteral("Tools");

void berichtZeigen(Dialoge& dialoge, const QString& text)
{
    dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("Ablaufende Arbeitsverträge..."), text);
}

} // namespace

Erinnerungsoptionen::Erinnerungsoptionen(const SeitenKontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_k(kontext),
      m_geburtstage(new QCheckBox(QStringLiteral("automatisch nach Geburtstagen suchen"))),
      m_vertraege(new QCheckBox(QStringLiteral("Meldung, wenn Verträge in"))), m_tage(new QSpinBox),
      m_suchen(new QPushButton(QStringLiteral("Suchen")))
{
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_geburtstage->setObjectName(QStringLiteral("Check_Birthday"));
    m_geburtstage->setToolTip(QStringLiteral("Suchen nach Geburtstagen beim Start einer Datenbank"));
    m_vertraege->setObjectName(QStringLiteral("Check_VertragGültigBis"));
    m_vertraege->setToolTip(QStringLiteral("beim Anmelden (Login) nach ablaufenden Arbeitsverträgen suchen"));
    m_tage->setObjectName(QStringLiteral("Check_VertragGültigBis_Wert"));
    m_tage->setRange(0, 9999);
    m_suchen->setObjectName(QStringLiteral("cmd_VertragGültigBis"));
    m_suchen->setEnabled(false);
    // "Meldung, wenn Verträge in" n "Tagen ablaufen", over two lines so that it fits the smallest window.
    l->addWidget(m_geburtstage, 0, 0, 1, 4);
    l->addWidget(m_vertraege, 1, 0, 1, 4);
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(24, 0, 0, 0);
    zeile->addWidget(m_tage);
    zeile->addWidget(new QLabel(QStringLiteral("Tagen ablaufen")));
    zeile->addStretch(1);
    zeile->addWidget(m_suchen);
    l->addLayout(zeile, 2, 0, 1, 4);

    Einstellungen& e = m_k.einstellungen;
    m_geburtstage->setChecked(e.schalter(Tools, QStringLiteral("Check_Birthday"), false));
    m_vertraege->setChecked(e.schalter(Tools, QStringLiteral("Check_VertragGültigBis_Checked"), false));
    m_tage->setValue(e.zahl(Tools, QStringLiteral("Check_VertragGültigBis_Wert"), 0));
    hilfeSetzen();
    connect(m_geburtstage, &QCheckBox::toggled, this,
            [this](bool an) { m_k.einstellungen.schreiben(Tools, QStringLiteral("Check_Birthday"), an); });
    connect(m_vertraege, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(Tools, QStringLiteral("Check_VertragGültigBis_Checked"), an);
    });
    connect(m_tage, &QSpinBox::valueChanged, this, [this](int tage) {
        m_k.einstellungen.schreiben(Tools, QStringLiteral("Check_VertragGültigBis_Wert"), tage);
        hilfeSetzen();
    });
    connect(m_suchen, &QPushButton::clicked, this, &Erinnerungsoptionen::VertraegeSuchen);
}

void Erinnerungsoptionen::hilfeSetzen()
{
    m_tage->setToolTip(QStringLiteral("Arbeitsverträge suchen, die in %1 Tagen ablaufen").arg(m_tage->value()));
    m_suchen->setToolTip(m_tage->toolTip());
}

void Erinnerungsoptionen::verbindungZeigen(const Verbindungsstand& stand)
{
    m_suchen->setEnabled(stand.frei(QStringLiteral("auslaufende Verträge Suchen")));
}

void Erinnerungsoptionen::zuruecksetzen()
{
    m_suchen->setEnabled(false);
}

void Erinnerungsoptionen::datenbankGeladen()
{
    const bool vertraege = m_vertraege->isChecked();
    // Birthdays are personal data: without the permission nobody is greeted.
    const bool gruessen = m_geburtstage->isChecked() && m_k.zugriff.login().persoenlicheDaten;
    if (!gruessen && !vertraege)
        return;
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const auto personen = Jubilare::lesen(m_k.zugriff, gruessen);
    // The jobs of a load report nothing but what they find.
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!personen)
        return;
    const QDate heute = m_k.uhr.heute();
    if (gruessen) {
        const QString gruss = Jubilare::GeburtstageMelden(*personen, heute);
        if (!gruss.isEmpty())
            m_k.dialoge.meldung(Dialoge::Symbol::Ohne, QStringLiteral("Alles Gute..."), gruss);
    }
    if (vertraege) {
        const QString bericht = Jubilare::VertraegePruefen(*personen, heute, m_tage->value());
        if (!bericht.isEmpty())
            berichtZeigen(m_k.dialoge, bericht);
    }
}

void Erinnerungsoptionen::VertraegeSuchen()
{
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const auto personen = Jubilare::lesen(m_k.zugriff, false);
    if (!personen) {
        m_k.fenster.ErgebnisMelden(false);
        return;
    }
    const int tage = m_tage->value();
    const QString bericht = Jubilare::VertraegePruefen(*personen, m_k.uhr.heute(), tage);
    if (!bericht.isEmpty()) {
        berichtZeigen(m_k.dialoge, bericht);
        return;
    }
    m_k.dialoge.meldung(
        Dialoge::Symbol::Information, {},
        QStringLiteral("Es wurden keine Vertäge gefunden, die innerhalb der nächsten %1 Tagen ablaufen.").arg(tage));
}
