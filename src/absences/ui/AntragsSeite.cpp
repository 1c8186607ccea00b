#include "AntragsSeite.h"

#include "ui_AntragsSeite.h"

#include "FreistellungsGrund.h"
#include "absences/Antraege.h"
#include "absences/Antragsart.h"
#include "absences/Phrasenliste.h"
#include "absences/Tageszaehlung.h"
#include "absences/Zeilenzustand.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Uhr.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Schreibschutz.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const Antragsart& artVon(AntragsSeite::Art art)
{
    return art == AntragsSeite::Art::Urlaub ? Antragsart::urlaub() : Antragsart::freistellung();
}

QString element(const QString& name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void hintergrund(QWidget* feld, const std::optional<quint32>& farbe)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, farbe ? farben::ausWert(*farbe) : QApplication::palette().color(QPalette::Base));
    feld->setPalette(p);
}

} // namespace

AntragsSeite::AntragsSeite(Art art, const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_art(artVon(art)), m_ui(new Ui::AntragsSeite),
      m_namen(namensListe(m_art.namen.namensliste)), m_liste(m_art)
{
    // Tight rows and figures: at the smallest window the whole page fits, and the rows' own scroll bar is the
    // only one.
    m_ui->setupUi(this);
    layout()->setContentsMargins(2, 2, 2, 2);
    QWidget* inhalt = this;
    const Antragsart::Steuerelemente& n = m_art.namen;
    auto* platz = m_ui->NamenPlatz->parentWidget()->layout();
    platz->replaceWidget(m_ui->NamenPlatz, m_namen);
    delete m_ui->NamenPlatz;
    m_ui->NamenPlatz = nullptr;

    // The form's controls take the names of this kind.
    const std::array<QLineEdit*, 6> personDaten = {m_ui->PersonDaten_0_, m_ui->PersonDaten_1_, m_ui->PersonDaten_2_,
                                                   m_ui->PersonDaten_3_, m_ui->PersonDaten_4_, m_ui->PersonDaten_5_};
    for (std::size_t i = 0; i < personDaten.size(); ++i)
        personDaten[i]->setObjectName(element(n.personDaten, static_cast<int>(i)));
    // The frames carry the kind in their names, so that every name in the window stands once.
    const QString vorsilbe =
        m_art.art == Antragsart::Art::Urlaub ? QStringLiteral("Urlaub_") : QStringLiteral("Freistellung_");
    m_ui->Frame_Person->setObjectName(vorsilbe + m_ui->Frame_Person->objectName());
    inhalt->setObjectName(vorsilbe + inhalt->objectName());
    for (QLineEdit* feld : m_ui->Frame_Person->findChildren<QLineEdit*>())
        feld->setFixedHeight(zeilenhoehe());
    m_ui->Zeilen->setObjectName(vorsilbe + m_ui->Zeilen->objectName());
    m_ui->Verbucht->setObjectName(n.verbucht);
    m_ui->Verbucht->setAutoFillBackground(true);
    if (n.verfuegbar.isEmpty()) {
        m_ui->Verfuegbar->hide();
        m_ui->lbl_Verfuegbar->hide();
        m_ui->lbl_Verbucht->setText(QStringLiteral("verbuchte Freistellungen"));
        m_ui->lbl_Verbucht->setWordWrap(true);
    } else {
        m_ui->Verfuegbar->setObjectName(n.verfuegbar);
    }
    m_ui->Vermerk->setObjectName(n.vermerk);
    // The stamp may be longer than the page is wide.
    m_ui->Vermerk->setWordWrap(true);
    m_ui->Bildlauf->setObjectName(n.bildlauf);
    m_ui->Bildlauf->setRange(0, m_art.hoechsterOffset());
    m_ui->Speichern->setObjectName(n.speichern);
    m_ui->Freimachen->setObjectName(n.freimachen);
    m_ui->Reinigen->setObjectName(n.reinigen);
    m_ui->Sortieren->setObjectName(n.sortieren);
    m_ui->Speichern->setEnabled(false);

    zeilenBauen();
    leeren();

    connect(m_namen, &QComboBox::activated, this, &AntragsSeite::Laden);
    connect(m_ui->Bildlauf, &QScrollBar::valueChanged, this, &AntragsSeite::blaettern);
    connect(m_ui->Speichern, &QPushButton::clicked, this, &AntragsSeite::Speichern);
    connect(m_ui->Reinigen, &QPushButton::clicked, this, &AntragsSeite::Reinigen);
    connect(m_ui->Sortieren, &QPushButton::clicked, this, &AntragsSeite::Sortieren);
    connect(m_ui->Freimachen, &QPushButton::clicked, this, &AntragsSeite::Freimachen);
}

AntragsSeite::~AntragsSeite() = default;

void AntragsSeite::vermerkZeigen(const QString& vermerk)
{
    // Without a stamp its line goes to the rows.
    m_ui->Vermerk->setText(vermerk);
    m_ui->Vermerk->setVisible(!vermerk.isEmpty());
}

int AntragsSeite::zeilenhoehe() const
{
    // The text and a thin frame: lower than a field's own height, still the whole text.
    return fontMetrics().height() + 6;
}

void AntragsSeite::zeilenBauen()
{
    const Antragsart::Steuerelemente& n = m_art.namen;
    const bool urlaub = m_art.art == Antragsart::Art::Urlaub;
    auto* raster = new QGridLayout(m_ui->Zeilen);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setVerticalSpacing(0);
    raster->setHorizontalSpacing(2);
    // Short column heads, the full words in their tips, so that the rows fit the smallest window.
    const std::array<std::pair<QString, QString>, 7> koepfe = {{
        {QString(), QString()},
        {QStringLiteral("Beginn"), QStringLiteral("erster Tag")},
        {QStringLiteral("Ende"), QStringLiteral("letzter Tag, einschließlich")},
        {QStringLiteral("Tage"), urlaub ? QStringLiteral("beantragte Tage") : QStringLiteral("Anzahl Tage")},
        {urlaub ? QStringLiteral("Kosten-\nstelle") : QStringLiteral("Grund"), QString()},
        {QStringLiteral("gen."), QStringLiteral("genehmigt")},
        {QStringLiteral("quitt."), QStringLiteral("Quittiert")},
    }};
    for (std::size_t s = 0; s < koepfe.size(); ++s) {
        auto* kopf = new QLabel(koepfe[s].first);
        kopf->setToolTip(koepfe[s].second);
        // Both lines of "Kosten- stelle" stay whole.
        kopf->setMinimumHeight(kopf->sizeHint().height());
        raster->addWidget(kopf, 0, static_cast<int>(s));
    }
    const int datumsbreite = fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 8;
    auto* ziffern = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this);
    for (int r = 0; r < m_art.zeilen; ++r) {
        Zeile z{new QLabel, new Datumsfeld, new Datumsfeld, new QLineEdit, new QLineEdit, new QCheckBox, new QCheckBox};
        z.nummer->setObjectName(element(n.zeilennummer, r));
        z.von->setObjectName(element(n.von, r));
        z.bis->setObjectName(element(n.bis, r));
        z.tage->setObjectName(element(n.tage, r));
        for (QLineEdit* feld : std::initializer_list<QLineEdit*>{z.von, z.bis, z.tage, z.text})
            feld->setFixedHeight(zeilenhoehe());
        z.von->setMinimumWidth(datumsbreite);
        z.bis->setMinimumWidth(datumsbreite);
        z.tage->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000,5")) + 14);
        z.tage->setValidator(ziffern);
        z.tage->setMaxLength(10);
        z.text->setObjectName(element(n.text, r));
        z.text->setMaxLength(m_art.textBreite());
        z.text->setMinimumWidth(40);
        z.text->setToolTip(urlaub ? QStringLiteral("Kostenträger (z.B Privat, Firma oder Nummer)")
                                  : QStringLiteral("Grund oder Kommentar des Eintrages (doppelklick für Menü)"));
        z.genehmigt->setObjectName(element(n.genehmigt, r));
        z.quittiert->setObjectName(element(n.quittiert, r));
        const QList<QWidget*> spalten = {z.nummer, z.von, z.bis, z.tage, z.text, z.genehmigt, z.quittiert};
        for (int s = 0; s < spalten.size(); ++s)
            raster->addWidget(spalten[s], r + 1, s);
        m_zeilen.push_back(z);

        connect(z.von, &Datumsfeld::geklickt, this, [this, r] { datumWaehlen(r, false); });
        connect(z.bis, &Datumsfeld::geklickt, this, [this, r] { datumWaehlen(r, true); });
        connect(z.tage, &QLineEdit::textEdited, this, &AntragsSeite::markieren);
        connect(z.text, &QLineEdit::textEdited, this, &AntragsSeite::markieren);
        connect(z.genehmigt, &QCheckBox::clicked, this, [this, r] {
            if (!gewaehlt()) {
                m_zeilen[static_cast<std::size_t>(r)].genehmigt->setChecked(false);
                return;
            }
            markieren();
        });
        connect(z.quittiert, &QCheckBox::toggled, this, [this, r](bool an) {
            if (an && !gewaehlt() && m_art.quittiertOhneNameZuruecknehmen) {
                m_zeilen[static_cast<std::size_t>(r)].quittiert->setChecked(false);
                return;
            }
            sperreAnwenden(r);
            markieren();
        });
        z.text->installEventFilter(this);
        z.tage->installEventFilter(this);
    }
    raster->setColumnStretch(4, 1);
}

