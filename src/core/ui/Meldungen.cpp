#include "Meldungen.h"

#include "Fensterdienste.h"
#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Meldung.h"

namespace meldungen {

QMessageBox::StandardButton zeigen(Dialoge& dialoge, const Meldung& meldung)
{
    Dialoge::Symbol symbol = Dialoge::Symbol::Information;
    if (meldung.art == Meldung::Art::Warnung)
        symbol = Dialoge::Symbol::Warnung;
    else if (meldung.art == Meldung::Art::Fehler)
        symbol = Dialoge::Symbol::Fehler;
    return dialoge.meldung(symbol, meldung.titel, meldung.text);
}

void ErgebnisMelden(Dialoge& dialoge, DatenZugriff& zugriff, const Einstellungen& einstellungen, bool erfolg)
{
    const QString fehler = zugriff.Fehlerbeschreibung();
    if (!erfolg) {
        QString text = QStringLiteral("Daten wurden nicht oder nur teilweise verarbeitet!");
        if (!fehler.isEmpty())
            text += QStringLiteral("\nFehlerbeschreibung: ") + fehler;
        dialoge.meldung(Dialoge::Symbol::Fehler, {}, text);
    } else if (einstellungen.schalter(QStringLiteral("Tools"), QStringLiteral("Check_Bestätigung"), true)) {
        dialoge.meldung(Dialoge::Symbol::Information, {}, QStringLiteral("Daten erfolgreich verarbeitet."));
    }
    zugriff.FehlerbeschreibungLeeren();
}

void MeldeNichtGefunden(Dialoge& dialoge, DatenZugriff& zugriff)
{
    zugriff.DatenbankSchliessen();
    dialoge.meldung(Dialoge::Symbol::Warnung, {},
                    QStringLiteral("Datensatz nicht gefunden! Daten können nicht verarbeitet werden."));
}

bool ungesichertFortfahren(Dialoge& dialoge, const Fensterdienste& fenster, int von, int bis)
{
    if (fenster.LampenGesichert(von, bis))
        return true;
    return dialoge.meldung(Dialoge::Symbol::Frage, {},
                           QStringLiteral("Es sind noch nicht alle Anträge bzw. Aufgaben gespeichert. Wenn Sie "
                                          "fortfahren, gehen diese Daten verloren.\nWollen Sie fortfahren?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool neuLadenFragen(Dialoge& dialoge, const QString& name, bool eingabeBleibt)
{
    const QString ja = eingabeBleibt ? QStringLiteral("Ja = den gespeicherten Stand laden; Ihre neuen Einträge werden "
                                                      "in freie Zeilen übernommen und erst mit dem nächsten Speichern "
                                                      "gespeichert")
                                     : QStringLiteral("Ja = den gespeicherten Stand laden; Ihre Eingabe auf dieser "
                                                      "Seite wird verworfen");
    return dialoge.meldung(Dialoge::Symbol::Warnung, QStringLiteral("Geänderte Daten"),
                           QStringLiteral("Die Daten von %1 wurden inzwischen an einem anderen Arbeitsplatz geändert. "
                                          "Neu laden?\n\n%2\nNein = nichts speichern; Ihre Eingabe bleibt stehen")
                               .arg(name, ja),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace meldungen
