/*
 * Builds and drives one entry-list page (for example business trip, sick note or red list) from
 * the description m_b chosen by its Art; the editor's fields, names, titles and buttons all come
 * from that description. Picking a name loads the entries into the overview, and double-clicking a
 * row copies its columns into the editor and sets the number label, which every "entry chosen"
 * check reads. Saving sends editor() with that number as the index and the stand bytes from the
 * last load, then loads again. verbindungZeigen sets which commands are enabled, sperreAnwenden
 * locks fields from the sick note's box or the red list's second option, and the lamp turns grey
 * on load, yellow on edits, and green or red after a save.
 */
#include "ListenSeite.h"

#include "absences/Antragsliste.h"
#include "absences/Tageszaehlung.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Verbindungsstand.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/NamensListe.h"
#include "core/ui/Schreibschutz.h"
#include "core/ui/Seitenbau.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

using Eintragslisten::Art;
using Eintragslisten::Eintrag;

namespace {

// Shown whenever a key or a date click reaches the editor while no entry is chosen.
const QString Hinweis = QStringLiteral("Doppelklicken Sie zuerst auf einen Eintrag.");

// One pair of radio buttons: name is the base object name, and ja and nein are the captions. Only
// the checked state of "ja" is stored as a switch.
struct Optionspaar
{
    QString name;
    QString ja;
    QString nein;
};

// The option pairs of a list, in the order of its switches (the sick note's box is not a pair).
std::vector<Optionspaar> optionspaare(Art art)
{
    // Only business trips and the red list have pairs; for any other kind no radio rows are built.
    // The red list's second pair is the one sperreAnwenden reads as its lock.
    switch (art) {
    case Art::Dienstreise:
        return {{QStringLiteral("Option_Dienstreise"), QStringLiteral("Kosten übernimmt Firma"),
                 QStringLiteral("keine Übernahme")}};
    case Art::RoteListe:
        return {{QStringLiteral("Option_RoteListeAuto"), QStringLiteral("Eintrag automatisch entfernen"),
                 QStringLiteral("Nein")},
                {QStringLiteral("Option_RoteListeEdit"), QStringLiteral("spätere Bearbeitung zulassen"),
                 QStringLiteral("Nein")}};
    default:
        return {};
    }
}

} // namespace

