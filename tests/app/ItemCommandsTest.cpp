#include "controller/CategoryList.h"
#include "dialogs/StatusWidget.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/FormulaDlg.h"
#include "editing/fields/FormulaWidget.h"
#include "editing/fields/SLManager.h"
#include "platform/CollectionLock.h"
#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <sys/stat.h>

using C = TestCollection;

namespace {

// Items "a" to "d", no two of which agree in any field. Books, so that every type has its editor.
struct Fixture : TestCollection {
    Fixture() : TestCollection(kBooksDocType)
    {
        doc.docHeader[addField(FIELD_STRING, "hidden")].page = 0;
        for (int i = 0; i < 4; ++i) {
            const QString name = QChar('a' + i);
            slinedata* item = addItem(name);
            item->setInt(Icon, storage.storeImage(plainImage(Qt::green)).number, FIELD_ICON);
            addPicture(item);
            item->setText(Notes, "note " + name, FIELD_TEXT);
            item->setNumber(Price, 1.25 + i);
            item->setInt(Quantity, 10 + i, FIELD_INTEGER);
            item->setDate(Date, packDate(1990 + i, 3, 7));
            item->setCategory(Country, "land " + name);
            item->setFixedCategory(Condition, "state " + name);
            item->setTags(Tags, {i});
            item->setRating(Rating, 2 + i);
            item->setAuthors(Authors, {"Author " + name});
            item->setFormulaScript(Total, QString("f_price + %1").arg(i));
            item->setLocation(Place, 1 + i, 2 + i);
            item->setTime(Time, packTime(1 + i, 2, 3));
            item->setInt(Code, i, FIELD_TYPE12);
            item->setText(FieldCount, "hidden " + name, FIELD_STRING);
        }
        doc.gridSort = 1; // by title
        if (!save())
            qFatal("Cannot save the test collection");
    }
};

void pressOk(CEntryDlg& form)
{
    clickButton(&form, "Ok");
}

void changeField(CEntryDlg& form, int field)
{
    QWidget* editor = form.editorOfField(field);
    switch (field) {
    case C::Date:
    case C::Time:
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Up);
        break;
    case C::Condition:
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Down);
        break;
    case C::Tags:
        clickTag(form, field, 1);
        break;
    case C::Rating: // what is shown already
        clickStars(form, field, 1);
        break;
    case C::Authors:
        QTest::keyClicks(static_cast<CSLManager*>(editor)->entry, "Doe, John");
        static_cast<CSLManager*>(editor)->OnAdd();
        break;
    case C::Total: {
        DialogDriver driver;
        driver.expect([](QWidget* dialog) {
            auto* formula = dialog->findChild<CFormulaDlg*>();
            formula->formulaEdit->setPlainText("42");
            formula->OnOk();
        });
        QTest::mouseClick(static_cast<CFormulaWidget*>(editor)->editButton(), Qt::LeftButton);
        break;
    }
    default:
        typeInto(form, field, "42");
    }
}

int selectedRow(const TestProgram& program)
{
    const CDataGridView* grid = program->listWidget->dataGrid;
    const QVector<int> selected = grid->recordsInDisplayOrder(RowScope::Selected);
    return selected.size() == 1 ? grid->rowOfRecord(selected.first()) : -1;
}

} // namespace

class ItemCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // One field after the other, so each run also proves that all the remaining ones are left alone.
    void massEditChangesOnlyWhatTheUserChanged()
    {
        const QList<QPair<int, QString>> changes = {
            {C::Notes, "42"},    {C::Price, "42"},
            {C::Quantity, "42"}, {C::Date, QString::number(packDate(2000, 2, 1))},
            {C::Country, "42"},  {C::Condition, "Mint"},
            {C::Tags, "(1)"},    {C::Rating, "1"},
            {C::Total, "42"},    {C::Authors, "Doe, John"},
            {C::Place, "42 0"},  {C::Time, QString::number(packTime(1, 0, 0))},
            {C::Title, "42"},
        };
        Fixture f;
        TestProgram program(f.path());
        QList<QStringList> expected;
        for (const auto& item : program->doc->records)
            expected << storedValues(*item);

        for (const auto& change : changes) {
            program.clickRow(0);
            program.clickRow(2, Qt::ShiftModifier);
            DialogDriver driver;
            driver.expect(inEntryForm([&](CEntryDlg& form) {
                QVERIFY(!form.applyButton->isVisible() && !form.nextButton->isVisible());
                QVERIFY(form.tabList->isRowHidden(1) && !form.editorOfField(C::Images)->isEnabled());
                for (int step = 0; step < 2 * C::FieldCount; ++step)
                    QTest::keyClick(form.window()->focusWidget(), Qt::Key_Tab);
                changeField(form, change.first);
                pressOk(form);
            }));
            program.chooseFromItemMenu(program->itemActions.editSelected);

            int changed = 0;
            for (int item = 0; item < expected.size(); ++item) {
                if (item < 3 && expected[item][change.first] != change.second) {
                    expected[item][change.first] = change.second;
                    ++changed;
                }
                QCOMPARE(storedValues(*program->doc->recordAt(item)), expected[item]);
            }
            QCOMPARE(program->stat->messages.value(0).text,
                     changed == 1 ? QString("1 item changed") : QString("%1 items changed").arg(changed));
        }
        QCOMPARE(program->doc->recordAt(1)->getDouble(C::Total, FIELD_FORMULA), 42.0);
    }

    void controlClickTakesAMassChangeBack()
    {
        Fixture f;
        for (const auto& item : f.doc.records)
            item->setNumber(C::Price, 7.5);
        QVERIFY(f.save());
        TestProgram program(f.path());
        program.pressKey(Qt::Key_A, Qt::ControlModifier);
        DialogDriver driver;
        driver.expect(inEntryForm([](CEntryDlg& form) {
            QCOMPARE(static_cast<QLineEdit*>(form.editorOfField(C::Price))->text(), "7.5");
            QWidget* title = form.editorOfField(C::Title);
            typeInto(form, C::Title, "all the same");
            QTest::keyPress(title, Qt::Key_Control);
            QTest::mouseClick(title, Qt::LeftButton, Qt::ControlModifier);
            QTest::keyRelease(title, Qt::Key_Control);
            pressOk(form);
        }));
        program.chooseFromItemMenu(program->itemActions.editSelected);
        QCOMPARE(program.rowTitles(), (QStringList{"a", "b", "c", "d"}));
        QCOMPARE(program->stat->messages.value(0).text, "No item was changed");
    }

    // Control reaches the form from whichever widget has the keyboard, and the click lands where the user's would.
    void controlClickTakesEachKindOfChangeBack_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("string") << int(C::Title);
        QTest::newRow("text") << int(C::Notes);
        QTest::newRow("number") << int(C::Price);
        QTest::newRow("integer") << int(C::Quantity);
        QTest::newRow("date") << int(C::Date);
        QTest::newRow("category") << int(C::Country);
        QTest::newRow("fixed category") << int(C::Condition);
        QTest::newRow("tags") << int(C::Tags);
        QTest::newRow("rating") << int(C::Rating);
        QTest::newRow("authors") << int(C::Authors);
        QTest::newRow("formula") << int(C::Total);
        QTest::newRow("location") << int(C::Place);
        QTest::newRow("time") << int(C::Time);
    }

    void controlClickTakesEachKindOfChangeBack()
    {
        QFETCH(int, field);
        Fixture f;
        TestProgram program(f.path());
        QList<QStringList> expected;
        for (const auto& item : program->doc->records)
            expected << storedValues(*item);

        program.clickRow(0);
        program.clickRow(2, Qt::ShiftModifier);
        DialogDriver driver;
        driver.expect(inEntryForm([field](CEntryDlg& form) {
            QWidget* editor = form.editorOfField(field);
            const auto takeBack = [&form, editor] {
                const QPoint centre = editor->rect().center();
                QWidget* target = editor->childAt(centre) ? editor->childAt(centre) : editor;
                QTRY_VERIFY(form.window()->isActiveWindow()); // again, after the formula's dialog
                QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
                QTest::mouseClick(target, Qt::LeftButton, Qt::ControlModifier, target->mapFrom(editor, centre));
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
                QCOMPARE(editor->property("isMassEdit").toString(), "true");
            };
            changeField(form, field);
            takeBack();
            // Once Control is up, a change counts again.
            changeField(form, field);
            QCOMPARE(editor->property("isMassEdit").toString(), "true|edited");
            takeBack();
            pressOk(form);
        }));
        program.chooseFromItemMenu(program->itemActions.editSelected);
        for (int item = 0; item < expected.size(); ++item)
            QCOMPARE(storedValues(*program->doc->recordAt(item)), expected[item]);
    }

    void addCountsOnlyAfterOkOrApply()
    {
        Fixture f;
        TestProgram program(f.path());
        DialogDriver driver;
        driver.expect(inEntryForm([](CEntryDlg& form) {
            typeInto(form, C::Title, "cancelled");
            QTest::keyClick(form.window(), Qt::Key_Tab);
            clickButton(&form, "Cancel");
        }));
        program.click(program->addItemButton);
        QCOMPARE(program->doc->recordCount(), 4);
        QVERIFY(!program->docView->modified && !program->busy());

        driver.expect(inEntryForm([](CEntryDlg& form) {
            typeInto(form, C::Title, "applied");
            clickButton(&form, "Apply");
            typeInto(form, C::Title, "cancelled");
            clickButton(&form, "Cancel");
        }));
        program.click(program->addItemButton);
        QCOMPARE(program.rowTitles(), (QStringList{"a", "applied", "b", "c", "d"}));
        QCOMPARE(selectedRow(program), 1);
        QVERIFY(program->docView->modified && program->doc->recordAt(4)->staticId != 0);
    }

    void editStepsThroughTheGrid()
    {
        Fixture f;
        TestProgram program(f.path());
        DialogDriver driver;
        driver.expect(inEntryForm([](CEntryDlg& form) {
            typeInto(form, C::Title, "z");
            for (int step = 0; step < 2; ++step) // there is no item beyond the last
                QTest::mouseClick(form.nextButton, Qt::LeftButton);
            QCOMPARE(static_cast<QLineEdit*>(form.editorOfField(C::Title))->text(), "d");
            typeInto(form, C::Title, "cancelled");
            clickButton(&form, "Cancel");
        }));
        program.doubleClickRow(2);
        QCOMPARE(program.rowTitles(), (QStringList{"a", "b", "d", "z"}));
        QCOMPARE(selectedRow(program), 2);
        QVERIFY(program->docView->modified);
    }

    void deleteSelectsTheNextItem()
    {
        Fixture f;
        TestProgram program(f.path());
        program.clickRow(1);
        DialogDriver driver;
        driver.expect(answerBox("No", "Are You sure?"));
        program->itemActions.remove->trigger();
        QCOMPARE(program->doc->recordCount(), 4);

        driver.expect([](QWidget* box) {
            clickButton(box, "Do not ask me again");
            clickButton(box, "Yes");
        });
        program->itemActions.remove->trigger();
        QCOMPARE(program.rowTitles(), (QStringList{"a", "c", "d"}));
        QCOMPARE(selectedRow(program), 1);
        QCOMPARE(program->docView->currentItem, 1);

        QTRY_VERIFY(program->listWidget->dataGrid->hasFocus());
        program.pressKey(Qt::Key_A, Qt::ControlModifier);
        program.pressKey(Qt::Key_Delete);
        QVERIFY(program->datafile->isEmpty() && program->docView->modified);
    }

    // After "Open read-only" the Delete key deletes nothing, as Trash does not, and says why.
    void aCollectionOpenedReadOnlyRefusesTheDeletion()
    {
        Fixture f;
        const QString lock = CollectionLock::lockPathOf(f.path());
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        TestProgram program;
        DialogDriver driver;
        driver.expect(answerBox("Open read-only", "No lock can be made for Coins.kz"));
        QVERIFY(program->openDatabaseFile(f.path()));
        QVERIFY(program->isReadOnly());

        program.clickRow(1);
        QTRY_VERIFY(program->listWidget->dataGrid->hasFocus());
        driver.expect(answerBox("Ok", "Coins.kz was opened read-only, since other programs could not be kept from "
                                      "writing to it."));
        program.pressKey(Qt::Key_Delete);
        QVERIFY(driver.isDone());
        QCOMPARE(program.rowTitles(), (QStringList{"a", "b", "c", "d"}));
        QVERIFY(!program->docView->modified);
    }

    void duplicatesHavePicturesOfTheirOwn()
    {
        Fixture f;
        TestProgram program(f.path());
        program.clickRow(1);
        program.clickRow(3, Qt::ControlModifier);
        program.pressKey(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(program.rowTitles(), (QStringList{"a", "b", "b (Copy)", "c", "d", "d (Copy)"}));
        QCOMPARE(selectedRow(program), 2);

        const slinedata& original = *program->doc->recordAt(1);
        const slinedata& copy = *program->doc->recordAt(4);
        QCOMPARE(storedValues(copy).mid(C::Notes), storedValues(original).mid(C::Notes));
        QVERIFY(copy.id != original.id && copy.staticId != 0 && copy.staticId != original.staticId);
        const int picture = copy.getImageAt(C::Images, 0).number;
        QVERIFY(picture != original.getImageAt(C::Images, 0).number);
        QVERIFY(!program->m_pStorage->loadImage(picture).isNull());
    }

    // Each copy's formula would otherwise wait for the time limit on its own.
    void duplicatingGivesUpAnEndlessFormulaOnce()
    {
        Fixture f;
        for (const auto& item : f.doc.records)
            item->setFormulaScript(C::Total, "var runs = (runs || 0) + 1; for (;;) {}");
        QVERIFY(f.save());
        TestProgram program(f.path());
        program.clickRow(1);
        program.clickRow(3, Qt::ControlModifier);
        program.pressKey(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(program->doc->recordCount(), 6);

        bool failed = true;
        const double runs = program->datafile->calcFormula(program->doc->recordAt(0), "runs", 6, failed, 0, nullptr);
        QCOMPARE(runs, 2.0); // once while the collection was read, once for both copies
        QCOMPARE(program->datafile->getFieldValueText(program->doc->recordAt(5), C::Total), "Error: Interrupted");
    }

    void theCategoryTreeEditsItemNodesAndOpensTheItemMenu()
    {
        Fixture f;
        TestProgram program(f.path(), [](CAppSettings& settings) { settings.layoutIndex = 0; });
        QTreeWidget* tree = program->catList->tree;
        QTreeWidgetItem* valueNode = tree->topLevelItem(0)->child(1);
        QCOMPARE(valueNode->text(0), "land b (1)");
        const auto pointAt = [tree](const QTreeWidgetItem* node) { return tree->visualItemRect(node).center(); };
        const auto doubleClick = [&](const QTreeWidgetItem* node) {
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, pointAt(node));
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, pointAt(node));
        };

        DialogDriver driver; // fails the test on a dialog that nothing awaits
        doubleClick(valueNode);
        QCOMPARE(program.rowTitles(), QStringList{"b"});
        valueNode->setExpanded(true);
        driver.expect(inEntryForm([](CEntryDlg& form) {
            QCOMPARE(static_cast<QLineEdit*>(form.editorOfField(C::Title))->text(), "b");
            clickButton(&form, "Cancel");
        }));
        doubleClick(valueNode->child(0));
        QVERIFY(driver.isDone());
        // The same value again refills nothing, so the grid keeps its selection.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, pointAt(valueNode));
        QCOMPARE(selectedRow(program), 0);

        // A context click anywhere in the tree offers the item menu for the grid's selection, and nothing without one.
        QMenu* menu = program->itemMenu;
        const auto contextClick = [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, pointAt(valueNode),
                                    tree->mapToGlobal(pointAt(valueNode)));
            QApplication::sendEvent(tree->viewport(), &event);
        };
        contextClick();
        QVERIFY(menu->isVisible());
        menu->close();
        program->listWidget->dataGrid->clearSelection();
        contextClick();
        QVERIFY(!menu->isVisible());
    }
};

KZ_TEST_MAIN(ItemCommandsTest)
#include "ItemCommandsTest.moc"
