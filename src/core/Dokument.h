#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Formatted text as a sequence of runs, each with its attributes, written the way a rich text box or a
// printer is written: the attributes in force apply to the text written next. Line breaks are "\n", a page
// break is "\f" (printouts only). The text is kept in one piece; a run is a stretch of it.
class Dokument
{
public:
    // The face of a run; the faces a printout names, kept as a number so that a format stays a plain value.
    enum class Schrift : quint8
    {
        Standard, // the face of whatever shows or prints it
        Arial,
        CourierNew
    };
    struct Format
    {
        bool fett = false;
        bool kursiv = false;
        bool unterstrichen = false;
        int groesse = 8;  // points
        qint64 farbe = 0; // 0xBBGGRR, from 0x80000000 a colour of the system
        Schrift schrift = Schrift::Standard;
        bool operator==(const Format&) const = default;
    };
    struct Lauf
    {
        qsizetype anfang;
        qsizetype laenge;
        Format format;
    };

    // The attributes for what is written next.
    Format format;

    void schreiben(QStringView text);
    void zeilenumbruch() { schreiben(u"\n"); }
    // One printed line: the text and the move to the next line.
    void zeile(QStringView text)
    {
        schreiben(text);
        zeilenumbruch();
    }
    void seitenumbruch() { schreiben(u"\f"); }
    // Room for `anzahl` characters written next, to be filled by the caller.
    QChar* anhaengen(qsizetype anzahl);
    void reservieren(qsizetype zeichen);

    // Runs in order; neighbours with the same attributes are one run.
    const std::vector<Lauf>& laeufe() const { return m_laeufe; }
    QStringView text(const Lauf& lauf) const { return QStringView(m_text).mid(lauf.anfang, lauf.laenge); }
    // The text of all runs in order, without attributes.
    QString text() const { return m_text.left(m_laenge); }
    bool leer() const { return m_laeufe.empty(); }

private:
    // Room beyond m_laenge is kept for what comes next: a long document grows in few steps.
    QString m_text;
    qsizetype m_laenge = 0;
    std::vector<Lauf> m_laeufe;
};
