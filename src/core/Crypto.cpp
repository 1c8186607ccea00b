#include "Crypto.h"

#include "Kodierung.h"

namespace Crypto {

namespace {

const QString Klar = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ÄÖÜßäöü");
const QString Schluessel = QStringLiteral("4gVnHaßjDTOÖAwiBr7JM06Q1FöpW5sKPYUeÄGlk9XyZuocz2SIbCmh3dxNtLü8qÜvERäf");
// Blanks become one of these; none of them is a blank or belongs to the alphabet, all exist in Windows-1252.
const QString Leer = QStringLiteral("¤¦¨¬¯¸¹º¶‡†‰¢");

constexpr qsizetype LaengeK = 69;
constexpr qsizetype LaengeS = 13;

bool istLeerOderBlank(const QString& text)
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
        const qsizetype p = Klar.indexOf(c);
        ergebnis.append(p >= 0 ? Schluessel.at((p + i) % LaengeK) : c);
    }
    return ergebnis;
}

QString Entschluesseln(const QString& text)
{
    if (istLeerOderBlank(text))
        return {};
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const QChar c = text.at(i - 1);
        if (Leer.contains(c)) {
            ergebnis.append(u' ');
            continue;
        }
        const qsizetype k = Schluessel.indexOf(c);
        if (k < 0) {
            ergebnis.append(c);
            continue;
        }
        // Position in the rotated key: rotated[j] = K[(j + i) mod 69].
        const qsizetype p = ((k - i) % LaengeK + LaengeK) % LaengeK;
        ergebnis.append(Klar.at(p));
    }
    return ergebnis;
}

QString Klartext(const QString& gespeichert)
{
    return kodierung::trimmen(Entschluesseln(kodierung::trimmen(gespeichert)));
}

} // namespace Crypto
