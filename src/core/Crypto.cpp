#include "Crypto.h"

#include "Kodierung.h"

#include <array>

namespace Crypto {

namespace {

const QString Klar = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ÄÖÜßäöü");
const QString Schluessel = QStringLiteral("4gVnHaßjDTOÖAwiBr7JM06Q1FöpW5sKPYUeÄGlk9XyZuocz2SIbCmh3dxNtLü8qÜvERäf");
// Blanks become one of these; none of them is a blank or belongs to the alphabet, all exist in Windows-1252.
const QString Leer = QStringLiteral("¤¦¨¬¯¸¹º¶‡†‰¢");

constexpr qsizetype LaengeK = 69;
constexpr qsizetype LaengeS = 13;

// Positions in the alphabet and in the key by character, so that decoding a name needs no search.
struct Tabellen
{
    std::array<qint8, 256> klar{};
    std::array<qint8, 256> schluessel{};
    std::array<bool, 256> leer{};
    Tabellen()
    {
        klar.fill(-1);
        schluessel.fill(-1);
        for (QChar c : Leer) {
            if (c.unicode() < 256)
                leer[c.unicode()] = true;
        }
        for (qsizetype i = 0; i < LaengeK; ++i) {
            klar[Klar.at(i).unicode()] = static_cast<qint8>(i);
            schluessel[Schluessel.at(i).unicode()] = static_cast<qint8>(i);
        }
    }
};

const Tabellen& tabellen()
{
    static const Tabellen t;
    return t;
}

qsizetype position(const std::array<qint8, 256>& tabelle, QChar c)
{
    return c.unicode() < 256 ? tabelle[c.unicode()] : -1;
}

bool istLeerOderBlank(QStringView text)
{
    for (QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace

QString Verschluesseln(const QString& text)
{
    if (istLeerOderBlank(text))
        return {};
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const QChar c = text.at(i - 1);
        if (c == u' ') {
            ergebnis.append(Leer.at(i % LaengeS));
            continue;
        }
        const qsizetype p = position(tabellen().klar, c);
        ergebnis.append(p >= 0 ? Schluessel.at((p + i) % LaengeK) : c);
    }
    return ergebnis;
}

QString Entschluesseln(QStringView text)
{
    if (istLeerOderBlank(text))
        return {};
    const Tabellen& t = tabellen();
    // Written straight into the result: every name of every listing passes here.
    QString ergebnis(text.size(), Qt::Uninitialized);
    QChar* ziel = ergebnis.data();
    // i mod 69 for the position i (from 1), kept without a division.
    qsizetype drehung = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (++drehung == LaengeK)
            drehung = 0;
        const QChar c = text.at(i);
        if (c.unicode() < 256 ? t.leer[c.unicode()] : Leer.contains(c)) {
            ziel[i] = u' ';
            continue;
        }
        const qsizetype k = position(t.schluessel, c);
        if (k < 0) {
            ziel[i] = c;
            continue;
        }
        // Position in the rotated key: rotated[j] = K[(j + i) mod 69].
        const qsizetype p = k - drehung;
        ziel[i] = Klar.at(p < 0 ? p + LaengeK : p);
    }
    return ergebnis;
}

QString Klartext(QStringView gespeichert)
{
    return kodierung::trimmen(Entschluesseln(kodierung::ohneRand(gespeichert)));
}

QString KlartextAusBytes(const char* daten, int laenge)
{
    // The widest text field has 150 bytes.
    constexpr int Platz = 160;
    if (laenge > Platz)
        return Klartext(kodierung::textDekodieren(daten, laenge));
    QChar text[Platz];
    kodierung::textDekodieren(daten, laenge, text);
    return Klartext(QStringView(text, laenge));
}

} // namespace Crypto
