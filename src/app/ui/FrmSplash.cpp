#include "FrmSplash.h"

#include "Urlaubsplan.h"
#include "core/Version.h"
#include "core/ui/Farben.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

FrmSplash::FrmSplash(Fabrik fabrik, QWidget* eltern)
    : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint), m_fabrik(std::move(fabrik))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 220);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x1f, 0x3c, 0x88));
    setPalette(p);

    auto* titel = new QLabel(QStringLiteral("TAVINOR"), this);
    QFont f(QStringLiteral("DejaVu Sans"), 30, QFont::Bold);
    titel->setFont(f);
    titel->setStyleSheet(QStringLiteral("color: white"));
    titel->setGeometry(0, 40, 420, 60);
    titel->setAlignment(Qt::AlignCenter);

    // Two version labels, the white one shifted by 20 twips, give the shadowed look.
    const QString version = QStringLiteral("Version ") + version::text();
    auto* schatten = new QLabel(version, this);
    schatten->setObjectName(QStringLiteral("lblVersion(0)"));
    schatten->setStyleSheet(QStringLiteral("color: black"));
    schatten->setGeometry(0, 110, 420, 24);
    schatten->setAlignment(Qt::AlignCenter);
    auto* vorne = new QLabel(version, this);
    vorne->setObjectName(QStringLiteral("lblVersion(1)"));
    vorne->setStyleSheet(QStringLiteral("color: white"));
    vorne->setGeometry(-20 / Urlaubsplan::Twips - 1, 110 - 20 / Urlaubsplan::Twips - 1, 420, 24);
    vorne->setAlignment(Qt::AlignCenter);

    m_balken = new QFrame(this);
    m_balken->setObjectName(QStringLiteral("roLabel"));
    m_balken->setGeometry(30, 160, 0, 22);
    m_text = new QLabel(QStringLiteral("Initialisiere..."), m_balken);
    m_text->setGeometry(4, 0, 400, 22);

    m_timerLoad = new QTimer(this);
    m_timerLoad->setObjectName(QStringLiteral("TimerLoad"));
    m_timerLoad->setInterval(650);
    m_timerLoad->setSingleShot(true);
    connect(m_timerLoad, &QTimer::timeout, this, &FrmSplash::laden);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer"));
    m_timer->setInterval(80);
    connect(m_timer, &QTimer::timeout, this, &FrmSplash::weiter);
}

void FrmSplash::starten()
{
    m_timerLoad->stop();
    m_timer->stop();
    m_timerLoad->start();
    m_timer->start();
    setFortschritt(0);
}

void FrmSplash::setFortschritt(int twips)
{
    m_breite = twips;
    m_balken->resize(twips / Urlaubsplan::Twips, m_balken->height());
}

void FrmSplash::setText(const QString& text)
{
    m_text->setText(text);
}

void FrmSplash::setFarben(const QColor& links, const QColor& rechts, const QColor& schrift)
{
    m_balken->setStyleSheet(QStringLiteral("QFrame#roLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                           "stop:0 %1, stop:1 %2); }")
                                .arg(links.name(), rechts.name()));
    m_text->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(schrift.name()));
}

void FrmSplash::laden()
{
    m_timerLoad->stop();
    m_haupt = m_fabrik();
    setFortschritt(2000);
    if (m_haupt->verzoegertOeffnen()) {
        setText(QStringLiteral("öffne Datenbank"));
        connect(m_haupt, &Urlaubsplan::verzoegertGeoeffnet, this, &FrmSplash::uebergeben);
        m_haupt->timerUhr()->start();
    }
}

void FrmSplash::weiter()
{
    setFortschritt(m_breite + 150);
    if (m_breite > 2700 && m_haupt != nullptr && !m_haupt->timerUhr()->isActive())
        uebergeben();
}

void FrmSplash::uebergeben()
{
    if (m_uebergeben)
        return;
    m_uebergeben = true;
    m_timer->stop();
    m_haupt->show();
    close();
}
