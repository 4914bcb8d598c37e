#include "database/images/PicturePlace.h"
#include "platform/AtomicFile.h"
#include "platform/FileIdentity.h"
#include "reports/csv/CsvExport.h"
#include "reports/csv/CsvImport.h"
#include "support/FileSizeLimit.h"
#include "support/KilledRun.h"
#include "support/PackedDate.h"
#include "support/PictureBomb.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/PublishedPictures.h"
#include "support/database/TestCollection.h"
#include "support/platform/Leftovers.h"
#include "support/platform/SmallDisk.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>

#include <numeric>

#include <unistd.h>

using Field = TestCollection::Field;
using Rows = QList<QStringList>;

namespace {

const QStringList kAwkwardTexts{"\"", "12\" disc", "a,b;c\td", "two\r\nlines\n", " padded ", "=1+1", "[\\{quote}]"};
const ReportProgress kUnwatched = [](double) { return true; };

CsvExportResult exportAll(const TestCollection& from, const QString& path, const CsvFormat& format = {},
                          const ReportProgress& progress = kUnwatched)
{
    QVector<int> records(from.doc.recordCount());
    std::iota(records.begin(), records.end(), 0);
    return exportCsv(path, from.data, records, format, CsvStar::Asterisk, progress);
}

CsvImportResult importBytes(TestCollection& into, const QByteArray& bytes, const CsvFormat& format = {},
                            const QString& folder = {})
{
    return importCsv(into.data, bytes, format, folder.isEmpty() ? into.folder.path() : folder, [](double) {});
}

Rows rowsOf(const QByteArray& bytes, const CsvFormat& format = {})
{
    CsvReader reader(bytes, format);
    Rows rows;
    for (QStringList row = reader.readRow(); !row.isEmpty(); row = reader.readRow())
        rows.append(row);
    return rows;
}

QStringList textsOf(const TestCollection& collection, int record)
{
    QStringList texts;
    for (int field = 0; field < collection.doc.fieldCount(); ++field)
        texts.append(collection.data.getFieldValueText(collection.doc.recordAt(record), field));
    return texts;
}

// All that an item stores, field by field, as a CSV file can carry it. Tags are their names, since the lists of two
// collections differ; pictures their bytes, since their files are numbered anew and named after them. The file layout
// keeps hours and minutes only, and no value of the unnamed type 12.
QStringList carriedValues(const CDataFile& data, const slinedata& record)
{
    QStringList values;
    const auto exact = [](double number) { return QString::number(number, 'g', 17); };
    for (int index = 0; index < data.doc.fieldCount(); ++index) {
        const sFieldDesc& field = data.doc.docHeader[index];
        QString value;
        switch (field.type) {
        case FIELD_NUMBER:
            value = exact(record.getDouble(index, field.type));
            break;
        case FIELD_FORMULA:
            value = exact(record.getDouble(index, field.type)) + ' ' + record.getFormulaText(index);
            break;
        case FIELD_TIME:
            value = unpackTime(record.getInt(index, field.type)).toString("HH:mm");
            break;
        case FIELD_TYPE12:
            break;
        case FIELD_LOCATION:
            value =
                exact(record.getLocationValue(index).latitude) + ' ' + exact(record.getLocationValue(index).longitude);
            break;
        case FIELD_TAGS:
            for (const int tag : record.getTags(index, field.type))
                value += field.values.value(tag, "?") + ';';
            break;
        case FIELD_AUTHORS:
            value = record.getAuthors(index).join(';');
            break;
        case FIELD_IMAGE_LIST:
            for (const sImageEntry& picture : record.getImageList(index)) {
                const QByteArray bytes = contentOf(data.m_pStorage->getImagePath(picture.number));
                value += QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + ';';
            }
            break;
        case FIELD_STRING:
        case FIELD_TEXT:
        case FIELD_CATEGORY:
        case FIELD_FIXED_CATEGORY:
            value = record.getString(index, field.type);
            break;
        default:
            value = QString::number(record.getInt(index, field.type));
        }
        values.append(field.key + '=' + value);
    }
    return values;
}

bool hasColor(const TestCollection& collection, const sImageEntry& picture, const QColor& color)
{
    const QImage image = collection.storage.loadImage(picture.number);
    return !image.isNull() && qAbs(image.pixelColor(0, 0).red() - color.red()) < 5 &&
           qAbs(image.pixelColor(0, 0).blue() - color.blue()) < 5;
}

} // namespace

