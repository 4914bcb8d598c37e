#include "structure/FieldCatalogue.h"

#include "database/model/Document.h"
#include "support/TestMain.h"

#include <QTest>

class FieldCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void eachTypeHasItsOwnSet_data()
    {
        QTest::addColumn<int>("docType");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("dateChoices");
        QTest::newRow("general") << 22 << 51 << 0;
        QTest::newRow("stamps") << kStampsDocType << 27 << 180;
        QTest::newRow("books") << kBooksDocType << 34 << 150;
    }

    void eachTypeHasItsOwnSet()
    {
        QFETCH(int, docType);
        QMap<QString, sFieldDesc> byName;
        QMap<QString, sFieldDesc> byKey;
        for (const sFieldDesc& field : fieldCatalogue(docType)) {
            byName[field.title] = byKey[field.key] = field;
            QCOMPARE(field.isCurrency(), field.title == "Price" || field.title == "Est.Value");
        }

        QTEST(byName.size(), "entries");
        QTEST(byKey["date"].values.size(), "dateChoices");
        QCOMPARE(byName["Country"].values.size(), 257);
        QCOMPARE(byName["Country"].caption, "Country");
        QCOMPARE(byKey["custom"].caption, "Custom field");
    }
};

KZ_TEST_MAIN(FieldCatalogueTest)
#include "FieldCatalogueTest.moc"
