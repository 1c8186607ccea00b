#include "TerminEditorSeite.h"

#include "ui_TerminEditorSeite.h"

#include "Terminereignisse.h"
#include "Tonwiedergabe.h"
#include "calendar/Termine.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"

#include <QFileInfo>
#include <QKeyEvent>

#include <array>

namespace {

const QString Tools = QStringLiteral("Tools");
constexpr int Lampe = 9;

void hinweis(Dialoge& dialoge, const QString& text)
{
    dialoge.meldung(Dialoge::Symbol::Information, {}, text);
}

} // namespace

TerminEditorSeite::TerminEditorSeite(const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_ui(new Ui::TerminEditorSeite), m_namen(namensListe(QStringLiteral("Name_Terminplaner")))
{
    m_ui->setupUi(this);
    m_ui->namenZeile->replaceWidget(m_ui->NamenPlatz, m_namen);
    delete m_ui->NamenPlatz;
    m_ui->NamenPlatz = nullptr;
    formular::namenAnpassen(this);
    seitenbau::spaltenSetzen(m_ui->ListView_TerminEditor, {{QStringLiteral("Nr"), 350},
                                                           {QStringLiteral("Datum"), 1100},
                                                           {QStringLiteral("Zeit"), 700},
                                                           {QStringLiteral("Nachricht"), 3530}});

    const std::array<QRadioButton*, 3> modi = {m_ui->Option_TerminMeldung_0_, m_ui->Option_TerminMeldung_1_,
                                               m_ui->Option_TerminMeldung_2_};
    const int modus = m_k.einstellungen.zahl(Tools, QStringLiteral("Option_TerminMeldung"), 0);
    modi[static_cast<std::size_t>(modus >= 0 && modus <= 2 ? modus : 0)]->setChecked(true);
    for (std::size_t i = 0; i < modi.size(); ++i) {
        connect(modi[i], &QRadioButton::clicked, this, [this, i] {
            m_k.einstellungen.schreiben(Tools, QStringLiteral("Option_TerminMeldung"), static_cast<int>(i));
        });
    }
    m_ui->txt_AudioFile->setText(m_k.einstellungen.EinstellungLesen(Tools, QStringLiteral("txt_AudioFile")));

    connect(m_namen, &QComboBox::activated, this, [this] {
        TermineLaden();
        m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
    });
    connect(m_ui->ListView_TerminEditor, &QTreeWidget::itemDoubleClicked, this, &TerminEditorSeite::zeileWaehlen);
    connect(m_ui->txt_Termine_EditorDatum, &Datumsfeld::geklickt, this, &TerminEditorSeite::datumWaehlen);
    connect(m_ui->txt_Termine_EditorUhrzeit, &QTimeEdit::timeChanged, this, &TerminEditorSeite::zeitGeaendert);
    connect(m_ui->txt_Termine_EditorNachricht, &QLineEdit::textEdited, this,
            [this] { m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb); });
    // A key typed without a row is refused before it reaches the field.
    m_ui->txt_Termine_EditorNachricht->installEventFilter(this);
    m_ui->txt_Termine_EditorUhrzeit->installEventFilter(this);
    connect(m_ui->cmd_Termine_EditorSpeichern, &QPushButton::clicked, this, &TerminEditorSeite::TerminUebernehmen);
    connect(m_ui->cmd_Termine_EditorLöschen, &QPushButton::clicked, this, &TerminEditorSeite::TerminLoeschen);
    connect(m_ui->cmd_Termine_SoundSuchen, &QPushButton::clicked, this, &TerminEditorSeite::SoundSuchen);
    connect(m_ui->cmd_SoundTest, &QPushButton::clicked, this, &TerminEditorSeite::SoundTest);
    // The notice options and the sound belong to this workstation, not to the file: only the editor is locked.
    m_schutz = new Schreibschutz(m_k.fenster, m_ui->Frame_TerminEditor);
    TerminEditorLeeren();
}

TerminEditorSeite::~TerminEditorSeite() = default;

Tonwiedergabe& TerminEditorSeite::wiedergabe()
{
    if (!m_wiedergabe) {
        m_eigeneWiedergabe = std::make_unique<MedienWiedergabe>();
        m_wiedergabe = m_eigeneWiedergabe.get();
    }
    return *m_wiedergabe;
}

void TerminEditorSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_ui->cmd_Termine_EditorSpeichern->setEnabled(stand.frei(QStringLiteral("Termin Übernehmen")));
    m_ui->cmd_Termine_EditorLöschen->setEnabled(stand.frei(QStringLiteral("Termin Löschen")));
    m_schutz->setzen(stand, QStringLiteral("Termin Übernehmen"));
}

