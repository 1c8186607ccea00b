#pragma once

#include <QString>

// The workstation: computer name and operating-system user name, as the exclusive lock compares them.
class Arbeitsplatz
{
public:
    virtual ~Arbeitsplatz() = default;
    // Both cut at the first NUL character and to at most 30 characters.
    QString Computername() const { return kuerzen(rohComputername()); }
    QString Windowsbenutzer() const { return kuerzen(rohBenutzername()); }

    static QString kuerzen(const QString& name);

protected:
    virtual QString rohComputername() const = 0;
    virtual QString rohBenutzername() const = 0;
};

class SystemArbeitsplatz : public Arbeitsplatz
{
protected:
    QString rohComputername() const override;
    QString rohBenutzername() const override;
};

class FesterArbeitsplatz : public Arbeitsplatz
{
public:
    FesterArbeitsplatz(QString computer, QString benutzer)
        : m_computer(std::move(computer)), m_benutzer(std::move(benutzer))
    {
    }

protected:
    QString rohComputername() const override { return m_computer; }
    QString rohBenutzername() const override { return m_benutzer; }

private:
    QString m_computer;
    QString m_benutzer;
};
