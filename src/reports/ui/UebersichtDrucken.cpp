#include "UebersichtDrucken.h"

#include "ui_UebersichtDrucken.h"

#include "core/DatenZugriff.h"
#include "core/Dokument.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Sanduhr.h"
#include "reports/Auswertung.h"
#include "reports/Baumdruck.h"
#include "reports/Uebersicht.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace {

// A small picture of a printed page: indented lines for the list, a grid for the table.
QPixmap beispielbild(bool tabelle)
{
    QPixmap bild(120, 150);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::gray, 1));
    maler.drawRect(0, 0, 119, 149);
    maler.setPen(QPen(Qt::darkBlue, 3));
    maler.drawLine(10, 14, 70, 14);
    if (!tabelle) {
        for (int i = 0; i < 9; ++i) {
            const int y = 30 + i * 12;
            const int einzug = i % 3 == 0 ? 14 : 22;
            maler.setPen(QPen(i % 3 == 0 ? Qt::black : Qt::darkGray, i % 3 == 0 ? 2 : 1));
            maler.drawLine(einzug, y, einzug + (i % 3 == 0 ? 50 : 80), y);
        }
        return bild;
    }
    maler.setPen(QPen(Qt::black, 1));
    for (int r = 0; r <= 6; ++r)
        maler.drawLine(10, 32 + r * 10, 110, 32 + r * 10);
    for (int c = 0; c <= 10; ++c)
        maler.drawLine(30 + c * 8, 32, 30 + c * 8, 92);
    const QColor farben[] = {QColor(0, 170, 0), QColor(0, 120, 255), QColor(220, 0, 0)};
    for (int r = 0; r < 5; ++r)
        maler.fillRect(31 + (r * 3 % 9) * 8, 43 + r * 10, 15, 9, farben[r % 3]);
    return bild;
}

} // namespace