bool AntragsSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && m_nurLesen && gewaehlt() &&
        !static_cast<QKeyEvent*>(ereignis)->text().isEmpty())
        nurLesenMelden();
    if (ereignis->type() == QEvent::MouseButtonDblClick && m_art.art != Antragsart::Art::Urlaub && !m_nurLesen) {
        for (std::size_t r = 0; r < m_zeilen.size(); ++r) {
            if (objekt == m_zeilen[r].text && m_zeilen[r].text->isEnabled()) {
                grundWaehlen(static_cast<int>(r));
                return true;
            }
        }
    }
    return Seite::eventFilter(objekt, ereignis);
}

bool AntragsSeite::gewaehlt() const
{
    return !m_namen->currentText().isEmpty();
}

void AntragsSeite::markieren()
{
    if (gewaehlt())
        m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
}

std::vector<Antragszeile> AntragsSeite::zeilenLesen() const
{
    std::vector<Antragszeile> zeilen;
    for (const Zeile& z : m_zeilen)
        zeilen.push_back({z.von->text(), z.bis->text(), z.tage->text(), z.text->text(), z.genehmigt->isChecked(),
                          z.quittiert->isChecked()});
    return zeilen;
}

void AntragsSeite::zeilenZeigen(const std::vector<Antragszeile>& zeilen)
{
    for (std::size_t r = 0; r < m_zeilen.size() && r < zeilen.size(); ++r) {
        const Zeile& z = m_zeilen[r];
        const Antragszeile& a = zeilen[r];
        z.von->setDatum(Antragsliste::datumAusText(a.von));
        z.bis->setDatum(Antragsliste::datumAusText(a.bis));
        z.tage->setText(a.tage);
        z.text->setText(a.text);
        z.genehmigt->setChecked(a.genehmigt);
        // Setting the box runs its lock, also when its state does not change.
        const QSignalBlocker sperre(z.quittiert);
        z.quittiert->setChecked(a.quittiert);
        sperreAnwenden(static_cast<int>(r));
        markieren();
    }
}