// m_b is read by the following initialisers, so it must be declared before m_namen and m_liste for
// the language's initialisation order to give them a filled description.
ListenSeite::ListenSeite(Art art, const SeitenKontext& kontext, QWidget* eltern)
    : Seite(kontext, eltern), m_b(Eintragslisten::beschreibung(art)), m_namen(namensListe(m_b.namensListe)),
      m_liste(seitenbau::listenAnsicht(m_b.listenAnsicht, {})), m_nummer(new QLabel), m_vermerk(new QLabel),
      m_von(new Datumsfeld), m_bis(new Datumsfeld), m_speichern(new QPushButton(QStringLiteral("Übernehmen")))
{
    // The name box and the overview are excluded from m_schutz, which verbindungZeigen sets from
    // the login and sperreAnwenden applies again after each lock change.
    m_schutz = new Schreibschutz(m_k.fenster, this);
    m_schutz->ausnehmen(m_namen);
    m_schutz->ausnehmen(m_liste);
    std::vector<std::pair<QString, int>> spalten;
    for (const Eintragslisten::Spalte& s : m_b.spalten)
        spalten.emplace_back(s.titel, s.breite);
    seitenbau::spaltenSetzen(m_liste, spalten);
    m_liste->setToolTip(QStringLiteral("Übersicht, zum bearbeiten doppelt anklicken"));
    m_nummer->setObjectName(m_b.nummer);
    m_vermerk->setObjectName(m_b.vermerkFeld);
    m_von->setObjectName(m_b.vonFeld);
    m_bis->setObjectName(m_b.bisFeld);
    m_speichern->setObjectName(m_b.speichern);

    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), m_namen));
    l->addWidget(m_liste, 1);

    auto* raster = new QGridLayout;
    // zeile is the running grid row, captured by reference in hinzu. A label goes to column
    // 2*spalte and its field to the column after it, so spalte 1 places "bis" in columns 2 and 3,
    // beside "von".
    int zeile = 0;
    const auto hinzu = [&](const QString& titel, QWidget* feld, int spalte = 0) {
        raster->addWidget(new QLabel(titel), zeile, spalte * 2);
        raster->addWidget(feld, zeile, spalte * 2 + 1);
    };
    hinzu(QStringLiteral("Lft. Nummer"), m_nummer);
    ++zeile;
    hinzu(m_b.vonTitel, m_von);
    hinzu(m_b.bisTitel, m_bis, 1);
    ++zeile;
    for (const Eintragslisten::Textfeld& t : m_b.texte) {
        QWidget* feld = nullptr;
        // The red-list kind is an editable combo box of fixed kinds, started blank by index -1.
        // Picking a kind marks the page only when an entry is chosen (markieren). The combo gets
        // no event filter, so keys typed into it are not held back.
        if (t.name == QStringLiteral("txt_RoteListeArt")) {
            auto* arten = new QComboBox;
            arten->setEditable(true);
            arten->addItems(Eintragslisten::RoteListeArten());
            arten->setCurrentIndex(-1);
            arten->lineEdit()->setMaxLength(t.laenge);
            // Typing a kind marks the page whether or not an entry is chosen.
            connect(arten->lineEdit(), &QLineEdit::textEdited, this,
                    [this] { m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb); });
            connect(arten, &QComboBox::activated, this, &ListenSeite::markieren);
            feld = arten;
        } else {
            auto* zeile_ = new QLineEdit;
            zeile_->setMaxLength(t.laenge);
            // The filter holds back typing while no entry is chosen; see eventFilter.
            zeile_->installEventFilter(this);
            connect(zeile_, &QLineEdit::textEdited, this, &ListenSeite::markieren);
            feld = zeile_;
        }
        feld->setObjectName(t.name);
        m_texte.push_back(feld);
        // Texts get the whole row: they are the longest fields.
        raster->addWidget(new QLabel(t.titel), zeile, 0);
        raster->addWidget(feld, zeile++, 1, 1, 3);
    }
    if (!m_b.zahlFeld.isEmpty()) {
        m_zahl = new QLineEdit;
        m_zahl->setObjectName(m_b.zahlFeld);
        m_zahl->setMaxLength(30);
        // Only digits, dots and commas are accepted. editor() reads the text through
        // Antragsliste::tageAusText and falls back to 0 when that yields nothing.
        m_zahl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), this));
        m_zahl->installEventFilter(this);
        connect(m_zahl, &QLineEdit::textEdited, this, &ListenSeite::markieren);
        hinzu(m_b.zahlTitel, m_zahl);
        ++zeile;
    }
    // Only sick notes have the "Quittiert" box. A click relocks the fields at once, and marks the
    // page changed only when an entry is chosen.
    if (art == Art::Krankenschein) {
        m_quittiert = new QCheckBox(QStringLiteral("Quittiert"));
        m_quittiert->setObjectName(QStringLiteral("Check_Krankentage"));
        raster->addWidget(m_quittiert, zeile++, 1);
        connect(m_quittiert, &QCheckBox::clicked, this, [this] {
            sperreAnwenden();
            if (eintragGewaehlt())
                markieren();
        });
    }
    for (const Optionspaar& o : optionspaare(art)) {
        auto* ja = new QRadioButton(o.ja);
        auto* nein = new QRadioButton(o.nein);
        // The suffixes "(0)" and "(1)" tell the two buttons of a pair apart.
        ja->setObjectName(o.name + QStringLiteral("(0)"));
        nein->setObjectName(o.name + QStringLiteral("(1)"));
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(ja);
        gruppe->addButton(nein);
        // This is only a starting state; editorLeeren at the end of the constructor sets every
        // pair from m_b.freieSchalter.
        ja->setChecked(true);
        auto* paar = new QWidget;
        auto* pl = new QHBoxLayout(paar);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(ja);
        pl->addWidget(nein);
        pl->addStretch(1);
        // The pair takes the whole row: beside the captions it would not fit the smallest window.
        raster->addWidget(paar, zeile++, 0, 1, 4);
        // Option clicks turn the lamp yellow even when no entry is chosen.
        for (QRadioButton* k : {ja, nein}) {
            connect(k, &QRadioButton::clicked, this,
                    [this] { m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb); });
        }
        // m_optionen keeps the order of optionspaare. editor() and editorSetzen walk the switches
        // in that same order, after the sick note's box.
        m_optionen.emplace_back(ja, nein);
    }
    // Only the field columns 1 and 3 grow with the window, so the labels keep their width.
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    l->addLayout(raster);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_vermerk, 1);
    knoepfe->addWidget(m_speichern);
    // The remove, swap and unlock commands exist only when the description or the kind calls for
    // them, so every later use checks the pointer first.
    if (!m_b.entfernen.isEmpty()) {
        m_entfernen = new QPushButton(QStringLiteral("Eintrag entfernen"));
        m_entfernen->setObjectName(m_b.entfernen);
        m_entfernen->setToolTip(QStringLiteral("Eintrag aus der Liste entfernen"));
        knoepfe->addWidget(m_entfernen);
        connect(m_entfernen, &QPushButton::clicked, this, &ListenSeite::Entfernen);
    }
    if (art == Art::Dienstreise) {
        m_tausch = new QPushButton(QStringLiteral("Einträge Tausch"));
        m_tausch->setObjectName(QStringLiteral("cmd_DienstreiseErweitern"));
        knoepfe->addWidget(m_tausch);
        connect(m_tausch, &QPushButton::clicked, this, &ListenSeite::EintraegeTausch);
    }
    if (art == Art::RoteListe) {
        m_aufheben = new QPushButton(QStringLiteral("Sperre aufheben"));
        m_aufheben->setObjectName(QStringLiteral("cmd_LöschenRoteListe"));
        m_aufheben->setToolTip(QStringLiteral("geschützten Eintrag freigeben"));
        knoepfe->addWidget(m_aufheben);
        connect(m_aufheben, &QPushButton::clicked, this, &ListenSeite::SperreAufheben);
    }
    l->addLayout(knoepfe);

    connect(m_namen, &QComboBox::activated, this, &ListenSeite::Laden);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { EintragWaehlen(m_liste->indexOfTopLevelItem(item)); });
    connect(m_speichern, &QPushButton::clicked, this, &ListenSeite::Speichern);
    for (Datumsfeld* d : {m_von, m_bis}) {
        // ende is true for the end field. datumWaehlen uses it to pick the field, and it passes
        // the start date along when the end is chosen.
        const bool ende = d == m_bis;
        connect(d, &Datumsfeld::geklickt, this, [this, ende] { datumWaehlen(ende); });
        connect(d, &Datumsfeld::tasteGedrueckt, this, [this] { hinweisOhneEintrag(); });
    }
    // Runs last, when every field exists: the editor starts blank and every command stays hidden.
    editorLeeren();
}

