#include "Druckvorlagen.h"

#include "ui_Druckvorlagen.h"

#include "Antragsformularseite.h"
#include "absences/Phrasenliste.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Seitenbau.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace {

const QString Print = QStringLiteral("Print");
constexpr int AnzahlHaekchen = 6;

int px(int twips)
{
    return (twips + seitenbau::Twips / 2) / seitenbau::Twips;
}

Phrasenliste firmennamen(const Einstellungen& einstellungen)
{
    return Phrasenliste(QFileInfo(einstellungen.dateipfad()).absolutePath() + u'/' + Phrasenliste::FirmennameDatei);
}

// The forms of every person, read once the printer is chosen: a cancelled setup reads nothing.
class AlleFormulare : public Druckseiten
{
public:
    AlleFormulare(const SeitenKontext& k, Antragsformularseite& seite, Antragsformular::Optionen optionen, int zoom)
        : m_k(k), m_seite(seite), m_optionen(optionen), m_zoom(zoom)
    {
    }

    int vorbereiten(QPrinter& drucker) override
    {
        m_formulare.clear();
        // A refused connection has been shown by the refresh.
        m_verbunden = m_k.fenster.VerbindungAuffrischen();
        if (!m_verbunden)
            return 0;
        m_ergebnis = Antragsformular::AntragsformulareLesen(m_k.zugriff, m_optionen, m_formulare);
        if (m_ergebnis == Antragsformular::Ergebnis::KeinePerson)
            return 0;
        m_innen = std::make_unique<Widgetseiten>(
            m_seite, static_cast<int>(m_formulare.size()),
            [this](int n) {
                m_seite.zeilenLeeren();
                m_seite.anzeigen(m_formulare[static_cast<std::size_t>(n)]);
            },
            m_zoom);
        return m_innen->vorbereiten(drucker);
    }
    void zeichnen(QPainter& maler, int seite) override { m_innen->zeichnen(maler, seite); }

    Antragsformular::Ergebnis ergebnis() const { return m_ergebnis; }
    bool verbunden() const { return m_verbunden; }

private:
    const SeitenKontext& m_k;
    Antragsformularseite& m_seite;
    Antragsformular::Optionen m_optionen;
    int m_zoom;
    std::vector<Antragsformular::Inhalt> m_formulare;
    std::unique_ptr<Widgetseiten> m_innen;
    Antragsformular::Ergebnis m_ergebnis = Antragsformular::Ergebnis::Fehler;
    bool m_verbunden = true;
};

} // namespace

Druckvorlagen::Druckvorlagen(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_ui(new Ui::Druckvorlagen), m_seite(new Antragsformularseite)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Einstellungen& e = m_k.einstellungen;

    // The form page under the preview panel, which is never printed with it.
    m_seite->setParent(m_ui->Vorschau);
    m_seite->move(0, 0);
    m_ui->Vorschau->setMinimumSize(m_seite->size());
    const QSize panel = m_ui->Frame->minimumSizeHint().expandedTo(QSize(px(3495), px(1215)));
    m_ui->Frame->setGeometry(px(2400) - (panel.width() - px(3495)) / 2, px(4170), panel.width(), panel.height());
    m_ui->Frame->raise();
    m_ui->cmd_Ende->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->cmd_Zurück->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));

    m_hinweis.setParent(this);
    m_hinweis.setObjectName(QStringLiteral("Timer_Hinweis"));
    m_hinweis.setSingleShot(true);
    m_hinweis.setInterval(1500);
    connect(&m_hinweis, &QTimer::timeout, this, &Druckvorlagen::HinweisAbgelaufen);

    // Opening.
    m_seite->zeilenLeeren();
    const int jahr = m_k.uhr.heute().year();
    for (int j = jahr - 1; j <= jahr + 2; ++j)
        m_ui->txt_Jahr->addItem(QString::number(j));
    m_ui->txt_Jahr->setCurrentText(QString::number(jahr));
    m_ui->roLabel->farbenLesen(e);

    m_ui->Txt_Anzahl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_ui->Txt_Anzahl->setText(e.EinstellungLesen(Print, QStringLiteral("Txt_Anzahl"), QStringLiteral("1")));
    connect(m_ui->Txt_Anzahl, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_k.einstellungen.EinstellungSchreiben(Print, QStringLiteral("Txt_Anzahl"), text);
    });

    const int gespeichert = e.zahl(Print, QStringLiteral("OptionWahl"), Person);
    const int modus = gespeichert >= Person && gespeichert <= Neutral ? gespeichert : Person;
    for (int i = Person; i <= Neutral; ++i) {
        auto* knopf = findChild<QRadioButton*>(QStringLiteral("OptionWahl(%1)").arg(i));
        knopf->setChecked(i == modus);
        connect(knopf, &QRadioButton::clicked, this, [this, i] {
            m_k.einstellungen.schreiben(Print, QStringLiteral("OptionWahl"), i);
            modusWaehlen(i);
        });
    }
    modusWaehlen(modus);
    for (int i = 0; i < AnzahlHaekchen; ++i) {
        auto* haekchen = findChild<QCheckBox*>(QStringLiteral("Check_Antrag(%1)").arg(i));
        haekchen->setChecked(e.schalter(Print, QStringLiteral("Check_Antrag%1").arg(i), false));
        connect(haekchen, &QCheckBox::clicked, this, [this, i](bool an) {
            m_k.einstellungen.schreiben(Print, QStringLiteral("Check_Antrag%1").arg(i), an ? 1 : 0);
            haekchenAnwenden();
        });
    }

    for (int z = 70; z <= 200; z += 10)
        m_ui->txt_Zoom->addItem(QString::number(z));
    m_ui->txt_Zoom->setCurrentText(QString::number(e.zahl(Print, QStringLiteral("txt_Zoom"), 200)));
    for (int n = 1; n <= 9; ++n)
        m_ui->txt_MaxTage->addItem(QString::number(n));
    m_ui->txt_MaxTage->setCurrentText(
        QString::number(std::clamp(e.zahl(Print, QStringLiteral("txt_MaxTage"), 9), 1, 9)));
    connect(m_ui->txt_MaxTage, &QComboBox::activated, this, [this] {
        m_k.einstellungen.schreiben(Print, QStringLiteral("txt_MaxTage"), m_ui->txt_MaxTage->currentText().toInt());
    });
    haekchenAnwenden();

    m_ui->txt_Firmenname->addItems(firmennamen(e).lesen());
    m_ui->txt_Firmenname->setCurrentIndex(-1);
    m_ui->txt_Firmenname->view()->window()->setWindowTitle(QStringLiteral("Textauswahl"));
    m_ui->txt_Firmenname->lineEdit()->setMaxLength(60);

    m_ui->Ansicht->setCurrentWidget(m_ui->Frame_Einstellungen);
    groesseTwips(4980, 4650);

    QStringList sortiert = namen;
    sortiert.sort(Qt::CaseInsensitive);
    m_ui->Name_Vordrucke->addItems(sortiert);
    m_ui->Name_Vordrucke->setCurrentIndex(-1);

    connect(m_ui->cmd_Vordruck, &QPushButton::clicked, this, &Druckvorlagen::Vordruck);
    connect(m_ui->cmd_Drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_ui->cmd_AlsPdf, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(m_ui->cmd_Zurück, &QPushButton::clicked, this, &Druckvorlagen::Zurueck);
    connect(m_ui->cmd_Ende, &QPushButton::clicked, this, &QDialog::reject);
}

