#include "Jahresgitter.h"

#include "Auswertung.h"

#include <QLocale>

const QString Jahresgitter::KollisionsText =
    QStringLiteral("Kollision, bei diesem Datum wurden zwei oder mehrere Einträge vorgenommen. Konrollieren Sie die "
                   "Eingaben und korrigieren sie diese.");
const QString Jahresgitter::ArbeitsfreiText = QStringLiteral("¤");

Jahresgitter::Jahresgitter(int jahr)
{
    GitterVorbereiten(jahr);
}

void Jahresgitter::GitterVorbereiten(int jahr)
{
    m_jahr = jahr;
    beschriftung.clear();
    ueberschrift.clear();
    m_zellen.fill(Zelle{});
    for (int m = 1; m <= 12; ++m) {
        for (int t = 1; t <= 31; ++t)
            zelle(m, t).farbe = Weiss;
        Zelle& name = zelle(m, 0);
        name.text = Auswertung::Monatsname(m) + u' ';
        name.ausrichtung = Ausrichtung::Rechts;
    }
    for (int t = 1; t <= 31; ++t)
        zelle(0, t).text = QString::number(t);
    zelle(0, Summenspalte).text = QStringLiteral("Summe");
    for (int z = 0; z < Zeilen; ++z) {
        zelle(z, Summenspalte).farbe = Hintergrund;
        zelle(z, Trennspalte).farbe = GrauerText;
    }
    // Days the month does not have look like the area outside the grid.
    for (int m = 1; m <= 12; ++m) {
        for (int t = QDate(jahr, m, 1).daysInMonth() + 1; t <= 31; ++t)
            zelle(m, t).farbe = Hintergrund;
    }
}

void Jahresgitter::NotizenLeeren()
{
    for (QString& n : m_notizen)
        n.clear();
}

QString& Jahresgitter::notizVon(const QDate& datum)
{
    return m_notizen[static_cast<std::size_t>(datum.month() * (Spalten + 1) + datum.day())];
}

const QString& Jahresgitter::notiz(int monat, int tag) const
{
    static const QString leer;
    if (monat < 1 || monat > Zeilen || tag < 1 || tag > Spalten)
        return leer;
    return m_notizen[static_cast<std::size_t>(monat * (Spalten + 1) + tag)];
}

void Jahresgitter::TagMarkieren(const QDate& datum, qint64 farbe, const QString& text, qint64 kollisionsfarbe,
                                const Tageszaehlung::Grundlage& person)
{
    Zelle& z = tagZelle(datum);
    // An earlier entry painted this day already.
    if (z.farbe != Weiss && z.farbe != Ungesetzt) {
        z.farbe = kollisionsfarbe;
        notizVon(datum) = KollisionsText;
        return;
    }
    if (Tageszaehlung::IstArbeitsfrei(Tageszaehlung::wochentag(datum), person)) {
        z.text = ArbeitsfreiText;
        return;
    }
    z.farbe = farbe;
    notizVon(datum) += u'\r' + text.trimmed();
}

void Jahresgitter::TagAddieren(const QDate& datum, double betrag, const QString& text)
{
    TagAddieren(datum.month(), datum.day(), betrag, text);
}

void Jahresgitter::TagAddieren(int monat, int tag, double betrag, const QString& text)
{
    Zelle& z = zelle(monat, tag);
    if (!text.isEmpty()) {
        QString& n = m_notizen[static_cast<std::size_t>(monat * (Spalten + 1) + tag)];
        n += text;
        n += u'\r';
    }
    Zahl& zahl = m_zahlen[index(monat, tag)];
    double bisher = 0.0;
    if (!z.text.isEmpty())
        bisher = z.text == zahl.text ? zahl.wert : QString(z.text).replace(u',', u'.').toDouble();
    zahl.wert = bisher + betrag;
    z.text = Auswertung::Zahl(zahl.wert);
    zahl.text = z.text;
}

void Jahresgitter::NotizSetzen(const QDate& datum, const QString& text)
{
    notizVon(datum) = text;
}

std::optional<Jahresgitter::Info> Jahresgitter::TagInfo(int monat, int tag) const
{
    if (monat < 1 || monat > 12 || tag < 1 || tag > Spalten)
        return std::nullopt;
    const QString& n = notiz(monat, tag);
    if (n.isEmpty())
        return std::nullopt;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    return Info{deutsch.toString(QDate(m_jahr, monat, tag), QLocale::LongFormat), ueberschrift + u'\r' + n};
}

void Jahresgitter::SummenZaehlen()
{
    for (int m = 1; m <= 12; ++m) {
        int anzahl = 0;
        for (int t = 1; t <= 31; ++t) {
            const qint64 f = zelle(m, t).farbe;
            if (f != Weiss && f != Hintergrund)
                ++anzahl;
        }
        zelle(m, Summenspalte).text = QString::number(anzahl);
    }
}

void Jahresgitter::SummenAddieren(qint64 farbe)
{
    for (int m = 1; m <= 12; ++m) {
        double summe = 0.0;
        for (int t = 1; t <= 31; ++t) {
            Zelle& z = zelle(m, t);
            if (z.text.isEmpty())
                continue;
            z.farbe = farbe;
            summe += z.text == QStringLiteral("F") ? 1.0 : QString(z.text).replace(u',', u'.').toDouble();
        }
        zelle(m, Summenspalte).text = Auswertung::Zahl(summe);
    }
}
