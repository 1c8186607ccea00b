// Arbitrary bytes as a database file: the header and every person slot are decoded directly, every
// field is touched and checked against its bytes, and now and then the same bytes are opened and
// read as a file through the access layer.

#include "Pruefen.h"
#include "core/Arbeitsplatz.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Personenliste.h"
#include "core/Satzfelder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Decodes one record, touches every field and checks it against the bytes it came from; then checks
// that writing is stable: what was written once reads and writes back to the same bytes.
template <class Satz>
Satz pruefen(const std::vector<Feld<Satz>>& felder, const QByteArray& eingabe, Satz (*lesen)(const QByteArray&),
             QByteArray (*schreiben)(const Satz&))
{
    const Satz satz = lesen(eingabe);
    QByteArray roh = eingabe.left(Satz::Groesse);
    roh.append(Satz::Groesse - roh.size(), '\0');
    const QByteArray einmal = schreiben(satz);
    PRUEFEN(einmal.size() == Satz::Groesse);

    for (const auto& f : felder) {
        const char* vorher = roh.constData() + f.offset;
        const char* nachher = einmal.constData() + f.offset;
        if (f.reserviert) {
            PRUEFEN(std::memcmp(vorher, nachher, static_cast<std::size_t>(f.groesse())) == 0);
            continue;
        }
        for (int i = 0; i < f.anzahl; ++i) {
            const void* wert = f.element(satz, i);
            const char* v = vorher + i * f.elementGroesse;
            const char* n = nachher + i * f.elementGroesse;
            switch (f.typ) {
            case FeldTyp::Int16:
            case FeldTyp::Int32:
            case FeldTyp::UInt8:
            case FeldTyp::Float32:
                PRUEFEN(std::memcmp(v, n, static_cast<std::size_t>(f.elementGroesse)) == 0);
                break;
            case FeldTyp::Bool16:
                PRUEFEN(kodierung::bool16Lesen(v) == *static_cast<const bool*>(wert));
                break;
            case FeldTyp::Datum: {
                const auto& d = *static_cast<const QDateTime*>(wert);
                PRUEFEN(d.isValid());
                PRUEFEN(d.date().year() >= 100 && d.date().year() <= 9999);
                const double ole = kodierung::oleAusDatum(d);
                PRUEFEN(std::isfinite(ole));
                PRUEFEN(kodierung::datumAusOle(ole) == d);
                // The evaluations read the day straight from the bytes: it is the same day, or none for the empty date.
                const QDate tag = kodierung::tagAusOle(qFromLittleEndian<double>(v));
                PRUEFEN(tag == (kodierung::istLeer(d) ? QDate() : d.date()));
                break;
            }
            case FeldTyp::Text: {
                const auto& text = *static_cast<const QString*>(wert);
                // Every byte of a text survives reading and writing back, those Windows-1252 leaves undefined too.
                PRUEFEN(std::memcmp(v, n, static_cast<std::size_t>(f.elementGroesse)) == 0);
                if (f.verschluesselt) {
                    // Once through the scrambler, a plain text must survive storing unchanged.
                    const QString klar = Crypto::Klartext(Crypto::Verschluesseln(Crypto::Klartext(text)));
                    PRUEFEN(Crypto::Klartext(Crypto::Verschluesseln(klar)) == klar);
                } else {
                    static_cast<void>(kodierung::trimmen(text));
                }
                break;
            }
            }
        }
    }

    PRUEFEN(schreiben(lesen(einmal)) == einmal);
    return satz;
}

struct Umgebung
{
    QTemporaryDir ordner;
    FesterArbeitsplatz arbeitsplatz{QStringLiteral("FUZZ-PC"), QStringLiteral("fuzz")};
    QString pfad;

    Umgebung()
    {
        PRUEFEN(ordner.isValid());
        pfad = ordner.filePath(QStringLiteral("fuzz.upd"));
    }
};

