#pragma once

#include "Testdatenbank.h"

#include "core/Crypto.h"
#include "core/KopfDatensatz.h"

#include <QList>
#include <QMetaType>

// A database whose header holds the given accounts, written without the access layer.
namespace kontendatei {

struct Konto
{
    int slot = 0;
    QString name;
    QString kennwort;
    int stufe = 1;
    bool persoenlicheDaten = false;
};
using Konten = QList<Konto>;

inline bool erstellen(const QString& pfad, const Konten& konten, const QString& adminName = {},
                      const QString& adminKennwort = {})
{
    if (!testdatenbank::erstellen(pfad, {{QStringLiteral("Muster, Max"), {}, {}}}))
        return false;
    return testdatenbank::kopfAendern(pfad, [&](KopfDatensatz& k) {
        k.AdminName = Crypto::Verschluesseln(adminName);
        k.AdminKennwort = Crypto::Verschluesseln(adminKennwort);
        for (const Konto& konto : konten) {
            const auto i = static_cast<std::size_t>(konto.slot);
            k.BenutzerName[i] = Crypto::Verschluesseln(konto.name);
            k.BenutzerKennwort[i] = Crypto::Verschluesseln(konto.kennwort);
            k.BenutzerStufe[i] = static_cast<quint8>(konto.stufe);
            k.BenutzerPersoenlicheDaten[i] = konto.persoenlicheDaten;
        }
    });
}

inline QString name(const KopfDatensatz& k, int slot)
{
    return Crypto::Klartext(k.BenutzerName[static_cast<std::size_t>(slot)]);
}

inline QString kennwort(const KopfDatensatz& k, int slot)
{
    return Crypto::Klartext(k.BenutzerKennwort[static_cast<std::size_t>(slot)]);
}

} // namespace kontendatei

Q_DECLARE_METATYPE(kontendatei::Konten)
