#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The status-bar help texts: one table of numbered topics with a German and an English text, and one table
// that names the topic of each control of the main window. Containers have no row and show topic 0.
namespace HilfeModul {

struct Texte
{
    QString deutsch;
    QString englisch;
};

// What some texts are built from besides topic and detail.
struct Umfeld
{
    QDate heute;      // topic 92, in the system's short date format
    QString jahrgang; // topic 46 with detail 9: the year chosen for the reset
};

// The control whose text is the year of topic 46 with detail 9.
inline constexpr const char* JahrgangSteuerelement = "Combo_ResetJahrgang";

// The pair of a topic. An invalid detail is "no detail"; numbers may come as text.
Texte texte(int thema, const QVariant& detail = {}, const Umfeld& umfeld = {});

// What panel 5 shows: the trimmed database description while the help is off, else the text of the
// language at list position `sprache` (0 German, any other English).
QString anzeige(bool hilfeAn, int sprache, const QString& bezeichnung, int thema, const QVariant& detail = {},
                const Umfeld& umfeld = {});

// Where a control's detail comes from.
enum class Detailquelle
{
    Keine,
    Index,       // the index of an array element "name(i)"
    Zahl,        // a fixed number
    Eigenschaft, // a property of the control, or of the control named in `bezug`
    Einstellung  // a stored setting: `bezug` is the section, `eigenschaft` the key
};

struct Zuordnung
{
    int thema = 0;
    Detailquelle quelle = Detailquelle::Keine;
    int zahl = 0;
    QString bezug;
    QString eigenschaft;
};

// The row of a control's objectName: the exact name first, then the name of its array ("name(i)" → "name").
// nullopt for every other name (containers, labels): topic 0.
std::optional<Zuordnung> zuordnung(const QString& objectName);

// The index of an array element "name(i)", or -1.
int arrayIndex(const QString& objectName);

} // namespace HilfeModul
