#include "backup/BackupManagerDlg.h"
#include "backup/CopyList.h"
#include "controller/FieldCalculatorDlg.h"
#include "database/text/CustomFiles.h"
#include "dialogs/StatusWidget.h"
#include "stats/ScriptDlg.h"
#include "stats/Stats.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/FastEdit.h"
#include "widgets/ScrollArea.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

using C = TestCollection;

namespace {

// Items "a", "b" and "c" at a price of 12.5 and a quantity of 4, with two pictures each.
struct Fixture : TestCollection {
    Fixture()
    {
        for (const char* title : {"a", "b", "c"}) {
            slinedata* item = addFullItem(title);
            addPicture(item);
            addPicture(item);
        }
        doc.gridSort = 1; // by title
        if (!save())
            qFatal("Cannot save the test collection");
    }
};

QString shownText(const TestProgram& program, int field)
{
    const QWidget* editor = program->edlg->content->editorOfField(field);
    return editor->isVisible() ? editor->property("text").toString() : QStringLiteral("(hidden)");
}

void calculateQuantity(const TestProgram& program, const QString& script, bool succeeds = true)
{
    DialogDriver driver;
    driver.expect(answerBox("Yes", "irreversible"));
    driver.expect([](QWidget* dialog) {
        clickButton(dialog, "Edit");
        qobject_cast<FieldCalculatorDlg*>(dialog)->destinationCombo->setCurrentText("Quantity");
        clickButton(dialog, "Apply");
    });
    driver.expect([&](QWidget* dialog) {
        qobject_cast<CScriptDlgWin*>(dialog)->mainWidget->scriptEdit->setPlainText(script);
        clickButton(dialog, "Ok");
    });
    driver.expect(answerBox("Ok", succeeds ? "Recalculation completed" : "No item was changed"));
    program.click(program->tab->m_pCalculateButton);
}

// Drags the handle before pane `index` to `position` in `splitter`, with the events the mouse sends.
void dragHandle(const QSplitter& splitter, int index, int position)
{
    QSplitterHandle* handle = splitter.handle(index);
    const QPoint grip = handle->rect().center();
    const QPoint from = handle->mapToGlobal(grip);
    const QPoint to = splitter.mapToGlobal(QPoint(position + grip.x(), handle->y() + grip.y()));
    QMouseEvent press(QEvent::MouseButtonPress, grip, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    QTest::qWait(50);
}

} // namespace

class ToolCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void fastEditFollowsTheRowAndLosesNothing()
    {
        Fixture coins;
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        const CEntryDlg& form = *program->edlg->content;
        typeInto(form, C::Title, "a2");
        program.clickRow(1);
        QCOMPARE(program.rowTitles(), QStringList({"a2", "b", "c"}));
        QCOMPARE(shownText(program, C::Title), "b");

        // The Save button takes no focus from the editor.
        typeInto(form, C::Title, "b2");
        program.click(program->leftSaveButton);
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordAt(1)->getString(C::Title, FIELD_STRING), "b2");
        QVERIFY(program->busy());

