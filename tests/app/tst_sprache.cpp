#include "app/ui/Sprache.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

// German numbers, dates and Qt's own dialog texts, on a system set to English.
class TestSprache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(sprache::einrichten(*QCoreApplication::instance()),
                 "qtbase_de fehlt: Debian-Paket qt6-translations-l10n (scripts/install-deps.sh)");
    }

    void zahlenUndDaten()
    {
        const QLocale l;
        QCOMPARE(l.toString(3.5), QStringLiteral("3,5"));
        QCOMPARE(l.toDouble(QStringLiteral("2,25")), 2.25);
        QCOMPARE(l.toString(QDate(2026, 12, 13), QStringLiteral("dddd, d. MMMM yyyy")),
                 QStringLiteral("Sonntag, 13. Dezember 2026"));
    }

    void dialogtexte_data()
    {
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("deutsch");
        QTest::newRow("Dateidialog") << "QFileDialog"
                                     << "Look in:"
                                     << "Suchen in:";
        QTest::newRow("Druckdialog") << "QPrintDialog"
                                     << "Print"
                                     << "Drucken";
        QTest::newRow("Knopf") << "QPlatformTheme"
                               << "Cancel"
                               << "Abbrechen";
    }
    void dialogtexte()
    {
        QFETCH(QString, kontext);
        QFETCH(QString, englisch);
        QFETCH(QString, deutsch);
        QCOMPARE(QCoreApplication::translate(qPrintable(kontext), qPrintable(englisch)), deutsch);
    }

    // What a message box or a dialog shows on its standard buttons.
    void standardknoepfe()
    {
        QDialogButtonBox knoepfe(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        QCOMPARE(knoepfe.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Ja"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Nein"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(TestSprache)
#include "tst_sprache.moc"
