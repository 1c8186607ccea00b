#pragma once

class QString;

// The connection commands of the main window, as the database page gives them.
class Verbindungssteuerung
{
public:
    virtual ~Verbindungssteuerung() = default;
    // 0: the last database; 1: the chosen entry of the recent list.
    virtual void DatenbankAktivieren(int index, const QString& topTenEintrag) = 0;
    virtual void DatenbankWechseln() = 0;
    virtual void DatenbankErstellen() = 0;
    virtual void Abmelden() = 0;
};
