#include "calendar/ui/Tonwiedergabe.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The real player: what it tells the "Test" button when a file cannot be played. Whether a sound comes
// out of the speakers is not asked.
class TestTonwiedergabe : public QObject
{
    Q_OBJECT

private slots:
    void fehlendeDatei()
    {
        MedienWiedergabe spieler;
        QStringList fehler;
        spieler.abspielen(u"/gibt/es/nicht.wav"_s, [&](const QString& text) { fehler << text; });
        QCOMPARE(fehler, QStringList{u"Die Sounddatei \"/gibt/es/nicht.wav\" wurde nicht gefunden."_s});
        // Without a question nobody hears of it.
        spieler.abspielen(u"/gibt/es/nicht.wav"_s);
        QCOMPARE(fehler.size(), 1);
    }

    void keinKlang()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"kein.wav"_s);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(4096, 'x'));
        datei.close();
        MedienWiedergabe spieler;
        QStringList fehler;
        spieler.abspielen(pfad, [&](const QString& text) { fehler << text; });
        // The player finds out later, and the answer comes from the event loop, once.
        QVERIFY(fehler.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(fehler.size(), 1, 20000);
        QVERIFY(!fehler.first().isEmpty());
        QTest::qWait(200);
        QCOMPARE(fehler.size(), 1);
    }
};

QTEST_MAIN(TestTonwiedergabe)
#include "tst_tonwiedergabe.moc"
