#include "dialogs/ProgressDialog.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/SampleFile.h"
#include "support/database/TestCollection.h"

#include <QBuffer>
#include <QDir>
#include <QLoggingCategory>
#include <QProgressBar>

namespace {

using Field = TestCollection::Field;

CDataFile::LOAD_RESULT load(CDataFile& data, const QByteArray& bytes, const QString& folder = "/nowhere/",
                            bool check = false)
{
    QDataStream in(bytes);
    return data.load(in, folder, "Sample.kz", nullptr, check);
}

QByteArray saved(CDataFile& data, bool asTemplate = false)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    data.save(out, data.viewState.docFolder, data.getCFileName(), asTemplate);
    return bytes;
}

// A disk with little room left.
class FullDevice : public QBuffer
{
    qint64 writeData(const char* data, qint64 size) override
    {
        return pos() + size > 3000 ? -1 : QBuffer::writeData(data, size);
    }
};

} // namespace

class DataFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false"); }

    void writesBackAForeignFileByteForByte()
    {
        for (const int docType : {3, kBooksDocType}) {
            const QByteArray original = SampleFile{535, docType}.bytes();
            CDataFile data(nullptr, nullptr);
            QCOMPARE(load(data, original), CDataFile::LOAD_OK);
            QVERIFY(!data.needsUpgrade());
            QCOMPARE(saved(data), original);
        }
    }

    void putsEveryValueInItsMember()
    {
        CDataFile data(nullptr, nullptr);
        QCOMPARE(load(data, SampleFile{535, kBooksDocType}.bytes()), CDataFile::LOAD_OK);
        const sDocument& doc = data.doc;
        QCOMPARE(data.databasePath(), "/nowhere/Sample.kz");
        QCOMPARE(doc.cardViewSettings, QStringList({"0", "100[,]120"}));
        QCOMPARE(doc.docHeader[3].key, "title");
        QCOMPARE(doc.docHeader[3].title, "Second");
        QCOMPARE(doc.docHeader[3].defaultEntryD, 60);
        QCOMPARE(doc.curSettings.currencyPosition, sCurSettings::SymbolAfter);
        QCOMPARE(doc.persons[0].pseudonym, "A Lady");
        QCOMPARE(doc.persons[0].extra, "extra");

        const slinedata& item = *doc.records[0];
        QCOMPARE(QList<int>({doc.templateRecord->id, item.id, doc.records[1]->id, doc.nextId}),
                 QList<int>({0, 1, 2, 3}));
        QCOMPARE(item.modifiedTime, QDateTime({2020, 2, 29}, {23, 59, 58, 7}, Qt::UTC));
        QCOMPARE(item.getSearchText(3, FIELD_STRING), "Cafe 1");
        QCOMPARE(item.getSearchText(4, FIELD_TEXT), "Noël\n😀");
        QVERIFY(item.isFieldNull(5) && item.isFieldNull(17));
        QCOMPARE(item.getTags(9), QList<int>({1, -1, 500}));
        QCOMPARE(item.copyIconValue(11).stamp, qint64(1) << 40);
        QCOMPARE(item.getFormulaScript(14), "f_price * f_quantity");
        QCOMPARE(item.getLocationValue(15).latitude, 51.5);

        const sFormulaElement& condition = doc.filters[0].conditions[0];
        QVERIFY(condition.caseSensitive && !condition.subConditions[0].caseSensitive);
        QCOMPARE(condition.subConditions[0].op, OP_GREATER);
    }

    void readsEveryVersion()
    {
        for (int version = 256; version <= 535; ++version) {
            CDataFile data(nullptr, nullptr);
            const QByteArray bytes = SampleFile{version, kBooksDocType}.bytes();
            QDataStream in(bytes);
            QVERIFY2(data.load(in, "/nowhere/", "Sample.kz") == CDataFile::LOAD_OK && in.atEnd(),
                     QByteArray::number(version));

            const sDocument& doc = data.doc;
            QCOMPARE(data.needsUpgrade(), version < 535);
            QCOMPARE(doc.records[1]->getDouble(14, FIELD_FORMULA), 25.0);
            QCOMPARE(doc.records[1]->getImageAt(6, 0).name, version >= 534 ? "front" : "26");
            QCOMPARE(doc.records[1]->staticId != 0, version >= 531);
            QCOMPARE(doc.persons[0].country, version >= 532 ? "England" : "");
            QCOMPARE(doc.docHeader[0].flags, version >= 518 ? 4 : sFieldDesc::Currency);
            QCOMPARE(doc.docHeader[1].flags, version >= 518 ? 4 : 0);
            QCOMPARE(int(doc.previewQuality), version >= 534 ? 3 : 1);
            QCOMPARE(doc.statVersion, version >= 533 ? "1" : "0");
            QCOMPARE(doc.maxImageSize.isValid(), version >= 535);
            QCOMPARE(doc.curSettings.dateFormat, version >= 519 ? "dd/MM/yyyy" : "MM/dd/yyyy");
            QCOMPARE(doc.gridSort, version >= 516 ? 0x10003 : 0);
        }
    }

    void givesOldFieldsTheirPreviewPlaces_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("priceOrderAndZone");
        const char* books = "BooksCuratorixSuiteFile->";
        const char* stamps = "StampsCuratorixSuiteFile->";
        QTest::newRow("books") << SampleFile{515, 100, books}.bytes() << QPoint(25, 0);
        QTest::newRow("books with places") << SampleFile{516, 100, books}.bytes() << QPoint(60, 5);
        QTest::newRow("stamps") << SampleFile{513, 23, stamps}.bytes() << QPoint(8, 3);
        QTest::newRow("stamps with the current magic") << SampleFile{513, 23}.bytes() << QPoint(10, 0);
        QTest::newRow("general") << SampleFile{256}.bytes() << QPoint(10, 0);
        QTest::newRow("general with places") << SampleFile{514}.bytes() << QPoint(60, 5);
    }

    void givesOldFieldsTheirPreviewPlaces()
    {
        QFETCH(QByteArray, file);
        CDataFile data(nullptr, nullptr);
        QCOMPARE(load(data, file), CDataFile::LOAD_OK);
        QTEST(QPoint(data.doc.docHeader[0].defaultEntryD, data.doc.docHeader[0].defaultEntryA), "priceOrderAndZone");
        QVERIFY(saved(data).startsWith(streamed("CuratorixSuiteFile->", 535)));
    }

    void mendsOutdatedAndImpossibleOptions()
    {
        QByteArray file = SampleFile().bytes();
        file.replace(streamed(QString("SUBVERSION"), QString("1")), streamed(QString("SUBVERSION"), QString("0")));
        file.replace(streamed(QString("PREVIEW_QUALITY"), QString("3")),
                     streamed(QString("PREVIEW_QUALITY"), QString("7")));
        file.replace(streamed(24, 90), streamed(24, -5));
        TestCollection c;
        QCOMPARE(load(c.data, file, c.folder.path() + '/'), CDataFile::LOAD_OK);
        QCOMPARE(c.doc.maxImageSize, QSize(4096, 4096));
        QCOMPARE(c.storage.settings.maxImageSize, QSize(4096, 4096));
        QCOMPARE(c.storage.settings.previewQuality, 1);
        QCOMPARE(c.storage.settings.imagesForPreview, 3);
        QCOMPARE(c.doc.docHeader[0].gridWidth, 32);
    }

    void aRefusedSignatureChangesNothing()
    {
        CDataFile data(nullptr, nullptr);
        const QByteArray original = SampleFile().bytes();
        QCOMPARE(load(data, original), CDataFile::LOAD_OK);
        QCOMPARE(load(data, SampleFile{536}.bytes()), CDataFile::LOAD_NEWER_VERSION);
        QCOMPARE(load(data, SampleFile{255}.bytes()), CDataFile::LOAD_ERROR);
        QCOMPARE(load(data, SampleFile{535, 3, "CoinsCuratorixSuiteFile->"}.bytes()), CDataFile::LOAD_ERROR);
        QCOMPARE(data.loadFile("/nowhere/Missing.kz"), CDataFile::LOAD_ERROR);
        QCOMPARE(saved(data), original);
    }

    void aFileCutAtAnyByteLeavesNothingToSave()
    {
        const QByteArray whole = SampleFile{535, kBooksDocType}.bytes();
        CDataFile data(nullptr, nullptr);
        for (int length = 0; length < whole.size(); ++length) {
            QVERIFY2(load(data, whole.left(length)) == CDataFile::LOAD_ERROR, QByteArray::number(length));
            QVERIFY(data.isNoDocument() && data.isEmpty() && data.doc.docHeader.isEmpty());
        }
    }

    // Qt's own operators would abort on several of these, for want of memory.
    void survivesAHugeNumberAnywhere()
    {
        const QByteArray whole = SampleFile{535, kBooksDocType}.bytes();
        CDataFile data(nullptr, nullptr);
        for (const qint32 number : {0x7FFFFFFE, -2}) {
            for (int at = 0; at + 4 <= whole.size(); ++at) {
                data.clear();
                const bool loaded =
                    load(data, QByteArray(whole).replace(at, 4, streamed(number))) == CDataFile::LOAD_OK;
                QCOMPARE(data.isNoDocument(), !loaded);
            }
        }
    }

    void refusesAnIconThatTheFileCannotHold()
    {
        QByteArray file = SampleFile().bytes();
        const int header = file.indexOf("IHDR");
        file.replace(header + 4, 8, streamed(30000, 30000));
        sDBFileInfo info;
        QVERIFY(!CDataFile::readFileHeader({}, &info, {}, &file));
    }

    void keepsValuesLargerThanABlock()
    {
        TestCollection c;
        QString longText;
        for (int i = 0; i < 60000; ++i)
            longText += QString::number(i);
        for (int i = 0; i < 1500; ++i)
            c.addFullItem(QString::number(i));
        c.doc.records[700]->setText(Field::Notes, longText, FIELD_TEXT);
        const QByteArray before = saved(c.data);
        QVERIFY(c.saveAndReopen());
        QCOMPARE(c.doc.records[700]->getString(Field::Notes, FIELD_TEXT), longText);
        QCOMPARE(c.doc.records[1499]->getString(Field::Title, FIELD_STRING), "1499");
        QCOMPARE(saved(c.data), before);
    }

    // Timers, the auto-save's among them, fire while the progress is shown.
    void isNoDocumentUntilTheLoadIsComplete()
    {
        TestCollection c;
        for (int i = 0; i < 5; ++i)
            c.addItem("Penny");
        QVERIFY(c.save());
        CProgressDialog progress({}, {}, 0, 100);
        QList<int> shown;
        connect(progress.progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            QVERIFY(value == 0 || c.data.isNoDocument());
            shown.append(value);
        });
        QCOMPARE(c.data.loadFile(c.path(), &progress), CDataFile::LOAD_OK);
        QVERIFY(shown.size() >= 5 && std::is_sorted(shown.cbegin(), shown.cend()));
        QVERIFY(!c.data.isNoDocument());
    }

    void writesZerosForAMissingValueAndNoItemsForATemplate()
    {
        TestCollection c;
        c.doc.templateRecord->setCategory(Field::Country, "US");
        slinedata* item = c.addFullItem("Penny");
        for (const int field : {Field::Date, Field::Tags, Field::Total, Field::Icon})
            item->freeValueAt(field);
        QVERIFY(c.saveAndReopen());
        QCOMPARE(c.doc.records[0]->getInt(Field::Date, FIELD_DATE), 0);
        QCOMPARE(c.doc.records[0]->getInt(Field::Code, FIELD_TYPE12), 7);

        QCOMPARE(load(c.data, saved(c.data, true), c.data.viewState.docFolder), CDataFile::LOAD_OK);
        QVERIFY(c.data.isEmpty());
        QCOMPARE(c.doc.templateRecord->getString(Field::Country, FIELD_CATEGORY), "US");
    }

    void checkModeReadsOnlyTheHeadAndChangesNothing()
    {
        TestCollection c;
        c.addItem("Penny");
        const QByteArray file = saved(c.data);
        QCOMPARE(load(c.data, file.left(file.size() - 100), {}, true), CDataFile::LOAD_OK);
        QCOMPARE(load(c.data, file.left(150), {}, true), CDataFile::LOAD_ERROR);
        QCOMPARE(load(c.data, SampleFile().bytes(), {}, true), CDataFile::LOAD_ERROR); // two items
        QCOMPARE(saved(c.data), file);

        c.doc.icon = QImage();
        QCOMPARE(load(c.data, saved(c.data), {}, true), CDataFile::LOAD_ERROR);
        QVERIFY(!c.save());
    }

    void aFullDiskShowsInTheStream()
    {
        TestCollection c;
        FullDevice device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        QDataStream out(&device);
        c.data.save(out, c.data.viewState.docFolder, "Coins.kz");
        QCOMPARE(out.status(), QDataStream::WriteFailed);
    }

    void aTemplateHolderReadsTheHeaderAlone()
    {
        TestCollection c;
        CDataFile holder(&c.storage, &c.settings, true);
        QCOMPARE(load(holder, SampleFile().bytes(), {}), CDataFile::LOAD_OK);
        QCOMPARE(int(holder.doc.imagesForPreview), 3);
        QVERIFY(!holder.doc.icon.isNull() && holder.doc.docHeader.isEmpty());
        QCOMPARE(load(holder, SampleFile().bytes().left(100), {}), CDataFile::LOAD_ERROR);
        QCOMPARE(c.storage.imageFolder(), c.folder.filePath("Coins/"));
        QCOMPARE(c.storage.dataFile(), &c.data);
    }

    void readsTheHeadOfAFile()
    {
        TestCollection c(kStampsDocType);
        c.addItem("Penny Black");
        QVERIFY(c.save());
        sDBFileInfo info;
        QVERIFY(CDataFile::readFileHeader(c.path(), &info));
        QCOMPARE(QStringList({info.docName, info.cfuid, info.fileName}), QStringList({"Coins", c.doc.cfuid, c.path()}));
        QCOMPARE(QPoint(info.docType, info.itemCount), QPoint(kStampsDocType, 1));
        QVERIFY(info.modified.isValid());

        c.doc.icon = QImage();
        const QByteArray withoutIcon = saved(c.data);
        QVERIFY(CDataFile::readFileHeader({}, &info, c.writePictureFile("none.png", Qt::gray, {5, 5}), &withoutIcon));
        QCOMPARE(info.icon.size(), QSize(5, 5));

        for (const QByteArray& refused : {SampleFile{536}.bytes(), SampleFile().bytes().left(60), QByteArray()})
            QVERIFY(!CDataFile::readFileHeader(c.path(), &info, {}, &refused));
        QCOMPARE(info.docName, "Coins");
    }

    void namesItsFoldersSafely()
    {
        TestCollection c;
        c.doc.cfuid = "../..\\x";
        const QString path = c.folder.filePath("My.coins.kz");
        QVERIFY(c.data.saveFile(path));
        QCOMPARE(c.data.loadFile(path), CDataFile::LOAD_OK);
        QCOMPARE(c.doc.cfuid, "../..\\x");
        QCOMPARE(c.data.getCFileName(), "My.coins.kz");
        QCOMPARE(c.storage.imageFolder(), c.folder.filePath("My/"));
        QCOMPARE(c.storage.thumbFolder(), c.settings.getSettingsFolder() + "/BravikKZ/.._.._xMy.cch/");
        QVERIFY(QDir(c.storage.imageFolder()).exists() && QDir(c.storage.thumbFolder()).exists());
    }

    void keepsThePasswordOutOfTheLog()
    {
        static QStringList lines;
        QLoggingCategory::setFilterRules({});
        const auto previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines << line; });
        CDataFile data(nullptr, nullptr);
        const auto result = load(data, SampleFile().bytes());
        qInstallMessageHandler(previous);
        QCOMPARE(result, CDataFile::LOAD_OK);
        QVERIFY(lines.contains("password: "));
        QVERIFY(lines.filter("secret").isEmpty());
    }
};

KZ_TEST_MAIN(DataFileTest)
#include "DataFileTest.moc"