void AntragsSeite::nummernZeigen()
{
    const QStringList nummern = m_liste.zeilennummern(m_offset);
    for (std::size_t r = 0; r < m_zeilen.size(); ++r)
        m_zeilen[r].nummer->setText(nummern.value(static_cast<qsizetype>(r)));
}

void AntragsSeite::sperreAnwenden(int zeile)
{
    const Zeile& z = m_zeilen[static_cast<std::size_t>(zeile)];
    const Zeilenzustand zustand = Zeilenzustand::fuer(z.quittiert->isChecked(), m_genehmigungErlaubt);
    for (QLineEdit* feld : std::initializer_list<QLineEdit*>{z.von, z.bis, z.tage, z.text}) {
        feld->setEnabled(zustand.felderAktiv);
        // Keys are taken only while a person is chosen.
        feld->setReadOnly(feld == z.von || feld == z.bis || !gewaehlt());
        hintergrund(feld, zustand.hintergrund);
    }
    z.genehmigt->setEnabled(zustand.genehmigtAktiv && !m_nurLesen);
    z.quittiert->setEnabled(zustand.quittiertAktiv && !m_nurLesen);
    if (m_nurLesen) {
        for (QLineEdit* feld : std::initializer_list<QLineEdit*>{z.tage, z.text})
            feld->setReadOnly(true);
    }
}

