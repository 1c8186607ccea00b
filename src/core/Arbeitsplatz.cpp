#include "Arbeitsplatz.h"

#include <QSysInfo>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

QString Arbeitsplatz::kuerzen(const QString& name)
{
    QString ergebnis = name;
    const qsizetype nul = ergebnis.indexOf(QChar(0));
    if (nul >= 0)
        ergebnis.truncate(nul);
    return ergebnis.left(30);
}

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
