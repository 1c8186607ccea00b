#include "Startargument.h"

#include "core/Einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Startargument {

Ergebnis auswerten(const QString& argument, Einstellungen& einstellungen)
{
    Ergebnis ergebnis;
    QString pfad = argument;
    if (pfad.startsWith(u'"'))
        pfad.remove(0, 1);
    if (pfad.endsWith(u'"'))
        pfad.chop(1);
    // A desktop may hand over the file as a URL; only a local one names a file we can open.
    if (pfad.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(pfad);
        if (url.isLocalFile())
            pfad = url.toLocalFile();
    }
    if (pfad.isEmpty())
        return ergebnis;

    const QFileInfo info(pfad);
    if (pfad.toLower().endsWith(QStringLiteral(".upd")) && info.isFile() && info.size() > 9999) {
        // Both separators count, so a path written the Windows way works too.
        const qsizetype trenner = std::max(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
        if (trenner < 0) {
            ergebnis.art = Ergebnis::Art::Ignoriert;
            return ergebnis;
        }
        const QString ordner = QFileInfo(pfad.left(trenner + 1)).absoluteFilePath();
        einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("UPD_File"),
                                           pfad.mid(trenner + 1));
        einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("InitDir"),
                                           QDir::cleanPath(ordner));
        einstellungen.EinstellungSchreiben(QStringLiteral("UrlaubPfad"), QStringLiteral("Check_AutoGo"),
                                           QStringLiteral("1"));
        ergebnis.art = Ergebnis::Art::Uebernommen;
        return ergebnis;
    }
    ergebnis.art = Ergebnis::Art::Ungueltig;
    ergebnis.meldung = argument + QStringLiteral(" ist keine gültige Urlaubsdatei.");
    ergebnis.titel = QStringLiteral("Unbekannte Datei");
    return ergebnis;
}

} // namespace Startargument
