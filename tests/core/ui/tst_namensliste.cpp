/*
 * Tests NamensListe combo boxes that share one Namensmodell. The model is filled through setzen
 * with vectors of PersonEintrag, and every list over it is checked after each fill. Tests cover
 * sorted display across several lists, which person stays chosen when the model is read again,
 * sorting by a second column alongside a names-only list, and type-ahead choice through real key
 * events. The helpers number records from 2 upward and send each typed character as a press
 * followed by a release.
 */
#include "core/Namensmodell.h"
#include "core/ui/NamensListe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeView>
#include <QtTest>

namespace {

// One entry with record number, name and optional place; other fields keep their defaults.
PersonEintrag person(int satz, const QString& name, const QString& wohnort = {})
{
    PersonEintrag e;
    e.satz = satz;
    e.name = name;
    e.wohnort = wohnort;
    return e;
}

std::vector<PersonEintrag> personen(const QStringList& namen)
{
    std::vector<PersonEintrag> liste;
    for (const QString& n : namen)
        liste.push_back(person(static_cast<int>(liste.size()) + 2, n, QStringLiteral("Ort %1").arg(n.size())));
    return liste;
}

// Typed as a user types, umlauts included.
void tippen(QWidget& ziel, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 with only text, so the list sees the character itself, as it would for ü.
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&ziel, &los);
    }
}

// The item texts in row order.
QStringList texte(const QComboBox& liste)
{
    QStringList t;
    for (int i = 0; i < liste.count(); ++i)
        t << liste.itemText(i);
    return t;
}

} // namespace

class TestNamensListe : public QObject
{
    Q_OBJECT
private slots:
    // Several lists over one model: each shows every person, none chosen after the first read.
    void alleListenEinModell()
    {
        Namensmodell m;
        NamensListe a(m);
        // The same check is run on a list with and one without the extra constructor argument.
        NamensListe b(m, 1500);
        m.setzen(personen({"Weber", "Abel", "Müller"}), false, 0);
        for (const NamensListe* l : {&a, &b}) {
            // Items are sorted by name whatever the input order.
            QCOMPARE(texte(*l), (QStringList{"Abel", "Müller", "Weber"}));
            QCOMPARE(l->currentIndex(), -1);
            QVERIFY(l->currentText().isEmpty());
        }
        // Row 2 is Weber, who was first in the input and so holds record 2.
        QCOMPARE(a.satz(2), 2);
    }

    void behaeltPersonBeimNeuLesen_data()
    {
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QStringList>("nachher");
        QTest::addColumn<QString>("erwartet");
        // Each row fills the model with vorher, chooses gewaehlt, then fills it with nachher. The
        // rows cover a new person, others removed so records shift, a rename in the same record,
        // the chosen one removed, and no choice. erwartet is the text that must be current
        // afterwards; empty means none.
        QTest::newRow("neue Person davor") << QStringList{"Weber", "Müller"} << "Weber"
                                           << QStringList{"Weber", "Müller", "Abel"} << "Weber";
        QTest::newRow("andere entfernt, Sätze rücken") << QStringList{"Abel", "Müller", "Weber"} << "Weber"
                                                       << QStringList{"Müller", "Weber"} << "Weber";
        QTest::newRow("umbenannt im selben Satz") << QStringList{"Abel", "Müller", "Weber"} << "Müller"
                                                  << QStringList{"Abel", "Zimmer", "Weber"} << "Zimmer";
        QTest::newRow("die gewählte entfernt") << QStringList{"Abel", "Müller", "Weber"} << "Müller"
                                               << QStringList{"Abel", "Weber"} << "";
        QTest::newRow("keine gewählt") << QStringList{"Abel", "Müller"} << ""
                                       << QStringList{"Abel", "Müller", "Weber"} << "";
    }
    void behaeltPersonBeimNeuLesen()
    {
        QFETCH(QStringList, vorher);
        QFETCH(QString, gewaehlt);
        QFETCH(QStringList, nachher);
        QFETCH(QString, erwartet);
        Namensmodell m;
        NamensListe liste(m);
        m.setzen(personen(vorher), false, 0);
        // With only non-empty names, the empty name finds no item, so the index becomes -1 and
        // nothing is chosen.
        liste.setCurrentIndex(liste.findText(gewaehlt));
        m.setzen(personen(nachher), false, 0);
        QCOMPARE(liste.currentText(), erwartet);
        QCOMPARE(liste.currentIndex() < 0, erwartet.isEmpty());
    }

    // Sorting by the second column is each list's own order over the same rows; a names-only list keeps
    // its order and shows no second column.
    void eigeneSpalteUndOrdnung()
    {
        Namensmodell m;
        NamensListe zwei(m);
        NamensListe nurNamen(m);
        nurNamen.setNurNamen(true);
        m.setzen({person(2, "Abel", "Ulm"), person(3, "Berg", "Aue"), person(4, "Cremer", "Köln")}, true, 4);
        zwei.setCurrentIndex(zwei.findText(QStringLiteral("Abel")));
        // Sorted by place (Aue, Köln, Ulm), the rows read Berg, Cremer, Abel, and the chosen Abel
        // stays chosen.
        m.setSortSpalte(1);
        QCOMPARE(texte(zwei), (QStringList{"Berg", "Cremer", "Abel"}));
        QCOMPARE(zwei.zweiteSpalte(0), QStringLiteral("Aue"));
        QCOMPARE(zwei.currentText(), QStringLiteral("Abel"));
        QVERIFY(zwei.zweiSpalten());
        // The names-only list over the same model stays in name order, and its second column is
        // hidden along with the header.
        QCOMPARE(texte(nurNamen), (QStringList{"Abel", "Berg", "Cremer"}));
        QVERIFY(!nurNamen.zweiSpalten());
        QVERIFY(nurNamen.zweiteSpalte(0).isEmpty());
        auto* ansicht = qobject_cast<QTreeView*>(nurNamen.view());
        QVERIFY(ansicht->isColumnHidden(1));
        QVERIFY(ansicht->isHeaderHidden());
        // A new read keeps the order by the second column.
        m.setzen({person(2, "Abel", "Ulm"), person(3, "Berg", "Aue"), person(4, "Dorn", "Bonn")}, true, 4);
        QCOMPARE(texte(zwei), (QStringList{"Berg", "Dorn", "Abel"}));
        QCOMPARE(zwei.currentText(), QStringLiteral("Abel"));
        m.setSortSpalte(0);
        QCOMPARE(texte(zwei), (QStringList{"Abel", "Berg", "Dorn"}));
    }

    // Typing the beginning of a name into the closed list picks that person, as the user does.
    void findetDurchTippen()
    {
        Namensmodell m;
        NamensListe liste(m);
        // Münch and Müller share "Mü", so only the third typed letter decides between them.
        m.setzen(personen({"Weber, Uwe", "Münch, Ida", "Müller, Anna", "Maier, Eva"}), false, 0);
        QSignalSpy gewaehlt(&liste, &QComboBox::activated);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        tippen(liste, QStringLiteral("Mül"));
        QCOMPARE(liste.currentText(), QStringLiteral("Müller, Anna"));
        // activated must fire, so the type-ahead choice counts as a user's choice.
        QVERIFY(!gewaehlt.isEmpty());
    }
};

QTEST_MAIN(TestNamensListe)
#include "tst_namensliste.moc"