bool ListenSeite::personGewaehlt() const
{
    return !m_namen->currentText().isEmpty();
}

bool ListenSeite::eintragGewaehlt() const
{
    // The number label is the only marker of a chosen entry. EintragWaehlen sets it, editorLeeren
    // clears it, and Entfernen puts it back after clearing so the save still knows the index.
    return !m_nummer->text().isEmpty();
}

void ListenSeite::markieren()
{
    if (eintragGewaehlt())
        m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb);
}

bool ListenSeite::hinweisOhneEintrag()
{
    if (eintragGewaehlt())
        return false;
    // Returns true when the hint was shown, so callers can stop at once.
    m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, Hinweis);
    return true;
}

bool ListenSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Without a chosen entry no key reaches a field: the user is told to choose one first.
    if (ereignis->type() == QEvent::KeyPress && !eintragGewaehlt()) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Tab, Backtab and keys without text (arrows, modifiers) pass through, so focus can still
        // move. Only keys that would type something are swallowed.
        const bool navigation = taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab;
        if (!navigation && !taste->text().isEmpty()) {
            hinweisOhneEintrag();
            return true;
        }
    }
    return Seite::eventFilter(objekt, ereignis);
}

// m_texte holds either the red list's combo box or plain line edits, and the static cast depends
// on that. An index out of range throws through at().
QString ListenSeite::text(int i) const
{
    QWidget* w = m_texte.at(static_cast<std::size_t>(i));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return static_cast<QLineEdit*>(w)->text();
}

