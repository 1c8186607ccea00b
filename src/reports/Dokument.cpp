#include "Dokument.h"

void Dokument::schreiben(const QString& text)
{
    if (text.isEmpty())
        return;
    if (!m_laeufe.empty() && m_laeufe.back().format == format)
        m_laeufe.back().text += text;
    else
        m_laeufe.push_back({text, format});
}

QString Dokument::text() const
{
    qsizetype laenge = 0;
    for (const Lauf& l : m_laeufe)
        laenge += l.text.size();
    QString alles;
    alles.reserve(laenge);
    for (const Lauf& l : m_laeufe)
        alles += l.text;
    return alles;
}
