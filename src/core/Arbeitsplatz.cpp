#include "Arbeitsplatz.h"

#include <QSysInfo>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <lmcons.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

QString Arbeitsplatz::kuerzen(const QString& name)
{
    QString ergebnis = name;
    const qsizetype nul = ergebnis.indexOf(QChar(0));
    if (nul >= 0)
        ergebnis.truncate(nul);
    return ergebnis.left(30);
}

#ifdef Q_OS_WIN

QString SystemArbeitsplatz::rohComputername() const
{
    // The NetBIOS name the other workstations see; the host name only if the call fails.
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD laenge = MAX_COMPUTERNAME_LENGTH + 1;
    if (GetComputerNameW(name, &laenge))
        return QString::fromWCharArray(name, static_cast<qsizetype>(laenge));
    return QSysInfo::machineHostName();
}

QString SystemArbeitsplatz::rohBenutzername() const
{
    // The account the process runs under; the environment only as a fallback.
    wchar_t name[UNLEN + 1];
    DWORD laenge = UNLEN + 1;
    // On success the length counts the terminating NUL.
    if (GetUserNameW(name, &laenge) && laenge > 0)
        return QString::fromWCharArray(name, static_cast<qsizetype>(laenge - 1));
    return qEnvironmentVariable("USERNAME");
}

#else

QString SystemArbeitsplatz::rohComputername() const
{
    return QSysInfo::machineHostName();
}

QString SystemArbeitsplatz::rohBenutzername() const
{
    // The account the process runs under; the environment only as a fallback.
    if (const passwd* pw = getpwuid(geteuid()); pw != nullptr && pw->pw_name != nullptr)
        return QString::fromLocal8Bit(pw->pw_name);
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

#endif
