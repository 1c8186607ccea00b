#pragma once

#include "core/PersonDatensatz.h"

#include <QString>

#include <array>

struct KopfDatensatz;

// What tells the vacation page from the leave page: the record fields, the rows on view, the block
// test, the figures shown and the names of the page's controls. One editor serves both with the
// description of its kind: Antragsart::urlaub() or Antragsart::freistellung().
struct Antragsart
{
    static constexpr int Anzahl = PersonDatensatz::AnzahlUrlaub;
    static_assert(PersonDatensatz::AnzahlFreistellung == Anzahl);

    using Daten = std::array<QDateTime, Anzahl>;
    using Zahlen = std::array<float, Anzahl>;
    using Flags = std::array<quint8, Anzahl>;
    using Texte = std::array<QString, Anzahl>;

    enum class Art
    {
        Urlaub,
        Freistellung
    };

    // The objectNames of the page; array controls carry "(r)" after the name.
    struct Steuerelemente
    {
        QString namensliste;  // Name_Urlaub
        QString bildlauf;     // VScroll_Urlaub
        QString zeilennummer; // txt_Urlaub_Lft(r)
        QString von;          // txt_UrlaubVon(r)
        QString bis;          // txt_UrlaubBis(r)
        QString tage;         // txt_UrlaubSollTage(r)
        QString text;         // txt_UrlaubKostenstelle(r) / txt_FreistellungGrund(r)
        QString genehmigt;    // Check_Urlaub_2(r)
        QString quittiert;    // Check_Urlaub_3(r)
        QString personDaten;  // txt_Urlaub_PersonDaten(0..5)
        QString verbucht;     // txt_UrlaubVerbucht
        QString verfuegbar;   // txt_Resturlaub; empty for leave
        QString vermerk;      // txt_LastUpdate_Urlaub
        QString speichern;    // cmd_Save_Urlaub
        QString freimachen;   // cmd_Freimachen_Urlaub
        QString reinigen;     // cmd_SortierenUrlaub
        QString sortieren;    // cmd_SortierenDatum(0)
    };

    Art art;
    // The record fields of the 30 entries.
    Daten PersonDatensatz::*von;
    Daten PersonDatensatz::*bis;
    Zahlen PersonDatensatz::*tage;
    Texte PersonDatensatz::*text; // cost bearer / reason, 20 characters, not scrambled
    Flags PersonDatensatz::*genehmigt;
    Flags PersonDatensatz::*quittiert;
    const char* textFeld; // the name of `text` in the field table

    int zeilen; // rows on view: 10 / 3; the scroll offset runs from 0 to Anzahl - zeilen
    int lampe;  // the status lamp: 3 / 4
    // Vacation is always tested against the blocks; leave only while AdminOptionen(0) is on.
    bool sperrenImmerPruefen;
    // Vacation shows the available days and colours both labels; the leave label is never coloured.
    bool verfuegbarZeigen;
    // Leave: a receipted box ticked while no name is chosen is unticked again at once (vacation locks the row).
    bool quittiertOhneNameZuruecknehmen;
    Steuerelemente namen;

    // Whether the save tests the entries against the vacation blocks with this header.
    bool sperrenPruefen(const KopfDatensatz& kopf) const;
    int hoechsterOffset() const { return Anzahl - zeilen; }
    // The width of the text field in the record.
    int textBreite() const { return feldbreite(textFeld); }
    // The width of one element of a person field, by its name in the field table.
    static int feldbreite(const char* feld);

    static const Antragsart& urlaub();
    static const Antragsart& freistellung();
};
