#pragma once

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

// What a printout put into a PDF file, read back with poppler's tools.
namespace pdftext {

inline bool vorhanden()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The text as laid out on the pages; pages are separated by a form feed.
inline QString text(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages' texts; the empty rest after the last form feed is dropped.
inline QStringList seiten(const QString& pdf)
{
    QStringList s = text(pdf).split(u'\f');
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

// The non-blank lines, trimmed.
inline QStringList zeilen(const QString& text)
{
    QStringList ergebnis;
    for (const QString& z : text.split(u'\n')) {
        if (!z.trimmed().isEmpty())
            ergebnis << z.trimmed();
    }
    return ergebnis;
}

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
