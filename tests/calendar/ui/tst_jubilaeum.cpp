#include "Arbeitsumgebung.h"
#include "Pdftext.h"
#include "Testdatenbank.h"

#include "app/ui/ExtrasSeite.h"
#include "core/Crypto.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QDate d(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

template <class W> W* teil(QWidget& w, const QString& name)
{
    auto* gefunden = w.findChild<W*>(name);
    if (!gefunden)
        qFatal("%s fehlt", qPrintable(name));
    return gefunden;
}

QStringList texte(const TestDialoge& dialoge)
{
    QStringList t;
    for (const auto& m : dialoge.meldungen)
        t << m.titel + u'|' + m.text;
    return t;
}

QStringList eintraege(QWidget& dialog)
{
    QStringList z;
    auto* liste = teil<QListWidget>(dialog, u"List_Jubilare"_s);
    for (int i = 0; i < liste->count(); ++i)
        z << liste->item(i)->text();
    return z;
}

void suchen(QDialog& dialog, int art)
{
    teil<QRadioButton>(dialog, u"Option_Jubiläum(%1)"_s.arg(art))->click();
    teil<QPushButton>(dialog, u"cmd_Suchen"_s)->click();
}

} // namespace

class TestJubilaeum : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;

    QString datei() const { return m_ordner->filePath(u"firma.upd"_s); }
    QString ini() const { return m_ordner->filePath(u"e.ini"_s); }

    bool daten(int satz, const QDate& geburtstag, const QDate& seit, const QDate& vertrag)
    {
        return testdatenbank::personAendern(datei(), satz, [&](PersonDatensatz& p) {
            p.Geburtstag = geburtstag.isValid() ? kodierung::datum(geburtstag) : kodierung::leeresDatum();
            p.BeschaeftigtSeit = seit.isValid() ? kodierung::datum(seit) : kodierung::leeresDatum();
            p.VertragBis = vertrag.isValid() ? kodierung::datum(vertrag) : kodierung::leeresDatum();
        });
    }
    // An account of level 3 with or without the personal-data permission.
    bool konto(bool persoenlich)
    {
        return testdatenbank::kopfAendern(datei(), [&](KopfDatensatz& k) {
            k.BenutzerName[0] = Crypto::Verschluesseln(u"Dora"_s);
            k.BenutzerKennwort[0] = Crypto::Verschluesseln(u"d1"_s);
            k.BenutzerStufe[0] = 3;
            k.BenutzerPersoenlicheDaten[0] = persoenlich;
        });
    }
    static void anmelden(Arbeitsumgebung& u)
    {
        u.dialoge.dialogSkripte.enqueue([](QDialog& dialog) {
            teil<QLineEdit>(dialog, u"Text_LogInName"_s)->setText(u"dora"_s);
            teil<QLineEdit>(dialog, u"Text_LogInKennwort"_s)->setText(u"d1"_s);
            teil<QPushButton>(dialog, u"cmd_Login"_s)->click();
        });
    }

