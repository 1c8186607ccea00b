#include "Anzeige.h"

namespace Anzeige {

namespace {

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

} // namespace Anzeige
