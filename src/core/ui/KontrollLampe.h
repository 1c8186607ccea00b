#pragma once

#include <QWidget>

// A status lamp: grey idle, yellow unsaved input, green saved, red failed.
class KontrollLampe : public QWidget
{
    Q_OBJECT
    // Read by the status-bar help, which names the lamp by its tag.
    Q_PROPERTY(QString tag READ tag CONSTANT)
public:
    enum class Zustand
    {
        Grau,
        Gelb,
        Gruen,
        Rot
    };

    KontrollLampe(int index, const QString& tag, QWidget* eltern = nullptr);
    void setZustand(Zustand zustand);
    Zustand zustand() const { return m_zustand; }
    QString tag() const { return m_tag; }
    int index() const { return m_index; }

signals:
    void geklickt(int index);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    int m_index;
    QString m_tag;
    Zustand m_zustand = Zustand::Grau;
};
