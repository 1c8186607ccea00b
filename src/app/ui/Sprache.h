#pragma once

class QCoreApplication;

// The program speaks German whatever the system is set to: every number and date it shows or reads, and the
// standard dialogs and buttons that Qt itself draws (file, print and message dialogs).
namespace sprache {

// Makes German (Germany) the default locale and installs Qt's own German translations ("qtbase_de" from
// Qt's translations folder, Debian's qt6-translations-l10n). Returns false when the translations are missing;
// the locale is German all the same.
bool einrichten(QCoreApplication& app);

} // namespace sprache