class CsvTest : public QObject
{
    Q_OBJECT

private slots:
    void everyValueComesBack_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("word");
        const std::pair<const char*, const char*> words[] = {
            {"UTF-8", "Łódź 🪙"},    {"UTF-16", "Łódź 🪙"}, {"UTF-16BE", "Łódź 🪙"},
            {"UTF-16LE", "Łódź 🪙"}, {"Windows-1251", "рубль"},  {"Windows-1252", "½ €"},
            {"Windows-1253", "δραχμή"},   {"Windows-1254", "kuruş"},  {"Windows-1255", "שקל"},
            {"Windows-1256", "دينار"},    {"Windows-1257", "Rīga"},   {"Windows-1258", "đơn"}};
        for (const auto& [codec, word] : words) {
            for (const char separator : {',', ';', '\t'})
                QTest::addRow("%s %d", codec, separator) << QByteArray(codec) << QChar(separator) << QString(word);
        }
    }

    void everyValueComesBack()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QChar, separator);
        QFETCH(QString, word);
        TestCollection books(kBooksDocType);
        TestCollection copy(kBooksDocType);
        for (TestCollection* collection : {&books, &copy})
            collection->doc.dbSettings[DbSetting::kReverseAuthorNames] = "true";
        slinedata* first = books.addFullItem(word);
        first->setNumber(Field::Price, -1234567.891);
        first->setDate(Field::Date, packDate(-44, 3, 0));
        first->setLocation(Field::Place, -33.8567844, 0.00001);
        books.addPicture(first, Qt::red);
        books.addPicture(first, Qt::blue);
        for (const QString& text : kAwkwardTexts)
            books.addFullItem(text)->setText(Field::Notes, text, FIELD_TEXT);
        books.addItem("Unrated")->setRating(Field::Rating, 0);
        books.data.recalcAllRecords();

        const QString path = books.folder.filePath("all.csv");
        QCOMPARE(exportAll(books, path, {codec, separator}), CsvExportResult::Written);
        QVERIFY2(contentOf(path).left(2).contains('"'), "no byte-order mark");
        QCOMPARE(importBytes(copy, contentOf(path), {codec, {}}, books.folder.path()).itemCount,
                 books.doc.recordCount());

        for (int record = 0; record < books.doc.recordCount(); ++record)
            QCOMPARE(textsOf(copy, record), textsOf(books, record));
        const slinedata* back = copy.doc.recordAt(0);
        QCOMPARE(back->getDouble(Field::Price, FIELD_NUMBER), -1234567.891);
        QCOMPARE(back->getLocationValue(Field::Place).latitude, -33.8567844);
        QVERIFY(hasColor(copy, back->getImageAt(Field::Images, 0), Qt::red));
        QVERIFY(hasColor(copy, back->getImageAt(Field::Images, 1), Qt::blue));
        QVERIFY(back->staticId != 0);
    }

    // Each into a new collection of its kind, whose lists of tags are empty.
    void aRoundTripKeepsEveryValue_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::newRow("every field type") << QString();
        QTest::newRow("sample stamps") << "Stamps.kz/Stamps.kz";
        QTest::newRow("sample books") << "Books.kz/Books.kz";
    }

    void aRoundTripKeepsEveryValue()
    {
        QFETCH(QString, sample);
        TestCollection books(kBooksDocType);
        slinedata* full = books.addFullItem("Hoard");
        full->setNumber(Field::Price, 123456.78);
        full->setLocation(Field::Place, -33.8567844, 151.2093);
        books.addPicture(full, Qt::red, {300, 200});
        books.addPicture(full, Qt::blue);
        books.addFullItem("Penny")->setTags(Field::Tags, {2});
        books.data.recalcAllRecords();
        QVERIFY(books.save());

        CStorage sourceStorage;
        CDataFile source(&sourceStorage, &books.settings);
        const QString sourcePath = sample.isEmpty() ? books.path() : CAppSettings().dataFolder + "samples/" + sample;
        QCOMPARE(source.loadFile(sourcePath), CDataFile::LOAD_OK);
        QVERIFY(source.doc.recordCount() > 1);

        CStorage targetStorage;
        CDataFile target(&targetStorage, &books.settings);
        QCOMPARE(target.loadFile(sourcePath), CDataFile::LOAD_OK);
        target.doc.records.clear();
        for (sFieldDesc& field : target.doc.docHeader) {
            if (field.type == FIELD_TAGS || field.type == FIELD_CATEGORY)
                field.values.clear();
        }
        QVERIFY(QDir().mkpath(books.folder.filePath("New.kz")));
        QVERIFY(target.saveFile(books.folder.filePath("New.kz/New.kz")));

        const QDir out(books.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));
        QVector<int> all(source.doc.recordCount());
        std::iota(all.begin(), all.end(), 0);
        QCOMPARE(exportCsv(out.filePath("all.csv"), source, all, {}, CsvStar::Asterisk, kUnwatched),
                 CsvExportResult::Written);
        const CsvImportResult result =
            importCsv(target, contentOf(out.filePath("all.csv")), {}, out.path(), [](double) {});

        QCOMPARE(result.itemCount, source.doc.recordCount());
        QVERIFY(result.failedPictures.isEmpty());
        for (int record = 0; record < source.doc.recordCount(); ++record)
            QCOMPARE(carriedValues(target, *target.doc.recordAt(record)),
                     carriedValues(source, *source.doc.recordAt(record)));

        const QString told = importResultText(result, target);
        QVERIFY(told.startsWith(QString::number(source.doc.recordCount()) + " items successfully imported\n"));
        int added = 0;
        for (int field = 0; field < target.doc.fieldCount(); ++field) {
            const sFieldDesc& list = target.doc.docHeader[field];
            if (list.type == FIELD_CATEGORY) {
                for (const auto& record : target.doc.records) {
                    const QString category = record->getString(field, list.type, list.key);
                    QVERIFY(category.isEmpty() || category.size() >= 128 || list.values.contains(category));
                }
            }
            if ((list.type == FIELD_TAGS || list.type == FIELD_CATEGORY) && !list.values.isEmpty()) {
                QCOMPARE(result.addedNames.value(field), list.values);
                const char* names = list.values.size() == 1 ? "name" : "names";
                QVERIFY(told.contains(
                    QString("%1 new %2 added to the list of %3: ").arg(list.values.size()).arg(names, list.caption)));
                if (list.type == FIELD_TAGS)
                    added += list.values.size();
            }
        }
        QCOMPARE(added > 0, true);
        if (sample.isEmpty())
            QCOMPARE(added, 2);
    }

    void pythonReadsOursAndWeReadPythons()
    {
        TestCollection coins;
        for (const QString& text : kAwkwardTexts)
            coins.addFullItem(text);
        coins.addPicture(coins.doc.recordAt(0));
        const QString ours = coins.folder.filePath("ours.csv");
        const QString theirs = coins.folder.filePath("theirs.csv");
        QCOMPARE(exportAll(coins, ours), CsvExportResult::Written);

        QProcess python;
        python.start("python3",
                     {"-c",
                      "import csv, json, sys\n"
                      "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), strict=True))\n"
                      "with open(sys.argv[2], 'w', newline='', encoding='utf-16') as out:\n"
                      "    csv.writer(out, delimiter=';').writerows(rows)\n"
                      "print(json.dumps(rows))",
                      ours, theirs});
        QVERIFY(python.waitForFinished(-1));
        Rows read;
        for (const QJsonValue row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
            read.append(row.toVariant().toStringList());

        QCOMPARE(read.value(2),
                 QStringList({"", "img00000001.jpg\r\n", "\"", "First line\nSecond line", "12.5", "4", "03/07/2021",
                              "UK", "Good", "red; blue; ", "***", "", "50", "51.5; -0.125", "14:05", ""}));
        for (int i = 0; i < kAwkwardTexts.size(); ++i)
            QCOMPARE(read.value(i + 2).value(Field::Title), kAwkwardTexts[i]);
        QCOMPARE(rowsOf(contentOf(theirs), {"UTF-8", {}}), read);
    }

    void rowsAreSplit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("stray mark") << QByteArray("a,12\" disc\nb,c") << Rows{{"a", "12\" disc"}, {"b", "c"}};
        QTest::newRow("blank before the mark") << QByteArray("a, \"b,c\"") << Rows{{"a", " b,c"}};
        QTest::newRow("text after the mark") << QByteArray("\"a\"b\"c,d") << Rows{{"ab\"c", "d"}};
        QTest::newRow("never closed") << QByteArray("a,\"b\nc,d") << Rows{{"a", "b\nc,d"}};
        QTest::newRow("empty and final lines") << QByteArray("a\r\n\r\n\"\"\rb\n") << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("semicolon wins a tie") << QByteArray("a,b;c\n,,;") << Rows{{"a,b", "c"}, {",,", ""}};
        QTest::newRow("tab without any") << QByteArray("a\nb,c\t\t\"d\"") << Rows{{"a"}, {"b,c", "", "d"}};
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF\"a\",b") << Rows{{"a", "b"}};
    }

    void rowsAreSplit()
    {
        QFETCH(QByteArray, bytes);
        QTEST(rowsOf(bytes, {"UTF-8", {}}), "rows");
    }

    void cellsAreConverted_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        const std::tuple<Field, const char*, const char*> cases[] = {
            {Field::Price, "1.5e3", "1500"},
            {Field::Price, "1,234", "1.234"},
            {Field::Price, "-$1.234,5", "-1234.5"},
            {Field::Price, "A-5", "5"},
            {Field::Price, "inf", "0"},
            {Field::Quantity, "-3.9", "-3"},
            {Field::Quantity, "1e30", "2147483647"},
            {Field::Date, "5.12.2021", "05/12/2021"},
            {Field::Date, "-/-/-", "-/-/-"},
            {Field::Date, "2021-05-12", "01/01/2000"},
            {Field::Date, "13/01/2021", "01/01/2000"},
            {Field::Date, "1/1/99999999999", "01/01/2000"},
            {Field::Time, "07:05", "07:05"},
            {Field::Time, "460032", "00:00"},
            {Field::Time, "25:00", "00:00"},
            {Field::Rating, "★ ★", "★★"},
            {Field::Rating, "2000000000", "★★★★★"},
            {Field::Place, "lat -33.8, E-151.2", "-33.8; 151.2"},
            {Field::Place, "12", "0; 0"},
            {Field::Tags, " BLUE ;pink;Red;PINK", "blue; pink; red; "},
            {Field::Authors, "Only in books", ""},
            {Field::Country, "", "US"},
        };
        for (const auto& [field, cell, shown] : cases)
            QTest::addRow("%d %s", field, cell) << int(field) << QString(cell) << QString(shown);
    }

    void cellsAreConverted()
    {
        QFETCH(int, field);
        QFETCH(QString, cell);
        TestCollection coins;
        coins.doc.templateRecord->setCategory(Field::Country, "US");
        const QString text = "unknown\t" + coins.doc.fieldKey(field) + "\nskipped\t" +
                             coins.doc.docHeader[field].caption + "\ntoo short\nx\t" + cell;
        QCOMPARE(importBytes(coins, text.toUtf8(), {"UTF-8", '\t'}).itemCount, 1);
        QTEST(textsOf(coins, 0).at(field), "shown");
    }

    // As when they are chosen in the entry dialog, so that they stay on offer once no item has them.
    void categoriesThatTheListLacksJoinIt_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("told"); // after the count of items
        const QStringList known{"UK", "US", "France"};
        const QString long128(128, 'x');
        QTest::newRow("listed already") << QStringList{"US", "UK"} << known << "";
        QTest::newRow("one new") << QStringList{"Peru", "UK", "Peru"} << known + QStringList{"Peru"}
                                 << "\n1 new name added to the list of %1: Peru";
        QTest::newRow("new ones, in the order and spelling met")
            << QStringList{"peru", "Chile", "Peru"} << known + QStringList{"peru", "Chile", "Peru"}
            << "\n3 new names added to the list of %1: peru, Chile, Peru";
        QTest::newRow("too long to be offered") << QStringList{long128} << known << "";
        QTest::newRow("empty") << QStringList{""} << known << "";
    }

    void categoriesThatTheListLacksJoinIt()
    {
        QFETCH(QStringList, cells);
        TestCollection coins;
        const QString text = coins.doc.fieldKey(Field::Country) + '\n' + coins.doc.docHeader[Field::Country].caption +
                             "\n\"" + cells.join("\"\n\"") + '"';
        const CsvImportResult result = importBytes(coins, text.toUtf8(), {"UTF-8", '\t'});
        QCOMPARE(result.itemCount, cells.size());
        for (int item = 0; item < cells.size(); ++item)
            QCOMPARE(coins.doc.recordAt(item)->getString(Field::Country, FIELD_CATEGORY), cells[item]);
        QTEST(coins.doc.docHeader[Field::Country].values, "list");
        QFETCH(QString, told);
        const QString items = cells.size() == 1 ? "1 item" : QString("%1 items").arg(cells.size());
        QCOMPARE(importResultText(result, coins.data), items + " successfully imported\nColumns read: Country" +
                                                           told.arg(coins.doc.docHeader[Field::Country].caption));
    }

    // A file made by hand may name the fields by the captions that the grid shows, and have an item on line 2.
    void aFileMadeByHandIsReadAsItSaysOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles"); // of the items added
        QTest::addColumn<QString>("told");
        QTest::newRow("captions on the first line, whatever their case")
            << "Title,NOTES, price ,Quantity\nPenny,old,2.5,3\nPound,,1,1" << QStringList{"Penny", "Pound"}
            << "2 items successfully imported\nColumns read: Title, Notes, Price, Quantity";
        QTest::newRow("a key before a caption")
            << "Price,price\n1,2" << QStringList{""} << "1 item successfully imported\nColumns read: Price, Price";
        QTest::newRow("keys, then what is not a captions row, on line 2")
            << "title,price\nPenny,2\nPound,3" << QStringList{"Pound"}
            << "1 item successfully imported\nColumns read: Title, Price\n"
               "Line 2 was taken for the captions of the columns and not imported.";
        QTest::newRow("keys and captions, as an export writes them")
            << "title,price\nTitle,Price\nPenny,2" << QStringList{"Penny"}
            << "1 item successfully imported\nColumns read: Title, Price";
        QTest::newRow("keys and captions in another language, none of them a field's")
            << "title,country,price\nTitel,Land,Preis\nPenny,UK,2" << QStringList{"Penny"}
            << "1 item successfully imported\nColumns read: Title, Country, Price\n"
               "Line 2 was taken for the captions of the columns and not imported.";
        QTest::newRow("captions, then an item that reads like captions")
            << "Title,Price\ntitle,price\nPenny,2" << QStringList{"title", "Penny"}
            << "2 items successfully imported\nColumns read: Title, Price";
        QTest::newRow("captions of which one has changed since")
            << "title,price\nTitle,Cost\nPenny,2" << QStringList{"Penny"}
            << "1 item successfully imported\nColumns read: Title, Price\n"
               "Line 2 was taken for the captions of the columns and not imported.";
        QTest::newRow("columns that name no field, or one that takes no cell")
            << "Title,Publisher,total,,icon\nPenny,Acme,4,,x" << QStringList{"Penny"}
            << "1 item successfully imported\nColumns read: Title\nColumns left out: Publisher, Total, Icon";
        QTest::newRow("lines with another number of cells")
            << "Title,Price\nPenny\nPound,3\nShilling,1,2" << QStringList{"Pound"}
            << "1 item successfully imported\nColumns read: Title, Price\n"
               "2 lines were left out: their number of cells differs from the first line's.";
        QTest::newRow("one line with another number of cells")
            << "Title,Price\nPenny\nPound,3" << QStringList{"Pound"}
            << "1 item successfully imported\nColumns read: Title, Price\n"
               "1 line was left out: its number of cells differs from the first line's.";
        QTest::newRow("no field named")
            << "Name,Publisher\nPenny,Acme" << QStringList{}
            << "The first line of the file names no field of Coins, so nothing was imported.\nIt should name a field "
               "in each column, by the key that an export writes there or by its caption: Images, Title, Notes, "
               "Price, Quantity, Date, Country, Condition, Tags, Rating, Place, Time.";
        QTest::newRow("keys and no line after them")
            << "title,price\n"
            << QStringList{} << "0 items successfully imported\nColumns read: Title, Price";
        QTest::newRow("only a computed field named")
            << "Total\n4" << QStringList{""}
            << "1 item successfully imported\nNo column was read.\nColumns left out: Total";
    }

    void aFileMadeByHandIsReadAsItSaysOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        TestCollection coins;
        coins.doc.docName = "Coins";
        const CsvImportResult result = importBytes(coins, text.toUtf8(), {"UTF-8", ','});
        QCOMPARE(result.itemCount, titles.size());
        QCOMPARE(coins.doc.recordCount(), titles.size());
        for (int item = 0; item < titles.size(); ++item)
            QCOMPARE(coins.doc.recordAt(item)->getString(Field::Title, FIELD_STRING), titles[item]);
        QFETCH(QString, told);
        if (told.isEmpty())
            QVERIFY(result.namesNoField);
        else
            QCOMPARE(importResultText(result, coins.data), told);
    }

    void picturesAreFoundOrReported()
    {
        TestCollection coins;
        QVERIFY(QDir(coins.folder.path()).mkdir("scans"));
        coins.writePictureFile("scans/red.v2.png", Qt::red);
        const QString absolute = coins.writePictureFile("blue.PNG", Qt::blue);
        coins.writePictureFile("green.png", Qt::green);
        const CsvImportResult result =
            importBytes(coins, "images\nImages\n\"scans\\red.v2.png\\r\ngone.jpg\nnotes.txt\n" + absolute.toUtf8() +
                                   "\ngreen.png\"");

        QCOMPARE(result.failedPictures, QStringList{coins.folder.filePath("gone.jpg")});
        const ImageEntries pictures = coins.doc.recordAt(0)->getImageList(Field::Images);
        QCOMPARE(pictures.size(), 3);
        QCOMPARE(pictures[0].name, "red");
        QVERIFY(hasColor(coins, pictures[0], Qt::red) && hasColor(coins, pictures[1], Qt::blue) &&
                hasColor(coins, pictures[2], Qt::green));
    }

    // A program stopped midway leaves the pictures that the import copied, without their items, which were never
    // saved: the next open names them, once, and an import that ended leaves no mark.
    void picturesOfAStoppedImportAreNamedAtTheNextOpen()
    {
        TestCollection coins;
        QVERIFY(coins.save());
        constexpr int kPictures = 12;
        QByteArray csv = "images\nImages\n";
        for (int i = 0; i < kPictures; ++i)
            csv += QFileInfo(coins.writePictureFile(QString("p%1.png").arg(i))).fileName().toUtf8() + '\n';
        const auto markLeft = [&] { return !leftoversOf(ImportMark::targetFor(coins.path())).isEmpty(); };
        const auto import = [&] {
            const ImportMark marking(coins.path());
            std::ignore = importCsv(coins.data, csv, {}, coins.folder.path(), [](double) {});
        };

        QStringList left;
        for (int stops = 100; stops < 20000 && (left.isEmpty() || left.size() == kPictures); stops += 100) {
            for (const QString& picture : coins.data.listUnusedImageFiles())
                QFile::remove(picture);
            const Run run = runAndKill(stops, import);
            if (run == Run::NotTraceable)
                QSKIP("This system does not let a process trace its child");
            QVERIFY2(run == Run::Killed, QByteArray::number(stops));
            left = coins.data.listUnusedImageFiles();
            QVERIFY(markLeft() || left.isEmpty());
            if (!markLeft())
                left.clear();
        }
        QVERIFY2(!left.isEmpty() && left.size() < kPictures, qPrintable(left.join(' ')));
        QCOMPARE(picturesLeftByImport(coins.data), left);
        QVERIFY(!markLeft());
        QCOMPARE(picturesLeftByImport(coins.data), QStringList());

        QCOMPARE(runAndKill(1'000'000, import), Run::Finished);
        QVERIFY(!markLeft());
        QCOMPARE(temporariesIn(QFileInfo(coins.path()).path()), QStringList());
        QCOMPARE(picturesLeftByImport(coins.data), QStringList());
    }

    // Under 3 MB on the disk, 3.4 GB once decoded.
    void aPictureBombIsReportedAndCostsNoMemory()
    {
        TestCollection coins;
        slinedata* penny = coins.addItem("Penny");
        const sImageEntry sound = coins.addPicture(penny, Qt::red);
        putPictureBomb(coins.storage.getImagePath(sound.number + 1), {30000, 30000});
        penny->addImage(Field::Images, {sound.number + 1, "bomb"});
        const QDir out(coins.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));
        QCOMPARE(exportAll(coins, out.filePath("a.csv")), CsvExportResult::Written);

        const PeakMemory peak;
        const CsvImportResult result = importBytes(coins, contentOf(out.filePath("a.csv")), {}, out.path());
        QCOMPARE(result.itemCount, 1);
        QCOMPARE(result.failedPictures, QStringList{out.filePath("img00000002.jpg")});
        QVERIFY(importResultText(result, coins.data).endsWith("\nPictures not added: img00000002.jpg"));
        const ImageEntries pictures = coins.doc.recordAt(1)->getImageList(Field::Images);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(hasColor(coins, pictures[0], Qt::red));
        QVERIFY2(peak.megabytes() < 1024, qPrintable(QString::number(peak.megabytes())));
    }

    void aPictureOnAFullDiskSaysWhy()
    {
        TestCollection coins;
        const SmallDisk disk(16 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        coins.storage.setImageFolder(disk.path() + "/Coins/");
        QImage noise(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        QVERIFY(noise.save(coins.folder.filePath("scan.png")));

        const CsvImportResult result = importBytes(coins, "images\nImages\nscan.png\n");
        QCOMPARE(result.failedPictures, QStringList{coins.folder.filePath("scan.png")});
        QCOMPARE(result.failureCauses.size(), 1);
        QVERIFY2(result.failureCauses[0].contains("not enough free space"), qPrintable(result.failureCauses[0]));
    }

    void anotherCollectionsPictureIsNeitherTakenNorReplaced()
    {
        TestCollection coins;
        const sImageEntry picture = coins.addPicture(coins.addItem("Penny"));
        const QDir out(coins.folder.filePath("out"));
        putFile(out.filePath("img00000001.jpg"), "other");
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(exportAll(coins, out.filePath("a.csv")), CsvExportResult::Written);
            QCOMPARE(rowsOf(contentOf(out.filePath("a.csv")))[2][Field::Images], "img00000001-2.jpg\r\n");
        }
        QCOMPARE(contentOf(out.filePath("img00000001.jpg")), "other");
        QCOMPARE(contentOf(out.filePath("img00000001-2.jpg")), contentOf(coins.storage.getImagePath(picture.number)));

        QVERIFY(QFile::remove(coins.storage.getImagePath(picture.number)));
        QCOMPARE(exportAll(coins, out.filePath("a.csv")), CsvExportResult::PicturesMissing);
    }

    // The copies beside the file are the export's own names: a link or a second name there is never written through.
    void picturesBesideAnExportWriteNothingThroughALinkOrASecondName()
    {
        TestCollection coins;
        slinedata* item = coins.addItem("Penny");
        for (const Qt::GlobalColor color : {Qt::red, Qt::green, Qt::blue})
            coins.addPicture(item, color);
        const QDir out(coins.folder.filePath("out"));
        const QDir elsewhere(coins.folder.filePath("outside"));
        putFile(elsewhere.filePath("secret.jpg"), "the user's secret");
        QVERIFY(QFile::setPermissions(elsewhere.filePath("secret.jpg"), QFile::ReadOwner | QFile::WriteOwner));
        putFile(elsewhere.filePath("twin.jpg"), "the user's picture");
        QVERIFY(QDir().mkpath(out.path()));
        QVERIFY(putLink(elsewhere.filePath("secret.jpg"), out.filePath("img00000001.jpg")));
        QCOMPARE(::link(QFile::encodeName(elsewhere.filePath("twin.jpg")),
                        QFile::encodeName(out.filePath("img00000002.jpg"))),
                 0);
        QVERIFY(putLink(elsewhere.filePath("absent.jpg"), out.filePath("img00000003.jpg")));
        const QMap<QString, QByteArray> before = treeSnapshotWithModes(elsewhere.path());

        QCOMPARE(exportAll(coins, out.filePath("a.csv")), CsvExportResult::Written);
        QCOMPARE(treeSnapshotWithModes(elsewhere.path()), before);
        const QStringList names =
            rowsOf(contentOf(out.filePath("a.csv")))[2][Field::Images].split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(names.size(), 3);
        for (const QString& name : names) {
            const FileIdentity copy = identityOf(out.filePath(name), FollowLink::No);
            QVERIFY2(copy.isRegular && copy.names == 1 && !QImage(out.filePath(name)).isNull(), qPrintable(name));
        }
    }

    void anExportPublishesNoCameraDataNorAFileFromOutside()
    {
        TestCollection coins;
        const PublishedPictures pictures(coins);
        const QDir out(coins.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));
        QList<FileFailure> missing;
        QCOMPARE(exportCsv(out.filePath("a.csv"), coins.data, {0}, {}, CsvStar::Asterisk, kUnwatched, &missing),
                 CsvExportResult::PicturesMissing);
        const QString faults = pictures.faultsOfCopies(out.path());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(missing.size(), 4);
        const QStringList causes{"outside the collection", "outside the collection", "second name", ""};
        const QStringList names{pictures.outsideName, pictures.besideName, pictures.twinName, pictures.letterName};
        for (int i = 0; i < missing.size(); ++i) {
            QCOMPARE(missing[i].path, out.filePath(names[i]));
            QVERIFY2(missing[i].cause.contains(causes[i]) && !missing[i].cause.isEmpty(), qPrintable(missing[i].cause));
        }
    }

    // What the user took for the collection's own at its opening leaves with it; a file that is no picture never.
    void anExportTakesWhatTheUserTookForTheCollectionsOwn()
    {
        TestCollection coins;
        const PublishedPictures pictures(coins);
        coins.data.guard.takePicturesAsOwn(picturesOutside(coins.path()));
        const QDir out(coins.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));
        QList<FileFailure> missing;
        QCOMPARE(exportCsv(out.filePath("a.csv"), coins.data, {0}, {}, CsvStar::Asterisk, kUnwatched, &missing),
                 CsvExportResult::PicturesMissing);
        const QString faults = pictures.faultsOfCopies(out.path(), true);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QCOMPARE(missing.size(), 1);
        QCOMPARE(missing[0].path, out.filePath(pictures.letterName));
    }

    void aPictureOfTwoItemsIsCopiedOnce()
    {
        TestCollection coins;
        const sImageEntry picture = coins.addPicture(coins.addItem("Penny"));
        coins.addItem("Crown")->addImage(Field::Images, picture);
        const QDir out(coins.folder.filePath("out"));
        QVERIFY(QDir().mkpath(out.path()));

        QCOMPARE(exportAll(coins, out.filePath("a.csv")), CsvExportResult::Written);
        const auto rows = rowsOf(contentOf(out.filePath("a.csv")));
        QCOMPARE(rows[2][Field::Images], "img00000001.jpg\r\n");
        QCOMPARE(rows[3][Field::Images], "img00000001.jpg\r\n");
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a.csv", "img00000001.jpg"}));
    }

    void aStoppedExportIsValidAndAFailedOneChangesNothing()
    {
        TestCollection coins;
        for (const char* title : {"Penny", "Crown", "Florin"})
            coins.addFullItem(title);
        const QString path = coins.folder.filePath("a.csv");
        QCOMPARE(exportAll(coins, path, {}, [](double) { return false; }), CsvExportResult::Written);
        const QByteArray stopped = contentOf(path);
        QCOMPARE(rowsOf(stopped).size(), 3);

        const FileSizeLimit fullDisk(stopped.size());
        QCOMPARE(exportAll(coins, path), CsvExportResult::NotWritten);
        QCOMPARE(contentOf(path), stopped);
    }

    void damagedFilesLeaveTheOldItemsAlone()
    {
        TestCollection books(kBooksDocType);
        books.addFullItem("Emma");
        const QStringList before = textsOf(books, 0);
        QCOMPARE(exportAll(books, books.folder.filePath("a.csv")), CsvExportResult::Written);
        const QByteArray sound = contentOf(books.folder.filePath("a.csv"));

        QRandomGenerator random(1);
        const QByteArray telling("\",;\r\n-./9e\0\xFF", 12);
        for (int run = 0; run < 3000; ++run) {
            QByteArray bytes = sound.left(run % 5 ? sound.size() : 1 + random.bounded(sound.size()));
            for (int changes = 1 + run % 20; changes > 0; --changes) {
                bytes[random.bounded(bytes.size())] =
                    changes % 2 ? telling[random.bounded(telling.size())] : char(random.generate());
            }
            importBytes(books, bytes, {run % 7 ? "UTF-8" : "UTF-16", {}});
        }
        QVERIFY(books.doc.recordCount() > 1);
        QVERIFY(books.saveAndReopen());
        QCOMPARE(textsOf(books, 0), before);
    }
};

KZ_TEST_MAIN(CsvTest)
#include "CsvTest.moc"
