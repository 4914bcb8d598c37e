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

    // Otherwise no item would have them any more, and they would no longer be offered.
    void categoriesThatTheItemsLeaveStayOnTheList()
    {
        C coins;
        const QStringList countries{"Wales", "UK", "", "Scotland", "Wales", QString(200, 'x')};
        QVector<int> indexes;
        for (const QString& country : countries) {
            coins.addItem("item")->setString(C::Country, country, FIELD_CATEGORY);
            indexes.append(indexes.size());
        }
        slinedata scratch;
        coins.data.initRecord(&scratch);
        scratch.setString(C::Country, "US", FIELD_CATEGORY);

        applyMassEdit(scratch, coins.doc, indexes);
        QCOMPARE(coins.doc.recordAt(0)->getString(C::Country, FIELD_CATEGORY), "US");
        QCOMPARE(coins.doc.docHeader.at(C::Country).values, QStringList({"UK", "US", "France", "Scotland", "Wales"}));
    }
};

KZ_TEST_MAIN(MassEditingTest)
#include "MassEditingTest.moc"
