#include "Druckbefehl.h"

#include "core/ui/Druck.h"
#include "reports/ui/Antragsformularseite.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPrinter>
#include <QTextDocument>

namespace Druckbefehl {

Befehle::Ergebnis drucken(const QString& pfad, Befehle::Druckart art, int jahr, const std::optional<QString>& person,
                          const QString& pdf, const Befehle::Anmeldedaten& anmeldung)
{
    Befehle::Druckinhalt inhalt = Befehle::druckinhalt(pfad, art, jahr, person, anmeldung);
    if (inhalt.ergebnis.code != Befehle::Erfolg)
        return inhalt.ergebnis;

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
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
    Befehle::Ergebnis ergebnis;
    if (e.stand != druck::Ergebnis::Fertig) {
        ergebnis.code = Befehle::Dateifehler;
        ergebnis.fehler = e.fehler;
        return ergebnis;
    }
    ergebnis.text = QDir::toNativeSeparators(pdf) + u'\n';
    return ergebnis;
}

} // namespace Druckbefehl
