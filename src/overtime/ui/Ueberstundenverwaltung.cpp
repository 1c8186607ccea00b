#include "Ueberstundenverwaltung.h"
#include "ui_Ueberstundenverwaltung.h"

#include "absences/Antragsliste.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Hilfeschalter.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"
#include "overtime/Ueberstunden.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

constexpr int Lampe = 10;
const QString Tools = QStringLiteral("Tools");
const QString KeinAuftrag = QStringLiteral("Es ist kein Auftrag in Bearbeitung.");
const QString Verwaltung = QStringLiteral("Verwaltung der Überstunden");
const QString Verbuchen = QStringLiteral("Überstunden verbuchen");

struct Hilfetext
{
    const char* name;
    const char* deutsch;
    const char* englisch;
};

// The help line of each control, in both languages of the main window's help switch.
constexpr Hilfetext Hilfetexte[] = {
    {"ListView_Überstunden", "Übersucht, zum bearbeiten doppelt klicken", "Over-addiction works twice select to which"},
    {"txt_ÜberstundenNr", "gewählte Nummer", "Number"},
    {"txt_Tag", "Tag der Überstunden", "Day of the overtime"},
    {"txt_Stunden", "Anzahl der Überstunden", "Number of overtime"},
    {"txt_Kuerzel", "Internes Kürzel (3 Zeichen)", "Internal contraction (3 signs)"},
    {"txt_Status", "Status der Überstunden", "Status of the overtime"},
    {"cmd_Uebernehmen", "Angaben sichern", "Safeguarding details"},
    {"cmd_Verbuchen", "Gutschrift oder Verbuchung der Überstunden", "Credit note or credit of the overtime"},
    {"cmd_Loeschen", "Eintrag löschen", "Deleting entry"},
};

} // namespace

Ueberstundenverwaltung::Ueberstundenverwaltung(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::Ueberstundenverwaltung), m_k(kontext)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setObjectName(QStringLiteral("Überstundenverwaltung"));
    m_ui->Name_Ueberstunden->setObjectName(QStringLiteral("Name_Überstunden"));
    m_ui->ListView_Ueberstunden->setObjectName(QStringLiteral("ListView_Überstunden"));
    m_ui->txt_UeberstundenNr->setObjectName(QStringLiteral("txt_ÜberstundenNr"));
    seitenbau::spaltenSetzen(m_ui->ListView_Ueberstunden, {{QStringLiteral("Nr."), 500},
                                                           {QStringLiteral("Datum"), 1000},
                                                           {QStringLiteral("Stunden"), 1000},
                                                           {QStringLiteral("Kürzel"), 750},
                                                           {QStringLiteral("Status"), 1350}});
    QStringList sortiert = namen;
    sortiert.sort(Qt::CaseInsensitive);
    m_ui->Name_Ueberstunden->addItems(sortiert);
    m_ui->Name_Ueberstunden->setCurrentIndex(-1);
    for (int stunden = 1; stunden <= 12; ++stunden)
        m_ui->Combo_SollStunden->addItem(QString::number(stunden));
    m_ui->Combo_SollStunden->setEditText(m_k.einstellungen.EinstellungLesen(
        Tools, QStringLiteral("SollHour"), QString::number(Ueberstunden::StandardSollStunden)));
    m_ui->Combo_SollStunden->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this));
    m_ui->txt_Stunden->installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    connect(m_ui->Name_Ueberstunden, &QComboBox::activated, this, &Ueberstundenverwaltung::PersonWaehlen);
    connect(m_ui->ListView_Ueberstunden, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { EintragWaehlen(m_ui->ListView_Ueberstunden->indexOfTopLevelItem(item)); });
    connect(m_ui->txt_Tag, &Datumsfeld::geklickt, this, [this] {
        if (m_schutz->melden() || !inBearbeitung())
            return;
        const auto tag = m_k.dialoge.datum({m_ui->txt_Tag->objectName(), m_ui->txt_Tag->datum(), {}, 0});
        if (!tag)
            return;
        m_ui->txt_Tag->setDatum(*tag);
        markieren();
    });
    connect(m_ui->txt_Stunden, &QLineEdit::textEdited, this, &Ueberstundenverwaltung::markieren);
    connect(m_ui->txt_Kuerzel, &QLineEdit::textEdited, this, &Ueberstundenverwaltung::markieren);
    connect(m_ui->cmd_Uebernehmen, &QPushButton::clicked, this, &Ueberstundenverwaltung::Uebernehmen);
    connect(m_ui->cmd_Loeschen, &QPushButton::clicked, this, &Ueberstundenverwaltung::Loeschen);
    connect(m_ui->cmd_Verbuchen, &QPushButton::clicked, this, &Ueberstundenverwaltung::StundenVerbuchen);
    connect(m_ui->cmd_Schliessen, &QPushButton::clicked, this, &Ueberstundenverwaltung::Schliessen);
    m_schutz = new Schreibschutz(m_k.fenster, this);
    // The person, the list and the hours of a working day (kept per workstation) stay usable.
    m_schutz->ausnehmen(m_ui->Name_Ueberstunden);
    m_schutz->ausnehmen(m_ui->ListView_Ueberstunden);
    m_schutz->ausnehmen(m_ui->Combo_SollStunden);
    rechteZeigen();
    leeren();
}

