#include "database/images/CollectionIcons.h"
#include "newcollection/CollectionBuilder.h"
#include "newcollection/CollectionFiles.h"
#include "newcollection/types/CollectionTypes.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/settings/TestSettings.h"

namespace {

constexpr int kCustom = 0, kWatch = 1, kCars = 3, kSimple = 41, kSoftware = 42, kEmpty = 44;

struct NewCollection {
    explicit NewCollection(int docType) { buildCollection(data, docType, {"Mine"}, settings.imagesFolder); }
    const sFieldDesc& field(const QString& key) const { return data.doc.docHeader.at(data.fieldIndexByKey(key)); }

    TestSettings settings;
    CDataFile data{nullptr, &settings};
};

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class BuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTypeSurvivesSavingAndLoading()
    {
        const QTemporaryDir folder;
        // The numbers of fields and pages, where they are not those of the generic set.
        const QMap<int, QPair<int, int>> shapes{
            {kStampsDocType, {28, 2}}, {kBooksDocType, {34, 2}}, {kSimple, {11, 1}}, {kEmpty, {3, 1}}};
        QCOMPARE(builtInTypes().size(), 45);
        for (const sDocTypeItem& type : builtInTypes()) {
            NewCollection built(type.id);
            const QString path = newDatabasePath(folder.path(), QString::number(type.id));
            QVERIFY2(writeNewCollection(built.data, path), qPrintable(type.name));
            CDataFile loaded(nullptr, &built.settings);
            QCOMPARE(loaded.loadFile(path), CDataFile::LOAD_OK);

            const sDocument& doc = loaded.doc;
            QCOMPARE(doc.docType, type.id);
            QCOMPARE(qMakePair(doc.fieldCount(), doc.forms.size()), shapes.value(type.id, {35, 3}));
            QVERIFY(!doc.forms.last().icon.isNull());
            for (const FieldChange& change : type.changes)
                QCOMPARE(doc.docHeader.value(loaded.fieldIndexByKey(change.key)).key, change.key);
            for (const QString& icon : collectionIconNames(type.id))
                QVERIFY2(QFile::exists(built.settings.imagesFolder + icon), qPrintable(icon));
            if (type.id == kEmpty)
                continue;
            slinedata item;
            loaded.initRecordFromTemplate(&item, {});
            QCOMPARE(loaded.getFieldValueText(&item, loaded.fieldIndexByKey("quantity")), "1");
            QCOMPARE(loaded.getFieldValueText(&item, loaded.fieldIndexByKey("stat")), "In collection");
        }
    }

    void typesFitTheirFields_data()
    {
        QTest::addColumn<int>("docType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // caption, type, and the list's length and last entry
        QTest::newRow("years of stamps") << kStampsDocType << "date"
                                         << "Date|Category|112|2011";
        QTest::newRow("countries") << kStampsDocType << "country"
                                   << "Country|Category|257|Zimbabwe";
        QTest::newRow("subjects") << kBooksDocType << "subj"
                                  << "Subject|Tags|59|Systems engineering";
        QTest::newRow("only generic types sell") << kCustom << "stat"
                                                 << "Status|Fixed Category|7|Sold";
        QTest::newRow("caption and list") << kCars << "media"
                                          << "Engine|Category|9|W16";
        QTest::newRow("list only") << kWatch << "categ"
                                   << "Category|Category|11|Water clock";
        QTest::newRow("a new type drops the list") << kSoftware << "condition"
                                                   << "Version|String|0|";
        QTest::newRow("unknown type is generic") << 15 << "media"
                                                 << "Media|Category|0|";
    }

    void typesFitTheirFields()
    {
        QFETCH(int, docType);
        QFETCH(QString, key);
        const sFieldDesc field = NewCollection(docType).field(key);
        const int count = field.values.size();
        const QStringList parts{field.caption, CDataFile::fieldTypeName(field.type), QString::number(count),
                                field.values.value(count - 1)};
        QTEST(parts.join('|'), "expected");
    }

    void placesArePackedInCells()
    {
        using Tiles = std::array<int, 4>;
        const NewCollection software(kSoftware);
        QCOMPARE(software.field("images").position, (Tiles{0x3001, 0x3201}));
        QCOMPARE(software.field("images").size, (Tiles{0x0228, 0x1050}));
        QCOMPARE(software.field("rarity").size, (Tiles{0x0228, 0x0328}));
        QCOMPARE(software.field("thumb").position, Tiles{});
    }

    void nothingOfThePreviousCollectionStaysAndMissingIconsDoNoHarm()
    {
        TestCollection used;
        used.addFullItem("Penny");
        buildCollection(used.data, kEmpty, {"Fresh"}, "/nowhere/");
        QVERIFY(QRegularExpression("^[0-9a-f]{1,4}$").match(used.doc.cfuid).hasMatch());
        QVERIFY(used.saveAndReopen());
        QCOMPARE(used.doc.titleFieldIndex, 0);
        QCOMPARE(used.doc.fieldCount(), 3);
        QVERIFY(used.data.isEmpty());
    }

    void localizingKeepsItemsAndDefaultsInTheirLists()
    {
        TestCollection coins;
        const slinedata* item = coins.addFullItem("Good");
        coins.doc.templateRecord->setFixedCategory(TestCollection::Condition, "Good");
        const TestLanguage german(QMap<QString, QString>{{"Good", "Gut"}, {"Condition", "Zustand"}});
        localizeCollection(coins.doc);

        const sFieldDesc& condition = coins.doc.docHeader.at(TestCollection::Condition);
        QCOMPARE(condition.caption + condition.values.join(','), "ZustandMint,Gut,Poor");
        QCOMPARE(coins.data.getFieldValueText(item, TestCollection::Condition), "Gut");
        QCOMPARE(coins.data.getFieldValueText(coins.doc.templateRecord.get(), TestCollection::Condition), "Gut");
        QCOMPARE(coins.data.getFieldValueText(item, TestCollection::Country), "UK");
        QCOMPARE(coins.data.getFieldValueText(item, TestCollection::Title), "Good");
    }

    void proposedNameIsFree()
    {
        const QTemporaryDir folder;
        putFile(folder.filePath("my"), {});
        QCOMPARE(proposeFileName(folder.path(), "my"), "my");
        for (const char* name : {"my.kz", "my1.kz", "my2"})
            putFile(folder.filePath(name), {});
        QCOMPARE(proposeFileName(folder.path(), "my"), "my3");
    }

    void namesAreChecked_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        QTest::newRow("any script") << "Марки_1é"
                                    << "\t" << int(NameCheck::Good);
        QTest::newRow("empty") << ""
                               << "A" << int(NameCheck::BadFileName);
        QTest::newRow("hyphen") << "my-coins"
                                << "A" << int(NameCheck::BadFileName);
        QTest::newRow("final line feed") << "coins\n"
                                         << "A" << int(NameCheck::BadFileName);
        QTest::newRow("blank name") << "coins"
                                    << "   " << int(NameCheck::BadCollectionName);
        QTest::newRow("taken") << "taken"
                               << "A" << int(NameCheck::Taken);
        QTest::newRow("cannot be created") << QString(300, 'a') << "A" << int(NameCheck::NotWritable);
    }

