#pragma once

#include "core/ui/Seite.h"

class QPlainTextEdit;

// "meine Notizen": a free text of this workstation, kept when the program ends.
class NotizenSeite : public Seite
{
    Q_OBJECT
public:
    explicit NotizenSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    void beenden() override;

private:
    QPlainTextEdit* m_notizen;
};
