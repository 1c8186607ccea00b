#include "TerminEditorSeite.h"

#include "core/ui/NamensListe.h"
#include "core/ui/Seitenbau.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TerminEditorSeite::TerminEditorSeite(const SeitenKontext& kontext, QWidget* eltern) : Seite(kontext, eltern)
{
    auto* l = new QVBoxLayout(this);
    l->addWidget(seitenbau::zeile(QStringLiteral("Name:"), namensListe(QStringLiteral("Name_Terminplaner"))));
    l->addWidget(
        seitenbau::listenAnsicht(QStringLiteral("ListView_TerminEditor"), {{QStringLiteral("Nr"), 350},
                                                                           {QStringLiteral("Datum"), 1100},
                                                                           {QStringLiteral("Zeit"), 700},
                                                                           {QStringLiteral("Nachricht"), 3530}}),
        1);
}
