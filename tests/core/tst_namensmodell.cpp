#include "core/Namensmodell.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

PersonEintrag person(int satz, const QString& name, const QString& wohnort = {})
{
    PersonEintrag e;
    e.satz = satz;
    e.name = name;
    e.personNr = 100 + satz;
    e.wohnort = wohnort;
    e.arbeitsplatz = QStringLiteral("Raum %1").arg(satz);
    return e;
}

std::vector<PersonEintrag> personen(const QStringList& namen)
{
    std::vector<PersonEintrag> liste;
    for (const QString& n : namen)
        liste.push_back(person(static_cast<int>(liste.size()) + 2, n));
    return liste;
}

QStringList spalte(const Namensmodell& m, int s, int rolle = Qt::DisplayRole)
{
    QStringList texte;
    for (int i = 0; i < m.rowCount(); ++i)
        texte << m.index(i, s).data(rolle).toString();
    return texte;
}

} // namespace

class TestNamensmodell : public QObject
{
    Q_OBJECT
private slots:
    void nachNameSortiert_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Groß und klein zählen nicht")
            << QStringList{"Zander, Ida", "abel, kai", "Bäcker, Jo", "becker, Uwe"}
            << QStringList{"abel, kai", "Bäcker, Jo", "becker, Uwe", "Zander, Ida"};
        QTest::newRow("Umlaute bei ihren Buchstaben")
            << QStringList{"Pohl, Tim", "Özdemir, Ali", "Otto, Eva", "Müller, Anna", "Mueller, Bert"}
            << QStringList{"Mueller, Bert", "Müller, Anna", "Otto, Eva", "Özdemir, Ali", "Pohl, Tim"};
        QTest::newRow("Zahlen nach ihrem Wert")
            << QStringList{"Meier 10", "Meier 2", "Meier 1"} << QStringList{"Meier 1", "Meier 2", "Meier 10"};
        QTest::newRow("leer") << QStringList{} << QStringList{};
    }
    void nachNameSortiert()
    {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, erwartet);
        Namensmodell m;
        m.setzen(personen(namen), false, 0);
        QCOMPARE(m.namen(), erwartet);
        QCOMPARE(spalte(m, 0), erwartet);
        QCOMPARE(m.columnCount(), 1);
        // Every row still knows its record.
        for (int i = 0; i < m.rowCount(); ++i)
            QCOMPARE(m.satz(i), namen.indexOf(m.name(i)) + 2);
    }

    // The same name twice (a file written elsewhere): the first record stays first.
    void gleicheNamenInDateireihenfolge()
    {
        Namensmodell m;
        m.setzen(personen({"Kahn, Eva", "Abt, Uli", "Kahn, Eva"}), false, 0);
        QCOMPARE(m.satz(1), 2);
        QCOMPARE(m.satz(2), 4);
        QCOMPARE(m.zeileVon(QStringLiteral("Kahn, Eva")), 1);
        QCOMPARE(m.zeileVon(QStringLiteral("kahn, eva")), -1);
    }

    void zweiteSpalte_data()
    {
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QStringList>("nachZweiter");
        // Persons: Zorn (Aue, record 2), Abel (Köln, 3), Berg (aue, 4).
        QTest::newRow("Wohnort, gleiche Orte nach Name")
            << 4 << QStringList{"Köln", "aue", "Aue"} << QStringList{"Berg", "Zorn", "Abel"};
        QTest::newRow("Personal ID nach Zahlwert")
            << 2 << QStringList{"ID 103", "ID 104", "ID 102"} << QStringList{"Zorn", "Abel", "Berg"};
    }
    void zweiteSpalte()
    {
        QFETCH(int, auswahl);
        QFETCH(QStringList, texte);
        QFETCH(QStringList, nachZweiter);
        Namensmodell m;
        m.setzen({person(2, "Zorn", "Aue"), person(3, "Abel", "Köln"), person(4, "Berg", "aue")}, true, auswahl);
        QCOMPARE(m.namen(), (QStringList{"Abel", "Berg", "Zorn"}));
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Abteilung"));
        QCOMPARE(spalte(m, 1), texte);
        QStringList geordnet(m.rowCount());
        for (int i = 0; i < m.rowCount(); ++i)
            geordnet[m.index(i, 0).data(Namensmodell::ZweitRangRolle).toInt()] = m.name(i);
        QCOMPARE(geordnet, nachZweiter);
    }

    // The lists hear of a new read once, as one reset; the sort column only while the second column is on.
    void einLesenEinReset()
    {
        Namensmodell m;
        QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
        QSignalSpy eingefuegt(&m, &QAbstractItemModel::rowsInserted);
        m.setzen(personen({"B", "A", "C"}), false, 0);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(eingefuegt.count(), 0);
        m.setSortSpalte(1);
        QCOMPARE(m.sortSpalte(), 0);
        m.setzen(personen({"B", "A"}), true, 4);
        QCOMPARE(m.sortSpalte(), 1);
        m.leeren();
        QCOMPARE(resets.count(), 3);
        QCOMPARE(m.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNamensmodell)
#include "tst_namensmodell.moc"