Druckvorlagen::~Druckvorlagen() = default;

int Druckvorlagen::modus() const
{
    for (int i = Person; i <= Neutral; ++i) {
        if (findChild<QRadioButton*>(QStringLiteral("OptionWahl(%1)").arg(i))->isChecked())
            return i;
    }
    return Person;
}

bool Druckvorlagen::vorschauZeigt() const
{
    return m_ui->Ansicht->currentWidget() == m_ui->Vorschau;
}

void Druckvorlagen::groesseTwips(int breite, int hoehe)
{
    // Never smaller than the panel's controls need.
    resize(QSize(px(breite), px(hoehe)).expandedTo(minimumSizeHint()));
}

void Druckvorlagen::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        m_position = pos();
    QDialog::changeEvent(ereignis);
}

void Druckvorlagen::modusWaehlen(int modus)
{
    m_ui->Name_Vordrucke->setEnabled(modus == Person);
    for (int i : {0, 1, 2, 3, 5})
        findChild<QCheckBox*>(QStringLiteral("Check_Antrag(%1)").arg(i))->setEnabled(modus != Neutral);
}

void Druckvorlagen::haekchenAnwenden()
{
    const bool antraege = findChild<QCheckBox*>(QStringLiteral("Check_Antrag(3)"))->isChecked();
    findChild<QCheckBox*>(QStringLiteral("Check_Antrag(4)"))->setEnabled(antraege);
    findChild<QCheckBox*>(QStringLiteral("Check_Antrag(5)"))->setEnabled(antraege);
    m_ui->txt_MaxTage->setEnabled(antraege);
}

Antragsformular::Optionen Druckvorlagen::optionen() const
{
    auto an = [this](int i) { return findChild<QCheckBox*>(QStringLiteral("Check_Antrag(%1)").arg(i))->isChecked(); };
    Antragsformular::Optionen o;
    o.jahr = m_ui->txt_Jahr->currentText().toInt();
    o.personalnummer = an(0);
    o.gesamturlaub = an(1);
    o.resturlaub = an(2);
    o.antraege = an(3);
    o.gesamttage = an(4);
    o.ohneGenehmigte = an(5);
    o.antraegeBis = m_ui->txt_MaxTage->currentText().toInt();
    return o;
}

