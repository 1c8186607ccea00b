#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

class QCheckBox;

namespace Ui {
class EinstellungsSeite;
}

// "Einstellungen": the workstation's options, the second column of the name lists, the help switch
// and the own title picture. Every option is stored as soon as it changes.
class EinstellungsSeite : public Seite
{
    Q_OBJECT
public:
    explicit EinstellungsSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~EinstellungsSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void einstellungGeaendert(const QString& abschnitt, const QString& schluessel) override;

    // "Farbstreifen Styling": the colours of the title strips and the navigation bar.
    void FarbstreifenStyling();

    // The title picture: a file chosen, loaded as a check, stored as "UserPicture".
    void TitelbildWaehlen();
    void TitelbildLoeschen();

private:
    void schalterVerbinden(QCheckBox* schalter, const QString& abschnitt, bool standard);
    void spalteFreigeben(bool an);
    void hilfeSchalten(bool an);

    const QScopedPointer<Ui::EinstellungsSeite> m_ui;
};
