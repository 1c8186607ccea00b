#include "Programmstart.h"

#include "FrmSplash.h"
#include "Urlaubsplan.h"
#include "app/Startargument.h"
#include "core/Arbeitsplatz.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Streifenstil.h"
#include "core/Uhr.h"
#include "core/Version.h"
#include "core/ui/Farben.h"
#include "core/ui/QtDialoge.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace Programmstart {

namespace {

std::unique_ptr<Einstellungen> einstellungenOeffnen()
{
    // A separate store for test runs and portable setups.
    const QString pfad = qEnvironmentVariable("TAVINOR_EINSTELLUNGEN");
    if (!pfad.isEmpty())
        return std::make_unique<Einstellungen>(pfad);
    return std::make_unique<Einstellungen>();
}

// "G/I" of --page: group and item of the navigation.
void seiteZeigen(Urlaubsplan& fenster, const QString& seite)
{
    if (seite.isEmpty())
        return;
    const QStringList teile = seite.split(u'/');
    fenster.AbschnittZeigen(teile.value(0).toInt(), teile.value(1).toInt());
}

int bildschirmfoto(QApplication& app, const Optionen& optionen, Einstellungen& einstellungen)
{
    SystemArbeitsplatz arbeitsplatz;
    SystemUhr uhr;
    StilleDialoge dialoge;
    DatenZugriff zugriff(einstellungen, arbeitsplatz);
    if (!optionen.datenbank.isEmpty()) {
        const auto arg = Startargument::auswerten(optionen.datenbank, einstellungen);
        if (arg.art == Startargument::Ergebnis::Art::Ungueltig) {
            std::fprintf(stderr, "%s\n", qPrintable(arg.meldung));
            return 1;
        }
    }
    Urlaubsplan fenster(Kontext{einstellungen, zugriff, uhr, dialoge});
    fenster.erststartHinweisAus();
    // Below the smallest size the window keeps the smallest.
    if (optionen.groesse.isValid())
        fenster.resize(optionen.groesse);
    fenster.show();
    if (fenster.verzoegertOeffnen())
        fenster.DatenbankAktivieren(0);
    seiteZeigen(fenster, optionen.seite);
    for (int i = 0; i < 5; ++i) {
        app.processEvents();
    }
    const QPixmap bild = fenster.grab();
    if (!bild.save(optionen.bildschirmfoto)) {
        std::fprintf(stderr, "Das Bild konnte nicht gespeichert werden: %s\n", qPrintable(optionen.bildschirmfoto));
        return 1;
    }
    std::printf("%s\n", qPrintable(QDir(optionen.bildschirmfoto).absolutePath()));
    return 0;
}

} // namespace

Optionen auswerten(const QStringList& argumente)
{
    Optionen o;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QStringLiteral("--screenshot") || a == QStringLiteral("--page")) {
            if (i + 1 >= argumente.size()) {
                o.fehler = QStringLiteral("%1 braucht einen Wert.").arg(a);
                return o;
            }
            (a == QStringLiteral("--screenshot") ? o.bildschirmfoto : o.seite) = argumente[++i];
        } else if (a == QStringLiteral("--size")) {
            const QStringList masse = argumente.value(i + 1).split(u'x');
            const QSize groesse(masse.value(0).toInt(), masse.value(1).toInt());
            if (masse.size() != 2 || groesse.isEmpty()) {
                o.fehler = QStringLiteral("--size braucht BREITExHÖHE in Pixeln, z. B. 563x474.");
                return o;
            }
            o.groesse = groesse;
            ++i;
        } else if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            o.hilfe = true;
        } else if (a == QStringLiteral("--version")) {
            o.version = true;
        } else if (o.datenbank.isEmpty()) {
            o.datenbank = a;
        } else {
            o.fehler = QStringLiteral("Zu viele Argumente: %1").arg(a);
            return o;
        }
    }
    return o;
}

int hilfeAusgeben(const Optionen& optionen)
{
    if (!optionen.fehler.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(optionen.fehler));
    std::fprintf(optionen.hilfe ? stdout : stderr,
                 "Aufruf: tavinor [--page G/I] [DATENBANK.upd]\n"
                 "       tavinor --screenshot BILD.png [--page G/I] [--size BxH] [DATENBANK.upd]\n"
                 "       tavinor --help | --version\n"
                 "DATENBANK.upd (Pfad oder file:-URL) wird beim Start geöffnet.\n"
                 "--page G/I zeigt zuerst Seite I der Gruppe G der Navigation (z. B. 3/1).\n"
                 "--screenshot speichert ein Bild des Hauptfensters, auch ohne Bildschirm;\n"
                 "--size 563x474 gibt dem Fenster dafür diese Größe (nie unter der kleinsten).\n"
                 "--help zeigt diesen Text, --version die Programmversion.\n");
    return optionen.hilfe ? 0 : 1;
}

int versionAusgeben()
{
    std::printf("TAVINOR %d.%d.%d\n", version::Major, version::Minor, version::Revision);
    return 0;
}

int ausfuehren(QApplication& app, const Optionen& optionen)
{
    if (optionen.hilfe || !optionen.fehler.isEmpty())
        return hilfeAusgeben(optionen);
    if (optionen.version)
        return versionAusgeben();
    std::unique_ptr<Einstellungen> einstellungen = einstellungenOeffnen();
    if (!optionen.bildschirmfoto.isEmpty())
        return bildschirmfoto(app, optionen, *einstellungen);

    SystemUhr uhr;
    QtDialoge dialoge(*einstellungen, uhr);
    QLockFile sperre(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                         .filePath(QStringLiteral("tavinor-%1.lock").arg(SystemArbeitsplatz().Windowsbenutzer())));
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) {
        dialoge.meldung(Dialoge::Symbol::Warnung, {}, QStringLiteral("TAVINOR ist bereits aktiv!"));
        return 0;
    }
    if (!optionen.datenbank.isEmpty()) {
        const auto arg = Startargument::auswerten(optionen.datenbank, *einstellungen);
        if (arg.art == Startargument::Ergebnis::Art::Ungueltig)
            dialoge.meldung(Dialoge::Symbol::Warnung, arg.titel, arg.meldung);
    }

    SystemArbeitsplatz arbeitsplatz;
    DatenZugriff zugriff(*einstellungen, arbeitsplatz);
    std::unique_ptr<Urlaubsplan> haupt;
    auto* splash = new FrmSplash([&]() {
        haupt = std::make_unique<Urlaubsplan>(Kontext{*einstellungen, zugriff, uhr, dialoge});
        seiteZeigen(*haupt, optionen.seite);
        return haupt.get();
    });
    const Streifenstil stil = Streifenstil::lesen(*einstellungen);
    splash->setFarben(farben::ausWert(stil.links), farben::ausWert(stil.rechts), farben::ausWert(stil.schrift));
    splash->show();
    splash->starten();
    return app.exec();
}

} // namespace Programmstart