UebersichtDrucken::UebersichtDrucken(const SeitenKontext& kontext, std::vector<Druckknoten> knoten, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_ui(new Ui::UebersichtDrucken), m_knoten(std::move(knoten))
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_ui->roLabel->farbenLesen(m_k.einstellungen);
    m_ui->Picture1_2_->setPixmap(beispielbild(false));
    m_ui->Picture1_3_->setPixmap(beispielbild(true));

    const int monat = m_k.uhr.heute().month();
    for (int m = 1; m <= 12; ++m) {
        m_ui->Combo_Monat->addItem(Auswertung::Monatsname(m));
        m_ui->Combo_MonatBis->addItem(Auswertung::Monatsname(m));
    }
    m_ui->Combo_Monat->setCurrentIndex(monat - 1);
    m_ui->Combo_MonatBis->setCurrentIndex(monat - 1);
    m_ui->Combo_Schriftgrad->addItems({QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("-2")});
    const Uebersicht::Einstellung uebersicht = Uebersicht::Einstellung::lesen(m_k.einstellungen, m_k.uhr.heute());
    m_ui->Combo_Schriftgrad->setCurrentText(QString::number(uebersicht.schriftgrad));

    const Baumdruck::Optionen o = Baumdruck::Optionen::lesen(m_k.einstellungen);
    (o.variante == 0 ? m_ui->OptionP_0_ : m_ui->OptionP_1_)->setChecked(true);
    (o.fortlaufend ? m_ui->OptionNewSeite_1_ : m_ui->OptionNewSeite_0_)->setChecked(true);
    m_ui->Check_PrintSolo->setChecked(o.jedePersonSeparat);
    varianteAnwenden();

    for (QRadioButton* v : {m_ui->OptionP_0_, m_ui->OptionP_1_}) {
        connect(v, &QRadioButton::clicked, this, [this] {
            varianteAnwenden();
            Baumdruck::VarianteSpeichern(m_k.einstellungen, variante());
        });
    }
    connect(m_ui->OptionNewSeite_0_, &QRadioButton::clicked, this,
            [this] { Baumdruck::NeueSeiteSpeichern(m_k.einstellungen, false); });
    connect(m_ui->OptionNewSeite_1_, &QRadioButton::clicked, this,
            [this] { Baumdruck::NeueSeiteSpeichern(m_k.einstellungen, true); });
    connect(m_ui->Check_PrintSolo, &QCheckBox::clicked, this,
            [this](bool an) { Baumdruck::PersonSeparatSpeichern(m_k.einstellungen, an); });
    // The range never runs backwards: the other end follows.
    connect(m_ui->Combo_Monat, &QComboBox::currentIndexChanged, this, [this](int m) {
        if (m > m_ui->Combo_MonatBis->currentIndex())
            m_ui->Combo_MonatBis->setCurrentIndex(m);
    });
    connect(m_ui->Combo_MonatBis, &QComboBox::currentIndexChanged, this, [this](int m) {
        if (m < m_ui->Combo_Monat->currentIndex())
            m_ui->Combo_Monat->setCurrentIndex(m);
    });
    connect(m_ui->cmd_Drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_ui->cmd_AlsPdf, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(m_ui->cmd_Vorschau, &QPushButton::clicked, this, &UebersichtDrucken::Vorschau);
    connect(m_ui->cmd_Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

UebersichtDrucken::~UebersichtDrucken() = default;

int UebersichtDrucken::variante() const
{
    if (m_ui->OptionP_0_->isChecked())
        return 0;
    return m_ui->OptionP_1_->isChecked() ? 1 : -1;
}

void UebersichtDrucken::varianteAnwenden()
{
    const bool tabelle = variante() == 1;
    m_ui->Picture1_2_->setVisible(variante() == 0);
    m_ui->Picture1_3_->setVisible(tabelle);
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->Combo_Monat, m_ui->Combo_MonatBis, m_ui->OptionNewSeite_0_,
                                                      m_ui->OptionNewSeite_1_, m_ui->Combo_Schriftgrad})
        w->setEnabled(tabelle);
    m_ui->Check_PrintSolo->setEnabled(variante() == 0);
}

Dokument UebersichtDrucken::ausdruck()
{
    const int jahr = Uebersicht::Einstellung::lesen(m_k.einstellungen, m_k.uhr.heute()).jahr;
    if (variante() == 0)
        return Baumdruck::BaumDrucken(m_knoten, jahr, m_ui->Check_PrintSolo->isChecked());
    Baumdruck::Tabellenwahl wahl;
    wahl.jahr = jahr;
    wahl.monatVon = m_ui->Combo_Monat->currentIndex() + 1;
    wahl.monatBis = m_ui->Combo_MonatBis->currentIndex() + 1;
    wahl.jedenMonatNeueSeite = m_ui->OptionNewSeite_0_->isChecked();
    wahl.groessenVersatz = m_ui->Combo_Schriftgrad->currentText().toInt();
    wahl.heute = m_k.uhr.heute();
    // The working days come from the file; without it every day counts as one.
    m_k.zugriff.FehlerbeschreibungLeeren();
    m_k.fenster.VerbindungAuffrischen();
    Dokument tabelle = Baumdruck::MonatstabelleDrucken(m_knoten, wahl, Baumdruck::ArbeitstageAusDatei(m_k.zugriff));
    m_k.zugriff.DatenbankSchliessen();
    return tabelle;
}

void UebersichtDrucken::Vorschau()
{
    mitSeiten([](Druckauftrag& auftrag, Druckseiten& seiten) {
        auftrag.vorschau(seiten);
        return druck::Ergebnis{};
    });
}

void UebersichtDrucken::Drucken(bool alsPdf)
{
    const druck::Ergebnis ergebnis = mitSeiten([alsPdf](Druckauftrag& auftrag, Druckseiten& seiten) {
        return alsPdf ? auftrag.alsPdf(seiten) : auftrag.standard(seiten);
    });
    if (ergebnis.stand == druck::Ergebnis::Abgebrochen)
        return;
    druck::melden(m_k.dialoge, ergebnis, QStringLiteral("Druckauftrag fehlerhaft,"));
    accept();
}

druck::Ergebnis UebersichtDrucken::mitSeiten(const std::function<druck::Ergebnis(Druckauftrag&, Druckseiten&)>& weg)
{
    if (variante() < 0) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Wählen Sie eine Variante"));
        return {};
    }
    Sanduhr sanduhr;
    QTextDocument text;
    dokumentSetzen(text, ausdruck(), QFont(QStringLiteral("Arial"), 10));
    Textseiten seiten(text);
    const int jahr = Uebersicht::Einstellung::lesen(m_k.einstellungen, m_k.uhr.heute()).jahr;
    Druckauftrag auftrag(m_k.dialoge, QStringLiteral("Übersicht %1").arg(jahr));
    // The month table is wider than a portrait page.
    if (variante() == 1)
        auftrag.drucker().setPageOrientation(QPageLayout::Landscape);
    return weg(auftrag, seiten);
}
