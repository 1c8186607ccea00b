#pragma once

#include <QString>

// Who is logged in: the rights level (-2 no usable connection, -1 nobody logged in, 0 failed check,
// 1..8 users, 10 administrator), the user name and the personal-data permission.
struct LoginZustand
{
    int stufe = -1;
    QString benutzerName = QStringLiteral("(kein Login)");
    bool persoenlicheDaten = false;

    bool DarfVerbuchen() const { return stufe > 5; }
};
