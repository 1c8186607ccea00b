#pragma once

#include "Antrag.h"
#include "Antragsart.h"
#include "Antragszeile.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct PersonDatensatz;

// The working copy of the 30 entries of one kind while a person is chosen on its page. Edits in the
// rows reach it only when the rows are written back (`schreiben`, `blaettern`), and it reaches the
// file only through Antraege::Speichern.
//
// Paging: at the scroll offset o (0 .. art().hoechsterOffset()) row r shows entry o + r, captioned
// "Nr. " and o + r + 1. Offsets outside that range are taken as its nearest end.
class Antragsliste
{
public:
    static constexpr int Anzahl = Antragsart::Anzahl;

    explicit Antragsliste(const Antragsart& art = Antragsart::urlaub());
    // The stored entries of the kind: a date of the year 1800 becomes an empty field, texts are trimmed,
    // any flag byte but 0 is set.
    static Antragsliste ausSatz(const Antragsart& art, const PersonDatensatz& person);

    const Antragsart& art() const { return *m_art; }
    const std::array<Antrag, Anzahl>& eintraege() const { return m_eintraege; }
    const Antrag& operator[](int i) const { return m_eintraege[static_cast<std::size_t>(i)]; }
    Antrag& operator[](int i) { return m_eintraege[static_cast<std::size_t>(i)]; }

    int offsetBegrenzen(int offset) const;
    // "Nr. 25" for the row that shows entry 24.
    QString zeilennummer(int offset, int zeile) const;
    QStringList zeilennummern(int offset) const;
    // "Lese": the rows at `offset`, art().zeilen of them.
    std::vector<Antragszeile> lesen(int offset) const;
    // "Schreibe": the rows back into the entries they show at `offset`. An empty day field is 0, as is
    // one that reads as no number.
    void schreiben(int offset, const std::vector<Antragszeile>& zeilen);
    // Paging: writes the rows back at the old offset and gives the rows at the new one. Paging alone
    // never marks the page as changed: the lamp keeps its colour.
    std::vector<Antragszeile> blaettern(int alterOffset, const std::vector<Antragszeile>& zeilen, int neuerOffset);

    // "nur Reinigen", one pass over entries 0 to 28: from the first entry without dates on, each takes
    // its successor's six values and the successor is emptied, so the first gap closes and entry 29
    // becomes empty. Days, text and flags of an entry without dates are lost.
    void reinigen();
    // "Sortieren": the entries with a start date in the order of their start (equal starts keep their
    // order) from entry 0 on; every other entry is empty afterwards, entries without a start are dropped.
    // (The cleaning pass the page runs first does not change this result.)
    void sortieren();

    // The first entry whose start is empty (a free slot of the file's lists); -1 when all are taken.
    int ersterFreierEintrag() const;

    static Antragszeile alsZeile(const Antrag& antrag);
    static Antrag ausZeile(const Antragszeile& zeile);
    // "dd.MM.yyyy", empty for a null date or one of 1800; back again (not a date: null).
    static QString datumAlsText(const QDate& tag);
    static QDate datumAusText(const QString& text);
    // Days as the fields show them: "2,5", empty for 0.
    static QString tageAlsText(double tage);
    // Decimal comma or point; nullopt when the text is no number. An empty text is 0.
    static std::optional<double> tageAusText(const QString& text);

    bool operator==(const Antragsliste& andere) const
    {
        return m_art == andere.m_art && m_eintraege == andere.m_eintraege;
    }

private:
    const Antragsart* m_art;
    std::array<Antrag, Anzahl> m_eintraege;
};