        typeInto(form, C::Title, "b3");
        program.click(program->tab->m_pDetailsButton);
        QCOMPARE(program.rowTitles(), QStringList({"a2", "b3", "c"}));
        QVERIFY(!program->busy());
    }

    // Fast edit writes as the user goes, and a click on another row cannot be taken back.
    void fastEditTellsOfANumberThatItCannotStore()
    {
        Fixture coins;
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        typeInto(*program->edlg->content, C::Price, "1,2,3x");
        DialogDriver driver;
        driver.expect(answerBox("Ok", "This is not stored"));
        program.clickRow(1);
        QVERIFY(driver.isDone());
        QCOMPARE(program.rowTitles(), QStringList({"a", "b", "c"}));
        QCOMPARE(program->datafile->doc.recordAt(0)->getDouble(C::Price, FIELD_NUMBER), 12.5);
    }

    // The panel is scrolled by the wheel where the pointer happens to be, and nothing is stored without a word.
    void fastEditTakesNoValueFromAWheelThatScrolls_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("category") << int(C::Country);
        QTest::newRow("fixed category") << int(C::Condition);
        QTest::newRow("date") << int(C::Date);
        QTest::newRow("time") << int(C::Time);
        QTest::newRow("rating") << int(C::Rating);
    }
    void fastEditTakesNoValueFromAWheelThatScrolls()
    {
        QFETCH(int, field);
        Fixture coins;
        TestProgram program(coins.path());
        program.window().showNormal();
        program.window().resize(1366, 600); // the form is taller than its panel
        program.click(program->tab->m_pEditButton);
        const CEntryDlg& form = *program->edlg->content;
        ScrollArea* area = program->itemPreview->fastEditArea;
        const QScrollBar* panel = area->verticalScrollBar();
        QTRY_VERIFY(program->itemPreview->fastEdit->isVisible());
        QTRY_VERIFY(panel->maximum() > 0);
        typeInto(form, C::Title, "a"); // where the user has been typing
        const QStringList stored = storedValues(*program->datafile->doc.recordAt(0));

        QWidget* editor = form.editorOfField(field);
        area->ensureWidgetVisible(editor);
        const int before = panel->value();
        const bool down = before < panel->maximum(); // towards the side that has more to show
        turnWheel(editor, down ? -5 : 5);
        QVERIFY(down ? panel->value() > before : panel->value() < before);
        program.clickRow(1); // which stores what the form holds
        QCOMPARE(storedValues(*program->datafile->doc.recordAt(0)), stored);
    }

    // Beside the grid as in its own window, a chord with Ctrl or Alt does not choose the value that has the focus
    // without the user's choice, and a key that works on the value does.
    void fastEditLetsOnlyAKeyThatWorksOnAValueChooseIt_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("category") << int(C::Country);
        QTest::newRow("time") << int(C::Time);
    }
    void fastEditLetsOnlyAKeyThatWorksOnAValueChooseIt()
    {
        QFETCH(int, field);
        Fixture coins;
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        const CEntryDlg& form = *program->edlg->content;
        QWidget* editor = form.editorOfField(field);
        QTRY_VERIFY(editor->isVisible());
        const auto shown = [editor] {
            const auto* list = qobject_cast<const QComboBox*>(editor);
            return list ? list->currentText() : qobject_cast<const QAbstractSpinBox*>(editor)->text();
        };
        for (const ChordCase& chord : chordCases()) {
            program->itemPreview->fastEditArea->ensureWidgetVisible(editor); // the wheel may have scrolled it away
            form.editorOfField(C::Title)->setFocus(); // the focus goes elsewhere, and the program brings it back
            editor->setFocus();
            bool changed = false;
            holdChord(&program.window(), chord.chord, [&] { changed = wheelChanges(editor, shown); });
            QVERIFY2(changed == chord.choosesControl, chord.name);
            QVERIFY2(editor->hasFocus() && program->itemPreview->fastEdit->isVisible(), chord.name);
        }
    }

    // Chosen with the wheel, or in any other way, a value stays on offer after its last item has moved on.
    void fastEditKeepsOfferingACategoryNoItemHasAnyMore()
    {
        Fixture coins;
        coins.doc.recordAt(0)->setString(C::Country, "Wales", FIELD_CATEGORY);
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        const CEntryDlg& form = *program->edlg->content;
        auto* country = qobject_cast<QComboBox*>(form.editorOfField(C::Country));
        QTRY_VERIFY(country->isVisible());
        QCOMPARE(country->currentText(), "Wales");

        program->itemPreview->fastEditArea->ensureWidgetVisible(country);
        country->setFocus(Qt::TabFocusReason);
        turnWheel(country, 1); // the entry before, in code-unit order
        QCOMPARE(country->currentText(), "US");
        program.clickRow(1);
        QCOMPARE(program->datafile->doc.recordAt(0)->getString(C::Country, FIELD_CATEGORY), "US");
        for (const char* value : {"France", "UK", "US", "Wales"})
            QVERIFY2(country->findText(value) >= 0, value);

        program.clickRow(0);
        typeInto(form, C::Country, "Scotland");
        program.clickRow(1);
        program.clickRow(0);
        typeInto(form, C::Country, "UK");
        program.clickRow(1);
        QVERIFY(country->findText("Scotland") >= 0);
        QCOMPARE(program->datafile->doc.docHeader.at(C::Country).values,
                 QStringList({"UK", "US", "France", "Wales", "Scotland"}));
    }

    void fastEditKeepsTheStaticIds()
    {
        Fixture coins;
        const QVector<quint64> ids{1001, 1002, 1003};
        for (int i = 0; i < ids.size(); ++i)
            coins.doc.recordAt(i)->staticId = ids[i];
        QVERIFY(coins.save());

        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        typeInto(*program->edlg->content, C::Title, "a2");
        program.clickRow(1);
        program.click(program->tab->m_pDetailsButton);
        program.click(program->leftSaveButton);
        QVERIFY(coins.reopen());
        QCOMPARE(coins.doc.recordAt(0)->getString(C::Title, FIELD_STRING), "a2");
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(coins.doc.recordAt(i)->staticId, ids[i]);
    }

    void fastEditShowsTheWholeFormBesideTheListAndTree_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("Normal, 1366 wide") << 1.0 << 1366;
        // About 1200 wide. At Big the form is wider than what 1920 leaves beside the list, and scrolls sideways.
        QTest::newRow("Large, 1920 wide") << 1.5 << 1920;
    }
    void fastEditShowsTheWholeFormBesideTheListAndTree()
    {
        QFETCH(double, textScale);
        QFETCH(int, windowWidth);
        Fixture coins;
        TestProgram program(coins.path(), [textScale](CAppSettings& settings) { settings.textScale = textScale; });
        program.window().showNormal();
        program.window().resize(windowWidth, 740);
        program->selectPaneLayout(0); // tree, list and preview side by side
        QTest::qWait(50);
        const QList<int> panes = program->mainSplitter->sizes() + program->viewSplitter->sizes();

        program.click(program->tab->m_pEditButton);
        const QScrollBar* sideways = program->itemPreview->fastEditArea->horizontalScrollBar();
        QTRY_VERIFY(program->itemPreview->fastEdit->isVisible());
        QCOMPARE(sideways->maximum(), 0);
        QVERIFY(program->listWidget->width() > 0);
        const int tree = program->mainSplitter->sizes().first();
        QVERIFY2(tree == 0 || tree == panes.first(), "a narrower tree would cut its names");

        program.click(program->tab->m_pDetailsButton);
        QCOMPARE(program->mainSplitter->sizes() + program->viewSplitter->sizes(), panes);
    }

    void fastEditStaysWholeWhenTheTreeOpensOrTheWindowNarrows()
    {
        Fixture coins;
        TestProgram program(coins.path(), [](CAppSettings& settings) { settings.textScale = 1.5; });
        program.window().showNormal();
        program.window().resize(1920, 740);
        program->selectPaneLayout(0); // tree, list and preview side by side
        program.click(program->tab->m_pEditButton);
        const QScrollBar* sideways = program->itemPreview->fastEditArea->horizontalScrollBar();
        QTRY_VERIFY(program->itemPreview->fastEdit->isVisible());
        QCOMPARE(sideways->maximum(), 0);

        const int treeWidth = 200;
        dragHandle(*program->mainSplitter, 1, treeWidth);
        QCOMPARE(program->mainSplitter->sizes().first(), treeWidth); // what the user asked for stays
        QCOMPARE(sideways->maximum(), 0);
        QVERIFY(program->listWidget->width() > 0);
        dragHandle(*program->mainSplitter, 1, 700); // more than fits: the handle stops where the form would be cut
        QCOMPARE(sideways->maximum(), 0);
        QVERIFY(program->mainSplitter->sizes().first() >= treeWidth);
        QVERIFY(program->listWidget->width() >= 240);

        program.window().resize(1700, 740);
        QTest::qWait(50);
        QCOMPARE(sideways->maximum(), 0);
        QVERIFY(program->listWidget->width() > 0);
    }

    void fastEditComesBackAfterCommands()
    {
        Fixture coins;
        TestProgram program(coins.path());
        program.click(program->tab->m_pEditButton);
        typeInto(*program->edlg->content, C::Price, "3");
        calculateQuantity(program, "f_price * 2");
        QCOMPARE(shownText(program, C::Quantity), "6");

        DialogDriver driver;
        driver.expect(inEntryForm([](CEntryDlg& form) { clickButton(&form, "Cancel"); }));
        program.click(program->addItemButton);
        QCOMPARE(shownText(program, C::Title), "a");
        QVERIFY(program->itemPreview->isAncestorOf(program->edlg->content));

        program->OnApplyStyle(1);
        QCOMPARE(shownText(program, C::Title), "a");

        driver.expect(answerBox("Yes"));
        program->itemActions.remove->trigger();
        QCOMPARE(shownText(program, C::Title), "b");
        QCOMPARE(shownText(program, C::Quantity), "25");

        program.clickRow(1);
        driver.expect([](QWidget* dialog) { clickButton(dialog, "Done"); });
        program.click(program->tab->m_pFilterButton);
        QCOMPARE(shownText(program, C::Title), "c");
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("quantity");
        QTest::newRow("result reaches dependent formulas") << "f_quantity + 6" << 10;
        QTest::newRow("syntax error changes no item") << "f_quantity +* 2" << 4;
        QTest::newRow("unknown variable changes no item") << "f_nothing" << 4;
        QTest::newRow("error beside a text field changes no item") << "f_title.nothing()" << 4;
        QTest::newRow("empty script changes no item") << "" << 4;
    }

    void calculate()
    {
        QFETCH(QString, script);
        QFETCH(int, quantity);
        Fixture coins;
        TestProgram program(coins.path());
        calculateQuantity(program, script, quantity != 4);
        for (const auto& item : program->doc->records) {
            QCOMPARE(item->getInt(C::Quantity, FIELD_INTEGER), quantity);
            QCOMPARE(item->getDouble(C::Total, FIELD_FORMULA), 12.5 * quantity);
        }
        QVERIFY(program->docView->modified);
    }

    void replaceRefillsTheGrid()
    {
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect(answerBox("Yes", "irreversible"));
        driver.expect([](QWidget* dialog) {
            dialog->findChild<CheckBoxCEListWidget*>()->setAllChecked(true, false);
            const auto edits = dialog->findChildren<QLineEdit*>();
            edits[0]->setText("a");
            edits[1]->setText("z");
            clickButton(dialog, "Done");
        });
        driver.expect(answerBox("Ok", "Replaced"));
        program.click(program->tab->m_pReplaceButton);
        QCOMPARE(program.rowTitles(), QStringList({"b", "c", "z"}));
    }

    void defaultValuesFillNewItems()
    {
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect(inEntryForm([](CEntryDlg& form) {
            typeInto(form, C::Title, "fresh");
            clickButton(&form, "Ok");
        }));
        program.click(program->tab->m_pDefaultValuesButton);
        driver.expect(inEntryForm([](CEntryDlg& form) { clickButton(&form, "Ok"); }));
        program.click(program->addItemButton);
        QCOMPARE(program.rowTitles(), QStringList({"a", "b", "c", "fresh"}));
    }

    void trashSparesWhatTheSavedFileNeeds()
    {
        Fixture coins;
        TestProgram program(coins.path());
        const QDir pictures(coins.storage.imageFolder(), "img*.jpg");
        DialogDriver driver;
        driver.expect(answerBox("Yes")).expect(answerBox("Ok", "There are no images in Trash."));
        program->itemActions.remove->trigger();
        program.click(program->tab->m_pTrashButton);

        program.click(program->leftSaveButton);
        driver.expect(answerBox("Yes", "You have 2 images in Trash"));
        program.click(program->tab->m_pTrashButton);
        QCOMPARE(pictures.entryList().size(), 4);
        QVERIFY(QFile::exists(coins.storage.getImagePath(coins.doc.recordAt(1)->getImageAt(C::Images, 0).number)));
    }

    // With nothing in it, the Trash asks nothing.
    void trashSaysHowManyPicturesItHolds_data()
    {
        QTest::addColumn<int>("strays");
        QTest::addColumn<QString>("told");
        QTest::newRow("none") << 0 << "There are no images in Trash.";
        QTest::newRow("one") << 1 << "You have 1 image in Trash\r\nWould you like to delete it?";
        QTest::newRow("two") << 2 << "You have 2 images in Trash\r\nWould you like to delete them?";
    }
    void trashSaysHowManyPicturesItHolds()
    {
        QFETCH(int, strays);
        QFETCH(QString, told);
        Fixture coins;
        TestProgram program(coins.path());
        for (int stray = 0; stray < strays; ++stray)
            coins.writePictureFile(QString("Coins/img000000f%1.jpg").arg(stray));
        DialogDriver driver;
        driver.expect([told](QWidget* box) {
            QCOMPARE(boxText(box), told);
            clickButton(box, told.contains('?') ? "No" : "Ok");
        });
        program.click(program->tab->m_pTrashButton);
        QVERIFY(driver.isDone());
        QCOMPARE(QDir(coins.storage.imageFolder(), "img000000f*.jpg").count(), uint(strays));
    }

    // A file in the way of the folder, say.
    void aFilesFolderThatCannotBeMadeIsNamed()
    {
        Fixture coins;
        TestProgram program(coins.path());
        const QString folder = QDir::cleanPath(customFilesFolder(coins.data));
        putFile(folder, "in the way");
        DialogDriver driver;
        driver.expect(answerBox("Ok", folder + " could not be written."));
        program.click(program->tab->m_pUserFilesButton);
        QVERIFY(driver.isDone());
    }

    void passwordIsCheckedAndSavedAtOnce()
    {
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect(fillBox({"", "one", "one"}));
        driver.expect([&driver](QWidget* box) {
            driver.expect(answerBox("Ok", "didn't match confirmation!")).expect(answerBox("Ok", "Wrong old password!"));
            fillBox({"bad", "two", "too"})(box);
            fillBox({"bad", "two", "two"})(box);
            clickButton(box, "Cancel");
        });
        for (int attempt = 0; attempt < 2; ++attempt)
            program.click(program->tab->m_pPasswordButton);

        QVERIFY(coins.reopen());
        QVERIFY(coins.data.checkPassword("one") && !coins.data.checkPassword("two"));

        // An empty new password takes the password away, so that opening asks nothing.
        driver.expect(fillBox({"one", "", ""}));
        program.click(program->tab->m_pPasswordButton);
        QVERIFY(coins.reopen());
        QVERIFY(coins.data.checkPassword({}));
    }

    void backupIsReportedAndRestored()
    {
        Fixture coins;
        const QTemporaryDir backups;
        TestProgram program(coins.path(),
                            [&](CAppSettings& settings) { settings.backupFolder = backups.path() + '/'; });
        DialogDriver driver;
        driver.expect(typeFileName(coins.storage.imageFolder())).expect(answerBox("Ok"));
        program.click(program->tab->m_pBackupButton);
        QCOMPARE(program->stat->messages.value(0).text, "No backup of Coins written");
        driver.expect(typeFileName(backups.path()));
        program.click(program->tab->m_pBackupButton);
        QVERIFY(
            program->stat->messages.value(0).text.startsWith("Backup of Coins written: " + backups.path() + "/Coins"));

        driver.expect(answerBox("Yes"));
        program->itemActions.remove->trigger();
        driver.expect(answerBox("Yes", "All unsaved data will be lost!"));
        driver.expect([](QWidget* dialog) {
            qobject_cast<CBackupManagerDlgWin*>(dialog)->mainWidget->backupList->setCurrentRow(0);
            clickButton(dialog, "Restore");
        });
        driver.expect(answerBox("Yes")).expect(answerBox("Ok", "It holds 3 items and has no password."));
        program.click(program->tab->m_pBackupManagerButton);
        QCOMPARE(program.rowTitles(), QStringList({"a", "b", "c"}));
    }

    void aBackupOfUnsavedChangesAsksToSaveThemFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("backedUp"); // items, or none when no backup is made
        QTest::newRow("saved, they are in the backup") << "Yes" << 2;
        QTest::newRow("not saved, the backup holds the last save") << "No" << 3;
        QTest::newRow("closed unanswered, no backup") << "Close" << 0;
    }

    void aBackupOfUnsavedChangesAsksToSaveThemFirst()
    {
        QFETCH(QString, answer);
        QFETCH(int, backedUp);
        Fixture coins;
        const QTemporaryDir backups;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect(answerBox("Yes"));
        program->itemActions.remove->trigger();

        if (answer == "Close")
            driver.expect([](QWidget* box) { box->close(); });
        else
            driver.expect(answerBox(answer, "The backup holds the collection as it was last saved."))
                .expect(typeFileName(backups.path()));
        program.click(program->tab->m_pBackupButton);
        QVERIFY(driver.isDone());
        const QStringList written = QDir(backups.path()).entryList({"Coins_*.kz0"}, QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(written.size(), backedUp == 0 ? 0 : 1);
        if (backedUp == 0)
            return;
        QVERIFY(program->stat->messages.value(0).text.startsWith("Backup of Coins written: "));
        const QString copy = QDir(backups.filePath(written.first())).entryInfoList({"*.kz"}).value(0).filePath();
        sDBFileInfo head;
        QVERIFY(CDataFile::readFileHeader(copy, &head));
        QCOMPARE(head.itemCount, backedUp);
    }

    // The copy of the items is kept, and told as it is: once, the same in the box and on the status line.
    void aBackupWithoutItsPicturesIsToldAsWritten()
    {
        Fixture coins;
        constexpr int kBigPicture = 256 * 1024;
        putFile(coins.storage.imageFolder() + "big.png", QByteArray(kBigPicture, 'x'));
        const QTemporaryDir backups;
        TestProgram program(coins.path());
        QVERIFY(QFileInfo(coins.path()).size() < kBigPicture / 2);
        DialogDriver driver;
        driver.expect(typeFileName(backups.path()))
            .expect(answerBox("Ok", "The items were backed up to " + backups.path() + "/Coins_"));
        {
            const FileSizeLimit limit(kBigPicture / 2);
            program.click(program->tab->m_pBackupButton);
        }
        QVERIFY(driver.isDone());
        const QString told = program->stat->messages.value(0).text;
        QVERIFY2(told.startsWith("Backup of Coins written without its pictures: " + backups.path() + "/Coins_"),
                 qPrintable(told));
    }

    void statisticsCoverTheChosenItems()
    {
        Fixture coins;
        TestProgram program(coins.path());
        program.clickRow(2, Qt::ControlModifier);
        program.chooseFromItemMenu(program->itemActions.statisticsOfSelected);
        QCOMPARE(program->itemPreview->stats->subset, QList({0, 2}));
    }
};

KZ_TEST_MAIN(ToolCommandsTest)
#include "ToolCommandsTest.moc"
