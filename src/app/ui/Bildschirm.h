#pragma once

#include <QSize>

// The screen the window is shown on: its size, and the request to switch it to 1024 × 768.
class Bildschirm
{
public:
    virtual ~Bildschirm() = default;
    virtual QSize groesse() const = 0;
    // Asks the system to switch the display; false when it could not.
    virtual bool aufloesungSetzen(int breite, int hoehe) = 0;
};

class SystemBildschirm : public Bildschirm
{
public:
    QSize groesse() const override;
    bool aufloesungSetzen(int breite, int hoehe) override;
};
