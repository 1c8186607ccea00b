#include "../Auswertungsdatei.h"
#include "Arbeitsumgebung.h"
#include "Testdatenbank.h"

#include "reports/ui/AdressbuchSeite.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using auswertungsdatei::tag;

namespace {

template <class T> T* kind(QWidget& w, const QString& name)
{
    T* k = w.findChild<T*>(name);
    if (!k)
        qFatal("kein %s", qPrintable(name));
    return k;
}

PersonDatensatz person(const QString& name, const QString& telefon1, const QString& telefon2, const QString& email)
{
    PersonDatensatz p = auswertungsdatei::person(name);
    p.Stammdaten[2] = Crypto::Verschluesseln(QStringLiteral("Am Markt 1"));
    p.Stammdaten[9] = Crypto::Verschluesseln(telefon1);
    p.Stammdaten[10] = Crypto::Verschluesseln(telefon2);
    p.Email = Crypto::Verschluesseln(email);
    p.Geburtstag = tag(1980, 3, 14);
    return p;
}

// Texts of the checked nodes in tree order.
QStringList markiert(QTreeWidget& baum)
{
    QStringList texte;
    for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked)
            texte << (*it)->text(0);
    }
    return texte;
}

QTreeWidgetItem* knoten(QTreeWidget& baum, const QString& schluessel)
{
    for (QTreeWidgetItemIterator it(&baum); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == schluessel)
            return *it;
    }
    qFatal("kein Knoten %s", qPrintable(schluessel));
}

// The text of a PDF, one entry per line that is not empty, blanks simplified.
QStringList pdfZeilen(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000))
        return {QStringLiteral("pdftotext hängt")};
    QStringList zeilen;
    for (const QString& z : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n')) {
        if (!z.trimmed().isEmpty())
            zeilen << z.simplified();
    }
    return zeilen;
}

const QString Fuss = QStringLiteral("TAVINOR – Abwesenheitsplanung – www.tavinor.de");

} // namespace

class TestAdressbuchseite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aufbauUndMarkierung();
    void folgtDerDateiErstNachAktualisieren();
    void suchen();
    void suchenOhneErgebnis_data();
    void suchenOhneErgebnis();
    void suchenUndDrucken_data();
    void suchenUndDrucken();
    void ohnePersonen();
    void nurMitPersoenlichenDaten();

private:
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    QString ini() const { return m_ordner->filePath(QStringLiteral("e.ini")); }
    // The window on the address book, the tree built.
    std::unique_ptr<Urlaubsplan> aufgebaut(Arbeitsumgebung& u)
    {
        auto f = u.verbunden(datei());
        f->AbschnittZeigen(7, 1);
        f->show();
        kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"))->click();
        return f;
    }

    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestAdressbuchseite::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    PersonDatensatz adler = person(QStringLiteral("Adler, Anna"), QStringLiteral("030 111"), QStringLiteral("0170 111"),
                                   QStringLiteral("anna@example.org"));
    adler.Geburtstag = kodierung::leeresDatum();
    QVERIFY(auswertungsdatei::schreiben(datei(), auswertungsdatei::kopf(),
                                        {person(QStringLiteral("Krause, Tim"), QStringLiteral("030 222"),
                                                QStringLiteral("0170 222"), QStringLiteral("tim@example.org")),
                                         adler}));
}

