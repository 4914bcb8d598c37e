#include "controller/OpenFileDlg.h"
#include "dialogs/StatusWidget.h"
#include "newcollection/NewFileDlg.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "support/shell/TestProgram.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLineEdit>

namespace {

const QString kStandard = "Generate standard Template";
const QString kExisting = "Use existing DB as Template";
constexpr int kJourneyTimeoutMs = 60'000;

DialogDriver::Step press(const QString& button)
{
    return [button](QWidget* dialog) { clickButton(dialog, button); };
}

void create(QWidget* dialog, const QString& fileName, const QString& name)
{
    const auto* wizard = dialog->findChild<CNewFileDlg*>();
    QVERIFY(wizard);
    wizard->typeCombo->setCurrentText("Stamps");
    wizard->fileNameEdit->setText(fileName);
    wizard->collectionNameEdit->setText(name);
    clickButton(dialog, "Create");
}

void createMine(QWidget* dialog)
{
    create(dialog, "mine", "My own");
}

void clickNew(const TestProgram& program, const DialogDriver& driver)
{
    program.click(program->dbNewButton);
    QTRY_VERIFY_WITH_TIMEOUT(driver.isDone(), kJourneyTimeoutMs);
}

} // namespace

class NewCollectionTest : public QObject
{
    Q_OBJECT

private slots:
    void builtInTypeOpensReadyAndIsListedAfterARestart()
    {
        const QTemporaryDir folder;
        putFile(folder.filePath("taken.kz"), {});
        TestProgram program;
        DialogDriver driver;
        driver.expect(press(kStandard)).expect(typeFileName(folder.path())).expect([](QWidget* wizard) {
            create(wizard, "my-coins", "My own");
            create(wizard, "mine", " ");
            create(wizard, "taken", "My own");
            createMine(wizard);
        });
        for (const char* complaint : {"Wrong database file name!", "Wrong collection name!", "already exists!"})
            driver.expect(answerBox("Ok", complaint));
        clickNew(program, driver);

        const QString path = folder.filePath("mine.kz/mine.kz");
        QCOMPARE(program->datafile->databasePath(), path);
        QVERIFY(program->doc->isStampsCollection());
        QVERIFY(!program->docView->modified && !program->busy());
        QVERIFY(program->addItemButton->isVisible() && program->leftSaveButton->isEnabled());
        QCOMPARE(program->stat->messages.value(0).text, "New document created");
        program.restart();
        QVERIFY(program->settings->knownDatabases.contains(path));
    }

    void existingDatabaseIsCopiedWithItemsAndPictures()
    {
        TestCollection coins;
        const int picture = coins.addPicture(coins.addFullItem("Penny")).number;
        QVERIFY(coins.save());
        const QByteArray original = contentOf(coins.path());
        putFile(coins.folder.filePath("notes.kz"), "Not a database, though long enough to have a head");

        const TestProgram program;
        DialogDriver driver;
        driver.expect([](QWidget* chooser) {
            clickButton(chooser, kExisting);
            clickButton(chooser, kExisting);
        });
        driver.expect(typeFileName(coins.folder.filePath("notes.kz"))).expect(answerBox("Ok", "Template load ERROR!"));
        driver.expect(typeFileName(coins.path())).expect(typeFileName(coins.folder.path())).expect(createMine);
        clickNew(program, driver);

        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        QCOMPARE(program->doc->docName, "My own");
        QVERIFY(program->doc->cfuid != coins.doc.cfuid);
        QCOMPARE(program->m_pStorage->imageFolder(), coins.folder.filePath("mine.kz/mine/"));
        QVERIFY(!program->m_pStorage->loadImage(picture).isNull());
        QCOMPARE(contentOf(coins.path()), original);
    }

    void failuresLeaveTheOpenCollectionAsItWas()
    {
        TestCollection coins;
        coins.addFullItem("Penny");
        QVERIFY(coins.save());
        const QString cutShort = coins.folder.filePath("cut.kz");
        putFile(cutShort, contentOf(coins.path()).chopped(200));
        const TestProgram program(coins.path());

        DialogDriver driver;
        driver.expect(press(kExisting)).expect(typeFileName(cutShort)).expect(answerBox("Ok", "Template load ERROR!"));
        program->slotCreatDBDialog();

        std::optional<FileSizeLimit> fullDisk;
        driver.expect(typeFileName(coins.folder.path())).expect([&](QWidget* wizard) {
            fullDisk.emplace(1000);
            createMine(wizard);
        });
        driver.expect([&](QWidget* box) {
            fullDisk.reset();
            answerBox("Ok", "Can't save DB!")(box);
        });
        program->OnNewDoc();

        QCOMPARE(program.rowTitles(), QStringList{"Penny"});
        QCOMPARE(program->settings->knownDatabases, QStringList{coins.path()});
        QVERIFY(!QFileInfo::exists(coins.folder.filePath("mine.kz")));
        QVERIFY(program->stat->messages.value(0).text != "New document created");
    }

    void closingTheChooserReturnsToTheManager()
    {
        const TestProgram program;
        DialogDriver driver;
        driver.expect(press(kExisting)).expect([](QWidget* fileDialog) { fileDialog->close(); });
        clickNew(program, driver);
        QTRY_VERIFY(program->dbManagerWin->isVisible() && program->dbNewButton->isVisible());
    }

    void localizedCaptionsAreSaved()
    {
        const QTemporaryDir folder;
        const TestProgram program;
        const TestLanguage german(QMap<QString, QString>{{"Title", "Titel"}});
        program->settings->language = "Deutsch";
        DialogDriver driver;
        driver.expect(press(kStandard)).expect(typeFileName(folder.path())).expect(createMine);
        driver.expect(answerBox("Yes", "Localize to Current Language ?"));
        clickNew(program, driver);

        CDataFile saved(nullptr, program->settings);
        QCOMPARE(saved.loadFile(folder.filePath("mine.kz/mine.kz")), CDataFile::LOAD_OK);
        QCOMPARE(saved.doc.docHeader.first().caption, "Titel");
        QCOMPARE(saved.doc.dbSettings.value("localized"), "true");
    }

    void samplesHavePicturesFormulasAndFiltersThatFindSomething_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("firstResult");
        QTest::newRow("stamps") << "Stamps.kz/Stamps.kz"
                                << "$5.00";
        QTest::newRow("books") << "Books.kz/Books.kz"
                               << "$47.00";
    }

    void samplesHavePicturesFormulasAndFiltersThatFindSomething()
    {
        QFETCH(QString, file);
        TestSettings settings;
        CStorage storage;
        CDataFile sample(&storage, &settings);
        QCOMPARE(sample.loadFile(settings.dataFolder + "samples/" + file), CDataFile::LOAD_OK);

        const auto& items = sample.doc.records;
        QCOMPARE(sample.doc.recordCount(), 25);
        for (const auto& item : items)
            QVERIFY(!storage.loadImage(item->getImageAt(0, 0).number).isNull());
        QTEST(sample.getFieldValueText(items[0].get(), sample.fieldIndexByType(FIELD_FORMULA), true), "firstResult");
        QVERIFY(!sample.doc.filters.isEmpty());
        for (const sFilter& filter : std::as_const(sample.doc.filters)) {
            const auto hits = std::count_if(items.begin(), items.end(), [&](const auto& item) {
                return sample.matchFilter(item.get(), &filter.conditions);
            });
            QVERIFY2(hits > 0 && hits < sample.doc.recordCount(), qPrintable(filter.name));
        }
    }
};

KZ_TEST_MAIN(NewCollectionTest)
#include "NewCollectionTest.moc"
