/*
 * Converts between a person record, the 30-entry working copy and the text rows of the page.
 * ausSatz fills the copy from the record's field arrays, which the kind selects through its member
 * pointers. lesen and schreiben move a window of art().zeilen entries to and from text rows, and
 * blaettern combines both for paging. Dates and day counts pass through text: dates as dd.MM.yyyy,
 * days with either decimal mark. Empty text and the file's empty date both become a null date or
 * 0.
 */
#include "Antragsliste.h"

#include "Tageszaehlung.h"

#include "core/Kodierung.h"
#include "core/PersonDatensatz.h"

#include <QLocale>

#include <algorithm>

namespace {

const QString Datumsform = QStringLiteral("dd.MM.yyyy");

} // namespace

Antragsliste::Antragsliste(const Antragsart& art) : m_art(&art) {}

Antragsliste Antragsliste::ausSatz(const Antragsart& art, const PersonDatensatz& person)
{
    Antragsliste liste(art);
    for (std::size_t i = 0; i < Anzahl; ++i) {
        Antrag& a = liste.m_eintraege[i];
        const QDateTime& von = (person.*art.von)[i];
        const QDateTime& bis = (person.*art.bis)[i];
        a.von = kodierung::istLeer(von) ? QDate() : von.date();
        a.bis = kodierung::istLeer(bis) ? QDate() : bis.date();
        a.tage = kodierung::dezimal((person.*art.tage)[i]);
        a.text = kodierung::trimmen((person.*art.text)[i]);
        a.genehmigt = (person.*art.genehmigt)[i] != 0;
        a.quittiert = (person.*art.quittiert)[i] != 0;
    }
    return liste;
}

int Antragsliste::offsetBegrenzen(int offset) const
{
    // For vacation the highest offset is 30 - 10 = 20, so an offset of 25 becomes 20 and -3
    // becomes 0.
    return std::clamp(offset, 0, m_art->hoechsterOffset());
}

QString Antragsliste::zeilennummer(int offset, int zeile) const
{
    return QStringLiteral("Nr. %1").arg(offsetBegrenzen(offset) + zeile + 1);
}

QStringList Antragsliste::zeilennummern(int offset) const
{
    QStringList liste;
    for (int r = 0; r < m_art->zeilen; ++r)
        liste.append(zeilennummer(offset, r));
    return liste;
}

std::vector<Antragszeile> Antragsliste::lesen(int offset) const
{
    const int o = offsetBegrenzen(offset);
    std::vector<Antragszeile> zeilen;
    for (int r = 0; r < m_art->zeilen; ++r)
        zeilen.push_back(alsZeile((*this)[o + r]));
    return zeilen;
}

void Antragsliste::schreiben(int offset, const std::vector<Antragszeile>& zeilen)
{
    const int o = offsetBegrenzen(offset);
    // Extra rows are ignored, and when fewer rows arrive, the entries they would cover stay
    // untouched.
    const int anzahl = std::min(static_cast<int>(zeilen.size()), m_art->zeilen);
    for (int r = 0; r < anzahl; ++r)
        (*this)[o + r] = ausZeile(zeilen[static_cast<std::size_t>(r)]);
}

std::vector<Antragszeile> Antragsliste::blaettern(int alterOffset, const std::vector<Antragszeile>& zeilen,
                                                  int neuerOffset)
{
    // Writing first keeps the edits made at the old offset before the rows for the new one are
    // read from the copy.
    schreiben(alterOffset, zeilen);
    return lesen(neuerOffset);
}

void Antragsliste::reinigen()
{
    // A single pass closes only one gap: [empty, empty, A, B] becomes [empty, A, B, empty],
    // because the first step copies an empty entry forward.
    for (std::size_t i = 0; i + 1 < Anzahl; ++i) {
        if (m_eintraege[i].leer()) {
            m_eintraege[i] = m_eintraege[i + 1];
            m_eintraege[i + 1] = Antrag();
        }
    }
}

void Antragsliste::sortieren()
{
    std::vector<Antrag> mitBeginn;
    for (const Antrag& a : m_eintraege) {
        // Unlike reinigen, which tests both dates, this drops an entry that has an end but no
        // start.
        if (!a.von.isNull())
            mitBeginn.push_back(a);
    }
    std::stable_sort(mitBeginn.begin(), mitBeginn.end(),
                     [](const Antrag& a, const Antrag& b) { return a.von < b.von; });
    m_eintraege.fill(Antrag());
    // stable_sort keeps equal starts in their previous order; the rest of the array was filled
    // with empty entries just before.
    std::copy(mitBeginn.begin(), mitBeginn.end(), m_eintraege.begin());
}

int Antragsliste::ersterFreierEintrag() const
{
    for (int i = 0; i < Anzahl; ++i) {
        if ((*this)[i].von.isNull())
            return i;
    }
    return -1;
}

Antragszeile Antragsliste::alsZeile(const Antrag& antrag)
{
    return {datumAlsText(antrag.von), datumAlsText(antrag.bis), tageAlsText(antrag.tage), antrag.text,
            antrag.genehmigt,         antrag.quittiert};
}

Antrag Antragsliste::ausZeile(const Antragszeile& zeile)
{
    return {datumAusText(zeile.von),        datumAusText(zeile.bis), tageAusText(zeile.tage).value_or(0.0),
            kodierung::trimmen(zeile.text), zeile.genehmigt,         zeile.quittiert};
}

QString Antragsliste::datumAlsText(const QDate& tag)
{
    return kodierung::istLeer(tag) ? QString() : tag.toString(Datumsform);
}

QDate Antragsliste::datumAusText(const QString& text)
{
    const QDate tag = QDate::fromString(text.trimmed(), Datumsform);
    return kodierung::istLeer(tag) ? QDate() : tag;
}

QString Antragsliste::tageAlsText(double tage)
{
    return tage == 0.0 ? QString() : Tageszaehlung::alsText(tage);
}

std::optional<double> Antragsliste::tageAusText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    // Parsing in the C locale after turning a comma into a point reads "2,5" and "2.5" alike as
    // 2.5, whatever the system locale; infinity and NaN count as no number.
    const double wert = QLocale::c().toDouble(QString(t).replace(u',', u'.'), &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}