void Druckvorlagen::Vordruck()
{
    m_seite->setJahr(m_ui->txt_Jahr->currentText());
    m_seite->zeile(0)->setText(HinweisText);
    m_seite->zeile(10)->setText(QStringLiteral("XX"));
    m_hinweis.start();
    m_seite->kopfLeeren();

    switch (modus()) {
    case Person:
        if (m_ui->Name_Vordrucke->currentText().isEmpty()) {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Wählen Sie erst einen Namen aus."));
            return;
        }
        m_ui->Label_Anzahl->setText(QStringLiteral("Anzahl: eine Seite"));
        AntragsformularFuellen(m_ui->Name_Vordrucke->currentText());
        break;
    case AllePersonen:
        m_ui->Label_Anzahl->setText(QStringLiteral("Anzahl: %1 Seiten").arg(m_ui->Name_Vordrucke->count()));
        m_seite->nameFeld()->setText(QStringLiteral("...folgen Automatisch"));
        if (optionen().antraege) {
            m_seite->zeile(0)->setText(QStringLiteral("(Vorhandene Anträge werden eingetragen)"));
            m_seite->zeile(10)->setText(QStringLiteral("? Tage"));
        }
        break;
    default: {
        const QString anzahl = m_ui->Txt_Anzahl->text().trimmed();
        if (anzahl.isEmpty() || anzahl.toInt() == 0)
            m_ui->Txt_Anzahl->setText(QStringLiteral("1"));
        m_ui->Label_Anzahl->setText(QStringLiteral("Benötigtes Papier: %1 A5 Blätter").arg(m_ui->Txt_Anzahl->text()));
        break;
    }
    }

    const QString firma = m_ui->txt_Firmenname->currentText().trimmed();
    m_seite->setFirma(firma);
    if (!firma.isEmpty() && m_ui->txt_Firmenname->findText(firma) < 0) {
        firmennamen(m_k.einstellungen).hinzufuegen(firma);
        m_ui->txt_Firmenname->addItem(firma);
    }
    m_ui->Ansicht->setCurrentWidget(m_ui->Vorschau);
    m_ui->Frame->show();
    groesseTwips(7830, 10440);
    move(x(), px(100));
}

void Druckvorlagen::AntragsformularFuellen(const QString& name)
{
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    Antragsformular::Inhalt inhalt;
    switch (Antragsformular::AntragsformularFuellen(m_k.zugriff, name, optionen(), inhalt)) {
    case Antragsformular::Ergebnis::KeinePerson:
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, Antragsformular::KeinePersonText);
        return;
    case Antragsformular::Ergebnis::Fehler:
        m_k.fenster.ErgebnisMelden(false);
        return;
    default:
        m_seite->anzeigen(inhalt);
    }
}

void Druckvorlagen::HinweisAbgelaufen()
{
    m_hinweis.stop();
    for (int i = 0; i < Antragsformular::Zeilen; ++i) {
        for (QLineEdit* feld : {m_seite->zeile(i), m_seite->zeile(10 + i)}) {
            if (feld->text() == QStringLiteral("XX") || feld->text() == HinweisText)
                feld->clear();
        }
    }
}

void Druckvorlagen::Drucken(bool alsPdf)
{
    const int zoom = m_ui->txt_Zoom->currentText().toInt();
    Druckauftrag auftrag(m_k.dialoge, QStringLiteral("Urlaubsantrag"));
    // The form stands upright: the setup offers the orientation it will be printed in.
    auftrag.drucker().setPageOrientation(QPageLayout::Portrait);
    auto ausgeben = [&](Druckseiten& seiten) {
        return alsPdf ? auftrag.alsPdf(seiten) : auftrag.nachEinrichtung(seiten);
    };

    m_ui->Frame->hide();
    druck::Ergebnis ergebnis;
    bool keinePerson = false;
    bool schweigen = false;
    if (modus() == AllePersonen) {
        m_seite->zeile(0)->clear();
        m_seite->zeile(10)->clear();
        m_k.zugriff.FehlerbeschreibungLeeren();
        AlleFormulare seiten(m_k, *m_seite, optionen(), zoom);
        ergebnis = ausgeben(seiten);
        keinePerson = seiten.ergebnis() == Antragsformular::Ergebnis::KeinePerson;
        schweigen = !seiten.verbunden();
        if (ergebnis.stand == druck::Ergebnis::Fehlerhaft && seiten.ergebnis() == Antragsformular::Ergebnis::Fehler &&
            !m_k.zugriff.Fehlerbeschreibung().isEmpty())
            ergebnis.fehler = m_k.zugriff.Fehlerbeschreibung();
    } else {
        const int kopien = modus() == Neutral ? std::max(1, m_ui->Txt_Anzahl->text().toInt()) : 1;
        Widgetseiten seiten(*m_seite, kopien, {}, zoom);
        ergebnis = ausgeben(seiten);
    }
    m_ui->Frame->show();
    if (keinePerson)
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, Antragsformular::KeinePersonText);
    else if (ergebnis.stand == druck::Ergebnis::Fehlerhaft && !schweigen)
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {}, ergebnis.fehler);
}

void Druckvorlagen::Zurueck()
{
    m_hinweis.stop();
    m_seite->zeilenLeeren();
    m_ui->Ansicht->setCurrentWidget(m_ui->Frame_Einstellungen);
    groesseTwips(4980, 4640);
    if (!m_position.isNull())
        move(m_position);
    m_k.einstellungen.schreiben(Print, QStringLiteral("txt_Zoom"), m_ui->txt_Zoom->currentText().toInt());
}
