#pragma once

#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QTextDocumentFragment>

#include <functional>
#include <memory>
#include <optional>

class Dialoge;
class Dokument;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

// The printing layer. A printout is a set of pages (`Druckseiten`: what each page holds); `druck::ausgeben`
// is the loop that sends them to a printer or a PDF file; `Druckauftrag` is the way there that a command
// takes (print dialog, default printer, printer setup, preview, "Als PDF speichern").

// The pages of one printout.
class Druckseiten
{
public:
    virtual ~Druckseiten() = default;
    // Lays the printout out for `drucker`'s page; the number of pages (0: nothing to print).
    virtual int vorbereiten(QPrinter& drucker) = 0;
    // Draws page `seite` (from 0). The painter works in the printer's device pixels with the origin at the
    // top left of the printable area.
    virtual void zeichnen(QPainter& maler, int seite) = 0;
};

// A text document, paginated to the page: lines that do not fit continue on the next page; a block that
// asks for a page break before it starts a new page.
class Textseiten : public Druckseiten
{
public:
    explicit Textseiten(const QTextDocument& quelle);
    // Only `auswahl` when the printer was told to print the selection.
    void auswahlSetzen(const QTextDocumentFragment& auswahl) { m_auswahl = auswahl; }

    int vorbereiten(QPrinter& drucker) override;
    void zeichnen(QPainter& maler, int seite) override;

private:
    std::unique_ptr<QTextDocument> m_quelle;
    std::unique_ptr<QTextDocument> m_satz;
    std::optional<QTextDocumentFragment> m_auswahl;
    qreal m_seitenhoehe = 0;
};

// Pages drawn as a widget draws itself on screen (`QWidget::render`, at the printer's resolution): `fuellen`
// prepares the widget for page n before it is drawn. The sheet takes the orientation that fits the widget; the
// widget keeps its proportions: at `zoom` percent of its size on screen, or smaller where the page is smaller
// (`zoom` 0: as large as the page allows), centred across the page, without selection, focus frame or caret.
class Widgetseiten : public Druckseiten
{
public:
    Widgetseiten(QWidget& seite, int anzahl, std::function<void(int)> fuellen = {}, int zoom = 100);

    int vorbereiten(QPrinter& drucker) override;
    void zeichnen(QPainter& maler, int seite) override;

private:
    QPointer<QWidget> m_seite;
    int m_anzahl;
    std::function<void(int)> m_fuellen;
    int m_zoom;
    QRectF m_flaeche;
};

// A formatted text as printed lines (`Dokument`, "\f" a page break) in a text document; the face and size
// the document names no run for come from `grund`.
void dokumentSetzen(QTextDocument& ziel, const Dokument& dokument, const QFont& grund);

namespace druck {

struct Ergebnis
{
    enum Stand
    {
        Fertig,
        Abgebrochen, // a dialog was cancelled: nothing printed, nothing to say
        Fehlerhaft
    };
    Stand stand = Abgebrochen;
    QString fehler;
};

// The smallest margin of every printout, on each side.
inline constexpr qreal MindestRandMm = 10.0;

// The loop: every page of `seiten` onto `drucker` (its margins raised to MindestRandMm where smaller), each
// after the first on a new sheet. Fehlerhaft with the reason when the printer or the file cannot take them.
Ergebnis ausgeben(QPrinter& drucker, Druckseiten& seiten);

// "Druckauftrag fertig." or `fehlerKopf`, a line break and the reason; nothing for a cancelled one.
void melden(Dialoge& dialoge, const Ergebnis& ergebnis,
            const QString& fehlerKopf = QStringLiteral("Druckauftrag fehlerhaft"));

} // namespace druck

// The ways a printout takes to paper or into a PDF file. Without a printer on the machine (a fresh desktop, a
// container) every way ends in a PDF file the user chooses, never nowhere.
class Druckauftrag
{
public:
    // `name` names the print job and the PDF file offered.
    Druckauftrag(Dialoge& dialoge, const QString& name);
    ~Druckauftrag();
    Druckauftrag(const Druckauftrag&) = delete;
    Druckauftrag& operator=(const Druckauftrag&) = delete;

    // For presets before a way is taken (orientation, paper).
    QPrinter& drucker() { return *m_drucker; }

    // The print dialog, then the printer chosen there.
    druck::Ergebnis mitDialog(Druckseiten& seiten, bool auswahl = false);
    // The default printer without a dialog.
    druck::Ergebnis standard(Druckseiten& seiten);
    // The printer setup (paper, orientation), then the default printer.
    druck::Ergebnis nachEinrichtung(Druckseiten& seiten);
    // "Als PDF speichern": the file dialog, then the PDF.
    druck::Ergebnis alsPdf(Druckseiten& seiten);
    // The preview with its own print command.
    void vorschau(Druckseiten& seiten);

private:
    druck::Ergebnis inPdf(Druckseiten& seiten);

    Dialoge& m_dialoge;
    QString m_name;
    std::unique_ptr<QPrinter> m_drucker;
};
