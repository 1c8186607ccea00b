#include "HilfeModul.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

namespace HilfeModul {

namespace {

enum class Fall : quint8
{
    Jede,   // any detail, also none
    Gleich, // the detail is this number
    Ohne,   // no detail
    Mit     // any detail
};

enum class Einsatz : quint8
{
    Nichts,
    Detail,
    DetailPlusEins,
    Heute,
    Jahrgang
};

struct Zeile
{
    qint16 thema;
    Fall fall;
    int wert;
    Einsatz einsatz;
    const char* deutsch; // "%1" takes what `einsatz` names
    const char* englisch;
};

constexpr Fall J = Fall::Jede;
constexpr Fall G = Fall::Gleich;
constexpr Einsatz N = Einsatz::Nichts;

// Rows of one topic stand together; the first that fits the detail gives the pair. A topic whose rows all
// miss the detail gives two empty texts.
constexpr Zeile Themen[] = {
    {1, J, 0, N, "Ort und Name der geöffneten Datenbank", "Filename of the open data base"},
    {2, J, 0, N, "Suchfunktion", "Search function"},
    {3, J, 0, N, "beim nächsten Programmstart, letzte Datenbank öffnen",
     "Open the last data base at the next program start"},
    {5, G, 0, N, "letzte bekannte Datenbank öffnen (F2)", "opening last known data base (F2)"},
    {5, J, 0, N, "Datenbank auswählen", "Selecting data base"},
    {6, J, 0, N, "Abmelden und Verbindung trennen (F3)", "Log out and disconnect (F3)"},
    {7, G, 0, N, "Erstellungsdatum der Datenbank", "Date of the construction"},
    {7, G, 1, N, "Dateigröße in KByte", "File size in Kbyte"},
    {7, G, 2, N, "Angemeldeter Benutzer", "Registered User"},
    {7, G, 3, N, "Berechtigungsstufe, Rechte des Benutzers", "Authority level, right of the User"},
    {7, G, 4, N, "Optimiert für TAVINOR Version...", "Optimize for TAVINOR version..."},
    {7, G, 5, N, "Datum des letzten Schreibzugriffs", "Date of the last Write access"},
    {7, G, 6, N, "Anzahl Datensätze in der Datenbank", "Number of data sets in the data base"},
    {7, G, 7, N, "letzter Datenverarbeitender Benutzer", "User name of the last Write access"},
    {7, G, 8, N, "Kompatibilität zu dieser Programmversion (wenn <100% F4 drücken)",
     "Compatibility to the current program release"},
    {8, J, 0, N, "TAVINOR", "TAVINOR"},
    {9, G, 0, N, "Kostenstelle", "Cost center"},
    {9, G, 1, N, "Personalnummer", "Personal numbering"},
    {9, G, 2, N, "Straße und Hausnummer", "Street and street number"},
    {9, G, 3, N, "Postleitzahl", "Zip code"},
    {9, G, 4, N, "Wohnort", "Place of residence"},
    {9, G, 5, N, "Sozialversicherungsnummer", "Social security number"},
    {9, G, 6, N, "Emailadresse", "E-mail address"},
    {9, G, 7, N, "Versicherungsnummer", "Insurance number"},
    {9, G, 8, N, "Bürostandort bzw. Arbeitsplatz", "Office location or job"},
    {9, G, 9, N, "Telefon 1", "Telephone 1"},
    {9, G, 10, N, "Telefon 2", "Telephone 2"},
    {9, G, 11, N, "Lohnstufe", "Pay step"},
    {9, G, 12, N, "Lohngruppe", "Wage group"},
    {9, G, 13, N, "Gehalt", "Salary"},
    {10, J, 0, N, "Nachname, Vorname", "Surname, first name"},
    {11, G, 0, N, "Grundurlaub", "Basic vacation"},
    {11, G, 1, N, "Zusatzurlaub", "Additional vacation"},
    {11, G, 2, N, "Resturlaub vom Vorjahr", "Rest vacation of the previous year"},
    {11, G, 3, N, "Plusurlaub, kann beim Rücksetzen dem Grundurlaub hinzugerechnet werden",
     "Plus vacation's, you can add at the Reset for the Basic vacation"},
    {12, Fall::Mit, 0, Einsatz::Detail, "sonstiges (bis zu %1 Zeichen)", "other (up to %1 signs)"},
    {13, G, 0, N, "Geburtstag", "Birthday"},
    {13, G, 1, N, "Beschäftigt seit...", "Employs since..."},
    {13, G, 2, N, "Eingestellt bis, oder Arbeitsvertrag gültig bis", "contract of employment valid until"},
    {14, J, 0, N, "Erstellt eine neuen Datenbank", "Creates a new data base"},
    {15, J, 0, N, "Datum der Aufnahme in die Datenbank", "Date of admission into the data base"},
    {16, J, 0, N, "Speichern", "Save"},
    {17, J, 0, N, "Übersicht, zum bearbeiten doppelt anklicken", "Overview, double-click to edit"},
    {18, J, 0, N, "Kontonummer", "Account number"},
    {19, J, 0, N, "Bankleitzahl", "Bank code"},
    {20, J, 0, N, "Bankname", "Name of the bank"},
    {21, J, 0, N, "Ja, wenn Einzugsermächtigung vorhanden ist", "Yes, if a direct debit mandate exists"},
    {22, J, 0, N, "bei Nein, ist Freigabe nur ab Stufe 8 möglich", "If no, release is possible from level 8 only"},
    {23, J, 0, N, "geschützten Eintrag freigeben", "Release the protected entry"},
    {24, Fall::Ohne, 0, N, "klicken, um Datum zu wählen", "click to choose date"},
    {24, Fall::Mit, 0, Einsatz::DetailPlusEins, "klicken, um den Datum des %1. Eintrages zu wählen",
     "click, to the date of the %1st entry choose"},
    {25, J, 0, N, "Informationen zur letzten Bearbeitung des Datensatzes",
     "Information about the last change of the data set"},
    {26, J, 0, N, "Urlaubsperren verwendet", "Vacation blocks used"},
    {27, G, 1, N, "Grund oder Kommentar des Eintrages", "comment of the entry"},
    {27, J, 0, N, "Grund oder Kommentar des Eintrages (doppelklick für Menü)",
     "comment of the entry (double-click for menu)"},
    {28, J, 0, N, "anfallende Gesamtkosten", "Total costs incurred"},
    {29, J, 0, N, "Fenster Aktualisieren", "Refresh window"},
    {30, J, 0, N, "Zielort der Veranstaltung bzw. Reise", "Destination of the event or trip"},
    {31, J, 0, N, "Name, wer den Eintrag vornimmt", "Name of the person making the entry"},
    {32, J, 0, N, "Kostenübernahme", "Assumption of costs"},
    {33, J, 0, N, "Anzahl der Tage", "Number of days"},
    {34, J, 0, N, "Eintrag automatisch entfernen, wenn das Enddatum erreicht wird",
     "Remove the entry automatically when the end date is reached"},
    {35, J, 0, N, "Kostenträger (z.B Privat, Firma oder Nummer)", "Cost unit (e.g. private, company or number)"},
    {36, J, 0, N, "Eintrag wird genehmigt", "Entry is approved"},
    {37, J, 0, N, "vordefinierter Zeitraum zwischen \"von\" und \"bis\" in Tagen",
     "Predefined period between \"from\" and \"to\" in days"},
    {38, J, 0, N, "Antrag wird Quittiert und Schreibgeschützt", "Application is acknowledged and write-protected"},
    {39, J, 0, N, "letzten Schreibschutz entfernen", "Remove the last write protection"},
    {40, J, 0, N, "Übersicht der verpasste Termine", "Overview of the missed appointments"},
    {41, J, 0, N, "Übersicht der aktuellen und anstehenden Termine", "Overview of the current and coming appointments"},
    {42, J, 0, N, "Löscht den Eintrag", "Deletes the entry"},
    {43, J, 0, N, "Löscht alle Einträge", "Deletes all entries"},
    {44, J, 0, N, "Zeitpunkt der Meldung", "Time of the reminder"},
    {45, J, 0, N, "Sound für die Wiedergabe suchen", "Search a sound for playing"},
    {46, G, 0, N, "Errechnet neuen Resturlaub aus Gesamturlaub, minus aller Urlaubsanträge",
     "crediting new rest vacation (complete vacation minus the vacation applications)"},
    {46, G, 1, N, "Benutzer abfragen, ob der Resturlaub verbucht werden soll",
     "Questioning users whether the rest vacation shall be credited"},
    {46, G, 2, N, "fügt den Plusurlaub dem Gesamturlaub hinzu", "add the complete vacation to the plus vacation"},
    {46, G, 3, N, "alle Urlaubsanträge löschen", "all vacation applications delete"},
    {46, G, 4, N, "alle Freistellungen löschen", "all exemptions delete"},
    {46, G, 5, N, "alle Fortbildungen löschen", "all further educations delete"},
    {46, G, 6, N, "alle Dienstreisen löschen", "all business trips delete"},
    {46, G, 7, N, "alle Krankenscheine löschen", "all health insurance certificates delete"},
    {46, G, 8, N, "alle Überstunden löschen", "all overtime deletes"},
    {46, G, 9, Einsatz::Jahrgang, "nur Anträge des Jahrgangs %1 rücksetzen", "Reset set of only the year %1"},
    {47, J, 0, N, "Person und deren Daten aus Datenbank löschen", "Delete the person and its data from the data base"},
    {48, G, 0, N, "Anträge zurücksetzen", "Moving applications back"},
    {48, J, 0, N, "komplette Datenbank zurücksetzen", "moving a complete data base back"},
    {49, J, 0, N, "interne Datensatz ID", "Internal data set ID"},
    {50, J, 0, N, "eigene Notizen und Informationen (Datenbank unabhängig)",
     "Own notes and information (independent of the data base)"},
    {51, J, 0, N, "Grafische Übersicht eines Monats", "Graphic overview of a month"},
    {52, J, 0, N, "öffnet bei Neustart das Fenster, was zu letzt geöffnet war",
     "Opens the window shown last at the next start"},
    {53, J, 0, N, "Daten auslesen bzw. Aktualisieren", "Read or refresh the data"},
    {54, J, 0, N, "Farblegende (klicken um zu ändern)", "Colour legend (click to change)"},
    {55, J, 0, N, "zur Druckvorschau", "To the print preview"},
    {56, J, 0, N, "alles Einträge markieren / aufheben", "Mark / unmark all entries"},
    {57, J, 0, N, "Wiedergabe von Feiertagen in der Übersicht", "Show the public holidays in the overview"},
    {58, Fall::Mit, 0, Einsatz::Detail, "zeigt %1 in der Übersicht nach Aktualisieren an",
     "%1 shows on the overview after updating"},
    {59, J, 0, N, "Icon in der Übersicht anzeigen", "Show icons in the overview"},
    {60, J, 0, N, "Erklärung zur Stufe", "Explanation of the level"},
    {61, J, 0, N, "abzuspielende Sounddatei bei kommenden Termin", "Sound file to play for a coming appointment"},
    {62, J, 0, N, "Meldevorgang bei kommenden Termin", "Kind of reminder for a coming appointment"},
    {63, J, 0, N, "Sounddatei abspielen", "Play the sound file"},
    {64, J, 0, N, "Gitternetz einblenden", "Show the grid lines"},
    {65, J, 0, N, "Auszuwertendes Jahr", "Year to evaluate"},
    {66, J, 0, N, "der Bilddatei Name für das Titelbild", "File name of the title picture"},
    {67, J, 0, N, "Bild löschen und Standardbild einblenden", "Delete the picture and show the standard picture"},
    {68, J, 0, N, "Suchen nach Geburtstagen beim Start einer Datenbank",
     "Search for birthdays when a data base is opened"},
    {69, J, 0, N, "Änderungen speichern und übernehmen", "Save and apply the changes"},
    {70, J, 0, N, "Listet die verpassten Termine unter T/3 auf", "Lists the missed appointments under T/3"},
    {71, J, 0, N, "Melden, wenn Termine verpasst wurde", "Report missed appointments"},
    {72, J, 0, N, "blendet unten 10 Statusfenster ein oder aus", "Shows or hides the 10 status windows at the bottom"},
    {73, J, 0, N, "Programm berechnet selbstständig die Datumsdifferenz",
     "The program calculates the date difference by itself"},
    {74, J, 0, N, "Löscht alle Felder", "Deletes all fields"},
    {75, J, 0, N, "Liste der Registrierten Benutzer (nur mit Adminzugang)",
     "List of the registered users (administrator access only)"},
    {76, J, 0, N, "Administrator Login", "Administrator login"},
    {77, J, 0, N, "Kennwort des Administrators ändern", "Change the administrator's password"},
    {78, J, 0, N, "neuen Benutzer hinzufügen", "Add a new user"},
    {79, J, 0, N, "Benutzerdaten ändern", "Change the user data"},
    {80, J, 0, N, "Benutzer aus der Liste löschen", "Delete the user from the list"},
    {81, Fall::Mit, 0, Einsatz::Detail, "%1", "Attitudes which only apply to this data base"},
    {82, J, 0, N, "TAVINOR beenden", "TAVINOR end"},
    {83, Fall::Mit, 0, Einsatz::Detail, "zeigt den Status %1 an", "show the Status %1"},
    {84, J, 0, N, "Auszuwertender Monat", "Month to evaluate"},
    {85, J, 0, N, "alle Bundesfeiertage der BRD suchen", "Search all federal public holidays of Germany"},
    {86, J, 0, N, "Datum als Feiertag übernehmen", "Take the date as a public holiday"},
    {87, J, 0, N, "Gesamtübersicht", "General survey"},
    {88, G, 2, N, "Gesamtübersicht Resturlaub", "General survey Rest vacation"},
    {88, J, 0, N, "Gesamtübersicht eines oder mehrere Monate", "General survey of a month"},
    {89, J, 0, N, "markierten Feiertag löschen", "Delete the marked public holiday"},
    {90, J, 0, N, "Auswertung ausdrucken", "Print the evaluation"},
    {92, J, 0, Einsatz::Heute, "Termine vom %1 ausfiltern oder alle Termine zeigen",
     "Appointments from %1 filters or showing all appointments"},
    {93, J, 0, N, "Entfernung leerer Einträge", "Removal of empty entries"},
    {94, J, 0, N, "jedes erfolreiches speichern bzw. übernehmen bestätigen", "Confirm every successful save"},
    {95, J, 0, N, "Erstellung einer Sicherheitskopie der aktiven Datenbank",
     "Make a safety copy of the active data base"},
    {96, J, 0, N, "Festlegung der \"nicht Arbeitstage\"", "Setting of the \"non-working days\""},
    {97, J, 0, N, "Änderung des Zeitraums und die Art der Auswertung",
     "Change of the period and of the kind of evaluation"},
    {98, G, 0, N, "zur Überstundenverwaltung", "overtime administration"},
    {98, G, 1, N, "zur Urlaubssperre, diese sind für alle gültig", "to the ban on leave these are valid for everyone"},
    {98, G, 2, N, "Vordrucke für Urlaubsanträge drucken", "Forms for vacation applications print"},
    {98, G, 3, N, "nach Geburtstagen und Jubilare suchen", "Birthdays and look for celebrators"},
    {98, G, 4, N, "Vergabe von Brückentage", "Award of bridge day"},
    {99, J, 0, N, "vorhandene nicht Arbeitstage, werden bei der Summe der benötigten Tage abgezogen",
     "Existing non-working days are subtracted from the sum of the needed days"},
    {100, J, 0, N, "Änderung der Farbstreifen", "Change of the colour strips"},
    {101, J, 0, N, "Eintrag aus der Liste entfernen", "Remove the entry from the list"},
    {102, J, 0, N, "Bezeichnung oder Kommentar der Datenbank", "Description or comment of the data base"},
    {103, J, 0, N, "Feiertage, wird nur für die automatische Berechnung verwendet",
     "Public holidays, used for the automatic calculation only"},
    {104, J, 0, N, "verbuchte Freistellungen", "Booked leaves of absence"},
    {105, J, 0, N, "verbuchte Urlaubstage", "Booked vacation days"},
    {106, J, 0, N, "Bezeichnung oder Kommentar der Datenbank ändern",
     "Change the description or comment of the data base"},
    {107, J, 0, N, "Einstellungen, die nur für diese Datenbank gelten", "Attitudes which only apply to this data base"},
    {108, J, 0, N, "zu den Urlaubssperren, die für alle gültig sind", "To the vacation blocks valid for everyone"},
    {109, J, 0, N, "Umschalten zwischen Person oder Antragsauswertung", "Switch between person and request evaluation"},
    {110, J, 0, N, "Hilfe verwenden und Spache für Hilfetext festlegen",
     "Use the help and choose the language of the help texts"},
    {111, J, 0, N, "Gesamt Urlaubstage", "Total vacation days"},
    {112, J, 0, N, "Datenbank aus der TopTen Liste verwenden", "Use a data base of the TopTen list"},
    {113, J, 0, N, "Wahl der Darstellung", "Choice of the chart type"},
    {114, J, 0, N, "TopTen Liste unter S/2 leeren", "Empty the TopTen list under S/2"},
    {115, J, 0, N, "Jahresübersicht", "Year overview"},
    {116, J, 0, N, "beim Anmelden (Login) nach ablaufenden Arbeitsverträgen suchen",
     "Search for expiring contracts of employment at the login"},
    {117, Fall::Mit, 0, Einsatz::Detail, "Arbeitsverträge suchen, die in %1 Tagen ablaufen",
     "Contracts of employment which expire within %1 days search"},
    {118, J, 0, N, "Exklusiver Zugang beim öffnen der Datenbank", "Exclusive access when the data base is opened"},
    {119, J, 0, N, "Reinigung und Sortierung der Anträge nach Datum",
     "Cleaning and sorting of the applications by date"},
    {120, J, 0, N, "Exklusiver Zugang gesetzt", "Exclusive access set"},
    {121, J, 0, N, "Resturlaub", "Rest vacation"},
    {122, J, 0, N, "2. Spalte der Namenslisten (Datenbankneustart erforderlich)",
     "2nd column of the name lists (the data base must be opened again)"},
};

using Q = Detailquelle;

struct Steuerelement
{
    const char* name; // exact objectName, or the array's name for all its elements
    qint16 thema;
    Q quelle = Q::Keine;
    int zahl = 0;
    const char* bezug = nullptr;
    const char* eigenschaft = nullptr;
};

// The controls of the main window and their topics. Rows of controls that a page does not build (yet) cost
// nothing; the control works as soon as a page creates it under its name.
constexpr Steuerelement Steuerelemente[] = {
    {"txt_AktiveDatenbank", 1},
    {"cmd_SuchenFilter", 2},
    {"Check_AutoGo", 3},
    {"cmd_OpenDatenbank(0)", 5, Q::Zahl, 0},
    {"cmd_WechselDatenbank", 5, Q::Zahl, 1},
    {"cmd_Logout", 6},
    {"cmd_Logout_Admin", 6},
    {"txt_DatenbankInfo", 7, Q::Index},
    {"Logo", 8},
    {"Neu_Daten", 9, Q::Index},
    {"Aendern_Daten", 9, Q::Index},
    {"Neu_Name", 10},
    {"Aender_NameNew", 10},
    {"Neu_Urlaubsdaten", 11, Q::Index},
    {"Aendern_Urlaubsdaten", 11, Q::Index},
    {"Neu_Zusatz", 12, Q::Zahl, 150},
    {"Aendern_Zusatz", 12, Q::Zahl, 150},
    {"txt_FortbildungSonstiges", 12, Q::Zahl, 30},
    {"txt_Termine_EditorNachricht", 12, Q::Zahl, 50},
    {"Neu_Datum", 13, Q::Index},
    {"Aendern_Datum", 13, Q::Index},
    {"cmd_NeueDatenbank", 14},
    {"Aendern_Aufnahme", 15},
    {"cmd_AendernSpeichern", 16},
    {"cmd_Termine_EditorSpeichern", 16},
    {"cmd_Save_Fortbildung", 16},
    {"cmd_Save_Dienstreise", 16},
    {"cmd_Save_Urlaubsperren", 16},
    {"cmd_Save_Urlaub", 16},
    {"cmd_Save_RoteListe", 16},
    {"cmd_Save_Krankenschein", 16},
    {"cmd_Save_Freistellung", 16},
    {"cmd_NeuSpeichern", 16},
    {"ListView_TerminEditor", 17},
    {"ListView_Krankenschein", 17},
    {"ListView_RoteListe", 17},
    {"ListView_Fortbildung", 17},
    {"ListView_Dienstreise", 17},
    {"Neu_Kontonummer", 18},
    {"Aendern_Kontonummer", 18},
    {"Neu_Bankleitzahl", 19},
    {"Aendern_Bankzahl", 19},
    {"Neu_Bankname", 20},
    {"Aendern_Bankname", 20},
    {"Check_NeuEinzugsermächtigung", 21},
    {"Check_Aendern_Einzugermächtigung", 21},
    {"Option_RoteListeEdit", 22},
    {"cmd_LöschenRoteListe", 23},
    {"txt_SperreVon", 24, Q::Index},
    {"txt_SperreBis", 24, Q::Index},
    {"txt_DienstreiseBis", 24},
    {"txt_DienstreiseVon", 24},
    {"txt_FortbildungBis", 24},
    {"txt_FortbildungVon", 24},
    {"txt_FreistellungBis", 24},
    {"txt_UrlaubBis", 24},
    {"txt_FreistellungVon", 24},
    {"txt_KrankBis", 24},
    {"txt_KrankVon", 24},
    {"txt_RoteListeAm", 24},
    {"txt_RoteListeBis", 24},
    {"txt_Termine_EditorDatum", 24},
    {"txt_UrlaubVon", 24},
    {"txt_LastUpdate_Dienstreise", 25},
    {"txt_LastUpdate_Fortbildung", 25},
    {"txt_LastUpdate_Freistellung", 25},
    {"txt_LastUpdate_Krankenschein", 25},
    {"txt_LastUpdate_RoteListe", 25},
    {"txt_LastUpdate_Urlaub", 25},
    {"Check_Urlaubsperren", 26},
    {"txt_FreistellungGrund", 27, Q::Zahl, 0},
    {"txt_DienstreiseGrund", 27, Q::Zahl, 1},
    {"txt_FortbildungGrund", 27, Q::Zahl, 1},
    {"txt_KrankGrund", 27, Q::Zahl, 1},
    {"txt_RoteListeGrund", 27, Q::Zahl, 1},
    {"txt_DienstreiseKosten", 28},
    {"txt_FortbildungKosten", 28},
    {"cmd_termine_Aktualisieren", 29},
    {"txt_DienstreiseOrt", 30},
    {"txt_FortbildungOrt", 30},
    {"txt_RoteListeEintragVon", 31},
    {"Option_Dienstreise", 32},
    {"txt_FreistellungSollTage", 33},
    {"txt_KrankTage", 33},
    {"txt_UrlaubSollTage", 33},
    {"Option_RoteListeAuto", 34},
    {"txt_UrlaubKostenstelle", 35},
    {"txt_FortbildungKostenträger", 35},
    {"Check_Freistellung_2", 36},
    {"Check_Urlaub_2", 36},
    {"Combo_TageVor", 37},
    {"Check_Urlaub_3", 38},
    {"Check_Freistellung_3", 38},
    {"cmd_Freimachen_Urlaub", 39},
    {"cmd_Freimachen_Freistellung", 39},
    {"TermineÜbersichtVerpasst", 40},
    {"TermineÜbersicht", 41},
    {"cmd_Termine_EditorLöschen", 42},
    {"cmd_Termine_VerpasteLöschen", 43},
    {"txt_Termine_EditorUhrzeit", 44},
    {"cmd_Termine_SoundSuchen", 45},
    {"Check_ProgrammOption", 46, Q::Index},
    {"cmd_PersonLöschen", 47},
    {"cmd_Reset", 48, Q::Index},
    {"Neu_ID", 49},
    {"Aendern_ID", 49},
    {"txt_Notizen", 50},
    {"MSChart", 51},
    {"Check_MenueBar", 52},
    {"cmd_Auswerten_2", 53},
    {"cmd_Auswerten_3", 53},
    {"cmd_Auswerten_4", 53},
    {"cmd_AuswertenAdressbuch", 53},
    {"LegendeColor", 54},
    {"cmd_Drucken2", 55},
    {"cmd_Drucken1", 55},
    {"cmd_DruckenAdressbuch", 55},
    {"cmd_Markieren", 56},
    {"cmd_AdressMarkieren", 56},
    {"Check_Ü2_Feiertage", 57},
    {"Check_GesamtÜbersicht", 58, Q::Eigenschaft, 0, nullptr, "text"},
    {"Check_ImageÜbersichtSolo", 59},
    {"enInfo", 60},
    {"cmd_InfoRecht", 60},
    {"cmd_Admin_InfoRecht", 60},
    {"txt_AudioFile", 61},
    {"Option_TerminMeldung", 62},
    {"cmd_SoundTest", 63},
    {"Check_MSFlexGrid", 64},
    {"Combo_Jahr", 65},
    {"txt_Titelbild", 66},
    {"cmd_DeleteTitelbild", 67},
    {"Check_Birthday", 68},
    {"cmd_AdminEinstellung", 69},
    {"Check_SuchenVerpassteTermine", 70},
    {"Check_MsgboxVerpassteTermine", 71},
    {"Check_KontrollLampen", 72},
    {"Check_Auto_BeantragteTage", 73},
    {"cmd_NeuLöschen", 74},
    {"ListView_Users", 75},
    {"cmd_AdminLogin", 76},
    {"cmd_Admin_Kennwort", 77},
    {"cmd_Admin_NeuesKonto", 78},
    {"cmd_Admin_KontoÄndern", 79},
    {"cmd_Admin_KontoLöschen", 80},
    {"Check_AdminRecht", 81, Q::Eigenschaft, 0, nullptr, "text"},
    {"cmd_Ende", 82},
    {"KontrollLampe", 83, Q::Eigenschaft, 0, nullptr, "tag"},
    {"Combo_Monat", 84},
    {"cmd_FeiertageSuchen", 85},
    // The texts at hand speak of the federal holidays only; none rather than a wrong one.
    {"Combo_Bundesland", 0},
    {"cmd_NeuerFeiertag", 86},
    {"TreeView_EinzelÜbersicht", 87},
    {"List_Gesamtübersicht", 88, Q::Einstellung, 0, "OptionÜbersicht", "OptionÜbersicht"},
    {"cmd_FeiertagLöschen", 89},
    {"cmd_Drucken3", 90},
    {"Check_NurToyday", 92},
    {"cmd_SortierenUrlaub", 93},
    {"cmd_SortierenFreistellung", 93},
    {"Check_Bestätigung", 94},
    {"cmd_SaveKopie", 95},
    {"cmd_Teilzeit", 96},
    {"cmd_TeilZeit_Ändern", 96},
    {"Status_Arbeitstage", 96},
    {"Status_ArbeitstageÄndern", 96},
    {"cmd_ÜbersichtÄndern", 97},
    {"cmd_Extras", 98, Q::Index},
    {"Check_NoWorking", 99},
    {"cmd_Einstellung_Farbverlauf", 100},
    {"cmd_KrankenscheinLöschen", 101},
    {"cmd_Löschen_Fortbildung", 101},
    {"cmd_DienstreiseLöschen", 101},
    {"txt_Bezeichnung", 102},
    {"ListView_FeierTagListe", 103},
    {"txt_FreistellungVerbucht", 104},
    {"txt_UrlaubVerbucht", 105},
    {"cmd_Bezeichnung", 106},
    {"cmd_Save_UrlaubsperrenAllgemein", 108},
    {"Option_AuswertungArt", 109},
    {"cmbLanguage", 110},
    {"cmbLanguage_Ein", 110},
    {"Neu_UrlaubSumme", 111},
    {"Aendern_Summe", 111},
    {"cmd_OpenDatenbank(1)", 112},
    {"Combo_chartType", 113},
    {"cmd_TopTen_Del", 114},
    {"MSFlexGrid_Übersicht", 115},
    {"Check_VertragGültigBis", 116},
    // The contract choice is a check box with its number field beside it; the number is the detail.
    {"Check_VertragGültigBis_Wert", 117, Q::Eigenschaft, 0, nullptr, "value"},
    {"cmd_VertragGültigBis", 117, Q::Eigenschaft, 0, "Check_VertragGültigBis_Wert", "value"},
    {"Check_Exklusiv", 118},
    {"cmd_SortierenDatum", 119},
    {"Image_Exklusiv", 120},
    {"txt_Resturlaub", 121},
    {"sevText_SubSpalte", 122},
    {"sevText_SubSpalte_Ein", 122},
};

std::optional<int> alsZahl(const QVariant& detail)
{
    bool ok = false;
    const int n = detail.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool passt(const Zeile& z, const QVariant& detail)
{
    switch (z.fall) {
    case Fall::Jede:
        return true;
    case Fall::Gleich:
        return detail.isValid() && alsZahl(detail) == z.wert;
    case Fall::Ohne:
        return !detail.isValid();
    case Fall::Mit:
        return detail.isValid();
    }
    return false;
}

QString einsetzen(const char* text, const Zeile& z, const QVariant& detail, const Umfeld& umfeld)
{
    QString t = QString::fromUtf8(text);
    switch (z.einsatz) {
    case Einsatz::Nichts:
        return t;
    case Einsatz::Detail:
        return t.contains(QLatin1String("%1")) ? t.arg(detail.toString()) : t;
    case Einsatz::DetailPlusEins:
        return t.arg(alsZahl(detail).value_or(0) + 1);
    case Einsatz::Heute:
        return t.arg(umfeld.heute.toString(QStringLiteral("dd.MM.yyyy")));
    case Einsatz::Jahrgang:
        return t.arg(umfeld.jahrgang);
    }
    return t;
}

} // namespace

Texte texte(int thema, const QVariant& detail, const Umfeld& umfeld)
{
    if (thema == 0)
        return {};
    bool bekannt = false;
    for (const Zeile& z : Themen) {
        if (z.thema != thema)
            continue;
        bekannt = true;
        if (passt(z, detail))
            return {einsetzen(z.deutsch, z, detail, umfeld), einsetzen(z.englisch, z, detail, umfeld)};
    }
    if (bekannt)
        return {};
    return {QStringLiteral("keine Hilfe zur ID%1 vorhanden").arg(thema),
            QStringLiteral("no help to the ID%1").arg(thema)};
}

QString anzeige(bool hilfeAn, int sprache, const QString& bezeichnung, int thema, const QVariant& detail,
                const Umfeld& umfeld)
{
    const Texte t = hilfeAn ? texte(thema, detail, umfeld) : Texte{bezeichnung.trimmed(), bezeichnung.trimmed()};
    return sprache == 0 ? t.deutsch : t.englisch;
}

int arrayIndex(const QString& objectName)
{
    static const QRegularExpression muster(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = muster.match(objectName);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

std::optional<Zuordnung> zuordnung(const QString& objectName)
{
    // Asked on every mouse move: the names are looked up in a hash built once.
    static const QHash<QString, const Steuerelement*> nachName = [] {
        QHash<QString, const Steuerelement*> h;
        for (const Steuerelement& s : Steuerelemente)
            h.insert(QString::fromUtf8(s.name), &s);
        return h;
    }();
    if (objectName.isEmpty())
        return std::nullopt;
    const Steuerelement* gefunden = nachName.value(objectName);
    const qsizetype klammer = objectName.indexOf(u'(');
    if (!gefunden && klammer > 0)
        gefunden = nachName.value(objectName.left(klammer));
    if (!gefunden)
        return std::nullopt;
    Zuordnung z;
    z.thema = gefunden->thema;
    z.quelle = gefunden->quelle;
    z.zahl = gefunden->zahl;
    if (gefunden->bezug)
        z.bezug = QString::fromUtf8(gefunden->bezug);
    if (gefunden->eigenschaft)
        z.eigenschaft = QString::fromUtf8(gefunden->eigenschaft);
    return z;
}

} // namespace HilfeModul
