#pragma once

#include "KopfDatensatz.h"
#include "PersonDatensatz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QtEndian>

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

// The one table of record fields. It drives reading, writing, the JSON output of the command-line
// tool and the layout test; no other code computes an offset.
enum class FeldTyp
{
    Int16,
    Int32,
    UInt8,
    Float32,
    Datum,
    Bool16,
    Text
};

namespace satzfelder {

template <class T> struct ArrayInfo
{
    using Element = T;
    static constexpr int Anzahl = 1;
};
template <class T, std::size_t N> struct ArrayInfo<std::array<T, N>>
{
    using Element = T;
    static constexpr int Anzahl = static_cast<int>(N);
};

template <class S, class T> S klasseVon(T S::*);
template <class S, class T> T typVon(T S::*);

template <FeldTyp Typ> struct CppTyp;
template <> struct CppTyp<FeldTyp::Int16>
{
    using T = qint16;
};
template <> struct CppTyp<FeldTyp::Int32>
{
    using T = qint32;
};
template <> struct CppTyp<FeldTyp::UInt8>
{
    using T = quint8;
};
template <> struct CppTyp<FeldTyp::Float32>
{
    using T = float;
};
template <> struct CppTyp<FeldTyp::Datum>
{
    using T = QDateTime;
};
template <> struct CppTyp<FeldTyp::Bool16>
{
    using T = bool;
};
template <> struct CppTyp<FeldTyp::Text>
{
    using T = QString;
};

} // namespace satzfelder

template <class Satz> struct Feld
{
    const char* name;
    int offset;
    int elementGroesse;
    FeldTyp typ;
    int anzahl;
    int ersterIndex;
    bool verschluesselt;
    // Reserved fields are held as raw bytes of the whole field.
    bool reserviert;
    void* (*zugriff)(Satz&, int);
    // A part of an array (satzfelder::teilfeld) starts at this element of the member.
    int erstesElement;

    int groesse() const { return elementGroesse * anzahl; }
    void* element(Satz& s, int i) const { return zugriff(s, erstesElement + i); }
    const void* element(const Satz& s, int i) const { return zugriff(const_cast<Satz&>(s), erstesElement + i); }
};

namespace satzfelder {

enum Merkmal
{
    Offen = 0,
    Verschluesselt = 1
};

template <auto Member> void* zugriff(decltype(klasseVon(Member))& satz, int index)
{
    auto& wert = satz.*Member;
    using W = std::remove_reference_t<decltype(wert)>;
    if constexpr (ArrayInfo<W>::Anzahl > 1 || !std::is_same_v<typename ArrayInfo<W>::Element, W>)
        return &wert[static_cast<std::size_t>(index)];
    else
        return &wert;
}

// A field whose C++ member type matches its stored type (checked at compile time).
template <auto Member, FeldTyp Typ>
constexpr Feld<decltype(klasseVon(Member))> feld(const char* name, int offset, int elementGroesse,
                                                 Merkmal merkmal = Offen, int ersterIndex = 0)
{
    using W = decltype(typVon(Member));
    static_assert(std::is_same_v<typename ArrayInfo<W>::Element, typename CppTyp<Typ>::T>,
                  "member type does not match the stored type");
    return {name,
            offset,
            elementGroesse,
            Typ,
            ArrayInfo<W>::Anzahl,
            ersterIndex,
            merkmal == Verschluesselt,
            false,
            &zugriff<Member>,
            0};
}

// A reserved field: its bytes are kept exactly as read.
template <auto Member>
constexpr Feld<decltype(klasseVon(Member))> reserve(const char* name, int offset, int elementGroesse, FeldTyp typ,
                                                    int anzahl)
{
    static_assert(std::is_same_v<decltype(typVon(Member)), QByteArray>, "reserved fields are raw bytes");
    return {name, offset, elementGroesse, typ, anzahl, 0, false, true, &zugriff<Member>, 0};
}

// Elements `von` to `von + anzahl - 1` of an array field, at their own offset: for readers that need a few items.
template <class Satz> Feld<Satz> teilfeld(Feld<Satz> f, int von, int anzahl)
{
    f.offset += von * f.elementGroesse;
    f.erstesElement += von;
    f.anzahl = anzahl;
    return f;
}

const std::vector<Feld<KopfDatensatz>>& kopfFelder();
const std::vector<Feld<PersonDatensatz>>& personFelder();
// The header field of that name, for code that needs its width; an unknown name is a programming error.
const Feld<KopfDatensatz>& kopfFeld(QByteArrayView name);
// The same for a person field.
const Feld<PersonDatensatz>& personFeld(QByteArrayView name);
// The person fields of these names, in offset order: what a reader that needs only a few fields reads.
std::vector<Feld<PersonDatensatz>> personFeldauswahl(std::initializer_list<QByteArrayView> namen);
// Element `i` of the date field `f` as the stored day number, from the bytes of a whole person record.
inline double datumswert(QByteArrayView satz, const Feld<PersonDatensatz>& f, int i)
{
    Q_ASSERT(f.typ == FeldTyp::Datum && i >= 0 && i < f.anzahl);
    const qsizetype stelle = f.offset + static_cast<qsizetype>(i) * f.elementGroesse;
    if (stelle + 8 > satz.size())
        return 0.0;
    const quint64 bits = qFromLittleEndian<quint64>(satz.data() + stelle);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

// Decode a record from its field bytes; `daten` may be shorter than the record (missing bytes read as zero).
KopfDatensatz kopfLesen(const QByteArray& daten);
PersonDatensatz personLesen(const QByteArray& daten);
// The field bytes of a record: exactly KopfDatensatz::Groesse or PersonDatensatz::Groesse bytes.
QByteArray kopfSchreiben(const KopfDatensatz& kopf);
// Only the fields a list of persons needs: DatenbankID, Name, PersonNr and the master-data items the name
// lists show (Kostenstelle 0, Personalnummer 1, Wohnort 4, Arbeitsplatz 8). Listing thousands of persons must
// not decode their whole records.
const std::vector<Feld<PersonDatensatz>>& personListenFelder();
// The name alone: a search by name reads nothing else of the records it passes.
const std::vector<Feld<PersonDatensatz>>& personNamensFelder();
// Decodes the given fields into an existing record; its other fields keep their values. Field lists are
// in offset order, as every table here is.
void personLesen(PersonDatensatz& ziel, const QByteArray& daten, const std::vector<Feld<PersonDatensatz>>& felder);
QByteArray personSchreiben(const PersonDatensatz& person);
// The stored bytes of every field whose name begins with one of `praefixe`, one after the other: what a
// page that shows those fields loaded, to tell before it saves whether somebody changed them meanwhile.
QByteArray stand(const PersonDatensatz& person, std::initializer_list<QByteArrayView> praefixe);
QByteArray stand(const KopfDatensatz& kopf, std::initializer_list<QByteArrayView> praefixe);

} // namespace satzfelder
