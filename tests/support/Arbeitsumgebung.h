#pragma once

#include "TestDialoge.h"

#include "app/Startargument.h"
#include "app/ui/Urlaubsplan.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Kodierung.h"
#include "core/Uhr.h"

#include <memory>

// One workstation: its own settings, clock, dialogs and access layer.
struct Arbeitsumgebung
{
    explicit Arbeitsumgebung(const QString& ini, const QString& computer = QStringLiteral("PC-A"),
                             const QString& benutzer = QStringLiteral("anna"))
        : einstellungen(ini), arbeitsplatz(computer, benutzer), uhr(kodierung::datum(2026, 12, 13, 10, 0)),
          zugriff(einstellungen, arbeitsplatz)
    {
    }
    std::unique_ptr<Urlaubsplan> fenster()
    {
        return std::make_unique<Urlaubsplan>(Kontext{einstellungen, zugriff, uhr, dialoge});
    }
    // A window connected to `datei`. Successful saves are not confirmed, so that every message a test sees
    // is one it asks about.
    std::unique_ptr<Urlaubsplan> verbunden(const QString& datei)
    {
        Startargument::auswerten(datei, einstellungen);
        einstellungen.schreiben(QStringLiteral("Tools"), QStringLiteral("Check_Bestätigung"), 0);
        auto f = fenster();
        f->DatenbankAktivieren(0);
        return f;
    }

    Einstellungen einstellungen;
    FesterArbeitsplatz arbeitsplatz;
    FesteUhr uhr;
    TestDialoge dialoge;
    DatenZugriff zugriff;
};