void ListenSeite::setText(int i, const QString& text)
{
    QWidget* w = m_texte.at(static_cast<std::size_t>(i));
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
    else
        static_cast<QLineEdit*>(w)->setText(text);
}

// Collects the editor into an Eintrag. The switches follow a fixed order: the sick note's box
// first, then the "ja" state of each pair. For the red list that gives {Auto ja, Edit ja}.
Eintrag ListenSeite::editor() const
{
    Eintrag e;
    e.von = m_von->datum();
    e.bis = m_bis->datum();
    for (int i = 0; i < static_cast<int>(m_texte.size()); ++i)
        e.texte << text(i);
    if (m_zahl)
        e.zahl = Antragsliste::tageAusText(m_zahl->text()).value_or(0);
    if (m_quittiert)
        e.schalter.push_back(m_quittiert->isChecked());
    for (const auto& [ja, nein] : m_optionen)
        e.schalter.push_back(ja->isChecked());
    return e;
}

void ListenSeite::editorSetzen(const Eintrag& e)
{
    m_von->setDatum(e.von);
    m_bis->setDatum(e.bis);
    for (int i = 0; i < static_cast<int>(m_texte.size()); ++i)
        setText(i, e.texte.value(i));
    std::size_t s = 0;
    if (m_zahl)
        m_zahl->setText(m_b.art == Art::Krankenschein && e.zahl == 0
                            ? QString()
                            : QLocale(QLocale::German).toString(e.zahl, 'g', 7));
    // s counts the switches used so far, and a missing switch reads as false. For a pair, false
    // checks "nein".
    if (m_quittiert)
        m_quittiert->setChecked(s < e.schalter.size() && e.schalter[s++]);
    for (const auto& [ja, nein] : m_optionen) {
        const bool an = s < e.schalter.size() && e.schalter[s++];
        (an ? ja : nein)->setChecked(true);
    }
}

void ListenSeite::editorLeeren()
{
    // m_laden is raised while the fields are filled by code and lowered before the lock and the
    // buttons are applied.
    m_laden = true;
    Eintrag leer;
    // A blank editor still takes the description's default switches, so the radio pairs start from
    // them.
    leer.schalter = m_b.freieSchalter;
    editorSetzen(leer);
    if (m_zahl)
        m_zahl->clear();
    m_nummer->clear();
    m_laden = false;
    // The number is now empty, so the lock is recomputed and every command is hidden.
    sperreAnwenden();
    knoepfeZeigen();
}

void ListenSeite::knoepfeZeigen()
{
    // The commands appear while an entry is in the editor.
    const bool gewaehlt = eintragGewaehlt();
    m_speichern->setVisible(gewaehlt);
    // Visibility follows the selection and the enabled state follows the rights, so a right can be
    // present while its button stays hidden.
    m_speichern->setEnabled(m_darfSpeichern);
    if (m_entfernen) {
        m_entfernen->setVisible(gewaehlt);
        m_entfernen->setEnabled(m_darfEntfernen);
    }
    if (m_tausch) {
        m_tausch->setVisible(gewaehlt);
        m_tausch->setEnabled(m_darfTauschen);
    }
    if (m_aufheben) {
        m_aufheben->setVisible(gewaehlt);
        m_aufheben->setEnabled(m_darfAufheben);
    }
}

void ListenSeite::sperreAnwenden()
{
    // For a sick note a checked "Quittiert" locks the fields. For the red list only the second
    // pair decides: the fields are open while its "ja" is checked.
    bool offen = true;
    if (m_quittiert)
        offen = !m_quittiert->isChecked();
    if (m_b.art == Art::RoteListe)
        offen = m_optionen.at(1).first->isChecked();
    m_von->setEnabled(offen);
    m_bis->setEnabled(offen);
    for (QWidget* w : m_texte)
        w->setEnabled(offen);
    if (m_zahl)
        m_zahl->setEnabled(offen);
    // The red list's lock holds its options as well; the sick note's box stays usable.
    if (m_b.art == Art::RoteListe) {
        for (const auto& [ja, nein] : m_optionen) {
            ja->setEnabled(offen);
            nein->setEnabled(offen);
        }
    }
    m_schutz->anwenden();
}

