#include "Einstellungen.h"

#include <QSettings>

namespace {

// Keys may be full file paths ("Safety Copy"); QSettings would read their slashes as groups.
QString schluesselName(const QString& abschnitt, const QString& schluessel)
{
    QString s = schluessel;
    s.replace(u'%', QStringLiteral("%25"));
    s.replace(u'/', QStringLiteral("%2F"));
    s.replace(u'\\', QStringLiteral("%5C"));
    return abschnitt + u'/' + s;
}

} // namespace

Einstellungen::Einstellungen()
    : m_store(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TAVINOR"),
                                          QStringLiteral("TAVINOR")))
{
}

Einstellungen::Einstellungen(const QString& dateipfad)
    : m_store(std::make_unique<QSettings>(dateipfad, QSettings::IniFormat))
{
}

Einstellungen::~Einstellungen() = default;

QString Einstellungen::EinstellungLesen(const QString& abschnitt, const QString& schluessel,
                                        const QString& standard) const
{
    const QVariant wert = m_store->value(schluesselName(abschnitt, schluessel));
    return wert.isValid() ? wert.toString() : standard;
}

void Einstellungen::EinstellungSchreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    m_store->setValue(schluesselName(abschnitt, schluessel), wert);
    m_store->sync();
}

void Einstellungen::EinstellungLoeschen(const QString& abschnitt, const QString& schluessel)
{
    m_store->remove(schluesselName(abschnitt, schluessel));
    m_store->sync();
}

void Einstellungen::EinstellungLoeschen(const QString& abschnitt)
{
    m_store->remove(abschnitt);
    m_store->sync();
}

int Einstellungen::zahl(const QString& abschnitt, const QString& schluessel, int standard) const
{
    bool ok = false;
    const int wert = EinstellungLesen(abschnitt, schluessel).trimmed().toInt(&ok);
    return ok ? wert : standard;
}

bool Einstellungen::schalter(const QString& abschnitt, const QString& schluessel, bool standard) const
{
    return zahl(abschnitt, schluessel, standard ? 1 : 0) != 0;
}

void Einstellungen::schreiben(const QString& abschnitt, const QString& schluessel, int wert)
{
    EinstellungSchreiben(abschnitt, schluessel, QString::number(wert));
}

QString Einstellungen::dateipfad() const
{
    return m_store->fileName();
}
