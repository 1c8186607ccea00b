/*
 * Builds the two fixed kind descriptions and answers the two questions the editor asks of a kind.
 * urlaub() and freistellung() each build their description once, on the first call, as a
 * function-local static. They return the same reference after that, so an Antragsliste can keep a
 * pointer to it and compare kinds by address. The positional initialisers must follow the member
 * order of Antragsart: the six field pointers, the text field name, rows, lamp, the three flags,
 * then the control names.
 */
#include "Antragsart.h"

#include "core/KopfDatensatz.h"
#include "core/Satzfelder.h"

#include <QByteArrayView>

bool Antragsart::sperrenPruefen(const KopfDatensatz& kopf) const
{
    // Vacation passes on its own flag alone; leave depends on the header's first administrator
    // option, where any nonzero byte switches the test on.
    return sperrenImmerPruefen || kopf.AdminOptionen[0] != 0;
}

int Antragsart::feldbreite(const char* feld)
{
    // Searches the person field table in order, comparing names byte for byte; a name that is not
    // in the table gives width 0.
    for (const auto& f : satzfelder::personFelder()) {
        if (QByteArrayView(f.name) == QByteArrayView(feld))
            return f.elementGroesse;
    }
    return 0;
}

const Antragsart& Antragsart::urlaub()
{
    static const Antragsart art{
        Art::Urlaub,
        &PersonDatensatz::UrlaubVon,
        &PersonDatensatz::UrlaubBis,
        &PersonDatensatz::UrlaubTage,
        &PersonDatensatz::UrlaubKostenstelle,
        &PersonDatensatz::UrlaubGenehmigt,
        &PersonDatensatz::UrlaubQuittiert,
        "UrlaubKostenstelle",
        10,
        3,
        true,
        true,
        false,
        {QStringLiteral("Name_Urlaub"), QStringLiteral("VScroll_Urlaub"), QStringLiteral("txt_Urlaub_Lft"),
         QStringLiteral("txt_UrlaubVon"), QStringLiteral("txt_UrlaubBis"), QStringLiteral("txt_UrlaubSollTage"),
         QStringLiteral("txt_UrlaubKostenstelle"), QStringLiteral("Check_Urlaub_2"), QStringLiteral("Check_Urlaub_3"),
         QStringLiteral("txt_Urlaub_PersonDaten"), QStringLiteral("txt_UrlaubVerbucht"),
         QStringLiteral("txt_Resturlaub"), QStringLiteral("txt_LastUpdate_Urlaub"), QStringLiteral("cmd_Save_Urlaub"),
         QStringLiteral("cmd_Freimachen_Urlaub"), QStringLiteral("cmd_SortierenUrlaub"),
         QStringLiteral("cmd_SortierenDatum(0)")},
    };
    return art;
}

const Antragsart& Antragsart::freistellung()
{
    // Leave shows three rows with lamp 4 and leaves the verfuegbar control name empty, in line
    // with verfuegbarZeigen being false.
    static const Antragsart art{
        Art::Freistellung,
        &PersonDatensatz::FreistellungVon,
        &PersonDatensatz::FreistellungBis,
        &PersonDatensatz::FreistellungTage,
        &PersonDatensatz::FreistellungGrund,
        &PersonDatensatz::FreistellungGenehmigt,
        &PersonDatensatz::FreistellungQuittiert,
        "FreistellungGrund",
        3,
        4,
        false,
        false,
        true,
        {QStringLiteral("Name_Freistellung"), QStringLiteral("VScroll_Freistellung"),
         QStringLiteral("txt_Freistellung_Lft"), QStringLiteral("txt_FreistellungVon"),
         QStringLiteral("txt_FreistellungBis"), QStringLiteral("txt_FreistellungSollTage"),
         QStringLiteral("txt_FreistellungGrund"), QStringLiteral("Check_Freistellung_2"),
         QStringLiteral("Check_Freistellung_3"), QStringLiteral("txt_Freistellung_PersonDaten"),
         QStringLiteral("txt_FreistellungVerbucht"), QString(), QStringLiteral("txt_LastUpdate_Freistellung"),
         QStringLiteral("cmd_Save_Freistellung"), QStringLiteral("cmd_Freimachen_Freistellung"),
         QStringLiteral("cmd_SortierenFreistellung"), QStringLiteral("cmd_SortierenDatum(1)")},
    };
    return art;
}
