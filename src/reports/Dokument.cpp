#include "Dokument.h"

#include <algorithm>

QChar* Dokument::anhaengen(qsizetype anzahl)
{
    const qsizetype anfang = m_text.size();
    if (anzahl <= 0)
        return m_text.data() + anfang;
    if (!m_laeufe.empty() && m_laeufe.back().format == format)
        m_laeufe.back().laenge += anzahl;
    else
        m_laeufe.push_back({anfang, anzahl, format});
    m_text.resize(anfang + anzahl);
    return m_text.data() + anfang;
}

void Dokument::schreiben(QStringView text)
{
    QChar* ziel = anhaengen(text.size());
    std::copy(text.begin(), text.end(), ziel);
}
