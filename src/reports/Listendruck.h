#pragma once

#include "core/Dokument.h"

#include <QString>

// A node of a tree as the list printouts read it: in tree order, with its key and its check box as the user
// left it.
struct Druckknoten
{
    QString schluessel; // empty for a person
    QString text;
    bool markiert = false;
};

// The last line of every list printout: the product's web address, small and black.
inline void DruckfussSchreiben(Dokument& dokument)
{
    dokument.format.fett = false;
    dokument.format.kursiv = false;
    dokument.format.unterstrichen = false;
    dokument.format.groesse = 5;
    dokument.format.farbe = 0;
    dokument.zeilenumbruch();
    dokument.zeile(u"TAVINOR – Abwesenheitsplanung – www.tavinor.de");
}
