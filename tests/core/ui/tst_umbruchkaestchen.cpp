#include "core/ui/UmbruchKaestchen.h"

#include <QVBoxLayout>
#include <QtTest>

class TestUmbruchKaestchen : public QObject
{
    Q_OBJECT

private slots:
    void schmalUmbrechenUndKlicken_data();
    void schmalUmbrechenUndKlicken();
};

void TestUmbruchKaestchen::schmalUmbrechenUndKlicken_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<bool>("umbruch");
    QTest::newRow("breit") << 0 << false;
    QTest::newRow("schmal") << 160 << true;
}

// In a narrow layout the caption takes more lines instead of being cut, the box grows with it, and a click on
// the last line ticks it like a click on the indicator.
void TestUmbruchKaestchen::schmalUmbrechenUndKlicken()
{
    QFETCH(int, breite);
    QFETCH(bool, umbruch);
    QWidget seite;
    auto* l = new QVBoxLayout(&seite);
    auto* box = new UmbruchKaestchen(
        QStringLiteral("Genehmigungen nur ab Stufe 6 setzen (Urlaub, Freistellung && Brückentage)"));
    l->addWidget(box);
    l->addStretch(1);
    const int eineZeile = QCheckBox(box->text()).sizeHint().height();
    seite.resize(breite > 0 ? breite : box->sizeHint().width() + 40, 400);
    seite.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seite));
    QCOMPARE(box->height() > eineZeile, umbruch);
    QVERIFY(box->height() >= box->heightForWidth(box->width()));
    QVERIFY(box->minimumSizeHint().width() < box->sizeHint().width());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() - 3));
    QVERIFY(box->isChecked());
}

QTEST_MAIN(TestUmbruchKaestchen)
#include "tst_umbruchkaestchen.moc"
