#pragma once

class DatenZugriff;
class Dialoge;
class Einstellungen;
class Uhr;

// What the window's operations need, handed in rather than reached through globals.
struct Kontext
{
    Einstellungen& einstellungen;
    DatenZugriff& zugriff;
    Uhr& uhr;
    Dialoge& dialoge;
};
