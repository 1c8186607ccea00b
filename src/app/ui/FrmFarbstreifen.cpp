#include "FrmFarbstreifen.h"
#include "ui_FrmFarbstreifen.h"

#include "Navigationsleiste.h"
#include "app/Navigationsstil.h"
#include "core/Einstellungen.h"
#include "core/Streifenstil.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Farben.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Formular.h"
#include "core/ui/KlickLabel.h"

#include <QSignalBlocker>

namespace {

const QString Color = QStringLiteral("Color");

constexpr const char* Beschriftungen[Navigationsstil::AnzahlFarben] = {
    "Buttonfarbe vom:", "Buttonfarbe bis:", "Schriftfarbe:", "Hintergrund vom:",
    "Hintergrund bis:", "Schriftfarbe:",    "Hover Effekt:", "aktives Untermenü:"};

void faerben(QLabel* feld, const QColor& farbe)
{
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, farbe);
    feld->setPalette(p);
}

} // namespace

FrmFarbstreifen::FrmFarbstreifen(const SeitenKontext& kontext, QWidget* eltern)
    : QDialog(eltern), m_ui(new Ui::FrmFarbstreifen), m_k(kontext)
{
    m_ui->setupUi(this);
    formular::namenAnpassen(this);
    setObjectName(QStringLiteral("frmFarbstreifen"));

    for (int i = 0; i < Navigationsstil::AnzahlFarben; ++i) {
        auto* beschriftung = new QLabel(QString::fromUtf8(Beschriftungen[i]));
        beschriftung->setObjectName(QStringLiteral("lbl_Navigation(%1)").arg(i));
        auto* feld = new KlickLabel;
        feld->setObjectName(QStringLiteral("Color_Navigation(%1)").arg(i));
        feld->setAutoFillBackground(true);
        feld->setFrameShape(QFrame::Box);
        feld->setMinimumSize(48, 18);
        connect(feld, &KlickLabel::geklickt, this, [this, i] { navigationsFarbeWaehlen(i); });
        m_ui->farbRaster->addWidget(beschriftung, i, 0);
        m_ui->farbRaster->addWidget(feld, i, 1);
        m_beschriftung[static_cast<std::size_t>(i)] = beschriftung;
        m_farbe[static_cast<std::size_t>(i)] = feld;
    }
    m_outBar =
        new Navigationsleiste({{QStringLiteral("Gruppe 1"), {QStringLiteral("Punkt 1"), QStringLiteral("Punkt 2")}},
                               {QStringLiteral("Gruppe 2"), {QStringLiteral("Punkt 3")}}});
    m_outBar->setObjectName(QStringLiteral("OutBar"));
    m_outBar->markieren(1, 1);
    m_ui->beispiel->addWidget(m_outBar, 1);
    m_ui->STY_Style->addItems({QStringLiteral("Flach"), QStringLiteral("3D")});

    // The stored values; the preview bar follows in ColorSetting.
    Einstellungen& e = m_k.einstellungen;
    const Navigationsstil nav = Navigationsstil::lesen(e);
    // The list alone presets "3D" where nothing is stored; the bar then stays flat until a choice is stored.
    m_ui->STY_Style->setCurrentIndex(std::clamp(e.zahl(Color, QStringLiteral("STY_Style"), 1), 0, 1));
    m_ui->Check_NavColor->setChecked(nav.standard);
    const Streifenstil streifen = Streifenstil::lesen(e);
    m_ui->lbl_Vorschau->setStil(streifen);
    m_ui->Check_FarbverlaufKursiv->setChecked(streifen.kursiv);
    standardFreigeben();

    connect(m_ui->cmd_Einstellung_0_, &QPushButton::clicked, this, [this] { streifenFarbeWaehlen(0); });
    connect(m_ui->cmd_Einstellung_1_, &QPushButton::clicked, this, [this] { streifenFarbeWaehlen(1); });
    connect(m_ui->cmd_Einstellung_2_, &QPushButton::clicked, this, [this] { streifenFarbeWaehlen(2); });
    connect(m_ui->cmd_Einstellung_3_, &QPushButton::clicked, this, &FrmFarbstreifen::streifenZuruecksetzen);
    connect(m_ui->Check_FarbverlaufKursiv, &QCheckBox::toggled, this, [this](bool an) {
        m_k.einstellungen.schreiben(Color, QStringLiteral("StreakItalic"), an ? 1 : 0);
        streifenAnwenden(QStringLiteral("StreakItalic"));
    });
    connect(m_ui->Check_NavColor, &QCheckBox::toggled, this, [this](bool an) {
        standardFreigeben();
        m_k.einstellungen.schreiben(Color, QStringLiteral("Check_NavColor"), an ? 1 : 0);
        ColorSetting();
    });
    connect(m_ui->STY_Style, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_k.einstellungen.schreiben(Color, QStringLiteral("STY_Style"), index);
        ColorSetting();
    });
    connect(m_ui->cmd_ResetNavigation_0_, &QPushButton::clicked, this, &FrmFarbstreifen::navigationZuruecksetzen);
    connect(m_ui->cmd_Exit_4_, &QPushButton::clicked, this, &QDialog::accept);
    ColorSetting();
}

