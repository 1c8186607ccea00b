#include "absences/Phrasenliste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPhrasenliste : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;

    QString pfad() const { return m_ordner->filePath(Phrasenliste::FreistellungsgrundDatei); }

private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
    }

    void fehlendeDateiIstLeereListe()
    {
        const Phrasenliste liste(pfad());
        QVERIFY(liste.lesen().isEmpty());
        QVERIFY(!QFile::exists(pfad()));
    }

    // A folder where the file should be: nothing can be read or written, and nothing stops.
    void unlesbareDateiIstLeereListe()
    {
        QVERIFY(QDir().mkpath(pfad()));
        Phrasenliste liste(pfad());
        QVERIFY(liste.lesen().isEmpty());
        QVERIFY(!liste.hinzufuegen(u"Umzug"_s));
        QVERIFY(liste.lesen().isEmpty());
        QVERIFY(QFileInfo(pfad()).isDir());
    }

    // Confirmed texts come back after a restart, each once, in the order they were first confirmed.
    void hinzufuegenUndWiederLesen()
    {
        {
            Phrasenliste liste(pfad());
            QVERIFY(liste.hinzufuegen(u"  Umzug "_s));
            QVERIFY(liste.hinzufuegen(u"Hochzeit Tochter"_s));
            QVERIFY(liste.hinzufuegen(u"Umzug"_s));
            QVERIFY(liste.hinzufuegen(u"   "_s));
            QVERIFY(liste.hinzufuegen(u"Arzt\nTermin"_s));
            QVERIFY(liste.hinzufuegen(u"Behörde"_s));
        }
        const QStringList erwartet = {u"Umzug"_s, u"Hochzeit Tochter"_s, u"Arzt Termin"_s, u"Behörde"_s};
        QCOMPARE(Phrasenliste(pfad()).lesen(), erwartet);
        QFile datei(pfad());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), u"Umzug\nHochzeit Tochter\nArzt Termin\nBehörde\n"_s.toUtf8());
    }

    // A file written by hand: blank lines, blanks around, doubles and Windows line ends.
    void handgeschriebeneDatei()
    {
        QFile datei(pfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("\r\n Kur \r\n\r\nKur\r\nSchulung");
        datei.close();
        QCOMPARE(Phrasenliste(pfad()).lesen(), (QStringList{u"Kur"_s, u"Schulung"_s}));
    }
};

QTEST_GUILESS_MAIN(TestPhrasenliste)
#include "tst_phrasenliste.moc"
