#pragma once

#include <QDialog>
#include <QScopedPointer>
#include <QStringList>

class Einstellungen;

namespace Ui {
class FreistellungsGrund;
}

// "Freistellungsgrund": the reason of a leave entry, chosen from fixed reasons, typed as another reason
// (offered again from the phrase list), or emptied.
class FreistellungsGrund : public QDialog
{
    Q_OBJECT
public:
    FreistellungsGrund(const QString& aktuell, const QStringList& phrasen, const Einstellungen& einstellungen,
                       QWidget* eltern = nullptr);
    ~FreistellungsGrund() override;

    // The reason chosen; valid after the dialog was accepted.
    QString grund() const { return m_grund; }
    // The other reason confirmed with "Ok", to be kept in the phrase list; empty otherwise.
    QString neuePhrase() const { return m_neuePhrase; }

private:
    void waehlen(const QString& grund);

    const QScopedPointer<Ui::FreistellungsGrund> m_ui;
    QString m_grund;
    QString m_neuePhrase;
};
