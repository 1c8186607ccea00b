#include "DruckenMonatsauswertung.h"

#include "MonatsuebersichtSeite.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Druck.h"
#include "core/ui/Seitenbau.h"

#include <QChart>
#include <QChartView>
#include <QPrinter>
#include <QPushButton>

namespace {

int px(int twips)
{
    return (twips + seitenbau::Twips / 2) / seitenbau::Twips;
}

} // namespace

DruckenMonatsauswertung::DruckenMonatsauswertung(const SeitenKontext& kontext, const Monatsdiagramm::Werte& werte,
                                                 const QString& titel, int typ, QWidget* eltern)
    : QDialog(eltern), m_k(kontext), m_ansicht(new QChartView(this)),
      m_drucken(new QPushButton(QStringLiteral("Drucken"), this)),
      m_abbruch(new QPushButton(QStringLiteral("Abbruch"), this)),
      m_alsPdf(new QPushButton(QStringLiteral("Als PDF speichern"), this))
{
    setObjectName(QStringLiteral("DruckenMonatsauswertung"));
    setWindowTitle(QStringLiteral("Monatsauswertung drucken"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setAutoFillBackground(true);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);

    m_ansicht->setObjectName(QStringLiteral("MSChart"));
    m_ansicht->setRenderHint(QPainter::Antialiasing);
    m_ansicht->setFrameShape(QFrame::NoFrame);
    m_ansicht->setChart(
        MonatsuebersichtSeite::diagrammBauen(werte, titel, typ, Auswertung::LegendeLesen(kontext.einstellungen)));
    m_drucken->setObjectName(QStringLiteral("cmd_Drucken"));
    m_abbruch->setObjectName(QStringLiteral("cmd_Abbruch"));
    m_alsPdf->setObjectName(QStringLiteral("cmd_AlsPdf"));
    for (QPushButton* k : {m_drucken, m_abbruch, m_alsPdf}) {
        k->resize(px(1635), px(345));
        k->raise();
    }
    connect(m_drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_alsPdf, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(m_abbruch, &QPushButton::clicked, this, &QDialog::reject);

    setMinimumSize(px(4000), px(4000));
    resize(px(8760), px(7290));
    anordnen();
}

void DruckenMonatsauswertung::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    anordnen();
}

void DruckenMonatsauswertung::anordnen()
{
    m_ansicht->setGeometry(rect());
    const int links = width() - px(1860);
    m_drucken->move(links, px(120));
    m_abbruch->move(links, px(540));
    m_alsPdf->move(links, px(960));
}

void DruckenMonatsauswertung::Drucken(bool alsPdf)
{
    for (QPushButton* k : {m_drucken, m_abbruch, m_alsPdf})
        k->hide();
    Widgetseiten seiten(*this, 1);
    Druckauftrag auftrag(m_k.dialoge, windowTitle());
    if (width() > height())
        auftrag.drucker().setPageOrientation(QPageLayout::Landscape);
    const druck::Ergebnis ergebnis = alsPdf ? auftrag.alsPdf(seiten) : auftrag.standard(seiten);
    for (QPushButton* k : {m_drucken, m_abbruch, m_alsPdf})
        k->show();
    if (ergebnis.stand == druck::Ergebnis::Fehlerhaft)
        m_k.dialoge.meldung(Dialoge::Symbol::Fehler, {}, ergebnis.fehler);
    if (ergebnis.stand != druck::Ergebnis::Abgebrochen)
        accept();
}
