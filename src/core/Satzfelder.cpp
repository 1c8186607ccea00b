#include "Satzfelder.h"

#include "Kodierung.h"

#include <QtEndian>

#include <cstring>

namespace satzfelder {

namespace {

using K = KopfDatensatz;
using P = PersonDatensatz;
using T = FeldTyp;

template <class Satz> void feldLesen(const Feld<Satz>& f, Satz& satz, const char* quelle)
{
    if (f.reserviert) {
        *static_cast<QByteArray*>(f.element(satz, 0)) = QByteArray(quelle, f.groesse());
        return;
    }
    for (int i = 0; i < f.anzahl; ++i) {
        const char* p = quelle + i * f.elementGroesse;
        void* ziel = f.element(satz, i);
        switch (f.typ) {
        case T::Int16:
            *static_cast<qint16*>(ziel) = qFromLittleEndian<qint16>(p);
            break;
        case T::Int32:
            *static_cast<qint32*>(ziel) = qFromLittleEndian<qint32>(p);
            break;
        case T::UInt8:
            *static_cast<quint8*>(ziel) = static_cast<quint8>(*p);
            break;
        case T::Float32: {
            const quint32 bits = qFromLittleEndian<quint32>(p);
            float wert;
            std::memcpy(&wert, &bits, sizeof wert);
            *static_cast<float*>(ziel) = wert;
            break;
        }
        case T::Datum: {
            const quint64 bits = qFromLittleEndian<quint64>(p);
            double wert;
            std::memcpy(&wert, &bits, sizeof wert);
            *static_cast<QDateTime*>(ziel) = kodierung::datumAusOle(wert);
            break;
        }
        case T::Bool16:
            *static_cast<bool*>(ziel) = kodierung::bool16Lesen(p);
            break;
        case T::Text:
            kodierung::textDekodieren(p, f.elementGroesse, *static_cast<QString*>(ziel));
            break;
        }
    }
}

template <class Satz> void feldSchreiben(const Feld<Satz>& f, const Satz& satz, char* ziel)
{
    if (f.reserviert) {
        const auto& roh = *static_cast<const QByteArray*>(f.element(satz, 0));
        const char fuell = f.typ == T::Text ? ' ' : '\0';
        std::memset(ziel, fuell, static_cast<std::size_t>(f.groesse()));
        std::memcpy(ziel, roh.constData(), static_cast<std::size_t>(std::min<qsizetype>(roh.size(), f.groesse())));
        return;
    }
    for (int i = 0; i < f.anzahl; ++i) {
        char* p = ziel + i * f.elementGroesse;
        const void* quelle = f.element(satz, i);
        switch (f.typ) {
        case T::Int16:
            qToLittleEndian(*static_cast<const qint16*>(quelle), p);
            break;
        case T::Int32:
            qToLittleEndian(*static_cast<const qint32*>(quelle), p);
            break;
        case T::UInt8:
            *p = static_cast<char>(*static_cast<const quint8*>(quelle));
            break;
        case T::Float32: {
            quint32 bits;
            std::memcpy(&bits, quelle, sizeof bits);
            qToLittleEndian(bits, p);
            break;
        }
        case T::Datum: {
            const double wert = kodierung::oleAusDatum(*static_cast<const QDateTime*>(quelle));
            quint64 bits;
            std::memcpy(&bits, &wert, sizeof bits);
            qToLittleEndian(bits, p);
            break;
        }
        case T::Bool16:
            kodierung::bool16Schreiben(p, *static_cast<const bool*>(quelle));
            break;
        case T::Text: {
            const QByteArray text = kodierung::textKodieren(*static_cast<const QString*>(quelle), f.elementGroesse);
            std::memcpy(p, text.constData(), static_cast<std::size_t>(f.elementGroesse));
            break;
        }
        }
    }
}

template <class Satz> void lesenIn(Satz& satz, const std::vector<Feld<Satz>>& felder, const QByteArray& daten)
{
    // Missing bytes read as zero; a complete record is used as it is, without a copy.
    QByteArray aufgefuellt;
    const char* quelle = daten.constData();
    if (daten.size() < Satz::Groesse) {
        aufgefuellt = daten;
        aufgefuellt.append(Satz::Groesse - daten.size(), '\0');
        quelle = aufgefuellt.constData();
    }
    for (const auto& f : felder)
        feldLesen(f, satz, quelle + f.offset);
}

template <class Satz> Satz lesen(const std::vector<Feld<Satz>>& felder, const QByteArray& daten)
{
    Satz satz;
    lesenIn(satz, felder, daten);
    return satz;
}

template <class Satz> QByteArray schreiben(const std::vector<Feld<Satz>>& felder, const Satz& satz)
{
    QByteArray daten(Satz::Groesse, '\0');
    for (const auto& f : felder)
        feldSchreiben(f, satz, daten.data() + f.offset);
    return daten;
}

} // namespace

const std::vector<Feld<KopfDatensatz>>& kopfFelder()
{
    static const std::vector<Feld<K>> felder = {
        feld<&K::DatenbankID, T::Int16>("DatenbankID", 0, 2),
        feld<&K::AdminKennwort, T::Text>("AdminKennwort", 2, 20, Verschluesselt),
        feld<&K::AdminName, T::Text>("AdminName", 22, 20, Verschluesselt),
        feld<&K::BenutzerKennwort, T::Text>("BenutzerKennwort", 42, 20, Verschluesselt),
        feld<&K::BenutzerName, T::Text>("BenutzerName", 442, 20, Verschluesselt),
        feld<&K::BenutzerStufe, T::UInt8>("BenutzerStufe", 842, 1),
        feld<&K::VersionMajor, T::Int16>("VersionMajor", 862, 2),
        feld<&K::VersionMinor, T::Int16>("VersionMinor", 864, 2),
        feld<&K::VersionRevision, T::Int16>("VersionRevision", 866, 2),
        feld<&K::ErstelltDatum, T::Datum>("ErstelltDatum", 868, 8),
        feld<&K::ErstelltZeit, T::Datum>("ErstelltZeit", 876, 8),
        feld<&K::LetzterBenutzer, T::Text>("LetzterBenutzer", 884, 20, Verschluesselt),
        feld<&K::Feiertage, T::Datum>("Feiertage", 904, 8),
        feld<&K::AdminOptionen, T::UInt8>("AdminOptionen", 1224, 1),
        reserve<&K::Reserve1>("Reserve1", 1242, 1, T::UInt8, 2),
        reserve<&K::Reserve2>("Reserve2", 1244, 2, T::Bool16, 20),
        feld<&K::PersonenZaehler, T::Int32>("PersonenZaehler", 1284, 4),
        feld<&K::Abgleich1, T::UInt8>("Abgleich1", 1288, 1),
        feld<&K::Abgleich2, T::UInt8>("Abgleich2", 1289, 1),
        feld<&K::Abgleich3, T::UInt8>("Abgleich3", 1290, 1),
        feld<&K::Abgleich4, T::UInt8>("Abgleich4", 1291, 1),
        feld<&K::Abgleich5, T::UInt8>("Abgleich5", 1292, 1),
        feld<&K::Abgleich6, T::UInt8>("Abgleich6", 1293, 1),
        reserve<&K::Reserve3>("Reserve3", 1294, 1, T::UInt8, 1),
        reserve<&K::Reserve4>("Reserve4", 1295, 1, T::UInt8, 1),
        reserve<&K::Reserve5>("Reserve5", 1296, 1, T::UInt8, 1),
        reserve<&K::Reserve6>("Reserve6", 1297, 1, T::UInt8, 1),
        reserve<&K::Reserve7>("Reserve7", 1298, 1, T::UInt8, 1),
        feld<&K::Bezeichnung, T::Text>("Bezeichnung", 1299, 50, Verschluesselt),
        feld<&K::ExklusivBenutzer, T::Text>("ExklusivBenutzer", 1349, 30),
        feld<&K::Exklusiv, T::Bool16>("Exklusiv", 1379, 2),
        feld<&K::ExklusivComputer, T::Text>("ExklusivComputer", 1381, 30),
        feld<&K::BenutzerPersoenlicheDaten, T::Bool16>("BenutzerPersoenlicheDaten", 1411, 2),
        reserve<&K::Reserve8>("Reserve8", 1451, 8464, T::Text, 1),
        reserve<&K::Reserve9>("Reserve9", 9915, 1, T::UInt8, 1),
        reserve<&K::Reserve10>("Reserve10", 9916, 1, T::UInt8, 1),
        reserve<&K::Reserve11>("Reserve11", 9917, 1, T::UInt8, 1),
        reserve<&K::Reserve12>("Reserve12", 9918, 1, T::UInt8, 1),
        reserve<&K::Reserve13>("Reserve13", 9919, 1, T::UInt8, 1),
        reserve<&K::Reserve14>("Reserve14", 9920, 1, T::UInt8, 1),
        feld<&K::SperreVon, T::Datum>("SperreVon", 9921, 8),
        feld<&K::SperreBis, T::Datum>("SperreBis", 10081, 8),
        feld<&K::SperrenAktiv, T::Bool16>("SperrenAktiv", 10241, 2),
        feld<&K::Kennung, T::Text>("Kennung", 10243, 51),
    };
    return felder;
}

const std::vector<Feld<PersonDatensatz>>& personFelder()
{
    static const std::vector<Feld<P>> felder = {
        feld<&P::DatenbankID, T::Int16>("DatenbankID", 0, 2),
        feld<&P::Name, T::Text>("Name", 2, 40, Verschluesselt),
        feld<&P::Stammdaten, T::Text>("Stammdaten", 42, 20, Verschluesselt),
        feld<&P::Email, T::Text>("Email", 322, 40, Verschluesselt),
        feld<&P::Urlaubsanspruch, T::Float32>("Urlaubsanspruch", 362, 4),
        feld<&P::Geburtstag, T::Datum>("Geburtstag", 382, 8),
        feld<&P::BeschaeftigtSeit, T::Datum>("BeschaeftigtSeit", 390, 8),
        feld<&P::Aufnahme, T::Datum>("Aufnahme", 398, 8),
        feld<&P::Zusatz, T::Text>("Zusatz", 406, 150),
        feld<&P::Kontonummer, T::Text>("Kontonummer", 556, 10),
        feld<&P::Bankleitzahl, T::Text>("Bankleitzahl", 566, 8),
        feld<&P::Bankname, T::Text>("Bankname", 574, 30),
        feld<&P::Einzugsermaechtigung, T::Bool16>("Einzugsermaechtigung", 604, 2),
        reserve<&P::ReserveA>("ReserveA", 606, 8, T::Datum, 6),
        reserve<&P::ReserveB>("ReserveB", 654, 8, T::Datum, 6),
        feld<&P::UrlaubVon, T::Datum>("UrlaubVon", 702, 8),
        feld<&P::UrlaubBis, T::Datum>("UrlaubBis", 942, 8),
        feld<&P::UrlaubTage, T::Float32>("UrlaubTage", 1182, 4),
        reserve<&P::UrlaubReserve>("UrlaubReserve", 1302, 1, T::UInt8, 30),
        feld<&P::UrlaubGenehmigt, T::UInt8>("UrlaubGenehmigt", 1332, 1),
        feld<&P::UrlaubQuittiert, T::UInt8>("UrlaubQuittiert", 1362, 1),
        feld<&P::UrlaubKostenstelle, T::Text>("UrlaubKostenstelle", 1392, 20),
        feld<&P::FreistellungVon, T::Datum>("FreistellungVon", 1992, 8),
        feld<&P::FreistellungBis, T::Datum>("FreistellungBis", 2232, 8),
        feld<&P::FreistellungTage, T::Float32>("FreistellungTage", 2472, 4),
        reserve<&P::FreistellungReserve>("FreistellungReserve", 2592, 1, T::UInt8, 30),
        feld<&P::FreistellungGenehmigt, T::UInt8>("FreistellungGenehmigt", 2622, 1),
        feld<&P::FreistellungQuittiert, T::UInt8>("FreistellungQuittiert", 2652, 1),
        feld<&P::FreistellungGrund, T::Text>("FreistellungGrund", 2682, 20),
        feld<&P::KrankVon, T::Datum>("KrankVon", 3282, 8),
        feld<&P::KrankBis, T::Datum>("KrankBis", 3522, 8),
        feld<&P::KrankTage, T::Float32>("KrankTage", 3762, 4),
        feld<&P::KrankGrund, T::Text>("KrankGrund", 3882, 30, Verschluesselt),
        feld<&P::KrankQuittiert, T::UInt8>("KrankQuittiert", 4782, 1),
        feld<&P::RoteListeAm, T::Datum>("RoteListeAm", 4812, 8),
        feld<&P::RoteListeBis, T::Datum>("RoteListeBis", 4972, 8),
        feld<&P::RoteListeEintragVon, T::Text>("RoteListeEintragVon", 5132, 30, Verschluesselt),
        feld<&P::RoteListeArt, T::Text>("RoteListeArt", 5732, 30, Verschluesselt),
        feld<&P::RoteListeGrund, T::Text>("RoteListeGrund", 6332, 50, Verschluesselt),
        feld<&P::RoteListeAutoEntfernen, T::Bool16>("RoteListeAutoEntfernen", 7332, 2),
        feld<&P::RoteListeBearbeitbar, T::Bool16>("RoteListeBearbeitbar", 7372, 2),
        feld<&P::TerminDatum, T::Datum>("TerminDatum", 7412, 8),
        feld<&P::TerminNachricht, T::Text>("TerminNachricht", 7572, 50, Verschluesselt),
        feld<&P::FortbildungVon, T::Datum>("FortbildungVon", 8572, 8),
        feld<&P::FortbildungBis, T::Datum>("FortbildungBis", 8652, 8),
        feld<&P::FortbildungKosten, T::Float32>("FortbildungKosten", 8732, 4),
        feld<&P::FortbildungGrund, T::Text>("FortbildungGrund", 8772, 30),
        feld<&P::FortbildungOrt, T::Text>("FortbildungOrt", 9072, 30),
        feld<&P::FortbildungKostentraeger, T::Text>("FortbildungKostentraeger", 9372, 30),
        feld<&P::FortbildungSonstiges, T::Text>("FortbildungSonstiges", 9672, 30),
        feld<&P::DienstreiseVon, T::Datum>("DienstreiseVon", 9972, 8),
        feld<&P::DienstreiseBis, T::Datum>("DienstreiseBis", 10052, 8),
        feld<&P::DienstreiseKosten, T::Float32>("DienstreiseKosten", 10132, 4),
        feld<&P::DienstreiseGrund, T::Text>("DienstreiseGrund", 10172, 30),
        feld<&P::DienstreiseOrt, T::Text>("DienstreiseOrt", 10472, 30),
        feld<&P::DienstreiseFirmaZahlt, T::Bool16>("DienstreiseFirmaZahlt", 10772, 2),
        feld<&P::DienstreiseZusatz, T::Text>("DienstreiseZusatz", 10792, 30, Offen, 20),
        feld<&P::SperreVon, T::Datum>("SperreVon", 11092, 8),
        feld<&P::SperreBis, T::Datum>("SperreBis", 11252, 8),
        feld<&P::SperrenVerwenden, T::UInt8>("SperrenVerwenden", 11412, 1),
        feld<&P::LetzteAenderung, T::Datum>("LetzteAenderung", 11413, 8),
        feld<&P::LetzterBenutzer, T::Text>("LetzterBenutzer", 11421, 20, Verschluesselt),
        feld<&P::VertragBis, T::Datum>("VertragBis", 11441, 8),
        reserve<&P::ReserveC>("ReserveC", 11449, 6, T::Text, 1),
        feld<&P::PersonNr, T::Int32>("PersonNr", 11455, 4),
        feld<&P::Arbeitstage, T::UInt8>("Arbeitstage", 11459, 1, Offen, 1),
        feld<&P::Halbtag, T::UInt8>("Halbtag", 11466, 1),
        reserve<&P::ReserveD>("ReserveD", 11468, 8, T::Text, 1),
        reserve<&P::ReserveE>("ReserveE", 11476, 1, T::UInt8, 1),
        feld<&P::UeberstundenDatum, T::Datum>("UeberstundenDatum", 11477, 8),
        feld<&P::UeberstundenStunden, T::Float32>("UeberstundenStunden", 11557, 4),
        feld<&P::UeberstundenVerbucht, T::Bool16>("UeberstundenVerbucht", 11597, 2),
        feld<&P::UeberstundenKuerzel, T::Text>("UeberstundenKuerzel", 11617, 3),
        reserve<&P::ReserveF>("ReserveF", 11647, 48, T::Text, 1),
    };
    return felder;
}

const Feld<KopfDatensatz>& kopfFeld(QByteArrayView name)
{
    for (const auto& f : kopfFelder()) {
        if (name == f.name)
            return f;
    }
    qFatal("unknown header field %.*s", static_cast<int>(name.size()), name.data());
}

const Feld<PersonDatensatz>& personFeld(QByteArrayView name)
{
    for (const auto& f : personFelder()) {
        if (name == f.name)
            return f;
    }
    qFatal("unknown person field %.*s", static_cast<int>(name.size()), name.data());
}

std::vector<Feld<PersonDatensatz>> personFeldauswahl(std::initializer_list<QByteArrayView> namen)
{
    std::vector<Feld<PersonDatensatz>> felder;
    for (const auto& f : personFelder()) {
        if (std::find(namen.begin(), namen.end(), QByteArrayView(f.name)) != namen.end())
            felder.push_back(f);
    }
    return felder;
}

KopfDatensatz kopfLesen(const QByteArray& daten)
{
    return lesen(kopfFelder(), daten);
}

PersonDatensatz personLesen(const QByteArray& daten)
{
    return lesen(personFelder(), daten);
}

const std::vector<Feld<PersonDatensatz>>& personListenFelder()
{
    static const std::vector<Feld<P>> felder = [] {
        std::vector<Feld<P>> auswahl;
        for (const auto& f : personFelder()) {
            const QByteArray name(f.name);
            if (name == "DatenbankID" || name == "Name" || name == "PersonNr") {
                auswahl.push_back(f);
            } else if (name == "Stammdaten") {
                auswahl.push_back(teilfeld(f, 0, 2));
                auswahl.push_back(teilfeld(f, 4, 1));
                auswahl.push_back(teilfeld(f, 8, 1));
            }
        }
        return auswahl;
    }();
    return felder;
}

const std::vector<Feld<PersonDatensatz>>& personNamensFelder()
{
    static const std::vector<Feld<P>> felder = [] {
        for (const auto& f : personFelder()) {
            if (QByteArrayView(f.name) == "Name")
                return std::vector<Feld<P>>{f};
        }
        return std::vector<Feld<P>>{};
    }();
    return felder;
}

void personLesen(PersonDatensatz& ziel, const QByteArray& daten, const std::vector<Feld<PersonDatensatz>>& felder)
{
    lesenIn(ziel, felder, daten);
}

QByteArray kopfSchreiben(const KopfDatensatz& kopf)
{
    return schreiben(kopfFelder(), kopf);
}

QByteArray personSchreiben(const PersonDatensatz& person)
{
    return schreiben(personFelder(), person);
}

} // namespace satzfelder

namespace satzfelder {

namespace {

template <class Satz>
QByteArray standAus(const QByteArray& bytes, const std::vector<Feld<Satz>>& felder,
                    std::initializer_list<QByteArrayView> praefixe)
{
    QByteArray ergebnis;
    for (const auto& f : felder) {
        const QByteArrayView name(f.name);
        for (const QByteArrayView p : praefixe) {
            if (name.startsWith(p)) {
                ergebnis += bytes.mid(f.offset, f.groesse());
                break;
            }
        }
    }
    return ergebnis;
}

} // namespace

QByteArray stand(const PersonDatensatz& person, std::initializer_list<QByteArrayView> praefixe)
{
    return standAus(personSchreiben(person), personFelder(), praefixe);
}

QByteArray stand(const KopfDatensatz& kopf, std::initializer_list<QByteArrayView> praefixe)
{
    return standAus(kopfSchreiben(kopf), kopfFelder(), praefixe);
}

} // namespace satzfelder
