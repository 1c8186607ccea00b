#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class Passwortschutz;
}

// "Paßwortschutz": the login to the connected database, as a user or as the administrator. A successful
// login loads the database's data into the window and closes the dialog; "Logout" leaves it unloaded.
class Passwortschutz : public QDialog
{
    Q_OBJECT
public:
    enum class Modus
    {
        Benutzer = 0,
        Administrator = 1,
    };

    Passwortschutz(const SeitenKontext& kontext, Modus modus, QWidget* eltern = nullptr);
    ~Passwortschutz() override;

    // False (the dialog stays open) when a field is missing, the credentials are wrong or the database
    // cannot be opened afterwards.
    bool Login();
    void Logout();
    // Switches between the short dialog and the one that shows where the database lies.
    void InfoUmschalten();
    bool infoSichtbar() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void nameMerken();
    QString schluessel() const;

    const QScopedPointer<Ui::Passwortschutz> m_ui;
    SeitenKontext m_k;
    Modus m_modus;
};
