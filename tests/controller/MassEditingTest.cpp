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

        QCOMPARE(applyMassEdit(scratch, coins.doc, indexes), countries.size());
        QCOMPARE(coins.doc.recordAt(0)->getString(C::Country, FIELD_CATEGORY), "US");
        QCOMPARE(coins.doc.docHeader.at(C::Country).values, QStringList({"UK", "US", "France", "Scotland", "Wales"}));
    }

    // What the edit says it did: an item counts once, and only when a value it held is not the one written.
    void itCountsTheItemsThatItChanged_data()
    {
        QTest::addColumn<QStringList>("written"); // Country, then Place as "latitude longitude"; empty for untouched
        QTest::addColumn<int>("changed");
        QTest::newRow("nothing touched") << QStringList{"", ""} << 0;
        QTest::newRow("the value that one has") << QStringList{"UK", ""} << 2;
        QTest::newRow("the value that two have") << QStringList{"US", ""} << 1;
        QTest::newRow("a value that none has") << QStringList{"Wales", ""} << 3;
        QTest::newRow("two fields, changing the same items") << QStringList{"Wales", "1 2"} << 3;
        QTest::newRow("a place that differs in one coordinate") << QStringList{"", "51.5 0"} << 3;
        QTest::newRow("the place that all have") << QStringList{"", "51.5 -0.125"} << 0;
    }
    void itCountsTheItemsThatItChanged()
    {
        QFETCH(QStringList, written);
        C coins;
        const QVector<int> indexes{0, 1, 2};
        for (const char* country : {"UK", "US", "US"}) // all at the place 51.5 -0.125
            coins.addFullItem("item")->setString(C::Country, country, FIELD_CATEGORY);

        slinedata scratch;
        coins.data.initRecord(&scratch);
        for (int field = 0; field < C::FieldCount; ++field) {
            // as the form leaves the fields that the user did not touch
            if (!(field == C::Country && !written[0].isEmpty()) && !(field == C::Place && !written[1].isEmpty()))
                scratch.freeValueAt(field);
        }
        scratch.setString(C::Country, written[0], FIELD_CATEGORY);
        if (!written[1].isEmpty()) {
            const QStringList coordinates = written[1].split(' ');
            sLocationValue place;
            place.latitude = coordinates[0].toDouble();
            place.longitude = coordinates[1].toDouble();
            scratch.setLocationValue(C::Place, place);
        }
        QTEST(applyMassEdit(scratch, coins.doc, indexes), "changed");
    }
};

KZ_TEST_MAIN(MassEditingTest)
#include "MassEditingTest.moc"
