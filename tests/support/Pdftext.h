#pragma once

#include <QProcess>
#include <QStandardPaths>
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

} // namespace pdftext
