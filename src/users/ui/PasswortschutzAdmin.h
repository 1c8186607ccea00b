#pragma once

#include "core/ui/SeitenKontext.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class PasswortschutzAdmin;
}

// "PaßwortschutzAdmin": creates and changes accounts. A stored password is never shown: the administrator
// sets a user's new password without the old one; the administrator's own change needs the old one.
class PasswortschutzAdmin : public QDialog
{
    Q_OBJECT
public:
    enum class Zweck
    {
        NeuesKonto,            // "Konto hinzufügen"
        KontoAendern,          // "Konto ändern" for a row of the user list
        AdministratorAnlegen,  // the first "Admin Login" of a database without administrator
        AdministratorKennwort, // "Kennwort ändern"
    };

    PasswortschutzAdmin(const SeitenKontext& kontext, Zweck zweck, QWidget* eltern = nullptr);
    ~PasswortschutzAdmin() override;

    // The account a change is for, as the user list shows it.
    void kontoSetzen(const QString& name, int stufe, bool persoenlicheDaten);

    // Checks the fields and stores; true closes the dialog, false leaves it open.
    bool Okay();
    void InfoZeigen();

private:
    void stufeGewaehlt();
    void verschluesselnUmschalten();
    bool fehlt(class QLineEdit* feld, const QString& text);

    const QScopedPointer<Ui::PasswortschutzAdmin> m_ui;
    SeitenKontext m_k;
    Zweck m_zweck;
};
