#pragma once

#include "core/Meldung.h"

#include <QString>

#include <optional>
#include <vector>

class DatenZugriff;
class Uhr;

// The accounts of a database: logins, storing and deleting accounts, the user list. Every operation opens
// the database (with the rights step), works on the header and closes it again. The writers check the
// logged-in level themselves (Berechtigung::pruefen) before anything is written; a refusal returns false
// with the reason in Fehlerbeschreibung and as the message.
namespace Konten {

enum class LoginModus
{
    Benutzer = 0,
    Administrator = 1,
    Zustand = 2,
};

enum class SpeicherModus
{
    Administrator = 1,
    Aendern = 2,
    Neu = 3,
};

inline const QString UngueltigerName =
    QStringLiteral("Der Benutzername enthält ungültige Zeichen, bitte erneut eingeben.");

// The login name as the login state shows it: in capitals, each letter on its own, so that it keeps matching
// the stored name ignoring case ("Weiß" gives "WEIß").
QString Anmeldename(const QString& name);
// Whether the trimmed name comes back unchanged from the header's name field (Windows-1252, 20 characters).
bool NameSpeicherbar(const QString& name);

struct Ergebnis
{
    bool ok = false;
    std::optional<Meldung> meldung; // what the user must see, if anything
};

// Names compare without case, passwords exactly. Administrator: level 10 on a match. State refresh: while
// nobody is logged in, all 20 slots matching (both empty: all free) run at level 8 as "(nicht vorhanden)".
// User login: the first matching slot; an administrator who checks a user's credentials stays administrator.
// A failed check leaves level 0.
Ergebnis LoginPruefen(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort,
                      LoginModus modus);

// Mode 1 stores the administrator; mode 2 the password, level and permission of the slot named exactly so;
// mode 3 a new account in the first free slot. Stamps LetzterBenutzer.
// Rights: modes 2 and 3 need the administrator (level 10); mode 1 too, except while the database has no
// administrator yet: then anybody creates the first one.
Ergebnis KontoSpeichern(DatenZugriff& zugriff, const Uhr& uhr, const QString& name, const QString& kennwort, int stufe,
                        SpeicherModus modus, bool persoenlicheDaten);

// Frees every slot whose name equals the name exactly; the other slots stay where they are. Administrator only.
Ergebnis KontoLoeschen(DatenZugriff& zugriff, const Uhr& uhr, const QString& name);

// A changed account as the account dialog hands it over. The administrator changes any account (mode 2)
// without the old password. Anybody else changes only the own account (the name equals the logged-in name,
// case aside; any other is refused before a check), and only with its old password (LoginPruefen, mode 0,
// first): then its password alone; level and permission stay as the administrator set them.
struct Kontoaenderung
{
    QString name;
    QString altesKennwort;
    QString neuesKennwort;
    int stufe = 1;
    bool persoenlicheDaten = false;
};
Ergebnis KontoAendern(DatenZugriff& zugriff, const Uhr& uhr, const Kontoaenderung& aenderung);

// One row of the user list "ListView_Users"; the password never leaves the header.
struct Benutzerzeile
{
    QString name;
    int stufe = 0;
    QString persoenlicheDaten; // "Ja" or "Nein"

    bool operator==(const Benutzerzeile&) const = default;
};
// The used slots in slot order; only the administrator gets them, anybody else an empty list.
std::vector<Benutzerzeile> BenutzerListeLaden(DatenZugriff& zugriff, const Uhr& uhr);

// Nobody logged in; the buffer of the person shown is emptied.
void LoginZuruecksetzen(DatenZugriff& zugriff);

} // namespace Konten
