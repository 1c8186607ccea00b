#pragma once

#include "DatenbankInfo.h"

#include <QString>

// What the window shows about the connected database after a connection refresh. Not connected while
// `aktiveDatenbank` is empty; the information fields stay empty while nobody is logged in.
struct Verbindungsstand
{
    QString aktiveDatenbank; // a blank (or the lock picture) and the path
    DatenbankInfo info;
    bool exklusiv = false; // the file's exclusive lock is set
    bool konvertierungAngeboten = false;

    bool verbunden() const { return !aktiveDatenbank.isEmpty(); }
};