FrmFarbstreifen::~FrmFarbstreifen() = default;

void FrmFarbstreifen::streifenFarbeWaehlen(int index)
{
    const QString schluessel = QStringLiteral("Streak%1").arg(index);
    const Streifenstil s = Streifenstil::lesen(m_k.einstellungen);
    const int vorgabe = index == 0 ? s.links : index == 1 ? s.rechts : s.schrift;
    // Cancelled: nothing is stored, the colour stays.
    if (const std::optional<QColor> farbe = m_k.dialoge.farbe(farben::ausWert(vorgabe)))
        m_k.einstellungen.schreiben(Color, schluessel, static_cast<int>(farben::zuWert(*farbe)));
    streifenAnwenden(schluessel);
}

void FrmFarbstreifen::streifenZuruecksetzen()
{
    {
        const QSignalBlocker sperre(m_ui->Check_FarbverlaufKursiv);
        m_ui->Check_FarbverlaufKursiv->setChecked(true);
    }
    Streifenstil::zuruecksetzen(m_k.einstellungen);
    streifenAnwenden(QStringLiteral("Streak0"));
}

void FrmFarbstreifen::streifenAnwenden(const QString& schluessel)
{
    m_ui->lbl_Vorschau->setStil(Streifenstil::lesen(m_k.einstellungen));
    m_k.fenster.einstellungGeaendert(Color, schluessel);
}

void FrmFarbstreifen::navigationsFarbeWaehlen(int index)
{
    if (m_ui->Check_NavColor->isChecked())
        return;
    const Navigationsstil s = Navigationsstil::lesen(m_k.einstellungen);
    const std::optional<QColor> farbe = m_k.dialoge.farbe(farben::ausWert(s.farben[static_cast<std::size_t>(index)]));
    if (!farbe)
        return;
    m_k.einstellungen.schreiben(Color, QStringLiteral("Color_Navigation%1").arg(index),
                                static_cast<int>(farben::zuWert(*farbe)));
    ColorSetting();
}

void FrmFarbstreifen::navigationZuruecksetzen()
{
    Navigationsstil::zuruecksetzen(m_k.einstellungen);
    {
        const QSignalBlocker sperre(m_ui->Check_NavColor);
        m_ui->Check_NavColor->setChecked(true);
    }
    {
        const QSignalBlocker sperre(m_ui->STY_Style);
        m_ui->STY_Style->setCurrentIndex(1);
    }
    standardFreigeben();
    ColorSetting();
}

void FrmFarbstreifen::standardFreigeben()
{
    const bool eigene = !m_ui->Check_NavColor->isChecked();
    for (QLabel* b : m_beschriftung)
        b->setEnabled(eigene);
    m_ui->STY_Style->setEnabled(eigene);
}

void FrmFarbstreifen::ColorSetting()
{
    const Navigationsstil s = Navigationsstil::lesen(m_k.einstellungen);
    for (std::size_t i = 0; i < m_farbe.size(); ++i)
        faerben(m_farbe[i], farben::ausWert(s.farben[i]));
    m_outBar->stilAnwenden(s);
    m_k.fenster.einstellungGeaendert(Color, QStringLiteral("Navigation"));
}
