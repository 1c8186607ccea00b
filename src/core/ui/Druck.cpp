#include "Druck.h"

#include "Dialoge.h"
#include "Farben.h"
#include "core/Dokument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>
#include <vector>

Textseiten::Textseiten(const QTextDocument& quelle) : m_quelle(quelle.clone()) {}

int Textseiten::vorbereiten(QPrinter& drucker)
{
    if (m_auswahl && drucker.printRange() == QPrinter::Selection) {
        m_satz = std::make_unique<QTextDocument>();
        m_satz->setDefaultFont(m_quelle->defaultFont());
        QTextCursor(m_satz.get()).insertFragment(*m_auswahl);
    } else {
        m_satz.reset(m_quelle->clone());
    }
    // Points resolve at the printer's resolution; the page is the printable area.
    m_satz->documentLayout()->setPaintDevice(&drucker);
    m_satz->setDocumentMargin(0);
    const QSizeF seite = drucker.pageRect(QPrinter::DevicePixel).size();
    m_satz->setPageSize(seite);
    m_seitenhoehe = seite.height();
    return m_satz->pageCount();
}

void Textseiten::zeichnen(QPainter& maler, int seite)
{
    const QRectF flaeche(0, seite * m_seitenhoehe, m_satz->pageSize().width(), m_seitenhoehe);
    maler.save();
    maler.translate(0, -flaeche.top());
    maler.setClipRect(flaeche);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = flaeche;
    kontext.palette.setColor(QPalette::Text, Qt::black);
    m_satz->documentLayout()->draw(&maler, kontext);
    maler.restore();
}

Widgetseiten::Widgetseiten(QWidget& seite, int anzahl, std::function<void(int)> fuellen, int zoom)
    : m_seite(&seite), m_anzahl(anzahl), m_fuellen(std::move(fuellen)), m_zoom(zoom)
{
}