    void namesAreChecked()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        const QTemporaryDir folder;
        putFile(folder.filePath("taken.kz"), {});
        QTEST(int(checkNames(folder.path() + '/', fileName, name)), "expected");
        QCOMPARE(entriesOf(folder.path()), QStringList{"taken.kz"});
    }

    void picturesOfATemplateStayInTheImagesFolder()
    {
        const QTemporaryDir folder;
        NewCollection built(kEmpty);
        const QList<sTemplateImage> images{
            {"../../out.jpg", "x"}, {"..\\out.jpg", "x"}, {"", "x"}, {"gone.jpg", {}, "/nowhere"}, {"img1.jpg", "one"}};
        QVERIFY(writeNewCollection(built.data, newDatabasePath(folder.path(), "a"), images));
        QCOMPARE(entriesOf(folder.path()), QStringList{"a.kz"});
        QCOMPARE(entriesOf(folder.filePath("a.kz/a")), QStringList{"img1.jpg"});
        QCOMPARE(contentOf(folder.filePath("a.kz/a/img1.jpg")), "one");
    }

    void aTemplatePictureThatCannotBeWrittenIsNamed()
    {
        constexpr int kLargestFile = 100'000;
        const QTemporaryDir folder;
        NewCollection built(kEmpty);
        const QList<sTemplateImage> images{
            {"../out.jpg", "x"}, {"big.jpg", QByteArray(2 * kLargestFile, 'x')}, {"img1.jpg", "one"}};
        QStringList skipped;
        const bool written = [&] {
            const FileSizeLimit fullDisk(kLargestFile);
            return writeNewCollection(built.data, newDatabasePath(folder.path(), "a"), images, nullptr, nullptr,
                                      &skipped);
        }();
        QVERIFY(written);
        QCOMPARE(skipped, QStringList(folder.filePath("a.kz/a/big.jpg")));
        QCOMPARE(entriesOf(folder.filePath("a.kz/a")), QStringList{"img1.jpg"});
    }

    void failedWriteLeavesNothingAndNeverTouchesAnotherCollection()
    {
        const QTemporaryDir folder;
        NewCollection built(kCustom);
        const QString existing = newDatabasePath(folder.path(), "old");
        putFile(existing, "years of work");
        QVERIFY(!writeNewCollection(built.data, existing));
        QCOMPARE(contentOf(existing), "years of work");

        const bool written = [&] {
            const FileSizeLimit fullDisk(1000);
            return writeNewCollection(built.data, newDatabasePath(folder.path(), "new"));
        }();
        QVERIFY(!written);
        QCOMPARE(entriesOf(folder.path()), QStringList{"old.kz"});
    }
};

KZ_TEST_MAIN(BuilderTest)
#include "BuilderTest.moc"
