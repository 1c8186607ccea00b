#pragma once

#include <QDialog>

#include <vector>

class Einstellungen;
class QLabel;

// "Berechtigungsstufen": what each rights level allows, the lines up to a level lit.
class InfoRecht : public QDialog
{
    Q_OBJECT
public:
    explicit InfoRecht(const Einstellungen& einstellungen, QWidget* eltern = nullptr);

    // Lights the lines of levels 1 up to `stufe`; a level of 0 or less leaves the dialog as it is.
    void Aktuell(int stufe);
    bool hell(int zeile) const;

private:
    std::vector<QLabel*> m_zeilen;
};
