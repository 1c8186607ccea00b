#include "Dokument.h"

#include <algorithm>

void Dokument::reservieren(qsizetype zeichen)
{
    if (zeichen > m_text.size())
        m_text.resize(zeichen);
}

QChar* Dokument::anhaengen(qsizetype anzahl)
{
    const qsizetype anfang = m_laenge;
    if (anzahl <= 0)
        return m_text.data() + anfang;
    if (!m_laeufe.empty() && m_laeufe.back().format == format)
        m_laeufe.back().laenge += anzahl;
    else
        m_laeufe.push_back({anfang, anzahl, format});
    m_laenge += anzahl;
    if (m_laenge > m_text.size())
        m_text.resize(std::max(m_laenge, 2 * m_text.size()));
    return m_text.data() + anfang;
}

void Dokument::schreiben(QStringView text)
{
    QChar* ziel = anhaengen(text.size());
    std::copy(text.begin(), text.end(), ziel);
}