void TerminEditorSeite::datenbankGeladen()
{
    TerminEditorLeeren();
}

void TerminEditorSeite::zuruecksetzen()
{
    TerminEditorLeeren();
    m_ui->cmd_Termine_EditorSpeichern->setEnabled(false);
    m_ui->cmd_Termine_EditorLöschen->setEnabled(false);
    m_schutz->aufheben();
}

void TerminEditorSeite::datenGeaendert(const QString& was)
{
    if (was == terminereignisse::Gemeldet)
        TerminEditorLeeren();
    else if (was == terminereignisse::VerpassteGeloescht && !m_namen->currentText().isEmpty())
        TermineLaden();
}

bool TerminEditorSeite::zeileGewaehlt() const
{
    return !m_ui->txt_Termine_EditorNummer->text().isEmpty();
}

void TerminEditorSeite::knoepfeZeigen()
{
    m_ui->cmd_Termine_EditorSpeichern->setVisible(zeileGewaehlt());
    m_ui->cmd_Termine_EditorLöschen->setVisible(zeileGewaehlt());
}

void TerminEditorSeite::TerminEditorLeeren()
{
    m_fuellen = true;
    m_ui->ListView_TerminEditor->clear();
    m_ui->txt_Termine_EditorDatum->setDatum({});
    m_ui->txt_Termine_EditorUhrzeit->setTime(QTime(0, 0));
    m_ui->txt_Termine_EditorNachricht->clear();
    m_ui->txt_Termine_EditorNummer->clear();
    m_fuellen = false;
    knoepfeZeigen();
}

void TerminEditorSeite::TermineLaden()
{
    TerminEditorLeeren();
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const Termine::PersonTermine geladen = Termine::TermineLaden(m_k.zugriff, m_namen->currentText().trimmed());
    if (geladen.status == Termine::Status::NichtGefunden) {
        m_k.fenster.MeldeNichtGefunden();
        return;
    }
    if (geladen.status != Termine::Status::Ok) {
        m_k.fenster.ErgebnisMelden(false);
        return;
    }
    m_stand = geladen.stand;
    for (std::size_t i = 0; i < geladen.eintraege.size(); ++i) {
        const Termine::Eintrag& e = geladen.eintraege[i];
        const bool belegt = !kodierung::istLeer(e.zeitpunkt);
        auto* zeile = new QTreeWidgetItem(
            m_ui->ListView_TerminEditor,
            {QString::number(i + 1), belegt ? e.zeitpunkt.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
             belegt ? e.zeitpunkt.toString(QStringLiteral("hh:mm")) : QString(), e.nachricht});
        zeile->setData(0, Qt::UserRole, belegt ? e.zeitpunkt : QDateTime());
    }
    seitenbau::spaltenFuerInhalt(m_ui->ListView_TerminEditor, {1, 2});
}

void TerminEditorSeite::zeileWaehlen(QTreeWidgetItem* zeile)
{
    if (!zeile)
        return;
    const QDateTime zeitpunkt = zeile->data(0, Qt::UserRole).toDateTime();
    m_fuellen = true;
    m_ui->txt_Termine_EditorDatum->setDatum(zeitpunkt.isValid() ? zeitpunkt.date() : QDate());
    m_ui->txt_Termine_EditorUhrzeit->setTime(zeitpunkt.isValid() ? Termine::minute(zeitpunkt).time() : QTime(0, 0));
    m_ui->txt_Termine_EditorNachricht->setText(zeile->text(3));
    m_ui->txt_Termine_EditorNummer->setText(zeile->text(0));
    m_fuellen = false;
    knoepfeZeigen();
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
}

void TerminEditorSeite::ohneZeile()
{
    hinweis(m_k.dialoge, QStringLiteral("Doppelklicken Sie zuerst auf einen Termin."));
}

void TerminEditorSeite::datumWaehlen()
{
    if (m_schutz->melden())
        return;
    if (!zeileGewaehlt()) {
        ohneZeile();
        return;
    }
    Datumsfeld* feld = m_ui->txt_Termine_EditorDatum;
    const auto tag = m_k.dialoge.datum({feld->objectName(), feld->datum(), {}, 0});
    if (!tag)
        return;
    feld->setDatum(*tag);
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

void TerminEditorSeite::zeitGeaendert()
{
    if (m_fuellen)
        return;
    if (!zeileGewaehlt()) {
        // The time stays at its empty value until a row is chosen.
        m_fuellen = true;
        m_ui->txt_Termine_EditorUhrzeit->setTime(QTime(0, 0));
        m_fuellen = false;
        ohneZeile();
        return;
    }
    m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Gelb);
}

