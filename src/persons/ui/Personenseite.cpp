#include "Personenseite.h"

#include "Personenfelder.h"
#include "TeilzeitSetzen.h"
#include "core/DatenZugriff.h"
#include "core/Uhr.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/Dialoge.h"
#include "core/ui/Fensterdienste.h"
#include "core/ui/Meldungen.h"
#include "core/ui/SeitenKontext.h"

#include <QFrame>
#include <QScrollArea>

namespace personenseite {

QWidget* rollbar(QWidget* inhalt)
{
    auto* rahmen = new QScrollArea;
    rahmen->setWidgetResizable(true);
    rahmen->setFrameShape(QFrame::NoFrame);
    rahmen->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rahmen->setWidget(inhalt);
    return rahmen;
}

QDate datumStart(const QDate& feld, int index, const Uhr& uhr)
{
    if (feld.isValid())
        return feld;
    const QDate heute = uhr.heute();
    return index == 2 ? heute.addYears(1) : heute.addYears(-25);
}

bool datumWaehlen(const SeitenKontext& k, Personenfelder& felder, int index)
{
    Datumsfeld* feld = felder.datumsfeld(index);
    const auto tag =
        k.dialoge.datum({.elementName = feld->objectName(), .start = datumStart(feld->datum(), index, k.uhr)});
    if (!tag)
        return false;
    feld->setDatum(*tag);
    return true;
}

std::optional<QString> arbeitstageWaehlen(const SeitenKontext& k, QWidget* eltern, const QString& muster, int ziel,
                                          bool nurLesen)
{
    TeilzeitSetzen dialog(k.dialoge, k.einstellungen, eltern);
    dialog.setMuster(muster);
    dialog.IndexSetzen(ziel);
    dialog.setNurLesen(nurLesen);
    if (dialog.exec() != QDialog::Accepted || nurLesen)
        return std::nullopt;
    return dialog.muster();
}

bool speichern(const SeitenKontext& k, int lampe, const std::function<Personen::Ergebnis()>& operation)
{
    k.zugriff.FehlerbeschreibungLeeren();
    bool ok = false;
    if (k.fenster.VerbindungAuffrischen()) {
        const Personen::Ergebnis e = operation();
        if (e.meldung)
            meldungen::zeigen(k.dialoge, *e.meldung);
        ok = e.ok;
        k.fenster.setLampe(lampe, ok ? KontrollLampe::Zustand::Gruen : KontrollLampe::Zustand::Rot);
    }
    k.fenster.ErgebnisMelden(ok);
    return ok;
}

} // namespace personenseite
