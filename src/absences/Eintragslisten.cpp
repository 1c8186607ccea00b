/*
 * Describes the four entry lists of a person record as one table of Beschreibung values, and moves
 * entries between the record and the editor. tabelle builds each description once, and
 * beschreibung keeps it. verbinden binds each description's field accessors as lambdas over member
 * pointers into the record's fixed-length arrays, so lesen, schreiben, leeren and verschieben
 * behave the same for every list. zeile and ausZeile turn an Eintrag into the column texts of a
 * list row and back. Laden reads the shown rows together with the list's Stand bytes. Speichern
 * writes one entry inside PersonAendern, refuses when the stored Stand differs from the loaded
 * one, then compacts the list with verdichten and stamps the record.
 */
#include "Eintragslisten.h"

#include "Antraege.h"
#include "Satzhilfen.h"
#include "core/Berechtigung.h"
#include "core/Crypto.h"
#include "core/DatenZugriff.h"
#include "core/Kodierung.h"
#include "core/Satzfelder.h"
#include "core/Uhr.h"

#include <QLocale>

namespace Eintragslisten {

namespace {

using satzhilfen::finden;
using satzhilfen::gespeichert;
using satzhilfen::kopfStempeln;
using satzhilfen::offen;

// felderSchreiben cuts only the red list's second text to this many characters; the other texts
// are written at full length.
constexpr int RoteListeArtLaenge = 30;
// Lowest AktuelleStufe that may save over a red-list entry whose bearbeitbar switch is off.
constexpr int RoteListeLesen = 8; // "Sperre aufheben"

// A null date gives an empty column text, so an unset date shows as a blank cell.
QString datumText(const QDate& d)
{
    return d.isNull() ? QString() : d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Inverse of datumText: an empty or malformed text gives a null QDate, and the rest of the code
// treats that as no date, so verdichten moves the entry to the back.
QDate datumAus(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

// A stored timestamp that kodierung::istLeer flags gives a null QDate; otherwise only the date
// part is kept and the time is dropped.
QDate tag(const QDateTime& gespeichert)
{
    return kodierung::istLeer(gespeichert) ? QDate() : gespeichert.date();
}

// The German locale gives a decimal comma, and 'g' with 7 significant digits hides float tails:
// 0.1f widened to double prints as "0,1", 2.5 as "2,5" and 12 as "12".
QString zahlText(double zahl)
{
    return QLocale(QLocale::German).toString(zahl, 'g', 7);
}

// A text typed with leading blanks keeps them; the blanks that pad the field are not the user's.
QString ohnePolster(const QString& text)
{
    // Only trailing spaces are cut, so "  Ort   " becomes "  Ort"; tabs and other whitespace stay.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

// These are the exact texts ausZeile compares against, so a row that zeile rendered reads back to
// the same switches.
QString jaNein(bool ja)
{
    return ja ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

// The record fields of one list, as member pointers of arrays of the list's length.
template <std::size_t N> struct Felder
{
    // Start and end arrays are always set, unlike the optional members below, which each lambda
    // skips when they are null.
    std::array<QDateTime, N> PersonDatensatz::*von;
    std::array<QDateTime, N> PersonDatensatz::*bis;
    // Text arrays in the order of Beschreibung::texte; Eintrag::texte follows this order.
    std::vector<std::array<QString, N> PersonDatensatz::*> texte;
    std::array<float, N> PersonDatensatz::*zahl = nullptr;
    // A byte that holds 0 or 1. When it is present it is the first switch of Eintrag::schalter,
    // ahead of the bool switches.
    std::array<quint8, N> PersonDatensatz::*quittiert = nullptr;
    std::vector<std::array<bool, N> PersonDatensatz::*> schalter;
    // Fields the page does not edit but a writer leaves blank.
    std::array<QString, N> PersonDatensatz::*leerGeschrieben = nullptr;
};

// The flags and freieSchalter are captured by value as they stand at this call, so they must be
// set on b beforehand; later changes to b do not reach the bound lambdas.
template <std::size_t N> void verbinden(Beschreibung& b, const Felder<N>& f)
{
    const bool krypt = b.verschluesselt;
    const bool trim = b.getrimmt;
    const bool rot = b.art == Art::RoteListe;
    // The index is used unchecked. Speichern checks it against anzahl, and Laden reads only below
    // angezeigt.
    b.felderLesen = [f, krypt](const PersonDatensatz& p, int i, Eintrag& e) {
        const auto k = static_cast<std::size_t>(i);
        e.von = tag((p.*f.von)[k]);
        e.bis = tag((p.*f.bis)[k]);
        for (auto feld : f.texte) {
            const QString& t = (p.*feld)[k];
            // On encrypted lists the stored text only goes through Crypto::Klartext; on plain
            // lists it only loses its trailing padding blanks.
            e.texte << (krypt ? Crypto::Klartext(t) : ohnePolster(t));
        }
        if (f.zahl)
            e.zahl = (p.*f.zahl)[k];
        // Any nonzero byte counts as ticked.
        if (f.quittiert)
            e.schalter.push_back((p.*f.quittiert)[k] != 0);
        for (auto feld : f.schalter)
            e.schalter.push_back((p.*feld)[k]);
    };
    b.felderSchreiben = [f, krypt, trim, rot](PersonDatensatz& p, int i, const Eintrag& e) {
        const auto k = static_cast<std::size_t>(i);
        (p.*f.von)[k] = gespeichert(e.von);
        (p.*f.bis)[k] = gespeichert(e.bis);
        for (std::size_t t = 0; t < f.texte.size(); ++t) {
            // A text missing from e is written as an empty string, so a shorter e.texte clears the
            // later fields instead of keeping their old values.
            QString text =
                t < static_cast<std::size_t>(e.texte.size()) ? e.texte.at(static_cast<qsizetype>(t)) : QString();
            // The cut to 30 characters comes after kodierung::trimmen, so it counts the text as
            // trimmed.
            if (trim)
                text = kodierung::trimmen(text);
            // The red list's kind is the second text and keeps 30 characters.
            if (rot && t == 1)
                text = text.left(RoteListeArtLaenge);
            (p.*f.texte[t])[k] = krypt ? Crypto::Verschluesseln(text) : text;
        }
        if (f.zahl)
            (p.*f.zahl)[k] = static_cast<float>(e.zahl);
        std::size_t s = 0;
        // Switches are used up in the order felderLesen produces them, quittiert first and then
        // schalter; a missing switch is written as off.
        const auto schalter = [&] { return s < e.schalter.size() && e.schalter[s]; };
        if (f.quittiert) {
            (p.*f.quittiert)[k] = schalter() ? 1 : 0;
            ++s;
        }
        for (auto feld : f.schalter) {
            (p.*feld)[k] = schalter();
            ++s;
        }
        // Cleared on every write and every clear; verschieben does not copy it.
        if (f.leerGeschrieben)
            (p.*f.leerGeschrieben)[k].clear();
    };
    // Copies the stored form of entry von over entry nach, with no decryption or trimming, and
    // leaves von untouched; verdichten clears it afterwards with leeren.
    b.felderVerschieben = [f](PersonDatensatz& p, int von, int nach) {
        const auto a = static_cast<std::size_t>(von);
        const auto z = static_cast<std::size_t>(nach);
        (p.*f.von)[z] = (p.*f.von)[a];
        (p.*f.bis)[z] = (p.*f.bis)[a];
        for (auto feld : f.texte)
            (p.*feld)[z] = (p.*feld)[a];
        if (f.zahl)
            (p.*f.zahl)[z] = (p.*f.zahl)[a];
        if (f.quittiert)
            (p.*f.quittiert)[z] = (p.*f.quittiert)[a];
        for (auto feld : f.schalter)
            (p.*feld)[z] = (p.*feld)[a];
    };
    // One value per switch, in quittiert-then-schalter order. at() throws std::out_of_range if
    // there are fewer values than switches. For example, a freed trip entry gets FirmaZahlt true,
    // and a freed red-list entry gets bearbeitbar true.
    const std::vector<bool> frei = b.freieSchalter;
    b.felderLeeren = [f, frei](PersonDatensatz& p, int i) {
        const auto k = static_cast<std::size_t>(i);
        (p.*f.von)[k] = kodierung::leeresDatum();
        (p.*f.bis)[k] = kodierung::leeresDatum();
        for (auto feld : f.texte)
            (p.*feld)[k].clear();
        if (f.zahl)
            (p.*f.zahl)[k] = 0;
        std::size_t s = 0;
        if (f.quittiert)
            (p.*f.quittiert)[k] = frei.at(s++) ? 1 : 0;
        for (auto feld : f.schalter)
            (p.*feld)[k] = frei.at(s++);
        if (f.leerGeschrieben)
            (p.*f.leerGeschrieben)[k].clear();
    };
}

// Slot t[k] must hold the Art whose enum value is k, because beschreibung indexes this vector by
// casting the enum.
std::vector<Beschreibung> tabelle()
{
    using P = PersonDatensatz;
    std::vector<Beschreibung> t(4);

    Beschreibung& fb = t[0];
    fb.art = Art::Fortbildung;
    fb.seitenTitel = QStringLiteral(" Fortbildung und Lehrgänge");
    fb.anzahl = fb.angezeigt = P::AnzahlFortbildung;
    fb.namensListe = QStringLiteral("Name_Fortbildung");
    fb.listenAnsicht = QStringLiteral("ListView_Fortbildung");
    fb.nummer = QStringLiteral("txt_FortbildungNummer");
    fb.vonFeld = QStringLiteral("txt_FortbildungVon");
    fb.vonTitel = QStringLiteral("Beginn");
    fb.bisFeld = QStringLiteral("txt_FortbildungBis");
    fb.bisTitel = QStringLiteral("letzter Tag");
    fb.texte = {{QStringLiteral("txt_FortbildungGrund"), QStringLiteral("Grund der Fortbildung")},
                {QStringLiteral("txt_FortbildungOrt"), QStringLiteral("Ort der Fortbildung")},
                {QStringLiteral("txt_FortbildungKostenträger"), QStringLiteral("Kostenträger")},
                {QStringLiteral("txt_FortbildungSonstiges"), QStringLiteral("sonstige Vermerke")}};
    fb.zahlFeld = QStringLiteral("txt_FortbildungKosten");
    fb.zahlTitel = QStringLiteral("Kosten (Euro)");
    // Column order must match what zeile emits for this Art: Nr, von, bis, then texts and number
    // in zeile's order.
    fb.spalten = {{QStringLiteral("Nr"), 350},     {QStringLiteral("von"), 1000},
                  {QStringLiteral("bis"), 1000},   {QStringLiteral("Grund"), 1500},
                  {QStringLiteral("Ort"), 1000},   {QStringLiteral("Kostenträger"), 1000},
                  {QStringLiteral("Kosten"), 500}, {QStringLiteral("sonstiges"), 500}};
    fb.speichern = QStringLiteral("cmd_Save_Fortbildung");
    fb.entfernen = QStringLiteral("cmd_Löschen_Fortbildung");
    fb.vermerkFeld = QStringLiteral("txt_LastUpdate_Fortbildung");
    fb.freigabeSpeichern = QStringLiteral("Fortbildung Übernehmen");
    fb.freigabeEntfernen = QStringLiteral("Fortbildung Eintrag entfernen");
    fb.lampe = 5;
    // Training has a number field but no switches, so its freieSchalter stays empty.
    verbinden<P::AnzahlFortbildung>(
        fb, {&P::FortbildungVon,
             &P::FortbildungBis,
             {&P::FortbildungGrund, &P::FortbildungOrt, &P::FortbildungKostentraeger, &P::FortbildungSonstiges},
             &P::FortbildungKosten,
             nullptr,
             {},
             nullptr});

    Beschreibung& dr = t[1];
    dr.art = Art::Dienstreise;
    dr.seitenTitel = QStringLiteral(" Dienstreise");
    dr.anzahl = dr.angezeigt = P::AnzahlDienstreise;
    dr.namensListe = QStringLiteral("Name_Dienstreise");
    dr.listenAnsicht = QStringLiteral("ListView_Dienstreise");
    dr.nummer = QStringLiteral("txt_DienstreiseNr");
    dr.vonFeld = QStringLiteral("txt_DienstreiseVon");
    dr.vonTitel = QStringLiteral("Beginn");
    dr.bisFeld = QStringLiteral("txt_DienstreiseBis");
    dr.bisTitel = QStringLiteral("letzter Tag");
    dr.texte = {{QStringLiteral("txt_DienstreiseGrund"), QStringLiteral("Grund der Dienstreise")},
                {QStringLiteral("txt_DienstreiseOrt"), QStringLiteral("Ort")}};
    dr.zahlFeld = QStringLiteral("txt_DienstreiseKosten");
    dr.zahlTitel = QStringLiteral("Kosten (Euro)");
    dr.spalten = {{QStringLiteral("Nr"), 350},
                  {QStringLiteral("von"), 1000},
                  {QStringLiteral("bis"), 1000},
                  {QStringLiteral("Grund"), 1800},
                  {QStringLiteral("Ort"), 800},
                  {QStringLiteral("Kosten"), 800},
                  {QStringLiteral("Kostenübernahme"), 600}};
    dr.speichern = QStringLiteral("cmd_Save_Dienstreise");
    dr.entfernen = QStringLiteral("cmd_DienstreiseLöschen");
    dr.vermerkFeld = QStringLiteral("txt_LastUpdate_Dienstreise");
    dr.freigabeSpeichern = QStringLiteral("Dienstreise Übernehmen");
    dr.freigabeEntfernen = QStringLiteral("Dienstreise Eintrag entfernen");
    dr.lampe = 6;
    // One value, because the trip list has one switch, FirmaZahlt; felderLeeren reads it with
    // at().
    dr.freieSchalter = {true};
    // DienstreiseZusatz is not on the page, and every write and every clear empties it.
    verbinden<P::AnzahlDienstreise>(dr, {&P::DienstreiseVon,
                                         &P::DienstreiseBis,
                                         {&P::DienstreiseGrund, &P::DienstreiseOrt},
                                         &P::DienstreiseKosten,
                                         nullptr,
                                         {&P::DienstreiseFirmaZahlt},
                                         &P::DienstreiseZusatz});

    Beschreibung& kr = t[2];
    kr.art = Art::Krankenschein;
    kr.seitenTitel = QStringLiteral(" Krankenschein");
    kr.anzahl = kr.angezeigt = P::AnzahlKrank;
    kr.namensListe = QStringLiteral("Name_Krankenschein");
    kr.listenAnsicht = QStringLiteral("ListView_Krankenschein");
    kr.nummer = QStringLiteral("txt_KrankNr");
    kr.vonFeld = QStringLiteral("txt_KrankVon");
    kr.vonTitel = QStringLiteral("Beginn");
    kr.bisFeld = QStringLiteral("txt_KrankBis");
    kr.bisTitel = QStringLiteral("letzter Tag");
    kr.texte = {{QStringLiteral("txt_KrankGrund"), QStringLiteral("Kommentar")}};
    kr.zahlFeld = QStringLiteral("txt_KrankTage");
    kr.zahlTitel = QStringLiteral("ausgefallenen Arbeitstage");
    kr.spalten = {{QStringLiteral("Nr"), 350},         {QStringLiteral("von"), 1000},
                  {QStringLiteral("bis"), 1000},       {QStringLiteral("Tage"), 800},
                  {QStringLiteral("Kommentar"), 2400}, {QStringLiteral("Quittiert"), 600}};
    kr.speichern = QStringLiteral("cmd_Save_Krankenschein");
    kr.entfernen = QStringLiteral("cmd_KrankenscheinLöschen");
    kr.vermerkFeld = QStringLiteral("txt_LastUpdate_Krankenschein");
    kr.freigabeSpeichern = QStringLiteral("Krankmeldung Übernehmen");
    kr.freigabeEntfernen = QStringLiteral("Krankmeldung Eintrag entfernen");
    kr.lampe = 7;
    // Sick-note texts are stored encrypted and trimmed, and a cleared sick note starts
    // unacknowledged.
    kr.verschluesselt = true;
    kr.getrimmt = true;
    kr.freieSchalter = {false};
    // The acknowledgement is the byte array KrankQuittiert, so it goes in the quittiert slot, not
    // in schalter.
    verbinden<P::AnzahlKrank>(
        kr, {&P::KrankVon, &P::KrankBis, {&P::KrankGrund}, &P::KrankTage, &P::KrankQuittiert, {}, nullptr});

    Beschreibung& rl = t[3];
    rl.art = Art::RoteListe;
    rl.seitenTitel = QStringLiteral(" Rote Liste");
    rl.anzahl = P::AnzahlRoteListe;
    // Only 10 rows are loaded and shown. Speichern still accepts any index below anzahl, and
    // verdichten compacts all of them.
    rl.angezeigt = 10;
    rl.namensListe = QStringLiteral("Name_RoteListe");
    rl.listenAnsicht = QStringLiteral("ListView_RoteListe");
    rl.nummer = QStringLiteral("txt_RoteListeNr");
    rl.vonFeld = QStringLiteral("txt_RoteListeAm");
    rl.vonTitel = QStringLiteral("Eingetragen am");
    rl.bisFeld = QStringLiteral("txt_RoteListeBis");
    rl.bisTitel = QStringLiteral("gültig bis");
    rl.texte = {{QStringLiteral("txt_RoteListeEintragVon"), QStringLiteral("Eingetragen von")},
                {QStringLiteral("txt_RoteListeArt"), QStringLiteral("Art des Eintrages")},
                {QStringLiteral("txt_RoteListeGrund"), QStringLiteral("Begründung"), 50}};
    rl.spalten = {{QStringLiteral("Nr"), 350},          {QStringLiteral("Eintrag vom"), 1000},
                  {QStringLiteral("gültig bis"), 1000}, {QStringLiteral("durch"), 800},
                  {QStringLiteral("Art"), 1000},        {QStringLiteral("Begründung"), 1500},
                  {QStringLiteral("Autoquitt"), 600},   {QStringLiteral("Editierbar"), 600}};
    // No entfernen is set, so this list has no remove command.
    rl.speichern = QStringLiteral("cmd_Save_RoteListe");
    rl.vermerkFeld = QStringLiteral("txt_LastUpdate_RoteListe");
    rl.freigabeSpeichern = QStringLiteral("Rote Liste Übernehmen");
    rl.lampe = 8;
    // Saving the red list needs level 5 instead of the default 4. Overwriting a locked entry
    // further needs RoteListeLesen.
    rl.stufe = 5;
    rl.verschluesselt = true;
    rl.getrimmt = true;
    // The first switch starts off and the second, bearbeitbar, starts on, so a freed slot is never
    // locked.
    rl.freieSchalter = {false, true};
    verbinden<P::AnzahlRoteListe>(rl, {&P::RoteListeAm,
                                       &P::RoteListeBis,
                                       {&P::RoteListeEintragVon, &P::RoteListeArt, &P::RoteListeGrund},
                                       nullptr,
                                       nullptr,
                                       {&P::RoteListeAutoEntfernen, &P::RoteListeBearbeitbar},
                                       nullptr});
    return t;
}

} // namespace

const Beschreibung& beschreibung(Art art)
{
    // Built on the first call and kept for the rest of the run.
    static const std::vector<Beschreibung> t = tabelle();
    return t[static_cast<std::size_t>(art)];
}

QStringList RoteListeArten()
{
    return {QStringLiteral("Warnung"),      QStringLiteral("2. Verwarnung"), QStringLiteral("Mahnung"),
            QStringLiteral("2. Abmahnung"), QStringLiteral("Verweis"),       QStringLiteral("Diziplinarverfahren"),
            QStringLiteral("Personalakte")};
}

// Column texts follow the order of this Art's spalten. The sick note's day column is empty for 0,
// while the cost columns of trips and trainings show "0". Missing texts come out empty through
// QStringList::value, and missing switches read "Nein".
QStringList Beschreibung::zeile(int nr, const Eintrag& e) const
{
    QStringList z{QString::number(nr), datumText(e.von), datumText(e.bis)};
    const auto schalter = [&](std::size_t i) { return jaNein(i < e.schalter.size() && e.schalter[i]); };
    switch (art) {
    case Art::Krankenschein:
        z << (e.zahl == 0 ? QString() : zahlText(e.zahl)) << e.texte.value(0) << schalter(0);
        break;
    case Art::Fortbildung:
        z << e.texte.value(0) << e.texte.value(1) << e.texte.value(2) << zahlText(e.zahl) << e.texte.value(3);
        break;
    case Art::Dienstreise:
        z << e.texte.value(0) << e.texte.value(1) << zahlText(e.zahl) << schalter(0);
        break;
    case Art::RoteListe:
        z << e.texte.value(0) << e.texte.value(1) << e.texte.value(2) << schalter(0) << schalter(1);
        break;
    }
    return z;
}

// Reads the column positions zeile writes; positions past the row's end give empty strings.
// Numbers parse with the German locale, so "2,5" gives 2.5, and a text that does not parse gives
// 0.
Eintrag Beschreibung::ausZeile(const QStringList& z) const
{
    Eintrag e;
    e.von = datumAus(z.value(1));
    e.bis = datumAus(z.value(2));
    const auto zahl = [](const QString& t) { return QLocale(QLocale::German).toDouble(t); };
    const auto ja = [](const QString& t) { return t == QStringLiteral("Ja"); };
    switch (art) {
    case Art::Krankenschein:
        e.zahl = zahl(z.value(3));
        e.texte = {z.value(4)};
        // Ticked unless the row reads "Nein".
        e.schalter = {z.value(5) != QStringLiteral("Nein")};
        break;
    case Art::Fortbildung:
        // The Sonstiges text sits in column 7, after the cost in column 6, yet is the fourth text,
        // as zeile placed it.
        e.texte = {z.value(3), z.value(4), z.value(5), z.value(7)};
        e.zahl = zahl(z.value(6));
        break;
    case Art::Dienstreise:
        e.texte = {z.value(3), z.value(4)};
        e.zahl = zahl(z.value(5));
        e.schalter = {ja(z.value(6))};
        break;
    case Art::RoteListe:
        e.texte = {z.value(3), z.value(4), z.value(5)};
        e.schalter = {ja(z.value(6)), ja(z.value(7))};
        break;
    }
    return e;
}

Eintrag Beschreibung::lesen(const PersonDatensatz& p, int i) const
{
    // A fresh Eintrag is needed because felderLesen appends to texte and schalter.
    Eintrag e;
    felderLesen(p, i, e);
    return e;
}

void Beschreibung::schreiben(PersonDatensatz& p, int i, const Eintrag& e) const
{
    felderSchreiben(p, i, e);
}

void Beschreibung::leeren(PersonDatensatz& p, int i) const
{
    felderLeeren(p, i);
}

void Beschreibung::verschieben(PersonDatensatz& p, int von, int nach) const
{
    felderVerschieben(p, von, nach);
}

// Moves entries with a null start date to the back. In each pass, every empty slot takes its
// successor, which is then cleared; anzahl - 1 passes are enough for any arrangement. Example with
// anzahl 3 and starts [empty, A, B]: pass 1 gives [A, empty, B], then [A, B, empty], and pass 2
// changes nothing. The order of dated entries is kept. Only von decides, so an entry with texts
// but no start date is overwritten.
void verdichten(const Beschreibung& b, PersonDatensatz& p)
{
    for (int durchgang = 0; durchgang < b.anzahl - 1; ++durchgang) {
        for (int j = 0; j < b.anzahl - 1; ++j) {
            if (b.lesen(p, j).von.isNull()) {
                b.verschieben(p, j + 1, j);
                b.leeren(p, j + 1);
            }
        }
    }
}

Geladen Laden(DatenZugriff& zugriff, Art art, const QString& name)
{
    Geladen ergebnis;
    // If the file cannot be opened, the result stays Status::Fehler with no rows.
    if (!offen(zugriff))
        return ergebnis;
    // A result of 0 means not found and a negative one an error. The file is closed right after
    // the lookup, and the rows are then read from zugriff.person().
    const int satz = finden(zugriff, name);
    zugriff.DatenbankSchliessen();
    if (satz <= 0) {
        ergebnis.status = satz == 0 ? Status::NichtGefunden : Status::Fehler;
        return ergebnis;
    }
    const Beschreibung& b = beschreibung(art);
    const PersonDatensatz& p = zugriff.person();
    // Only angezeigt rows are read: for the red list, 10 of anzahl.
    for (int i = 0; i < b.angezeigt; ++i)
        ergebnis.eintraege.push_back(b.lesen(p, i));
    ergebnis.vermerk = Antraege::Bearbeitungsvermerk(p);
    // Speichern later compares this value against the stored list to detect changes made
    // elsewhere.
    ergebnis.stand = Stand(art, p);
    ergebnis.status = Status::Ok;
    return ergebnis;
}

// Each list is identified by the name string passed to satzfelder::stand. The empty result is
// reached only for a value outside the four enumerators.
QByteArray Stand(Art art, const PersonDatensatz& p)
{
    switch (art) {
    case Art::Fortbildung:
        return satzfelder::stand(p, {"Fortbildung"});
    case Art::Dienstreise:
        return satzfelder::stand(p, {"Dienstreise"});
    case Art::Krankenschein:
        return satzfelder::stand(p, {"Krank"});
    case Art::RoteListe:
        return satzfelder::stand(p, {"RoteListe"});
    }
    return {};
}

// Checks level, open file and index before touching the record; on refusal it closes the file and
// returns Status::Fehler. The change runs inside PersonAendern, where returning false from the
// lambda writes nothing. An empty geladen skips the check for changes made elsewhere.
Gespeichert Speichern(DatenZugriff& zugriff, Art art, const QString& name, int index, const Eintrag& eintrag,
                      const Uhr& uhr, const QString& benutzer, const QByteArray& geladen)
{
    Gespeichert ergebnis;
    const Beschreibung& b = beschreibung(art);
    // Cleared first, so a message left by an earlier call is not reported with this call's
    // failure.
    zugriff.FehlerbeschreibungLeeren();
    if (!Berechtigung::pruefen(zugriff, b.stufe) || !offen(zugriff) || index < 0 || index >= b.anzahl) {
        zugriff.DatenbankSchliessen();
        return ergebnis;
    }
    // When AdminOptionen[2] is nonzero, an empty author on a red-list entry becomes the logged-in
    // user's name.
    const bool eintragVonLogin = zugriff.kopf().AdminOptionen[2] != 0;
    const DatenZugriff::Aenderungsergebnis a = zugriff.PersonAendern(kodierung::trimmen(name), [&](PersonDatensatz& p) {
        // Compared on the record as PersonAendern hands it over, so a list saved elsewhere after
        // Laden gives Status::Geaendert and nothing is written.
        if (!geladen.isEmpty() && Stand(art, p) != geladen) {
            ergebnis.status = Status::Geaendert;
            return false;
        }
        Eintrag e = eintrag;
        if (art == Art::RoteListe) {
            // A locked entry is released only from level 8, whatever the page showed.
            const Eintrag vorher = b.lesen(p, index);
            // schalter.at(1) is bearbeitbar; lesen always gives the red list two switches. Only an
            // entry with a start date can be locked, so an empty slot never is.
            if (!vorher.von.isNull() && !vorher.schalter.at(1) && zugriff.AktuelleStufe() < RoteListeLesen) {
                zugriff.FehlerMerken(QStringLiteral("Dieser Datensatz kann nicht bearbeitet werden."));
                return false;
            }
            if (eintragVonLogin && e.texte.value(0).trimmed().isEmpty()) {
                // Pads texte so that index 0 exists even when the editor sent no texts.
                while (e.texte.size() < 1)
                    e.texte << QString();
                e.texte[0] = benutzer;
            }
        }
        b.schreiben(p, index, e);
        // Because of the compaction, the saved entry can land below index. Writing a null start
        // date empties the slot, and the later entries move up into it.
        verdichten(b, p);
        p.LetzteAenderung = uhr.jetzt();
        p.LetzterBenutzer = Crypto::Verschluesseln(benutzer);
        // vermerk and stand come from the changed record; the new stand is what the page passes as
        // geladen on its next save.
        ergebnis.vermerk = Antraege::Bearbeitungsvermerk(p);
        ergebnis.stand = Stand(art, p);
        return true;
    });
    // NichtGefunden takes priority. A refusal inside the lambda keeps Geaendert when that was its
    // cause; other failures, including a locked red-list entry, become Fehler.
    if (a.status == DatenZugriff::Aenderung::NichtGefunden)
        ergebnis.status = Status::NichtGefunden;
    else if (a.ok())
        ergebnis.status = kopfStempeln(zugriff, b.stufe, benutzer) ? Status::Ok : Status::Fehler;
    else if (ergebnis.status != Status::Geaendert)
        ergebnis.status = Status::Fehler;
    // Reached on every path after PersonAendern, so the file is always closed.
    zugriff.DatenbankSchliessen();
    return ergebnis;
}

} // namespace Eintragslisten