void ListenSeite::verbindungZeigen(const Verbindungsstand& stand)
{
    m_darfSpeichern = stand.frei(m_b.freigabeSpeichern);
    // Removing needs a right named in the description; without a name it is never allowed. The
    // swap and unlock rights use fixed names.
    m_darfEntfernen = !m_b.freigabeEntfernen.isEmpty() && stand.frei(m_b.freigabeEntfernen);
    m_darfTauschen = stand.frei(QStringLiteral("Einträge Tausch"));
    m_darfAufheben = stand.frei(QStringLiteral("Rote Liste Sperre aufheben"));
    m_schutz->setzen(stand, m_b.freigabeSpeichern);
    sperreAnwenden();
    knoepfeZeigen();
}

void ListenSeite::leereListe()
{
    m_liste->clear();
    m_vermerk->clear();
    editorLeeren();
}

void ListenSeite::datenbankGeladen()
{
    leereListe();
}

void ListenSeite::zuruecksetzen()
{
    // All rights are dropped before the page is cleared, so a reset page offers no command until
    // verbindungZeigen runs again.
    m_darfSpeichern = m_darfEntfernen = m_darfTauschen = m_darfAufheben = false;
    m_schutz->aufheben();
    leereListe();
}

void ListenSeite::datenNeuLaden()
{
    // With a person chosen, the list is read again; otherwise the page is only cleared.
    if (personGewaehlt())
        Laden();
    else
        leereListe();
}

void ListenSeite::Laden()
{
    const QString name = m_namen->currentText();
    // Without a name, or when the connection cannot be refreshed, nothing changes and the current
    // list stays on view.
    if (name.isEmpty() || !m_k.fenster.VerbindungAuffrischen())
        return;
    const Eintragslisten::Geladen g = Eintragslisten::Laden(m_k.zugriff, m_b.art, name);
    // The page is cleared before the status is checked, so a failed load leaves the list and the
    // editor empty.
    leereListe();
    if (g.status == Eintragslisten::Status::NichtGefunden) {
        m_k.fenster.MeldeNichtGefunden();
        return;
    }
    if (g.status != Eintragslisten::Status::Ok) {
        m_k.fenster.ErgebnisMelden(false);
        return;
    }
    // Rows are numbered from 1. EintragWaehlen takes column 0 as the entry number, and a save
    // turns it into index number - 1.
    for (std::size_t i = 0; i < g.eintraege.size(); ++i)
        m_liste->addTopLevelItem(new QTreeWidgetItem(m_b.zeile(static_cast<int>(i) + 1, g.eintraege[i])));
    // Dates must be readable whatever the font: the twip widths were made for a smaller one.
    seitenbau::spaltenFuerInhalt(m_liste, {1, 2});
    m_vermerk->setText(g.vermerk);
    // The stand is kept for the next save to compare against.
    m_stand = g.stand;
    m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Grau);
}

void ListenSeite::EintragWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= m_liste->topLevelItemCount())
        return;
    const QTreeWidgetItem* item = m_liste->topLevelItem(zeile);
    QStringList texte;
    for (int s = 0; s < item->columnCount(); ++s)
        texte << item->text(s);
    m_laden = true;
    // All columns of the row are handed to m_b.ausZeile to rebuild the entry.
    editorSetzen(m_b.ausZeile(texte));
    m_nummer->setText(item->text(0));
    // Grey: the editor now matches what is stored.
    m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Grau);
    m_laden = false;
    sperreAnwenden();
    knoepfeZeigen();
}

