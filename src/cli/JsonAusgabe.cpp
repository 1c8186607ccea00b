#include "JsonAusgabe.h"

#include "core/Crypto.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"

#include <QByteArrayView>
#include <QJsonArray>

namespace JsonAusgabe {

namespace {

template <class Satz> QJsonValue element(const Feld<Satz>& f, const Satz& satz, int i)
{
    const void* p = f.element(satz, i);
    switch (f.typ) {
    case FeldTyp::Int16:
        return *static_cast<const qint16*>(p);
    case FeldTyp::Int32:
        return *static_cast<const qint32*>(p);
    case FeldTyp::UInt8:
        return *static_cast<const quint8*>(p);
    case FeldTyp::Float32:
        return kodierung::dezimal(*static_cast<const float*>(p));
    case FeldTyp::Datum:
        return datum(*static_cast<const QDateTime*>(p));
    case FeldTyp::Bool16:
        return *static_cast<const bool*>(p);
    case FeldTyp::Text: {
        const auto& text = *static_cast<const QString*>(p);
        return f.verschluesselt ? Crypto::Klartext(text) : kodierung::trimmen(text);
    }
    }
    return {};
}

template <class Satz> QJsonObject satz(const std::vector<Feld<Satz>>& felder, const Satz& s)
{
    QJsonObject o;
    for (const auto& f : felder) {
        if (f.reserviert || QByteArrayView(f.name).endsWith("Kennwort"))
            continue;
        if (f.anzahl == 1) {
            o.insert(QLatin1String(f.name), element(f, s, 0));
            continue;
        }
        QJsonArray liste;
        for (int i = 0; i < f.anzahl; ++i)
            liste.append(element(f, s, i));
        o.insert(QLatin1String(f.name), liste);
    }
    return o;
}

} // namespace

QJsonValue datum(const QDateTime& d)
{
    if (kodierung::istLeer(d))
        return QJsonValue::Null;
    return d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QJsonObject kopf(const KopfDatensatz& k)
{
    return satz(satzfelder::kopfFelder(), k);
}

QJsonObject person(const PersonDatensatz& p)
{
    return satz(satzfelder::personFelder(), p);
}

} // namespace JsonAusgabe
