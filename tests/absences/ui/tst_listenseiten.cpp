#include "Arbeitsumgebung.h"
#include "Personendatei.h"

#include "absences/Eintragslisten.h"
#include "core/Crypto.h"
#include "core/ui/Datumsfeld.h"
#include "core/ui/NamensListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using Eintragslisten::Art;

namespace {

PersonDatensatz person(const QString& name)
{
    PersonDatensatz p;
    p.Name = Crypto::Verschluesseln(name);
    p.PersonNr = 1;
    p.Arbeitstage = {0, 1, 1, 1, 1, 1, 0};
    return p;
}

} // namespace

class TestListenseiten : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void krankmeldungEingebenZaehlenEntfernen();
    void eingabeNurMitEintrag();
    void leererBeginnFragtVorDemLoeschen();
    void roteListePrueftInReihenfolge();
    void roteListeSperreNurAbStufe8();
    void tauschAendertNichts();
    void abmeldenLeertDieListe();

private:
    QString datei() const { return m_ordner->filePath(QStringLiteral("firma.upd")); }
    void schreiben(const PersonDatensatz& p)
    {
        QVERIFY(personendatei::schreiben(datei(), personendatei::datei(personendatei::kopf(1), {p})));
    }
    std::unique_ptr<Urlaubsplan> waehlen(Arbeitsumgebung& u, const QString& liste)
    {
        auto f = u.verbunden(datei());
        auto* namen = f->findChild<NamensListe*>(liste);
        namen->setCurrentIndex(namen->findText(QStringLiteral("Berg, Anna")));
        emit namen->activated(namen->currentIndex());
        return f;
    }
    void doppelklick(Urlaubsplan& f, const QString& liste, int zeile)
    {
        auto* l = f.findChild<QTreeWidget*>(liste);
        emit l->itemDoubleClicked(l->topLevelItem(zeile), 0);
    }
    template <class T = QWidget> T* teil(Urlaubsplan& f, const QString& name)
    {
        auto* t = f.findChild<T*>(name);
        if (!t)
            qFatal("%s fehlt", qPrintable(name));
        return t;
    }
    QStringList texte(const TestDialoge& d)
    {
        QStringList t;
        for (const auto& m : d.meldungen)
            t << m.text;
        return t;
    }
    PersonDatensatz gespeichert() const { return personendatei::personAus(personendatei::lesen(datei()), 2); }
    std::unique_ptr<QTemporaryDir> m_ordner;
};

void TestListenseiten::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
}

void TestListenseiten::krankmeldungEingebenZaehlenEntfernen()
{
    schreiben(person(QStringLiteral("Berg, Anna")));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Krankenschein"));
    auto* liste = teil<QTreeWidget>(*f, QStringLiteral("ListView_Krankenschein"));
    QCOMPARE(liste->topLevelItemCount(), 30);
    QVERIFY(!teil(*f, QStringLiteral("cmd_Save_Krankenschein"))->isVisibleTo(f.get()));

    // Row 25 of an empty list, Friday to Monday: two working days lost, stored as entry 1.
    doppelklick(*f, QStringLiteral("ListView_Krankenschein"), 24);
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("txt_KrankNr"))->text(), QStringLiteral("25"));
    u.dialoge.daten << QDate(2026, 3, 6) << QDate(2026, 3, 9);
    emit teil<Datumsfeld>(*f, QStringLiteral("txt_KrankVon"))->geklickt();
    emit teil<Datumsfeld>(*f, QStringLiteral("txt_KrankBis"))->geklickt();
    QCOMPARE(teil<QLineEdit>(*f, QStringLiteral("txt_KrankTage"))->text(), QStringLiteral("2"));
    QCOMPARE(u.dialoge.datumsanfragen.last().von, QDate(2026, 3, 6));
    teil<QLineEdit>(*f, QStringLiteral("txt_KrankGrund"))->setText(QStringLiteral("Grippe"));
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_Krankenschein"))->click();
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("06.03.2026"));
    QCOMPARE(liste->topLevelItem(0)->text(3), QStringLiteral("2"));
    QCOMPARE(liste->topLevelItem(0)->text(4), QStringLiteral("Grippe"));
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("txt_KrankNr"))->text(), QString());
    QCOMPARE(Crypto::Klartext(gespeichert().KrankGrund[0]), QStringLiteral("Grippe"));

    // "Quittiert" locks the fields; removing asks first and then drops the entry.
    doppelklick(*f, QStringLiteral("ListView_Krankenschein"), 0);
    teil<QCheckBox>(*f, QStringLiteral("Check_Krankentage"))->click();
    QVERIFY(!teil(*f, QStringLiteral("txt_KrankGrund"))->isEnabled());
    u.dialoge.antworten << QMessageBox::Yes;
    teil<QPushButton>(*f, QStringLiteral("cmd_KrankenscheinLöschen"))->click();
    QCOMPARE(texte(u.dialoge), QStringList{QStringLiteral("Sind Sie sicher, dass der Eintrag gelöscht werden soll?")});
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Eintrag löschen"));
    QCOMPARE(liste->topLevelItem(0)->text(1), QString());
    QVERIFY(kodierung::istLeer(gespeichert().KrankVon[0]));
}