void TestAdressbuchseite::aufbauUndMarkierung()
{
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(7, 1);
    f->show();
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"));
    // Empty until asked for.
    QCOMPARE(baum->topLevelItemCount(), 0);
    auto* aktualisieren = kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"));
    QVERIFY(aktualisieren->isEnabled());
    aktualisieren->click();
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(f->focusWidget(), baum);
    QCOMPARE(baum->topLevelItemCount(), 2);
    QTreeWidgetItem* krause = baum->topLevelItem(0);
    QCOMPARE(krause->text(0), QStringLiteral("Krause, Tim"));
    QCOMPARE(krause->childCount(), 4);
    QTreeWidgetItem* adresse = krause->child(1);
    QCOMPARE(adresse->data(0, Qt::UserRole).toString(), QStringLiteral("2Ad"));
    QCOMPARE(adresse->child(0)->text(0), QStringLiteral("Straße: Am Markt 1"));
    QCOMPARE(markiert(*baum),
             (QStringList{"Krause, Tim", "Adresse", "Straße: Am Markt 1", "Telefonnummern", "Telefonnummer 1: 030 222",
                          "Telefonnummer 2: 0170 222", "Email: tim@example.org", "Geburtstag", "Geburtstag: 14.03.1980",
                          "Adler, Anna", "Adresse", "Straße: Am Markt 1", "Telefonnummern", "Telefonnummer 1: 030 111",
                          "Telefonnummer 2: 0170 111", "Email: anna@example.org", "Geburtstag"}));

    // Checked by the user, a node passes its state to its direct children only, and shows its path.
    auto* panel = kind<QLabel>(*f, QStringLiteral("StatusBar_Panel(5)"));
    krause->setCheckState(0, Qt::Unchecked);
    QCOMPARE(adresse->checkState(0), Qt::Unchecked);
    QCOMPARE(adresse->child(0)->checkState(0), Qt::Checked);
    QCOMPARE(panel->text(), QStringLiteral("Krause, Tim"));
    QTreeWidgetItem* personaldaten = krause->child(0);
    personaldaten->setCheckState(0, Qt::Checked);
    for (int i = 0; i < personaldaten->childCount(); ++i)
        QCOMPARE(personaldaten->child(i)->checkState(0), Qt::Checked);
    QCOMPARE(panel->text(), QStringLiteral("Krause, Tim") + QDir::separator() + QStringLiteral("Personaldaten"));
    // A click shows the path as well.
    baum->itemClicked(adresse->child(0), 0);
    QCOMPARE(panel->text(), QStringLiteral("Krause, Tim") + QDir::separator() + QStringLiteral("Adresse") +
                                QDir::separator() + QStringLiteral("Straße: Am Markt 1"));

    // Mark-all unchecks everything first, then checks everything.
    auto* alle = kind<QPushButton>(*f, QStringLiteral("cmd_AdressMarkieren"));
    QVERIFY(alle->text().isEmpty());
    QVERIFY(!alle->icon().isNull());
    alle->click();
    QVERIFY(markiert(*baum).isEmpty());
    alle->click();
    int anzahl = 0;
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        ++anzahl;
    QCOMPARE(markiert(*baum).size(), anzahl);

    // The window reset empties the book.
    f->FensterZuruecksetzen();
    QCOMPARE(baum->topLevelItemCount(), 0);
    QVERIFY(!aktualisieren->isEnabled());
    QVERIFY(!kind<QPushButton>(*f, QStringLiteral("cmd_DruckenAdressbuch"))->isEnabled());
}

void TestAdressbuchseite::folgtDerDateiErstNachAktualisieren()
{
    Arbeitsumgebung u(ini());
    auto f = aufgebaut(u);
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"));
    QVERIFY(testdatenbank::personAendern(
        datei(), 2, [](PersonDatensatz& p) { p.Stammdaten[9] = Crypto::Verschluesseln(QStringLiteral("089 999")); }));
    QCOMPARE(knoten(*baum, QStringLiteral("2Tele1"))->text(0), QStringLiteral("Telefonnummer 1: 030 222"));
    kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"))->click();
    QCOMPARE(knoten(*baum, QStringLiteral("2Tele1"))->text(0), QStringLiteral("Telefonnummer 1: 089 999"));
    QCOMPARE(baum->topLevelItemCount(), 2);
}

void TestAdressbuchseite::suchen()
{
    Arbeitsumgebung u(ini());
    auto f = aufgebaut(u);
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"));
    auto* suchen = kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(1)"));
    // Nodes the user expanded or coloured before are reset.
    knoten(*baum, QStringLiteral("3Geb"))->setExpanded(true);

    u.dialoge.eingaben.enqueue(QStringLiteral("telefon"));
    suchen->click();
    QCOMPARE(u.dialoge.eingabeFragen.size(), 1);
    QCOMPARE(u.dialoge.eingabeFragen.at(0).titel, QStringLiteral("Such"));
    QCOMPARE(u.dialoge.eingabeFragen.at(0).text, QStringLiteral("Geben Sie den Suchbegriff ein..."));
    QCOMPARE(u.dialoge.eingabeFragen.at(0).vorgabe, QString());
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.at(0).symbol, Dialoge::Symbol::Information);
    QCOMPARE(u.dialoge.meldungen.at(0).text,
             QStringLiteral("Mit dem Suchbegriff \"telefon\" wurden 6 Übereinstimmungen gefunden."));
    // Three per person, and the persons above them; nothing else.
    QCOMPARE(markiert(*baum),
             (QStringList{"Krause, Tim", "Telefonnummern", "Telefonnummer 1: 030 222", "Telefonnummer 2: 0170 222",
                          "Adler, Anna", "Telefonnummern", "Telefonnummer 1: 030 111", "Telefonnummer 2: 0170 111"}));
    for (QTreeWidgetItemIterator it(baum); *it; ++it) {
        const QTreeWidgetItem* k = *it;
        const bool treffer = k->text(0).contains(QStringLiteral("telefon"), Qt::CaseInsensitive);
        QCOMPARE(k->foreground(0).color(), treffer ? QColor(Qt::red) : QColor(Qt::black));
        // Open are the persons and the groups that lead to a match.
        const bool offen = k->text(0) == u"Telefonnummern" || !k->parent();
        QVERIFY2(k->isExpanded() == offen, qPrintable(k->text(0)));
    }

    // The term is remembered for this tree; a surname finds its person alone.
    u.dialoge.eingaben.enqueue(QStringLiteral("KRAUSE"));
    suchen->click();
    QCOMPARE(u.dialoge.eingabeFragen.at(1).vorgabe, QStringLiteral("telefon"));
    QCOMPARE(u.dialoge.meldungen.last().text,
             QStringLiteral("Mit dem Suchbegriff \"KRAUSE\" wurden 1 Übereinstimmungen gefunden."));
    QCOMPARE(markiert(*baum), QStringList{"Krause, Tim"});
    QCOMPARE(knoten(*baum, QStringLiteral("2Tele"))->foreground(0).color(), QColor(Qt::black));

    // Cancelled: nothing changes, nothing is said, and the term is forgotten.
    u.dialoge.eingaben.enqueue(std::nullopt);
    suchen->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(markiert(*baum), QStringList{"Krause, Tim"});
    u.dialoge.eingaben.enqueue(QStringLiteral("   "));
    suchen->click();
    QCOMPARE(u.dialoge.eingabeFragen.at(3).vorgabe, QString());
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(markiert(*baum), QStringList{"Krause, Tim"});
}

