#include "FeiertageSeite.h"

#include "calendar/Feiertage.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/KopfDatensatz.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The user's choice of state, per workstation user like every setting; missing: nationwide only.
const QString Abschnitt = QStringLiteral("Feiertage");
const QString Schluessel = QStringLiteral("Bundesland");

QDate zeilenDatum(const QTreeWidgetItem* zeile)
{
    // A row is turned back into a date from its three texts.
    return QDate::fromString(QStringLiteral("%1.%2.%3").arg(zeile->text(0), zeile->text(1), zeile->text(2)),
                             QStringLiteral("dd.MM.yyyy"));
}

} // namespace

FeiertageSeite::FeiertageSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern),
      m_liste(seitenbau::listenAnsicht(
          QStringLiteral("ListView_FeierTagListe"),
          {{QStringLiteral("Tag"), 500}, {QStringLiteral("Monat"), 650}, {QStringLiteral("Jahr"), 700}})),
      m_kalender(new QCalendarWidget), m_neu(new QPushButton), m_bundesland(new QComboBox),
      m_suchen(new QPushButton(QStringLiteral("Feiertage (BRD) suchen"))),
      m_loeschen(new QPushButton(QStringLiteral("&Löschen")))
{
    auto* l = new QGridLayout(this);
    m_liste->setToolTip(QStringLiteral("Feiertage, wird nur für die automatische Berechnung verwendet"));
    m_liste->header()->setSectionsClickable(true);
    // All three columns stay in sight.
    m_liste->setMinimumWidth((500 + 650 + 700) / seitenbau::Twips + 2 * m_liste->frameWidth() +
                             m_liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    m_liste->setSortingEnabled(false);
    // A click on a header sorts by that column and turns the direction round.
    connect(m_liste->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        auto* kopf = m_liste->header();
        const Qt::SortOrder richtung = kopf->sortIndicatorOrder() == Qt::AscendingOrder && kopf->isSortIndicatorShown()
                                           ? Qt::DescendingOrder
                                           : Qt::AscendingOrder;
        kopf->setSortIndicatorShown(true);
        kopf->setSortIndicator(spalte, richtung);
        m_liste->sortItems(spalte, richtung);
    });
    m_kalender->setObjectName(QStringLiteral("MonthView_Kalender"));
    m_kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_kalender->setFirstDayOfWeek(Qt::Monday);
    m_kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_kalender->setDateRange(QDate(Feiertage::MinJahr, 1, 1), QDate(Feiertage::MaxJahr, 12, 31));
    m_kalender->setSelectedDate(m_k.uhr.heute());
    m_neu->setObjectName(QStringLiteral("cmd_NeuerFeiertag"));
    m_neu->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    m_neu->setToolTip(QStringLiteral("Datum als Feiertag übernehmen"));
    m_bundesland->setObjectName(QStringLiteral("Combo_Bundesland"));
    m_bundesland->setToolTip(QStringLiteral("Bundesland, dessen Feiertage die Suche zusätzlich einträgt"));
    m_bundesland->addItem(QStringLiteral("nur bundesweite Feiertage"), QString());
    for (const Feiertage::Bundesland& land : Feiertage::Bundeslaender())
        m_bundesland->addItem(land.name, land.kuerzel);
    // A code this version does not know counts as none.
    m_bundesland->setCurrentIndex(
        std::max(0, m_bundesland->findData(m_k.einstellungen.EinstellungLesen(Abschnitt, Schluessel))));
    m_suchen->setObjectName(QStringLiteral("cmd_FeiertageSuchen"));
    m_suchen->setToolTip(QStringLiteral("alle Bundesfeiertage der BRD suchen"));
    m_loeschen->setObjectName(QStringLiteral("cmd_FeiertagLöschen"));
    m_loeschen->setToolTip(QStringLiteral("markierten Feiertag löschen"));
    for (QPushButton* k : {m_neu, m_suchen, m_loeschen})
        k->setEnabled(false);
    m_bundesland->setEnabled(false);

    l->addWidget(m_liste, 0, 0, 4, 1);
    l->addWidget(m_neu, 0, 1, Qt::AlignTop);
    l->addWidget(m_kalender, 0, 2);
    l->addWidget(m_bundesland, 1, 2);
    l->addWidget(m_suchen, 2, 2);
    l->addWidget(m_loeschen, 3, 2, Qt::AlignTop);
    l->setColumnStretch(0, 1);
    l->setRowStretch(3, 1);

    connect(m_neu, &QPushButton::clicked, this, &FeiertageSeite::NeuerFeiertag);
    connect(m_kalender, &QCalendarWidget::activated, this, [this] {
        if (m_neu->isEnabled())
            NeuerFeiertag();
        else if (const Verbindungsstand& stand = m_k.fenster.verbindungsstand(); stand.verbunden())
            // The calendar stays to look at; a day taken from it would change the holidays.
            m_k.fenster.HinweisZeigen(Schreibschutz::hinweisText(stand.stufe(QStringLiteral("Neuer Feiertag"))));
    });
    connect(m_bundesland, &QComboBox::currentIndexChanged, this, [this] {
        const QString kuerzel = m_bundesland->currentData().toString();
        if (kuerzel.isEmpty())
            m_k.einstellungen.EinstellungLoeschen(Abschnitt, Schluessel);
        else
            m_k.einstellungen.EinstellungSchreiben(Abschnitt, Schluessel, kuerzel);
    });
    connect(m_suchen, &QPushButton::clicked, this, &FeiertageSeite::FeiertageSuchen);
    connect(m_loeschen, &QPushButton::clicked, this, &FeiertageSeite::FeiertagLoeschen);
}

void FeiertageSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_neu->setEnabled(stand.frei(QStringLiteral("Neuer Feiertag")));
    m_suchen->setEnabled(stand.frei(QStringLiteral("Feiertage Suchen")));
    m_bundesland->setEnabled(m_suchen->isEnabled());
    m_loeschen->setEnabled(stand.frei(QStringLiteral("Feiertag Löschen")));
    // The administrator switched the holidays on or off: the refresh has just read the header.
    if (stand.optionenGelesen && m_deaktiviert != stand.option(Feiertage::AdminDeaktiviert))
        anzeigen(m_k.zugriff.kopf());
}

void FeiertageSeite::datenbankGeladen()
{
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    anzeigen(m_k.zugriff.kopf());
    m_k.zugriff.DatenbankSchliessen();
}

void FeiertageSeite::anzeigen(const KopfDatensatz& kopf)
{
    // The switch and the list come from one read of the header.
    const bool aus = Feiertage::deaktiviert(kopf);
    m_deaktiviert = aus;
    sichtbarkeit(aus);
    m_liste->clear();
    if (!aus) {
        for (const QDate& tag : Feiertage::ausKopf(kopf))
            zeileHinzufuegen(tag);
    }
}

void FeiertageSeite::zuruecksetzen()
{
    m_deaktiviert.reset();
    m_liste->clear();
    for (QPushButton* k : {m_neu, m_suchen, m_loeschen})
        k->setEnabled(false);
    m_bundesland->setEnabled(false);
}

void FeiertageSeite::sichtbarkeit(bool deaktiviert)
{
    emit titelAendern(deaktiviert ? QStringLiteral(" Funktion ist deaktiviert") : QStringLiteral(" Feiertage"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_liste, m_kalender, m_neu, m_bundesland, m_suchen, m_loeschen})
        w->setVisible(!deaktiviert);
}

QList<QDate> FeiertageSeite::tage() const
{
    QList<QDate> liste;
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i)
        liste << zeilenDatum(m_liste->topLevelItem(i));
    return liste;
}

void FeiertageSeite::zeileHinzufuegen(const QDate& tag, const QString& name)
{
    auto* zeile = new QTreeWidgetItem(m_liste, {tag.toString(QStringLiteral("dd")), tag.toString(QStringLiteral("MM")),
                                                tag.toString(QStringLiteral("yyyy"))});
    if (!name.isEmpty()) {
        for (int spalte = 0; spalte < m_liste->columnCount(); ++spalte)
            zeile->setToolTip(spalte, name);
    }
}

void FeiertageSeite::nachDatumOrdnen()
{
    // The rows in date order; the next save stores them so.
    QList<QTreeWidgetItem*> zeilen = m_liste->invisibleRootItem()->takeChildren();
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return zeilenDatum(a) < zeilenDatum(b);
    });
    m_liste->addTopLevelItems(zeilen);
    m_liste->header()->setSortIndicatorShown(false);
}

void FeiertageSeite::FeiertageLaden()
{
    m_liste->clear();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const std::optional<QList<QDate>> tage = Feiertage::FeiertageLaden(m_k.zugriff);
    if (!tage)
        return;
    for (const QDate& tag : *tage)
        zeileHinzufuegen(tag);
}

bool FeiertageSeite::speichern()
{
    m_k.zugriff.FehlerbeschreibungLeeren();
    bool ok = false;
    if (m_k.fenster.VerbindungAuffrischen())
        ok = Feiertage::FeiertageSpeichern(m_k.zugriff, tage(), m_k.zugriff.login().benutzerName);
    m_k.fenster.ErgebnisMelden(ok);
    return ok;
}

void FeiertageSeite::NeuerFeiertag()
{
    if (m_liste->topLevelItemCount() >= Feiertage::Anzahl) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Die maximal Anzahl wurde erreicht."));
        return;
    }
    const QDate tag = m_kalender->selectedDate();
    if (tage().contains(tag)) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Dieser Tag ist bereits vorhanden."));
        return;
    }
    zeileHinzufuegen(tag);
    speichern();
}

void FeiertageSeite::FeiertageSuchen()
{
    // The year the calendar beside shows (today's unless turned), so that next year can be prepared.
    const int jahr = m_kalender->yearShown();
    if (!Feiertage::JahrZulaessig(jahr)) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Für das Jahr %1 können keine Feiertage gespeichert werden.").arg(jahr));
        return;
    }
    const Feiertage::Suchergebnis e = Feiertage::FeiertageSuchen(tage(), jahr, m_bundesland->currentData().toString());
    const int vorher = m_liste->topLevelItemCount();
    for (qsizetype i = vorher; i < e.liste.size(); ++i)
        zeileHinzufuegen(e.liste[i], e.namen.value(e.liste[i]));
    if (e.liste.size() > vorher)
        nachDatumOrdnen();
    if (e.voll) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Die maximal Anzahl wurde erreicht."));
        // What was added up to here is stored too, so that the list shows what the file holds.
        if (e.liste.size() == vorher)
            return;
    }
    speichern();
}

void FeiertageSeite::FeiertagLoeschen()
{
    if (m_liste->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* zeile = m_liste->currentItem();
    if (!zeile)
        return;
    const QDate tag = zeilenDatum(zeile);
    m_k.zugriff.FehlerbeschreibungLeeren();
    bool ok = false;
    if (m_k.fenster.VerbindungAuffrischen())
        ok = Feiertage::FeiertagEntfernen(m_k.zugriff, tag, m_k.zugriff.login().benutzerName);
    m_k.fenster.ErgebnisMelden(ok);
    FeiertageLaden();
}