void Ueberstundenverwaltung::rechteZeigen()
{
    const Verbindungsstand& stand = m_k.fenster.verbindungsstand();
    // Booking also tests the login as it is now: a level may have dropped since the refresh.
    m_ui->cmd_Verbuchen->setEnabled(stand.frei(Verbuchen) && m_k.zugriff.login().DarfVerbuchen());
    m_ui->cmd_Uebernehmen->setEnabled(stand.frei(Verwaltung));
    m_ui->cmd_Loeschen->setEnabled(stand.frei(Verwaltung));
    m_schutz->setzen(stand, Verwaltung);
}

Ueberstundenverwaltung::~Ueberstundenverwaltung() = default;

void Ueberstundenverwaltung::hilfe(const QString& name)
{
    // The main window's help switch and language, as it stores them.
    if (!hilfeschalter::an(m_k.einstellungen))
        return;
    const bool deutsch = hilfeschalter::deutsch(m_k.einstellungen);
    for (const Hilfetext& h : Hilfetexte) {
        if (name == QString::fromUtf8(h.name)) {
            m_ui->lbl_Hilfe->setText(QString::fromUtf8(deutsch ? h.deutsch : h.englisch));
            return;
        }
    }
    // The background and the labels empty the line.
    m_ui->lbl_Hilfe->clear();
}

bool Ueberstundenverwaltung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Enter)
        hilfe(objekt->objectName());
    // A greyed booking button says which level books.
    if (objekt == m_ui->cmd_Verbuchen && ereignis->type() == QEvent::MouseButtonPress && !m_ui->cmd_Verbuchen->isEnabled())
        m_k.fenster.HinweisZeigen(Schreibschutz::hinweisText(m_k.fenster.verbindungsstand().stufe(Verbuchen)));
    if (objekt == m_ui->txt_Stunden && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!taste->text().isEmpty() && !inBearbeitung())
            return true;
        // Digits, ".", "," and the backspace key; any other key is discarded.
        const QString text = taste->text();
        const bool erlaubt = taste->key() == Qt::Key_Backspace || text.isEmpty() ||
                             (text.size() == 1 && (text.at(0).isDigit() || text == u'.' || text == u','));
        if (!erlaubt)
            return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void Ueberstundenverwaltung::changeEvent(QEvent* ereignis)
{
    // Each time the dialog becomes active the rights are read anew.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        rechteZeigen();
    QDialog::changeEvent(ereignis);
}

void Ueberstundenverwaltung::markieren()
{
    if (!m_ui->txt_UeberstundenNr->text().isEmpty())
        m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

bool Ueberstundenverwaltung::inBearbeitung()
{
    if (!m_ui->txt_UeberstundenNr->text().isEmpty())
        return true;
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, KeinAuftrag);
    return false;
}

