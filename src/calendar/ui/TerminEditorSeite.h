#pragma once

#include "core/ui/Seite.h"

#include <QScopedPointer>

#include <memory>

class MedienWiedergabe;
class NamensListe;
class QTreeWidgetItem;
class Schreibschutz;
class Tonwiedergabe;

namespace Ui {
class TerminEditorSeite;
}

// "Terminplan Editor": the 20 appointments of a chosen person, edited one row at a time, and how the
// reminder announces an appointment (message, sound, nothing).
class TerminEditorSeite : public Seite
{
    Q_OBJECT
public:
    explicit TerminEditorSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    ~TerminEditorSeite() override;

    void verbindungZeigen(const Verbindungsstand& stand) override;
    void datenbankGeladen() override;
    void zuruecksetzen() override;
    void datenGeaendert(const QString& was) override;

    void TermineLaden();
    // Empties the list and the fields; without a row the buttons are hidden.
    void TerminEditorLeeren();
    // "Übernehmen" and "Löschen" of the edited row.
    void TerminUebernehmen();
    void TerminLoeschen();
    // "Suchen" and "Test" of the sound file.
    void SoundSuchen();
    void SoundTest();

    void setWiedergabe(Tonwiedergabe* wiedergabe) { m_wiedergabe = wiedergabe; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool zeileGewaehlt() const;
    void zeileWaehlen(QTreeWidgetItem* zeile);
    void datumWaehlen();
    void zeitGeaendert();
    void speichern();
    void ohneZeile();
    void knoepfeZeigen();
    Tonwiedergabe& wiedergabe();

    const QScopedPointer<Ui::TerminEditorSeite> m_ui;
    NamensListe* m_namen;
    Schreibschutz* m_schutz = nullptr;
    QByteArray m_stand; // the appointments as stored at the last load
    std::unique_ptr<MedienWiedergabe> m_eigeneWiedergabe;
    Tonwiedergabe* m_wiedergabe = nullptr;
    bool m_fuellen = false;
};
