#pragma once

#include "core/ui/SeitenKontext.h"
#include "reports/Antragsformular.h"

#include <QDialog>
#include <QPoint>
#include <QScopedPointer>
#include <QTimer>

class Antragsformularseite;

namespace Ui {
class Druckvorlagen;
}

// "Vordrucke": the vacation request form, blank in n copies, for one person or once for every person, with
// the settings of section "Print". "Druckvorschau" shows the form page, on which everything can still be
// typed and ticked before it is printed.
class Druckvorlagen : public QDialog
{
    Q_OBJECT
public:
    // The modes of `OptionWahl`.
    enum Modus
    {
        Person = 0,
        AllePersonen = 1,
        Neutral = 2
    };
    static inline const QString HinweisText = QStringLiteral("klicken Sie hier um eine Text eingeben zu können");

    // `namen`: the persons of the database, as the name lists show them.
    Druckvorlagen(const SeitenKontext& kontext, const QStringList& namen, QWidget* eltern = nullptr);
    ~Druckvorlagen() override;

    int modus() const;
    bool vorschauZeigt() const;
    Antragsformularseite* seite() const { return m_seite; }

    // "Druckvorschau".
    void Vordruck();
    // "Drucken" (printer setup, then the default printer) or "Als PDF speichern".
    void Drucken(bool alsPdf = false);
    // Back to the settings panel.
    void Zurueck();
    // The hint timer: empties the rows that still show the hint.
    void HinweisAbgelaufen();

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void modusWaehlen(int modus);
    void haekchenAnwenden();
    Antragsformular::Optionen optionen() const;
    void AntragsformularFuellen(const QString& name);
    void groesseTwips(int breite, int hoehe);

    SeitenKontext m_k;
    const QScopedPointer<Ui::Druckvorlagen> m_ui;
    Antragsformularseite* m_seite;
    QTimer m_hinweis;
    QPoint m_position;
};