int Widgetseiten::vorbereiten(QPrinter& drucker)
{
    // A fixed page uses the sheet in the orientation that fits it: a portrait form on a landscape sheet
    // would fill only its left half.
    if (m_seite)
        drucker.setPageOrientation(m_seite->width() > m_seite->height() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    // A widget's fonts are in points; played on the printer they would resolve at its resolution while the
    // page is scaled up from the screen's, and come out that many times too large. At the widget's own
    // resolution both agree; text and lines stay vectors, so nothing is lost.
    if (m_seite)
        drucker.setResolution(m_seite->logicalDpiY());
    m_flaeche = QRectF(QPointF(0, 0), drucker.pageRect(QPrinter::DevicePixel).size());
    return m_seite ? m_anzahl : 0;
}

void Widgetseiten::zeichnen(QPainter& maler, int seite)
{
    if (!m_seite)
        return;
    if (m_fuellen)
        m_fuellen(seite);
    QWidget& w = *m_seite;
    w.ensurePolished();
    const qreal breite = std::max(1, w.width());
    const qreal hoehe = std::max(1, w.height());
    // The size on screen in inches, at the zoom asked for, unless the page is smaller.
    const qreal natuerlich = qreal(maler.device()->logicalDpiX()) / w.logicalDpiX() * m_zoom / 100.0;
    const qreal passend = std::min(m_flaeche.width() / breite, m_flaeche.height() / hoehe);
    const qreal faktor = m_zoom > 0 ? std::min(natuerlich, passend) : passend;
    // Straight onto a printer QWidget::render paints the page into a pixmap and prints that picture of it;
    // recorded as a QPicture first, text stays text and lines stay lines at the printer's resolution.
    QPicture bild;
    {
        // Paper shows what is written, not how it is being edited: no selection, focus frame or caret.
        QPointer<QWidget> fokus = w.focusWidget();
        if (fokus && !w.isAncestorOf(fokus))
            fokus = nullptr;
        if (fokus)
            fokus->clearFocus();
        std::vector<std::pair<QPointer<QLineEdit>, std::pair<int, int>>> auswahlen;
        for (QLineEdit* feld : w.findChildren<QLineEdit*>()) {
            if (feld->hasSelectedText()) {
                auswahlen.push_back({feld, {feld->selectionStart(), feld->selectionLength()}});
                feld->deselect();
            }
        }
        QPainter aufnahme(&bild);
        w.render(&aufnahme, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        aufnahme.end();
        for (const auto& [feld, auswahl] : auswahlen) {
            if (feld)
                feld->setSelection(auswahl.first, auswahl.second);
        }
        if (fokus)
            fokus->setFocus();
    }
    maler.save();
    // Centred across the sheet.
    maler.translate(std::max(0.0, (m_flaeche.width() - breite * faktor) / 2), 0);
    maler.scale(faktor, faktor);
    // What the widget paints beyond its own edges stays off the paper's margins.
    maler.setClipRect(QRectF(0, 0, breite, hoehe), Qt::IntersectClip);
    maler.drawPicture(QPointF(0, 0), bild);
    maler.restore();
}

void dokumentSetzen(QTextDocument& ziel, const Dokument& dokument, const QFont& grund)
{
    ziel.clear();
    ziel.setDefaultFont(grund);
    QTextCursor cursor(&ziel);
    cursor.beginEditBlock();
    for (const Dokument::Lauf& lauf : dokument.laeufe()) {
        QTextCharFormat f;
        if (lauf.format.schrift == Dokument::Schrift::Standard) {
            f.setFontFamilies(grund.families().isEmpty() ? QStringList{grund.family()} : grund.families());
            f.setFontFixedPitch(grund.fixedPitch());
            f.setFontStyleHint(grund.styleHint());
        } else {
            const bool fest = lauf.format.schrift == Dokument::Schrift::CourierNew;
            f.setFontFamilies({fest ? QStringLiteral("Courier New") : QStringLiteral("Arial")});
            f.setFontFixedPitch(fest);
            f.setFontStyleHint(fest ? QFont::TypeWriter : QFont::SansSerif);
        }
        f.setFontPointSize(std::max(1, lauf.format.groesse));
        f.setFontWeight(lauf.format.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(lauf.format.kursiv);
        f.setFontUnderline(lauf.format.unterstrichen);
        f.setForeground(farben::ausWert(lauf.format.farbe, QPalette()));
        const QStringView text = dokument.text(lauf);
        qsizetype anfang = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\n' && text[i] != u'\f')
                continue;
            if (i > anfang)
                cursor.insertText(text.mid(anfang, i - anfang).toString(), f);
            anfang = i + 1;
            if (i == text.size())
                break;
            // Each line gets a plain block of its own; only the line after a page break asks for a new page.
            if (text[i] == u'\n') {
                cursor.insertBlock(QTextBlockFormat(), f);
                continue;
            }
            if (!cursor.block().text().isEmpty())
                cursor.insertBlock(QTextBlockFormat(), f);
            QTextBlockFormat absatz;
            absatz.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(absatz);
        }
    }
    cursor.endEditBlock();
}

namespace druck {

Ergebnis ausgeben(QPrinter& drucker, Druckseiten& seiten)
{
    // The printer's page layout, with margins of at least 10 mm: a PDF would otherwise start 3.6 mm from the
    // edge, and a printer's smallest margins are no place for text.
    const QMarginsF rand = drucker.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF mindestens(std::max(rand.left(), MindestRandMm), std::max(rand.top(), MindestRandMm),
                               std::max(rand.right(), MindestRandMm), std::max(rand.bottom(), MindestRandMm));
    if (mindestens != rand)
        drucker.setPageMargins(mindestens, QPageLayout::Millimeter);
    const int anzahl = seiten.vorbereiten(drucker);
    if (anzahl <= 0)
        return {Ergebnis::Fehlerhaft, QStringLiteral("Es gibt nichts zu drucken.")};
    QPainter maler;
    if (!maler.begin(&drucker)) {
        if (drucker.outputFormat() == QPrinter::PdfFormat)
            return {Ergebnis::Fehlerhaft,
                    QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(drucker.outputFileName())};
        return {Ergebnis::Fehlerhaft,
                QStringLiteral("Der Drucker \"%1\" nimmt den Auftrag nicht an.").arg(drucker.printerName())};
    }
    QString fehler;
    for (int i = 0; i < anzahl; ++i) {
        // A sheet that cannot be started is reported at the end; the other pages still go out.
        if (i > 0 && !drucker.newPage())
            fehler = QStringLiteral("Seite %1 konnte nicht begonnen werden.").arg(i + 1);
        seiten.zeichnen(maler, i);
    }
    if (!maler.end() || drucker.printerState() == QPrinter::Error)
        fehler = QStringLiteral("Der Drucker meldet einen Fehler.");
    if (!fehler.isEmpty())
        return {Ergebnis::Fehlerhaft, fehler};
    return {Ergebnis::Fertig, {}};
}

void melden(Dialoge& dialoge, const Ergebnis& ergebnis, const QString& fehlerKopf)
{
    if (ergebnis.stand == Ergebnis::Fertig)
        dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Druckauftrag fertig."));
    else if (ergebnis.stand == Ergebnis::Fehlerhaft)
        dialoge.meldung(Dialoge::Symbol::Fehler, {}, fehlerKopf + u'\n' + ergebnis.fehler);
}

} // namespace druck

namespace {

// The name as a file name: no folder separators or characters that file systems refuse.
QString dateiname(const QString& name)
{
    QString s = name.trimmed();
    for (QChar& c : s) {
        if (QStringView(u"/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return (s.isEmpty() ? QStringLiteral("TAVINOR") : s) + QStringLiteral(".pdf");
}

} // namespace

Druckauftrag::Druckauftrag(Dialoge& dialoge, const QString& name)
    : m_dialoge(dialoge), m_name(name), m_drucker(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_drucker->setDocName(name);
    m_drucker->setPageSize(QPageSize(QPageSize::A4));
    m_drucker->setFullPage(false);
}

Druckauftrag::~Druckauftrag() = default;

druck::Ergebnis Druckauftrag::mitDialog(Druckseiten& seiten, bool auswahl)
{
    // Without a printer the dialog offers the PDF file only, already named.
    if (!m_dialoge.druckerVorhanden()) {
        m_drucker->setOutputFormat(QPrinter::PdfFormat);
        m_drucker->setOutputFileName(QDir::home().filePath(dateiname(m_name)));
    }
    if (!m_dialoge.drucken(*m_drucker, auswahl))
        return {};
    return druck::ausgeben(*m_drucker, seiten);
}

druck::Ergebnis Druckauftrag::standard(Druckseiten& seiten)
{
    if (!m_dialoge.druckerVorhanden())
        return inPdf(seiten);
    m_dialoge.standardDrucker(*m_drucker);
    return druck::ausgeben(*m_drucker, seiten);
}

druck::Ergebnis Druckauftrag::nachEinrichtung(Druckseiten& seiten)
{
    const bool drucker = m_dialoge.druckerVorhanden();
    if (drucker) {
        // The default printer first: choosing it resets paper and orientation.
        const QPageLayout vorgabe = m_drucker->pageLayout();
        m_dialoge.standardDrucker(*m_drucker);
        m_drucker->setPageLayout(vorgabe);
    } else {
        m_drucker->setOutputFormat(QPrinter::PdfFormat);
    }
    if (!m_dialoge.druckEinrichten(*m_drucker))
        return {};
    return drucker ? druck::ausgeben(*m_drucker, seiten) : inPdf(seiten);
}

druck::Ergebnis Druckauftrag::alsPdf(Druckseiten& seiten)
{
    return inPdf(seiten);
}

druck::Ergebnis Druckauftrag::inPdf(Druckseiten& seiten)
{
    const QString datei =
        m_dialoge.dateiSpeichern(QStringLiteral("Als PDF speichern"), QDir::home().filePath(dateiname(m_name)),
                                 QStringLiteral("PDF-Dokumente|*.pdf"), QStringLiteral("pdf"));
    if (datei.isEmpty())
        return {};
    m_drucker->setOutputFormat(QPrinter::PdfFormat);
    m_drucker->setOutputFileName(datei);
    return druck::ausgeben(*m_drucker, seiten);
}

void Druckauftrag::vorschau(Druckseiten& seiten)
{
    m_dialoge.druckVorschau(*m_drucker, [&seiten](QPrinter* drucker) { druck::ausgeben(*drucker, seiten); });
}
