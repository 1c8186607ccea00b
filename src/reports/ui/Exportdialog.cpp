#include "Exportdialog.h"

#include "ui_Exportdialog.h"

#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Systemfehler.h"
#include "core/Uhr.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Personenauswahl.h"
#include "reports/Export.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

const QString Abschnitt = QStringLiteral("Export");

} // namespace

Exportdialog::Exportdialog(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_ui(new Ui::Exportdialog)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    m_ui->roLabel->farbenLesen(m_k.einstellungen);

    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 3; j <= jahr + 2; ++j)
        m_ui->Combo_ExportJahr->addItem(QString::number(j));
    m_ui->Combo_ExportJahr->setCurrentText(QString::number(jahr));
    m_ui->Combo_ExportPerson->addItem(QStringLiteral("alle Personen"));
    QStringList sortiert = namen;
    QCollator deutsch(QLocale(QLocale::German, QLocale::Germany));
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sortiert.begin(), sortiert.end(), deutsch);
    m_ui->Combo_ExportPerson->addItems(sortiert);

    const Export::Arten vorgabe = Export::Vorgabe();
    const bool einsicht = m_k.zugriff.login().persoenlicheDaten;
    for (int i = 0; i < Export::AnzahlArten; ++i) {
        auto* art = findChild<QCheckBox*>(QStringLiteral("Check_Export(%1)").arg(i));
        art->setChecked(vorgabe[static_cast<std::size_t>(i)]);
        if (i == Export::Krank)
            art->setEnabled(einsicht);
    }
    const bool kalender = m_k.einstellungen.zahl(Abschnitt, QStringLiteral("Format"), 0) == 1;
    (kalender ? m_ui->Option_ExportFormat_1_ : m_ui->Option_ExportFormat_0_)->setChecked(true);
    // The extension follows the format while the name is the one offered.
    auto endungAnpassen = [this] {
        const QString datei = m_ui->txt_ExportDatei->text();
        if (datei.isEmpty())
            return;
        const QFileInfo info(datei);
        m_ui->txt_ExportDatei->setText(
            info.dir().filePath(info.completeBaseName() + (ics() ? QStringLiteral(".ics") : QStringLiteral(".csv"))));
    };
    connect(m_ui->Option_ExportFormat_0_, &QRadioButton::toggled, this, endungAnpassen);
    const QString ordner = m_k.einstellungen.EinstellungLesen(Abschnitt, QStringLiteral("Ordner"), QDir::homePath());
    m_namensJahr = jahr;
    m_ui->txt_ExportDatei->setText(
        QDir(ordner).filePath(angebotenerName(jahr) + (ics() ? QStringLiteral(".ics") : QStringLiteral(".csv"))));
    connect(m_ui->Combo_ExportJahr, &QComboBox::currentTextChanged, this, &Exportdialog::jahrGewaehlt);

    connect(m_ui->cmd_ExportDatei, &QPushButton::clicked, this, &Exportdialog::dateiWaehlen);
    connect(m_ui->cmd_Exportieren, &QPushButton::clicked, this, [this] {
        if (Exportieren())
            accept();
    });
    connect(m_ui->cmd_Abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

Exportdialog::~Exportdialog() = default;

void Exportdialog::oeffnen(const SeitenKontext& kontext, QWidget* fenster)
{
    const std::optional<QStringList> namen = PersonenNamenLesen(kontext);
    if (!namen)
        return;
    Exportdialog dialog(kontext, *namen, fenster);
    kontext.dialoge.zeigen(dialog);
}

QString Exportdialog::angebotenerName(int jahr)
{
    return QStringLiteral("Abwesenheiten %1").arg(jahr);
}

void Exportdialog::jahrGewaehlt()
{
    // The offered name follows the year; a name the user chose stays.
    const QFileInfo info(m_ui->txt_ExportDatei->text());
    const int jahr = m_ui->Combo_ExportJahr->currentText().toInt();
    if (info.completeBaseName() != angebotenerName(m_namensJahr) || jahr == 0)
        return;
    m_namensJahr = jahr;
    m_ui->txt_ExportDatei->setText(info.dir().filePath(angebotenerName(jahr) + QLatin1Char('.') + info.suffix()));
}

bool Exportdialog::ics() const
{
    return m_ui->Option_ExportFormat_1_->isChecked();
}

void Exportdialog::dateiWaehlen()
{
    const QString datei = m_k.dialoge.dateiSpeichern(QStringLiteral("Exportieren"), m_ui->txt_ExportDatei->text(),
                                                     ics() ? QStringLiteral("iCalendar-Dateien|*.ics")
                                                           : QStringLiteral("CSV-Dateien|*.csv"),
                                                     ics() ? QStringLiteral("ics") : QStringLiteral("csv"));
    if (!datei.isEmpty())
        m_ui->txt_ExportDatei->setText(datei);
}

bool Exportdialog::Exportieren()
{
    const QString ziel = m_ui->txt_ExportDatei->text().trimmed();
    if (ziel.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Wählen Sie eine Zieldatei."));
        return false;
    }
    Export::Arten arten{};
    bool eine = false;
    for (int i = 0; i < Export::AnzahlArten; ++i) {
        auto* art = findChild<QCheckBox*>(QStringLiteral("Check_Export(%1)").arg(i));
        arten[static_cast<std::size_t>(i)] = art->isChecked() && art->isEnabled();
        eine = eine || arten[static_cast<std::size_t>(i)];
    }
    if (!eine) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                            QStringLiteral("Wählen Sie mindestens eine Art von Einträgen."));
        return false;
    }
    const std::optional<QString> person = m_ui->Combo_ExportPerson->currentIndex() > 0
                                              ? std::optional(m_ui->Combo_ExportPerson->currentText())
                                              : std::nullopt;
    const int jahr = m_ui->Combo_ExportJahr->currentText().toInt();
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!m_k.fenster.VerbindungAuffrischen())
        return false;
    const std::optional<std::vector<Export::Eintrag>> eintraege =
        Export::EintraegeLesen(m_k.zugriff, jahr, arten, person);
    m_k.zugriff.DatenbankSchliessen();
    if (!eintraege || !m_k.zugriff.Fehlerbeschreibung().isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, QStringLiteral("Fehler"),
                            QStringLiteral("Der Export ist nicht möglich.\n\n") + m_k.zugriff.Fehlerbeschreibung());
        return false;
    }
    const QByteArray daten = ics() ? Export::Ics(*eintraege, m_k.uhr.jetzt()) : Export::Csv(*eintraege);
    QSaveFile datei(ziel);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !datei.commit()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, QStringLiteral("Fehler"),
                            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.\n\n%2")
                                .arg(QDir::toNativeSeparators(ziel), systemfehler::text(datei, errno)));
        return false;
    }
    m_k.einstellungen.schreiben(Abschnitt, QStringLiteral("Format"), ics() ? 1 : 0);
    m_k.einstellungen.EinstellungSchreiben(Abschnitt, QStringLiteral("Ordner"), QFileInfo(ziel).absolutePath());
    const QString anzahl = eintraege->size() == 1 ? QStringLiteral("1 Eintrag wurde")
                                                  : QStringLiteral("%1 Einträge wurden").arg(eintraege->size());
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {},
                        QStringLiteral("%1 nach \"%2\" exportiert.").arg(anzahl, QDir::toNativeSeparators(ziel)));
    return true;
}
