#include "Kodierung.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kodierung {

namespace {

// Windows-1252 0x80..0x9F. The five bytes it leaves undefined decode to the C1 characters of the same number,
// as the WHATWG encoding standard maps them, so that every stored byte survives a save.
constexpr std::array<char16_t, 32> Cp1252Hoch = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char zeichenKodieren(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (std::size_t i = 0; i < Cp1252Hoch.size(); ++i) {
        if (Cp1252Hoch[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Every byte's character, so that decoding needs no branch per byte.
constexpr std::array<char16_t, 256> Cp1252 = [] {
    std::array<char16_t, 256> tabelle{};
    for (std::size_t b = 0; b < tabelle.size(); ++b)
        tabelle[b] = b >= 0x80 && b < 0xA0 ? Cp1252Hoch[b - 0x80] : static_cast<char16_t>(b);
    return tabelle;
}();

const QDate OleBasis(1899, 12, 30);

} // namespace

QString textDekodieren(const char* daten, int laenge)
{
    QString text;
    textDekodieren(daten, laenge, text);
    return text;
}

void textDekodieren(const char* daten, int laenge, QString& ziel)
{
    // Written straight into the buffer: every name of every record passes here.
    ziel.resize(laenge);
    textDekodieren(daten, laenge, ziel.data());
}

void textDekodieren(const char* daten, int laenge, QChar* ziel)
{
    for (int i = 0; i < laenge; ++i)
        ziel[i] = QChar(Cp1252[static_cast<unsigned char>(daten[i])]);
}

QByteArray textKodieren(const QString& text, int breite)
{
    QByteArray bytes(breite, ' ');
    int ziel = 0;
    for (qsizetype i = 0; i < text.size() && ziel < breite; ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one character, so it becomes one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes[ziel++] = '?';
            ++i;
            continue;
        }
        bytes[ziel++] = zeichenKodieren(c);
    }
    return bytes;
}

QStringView ohneRand(QStringView text)
{
    auto istRand = [](QChar c) { return c == u' ' || c == QChar(0); };
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && istRand(text.at(anfang)))
        ++anfang;
    while (ende > anfang && istRand(text.at(ende - 1)))
        --ende;
    return text.sliced(anfang, ende - anfang);
}

QString trimmen(const QString& text)
{
    const QStringView kern = ohneRand(text);
    // The whole text shares its buffer instead of copying it.
    return kern.size() == text.size() ? text : kern.toString();
}

QString textWieGespeichert(const QString& text, int breite)
{
    const QByteArray bytes = textKodieren(text, breite);
    return trimmen(textDekodieren(bytes.constData(), breite));
}

QDateTime datum(const QDate& tag, const QTime& zeit)
{
    return QDateTime(tag, zeit, Qt::UTC);
}

QDateTime datum(int jahr, int monat, int tag, int stunde, int minute, int sekunde)
{
    return datum(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde));
}

QDateTime leeresDatum()
{
    return datum(1800, 1, 1);
}

bool istLeer(const QDateTime& d)
{
    return !d.isValid() || istLeer(d.date());
}

bool istLeer(const QDate& tag)
{
    return !tag.isValid() || tag.year() == 1800;
}

QDateTime datumAusOle(double wert)
{
    // Most date slots of a record are free; they need no calendar arithmetic.
    if (wert == LeeresDatumWert) {
        static const QDateTime leer = leeresDatum();
        return leer;
    }
    // 1.1.100 is day -657434, 31.12.9999 is day 2958465.
    if (!std::isfinite(wert) || wert <= -657435.0 || wert >= 2958466.0)
        return leeresDatum();
    const double tag = std::trunc(wert);
    const double bruch = std::fabs(wert - tag);
    const auto ms = static_cast<qint64>(std::llround(bruch * 86400000.0));
    const QDateTime ergebnis = datum(OleBasis.addDays(static_cast<qint64>(tag))).addMSecs(ms);
    const int jahr = ergebnis.date().year();
    if (!ergebnis.isValid() || jahr < 100 || jahr > 9999)
        return leeresDatum();
    return ergebnis;
}

QDate tagAusOle(double wert)
{
    if (wert == LeeresDatumWert || !std::isfinite(wert) || wert <= -657435.0 || wert >= 2958466.0)
        return {};
    const double tag = std::trunc(wert);
    // The time of day can round up to the next midnight, as it does in datumAusOle.
    const auto ms = std::llround(std::fabs(wert - tag) * 86400000.0);
    const qint64 jd = OleBasis.toJulianDay() + static_cast<qint64>(tag) + (ms >= 86400000 ? 1 : 0);
    // Years by day numbers: working out a calendar year for every date costs more than the rest.
    static const qint64 jahr100 = QDate(100, 1, 1).toJulianDay();
    static const qint64 nach9999 = QDate(9999, 12, 31).toJulianDay();
    static const qint64 jahr1800 = QDate(1800, 1, 1).toJulianDay();
    static const qint64 jahr1801 = QDate(1801, 1, 1).toJulianDay();
    if (jd < jahr100 || jd > nach9999 || (jd >= jahr1800 && jd < jahr1801))
        return {};
    return QDate::fromJulianDay(jd);
}

double oleAusDatum(const QDateTime& d)
{
    if (!d.isValid())
        return LeeresDatumWert;
    const qint64 tag = OleBasis.daysTo(d.date());
    const double bruch = d.time().msecsSinceStartOfDay() / 86400000.0;
    return tag >= 0 ? static_cast<double>(tag) + bruch : static_cast<double>(tag) - bruch;
}

double dezimal(float wert)
{
    if (!std::isfinite(wert))
        return static_cast<double>(wert);
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(std::begin(puffer), std::end(puffer), wert);
    double ergebnis = static_cast<double>(wert);
    if (fehler == std::errc())
        std::from_chars(std::begin(puffer), ende, ergebnis);
    return ergebnis;
}

bool bool16Lesen(const char* daten)
{
    return daten[0] != 0 || daten[1] != 0;
}

void bool16Schreiben(char* daten, bool wert)
{
    const char b = wert ? '\xFF' : '\0';
    daten[0] = b;
    daten[1] = b;
}

} // namespace kodierung
