#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

// What a printout put onto a PDF page, as poppler's pdftoppm paints it (Qt Gui).
namespace pdftext {

// Page `seite` (from 1) as pdftoppm paints it at `dpi` dots per inch; a null image without pdftoppm.
inline QImage bild(const QString& pdf, int seite = 1, int dpi = 30)
{
    QTemporaryDir ordner;
    const QString stamm = ordner.filePath(QStringLiteral("seite"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(seite), QStringLiteral("-l"), QString::number(seite),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stamm});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QImage(stamm + QStringLiteral(".png"));
}

// Where anything but white was painted.
inline QRect tinte(const QImage& bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (QColor(bild.pixel(x, y)).lightness() < 245)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Pixels in the blue of a text selection (white text on a highlight), which no printout of ours contains.
inline int auswahlBlau(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c(bild.pixel(x, y));
            n += c.blue() > 150 && c.blue() - c.red() > 90 ? 1 : 0;
        }
    }
    return n;
}

} // namespace pdftext