bool AntragsSeite::nurLesenMelden()
{
    if (!m_nurLesen)
        return false;
    m_k.fenster.HinweisZeigen(Schreibschutz::hinweisText(m_noetigeStufe));
    return true;
}

void AntragsSeite::kennzahlenZeigen(const Personenkennzahlen& zahlen)
{
    const std::array<QString, 6> daten = zahlen.personDaten();
    const std::array<QLineEdit*, 6> felder = {m_ui->PersonDaten_0_, m_ui->PersonDaten_1_, m_ui->PersonDaten_2_,
                                              m_ui->PersonDaten_3_, m_ui->PersonDaten_4_, m_ui->PersonDaten_5_};
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i]->setText(daten[i]);
    m_ui->Verbucht->setText(zahlen.verbuchtText());
    hintergrund(m_ui->Verbucht, zahlen.verbuchtFarbe());
    m_ui->Verfuegbar->setText(zahlen.verfuegbarText());
    hintergrund(m_ui->Verfuegbar, zahlen.verfuegbarFarbe());
}

void AntragsSeite::leeren()
{
    m_liste = Antragsliste(m_art);
    m_offset = 0;
    {
        const QSignalBlocker sperre(m_ui->Bildlauf);
        m_ui->Bildlauf->setValue(0);
    }
    const bool laden = m_laden;
    m_laden = true;
    zeilenZeigen(m_liste.lesen(0));
    m_laden = laden;
    nummernZeigen();
    for (QLineEdit* f : {m_ui->PersonDaten_0_, m_ui->PersonDaten_1_, m_ui->PersonDaten_2_, m_ui->PersonDaten_3_,
                         m_ui->PersonDaten_4_, m_ui->PersonDaten_5_, m_ui->Verbucht, m_ui->Verfuegbar})
        f->clear();
    hintergrund(m_ui->Verbucht, std::nullopt);
    hintergrund(m_ui->Verfuegbar, std::nullopt);
    vermerkZeigen({});
}

void AntragsSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_ui->Speichern->setEnabled(stand.frei(m_art.namen.speichern));
    // Who may not store may not change the rows either; the status bar says why.
    m_nurLesen = stand.verbunden() && !stand.frei(m_art.namen.speichern);
    m_noetigeStufe = stand.stufe(m_art.namen.speichern);
    m_genehmigungErlaubt = stand.frei(QStringLiteral("genehmigt"));
    for (std::size_t r = 0; r < m_zeilen.size(); ++r)
        sperreAnwenden(static_cast<int>(r));
}

void AntragsSeite::datenbankGeladen()
{
    // The name lists were filled anew: nobody is chosen.
    leeren();
}

void AntragsSeite::zuruecksetzen()
{
    m_genehmigungErlaubt = false;
    m_nurLesen = false;
    m_ui->Speichern->setEnabled(false);
    leeren();
}

void AntragsSeite::datenNeuLaden()
{
    if (gewaehlt())
        Laden();
    else
        leeren();
}

void AntragsSeite::Laden()
{
    m_laden = true;
    leeren();
    const QString name = m_namen->currentText().trimmed();
    if (m_k.fenster.VerbindungAuffrischen()) {
        const Antraege::Geladen g = Antraege::Laden(m_k.zugriff, m_art, name);
        if (g.status == Antraege::Status::NichtGefunden) {
            m_k.fenster.MeldeNichtGefunden();
        } else if (g.status == Antraege::Status::Ok) {
            m_liste = g.liste;
            m_geladen = g.liste;
            m_stand = g.stand;
            kennzahlenZeigen(g.kennzahlen);
            vermerkZeigen(g.vermerk);
            zeilenZeigen(m_liste.lesen(0));
            nummernZeigen();
        } else {
            m_k.fenster.ErgebnisMelden(false);
        }
    }
    m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Grau);
    m_laden = false;
}

