#pragma once

#include <QScopedPointer>
#include <QWidget>

#include <array>

class Datumsfeld;
class QCheckBox;
class QLabel;
class QLineEdit;
struct Personendaten;

namespace Ui {
class Personenfelder;
}

// The fields of a person, shared by the new-person page and the change page; each page gives the
// controls their own names.
class Personenfelder : public QWidget
{
    Q_OBJECT
public:
    struct Namen
    {
        QString daten;        // "Neu_Daten" → Neu_Daten(0..13)
        QString urlaubsdaten; // → …(0..3)
        QString datum;        // → …(0..2)
        QString zusatz;
        QString kontonummer;
        QString bankleitzahl;
        QString bankname;
        QString einzug;
        QString summe;
        int langeDaten = 20; // what slots 0 and 1 accept while typing
    };

    explicit Personenfelder(const Namen& namen, QWidget* eltern = nullptr);
    ~Personenfelder() override;

    // The fields as typed (name and pattern are the page's); an entitlement that is no number counts 0.
    Personendaten daten() const;
    void anzeigen(const Personendaten& daten);
    void leeren();
    // Entitlement fields left empty become "0".
    void leereAnspruecheNullen();
    // Keys are discarded while no person is chosen on the change page.
    void setGesperrt(bool gesperrt);

    Datumsfeld* datumsfeld(int index) const { return m_datum[static_cast<std::size_t>(index)]; }

    // "12,5" and "12.5" both read as 12.5; anything else as 0.
    static double zahl(const QString& text);
    static QString zahlText(double zahl);

signals:
    // Typed input, a changed box or a chosen date.
    void bearbeitet();
    void datumGeklickt(int index);

private:
    void summeZeigen();

    const QScopedPointer<Ui::Personenfelder> m_ui;
    std::array<QLineEdit*, 14> m_daten{};
    std::array<QLineEdit*, 4> m_urlaub{};
    std::array<Datumsfeld*, 3> m_datum{};
};
