#include "Seitentabelle.h"

#include "DatenbankSeite.h"
#include "EinstellungsSeite.h"
#include "ExtrasSeite.h"
#include "NotizenSeite.h"
#include "Verbindungssteuerung.h"
#include "WillkommenSeite.h"
#include "absences/ui/AntragsSeite.h"
#include "absences/ui/ListenSeite.h"
#include "absences/ui/UrlaubsperrenSeite.h"
#include "calendar/ui/FeiertageSeite.h"
#include "calendar/ui/TerminEditorSeite.h"
#include "calendar/ui/TermineSeite.h"
#include "calendar/ui/VerpassteTermineSeite.h"
#include "persons/ui/ErstaufnahmeSeite.h"
#include "persons/ui/LoeschenSeite.h"
#include "persons/ui/PersonaldatenSeite.h"
#include "reports/ui/AdressbuchSeite.h"
#include "reports/ui/EinzeluebersichtSeite.h"
#include "reports/ui/GesamtuebersichtSeite.h"
#include "reports/ui/MonatsuebersichtSeite.h"
#include "users/ui/AdministratorSeite.h"

namespace Seitentabelle {

namespace {

template <class T> Fabrik fabrik()
{
    return [](const SeitenKontext& k, Verbindungssteuerung&) -> Seite* { return new T(k); };
}

template <class T, class Art> Fabrik fabrik(Art art)
{
    return [art](const SeitenKontext& k, Verbindungssteuerung&) -> Seite* { return new T(art, k); };
}

} // namespace

const std::vector<QString>& gruppen()
{
    static const std::vector<QString> g = {QStringLiteral("Start"),
                                           QStringLiteral("Personaldaten"),
                                           QStringLiteral("Urlaub / Freistellung"),
                                           QStringLiteral("weitere Anträge"),
                                           QStringLiteral("Übersicht"),
                                           QStringLiteral("Terminplaner"),
                                           QStringLiteral("Adressen / Extras"),
                                           QStringLiteral("Einstellungen")};
    return g;
}

const std::vector<Eintrag>& seiten()
{
    using Liste = ListenSeite::Art;
    static const std::vector<Eintrag> s = {
        {1, QStringLiteral("Willkommen"), {}, -1, fabrik<WillkommenSeite>()},
        {1, QStringLiteral("Datenbank"), QStringLiteral(" Datenbank & Informationen"), 0,
         [](const SeitenKontext& k, Verbindungssteuerung& v) -> Seite* { return new DatenbankSeite(k, v); }},
        {1, QStringLiteral("meine Notizen"), QStringLiteral(" meine Notizen"), 22, fabrik<NotizenSeite>()},
        {2, QStringLiteral("Erstaufnahme"), QStringLiteral(" Erstaufnahme"), 15, fabrik<ErstaufnahmeSeite>()},
        {2, QStringLiteral("Personaldaten / Änderung"), QStringLiteral(" Personaldaten"), 14,
         fabrik<PersonaldatenSeite>()},
        {2, QStringLiteral("Löschen / Rücksetzen"), QStringLiteral(" Löschung und Rücksetzung"), 13,
         fabrik<LoeschenSeite>()},
        {2, QStringLiteral("Urlaubsperre"), QStringLiteral(" Urlaubsperren"), 12, fabrik<UrlaubsperrenSeite>()},
        {3, QStringLiteral("Urlaubsanträge"), QStringLiteral(" Urlaubsanträge"), 16,
         fabrik<AntragsSeite>(AntragsSeite::Art::Urlaub)},
        {3, QStringLiteral("Freistellung"), QStringLiteral(" Freistellungen"), 17,
         fabrik<AntragsSeite>(AntragsSeite::Art::Freistellung)},
        {4, QStringLiteral("Fortbildungen"), QStringLiteral(" Fortbildung und Lehrgänge"), 4,
         fabrik<ListenSeite>(Liste::Fortbildung)},
        {4, QStringLiteral("Dienstreise"), QStringLiteral(" Dienstreise"), 3, fabrik<ListenSeite>(Liste::Dienstreise)},
        {4, QStringLiteral("Krankenschein"), QStringLiteral(" Krankenschein"), 2,
         fabrik<ListenSeite>(Liste::Krankenschein)},
        {4, QStringLiteral("Rote Liste"), QStringLiteral(" Rote Liste"), 1, fabrik<ListenSeite>(Liste::RoteListe)},
        {5, QStringLiteral("Gesamtübersicht"), QStringLiteral(" Gesamtübersicht"), 5, fabrik<GesamtuebersichtSeite>()},
        {5, QStringLiteral("Zusammenfassung Monatsauswertung"), QStringLiteral(" Monatsübersicht"), 6,
         fabrik<MonatsuebersichtSeite>()},
        {5, QStringLiteral("Einzel- und Antragsübersicht"), QStringLiteral(" Einzel- und Antragsübersicht"), 7,
         fabrik<EinzeluebersichtSeite>()},
        {6, QStringLiteral("Termine"), QStringLiteral(" Termine"), 9, fabrik<TermineSeite>()},
        {6, QStringLiteral("Terminplan Editor"), QStringLiteral(" Terminplan Editor"), 10, fabrik<TerminEditorSeite>()},
        {6, QStringLiteral("verpasste Termine"), QStringLiteral(" verpasste Termine"), 11,
         fabrik<VerpassteTermineSeite>()},
        {7, QStringLiteral("Adressbuch"), QStringLiteral(" Adressbuch"), 8, fabrik<AdressbuchSeite>()},
        {7, QStringLiteral("Extras und weitere Tools"), QStringLiteral(" Extras und weitere Tools"), 18,
         fabrik<ExtrasSeite>()},
        {8, QStringLiteral("Einstellungen"), QStringLiteral(" Einstellungen"), 19, fabrik<EinstellungsSeite>()},
        {8, QStringLiteral("Feiertage definieren"), QStringLiteral(" Feiertage"), 20, fabrik<FeiertageSeite>()},
        {8, QStringLiteral("Administratorseite"), QStringLiteral(" Administratorbereich"), 21,
         [](const SeitenKontext& k, Verbindungssteuerung& v) -> Seite* {
             auto* seite = new AdministratorSeite(k);
             QObject::connect(seite, &AdministratorSeite::abmelden, seite, [&v] { v.Abmelden(); });
             return seite;
         }},
    };
    return s;
}

void verbinden(const std::vector<Seite*>& gemacht)
{
    // A load that lists the missed appointments reads them in the coming appointments' pass; the page of the
    // coming ones loads first and hands them over.
    TermineSeite* termine = nullptr;
    for (Seite* s : gemacht) {
        if (auto* t = qobject_cast<TermineSeite*>(s))
            termine = t;
        else if (auto* v = qobject_cast<VerpassteTermineSeite*>(s); v && termine)
            termine->verpassteMitladen(v);
    }
}

} // namespace Seitentabelle