// The same bytes as a file through the access layer: it must agree with the direct decoding.
void alsDateiPruefen(const QByteArray& bytes, const KopfDatensatz& kopf)
{
    static Umgebung umgebung;
    {
        QFile datei(umgebung.pfad);
        PRUEFEN(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        PRUEFEN(datei.write(bytes) == bytes.size());
    }

    DatenZugriff zugriff(umgebung.pfad, umgebung.arbeitsplatz);
    const DatenZugriff::OeffnenErgebnis ergebnis = zugriff.DatenbankOeffnen();
    if (bytes.isEmpty()) {
        PRUEFEN(ergebnis.status == DatenZugriff::Oeffnen::NichtGefunden);
        return;
    }
    if (bytes.size() < DatenZugriff::MindestLaenge) {
        PRUEFEN(ergebnis.status == DatenZugriff::Oeffnen::ZuKurz);
        return;
    }
    PRUEFEN(ergebnis.ok() || ergebnis.status == DatenZugriff::Oeffnen::Gesperrt);
    PRUEFEN(ergebnis.ok() == zugriff.istOffen());
    if (!ergebnis.ok()) {
        PRUEFEN(!ergebnis.meldung.isEmpty());
        return;
    }
    // Another workstation's lock flag without a living holder is lifted on opening, and only that.
    KopfDatensatz erwartet = kopf;
    if (!ergebnis.hinweis.isEmpty()) {
        PRUEFEN(kopf.Exklusiv);
        erwartet.Exklusiv = false;
        erwartet.ExklusivBenutzer.clear();
    }
    PRUEFEN(satzfelder::kopfSchreiben(zugriff.kopf()) == satzfelder::kopfSchreiben(erwartet));

    const int anzahl = zugriff.AnzahlSaetze();
    PRUEFEN(anzahl == DatenZugriff::anzahlSaetze(bytes.size()));
    const std::vector<PersonEintrag> liste = Personenliste::lesen(zugriff);
    PRUEFEN(static_cast<int>(liste.size()) == anzahl - 1);
    PRUEFEN(zugriff.Fehlerbeschreibung().isEmpty());
    for (const PersonEintrag& e : liste) {
        const PersonDatensatz p = satzfelder::personLesen(
            bytes.mid(static_cast<qsizetype>(e.satz - 1) * DatenZugriff::SatzLaenge, PersonDatensatz::Groesse));
        PRUEFEN(e.name == Crypto::Klartext(p.Name));
        PRUEFEN(e.personNr == p.PersonNr);
        PRUEFEN(e.wohnort == Crypto::Klartext(p.Stammdaten[4]));
    }
    PRUEFEN(zugriff.IstLetzterSatz());
    if (!liste.empty())
        PRUEFEN(zugriff.PersonSuchen(liste.front().name) == liste.front().satz);

    // Writing the header back touches its own field bytes and nothing else.
    if (zugriff.KopfSchreiben()) {
        zugriff.DatenbankSchliessen();
        QFile datei(umgebung.pfad);
        PRUEFEN(datei.open(QIODevice::ReadOnly));
        const QByteArray danach = datei.readAll();
        PRUEFEN(danach.size() == std::max<qsizetype>(bytes.size(), KopfDatensatz::Groesse));
        PRUEFEN(danach.left(KopfDatensatz::Groesse) == satzfelder::kopfSchreiben(erwartet));
        PRUEFEN(danach.mid(KopfDatensatz::Groesse) == bytes.mid(KopfDatensatz::Groesse));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // No copy: reading past the end of the input is caught at once.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));

    const KopfDatensatz kopf = pruefen(satzfelder::kopfFelder(), bytes.left(KopfDatensatz::Groesse),
                                       satzfelder::kopfLesen, satzfelder::kopfSchreiben);
    for (qsizetype anfang = DatenZugriff::SatzLaenge; anfang < bytes.size(); anfang += DatenZugriff::SatzLaenge) {
        pruefen(satzfelder::personFelder(), bytes.mid(anfang, PersonDatensatz::Groesse), satzfelder::personLesen,
                satzfelder::personSchreiben);
    }

    // The file round trip is slower; an eighth of the inputs, chosen by their bytes so a finding replays.
    if (bytes.isEmpty() || (static_cast<unsigned char>(bytes.back()) & 7) == 0)
        alsDateiPruefen(bytes, kopf);
    return 0;
}