void TestAdressbuchseite::suchenOhneErgebnis_data()
{
    QTest::addColumn<bool>("aufbauen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("kein Treffer") << true << "Suche erfolglos.";
    QTest::newRow("leerer Baum") << false << "Übersicht enthält keine Daten.";
}

void TestAdressbuchseite::suchenOhneErgebnis()
{
    QFETCH(bool, aufbauen);
    QFETCH(QString, meldung);
    Arbeitsumgebung u(ini());
    auto f = u.verbunden(datei());
    f->AbschnittZeigen(7, 1);
    if (aufbauen)
        kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"))->click();
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"));
    const QStringList vorher = markiert(*baum);
    u.dialoge.eingaben.enqueue(QStringLiteral("Zeppelin"));
    kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(1)"))->click();
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QCOMPARE(u.dialoge.meldungen.at(0).text, meldung);
    // The empty tree asks for no term.
    QCOMPARE(u.dialoge.eingabeFragen.size(), aufbauen ? 1 : 0);
    if (aufbauen) {
        QCOMPARE(u.dialoge.meldungen.at(0).symbol, Dialoge::Symbol::Information);
        QVERIFY(markiert(*baum).isEmpty());
        QVERIFY(!vorher.isEmpty());
    }
}

void TestAdressbuchseite::suchenUndDrucken_data()
{
    QTest::addColumn<QString>("begriff");
    QTest::addColumn<bool>("alsPdf");
    QTest::addColumn<QStringList>("erwartet");

    const QString kopf = QStringLiteral("Adressbuch");
    QTest::newRow("Telefon, Standarddrucker") << "telefon" << false
                                              << QStringList{kopf,
                                                             "Krause, Tim",
                                                             "Telefonnummern",
                                                             "» Telefonnummer 1: 030 222 Telefonnummer 2: 0170 222",
                                                             "Adler, Anna",
                                                             "Telefonnummern",
                                                             "» Telefonnummer 1: 030 111 Telefonnummer 2: 0170 111",
                                                             Fuss};
    QTest::newRow("Nachname, als PDF") << "krause" << true << QStringList{kopf, "Krause, Tim", Fuss};
}

void TestAdressbuchseite::suchenUndDrucken()
{
    QFETCH(QString, begriff);
    QFETCH(bool, alsPdf);
    QFETCH(QStringList, erwartet);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");

    Arbeitsumgebung u(ini());
    auto f = aufgebaut(u);
    u.dialoge.eingaben.enqueue(begriff);
    kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(1)"))->click();
    const QString pdf = m_ordner->filePath(QStringLiteral("adressbuch.pdf"));
    // Without a printer on the machine the default printer's way asks for a PDF file, as the PDF button does.
    u.dialoge.dateien.enqueue(pdf);
    auto* knopf = kind<QPushButton>(*f, alsPdf ? QStringLiteral("cmd_AdressbuchAlsPdf")
                                               : QStringLiteral("cmd_DruckenAdressbuch"));
    QVERIFY(knopf->isEnabled());
    knopf->click();
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Druckauftrag fertig."));
    QVERIFY(u.dialoge.druckFormate.isEmpty());
    QCOMPARE(pdfZeilen(pdf), erwartet);
}

void TestAdressbuchseite::ohnePersonen()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(auswertungsdatei::schreiben(datei(), auswertungsdatei::kopf(), {}));
    Arbeitsumgebung u(ini());
    auto f = aufgebaut(u);
    auto* baum = kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"));
    QCOMPARE(baum->topLevelItemCount(), 1);
    QTreeWidgetItem* hinweis = baum->topLevelItem(0);
    QCOMPARE(hinweis->text(0), QStringLiteral("keine Daten vorhanden"));
    // Without a check box, and none comes with mark-all or a search.
    kind<QPushButton>(*f, QStringLiteral("cmd_AdressMarkieren"))->click();
    kind<QPushButton>(*f, QStringLiteral("cmd_AdressMarkieren"))->click();
    u.dialoge.eingaben.enqueue(QStringLiteral("daten"));
    kind<QPushButton>(*f, QStringLiteral("cmd_SuchenFilter(1)"))->click();
    QCOMPARE(u.dialoge.meldungen.last().text,
             QStringLiteral("Mit dem Suchbegriff \"daten\" wurden 1 Übereinstimmungen gefunden."));
    QVERIFY(!hinweis->data(0, Qt::CheckStateRole).isValid());
    QVERIFY(!hinweis->flags().testFlag(Qt::ItemIsUserCheckable));

    // Printed: heading and footer.
    const QString pdf = m_ordner->filePath(QStringLiteral("leer.pdf"));
    u.dialoge.drucker = true;
    u.dialoge.druckDatei = pdf;
    kind<QPushButton>(*f, QStringLiteral("cmd_DruckenAdressbuch"))->click();
    QCOMPARE(u.dialoge.meldungen.last().text, QStringLiteral("Druckauftrag fertig."));
    QCOMPARE(pdfZeilen(pdf), (QStringList{QStringLiteral("Adressbuch"), Fuss}));

    // An empty tree prints nothing.
    f->FensterZuruecksetzen();
    const int meldungen = u.dialoge.meldungen.size();
    QVERIFY(QFile::remove(pdf));
    f->findChild<AdressbuchSeite*>()->AuswahlDrucken();
    QCOMPARE(u.dialoge.meldungen.size(), meldungen);
    QVERIFY(!QFile::exists(pdf));
}

