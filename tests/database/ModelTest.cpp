#include "database/PersonFinder.h"
#include "database/text/TextMarkup.h"
#include "settings/Services.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QDir>

using Field = TestCollection::Field;

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAValueFromTheHintOn()
    {
        slinedata record;
        record.appendValue(CDataFile::createValue(FIELD_STRING, {}), "a");
        record.appendValue(CDataFile::createValue(FIELD_NUMBER, {}), "n");
        record.appendValue(CDataFile::createValue(FIELD_STRING, {}), "b");
        record.appendValue(CDataFile::createValue(FIELD_NONE, {}), "empty");

        QCOMPARE(record.findValue(0, FIELD_STRING), record.valueAt(0));
        QCOMPARE(record.findValue(1, FIELD_STRING), record.valueAt(2));
        QCOMPARE(record.findValue(3, FIELD_STRING), record.valueAt(0));
        QCOMPARE(record.findValue(2, FIELD_STRING, "a"), record.valueAt(0));
        QVERIFY(!record.findValue(0, FIELD_STRING, "n"));
        QVERIFY(!record.findValue(4, FIELD_STRING) && !record.findValue(-1, FIELD_STRING));

        // A type whose payload has another form is no value, not a wild cast.
        record.setString(0, "text", FIELD_STRING);
        record.setInt(0, 5, FIELD_STRING);
        QCOMPARE(record.getInt(0, FIELD_STRING), 0);
        QCOMPARE(record.getString(0, FIELD_STRING), "text");
    }

    void replacesAndRemovesValues()
    {
        TestCollection c;
        slinedata& item = *c.addFullItem("Penny");
        QVERIFY(!item.removeValueAt(Field::Country, FIELD_FIXED_CATEGORY));
        QVERIFY(!item.removeValueAt(Field::Country, FIELD_CATEGORY, "other"));
        QVERIFY(!item.removeValueAt(Field::FieldCount, FIELD_CATEGORY));
        QVERIFY(item.removeValueAt(Field::Country, FIELD_CATEGORY, "country"));
        QCOMPARE(item.valueType(Field::Country), -1);

        item.setValueAt(Field::Country, CDataFile::createValue(FIELD_DATE, {}), "when");
        QCOMPARE(item.getInt(Field::Country, FIELD_DATE, "when"), 0x07D00101);

        item.setTagAt(Field::Tags, 1, 1);
        item.setTagAt(Field::Tags, 2, 9);
        QCOMPARE(item.getTags(Field::Tags), QList<int>({0, 1}));

        const slinedata copy = item;
        item.clearTags(Field::Tags);
        QCOMPARE(copy.getTags(Field::Tags), QList<int>({0, 1}));
    }

    void theFoldedTextFollowsTheText()
    {
        sStringValue value;
        value.text = "Café";
        QCOMPARE(value.foldedText(), "Cafe");
        value.text[1] = u'ö';
        value.text += "s";
        QCOMPARE(value.foldedText(), "Cofes");
        value.setSearchText("stale");
        QCOMPARE(value.foldedText(), "Cofes");
        value.text.clear();
        QCOMPARE(value.foldedText(), "");
    }

    void givesEachValueAsOneLine()
    {
        TestCollection c;
        slinedata& item = *c.addFullItem("Penny");
        item.setImageList(Field::Images, {{1, "a"}, {2, "b"}});
        QStringList texts;
        for (int field = 0; field <= Field::FieldCount; ++field)
            texts << item.getValueAsText(field, &c.data, false);
        QCOMPARE(texts, QStringList({"NO_VALUE", "a, b", "Penny", "First line\nSecond line", "12.5", "4", "03/07/2021",
                                     "UK", "Good", "NO_VALUE", "3", "NO_VALUE", "50", genMapUrl(51.5, -0.125), "918814",
                                     "7", "NO_VALUE"}));

        item.setValueAt(0, CDataFile::createValue(FIELD_RATING, {}), "stars");
        QCOMPARE(item.getValueAsText(-1, &c.data, true), "1");
    }

    void convertsMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("two pairs") << "[b]5[/b] and [i]it[/i]"
                                   << "<b>5</b> and <i>it</i>";
        QTest::newRow("nested") << "[b][u]x[/u][/b]"
                                << "<b><u>x</u></b>";
        QTest::newRow("each tag by its own letter") << "[s]x[/i] [a]y[/b]"
                                                    << "<s>x</i> [a]y</b>";
        QTest::newRow("unknown letter ends the passes") << "[x]y[/x]"
                                                        << "[x]y[/x]";
        QTest::newRow("unpaired") << "[b]open"
                                  << "[b]open";
    }

    void convertsMarkup()
    {
        QFETCH(QString, text);
        QTEST(convertTextMarkup(text), "html");
    }

    void findsOrAddsPersonsInOrder()
    {
        CDataFile data(nullptr, nullptr);
        QCOMPARE(data.findOrAddPerson(" Smith ,  John, Jr"), "Smith, John");
        QCOMPARE(data.findOrAddPerson("john smith"), "John Smith");
        QCOMPARE(data.findOrAddPerson("samuel  Langhorne clemens"), "samuel Langhorne clemens");
        data.doc.persons[0].pseudonym = "Mark Twain";
        QCOMPARE(data.findOrAddPerson("TWAIN, MARK"), "Mark Twain");
        QCOMPARE(data.findOrAddPerson("Homer"), "Homer");

        QStringList lastNames;
        for (const sPerson& person : qAsConst(data.doc.persons))
            lastNames << person.lastName;
        QCOMPARE(lastNames, QStringList({"clemens", "Homer", "Smith"}));
    }

    // Without a blank or a comma left over, so that a person has one spelling however it was typed.
    void writesAPersonOfOneNameAsThatName()
    {
        CDataFile data(nullptr, nullptr);
        for (const char* typed : {"Homer", "homer", "Homer,", " Homer , ", "HOMER"})
            QCOMPARE(data.findOrAddPerson(typed), "Homer");
        QCOMPARE(data.findOrAddPerson(", Ovid"), "Ovid");
        QCOMPARE(data.findOrAddPerson("ovid"), "Ovid");
        QCOMPARE(data.doc.persons.size(), 2);
        QCOMPARE(data.doc.persons[0].firstName, "Ovid"); // an empty last name comes first
        QCOMPARE(data.doc.persons[1].lastNameFirst(), "Homer");
    }

    void oneFinderAddsManyPersonsInOrder()
    {
        CDataFile data(nullptr, nullptr);
        data.findOrAddPerson("Anne Bronte");
        data.findOrAddPerson("Emile Zola");
        {
            PersonFinder finder(data.doc.persons);
            for (const char* name : {"Stefan Zweig", "Poe, Edgar", "jane austen", "Franz Kafka"})
                finder.findOrAdd(name);
            QCOMPARE(finder.findOrAdd("EDGAR POE"), "Edgar Poe");
        }
        QStringList lastNames;
        for (const sPerson& person : qAsConst(data.doc.persons))
            lastNames << person.lastName;
        QCOMPARE(lastNames, QStringList({"austen", "Bronte", "Kafka", "Poe", "Zola", "Zweig"}));
    }

    void findsItemsByIdWhileTheListChanges()
    {
        TestCollection c;
        for (const char* title : {"a", "b", "c", "d"})
            c.addItem(title);
        QCOMPARE(c.data.recordIndexById(3), 2);
        std::swap(c.doc.records[0], c.doc.records[2]);
        QCOMPARE(c.data.recordIndexById(3), 0);
        c.data.removeRecords({1, 0, 1, 99});
        QCOMPARE(c.doc.recordCount(), 2);
        QCOMPARE(c.data.recordIndexById(3), -1);
        QCOMPARE(c.data.recordIndexById(4), 1);
    }

    void newStaticIdsAreUniqueAndOldOnesStay()
    {
        TestCollection c;
        constexpr int kNewItems = 3000;
        const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch());
        const quint64 kept[] = {7, now, now, now + 1}; // even a repeated one is the items' own
        for (const quint64 id : kept)
            c.addItem("old")->staticId = id;
        for (int i = 0; i < kNewItems; ++i)
            c.addItem("new")->staticId = 0;

        c.data.assignStaticIds();
        QSet<quint64> ids;
        for (int i = 0; i < c.doc.recordCount(); ++i) {
            const quint64 id = c.doc.recordAt(i)->staticId;
            if (i < int(std::size(kept)))
                QCOMPARE(id, kept[i]);
            else
                QVERIFY(id != 0 && !ids.contains(id));
            ids.insert(id);
        }
        QCOMPARE(ids.size(), kNewItems + 3);
    }

    void clearClosesTheDocumentButKeepsItsIdentity()
    {
        TestCollection c;
        c.doc.docHeader[Field::Icon].inGrid = 0;
        c.doc.docHeader[Field::Title].inGrid = 2;
        c.data.rebuildIconFieldList();
        QCOMPARE(c.data.viewState.gridColumns[0].fieldIndex, Field::Icon);
        QCOMPARE(c.data.viewState.gridColumns[1].fieldIndex, Field::Notes);
        QCOMPARE(c.data.viewState.smallIcon.size(), QSize(16, 16));

        c.doc.curSettings = {1, "€", 1, "yyyy/MM/dd"};
        c.addItem("Penny");
        c.data.clear();
        c.data.rebuildIconFieldList();
        QVERIFY(c.data.isNoDocument() && c.data.isEmpty() && c.data.viewState.gridColumns.isEmpty());
        QCOMPARE(QStringList({c.doc.docName, c.doc.curSettings.dateFormat, c.doc.curSettings.currencySymbol}),
                 QStringList({"Coins", "yyyy/MM/dd", ""}));
    }

    void makesAnItemFromTheTemplateAndPictures()
    {
        TestCollection c;
        slinedata& presets = *c.doc.templateRecord;
        presets.setText(Field::Title, "Café", FIELD_STRING);
        presets.setInt(Field::Icon, 5, FIELD_ICON);
        presets.addImage(Field::Images, {5, "preset"});
        presets.freeValueAt(Field::Rating);

        slinedata item;
        c.data.initRecordFromTemplate(&item, {c.folder.filePath("missing.png"), c.writePictureFile("front.png")});
        QCOMPARE(item.id, 1);
        QCOMPARE(item.getSearchText(Field::Title, FIELD_STRING), "Cafe");
        QCOMPARE(item.getInt(Field::Icon, FIELD_ICON), 0);
        QCOMPARE(item.getInt(Field::Rating, FIELD_RATING), 0);
        QCOMPARE(item.getImageList(Field::Images), ImageEntries({{1, "front"}}));
    }

    void aDuplicateOutlivesItsOriginalAndTheTrash()
    {
        TestCollection c;
        slinedata* original = c.addFullItem("Café");
        c.addPicture(original);
        c.addPicture(original, Qt::blue);
        original->addImage(Field::Images, {99, "lost"});
        slinedata* copy = c.addItem({});
        c.data.copyRecordValues(original, copy);

        for (int field = 0; field < Field::FieldCount; ++field)
            QCOMPARE(c.data.getFieldValueText(copy, field), c.data.getFieldValueText(original, field));
        QCOMPARE(copy->getSearchText(Field::Title, FIELD_STRING), "Cafe");
        QCOMPARE(copy->getImageList(Field::Images), ImageEntries({{3, "1"}, {4, "2"}, {99, "lost"}}));

        c.data.removeRecords({0});
        const QStringList trash = c.data.listUnusedImageFiles();
        QCOMPARE(trash.size(), 2);
        CDataFile::removeFiles(trash);
        QVERIFY(!c.storage.loadImage(3).isNull() && !c.storage.loadImage(4).isNull());
    }

    void theTrashSparesEveryPictureInUse()
    {
        TestCollection c(kBooksDocType);
        const auto store = [&c] { return c.storage.storeImage(TestCollection::plainImage(Qt::red)); };
        c.addItem("Emma")->setInt(Field::Icon, store().number, FIELD_ICON);
        c.doc.templateRecord->setInt(Field::Icon, store().number, FIELD_ICON);
        c.doc.templateRecord->addImage(Field::Images, store());
        c.data.findOrAddPerson("Jane Austen");
        c.doc.persons[0].photos.entries.append(store());
        c.writePictureFile("Coins/img_cover.jpg");
        const int unused = store().number;
        QCOMPARE(c.data.listUnusedImageFiles(), QStringList{c.storage.getImagePath(unused)});
    }

    void aSaveSweepsThumbnailsButNoPictures()
    {
        TestCollection c;
        const int kept = c.addPicture(c.addItem("kept")).number;
        const int dropped = c.addPicture(c.addItem("dropped")).number;
        const QString outdated = c.storage.thumbFolder() + "it0000000000000001";
        QVERIFY(QFile::copy(c.storage.getThumbnailPath(kept), outdated));
        c.data.removeRecords({1});
        QVERIFY(c.save());
        QCOMPARE(QDir(c.storage.thumbFolder()).entryList(QDir::Files),
                 QStringList{QFileInfo(c.storage.getThumbnailPath(kept)).fileName()});
        QVERIFY(QFile::exists(c.storage.getImagePath(dropped)));
    }
};

KZ_TEST_MAIN(ModelTest)
#include "ModelTest.moc"
