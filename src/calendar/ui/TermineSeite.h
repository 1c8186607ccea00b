#pragma once

#include "core/ui/Seite.h"

class QComboBox;

// "Termine": the coming appointments and how many days ahead they are announced.
class TermineSeite : public Seite
{
    Q_OBJECT
public:
    explicit TermineSeite(const SeitenKontext& kontext, QWidget* eltern = nullptr);
    void beenden() override;

private:
    QComboBox* m_tageVor;
};
