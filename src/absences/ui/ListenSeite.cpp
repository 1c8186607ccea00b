#include "ListenSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QComboBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct Beschreibung
{
    const char* namensListe;
    const char* listenAnsicht;
    std::vector<std::pair<QString, int>> spalten; // caption, width in twips
};

const Beschreibung& beschreibung(ListenSeite::Art art)
{
    static const std::array<Beschreibung, 4> listen = {{
        {"Name_Fortbildung",
         "ListView_Fortbildung",
         {{QStringLiteral("Nr"), 350},
          {QStringLiteral("von"), 1000},
          {QStringLiteral("bis"), 1000},
          {QStringLiteral("Grund"), 1500},
          {QStringLiteral("Ort"), 1000},
          {QStringLiteral("Kostenträger"), 1000},
          {QStringLiteral("Kosten"), 500},
          {QStringLiteral("sonstiges"), 500}}},
        {"Name_Dienstreise",
         "ListView_Dienstreise",
         {{QStringLiteral("Nr"), 350},
          {QStringLiteral("von"), 1000},
          {QStringLiteral("bis"), 1000},
          {QStringLiteral("Grund"), 1800},
          {QStringLiteral("Ort"), 800},
          {QStringLiteral("Kosten"), 800},
          {QStringLiteral("Kostenübernahme"), 600}}},
        {"Name_Krankenschein",
         "ListView_Krankenschein",
         {{QStringLiteral("Nr"), 350},
          {QStringLiteral("von"), 1000},
          {QStringLiteral("bis"), 1000},
          {QStringLiteral("Tage"), 800},
          {QStringLiteral("Kommentar"), 2400},
          {QStringLiteral("Quittiert"), 600}}},
        {"Name_RoteListe",
         "ListView_RoteListe",
         {{QStringLiteral("Nr"), 350},
          {QStringLiteral("Eintrag vom"), 1000},
          {QStringLiteral("gültig bis"), 1000},
          {QStringLiteral("durch"), 800},
          {QStringLiteral("Art"), 1000},
          {QStringLiteral("Begründung"), 1500},
          {QStringLiteral("Autoquitt"), 600},
          {QStringLiteral("Editierbar"), 600}}},
    }};
    return listen[static_cast<std::size_t>(art)];
}

} // namespace

ListenSeite::ListenSeite(Art art, const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern), m_art(art)
{
    const Beschreibung& b = beschreibung(art);
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), namensListe(QString::fromUtf8(b.namensListe))));
    if (art == Art::RoteListe) {
        auto* rotArt = new QComboBox;
        rotArt->setObjectName(QStringLiteral("txt_RoteListeArt"));
        rotArt->setEditable(true);
        rotArt->addItems({QStringLiteral("Warnung"), QStringLiteral("2. Verwarnung"), QStringLiteral("Mahnung"),
                          QStringLiteral("2. Abmahnung"), QStringLiteral("Verweis"),
                          QStringLiteral("Diziplinarverfahren"), QStringLiteral("Personalakte")});
        l->addWidget(seitenbau::zeile(QStringLiteral("Art:"), rotArt));
    }
    l->addWidget(seitenbau::listenAnsicht(QString::fromUtf8(b.listenAnsicht), b.spalten), 1);
}
