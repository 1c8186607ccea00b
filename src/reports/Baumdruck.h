#pragma once

#include "Listendruck.h"
#include "absences/Tageszaehlung.h"
#include "core/Dokument.h"

#include <QDate>

#include <functional>
#include <vector>

class DatenZugriff;
class Einstellungen;

// The two printouts of the per-person tree: what the checked nodes say, as a list ("wie Übersicht") or as
// month tables ("Tabelle, Monatsübersicht"). Both read only the nodes (tree order, keys, texts, check boxes)
// and, for the working-day test of the tables, the persons' working days.
namespace Baumdruck {

// Settings of the print dialog, section "Print".
struct Optionen
{
    int variante = 0;               // "OptionPrint": 0 list, 1 month tables
    bool fortlaufend = false;       // "OptionNewPage": 0 a page per month, 1 "fortlaufend drucken"
    bool jedePersonSeparat = false; // "Check_PrintSolo"

    static Optionen lesen(const Einstellungen& einstellungen);
};
void VarianteSpeichern(Einstellungen& einstellungen, int variante);
void NeueSeiteSpeichern(Einstellungen& einstellungen, bool fortlaufend);
void PersonSeparatSpeichern(Einstellungen& einstellungen, bool separat);

// How many children follow an entry node with this key; 0 for a key that is no entry node.
int Kinderzahl(const QString& schluessel);

// The list variant; `jahr` is the stored overview year. Ends with the footer.
Dokument BaumDrucken(const std::vector<Druckknoten>& knoten, int jahr, bool jedePersonSeparat);

struct Tabellenwahl
{
    int jahr = 0;
    int monatVon = 1;
    int monatBis = 12;
    bool jedenMonatNeueSeite = true;
    int groessenVersatz = 0; // "2", "0" or "-2" of the dialog's size list
    QDate heute;
};

// The working days of a person by the record number its nodes' keys carry (-1 when they carry none).
using Arbeitstage = std::function<Tageszaehlung::Grundlage(int satz)>;
// From the open file: the record's working days; every day a working day when it cannot be read.
Arbeitstage ArbeitstageAusDatei(DatenZugriff& zugriff);

// The table variant: one table per month of the range with a row per checked person. Ends with the footer.
Dokument MonatstabelleDrucken(const std::vector<Druckknoten>& knoten, const Tabellenwahl& wahl,
                              const Arbeitstage& arbeitstage);

} // namespace Baumdruck
