#include "Phrasenliste.h"

#include <QFile>
#include <QSaveFile>

namespace {

QString bereinigt(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return text.trimmed();
}

} // namespace

Phrasenliste::Phrasenliste(QString pfad) : m_pfad(std::move(pfad)) {}

QStringList Phrasenliste::lesen() const
{
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList phrasen;
    const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n');
    for (const QString& zeile : zeilen) {
        const QString phrase = bereinigt(zeile);
        if (!phrase.isEmpty() && !phrasen.contains(phrase))
            phrasen.append(phrase);
    }
    return phrasen;
}

bool Phrasenliste::hinzufuegen(const QString& text)
{
    const QString phrase = bereinigt(text);
    QStringList phrasen = lesen();
    if (phrase.isEmpty() || phrasen.contains(phrase))
        return true;
    phrasen.append(phrase);
    return schreiben(phrasen);
}

bool Phrasenliste::schreiben(const QStringList& phrasen) const
{
    // A list cut off halfway would lose phrases: the old file stays until the new one is complete.
    QSaveFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const QString& phrase : phrasen) {
        const QString p = bereinigt(phrase);
        if (!p.isEmpty())
            datei.write(p.toUtf8() + '\n');
    }
    return datei.commit();
}
