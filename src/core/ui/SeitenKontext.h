#pragma once

class DatenZugriff;
class Dialoge;
class Einstellungen;
class Fensterdienste;
class Uhr;

// What a page works with, handed in by the window that shows it.
struct SeitenKontext
{
    Einstellungen& einstellungen;
    DatenZugriff& zugriff;
    Uhr& uhr;
    Dialoge& dialoge;
    Fensterdienste& fenster;
};