void TestListenseiten::eingabeNurMitEintrag()
{
    schreiben(person(QStringLiteral("Berg, Anna")));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Fortbildung"));
    auto* grund = teil<QLineEdit>(*f, QStringLiteral("txt_FortbildungGrund"));
    QTest::keyClick(grund, Qt::Key_A);
    emit teil<Datumsfeld>(*f, QStringLiteral("txt_FortbildungVon"))->geklickt();
    QCOMPARE(texte(u.dialoge), QStringList(2, QStringLiteral("Doppelklicken Sie zuerst auf einen Eintrag.")));
    QCOMPARE(grund->text(), QString());
    QVERIFY(u.dialoge.datumsanfragen.isEmpty());

    // With an entry chosen the key goes in and marks the page.
    doppelklick(*f, QStringLiteral("ListView_Fortbildung"), 0);
    QTest::keyClick(grund, Qt::Key_A);
    QCOMPARE(grund->text(), QStringLiteral("a"));
    QCOMPARE(f->findChild<KontrollLampe*>(QStringLiteral("KontrollLampe(5)"))->zustand(), KontrollLampe::Zustand::Gelb);
    // Only a start date: it becomes the end date as well.
    u.dialoge.daten << QDate(2026, 5, 4);
    emit teil<Datumsfeld>(*f, QStringLiteral("txt_FortbildungVon"))->geklickt();
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_Fortbildung"))->click();
    QCOMPARE(gespeichert().FortbildungBis[0], kodierung::datum(2026, 5, 4));
}

void TestListenseiten::leererBeginnFragtVorDemLoeschen()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"));
    p.DienstreiseVon[0] = kodierung::datum(2026, 2, 1);
    p.DienstreiseGrund[0] = QStringLiteral("Messe");
    schreiben(p);
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Dienstreise"));
    doppelklick(*f, QStringLiteral("ListView_Dienstreise"), 0);
    teil<Datumsfeld>(*f, QStringLiteral("txt_DienstreiseVon"))->setDatum({});
    // No keeps everything; Yes leads to the removal and its own question.
    u.dialoge.antworten << QMessageBox::No;
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_Dienstreise"))->click();
    QCOMPARE(gespeichert().DienstreiseVon[0], kodierung::datum(2026, 2, 1));
    u.dialoge.antworten << QMessageBox::Yes << QMessageBox::Yes;
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_Dienstreise"))->click();
    QCOMPARE(texte(u.dialoge),
             (QStringList{QStringLiteral("Wenn bei \"Beginn\", kein Datum eingegeben wird, wird der Eintrag gelöscht, "
                                         "wollen Sie fortfahren?"),
                          QStringLiteral("Wenn bei \"Beginn\", kein Datum eingegeben wird, wird der Eintrag gelöscht, "
                                         "wollen Sie fortfahren?"),
                          QStringLiteral("Sind Sie sicher, dass der Eintrag gelöscht werden soll?")}));
    QVERIFY(kodierung::istLeer(gespeichert().DienstreiseVon[0]));
}

void TestListenseiten::roteListePrueftInReihenfolge()
{
    schreiben(person(QStringLiteral("Berg, Anna")));
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_RoteListe"));
    QCOMPARE(f->findChild<QTreeWidget*>(QStringLiteral("ListView_RoteListe"))->topLevelItemCount(), 10);
    auto* speichern = teil<QPushButton>(*f, QStringLiteral("cmd_Save_RoteListe"));
    speichern->click(); // hidden buttons still act when driven; the check comes first
    doppelklick(*f, QStringLiteral("ListView_RoteListe"), 0);
    teil<QRadioButton>(*f, QStringLiteral("Option_RoteListeAuto(0)"))->setChecked(true);
    speichern->click();
    teil<QRadioButton>(*f, QStringLiteral("Option_RoteListeAuto(1)"))->setChecked(true);
    speichern->click();
    u.dialoge.daten << QDate(2026, 1, 5);
    emit teil<Datumsfeld>(*f, QStringLiteral("txt_RoteListeAm"))->geklickt();
    speichern->click();
    QCOMPARE(texte(u.dialoge),
             (QStringList{QStringLiteral("Wählen Sie einen Eintrag aus der Liste aus."),
                          QStringLiteral("Legen Sie zuvor den Datum für das Automatische löschen fest und speichern "
                                         "Sie es erneut ab."),
                          QStringLiteral("Geben Sie einen Datum ein."),
                          QStringLiteral("Geben Sie die Art des Eintrages oder eine Begündung ein.")}));
    teil<QComboBox>(*f, QStringLiteral("txt_RoteListeArt"))->setEditText(QStringLiteral("Warnung"));
    u.dialoge.meldungen.clear();
    speichern->click();
    QVERIFY(u.dialoge.meldungen.isEmpty());
    QCOMPARE(Crypto::Klartext(gespeichert().RoteListeArt[0]), QStringLiteral("Warnung"));
}

