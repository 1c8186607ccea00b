#include "Anzeige.h"

namespace Anzeige {

namespace {

// Other_Control covers C0, DEL and C1. With zeilenumbruchBleibt only '\n' is spared, so a tab or
// '\r' still becomes '?'.
QString ersetzen(const QString& text, bool zeilenumbruchBleibt)
{
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        if (c.category() == QChar::Other_Control && !(zeilenumbruchBleibt && c == u'\n'))
            c = u'?';
    }
    return ergebnis;
}

} // namespace

QString ohneSteuerzeichen(const QString& text)
{
    return ersetzen(text, false);
}

QString fuerTerminal(const QString& meldung)
{
    return ersetzen(meldung, true);
}

QString sichtbar(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            ergebnis += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            ergebnis += c;
    }
    return ergebnis;
}

QByteArray jsonOhneSteuerzeichen(const QByteArray& json)
{
    QByteArray ergebnis;
    ergebnis.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto b = static_cast<unsigned char>(json.at(i));
        if (b == 0x7f) {
            ergebnis += "\\u007f";
        } else if (b == 0xc2 && i + 1 < json.size() && static_cast<unsigned char>(json.at(i + 1)) >= 0x80 &&
                   static_cast<unsigned char>(json.at(i + 1)) <= 0x9f) {
            ergebnis += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(json.at(i + 1)), 16);
            ++i;
        } else {
            ergebnis += static_cast<char>(b);
        }
    }
    return ergebnis;
}

} // namespace Anzeige