bool TerminEditorSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && !zeileGewaehlt()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Moving through the page stays possible.
        if (!taste->text().isEmpty() && taste->key() != Qt::Key_Tab && taste->key() != Qt::Key_Backtab) {
            ohneZeile();
            return true;
        }
    }
    return Seite::eventFilter(objekt, ereignis);
}

void TerminEditorSeite::TerminUebernehmen()
{
    if (!zeileGewaehlt()) {
        hinweis(m_k.dialoge, QStringLiteral("Vor dem Speichern, muß die zu bearbeitende Spalte selektiert werden."));
        m_namen->setFocus();
        return;
    }
    if (m_namen->currentText().isEmpty()) {
        hinweis(m_k.dialoge, QStringLiteral("Wählen Sie zuerst einen Namen aus."));
        m_namen->setFocus();
        return;
    }
    if (!m_ui->txt_Termine_EditorDatum->datum().isValid()) {
        hinweis(m_k.dialoge, QStringLiteral("Geben Sie einen Datum an."));
        m_ui->txt_Termine_EditorDatum->setFocus();
        return;
    }
    if (m_ui->txt_Termine_EditorNachricht->text().trimmed().isEmpty()) {
        hinweis(m_k.dialoge, QStringLiteral("Geben Sie die Nachricht ein."));
        m_ui->txt_Termine_EditorNachricht->setFocus();
        return;
    }
    speichern();
}

void TerminEditorSeite::TerminLoeschen()
{
    if (m_namen->currentText().isEmpty()) {
        hinweis(m_k.dialoge, QStringLiteral("Wählen Sie zuerst einen Namen aus."));
        m_namen->setFocus();
        return;
    }
    if (!zeileGewaehlt()) {
        hinweis(m_k.dialoge, QStringLiteral("Vor dem Speichern, muß die zu bearbeitende Spalte selektiert werden."));
        m_namen->setFocus();
        return;
    }
    m_fuellen = true;
    m_ui->txt_Termine_EditorDatum->setDatum({});
    m_ui->txt_Termine_EditorUhrzeit->setTime(QTime(0, 0));
    m_ui->txt_Termine_EditorNachricht->clear();
    m_fuellen = false;
    speichern();
}

void TerminEditorSeite::speichern()
{
    const QDate tag = m_ui->txt_Termine_EditorDatum->datum();
    const QDateTime zeitpunkt =
        tag.isValid() ? kodierung::datum(tag, m_ui->txt_Termine_EditorUhrzeit->time()) : QDateTime();
    const int slot = m_ui->txt_Termine_EditorNummer->text().toInt() - 1;
    m_k.zugriff.FehlerbeschreibungLeeren();
    auto status = Termine::Status::Fehler;
    if (m_k.fenster.VerbindungAuffrischen()) {
        status = Termine::TerminSpeichern(m_k.zugriff, m_namen->currentText().trimmed(), slot, zeitpunkt,
                                          m_ui->txt_Termine_EditorNachricht->text(), m_k.uhr, m_stand);
    }
    if (status == Termine::Status::Geaendert) {
        if (meldungen::neuLadenFragen(m_k.dialoge, m_namen->currentText().trimmed(), false)) {
            TermineLaden();
            m_k.fenster.setLampe(Lampe, KontrollLampe::Zustand::Grau);
        }
        return;
    }
    const bool ok = status == Termine::Status::Ok;
    m_k.fenster.setLampe(Lampe, ok ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    if (status == Termine::Status::NichtGefunden)
        m_k.fenster.MeldeNichtGefunden();
    // After a failure the row stays as it was typed.
    if (ok)
        TermineLaden();
    m_k.fenster.ErgebnisMelden(ok);
    m_k.fenster.datenGeaendert(terminereignisse::Gespeichert);
}

void TerminEditorSeite::SoundSuchen()
{
    const QString datei = m_k.dialoge.dateiOeffnen(
        QStringLiteral("Sounddatei suchen..."), QFileInfo(m_ui->txt_AudioFile->text()).path(),
        QStringLiteral("Audiodateien,*.wav;*.mid;*.snd;*.au*;*.aifc;*.aiff;*.wma;*.mp3|*.wav;*.mid;*.snd;*.au*;*.aifc;"
                       "*.aiff;*.wma;*.mp3|alle Dateien|*.*"));
    if (datei.isEmpty())
        return;
    m_ui->txt_AudioFile->setText(datei);
    m_k.einstellungen.EinstellungSchreiben(Tools, QStringLiteral("txt_AudioFile"), datei);
}

void TerminEditorSeite::SoundTest()
{
    wiedergabe().abspielen(m_ui->txt_AudioFile->text(), [this](const QString& beschreibung) {
        m_k.dialoge.meldung(Dialoge::Symbol::Ohne, {}, beschreibung);
    });
}
