/*
 * Checks that FesterArbeitsplatz cuts the computer and user names it is given, first at a NUL
 * character and then to at most 30 characters. Each row passes the same raw string as both names
 * and expects one result from both getters.
 */
#include "core/Arbeitsplatz.h"

#include <QtTest>

class TestArbeitsplatz : public QObject
{
    Q_OBJECT

private slots:
    void namenWerdenGekuerzt_data();
    void namenWerdenGekuerzt();
};

void TestArbeitsplatz::namenWerdenGekuerzt_data()
{
    QTest::addColumn<QString>("roh");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("kurz") << "PC-LAGER"
                          << "PC-LAGER";
    // The NUL is appended as QChar(0); a string literal would end there.
    QTest::newRow("bis NUL") << QString(QStringLiteral("PC-1") + QChar(0) + QStringLiteral("Rest")) << "PC-1";
    QTest::newRow("30 Zeichen bleiben") << QString(30, u'x') << QString(30, u'x');
    // 30 characters are kept whole, 31 lose the last one.
    QTest::newRow("31 werden 30") << QString(31, u'y') << QString(30, u'y');
}

void TestArbeitsplatz::namenWerdenGekuerzt()
{
    QFETCH(QString, roh);
    QFETCH(QString, erwartet);
    const FesterArbeitsplatz platz(roh, roh);
    QCOMPARE(platz.Computername(), erwartet);
    QCOMPARE(platz.Windowsbenutzer(), erwartet);
}

QTEST_GUILESS_MAIN(TestArbeitsplatz)
#include "tst_arbeitsplatz.moc"
