#pragma once

#include "core/ui/Seite.h"

class QLabel;

// "Willkommen": the title picture (the user's own or the built-in one) and the logo.
class WillkommenSeite : public Seite
{
    Q_OBJECT
public:
    explicit WillkommenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);

    void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) override;

    // The about window, also opened from the menu "Hilfe".
    static void ueberZeigen(Dialoge& dialoge);

private:
    void titelbildLaden();

    QLabel* m_titelbild;
};