QString ListenSeite::zaehlen()
{
    // Returns an empty text when the connection or the basis cannot be read. The end-date change
    // uses this as its day counter.
    if (!m_k.fenster.VerbindungAuffrischen())
        return {};
    const auto grundlage = Tageszaehlung::Grundlage::lesen(m_k.zugriff, m_namen->currentText().trimmed());
    if (!grundlage)
        return {};
    // The Tools switch Check_NoWorking, true when unset, is passed on to the counting.
    const bool nichtArbeitstage =
        m_k.einstellungen.schalter(QStringLiteral("Tools"), QStringLiteral("Check_NoWorking"), true);
    return Tageszaehlung::alsText(
        Tageszaehlung::AusgefalleneArbeitstage(m_von->datum(), m_bis->datum(), *grundlage, nichtArbeitstage));
}

void ListenSeite::datumWaehlen(bool ende)
{
    // Stops when the write protection reports, when no entry is chosen, or when no person is
    // chosen.
    if (m_schutz->melden() || hinweisOhneEintrag() || !personGewaehlt())
        return;
    Datumsfeld* feld = ende ? m_bis : m_von;
    const auto tag =
        m_k.dialoge.datum({feld->objectName(), feld->datum(), ende ? m_von->datum() : QDate(),
                           vorgeschlageneTage(m_k.einstellungen)});
    // A cancelled dialog leaves the field and the lamp as they were.
    if (!tag)
        return;
    feld->setDatum(*tag);
    m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb);
    // Only sick notes recount the days into the number field; the UrlaubPfad switch, true when
    // unset, is passed on as the automatic mode.
    if (m_b.art != Art::Krankenschein)
        return;
    const bool automatisch =
        m_k.einstellungen.schalter(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_Auto_BeantragteTage"), true);
    // Only an end change gets a counter (zaehlen); a start change does not. An empty result leaves
    // the number field as it is.
    const std::optional<QString> zahl =
        ende ? Tageszaehlung::nachEndeAenderung(Tageszaehlung::Art::Krankmeldung, m_von->datum(), m_bis->datum(),
                                                automatisch, m_laden, [this] { return zaehlen(); })
             : Tageszaehlung::nachBeginnAenderung(Tageszaehlung::Art::Krankmeldung, m_von->datum(), m_bis->datum(),
                                                  automatisch, m_laden);
    if (zahl)
        m_zahl->setText(*zahl);
}

bool ListenSeite::speichernUndLaden()
{
    if (!m_k.fenster.VerbindungAuffrischen())
        return false;
    // Entry number 3 becomes index 2.
    const int index = m_nummer->text().toInt() - 1;
    const Eintragslisten::Gespeichert g =
        Eintragslisten::Speichern(m_k.zugriff, m_b.art, m_namen->currentText(), index, editor(), m_k.uhr,
                                  m_k.zugriff.login().benutzerName, m_stand);
    // The stored entries differ from m_stand. Nothing is written; the list is reloaded only on a
    // yes, and otherwise the yellow lamp keeps the unsaved edits flagged.
    if (g.status == Eintragslisten::Status::Geaendert) {
        // The entry numbers may have moved: the list is loaded again only when the user says so.
        if (meldungen::neuLadenFragen(m_k.dialoge, m_namen->currentText().trimmed(), false))
            Laden();
        else
            m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb);
        return false;
    }
    if (g.status == Eintragslisten::Status::NichtGefunden) {
        m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Rot);
        m_k.fenster.MeldeNichtGefunden();
        return false;
    }
    m_k.fenster.setLampe(m_b.lampe, g.ok() ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    m_k.fenster.ErgebnisMelden(g.ok());
    // The list is shown as the file now holds it; the editor is empty again.
    const KontrollLampe::Zustand lampe = m_k.fenster.lampe(m_b.lampe);
    Laden();
    m_k.fenster.setLampe(m_b.lampe, lampe);
    return g.ok();
}

