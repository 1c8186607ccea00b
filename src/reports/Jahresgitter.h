#pragma once

#include "absences/Tageszaehlung.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The year grid of the evaluations as data: row 0 and column 0 are headers, rows 1 to 12 the months,
// columns 1 to 31 the days, column 32 a separator and column 33 the month sums. Behind every day cell
// lies its note. The widget that shows the grid only draws this.
class Jahresgitter
{
public:
    static constexpr int Zeilen = 13;
    static constexpr int Spalten = 34;
    static constexpr int Trennspalte = 32;
    static constexpr int Summenspalte = 33;

    // Colours as 0xBBGGRR; values from 0x80000000 name colours of the system, as the settings store them.
    static constexpr qint64 Weiss = 0xFFFFFF;
    static constexpr qint64 Hintergrund = 0x8000000C; // the area outside the cells
    static constexpr qint64 GrauerText = 0x80000011;
    static constexpr qint64 Ungesetzt = -1; // the header look of a fixed cell
    static const QString KollisionsText;
    // A day off inside an entry.
    static const QString ArbeitsfreiText;

    enum class Ausrichtung
    {
        Zentriert,
        Rechts
    };

    struct Zelle
    {
        QString text;
        qint64 farbe = Ungesetzt;
        Ausrichtung ausrichtung = Ausrichtung::Zentriert;
        bool fett = false;
    };

    // What a click on a day cell shows.
    struct Info
    {
        QString titel;
        QString text;
    };

    explicit Jahresgitter(int jahr);

    // Empties caption, texts and heading and lays out months, days, separator and sums for `jahr`.
    void GitterVorbereiten(int jahr);
    void NotizenLeeren();
    // Marks the day for one entry of a person evaluation: its colour and text, the collision colour on a
    // second entry, "¤" on a day off of `person`.
    void TagMarkieren(const QDate& datum, qint64 farbe, const QString& text, qint64 kollisionsfarbe,
                      const Tageszaehlung::Grundlage& person);
    // Adds `betrag` to the number of the day cell and appends `text` to its note.
    void TagAddieren(const QDate& datum, double betrag, const QString& text);
    // The same for day `tag` of month `monat` of the grid's year.
    void TagAddieren(int monat, int tag, double betrag, const QString& text);
    void NotizSetzen(const QDate& datum, const QString& text);
    // The note of a cell as the click shows it; nothing for an empty note or a cell outside the days.
    std::optional<Info> TagInfo(int monat, int tag) const;

    // Month sums of a person evaluation: the painted day cells.
    void SummenZaehlen();
    // Month sums of a request evaluation: every day cell with a text takes `farbe`; the numbers are
    // added, a holiday "F" counting 1.
    void SummenAddieren(qint64 farbe);

    const Zelle& zelle(int zeile, int spalte) const { return m_zellen[index(zeile, spalte)]; }
    Zelle& zelle(int zeile, int spalte) { return m_zellen[index(zeile, spalte)]; }
    const QString& notiz(int monat, int tag) const;
    int jahr() const { return m_jahr; }

    // The text above the note of a clicked cell: what the cells explain.
    QString ueberschrift;
    // The caption above the grid (txt_ÜbersichtFür).
    QString beschriftung;

private:
    static std::size_t index(int zeile, int spalte) { return static_cast<std::size_t>(zeile * Spalten + spalte); }
    Zelle& tagZelle(const QDate& datum) { return zelle(datum.month(), datum.day()); }
    QString& notizVon(const QDate& datum);

    std::array<Zelle, Zeilen * Spalten> m_zellen;
    // The number behind a cell text TagAddieren wrote: adding does not read it back from the text.
    struct Zahl
    {
        QString text;
        double wert = 0.0;
    };
    std::array<Zahl, Zeilen * Spalten> m_zahlen;
    // Rows 1 to 13, columns 1 to 34 as the notes are addressed; row 0 and column 0 stay unused.
    std::array<QString, (Zeilen + 1) * (Spalten + 1)> m_notizen;
    int m_jahr = 0;
};
