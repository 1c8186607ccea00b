#pragma once

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QTimer;
class Urlaubsplan;

// The splash window: builds the main window after 650 ms while its progress strip grows, then hands over.
class FrmSplash : public QWidget
{
    Q_OBJECT
public:
    using Fabrik = std::function<Urlaubsplan*()>;

    explicit FrmSplash(Fabrik fabrik, QWidget* eltern = nullptr);
    void starten();
    Urlaubsplan* hauptfenster() const { return m_haupt; }
    void setFortschritt(int twips);
    void setText(const QString& text);
    // The progress strip takes the colours of the title strips.
    void setFarben(const QColor& links, const QColor& rechts, const QColor& schrift);

private:
    void laden();
    void weiter();
    void uebergeben();

    Fabrik m_fabrik;
    Urlaubsplan* m_haupt = nullptr;
    QFrame* m_balken = nullptr;
    QLabel* m_text = nullptr;
    QTimer* m_timerLoad = nullptr;
    QTimer* m_timer = nullptr;
    int m_breite = 0; // twips
    bool m_uebergeben = false;
};
