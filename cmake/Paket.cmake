# The Debian package, built by `cpack` from a release build (scripts/package.sh). Its dependencies on the
# Qt 6 runtime come from dpkg-shlibdeps, so they match the libraries the build actually linked.
set(TAVINOR_PAKET_BETREUER "TAVINOR-Entwicklung <entwicklung@tavinor.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavinor)
set(CPACK_PACKAGE_VENDOR TAVINOR)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVINOR_PAKET_BETREUER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Abwesenheitsverwaltung für Organisationen / absence management for organisations")
set(CPACK_PACKAGE_DESCRIPTION
    "TAVINOR führt die Abwesenheiten der Mitarbeiter einer Organisation: Urlaub mit Anspruch und \
Resturlaub, Freistellungen, Krankmeldungen, Fortbildungen, Dienstreisen, Urlaubssperren, Feiertage, \
Termine, Überstunden und Jahresübersichten. Alle Daten liegen in einer Datei (*.upd), die mehrere \
Arbeitsplätze gemeinsam nutzen können. Dazu gehört das Werkzeug tavinor-cli für die Kommandozeile.
.
TAVINOR keeps the absences of an organisation's staff: leave with entitlement and remaining days, \
special leave, sick notes, training, business trips, leave blocks, public holidays, appointments, \
overtime and yearly overviews, in one database file (*.upd) that several workstations can share. \
The command-line tool tavinor-cli comes with it.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVINOR_PAKET_BETREUER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the sound of the reminders, the
# platform plugins for Wayland and Qt's German texts of the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
find_program(TAVINOR_DPKG dpkg)
if(TAVINOR_DPKG)
    execute_process(COMMAND ${TAVINOR_DPKG} --print-architecture
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

include(CPack)
