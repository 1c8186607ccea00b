#include "Druckbefehl.h"

#include "core/Dateischutz.h"
#include "core/Systemfehler.h"
#include "core/ui/Druck.h"
#include "reports/ui/Antragsformularseite.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cerrno>

namespace Druckbefehl {

Befehle::Ergebnis drucken(const QString& pfad, Befehle::Druckart art, int jahr, const std::optional<QString>& person,
                          const QString& pdf, const Befehle::Anmeldedaten& anmeldung)
{
    Befehle::Ergebnis ergebnis;
    const auto scheitern = [&](const QString& text) {
        ergebnis.code = Befehle::Dateifehler;
        ergebnis.fehler = text;
        return ergebnis;
    };
    if (const auto grund = dateischutz::ausgabeVerweigert(pdf, pfad))
        return scheitern(*grund + QStringLiteral(" Es wurde nichts gedruckt."));
    Befehle::Druckinhalt inhalt = Befehle::druckinhalt(pfad, art, jahr, person, anmeldung);
    if (inhalt.ergebnis.code != Befehle::Erfolg)
        return inhalt.ergebnis;

    // Printed into a file of its own first; the target gets the whole PDF or stays as it was.
    QTemporaryDir ablage;
    if (!ablage.isValid())
        return scheitern(
            QStringLiteral("Für den Druck kann keine Arbeitsdatei angelegt werden: %1").arg(systemfehler::text(errno)));
    const QString zwischen = ablage.filePath(QStringLiteral("druck.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(zwischen);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(inhalt.quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    drucker.setDocName(QFileInfo(pdf).completeBaseName());

    // The year overview as the tab shows it: fixed pitch where the text names no face.
    QFont grund(QStringLiteral("DejaVu Sans"), 10);
    if (inhalt.festeBreite) {
        grund = QFont(QStringLiteral("Courier New"), 8);
        grund.setStyleHint(QFont::TypeWriter);
        grund.setFixedPitch(true);
    }
    druck::Ergebnis e;
    if (art == Befehle::Druckart::Formular) {
        // The form page of the dialog, filled for one person after the other.
        Antragsformularseite seite;
        seite.setJahr(QString::number(jahr));
        seite.setFirma({});
        // As large as the sheet allows.
        Widgetseiten seiten(
            seite, static_cast<int>(inhalt.formulare.size()),
            [&](int i) {
                seite.kopfLeeren();
                seite.zeilenLeeren();
                seite.anzeigen(inhalt.formulare[static_cast<std::size_t>(i)]);
            },
            0);
        e = druck::ausgeben(drucker, seiten);
    } else {
        QTextDocument text;
        dokumentSetzen(text, inhalt.text, grund);
        Textseiten seiten(text);
        e = druck::ausgeben(drucker, seiten);
    }
    if (e.stand != druck::Ergebnis::Fertig)
        return scheitern(e.fehler);
    QFile gedruckt(zwischen);
    const QByteArray daten = gedruckt.open(QIODevice::ReadOnly) ? gedruckt.readAll() : QByteArray();
    if (daten.isEmpty() || drucker.printerState() == QPrinter::Error)
        return scheitern(QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden (Datenträger voll?)."));
    QSaveFile ziel(pdf);
    ziel.setDirectWriteFallback(false);
    errno = 0;
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(daten) != daten.size() || !ziel.commit()) {
        return scheitern(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(pdf, systemfehler::text(errno)));
    }
    ergebnis.text = QDir::toNativeSeparators(pdf) + u'\n';
    return ergebnis;
}

} // namespace Druckbefehl
