#include "Datenbankverbindung.h"

#include "core/DatenZugriff.h"
#include "core/Einstellungen.h"
#include "core/Exklusivsperre.h"
#include "core/NeueDatenbank.h"
#include "core/Version.h"
#include "users/Anmeldung.h"
#include "users/Rechte.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString UrlaubPfad = QStringLiteral("UrlaubPfad");

QString aktiveDatenbankText(const QString& pfad, bool gesperrt)
{
    // The lock picture stands in front of the path while the lock is set.
    return (gesperrt ? QStringLiteral("🔒 ") : QStringLiteral(" ")) + pfad;
}

} // namespace

Datenbankverbindung::Datenbankverbindung(Einstellungen& einstellungen, DatenZugriff& zugriff, Uhr& uhr)
    : m_einstellungen(einstellungen), m_zugriff(zugriff), m_uhr(uhr)
{
}

Datenbankverbindung::Ergebnis Datenbankverbindung::VerbindungAuffrischen()
{
    const bool konvertierung = m_stand.konvertierungAngeboten;
    m_stand = {};
    m_stand.konvertierungAngeboten = konvertierung;
    const Rechte::Oeffnung offen = Rechte::DatenbankOeffnen(m_zugriff, m_uhr);
    if (!offen.ok)
        return {false, offen.meldung, offen.zeitschloss};
    const KopfDatensatz& kopf = m_zugriff.kopf();
    m_stand.exklusiv = kopf.Exklusiv;
    m_stand.adminOptionen = kopf.AdminOptionen;
    m_stand.optionenGelesen = true;
    const LoginZustand& login = m_zugriff.login();
    if (login.stufe < 1)
        return {true, offen.meldung}; // the file is open and can be read; nothing is shown or enabled
    m_stand.freigaben = Rechte::Freigaben(login, kopf.AdminOptionen);
    m_stand.stufen = Rechte::NoetigeStufen(kopf.AdminOptionen);

    const QString pfad = m_zugriff.DatenbankPfad();
    m_stand.info = DatenbankInfo::berechnen(kopf, m_zugriff.Dateilaenge(), QFileInfo(pfad).lastModified(), login,
                                            version::Major, version::Minor);
    m_stand.aktiveDatenbank = aktiveDatenbankText(pfad, kopf.Exklusiv);
    if (m_stand.info.konvertierung != DatenbankInfo::Konvertierung::Unveraendert)
        m_stand.konvertierungAngeboten = m_stand.info.konvertierung == DatenbankInfo::Konvertierung::Angeboten;
    // A notice of the opening (an orphaned lock lifted) is shown once.
    return {true, offen.meldung};
}

void Datenbankverbindung::zuruecksetzen()
{
    m_stand = {};
    m_zugriff.login() = LoginZustand{};
}

Datenbankverbindung::Ergebnis Datenbankverbindung::ZustandAktualisieren()
{
    // The state refresh runs on the opened header; a refusal is reported by the refresh.
    Ergebnis e = VerbindungAuffrischen();
    if (e.ok)
        Anmeldung::ZustandAktualisieren(m_zugriff.login(), m_zugriff.kopf());
    m_zugriff.DatenbankSchliessen();
    return e;
}

bool Datenbankverbindung::exklusivSetzen(bool sperren)
{
    m_zugriff.FehlerbeschreibungLeeren();
    const bool ok = Exklusivsperre::setzen(m_zugriff, sperren);
    const bool gesperrt = ok ? sperren : m_zugriff.kopf().Exklusiv;
    m_stand.exklusiv = gesperrt;
    if (m_stand.verbunden())
        m_stand.aktiveDatenbank = aktiveDatenbankText(m_zugriff.DatenbankPfad(), gesperrt);
    return ok;
}

void Datenbankverbindung::dateiMerken(const QString& datei)
{
    const QFileInfo info(datei);
    m_einstellungen.EinstellungSchreiben(UrlaubPfad, QStringLiteral("InitDir"), info.absolutePath());
    m_einstellungen.EinstellungSchreiben(UrlaubPfad, QStringLiteral("UPD_File"), info.fileName());
}

void Datenbankverbindung::topTenUebernehmen(const QString& eintrag)
{
    const qsizetype trenner = std::max(eintrag.lastIndexOf(u'/'), eintrag.lastIndexOf(u'\\'));
    m_einstellungen.EinstellungSchreiben(UrlaubPfad, QStringLiteral("UPD_File"), eintrag.mid(trenner + 1));
    m_einstellungen.EinstellungSchreiben(UrlaubPfad, QStringLiteral("InitDir"),
                                         trenner >= 0 ? eintrag.left(trenner) : QString());
}

QString Datenbankverbindung::startOrdner() const
{
    return m_einstellungen.EinstellungLesen(UrlaubPfad, QStringLiteral("InitDir"), QDir::currentPath());
}

Datenbankverbindung::Ergebnis Datenbankverbindung::erstellen(const QString& datei, const QString& bezeichnung,
                                                             double zufall)
{
    const KopfDatensatz kopf =
        NeueDatenbank::kopfErstellen(m_uhr, bezeichnung, m_stand.info.felder[2].trimmed(), zufall);
    QString fehler;
    if (!NeueDatenbank::dateiSchreiben(datei, kopf, &fehler)) {
        return {false, Meldung{Meldung::Art::Fehler, QStringLiteral("Fehler"),
                               QStringLiteral("Datenbank konnte nicht korrekt erstellt werden!\n(%1)").arg(fehler)}};
    }
    return {true, std::nullopt};
}

std::optional<Meldung> Datenbankverbindung::konvertierungsMeldung() const
{
    if (!m_stand.konvertierungAngeboten)
        return std::nullopt;
    return Meldung{Meldung::Art::Warnung, {}, QStringLiteral("Ihre Datenbank ist nicht mehr 100% kompatibel.")};
}

std::optional<Meldung> Datenbankverbindung::versionsMeldung(bool wechsel) const
{
    const auto& felder = m_stand.info.felder;
    if (felder[8].startsWith(u'?')) {
        const QString text =
            wechsel ? QStringLiteral("Die gewählte Datenbank wurde für eine höhere Version optimiert und könnte hier "
                                     "zu Problemen führen! Verwenden Sie möglichst die TAVINOR Programmversion %1 "
                                     "oder höher.")
                          .arg(felder[4])
                    : QStringLiteral("Die gewählte Datenbank wurde für eine höhere Version optimiert und könnte hier "
                                     "zu Problemen führen! Verwenden Sie möglichst die Version %1 oder höher.\n"
                                     "Die hier Installierte Version ist die %2")
                          .arg(felder[4], version::text());
        return Meldung{Meldung::Art::Fehler, {}, text};
    }
    if (m_stand.info.feld8Rot) {
        return Meldung{Meldung::Art::Fehler,
                       {},
                       QStringLiteral("Die gewählte Datenbank ist möglicherweise inkompatibel zur dieser Version und "
                                      "könnte zu Fehlfunktionen führer!")};
    }
    return std::nullopt;
}
