#pragma once

#include "core/KopfDatensatz.h"
#include "core/Meldung.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

class DatenZugriff;
class Uhr;
struct LoginZustand;

// What a rights level allows, as data: the user interface enables its controls from it.
namespace Rechte {

// Indexes of AdminOptionen that this program acts on.
enum AdminOption : int
{
    SperrenBeiFreistellungen = 0,
    Zeitschloss = 1,
    RoteListeEintragungVon = 2,
    FeiertageDeaktivieren = 3,
    GenehmigungenAbStufe6 = 4,
    SicherungAutomatisch = 5,
    PersonennamenSperren = 6,
    BezeichnungSperren = 7,
    ExterneProgrammeSperren = 8,
    EinstellungenNurAdmin = 9,
    UeberstundenAbStufe1 = 10,
};
constexpr int AnzahlEinstellungen = 11;
// The captions of the settings, by index.
const std::array<QString, AnzahlEinstellungen>& EinstellungsTexte();
using Optionen = std::array<quint8, KopfDatensatz::AnzahlAdminOptionen>;

// The time lock message when setting 1 is set and the time lies outside 06:00 to 15:59.
std::optional<Meldung> ZeitschlossPruefen(const Optionen& optionen, const Uhr& uhr);

struct Oeffnung
{
    bool ok = false;
    std::optional<Meldung> meldung; // the refusal the user must see
    bool zeitschloss = false;       // refused by the time lock
};
// The connection refresh with its rights step: opens the database and applies the time lock. On success
// the file stays open and the header is read; on a refusal it is closed and the level is -2.
Oeffnung DatenbankOeffnen(DatenZugriff& zugriff, const Uhr& uhr);

// The functions the level, the personal-data permission and the settings enable. Every function of the
// table is named (key: the control's objectName where the program has one, otherwise the function's name);
// true = enabled, false = disabled.
QMap<QString, bool> Freigaben(const LoginZustand& login, const Optionen& optionen);
// The least level (1 to 8, with the personal-data permission) that enables each function of Freigaben;
// 10 where only the administrator may.
QMap<QString, int> NoetigeStufen(const Optionen& optionen);

// The frame "Einstellungen" of the tab "Admin" is shown unless setting 9 hides it from all but the administrator.
bool EinstellungenSichtbar(int stufe, const Optionen& optionen);
// "Ändern" beside the database description, hidden by setting 7.
bool BezeichnungAendernSichtbar(const Optionen& optionen);
// Whether the "genehmigt" boxes of vacation, leave and bridge days may be enabled.
bool GenehmigungErlaubt(int stufe, const Optionen& optionen);
// The overtime dialog: level 4, or level 1 with setting 10.
bool UeberstundenErlaubt(int stufe, const Optionen& optionen);

// Stores the eleven settings: the header is read again right before writing, so header data that another
// workstation changed meanwhile are kept. False on a file error (described in Fehlerbeschreibung) or a refusal.
// Administrator only (Berechtigung::pruefen, before the database is opened): below, the refusal's reason is in
// Fehlerbeschreibung and the message.
Oeffnung AdminEinstellungenSpeichern(DatenZugriff& zugriff, const Uhr& uhr,
                                     const std::array<bool, AnzahlEinstellungen>& werte);

} // namespace Rechte