private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        QVERIFY(testdatenbank::erstellen(datei(), {{u"Samstag, Sam"_s, {}, {}},
                                                   {u"Heute, Hanna"_s, {}, {}},
                                                   {u"Ohne, Daten"_s, {}, {}},
                                                   {u"Ende, Emil"_s, {}, {}}}));
        QVERIFY(daten(2, d("10.05.1980"), d("01.06.2005"), {}));
        QVERIFY(daten(3, d("12.05.1980"), d("20.05.2015"), d("11.05.2025")));
        QVERIFY(daten(5, d("02.06.1990"), {}, d("12.06.2025")));
    }

    void beimLaden_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<bool>("geburtstage");
        QTest::addColumn<bool>("vertraege");
        QTest::addColumn<int>("konto"); // 0 none, 1 with, 2 without the personal-data permission
        QTest::addColumn<QStringList>("meldungen");
        const QString gruss = u"Alles Gute...|Samstag, Sam feiert am Wochenende den 45. Geburtstag\n"
                              u"Heute, Hanna feiert heute den 45. Geburtstag\n"_s;
        const QString bericht =
            u"Ablaufende Arbeitsverträge...|\n!ABGELAUFEN > 11.05.2025 bei Heute, Hanna < ABGELAUFEN!"
            u"\n12.06.2025 bei Ende, Emil"_s;
        QTest::newRow("Montag mit Wochenende") << d("12.05.2025") << true << false << 0 << QStringList{gruss};
        QTest::newRow("Dienstag") << d("13.05.2025") << true << false << 0 << QStringList{};
        QTest::newRow("ausgeschaltet") << d("12.05.2025") << false << false << 0 << QStringList{};
        QTest::newRow("Gruß und Verträge") << d("12.05.2025") << true << true << 1 << QStringList{gruss, bericht};
        // Birthdays are personal data; contracts are not.
        QTest::newRow("ohne persönliche Daten") << d("12.05.2025") << true << true << 2 << QStringList{bericht};
    }
    void beimLaden()
    {
        QFETCH(QDate, heute);
        QFETCH(bool, geburtstage);
        QFETCH(bool, vertraege);
        QFETCH(int, konto);
        QFETCH(QStringList, meldungen);
        if (konto > 0)
            QVERIFY(this->konto(konto == 1));
        Arbeitsumgebung u(ini());
        u.einstellungen.schreiben(u"Tools"_s, u"Check_Birthday"_s, geburtstage);
        u.einstellungen.schreiben(u"Tools"_s, u"Check_VertragGültigBis_Checked"_s, vertraege);
        u.einstellungen.schreiben(u"Tools"_s, u"Check_VertragGültigBis_Wert"_s, 31);
        u.uhr.setzen(kodierung::datum(heute, QTime(8, 0)));
        if (konto > 0)
            anmelden(u);
        auto f = u.verbunden(datei());
        QCOMPARE(u.zugriff.AktuelleStufe(), konto > 0 ? 3 : 8);
        QCOMPARE(texte(u.dialoge), meldungen);
        if (!meldungen.isEmpty() && geburtstage && konto != 2)
            QCOMPARE(int(u.dialoge.meldungen.first().symbol), int(Dialoge::Symbol::Ohne));
        QCOMPARE(teil<QCheckBox>(*f, u"Check_Birthday"_s)->isChecked(), geburtstage);
        QCOMPARE(teil<QSpinBox>(*f, u"Check_VertragGültigBis_Wert"_s)->value(), 31);
    }

    void vertraegeSuchen()
    {
        Arbeitsumgebung u(ini());
        u.uhr.setzen(kodierung::datum(2025, 5, 1, 8, 0));
        auto f = u.verbunden(datei());
        auto* suchen = teil<QPushButton>(*f, u"cmd_VertragGültigBis"_s);
        QVERIFY(suchen->isEnabled());
        suchen->click();
        QCOMPARE(texte(u.dialoge),
                 QStringList{u"|Es wurden keine Vertäge gefunden, die innerhalb der nächsten 0 Tagen ablaufen."_s});
        teil<QSpinBox>(*f, u"Check_VertragGültigBis_Wert"_s)->setValue(10);
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"Check_VertragGültigBis_Wert"_s), u"10"_s);
        QCOMPARE(suchen->toolTip(), u"Arbeitsverträge suchen, die in 10 Tagen ablaufen"_s);
        suchen->click();
        QCOMPARE(texte(u.dialoge).last(), u"Ablaufende Arbeitsverträge...|\n11.05.2025 bei Heute, Hanna"_s);
        QCOMPARE(int(u.dialoge.meldungen.last().symbol), int(Dialoge::Symbol::Information));
    }

    void dialogSucht()
    {
        Arbeitsumgebung u(ini());
        u.einstellungen.schreiben(u"Tools"_s, u"Option_Jubiläum"_s, 4);
        u.uhr.setzen(kodierung::datum(2025, 5, 11, 8, 0));
        auto f = u.verbunden(datei());
        auto* knopf = teil<QPushButton>(*f, u"cmd_Extras(3)"_s);
        QVERIFY(knopf->isEnabled());
        QStringList alle, kommende, ohneTage;
        bool tageFrei = true;
        u.dialoge.dialogSkripte.enqueue([&](QDialog& dialog) {
            // The stored kind and number of days are shown; the days field only serves kind 3.
            QVERIFY(teil<QRadioButton>(dialog, u"Option_Jubiläum(4)"_s)->isChecked());
            QCOMPARE(teil<QLineEdit>(dialog, u"Text_Tage"_s)->text(), u"60"_s);
            tageFrei = teil<QLineEdit>(dialog, u"Text_Tage"_s)->isEnabled();
            teil<QPushButton>(dialog, u"cmd_Suchen"_s)->click();
            alle = eintraege(dialog);
            // Choosing a kind empties the list.
            teil<QRadioButton>(dialog, u"Option_Jubiläum(3)"_s)->click();
            auto* tage = teil<QLineEdit>(dialog, u"Text_Tage"_s);
            tage->setText(u"0"_s);
            teil<QPushButton>(dialog, u"cmd_Suchen"_s)->click();
            ohneTage = eintraege(dialog);
            tage->setText(u"9"_s);
            teil<QPushButton>(dialog, u"cmd_Suchen"_s)->click();
            kommende = eintraege(dialog);
            teil<QPushButton>(dialog, u"cmd_Schliessen"_s)->click();
        });
        knopf->click();
        QCOMPARE(u.dialoge.gezeigteDialoge, QStringList{u"Jubiläum"_s});
        QVERIFY(!tageFrei);
        QCOMPARE(alle, (QStringList{u"12.05.2025, Geburtstag bei Heute, Hanna (45 Jahre)"_s,
                                    u"02.06.2025, Geburtstag bei Ende, Emil (35 Jahre)"_s,
                                    u"10.05.2026, Geburtstag bei Samstag, Sam (46 Jahre)"_s}));
        QCOMPARE(texte(u.dialoge), QStringList{u"|Geben Sie einen Suchzeitraum ein (min 1)"_s});
        QVERIFY(ohneTage.isEmpty());
        QCOMPARE(kommende, QStringList{u"Heute, Hanna feiert am 12.05 den 45. Geburtstag"_s});
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"Option_Jubiläum"_s), u"3"_s);
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"GoToDay"_s), u"9"_s);
    }

    void drucktMarkierteZeilen_data()
    {
        QTest::addColumn<bool>("drucker");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Standarddrucker") << true << u"cmd_Drucken"_s;
        QTest::newRow("ohne Drucker in eine PDF-Datei") << false << u"cmd_Drucken"_s;
        QTest::newRow("Als PDF speichern") << true << u"cmd_AlsPdf"_s;
    }
    void drucktMarkierteZeilen()
    {
        QFETCH(bool, drucker);
        QFETCH(QString, knopf);
        if (!pdftext::vorhanden())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Arbeitsumgebung u(ini());
        u.uhr.setzen(kodierung::datum(2025, 5, 11, 8, 0));
        auto f = u.verbunden(datei());
        const QString pdf = m_ordner->filePath(u"jubilare.pdf"_s);
        QFile::remove(pdf);
        u.dialoge.drucker = drucker;
        u.dialoge.dialogSkripte.enqueue([&](QDialog& dialog) {
            suchen(dialog, 5);
            auto* drucken = teil<QPushButton>(dialog, knopf);
            drucken->click();
            auto* liste = teil<QListWidget>(dialog, u"List_Jubilare"_s);
            QCOMPARE(liste->count(), 2);
            liste->item(1)->setSelected(true);
            liste->item(0)->setSelected(true);
            // The default printer prints without a dialog; a PDF file is asked for.
            if (drucker && knopf == u"cmd_Drucken"_s)
                u.dialoge.druckDatei = pdf;
            else
                u.dialoge.dateien.enqueue(pdf);
            drucken->click();
        });
        teil<QPushButton>(*f, u"cmd_Extras(3)"_s)->click();
        QCOMPARE(texte(u.dialoge), QStringList{u"|Es sind keine Einträge markiert."_s});
        QVERIFY(u.dialoge.druckFormate.isEmpty()); // no print dialog
        QCOMPARE(pdftext::zeilen(pdftext::text(pdf)),
                 (QStringList{u"20.05.2025, Angehörigkeit bei Heute, Hanna 10 Jahre"_s,
                              u"01.06.2025, Angehörigkeit bei Samstag, Sam 20 Jahre"_s}));
    }

    void nurMitPersoenlichenDaten()
    {
        QVERIFY(konto(false));
        Arbeitsumgebung u(ini());
        anmelden(u);
        auto f = u.verbunden(datei());
        QVERIFY(!teil<QPushButton>(*f, u"cmd_Extras(3)"_s)->isEnabled());
        // Reached anyhow, the search is refused where the data are read.
        QStringList liste;
        u.dialoge.dialogSkripte.enqueue([&](QDialog& dialog) {
            suchen(dialog, 4);
            liste = eintraege(dialog);
        });
        f->findChild<ExtrasSeite*>()->JubilareZeigen();
        QVERIFY(liste.isEmpty());
        QCOMPARE(u.dialoge.meldungen.size(), 1);
        QVERIFY(u.dialoge.meldungen.first().text.contains(u"persönliche Daten"_s));
    }

    void fensterRuecksetzenSchliesst()
    {
        Arbeitsumgebung u(ini());
        auto f = u.verbunden(datei());
        int ergebnis = -1;
        u.dialoge.dialogSkripte.enqueue([&](QDialog& dialog) {
            dialog.setResult(QDialog::Accepted);
            teil<QLineEdit>(dialog, u"Text_Tage"_s)->setText(u"14"_s);
            f->FensterZuruecksetzen();
            ergebnis = dialog.result();
        });
        teil<QPushButton>(*f, u"cmd_Extras(3)"_s)->click();
        QCOMPARE(ergebnis, int(QDialog::Rejected));
        QCOMPARE(u.einstellungen.EinstellungLesen(u"Tools"_s, u"GoToDay"_s), u"14"_s);
    }
};

QTEST_MAIN(TestJubilaeum)
#include "tst_jubilaeum.moc"
