#include "Uebersicht.h"

#include "Auswertung.h"

#include "core/Einstellungen.h"

#include <algorithm>

namespace Uebersicht {

namespace {

const QString Abschnitt = QStringLiteral("OptionÜbersicht");
const QString Tools = QStringLiteral("Tools");

qint64 farbeLesen(const Einstellungen& e, const QString& schluessel, qint64 standard)
{
    bool ok = false;
    const qint64 wert = e.EinstellungLesen(Abschnitt, schluessel).trimmed().toLongLong(&ok);
    return ok ? wert : standard;
}

QString farbSchluessel(std::size_t i)
{
    return QStringLiteral("Color %1").arg(i + 1);
}

} // namespace

const std::array<QString, AnzahlOptionen>& OptionsTexte()
{
    static const std::array<QString, AnzahlOptionen> texte = {
        QStringLiteral("Urlaubsanträge"), QStringLiteral("Freistellungen"),  QStringLiteral("Krankmeldungen"),
        QStringLiteral("Fortbildungen"),  QStringLiteral("Dienstreisen"),    QStringLiteral("Termine"),
        QStringLiteral("RoteListe"),      QStringLiteral("Urlaubsperren"),   QStringLiteral("Arbeitsfreie Tage"),
        QStringLiteral("Überstunden"),    QStringLiteral("Urlaubsanspruch"), QStringLiteral("Feiertage")};
    return texte;
}

Optionen OptionenLesen(const Einstellungen& einstellungen)
{
    Optionen o;
    for (int i = 0; i < AnzahlOptionen; ++i)
        o[static_cast<std::size_t>(i)] =
            einstellungen.schalter(Tools, QStringLiteral("Check_GesamtÜbersicht%1").arg(i), true);
    return o;
}

void OptionSpeichern(Einstellungen& einstellungen, int index, bool an)
{
    einstellungen.schreiben(Tools, QStringLiteral("Check_GesamtÜbersicht%1").arg(index), an ? 1 : 0);
}

Einstellung Einstellung::lesen(const Einstellungen& e, const QDate& heute)
{
    Einstellung s;
    s.art = std::clamp(e.zahl(Abschnitt, QStringLiteral("OptionÜbersicht"), Baum), 0, 2);
    s.jahr = e.zahl(Abschnitt, QStringLiteral("Jahr"), heute.year());
    s.monat = std::clamp(e.zahl(Abschnitt, QStringLiteral("Monat"), heute.month()), 1, 12);
    s.monatBis = std::clamp(e.zahl(Abschnitt, QStringLiteral("MonatBis"), heute.month()), 1, 12);
    const int grad = e.zahl(Abschnitt, QStringLiteral("Combo_Schriftgrad"), 0);
    s.schriftgrad = grad == 2 || grad == -2 ? grad : 0;
    const Einstellung standard;
    for (std::size_t i = 0; i < s.farben.size(); ++i)
        s.farben[i] = farbeLesen(e, farbSchluessel(i), standard.farben[i]);
    s.trennlinien = e.schalter(Abschnitt, QStringLiteral("Check_Underline"), false);
    s.mehrfarbig = e.schalter(Abschnitt, QStringLiteral("Check_Color"), true);
    return s;
}

void Einstellung::speichern(Einstellungen& e) const
{
    for (std::size_t i = 0; i < farben.size(); ++i)
        e.EinstellungSchreiben(Abschnitt, farbSchluessel(i), QString::number(farben[i]));
    e.schreiben(Abschnitt, QStringLiteral("Check_Underline"), trennlinien ? 1 : 0);
    e.schreiben(Abschnitt, QStringLiteral("Monat"), monat);
    e.schreiben(Abschnitt, QStringLiteral("MonatBis"), monatBis);
    e.schreiben(Abschnitt, QStringLiteral("Jahr"), jahr);
    e.schreiben(Abschnitt, QStringLiteral("Combo_Schriftgrad"), schriftgrad);
    e.schreiben(Abschnitt, QStringLiteral("Check_Color"), mehrfarbig ? 1 : 0);
    e.schreiben(Abschnitt, QStringLiteral("OptionÜbersicht"), art);
}

QString Ueberschrift(int art, int jahr, int monat, int monatBis)
{
    const QString j = QString::number(jahr);
    switch (art) {
    case Tabelle:
        if (monat == monatBis)
            return QStringLiteral(" Gesamtübersicht - ") + Auswertung::Monatsname(monat) + u' ' + j;
        return QStringLiteral(" Gesamtübersicht - ") + Auswertung::Monatskuerzel(monat) + QStringLiteral(" bis ") +
               Auswertung::Monatskuerzel(monatBis) + u' ' + j;
    case Resturlaub:
        return QStringLiteral(" Übersicht Resturlaub ") + j;
    default:
        return QStringLiteral(" Gesamtübersicht - ") + j;
    }
}

} // namespace Uebersicht
