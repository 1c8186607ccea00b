#pragma once

#include <QSize>
#include <QStringList>

#include <memory>

class QApplication;

// The program's start: single-instance guard, command line, splash window, main window.
namespace Programmstart {

struct Optionen
{
    QString datenbank;      // the optional database argument as given
    QString bildschirmfoto; // --screenshot FILE.png
    QString seite;          // --page G/I
    QSize groesse;          // --size BREITExHÖHE of the window in the picture; invalid: as stored
    bool hilfe = false;
    bool version = false; // --version
    QString fehler;
};

Optionen auswerten(const QStringList& argumente);

// Usage text (stdout for --help, stderr with the error otherwise); returns the exit code.
int hilfeAusgeben(const Optionen& optionen);

// "TAVINOR 1.0.0" on stdout; returns the exit code.
int versionAusgeben();

// Runs the program; returns the exit code.
int ausfuehren(QApplication& app, const Optionen& optionen);

} // namespace Programmstart
