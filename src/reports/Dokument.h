#pragma once

#include <QString>

#include <vector>

// Formatted text as a sequence of runs, each with its attributes, written the way a rich text box is
// written: the attributes in force apply to the text written next. Line breaks are "\n".
class Dokument
{
public:
    struct Format
    {
        bool fett = false;
        bool kursiv = false;
        bool unterstrichen = false;
        int groesse = 8;  // points
        qint64 farbe = 0; // 0xBBGGRR, from 0x80000000 a colour of the system
        bool operator==(const Format&) const = default;
    };
    struct Lauf
    {
        QString text;
        Format format;
    };

    // The attributes for what is written next.
    Format format;

    void schreiben(const QString& text);
    void zeilenumbruch() { schreiben(QStringLiteral("\n")); }
    // Runs in order; neighbours with the same attributes are one run.
    const std::vector<Lauf>& laeufe() const { return m_laeufe; }
    // The text of all runs in order, without attributes.
    QString text() const;
    bool leer() const { return m_laeufe.empty(); }

private:
    std::vector<Lauf> m_laeufe;
};
