#include "Jubilaeum.h"

#include "ui_Jubilaeum.h"

#include "calendar/Jubilare.h"
#include "core/DatenZugriff.h"
#include "core/Dokument.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"

#include <QApplication>
#include <QRegularExpressionValidator>
#include <QTextDocument>

#include <array>

namespace {

const QString Tools = QStringLiteral("Tools");

} // namespace

Jubilaeum::Jubilaeum(const SeitenKontext& kontext, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_ui(new Ui::Jubilaeum)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_ui->roLabel->farbenLesen(m_k.einstellungen);
    m_ui->Text_Tage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_ui->Text_Tage->setText(
        m_k.einstellungen.EinstellungLesen(Tools, QStringLiteral("GoToDay"), QStringLiteral("60")));

    const std::array<QRadioButton*, Jubilare::AnzahlArten> arten = {m_ui->Option_Jubiläum_0_, m_ui->Option_Jubiläum_1_,
                                                                    m_ui->Option_Jubiläum_2_, m_ui->Option_Jubiläum_3_,
                                                                    m_ui->Option_Jubiläum_4_, m_ui->Option_Jubiläum_5_};
    const int gespeichert = m_k.einstellungen.zahl(Tools, QStringLiteral("Option_Jubiläum"), 0);
    const int art = gespeichert >= 0 && gespeichert < Jubilare::AnzahlArten ? gespeichert : 0;
    arten[static_cast<std::size_t>(art)]->setChecked(true);
    m_ui->Text_Tage->setEnabled(art == Jubilare::GeburtstageKommendeTage);
    for (std::size_t i = 0; i < arten.size(); ++i)
        connect(arten[i], &QRadioButton::clicked, this, [this, i] { artWaehlen(static_cast<int>(i)); });
    connect(m_ui->cmd_Suchen, &QPushButton::clicked, this, &Jubilaeum::JubilareSuchen);
    connect(m_ui->cmd_Drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_ui->cmd_AlsPdf, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(m_ui->cmd_Schliessen, &QPushButton::clicked, this, &QDialog::reject);
}

Jubilaeum::~Jubilaeum() = default;

int Jubilaeum::art() const
{
    for (int i = 0; i < Jubilare::AnzahlArten; ++i) {
        const auto* knopf = findChild<QRadioButton*>(QStringLiteral("Option_Jubiläum(%1)").arg(i));
        if (knopf && knopf->isChecked())
            return i;
    }
    return 0;
}

void Jubilaeum::artWaehlen(int art)
{
    m_ui->List_Jubilare->clear();
    m_ui->Text_Tage->setEnabled(art == Jubilare::GeburtstageKommendeTage);
    m_k.einstellungen.schreiben(Tools, QStringLiteral("Option_Jubiläum"), art);
}

void Jubilaeum::JubilareSuchen()
{
    const int suchart = art();
    const int tage = m_ui->Text_Tage->text().toInt();
    if (suchart == Jubilare::GeburtstageKommendeTage && tage < 1) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Geben Sie einen Suchzeitraum ein (min 1)"));
        m_ui->Text_Tage->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_ui->List_Jubilare->clear();
    m_k.zugriff.FehlerbeschreibungLeeren();
    std::optional<std::vector<Jubilare::Person>> personen;
    const bool offen = m_k.fenster.VerbindungAuffrischen();
    if (offen)
        personen = Jubilare::lesen(m_k.zugriff, true);
    QApplication::restoreOverrideCursor();
    if (!offen)
        return;
    if (!personen) {
        m_k.fenster.ErgebnisMelden(false);
        return;
    }
    m_ui->List_Jubilare->addItems(Jubilare::JubilareSuchen(*personen, suchart, m_k.uhr.heute(), tage));
}

void Jubilaeum::Drucken(bool alsPdf)
{
    QStringList markiert;
    for (int i = 0; i < m_ui->List_Jubilare->count(); ++i) {
        if (m_ui->List_Jubilare->item(i)->isSelected())
            markiert << m_ui->List_Jubilare->item(i)->text();
    }
    if (markiert.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Es sind keine Einträge markiert."));
        return;
    }
    Dokument zeilen;
    zeilen.format.groesse = 11;
    zeilen.zeilenumbruch();
    for (const QString& z : markiert)
        zeilen.zeile(z);
    QTextDocument text;
    dokumentSetzen(text, zeilen, QFont(QStringLiteral("DejaVu Sans"), 11));
    Textseiten seiten(text);
    Druckauftrag auftrag(m_k.dialoge, windowTitle());
    // On the default printer, as the search prints; without one into a PDF file.
    const druck::Ergebnis ergebnis = alsPdf ? auftrag.alsPdf(seiten) : auftrag.standard(seiten);
    if (ergebnis.stand == druck::Ergebnis::Fehlerhaft)
        druck::melden(m_k.dialoge, ergebnis);
}

void Jubilaeum::done(int ergebnis)
{
    m_k.einstellungen.EinstellungSchreiben(Tools, QStringLiteral("GoToDay"), m_ui->Text_Tage->text());
    QDialog::done(ergebnis);
}