void AntragsSeite::blaettern(int offset)
{
    const KontrollLampe::Zustand lampe = m_k.fenster.lampe(m_art.lampe);
    m_laden = true;
    const int neu = m_liste.offsetBegrenzen(offset);
    const std::vector<Antragszeile> zeilen = m_liste.blaettern(m_offset, zeilenLesen(), neu);
    m_offset = neu;
    zeilenZeigen(zeilen);
    nummernZeigen();
    m_laden = false;
    // Paging alone never marks the page as changed.
    m_k.fenster.setLampe(m_art.lampe, lampe);
}

bool AntragsSeite::Speichern()
{
    if (!gewaehlt()) {
        meldungen::zeigen(m_k.dialoge, Antraege::KeinNameMeldung());
        return false;
    }
    m_liste.schreiben(m_offset, zeilenLesen());
    m_k.zugriff.FehlerbeschreibungLeeren();
    if (!m_k.fenster.VerbindungAuffrischen()) {
        m_k.fenster.ErgebnisMelden(false);
        return false;
    }
    const Antraege::Gespeichert g = Antraege::Speichern(m_k.zugriff, m_liste, m_namen->currentText().trimmed(), m_k.uhr,
                                                        m_k.zugriff.login().benutzerName, m_stand);
    if (g.status == Antraege::Status::Geaendert) {
        anderswoGeaendert();
        return false;
    }
    if (g.status == Antraege::Status::NichtGefunden) {
        m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Rot);
        m_k.fenster.MeldeNichtGefunden();
        m_k.fenster.ErgebnisMelden(false);
        return false;
    }
    for (const Meldung& m : g.meldungen)
        meldungen::zeigen(m_k.dialoge, m);
    if (g.status != Antraege::Status::Fehler) {
        kennzahlenZeigen(g.kennzahlen);
        vermerkZeigen(g.vermerk);
        m_stand = g.stand;
        m_geladen = m_liste;
        for (const int i : g.abgelehnt)
            m_geladen[i] = Antrag();
    }
    // A refused entry was not stored: the rows show what the record holds, not what was refused.
    if (!g.abgelehnt.empty() && g.status != Antraege::Status::Fehler)
        gespeichertesZeigen();
    m_k.fenster.setLampe(m_art.lampe, g.ok() ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    m_k.fenster.ErgebnisMelden(g.ok());
    return g.ok();
}

void AntragsSeite::anderswoGeaendert()
{
    const QString name = m_namen->currentText().trimmed();
    if (!meldungen::neuLadenFragen(m_k.dialoge, name, true)) {
        m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
        return;
    }
    // The user's own entries: those that differ from what the page had loaded.
    std::vector<Antrag> eigene;
    for (int i = 0; i < Antragsliste::Anzahl; ++i) {
        if (!m_liste[i].leer() && !(m_liste[i] == m_geladen[i]))
            eigene.push_back(m_liste[i]);
    }
    Laden();
    // Carried over into free rows unless the stored data hold them already; saved only when the user saves.
    bool uebernommen = false;
    for (const Antrag& a : eigene) {
        bool vorhanden = false;
        for (int i = 0; i < Antragsliste::Anzahl && !vorhanden; ++i)
            vorhanden = m_liste[i] == a;
        const int frei = m_liste.ersterFreierEintrag();
        if (vorhanden || frei < 0)
            continue;
        m_liste[frei] = a;
        uebernommen = true;
    }
    if (uebernommen) {
        m_laden = true;
        zeilenZeigen(m_liste.lesen(m_offset));
        m_laden = false;
        m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
    }
}

void AntragsSeite::gespeichertesZeigen()
{
    if (!m_k.fenster.VerbindungAuffrischen())
        return;
    const Antraege::Geladen g = Antraege::Laden(m_k.zugriff, m_art, m_namen->currentText().trimmed());
    if (g.status != Antraege::Status::Ok)
        return;
    const bool laden = m_laden;
    m_laden = true;
    m_liste = g.liste;
    m_geladen = g.liste;
    m_stand = g.stand;
    zeilenZeigen(m_liste.lesen(m_offset));
    m_laden = laden;
}

