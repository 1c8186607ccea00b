#pragma once

#include "DatenbankInfo.h"
#include "KopfDatensatz.h"

#include <QMap>
#include <QString>

#include <array>

// What the window shows about the connected database after a connection refresh. Not connected while
// `aktiveDatenbank` is empty; the information fields stay empty while nobody is logged in.
struct Verbindungsstand
{
    QString aktiveDatenbank; // a blank (or the lock picture) and the path
    DatenbankInfo info;
    bool exklusiv = false; // the file's exclusive lock is set
    bool konvertierungAngeboten = false;
    // The administrator settings of the file as last read; all off while no file was read.
    std::array<quint8, KopfDatensatz::AnzahlAdminOptionen> adminOptionen{};
    bool optionenGelesen = false;
    // The functions the login enables, by control or function name; empty while nobody is logged in.
    QMap<QString, bool> freigaben;
    // The least level that enables each function (10: the administrator's alone); empty like `freigaben`.
    QMap<QString, int> stufen;

    bool verbunden() const { return !aktiveDatenbank.isEmpty(); }
    bool frei(const QString& funktion) const { return freigaben.value(funktion, false); }
    int stufe(const QString& funktion) const { return stufen.value(funktion, 10); }
    bool option(int index) const { return adminOptionen[static_cast<std::size_t>(index)] != 0; }
};