void TestListenseiten::roteListeSperreNurAbStufe8()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"));
    p.RoteListeAm[0] = kodierung::datum(2026, 1, 5);
    p.RoteListeArt[0] = Crypto::Verschluesseln(QStringLiteral("Mahnung"));
    p.RoteListeBearbeitbar[0] = false;
    schreiben(p);
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_RoteListe"));
    doppelklick(*f, QStringLiteral("ListView_RoteListe"), 0);
    QVERIFY(!teil(*f, QStringLiteral("txt_RoteListeGrund"))->isEnabled());
    QVERIFY(!teil(*f, QStringLiteral("Option_RoteListeEdit(1)"))->isEnabled());
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_RoteListe"))->click();
    QCOMPARE(texte(u.dialoge), QStringList{QStringLiteral("Dieser Datensatz kann nicht bearbeitet werden.")});

    // The database has no accounts: level 8 may lift the lock.
    QVERIFY(teil(*f, QStringLiteral("cmd_LöschenRoteListe"))->isEnabled());
    teil<QPushButton>(*f, QStringLiteral("cmd_LöschenRoteListe"))->click();
    QVERIFY(teil(*f, QStringLiteral("txt_RoteListeGrund"))->isEnabled());
    QVERIFY(teil<QRadioButton>(*f, QStringLiteral("Option_RoteListeEdit(0)"))->isChecked());
    teil<QLineEdit>(*f, QStringLiteral("txt_RoteListeGrund"))->setText(QStringLiteral("erledigt"));
    u.dialoge.meldungen.clear();
    teil<QPushButton>(*f, QStringLiteral("cmd_Save_RoteListe"))->click();
    QVERIFY2(u.dialoge.meldungen.isEmpty(), qPrintable(texte(u.dialoge).join(u'|')));
    QVERIFY(gespeichert().RoteListeBearbeitbar[0]);
}

void TestListenseiten::tauschAendertNichts()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"));
    p.DienstreiseVon[0] = kodierung::datum(2026, 2, 1);
    p.KrankVon[25] = kodierung::datum(2026, 3, 1);
    schreiben(p);
    const QByteArray vorher = personendatei::lesen(datei());
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Dienstreise"));
    doppelklick(*f, QStringLiteral("ListView_Dienstreise"), 0);
    for (const auto antwort : {QMessageBox::Yes, QMessageBox::No}) {
        u.dialoge.antworten << antwort;
        teil<QPushButton>(*f, QStringLiteral("cmd_DienstreiseErweitern"))->click();
    }
    QCOMPARE(u.dialoge.meldungen.size(), 2);
    QCOMPARE(u.dialoge.meldungen.first().titel, QStringLiteral("Einträgetausch für Berg, Anna"));
    QVERIFY(u.dialoge.meldungen.first().text.startsWith(QStringLiteral("Es erfolgt ein Tausch von 10 Einträgen.")));
    QCOMPARE(personendatei::lesen(datei()), vorher);
}

void TestListenseiten::abmeldenLeertDieListe()
{
    PersonDatensatz p = person(QStringLiteral("Berg, Anna"));
    p.KrankVon[0] = kodierung::datum(2026, 3, 1);
    schreiben(p);
    Arbeitsumgebung u(m_ordner->filePath(QStringLiteral("e.ini")));
    auto f = waehlen(u, QStringLiteral("Name_Krankenschein"));
    doppelklick(*f, QStringLiteral("ListView_Krankenschein"), 0);
    QVERIFY(teil<QPushButton>(*f, QStringLiteral("cmd_Save_Krankenschein"))->isEnabled());
    f->Abmelden();
    QCOMPARE(teil<QTreeWidget>(*f, QStringLiteral("ListView_Krankenschein"))->topLevelItemCount(), 0);
    QCOMPARE(teil<QLabel>(*f, QStringLiteral("txt_KrankNr"))->text(), QString());
    QVERIFY(teil<Datumsfeld>(*f, QStringLiteral("txt_KrankVon"))->datum().isNull());
    QCOMPARE(teil<NamensListe>(*f, QStringLiteral("Name_Krankenschein"))->count(), 0);
    QVERIFY(!teil<QPushButton>(*f, QStringLiteral("cmd_Save_Krankenschein"))->isEnabled());
}

QTEST_MAIN(TestListenseiten)
#include "tst_listenseiten.moc"