void TestAdressbuchseite::nurMitPersoenlichenDaten()
{
    // An account of level 3 without the personal-data permission.
    QVERIFY(testdatenbank::kopfAendern(datei(), [](KopfDatensatz& k) {
        k.BenutzerName[0] = Crypto::Verschluesseln(QStringLiteral("Dora"));
        k.BenutzerKennwort[0] = Crypto::Verschluesseln(QStringLiteral("d1"));
        k.BenutzerStufe[0] = 3;
        k.BenutzerPersoenlicheDaten[0] = false;
    }));
    Arbeitsumgebung u(ini());
    u.dialoge.dialogSkripte.enqueue([](QDialog& dialog) {
        kind<QLineEdit>(dialog, QStringLiteral("Text_LogInName"))->setText(QStringLiteral("dora"));
        kind<QLineEdit>(dialog, QStringLiteral("Text_LogInKennwort"))->setText(QStringLiteral("d1"));
        kind<QPushButton>(dialog, QStringLiteral("cmd_Login"))->click();
    });
    auto f = u.verbunden(datei());
    QCOMPARE(u.zugriff.AktuelleStufe(), 3);
    QVERIFY(!kind<QPushButton>(*f, QStringLiteral("cmd_AuswertenAdressbuch"))->isEnabled());
    QVERIFY(kind<QPushButton>(*f, QStringLiteral("cmd_DruckenAdressbuch"))->isEnabled());
    QVERIFY(kind<QPushButton>(*f, QStringLiteral("cmd_AdressbuchAlsPdf"))->isEnabled());
    // Reached anyhow, the book is refused where the file is read.
    f->findChild<AdressbuchSeite*>()->AdressbuchErstellen();
    QCOMPARE(kind<QTreeWidget>(*f, QStringLiteral("ListView_Adressbuch"))->topLevelItemCount(), 0);
    QCOMPARE(u.dialoge.meldungen.size(), 1);
    QVERIFY(u.dialoge.meldungen.at(0).text.contains(QStringLiteral("persönliche Daten")));
    QVERIFY(!u.zugriff.istOffen());
}

QTEST_MAIN(TestAdressbuchseite)
#include "tst_adressbuchseite.moc"
