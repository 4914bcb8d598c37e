#include "controller/StoredViewState.h"
#include "structure/DBStructureDlg.h"
#include "structure/TmplEditor.h"
#include "support/FileSizeLimit.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/SampleFile.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/SmallDisk.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QImageReader>
#include <QLineEdit>
#include <QTest>

using C = TestCollection;

namespace {

QSet<quint64> staticIdsOf(const sDocument& doc)
{
    QSet<quint64> ids;
    for (const auto& record : doc.records)
        ids.insert(record->staticId);
    return ids.subtract({0});
}

} // namespace

class StructureCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void droppedPicturesBecomeItems()
    {
        TestCollection coins;
        std::swap(coins.doc.docHeader[0], coins.doc.docHeader[C::Title]);
        std::swap(coins.doc.templateRecord->values[0], coins.doc.templateRecord->values[C::Title]);
        coins.doc.titleFieldIndex = 0;
        coins.doc.templateRecord->setNumber(C::Price, 2.5);
        coins.doc.templateRecord->setInt(C::Quantity, 4, FIELD_INTEGER);
        QVERIFY(coins.save());
        putFile(coins.folder.filePath("x.jpg"), "no picture");
        QStringList files{coins.writePictureFile("a.b.jpg"), coins.folder.filePath("x.jpg")};
        constexpr int kItems = 60; // more than one batch of thumbnails
        for (int i = 1; i < kItems; ++i)
            files.append(coins.writePictureFile(QString("c%1.png").arg(i)));

        const TestProgram program(coins.path());
        emit program->listWidget->pleaseCrateItemsFromImages(files);

        QCOMPARE(program->listWidget->dataGrid->rowCount(), kItems);
        QVERIFY(program->docView->modified);
        QCOMPARE(staticIdsOf(*program->doc).size(), kItems);
        QCOMPARE(program->doc->recordAt(0)->getString(0, FIELD_STRING), "a");
        QCOMPARE(program->doc->recordAt(1)->getString(0, FIELD_STRING), "c1");
        QCOMPARE(program->doc->recordAt(1)->getDouble(C::Total, FIELD_FORMULA), 10.0);
        for (const auto& record : program->doc->records)
            QVERIFY(QFile::exists(program->m_pStorage->getThumbnailPath(record->getImageAt(C::Images, 0).number)));
    }

    void picturesThatFindNoRoomSayWhyAndMakeNoItems()
    {
        TestCollection coins;
        QVERIFY(coins.save());
        const QStringList files{coins.writePictureFile("a.png"), coins.writePictureFile("b.png")};
        const TestProgram program(coins.path());
        const SmallDisk disk(4 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        QFile filler(disk.path() + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        filler.write(QByteArray(64 * 1024, 'x')); // as much as fits
        filler.close();
        program->m_pStorage->setImageFolder(disk.path() + "/Coins/");

        DialogDriver driver;
        driver.expect(
            answerBox("Ok", "The picture " + files[0] + " was not added.\nThere is not enough free space on the disk"));
        emit program->listWidget->pleaseCrateItemsFromImages(files);
        QVERIFY(driver.isDone());
        QCOMPARE(program->doc->recordCount(), 0);
        QVERIFY(!program->docView->modified);
    }

    void openingGivesTheMissingStaticIds()
    {
        TestCollection coins;
        coins.addItem("a");
        coins.addItem("b")->staticId = 7;
        coins.addItem("c");
        QVERIFY(coins.save());
        const TestProgram program(coins.path());

        QCOMPARE(staticIdsOf(*program->doc).size(), 3);
        QCOMPARE(program->doc->recordAt(1)->staticId, quint64(7));
    }

    void anOldFileOpensUnmodified()
    {
        const QTemporaryDir folder;
        putFile(folder.filePath("old.kz"), SampleFile{530}.bytes());
        const TestProgram program;
        program->datafile->setCFileName("old.kz");
        program->datafile->setCFilePath(folder.path());
        program->OnOpenDoc(true); // asks for no password

        QVERIFY(program->datafile->needsUpgrade());
        QCOMPARE(program->doc->recordCount(), 2);
        QVERIFY(!program->docView->modified);
    }

    void settingsReachTheThumbnailsAndTheGrid()
    {
        TestCollection coins;
        coins.doc.previewQuality = 1;
        coins.data.applyPictureOptions();
        const int picture = coins.addPicture(coins.addFullItem("Penny"), Qt::red, {2000, 1000}).number;
        QVERIFY(coins.save());
        const TestProgram program(coins.path());
        const auto thumbnailWidth = [&] {
            return QImageReader(program->m_pStorage->getThumbnailPath(picture)).size().width();
        };
        const auto changeAndPress = [&](const QString& button) {
            DialogDriver driver;
            driver.expect([&](QWidget* window) {
                const auto* dialog = window->findChild<CDBStructureDlg*>();
                QCOMPARE(dialog->titleFieldBox->currentData().toInt(), int(C::Title));
                dialog->titleFieldBox->setCurrentIndex(dialog->titleFieldBox->findData(int(C::Country)));
                dialog->previewQualityBox->setCurrentText("High");
                clickButton(window, "Next");
                const int row = dialog->fieldTable->findItems("price", Qt::MatchCaseSensitive).first()->row();
                dialog->fieldTable->item(row, CDBStructureDlg::NameColumn)->setText("Cost");
                clickButton(window, button);
            });
            program.click(program->tab->m_pDbSettingsButton);
        };

        changeAndPress("Cancel");
        QVERIFY(!program->docView->modified);
        QCOMPARE(thumbnailWidth(), 256);

        changeAndPress("Finish");
        QVERIFY(program->docView->modified);
        QCOMPARE(thumbnailWidth(), 512);
        QCOMPARE(program->m_pStorage->settings.titleFieldIndex, int(C::Country));
        const QAbstractItemModel* grid = program->listWidget->dataGrid->model();
        QStringList headers;
        for (int column = 0; column < grid->columnCount(); ++column)
            headers.append(grid->headerData(column, Qt::Horizontal).toString());
        QVERIFY(headers.contains("Cost"));
    }

    void editingTheTemplateKeepsTheWorkAndTheView_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("saved and read again") << false;
        QTest::newRow("a failed save reads nothing") << true;
    }

    void editingTheTemplateKeepsTheWorkAndTheView()
    {
        QFETCH(bool, diskFull);
        TestCollection coins;
        for (const char* title : {"a", "b", "c"})
            coins.addFullItem(title)->setNumber(C::Price, -coins.doc.recordCount());
        coins.doc.recordAt(1)->setCategory(C::Country, "US");
        coins.doc.gridSort = gridColumnOf(coins.data.viewState, "price");
        coins.doc.categoryFilterOn = coins.doc.docHeader[C::Country].catFilter = true;
        coins.doc.docHeader[C::Country].catSelection = QStringList{"UK"};
        storeTagFilter(coins.doc);
        sFormulaElement search;
        search.field = C::Country;
        storeQuickSearch(coins.doc, search);
        QVERIFY(coins.save());
        const TestProgram program(coins.path());
        program->doc->recordAt(0)->setText(C::Title, "a, unsaved", FIELD_STRING);

        std::optional<FileSizeLimit> limit;
        DialogDriver driver;
        driver.expect(answerBox("No", "Do You want to change template?"));
        program.click(program->tab->m_pEditTemplateButton);
        driver.expect(answerBox("Yes")).expect([&](QWidget* window) {
            auto* editor = window->findChild<CTmplEditor*>();
            editor->fields.remove(C::Notes);
            editor->refreshLists();
            clickButton(window, "Ok");
            if (diskFull)
                limit.emplace(1000);
        });
        driver.expect(answerBox("Yes", "APPLY"));
        if (diskFull) {
            driver.expect([&](QWidget* box) {
                limit.reset();
                answerBox("Ok", "Can't save DB!")(box);
            });
        }
        program.click(program->tab->m_pEditTemplateButton);

        QCOMPARE(program->docView->modified, diskFull);
        QCOMPARE(program->datafile->fieldIndexByKey("notes"), -1);
        QCOMPARE(program.rowTitles(), QStringList({"c", "a, unsaved"}));
        QCOMPARE(program->doc->fieldKey(program->fastSearchParam.field), "country");
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.fieldCount(), C::FieldCount - (diskFull ? 0 : 1));
    }

    void onlyStoredPicturesAreOpened()
    {
        TestCollection coins;
        const QString stored = coins.storage.getImagePath(coins.addPicture(coins.addItem("Penny")).number);
        QVERIFY(coins.save());
        const QString folder = coins.storage.imageFolder();
        const QString outside = coins.folder.filePath(QFileInfo(stored).fileName());
        QVERIFY(QFile::copy(stored, outside));
        QVERIFY(QFile::link(outside, coins.storage.getImagePath(77)));
        putFile(folder + "run.sh", "exit");
        DialogDriver driver;
        driver.expect(answerBox("Use as its own", "is a link out of its picture folder"));
        const TestProgram program(coins.path());

        const OpenedFiles opened;
        for (const QString& path : {stored, outside, folder + "../" + QFileInfo(stored).fileName(), folder + "run.sh",
                                    coins.storage.getImagePath(77), coins.storage.getImagePath(78), folder}) {
            for (const char* scheme : {"data://", "file://"})
                emit program->itemPreview->imageClicked({}, scheme + path);
        }
        QTRY_COMPARE(opened.paths(), QStringList({stored, stored}));
    }

private:
};

KZ_TEST_MAIN(StructureCommandsTest)
#include "StructureCommandsTest.moc"