bool ListenSeite::Speichern()
{
    // The red list checks, in this order: an entry is chosen, it is not locked, automatic deletion
    // has an end date, a start date is given, and a kind or a reason is given.
    if (m_b.art == Art::RoteListe) {
        const auto hinweis = [this](const QString& text) {
            m_k.dialoge.meldung(Dialoge::Symbol::Information, {}, text);
            return false;
        };
        if (!eintragGewaehlt()) {
            hinweis(QStringLiteral("Wählen Sie einen Eintrag aus der Liste aus."));
            m_namen->setFocus();
            return false;
        }
        // sperreAnwenden disables this button while the red list's lock is closed.
        if (!m_optionen.at(1).second->isEnabled())
            return hinweis(QStringLiteral("Dieser Datensatz kann nicht bearbeitet werden."));
        if (m_optionen.at(0).first->isChecked() && m_bis->datum().isNull())
            return hinweis(QStringLiteral(
                "Legen Sie zuvor den Datum für das Automatische löschen fest und speichern Sie es erneut ab."));
        if (m_von->datum().isNull())
            return hinweis(QStringLiteral("Geben Sie einen Datum ein."));
        // The second and third text fields, in the description's order.
        if (text(1).trimmed().isEmpty() && text(2).trimmed().isEmpty())
            return hinweis(QStringLiteral("Geben Sie die Art des Eintrages oder eine Begündung ein."));
        return speichernUndLaden();
    }
    if (!eintragGewaehlt())
        return false;
    // A missing end is set to the start, giving a one-day entry. A missing start is offered as
    // removing the entry.
    if (!m_von->datum().isNull()) {
        if (m_bis->datum().isNull())
            m_bis->setDatum(m_von->datum());
        return speichernUndLaden();
    }
    const auto antwort = m_k.dialoge.meldung(
        Dialoge::Symbol::Frage, {},
        QStringLiteral("Wenn bei \"Beginn\", kein Datum eingegeben wird, wird der Eintrag gelöscht, wollen Sie "
                       "fortfahren?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Entfernen runs only after a yes, and it asks once more itself. For kinds without a remove
    // button the result is false.
    return antwort == QMessageBox::Yes && Entfernen();
}

bool ListenSeite::Entfernen()
{
    if (!eintragGewaehlt() || m_b.entfernen.isEmpty())
        return false;
    const auto antwort = m_k.dialoge.meldung(Dialoge::Symbol::Frage, QStringLiteral("Eintrag löschen"),
                                             QStringLiteral("Sind Sie sicher, dass der Eintrag gelöscht werden soll?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return false;
    // An entry without a start is dropped by the compaction.
    const QString nummer = m_nummer->text();
    editorLeeren();
    m_nummer->setText(nummer);
    return speichernUndLaden();
}

void ListenSeite::SperreAufheben()
{
    // Only a page with at least two pairs, the red list, has this lock.
    if (!eintragGewaehlt() || m_optionen.size() < 2)
        return;
    // Checking the second pair's "ja" opens the lock. Nothing is stored until Speichern.
    m_optionen.at(1).first->setChecked(true);
    sperreAnwenden();
    m_k.fenster.setLampe(m_b.lampe, KontrollLampe::Zustand::Gelb);
}

void ListenSeite::EintraegeTausch()
{
    // Exactly 10 rows are taken as the short business-trip list, so the text offers the swap; any
    // other count offers the swap back.
    const QString titel = QStringLiteral("Einträgetausch für ") + m_namen->currentText();
    const QString text =
        m_liste->topLevelItemCount() == 10
            ? QStringLiteral("Es erfolgt ein Tausch von 10 Einträgen. Bei dem Tausch, wird die Liste der Dienstreisen "
                             "um 10 Einträge erweitert und die Liste der Krankenscheine um 10 Einträge gekürzt. Alle "
                             "Krankenscheine zwischen den Nummern 21 bis 30 gehen dabei verloren! Wollen Sie den "
                             "Tausch fortführen?")
            : QStringLiteral("Es erfolgt ein Rücktausch von 10 Einträgen. Bei dem Tausch, wird die Liste der "
                             "Dienstreisen um 10 Einträge gekürzt und die Liste der Krankenscheine um 10 Einträge "
                             "erweitert. Alle Dienstreisen zwischen den Nummern 11 bis 20 gehen dabei verloren! Wollen "
                             "Sie den Rücktausch vollziehen?");
    // No swap is carried out: it would destroy entries, and neither answer changes any data.
    m_k.dialoge.meldung(Dialoge::Symbol::Frage, titel, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
