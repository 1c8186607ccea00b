#include "Personenfelder.h"

#include "ui_Personenfelder.h"

#include "core/ui/Datumsfeld.h"
#include "persons/Personendaten.h"

#include <QGroupBox>
#include <QLocale>
#include <QRegularExpressionValidator>

Personenfelder::Personenfelder(const Namen& namen, QWidget* eltern) : QWidget(eltern), m_ui(new Ui::Personenfelder)
{
    m_ui->setupUi(this);
    Ui::Personenfelder& u = *m_ui;
    m_daten = {u.Daten_0_, u.Daten_1_, u.Daten_2_, u.Daten_3_,  u.Daten_4_,  u.Daten_5_,  u.Daten_6_,
               u.Daten_7_, u.Daten_8_, u.Daten_9_, u.Daten_10_, u.Daten_11_, u.Daten_12_, u.Daten_13_};
    m_urlaub = {u.Urlaubsdaten_0_, u.Urlaubsdaten_1_, u.Urlaubsdaten_2_, u.Urlaubsdaten_3_};
    m_datum = {u.Datum_0_, u.Datum_1_, u.Datum_2_};

    // The frames carry the page's prefix too, so that every name in the window stands once.
    const QString vorsilbe = namen.daten.section(u'_', 0, 0) + u'_';
    setObjectName(vorsilbe + objectName());
    for (QGroupBox* rahmen : findChildren<QGroupBox*>())
        rahmen->setObjectName(vorsilbe + rahmen->objectName());
    for (std::size_t i = 0; i < m_daten.size(); ++i) {
        m_daten[i]->setObjectName(QStringLiteral("%1(%2)").arg(namen.daten).arg(i));
        connect(m_daten[i], &QLineEdit::textEdited, this, &Personenfelder::bearbeitet);
    }
    m_daten[0]->setMaxLength(namen.langeDaten);
    m_daten[1]->setMaxLength(namen.langeDaten);
    // Only digits, "." and "," can be typed into the entitlement.
    auto* ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this);
    for (std::size_t i = 0; i < m_urlaub.size(); ++i) {
        m_urlaub[i]->setObjectName(QStringLiteral("%1(%2)").arg(namen.urlaubsdaten).arg(i));
        m_urlaub[i]->setValidator(ziffern);
        connect(m_urlaub[i], &QLineEdit::textEdited, this, &Personenfelder::bearbeitet);
        connect(m_urlaub[i], &QLineEdit::textChanged, this, &Personenfelder::summeZeigen);
    }
    for (std::size_t i = 0; i < m_datum.size(); ++i) {
        m_datum[i]->setObjectName(QStringLiteral("%1(%2)").arg(namen.datum).arg(i));
        connect(m_datum[i], &Datumsfeld::geklickt, this, [this, i] { emit datumGeklickt(static_cast<int>(i)); });
    }
    u.Zusatz->setObjectName(namen.zusatz);
    u.Kontonummer->setObjectName(namen.kontonummer);
    u.Bankleitzahl->setObjectName(namen.bankleitzahl);
    u.Bankname->setObjectName(namen.bankname);
    u.Einzug->setObjectName(namen.einzug);
    u.Summe->setObjectName(namen.summe);
    for (QLineEdit* feld : {u.Zusatz, u.Kontonummer, u.Bankleitzahl, u.Bankname})
        connect(feld, &QLineEdit::textEdited, this, &Personenfelder::bearbeitet);
    connect(u.Einzug, &QCheckBox::clicked, this, &Personenfelder::bearbeitet);
}

Personenfelder::~Personenfelder() = default;

double Personenfelder::zahl(const QString& text)
{
    bool ok = false;
    const double wert = QString(text.trimmed()).replace(u',', u'.').toDouble(&ok);
    return ok ? wert : 0.0;
}

QString Personenfelder::zahlText(double zahl)
{
    // German whatever the system locale: "3,5" as on the vacation page, and no thousands separator that
    // the field would read back as a decimal point.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    return deutsch.toString(zahl, 'g', 15);
}

void Personenfelder::summeZeigen()
{
    const double summe = zahl(m_urlaub[0]->text()) + zahl(m_urlaub[1]->text()) + zahl(m_urlaub[2]->text());
    m_ui->Summe->setText(QStringLiteral("Gesamturlaub  ") + zahlText(summe));
}

Personendaten Personenfelder::daten() const
{
    Personendaten d;
    for (std::size_t i = 0; i < m_daten.size(); ++i)
        d.daten[i] = m_daten[i]->text().trimmed();
    for (std::size_t i = 0; i < m_urlaub.size(); ++i)
        d.urlaubsanspruch[i] = zahl(m_urlaub[i]->text());
    d.geburtstag = m_datum[0]->datum();
    d.beschaeftigtSeit = m_datum[1]->datum();
    d.vertragBis = m_datum[2]->datum();
    d.zusatz = m_ui->Zusatz->text().trimmed();
    d.kontonummer = m_ui->Kontonummer->text().trimmed();
    d.bankleitzahl = m_ui->Bankleitzahl->text().trimmed();
    d.bankname = m_ui->Bankname->text().trimmed();
    d.einzugsermaechtigung = m_ui->Einzug->isChecked();
    return d;
}

void Personenfelder::anzeigen(const Personendaten& d)
{
    for (std::size_t i = 0; i < m_daten.size(); ++i)
        m_daten[i]->setText(d.daten[i]);
    for (std::size_t i = 0; i < m_urlaub.size(); ++i)
        m_urlaub[i]->setText(zahlText(d.urlaubsanspruch[i]));
    m_datum[0]->setDatum(d.geburtstag);
    m_datum[1]->setDatum(d.beschaeftigtSeit);
    m_datum[2]->setDatum(d.vertragBis);
    m_ui->Zusatz->setText(d.zusatz);
    m_ui->Kontonummer->setText(d.kontonummer);
    m_ui->Bankleitzahl->setText(d.bankleitzahl);
    m_ui->Bankname->setText(d.bankname);
    m_ui->Einzug->setChecked(d.einzugsermaechtigung);
}

void Personenfelder::leeren()
{
    for (QLineEdit* f : m_daten)
        f->clear();
    for (QLineEdit* f : m_urlaub)
        f->clear();
    for (Datumsfeld* f : m_datum)
        f->setDatum({});
    m_ui->Zusatz->clear();
    m_ui->Kontonummer->clear();
    m_ui->Bankleitzahl->clear();
    m_ui->Bankname->clear();
    m_ui->Einzug->setChecked(false);
}

void Personenfelder::leereAnspruecheNullen()
{
    for (QLineEdit* f : m_urlaub) {
        if (f->text().trimmed().isEmpty())
            f->setText(QStringLiteral("0"));
    }
}

void Personenfelder::setGesperrt(bool gesperrt)
{
    for (QLineEdit* f : m_daten)
        f->setReadOnly(gesperrt);
    for (QLineEdit* f : m_urlaub)
        f->setReadOnly(gesperrt);
    for (QLineEdit* f : {m_ui->Zusatz, m_ui->Kontonummer, m_ui->Bankleitzahl, m_ui->Bankname})
        f->setReadOnly(gesperrt);
    // A click on the box would change it; while locked it does not take clicks.
    m_ui->Einzug->setAttribute(Qt::WA_TransparentForMouseEvents, gesperrt);
    m_ui->Einzug->setFocusPolicy(gesperrt ? Qt::NoFocus : Qt::StrongFocus);
}
