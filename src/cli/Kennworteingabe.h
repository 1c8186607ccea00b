#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The password of `--user`: never from a command-line argument (anybody sees the process list), but from
// the terminal without echo, or with `--password-stdin` as the first line of standard input.
namespace Kennworteingabe {

// Longer lines are refused; no account's password comes near it (the field holds 20 characters).
constexpr int MaxLaenge = 1024;

struct Ergebnis
{
    std::optional<QString> kennwort;
    QString fehler; // German message when there is no password
};

// Whether standard input is a terminal (a console on Windows).
bool standardeingabeIstTerminal();

// Switches the terminal's echo off, prints `aufforderung` to stderr and reads one line; the echo comes back
// afterwards, also when the program is interrupted meanwhile.
Ergebnis vomTerminal(const QString& aufforderung);

// The first line of standard input, without its "\n" or "\r\n".
Ergebnis ausStandardeingabe();

// The first line of `daten` as the two readers keep it: up to the first "\n", a "\r" before it dropped;
// nullopt when `daten` is empty (nothing was entered, not even an empty line).
std::optional<QByteArray> ersteZeile(const QByteArray& daten);

} // namespace Kennworteingabe
