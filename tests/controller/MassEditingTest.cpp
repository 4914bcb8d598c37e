#include "controller/MassEditing.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QTest>

using C = TestCollection;

class MassEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // The form offers a value only when every edited item has it, so that an Ok cannot pass one item's value off as
    // that of all of them.
    void onlyWhatEveryItemHasIsOffered_data()
    {
        QTest::addColumn<QVector<double>>("prices");
        QTest::addColumn<double>("offered");
        QTest::newRow("all agree") << QVector<double>{7.5, 7.5, 7.5} << 7.5;
        QTest::newRow("the first two agree") << QVector<double>{7.5, 7.5, 9} << 0.0;
        QTest::newRow("the first and the last agree") << QVector<double>{7.5, 9, 7.5} << 0.0;
        QTest::newRow("the last two agree") << QVector<double>{9, 7.5, 7.5} << 0.0;
    }

    void onlyWhatEveryItemHasIsOffered()
    {
        QFETCH(QVector<double>, prices);
        QFETCH(double, offered);
        C coins;
        QVector<int> indexes;
        for (const double price : std::as_const(prices)) {
            slinedata* item = coins.addFullItem(QString("item %1").arg(indexes.size()));
            item->setNumber(C::Price, price);
            indexes.append(indexes.size());
        }

        slinedata scratch;
        coins.data.initRecord(&scratch);
        fillCommonValues(scratch, coins.doc, indexes);
        QCOMPARE(scratch.getDouble(C::Price, FIELD_NUMBER), offered);
        QCOMPARE(scratch.getInt(C::Quantity, FIELD_INTEGER), 4); // which they all have
        QCOMPARE(scratch.getString(C::Title, FIELD_STRING), QString());
    }
};

KZ_TEST_MAIN(MassEditingTest)
#include "MassEditingTest.moc"
