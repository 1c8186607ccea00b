#include "Passwortschutz.h"
#include "ui_Passwortschutz.h"

#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "users/Konten.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");

// The short dialog and the one with the information text, in twips.
constexpr int KurzeHoeheTwips = 1800;
constexpr int HoheHoeheTwips = 2835;
constexpr int TwipsJePixel = 15;

} // namespace

Passwortschutz::Passwortschutz(const SeitenKontext& kontext, Modus modus, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::Passwortschutz), m_k(kontext), m_modus(modus)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setObjectName(QStringLiteral("Paßwortschutz"));
    m_ui->lbl_Kopf->farbenLesen(m_k.einstellungen);

    if (m_k.einstellungen.schalter(UrlaubPfad, QStringLiteral("Check_LastName"), false)) {
        m_ui->Check_LastName->setChecked(true);
        m_ui->Text_LogInName->setText(m_k.einstellungen.EinstellungLesen(UrlaubPfad, schluessel()));
    }

    const QString ordner = m_k.einstellungen.EinstellungLesen(UrlaubPfad, QStringLiteral("InitDir"));
    const QString datei = m_k.einstellungen.EinstellungLesen(UrlaubPfad, QStringLiteral("UPD_File"));
    const double kbyte = static_cast<double>(QFileInfo(QDir(ordner).filePath(datei)).size()) / 1024.0;
    m_ui->txt_Info->setText(
        QStringLiteral("Zugriff erfolgt auf Verzeichnis:\n%1%2\nDatenbankname:\n%3\nDateigröße:\n%4 KByte")
            .arg(QDir::toNativeSeparators(ordner), QDir::separator(), datei,
                 QLocale(QLocale::German).toString(kbyte, 'f', 1)));
    m_ui->txt_Info->setVisible(false);
    setMinimumHeight(KurzeHoeheTwips / TwipsJePixel);

    connect(m_ui->Text_LogInName, &QLineEdit::returnPressed, this, [this] { m_ui->Text_LogInKennwort->setFocus(); });
    connect(m_ui->Text_LogInKennwort, &QLineEdit::returnPressed, this, &Passwortschutz::Login);
    connect(m_ui->cmd_Login, &QPushButton::clicked, this, &Passwortschutz::Login);
    connect(m_ui->cmd_Logout, &QPushButton::clicked, this, &Passwortschutz::Logout);
    connect(m_ui->cmd_Info, &QPushButton::clicked, this, &Passwortschutz::InfoUmschalten);
}

Passwortschutz::~Passwortschutz() = default;

QString Passwortschutz::schluessel() const
{
    return QStringLiteral("LastUserLogInName_") +
           m_k.einstellungen.EinstellungLesen(UrlaubPfad, QStringLiteral("UPD_File"));
}

void Passwortschutz::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!m_ui->Text_LogInName->text().isEmpty())
        QTimer::singleShot(0, m_ui->Text_LogInKennwort, qOverload<>(&QWidget::setFocus));
}

void Passwortschutz::nameMerken()
{
    const bool merken = m_ui->Check_LastName->isChecked();
    m_k.einstellungen.EinstellungSchreiben(UrlaubPfad, schluessel(), merken ? m_ui->Text_LogInName->text() : QString());
    m_k.einstellungen.schreiben(UrlaubPfad, QStringLiteral("Check_LastName"), merken ? 1 : 0);
}

bool Passwortschutz::Login()
{
    const QString name = m_ui->Text_LogInName->text();
    const QString kennwort = m_ui->Text_LogInKennwort->text();
    if (name.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Geben Sie Ihren Usernamen ein."));
        m_ui->Text_LogInName->setFocus();
        return false;
    }
    if (kennwort.isEmpty()) {
        m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Geben Sie Ihre Kennwort ein."));
        m_ui->Text_LogInKennwort->setFocus();
        return false;
    }
    const auto modus =
        m_modus == Modus::Administrator ? Konten::LoginModus::Administrator : Konten::LoginModus::Benutzer;
    const Konten::Ergebnis e = Konten::LoginPruefen(m_k.zugriff, m_k.uhr, name, kennwort, modus);
    if (!e.ok) {
        if (e.meldung) {
            meldungen::zeigen(m_k.dialoge, *e.meldung); // the database refused the opening
        } else {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, QStringLiteral("Login"),
                                QStringLiteral("Login ist Fehlgeschlagen."));
        }
        m_ui->Text_LogInKennwort->clear();
        m_ui->Text_LogInKennwort->setFocus();
        return false;
    }
    // The refresh shows the new state and enables what the level allows.
    if (!m_k.fenster.VerbindungAuffrischen())
        return false;
    m_k.zugriff.DatenbankSchliessen();
    nameMerken();
    m_k.fenster.AnsichtLaden();
    accept();
    return true;
}

void Passwortschutz::Logout()
{
    nameMerken();
    m_ui->Text_LogInName->clear();
    m_ui->Text_LogInKennwort->clear();
    if (m_k.zugriff.AktuelleStufe() <= 0)
        m_k.fenster.FensterZuruecksetzen();
    reject();
}

void Passwortschutz::InfoUmschalten()
{
    const bool zeigen = !m_ui->txt_Info->isVisible();
    m_ui->txt_Info->setVisible(zeigen);
    setMinimumHeight((zeigen ? HoheHoeheTwips : KurzeHoeheTwips) / TwipsJePixel);
    adjustSize();
}

bool Passwortschutz::infoSichtbar() const
{
    return !m_ui->txt_Info->isHidden();
}