void Ueberstundenverwaltung::leeren()
{
    m_ui->txt_UeberstundenNr->clear();
    m_ui->txt_Tag->setDatum({});
    m_ui->txt_Stunden->clear();
    m_ui->txt_Kuerzel->clear();
    m_ui->txt_Status->clear();
    for (QWidget* w : {static_cast<QWidget*>(m_ui->txt_Tag), static_cast<QWidget*>(m_ui->txt_Stunden),
                       static_cast<QWidget*>(m_ui->txt_Kuerzel)})
        w->setEnabled(true);
    m_schutz->anwenden();
}

void Ueberstundenverwaltung::laden()
{
    m_ui->ListView_Ueberstunden->clear();
    if (!m_k.fenster.VerbindungAuffrischen()) {
        abbrechen();
        return;
    }
    const Ueberstunden::Geladen g = Ueberstunden::Laden(m_k.zugriff, m_ui->Name_Ueberstunden->currentText());
    if (g.status == Ueberstunden::Status::NichtGefunden) {
        m_k.fenster.MeldeNichtGefunden();
        return;
    }
    m_stand = g.stand;
    for (std::size_t i = 0; i < g.eintraege.size(); ++i) {
        m_ui->ListView_Ueberstunden->addTopLevelItem(
            new QTreeWidgetItem(Ueberstunden::zeile(static_cast<int>(i) + 1, g.eintraege[i])));
    }
    seitenbau::spaltenFuerInhalt(m_ui->ListView_Ueberstunden, {1});
}

void Ueberstundenverwaltung::PersonWaehlen()
{
    leeren();
    laden();
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

void Ueberstundenverwaltung::EintragWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= m_ui->ListView_Ueberstunden->topLevelItemCount())
        return;
    const QTreeWidgetItem* item = m_ui->ListView_Ueberstunden->topLevelItem(zeile);
    m_ui->txt_UeberstundenNr->setText(item->text(0));
    m_ui->txt_Tag->setDatum(QDate::fromString(item->text(1), QStringLiteral("dd.MM.yyyy")));
    m_ui->txt_Stunden->setText(item->text(2));
    m_ui->txt_Kuerzel->setText(item->text(3));
    m_ui->txt_Status->setText(item->text(4));
    const bool offen = item->text(4) != QStringLiteral("verbucht");
    for (QWidget* w : {static_cast<QWidget*>(m_ui->txt_Tag), static_cast<QWidget*>(m_ui->txt_Stunden),
                       static_cast<QWidget*>(m_ui->txt_Kuerzel)})
        w->setEnabled(offen);
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

bool Ueberstundenverwaltung::tagFehlt()
{
    // Hours need their day: without one the entry would not be stored (or a stored one would vanish).
    if (m_ui->txt_Stunden->text().trimmed().isEmpty() || !m_ui->txt_Tag->datum().isNull())
        return false;
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, Ueberstunden::OhneTag);
    m_ui->txt_Tag->setFocus();
    return true;
}

bool Ueberstundenverwaltung::speichern(double tage)
{
    if (tagFehlt())
        return false;
    if (!m_k.fenster.VerbindungAuffrischen()) {
        abbrechen();
        return false;
    }
    const int index = m_ui->txt_UeberstundenNr->text().toInt() - 1;
    Ueberstunden::Eintrag e;
    if (!m_ui->txt_Stunden->text().trimmed().isEmpty()) {
        e.datum = m_ui->txt_Tag->datum();
        e.stunden = Antragsliste::tageAusText(m_ui->txt_Stunden->text().trimmed()).value_or(0);
    }
    e.kuerzel = m_ui->txt_Kuerzel->text();
    e.verbucht = m_ui->txt_Status->text() == QStringLiteral("verbucht");
    const Ueberstunden::Status s = Ueberstunden::Speichern(m_k.zugriff, m_ui->Name_Ueberstunden->currentText(), index,
                                                           e, tage, m_k.uhr, m_k.zugriff.login().benutzerName, m_stand);
    if (s == Ueberstunden::Status::Geaendert) {
        if (meldungen::neuLadenFragen(m_k.dialoge, m_ui->Name_Ueberstunden->currentText().trimmed(), false)) {
            leeren();
            laden();
            m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
        }
        return false;
    }
    if (s == Ueberstunden::Status::NichtGefunden) {
        m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Rot);
        m_k.fenster.MeldeNichtGefunden();
        return false;
    }
    const bool ok = s == Ueberstunden::Status::Ok;
    m_k.fenster.setLampe(Lampe, ok ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    m_k.fenster.ErgebnisMelden(ok);
    leeren();
    laden();
    return ok;
}