bool AntragsSeite::reinigenMitFrage()
{
    if (m_k.fenster.lampe(m_art.lampe) == KontrollLampe::Zustand::Gelb &&
        m_k.dialoge.meldung(Dialoge::Symbol::Frage, {}, Antraege::UngesichertFrage(),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    // The rows are not written back first: what was typed since the last page transfer is lost, as the
    // question says.
    m_liste.reinigen();
    return true;
}

void AntragsSeite::Reinigen()
{
    if (!gewaehlt() || !reinigenMitFrage())
        return;
    zeilenZeigen(m_liste.lesen(m_offset));
    m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
}

void AntragsSeite::Sortieren()
{
    if (!gewaehlt())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (reinigenMitFrage()) {
        m_liste.sortieren();
        zeilenZeigen(m_liste.lesen(m_offset));
        m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
    }
    QApplication::restoreOverrideCursor();
}

void AntragsSeite::Freimachen()
{
    std::vector<Antragszeile> zeilen = zeilenLesen();
    const int zeile = Antraege::Freimachen(zeilen);
    if (zeile < 0)
        return;
    // Unticking runs the box's lock, which opens the row and marks the page.
    m_zeilen[static_cast<std::size_t>(zeile)].quittiert->setChecked(false);
    m_k.fenster.setLampe(m_art.lampe, KontrollLampe::Zustand::Gelb);
}

QString AntragsSeite::zaehlen(int zeile)
{
    const Zeile& z = m_zeilen[static_cast<std::size_t>(zeile)];
    if (!m_k.fenster.VerbindungAuffrischen())
        return {};
    const auto grundlage = Tageszaehlung::Grundlage::lesen(m_k.zugriff, m_namen->currentText().trimmed());
    if (!grundlage)
        return {};
    const bool nichtArbeitstage =
        m_k.einstellungen.schalter(QStringLiteral("Tools"), QStringLiteral("Check_NoWorking"), true);
    return Tageszaehlung::alsText(
        Tageszaehlung::BenoetigteTage(z.von->datum(), z.bis->datum(), *grundlage, nichtArbeitstage));
}

void AntragsSeite::datumWaehlen(int zeile, bool ende)
{
    if (!gewaehlt() || nurLesenMelden())
        return;
    const Zeile& z = m_zeilen[static_cast<std::size_t>(zeile)];
    Datumsfeld* feld = ende ? z.bis : z.von;
    // An end field gets its start as the lower limit and the range display.
    const auto tag =
        m_k.dialoge.datum({feld->objectName(), feld->datum(), ende ? z.von->datum() : QDate(),
                           vorgeschlageneTage(m_k.einstellungen)});
    if (!tag)
        return;
    feld->setDatum(*tag);
    markieren();
    const bool automatisch =
        m_k.einstellungen.schalter(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_Auto_BeantragteTage"), true);
    const std::optional<QString> zahl =
        ende ? Tageszaehlung::nachEndeAenderung(Tageszaehlung::Art::Antrag, z.von->datum(), z.bis->datum(), automatisch,
                                                m_laden, [this, zeile] { return zaehlen(zeile); })
             : Tageszaehlung::nachBeginnAenderung(Tageszaehlung::Art::Antrag, z.von->datum(), z.bis->datum(),
                                                  automatisch, m_laden);
    if (zahl)
        z.tage->setText(*zahl);
}

void AntragsSeite::grundWaehlen(int zeile)
{
    if (!gewaehlt())
        return;
    QLineEdit* feld = m_zeilen[static_cast<std::size_t>(zeile)].text;
    // The other reasons live beside the user's settings, outside the database.
    Phrasenliste phrasen(QFileInfo(m_k.einstellungen.dateipfad()).absolutePath() + u'/' +
                         Phrasenliste::FreistellungsgrundDatei);
    FreistellungsGrund dialog(feld->text(), phrasen.lesen(), m_k.einstellungen, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!dialog.neuePhrase().isEmpty())
        phrasen.hinzufuegen(dialog.neuePhrase());
    feld->setText(dialog.grund());
    markieren();
}