bool Ueberstundenverwaltung::Uebernehmen()
{
    return inBearbeitung() && speichern(0);
}

bool Ueberstundenverwaltung::Loeschen()
{
    if (!inBearbeitung())
        return false;
    if (m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Löschen"),
                            QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    m_ui->txt_Tag->setDatum({});
    m_ui->txt_Stunden->clear();
    m_ui->txt_Kuerzel->clear();
    m_ui->txt_Status->clear();
    return speichern(0);
}

bool Ueberstundenverwaltung::StundenVerbuchen()
{
    if (!inBearbeitung())
        return false;
    if (m_ui->txt_Status->text() == QStringLiteral("verbucht")) {
        m_k.dialoge.meldung(Dialoge::Symbol::Warnung, {}, QStringLiteral("Diese Überstunden sind bereits verbucht."));
        return false;
    }
    const QString stundenText = m_ui->txt_Stunden->text().trimmed();
    if (stundenText.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Geben Sie zuvor die Überstunden ein."));
        m_ui->txt_Stunden->setFocus();
        return false;
    }
    if (tagFehlt())
        return false;
    const QString sollText = m_ui->Combo_SollStunden->currentText().trimmed();
    if (sollText.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Es wurde keine Stundenanzahl vergeben."));
        m_ui->Combo_SollStunden->setFocus();
        return false;
    }
    const double tage = Ueberstunden::Tage(Antragsliste::tageAusText(stundenText).value_or(0),
                                           Antragsliste::tageAusText(sollText).value_or(0));
    const auto antwort = m_k.dialoge.meldung(
        Dialoge::Symbol::Frage, QStringLiteral("Verbuchung"), Ueberstunden::VerbuchenFrage(stundenText, tage),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (antwort != QMessageBox::Yes && antwort != QMessageBox::No)
        return false;
    m_ui->txt_Status->setText(QStringLiteral("verbucht"));
    for (QWidget* w : {static_cast<QWidget*>(m_ui->txt_Tag), static_cast<QWidget*>(m_ui->txt_Stunden),
                       static_cast<QWidget*>(m_ui->txt_Kuerzel)})
        w->setEnabled(false);
    return speichern(antwort == QMessageBox::Yes ? tage : 0);
}

bool Ueberstundenverwaltung::Schliessen()
{
    if (m_k.fenster.lampe(Lampe) == KontrollLampe::Zustand::Gelb &&
        m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Schließen"),
                            QStringLiteral("Änderungen wurden noch nicht Übernommen, trotzdem schließen?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
    m_k.einstellungen.EinstellungSchreiben(Tools, QStringLiteral("SollHour"), m_ui->Combo_SollStunden->currentText());
    m_fertig = true;
    QDialog::accept();
    return true;
}

void Ueberstundenverwaltung::abbrechen()
{
    // The connection was refused (the time lock, another workstation's lock): the window was reset.
    m_fertig = true;
    QDialog::reject();
}

void Ueberstundenverwaltung::reject()
{
    if (m_fertig)
        QDialog::reject();
    else
        Schliessen();
}

void Ueberstundenverwaltung::closeEvent(QCloseEvent* ereignis)
{
    if (m_fertig || Schliessen())
        ereignis->accept();
    else
        ereignis->ignore();
}
