#include "controller/CategoryList.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/shell/TestProgram.h"
#include "views/filters/DataFilterDlg.h"
#include "views/filters/SearchSettingsDlg.h"
#include "views/filters/TagsDlg.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewView.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeDropDownComboBox.h"
#include "widgets/aweasome/AweasomeFastSearch.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>
#include <QWebEnginePage>

using C = TestCollection;

namespace {

struct Fixture : TestCollection {
    Fixture()
    {
        add("ant", "red", 1980, "UK", {0});
        add("box", "", 1995, "#1", {0, 2});
        add("cat", "Réd", 1995, "a land", {});
        add("red", "", 2001, "", {2});
        doc.gridSort = 1; // by title
        if (!save())
            qFatal("Cannot save the test collection");
    }

    void add(const QString& title, const QString& notes, int quantity, const QString& country, const QList<int>& tags)
    {
        slinedata* item = addItem(title);
        item->setText(Notes, notes, FIELD_TEXT);
        item->setInt(Quantity, quantity, FIELD_INTEGER);
        item->setCategory(Country, country);
        item->setTags(Tags, tags);
    }
};

// Items "item 000" to "item 199", whose quantities fall as their titles rise.
struct LongList : TestCollection {
    LongList()
    {
        for (int number = 0; number < 200; ++number)
            addItem(QString("item %1").arg(number, 3, 10, QChar('0')))->setInt(Quantity, 1000 - number, FIELD_INTEGER);
        doc.gridSort = 1; // by title
        if (!save())
            qFatal("Cannot save the test collection");
    }
};

bool isInSight(QAbstractItemView* view)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() && view->viewport()->rect().contains(view->visualRect(current.siblingAtColumn(0)));
}

void saveAndRestart(TestProgram& program, const Fixture& coins)
{
    program.click(program->leftSaveButton);
    program.restart(coins.path());
}

void clickListRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList rowTexts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts.append(parent->child(i)->text(0));
    return texts;
}

void addCondition(CDataFilterDlg& editor, const QString& logic, int field, const QString& comparison,
                  const QString& text)
{
    editor.logicCombo->setCurrentText(logic);
    editor.fieldCombo->setCurrentIndex(editor.fieldCombo->findData(field));
    editor.compareCombo->setCurrentText(comparison);
    editor.textEdit->setText(text);
    clickButton(&editor, "Add");
}

// What the preview shows, once the page has loaded: the title of its item, or nothing.
QString previewedTitle(const TestProgram& program)
{
    constexpr int kEngineTimeoutMs = 120'000; // the engine starts slowly on a busy machine
    const auto text = std::make_shared<std::optional<QString>>();
    program->itemPreview->previewView()->page()->runJavaScript(
        "document.body ? document.body.innerText : ''", [text](const QVariant& value) { *text = value.toString(); });
    if (!QTest::qWaitFor([text] { return text->has_value(); }, kEngineTimeoutMs))
        return "no answer";
    const QRegularExpressionMatch title = QRegularExpression("Title: (\\S*)").match(**text);
    return title.hasMatch() ? title.captured(1) : **text;
}

// The item that the preview shows is the grid's current one, and vice versa.
QString currentTitle(const TestProgram& program)
{
    CDataGridView* grid = program->listWidget->dataGrid;
    const int shown = program->docView->currentItem;
    if (grid->recordIndexAt(grid->currentRow()) != shown)
        return "the grid's current row is not the item shown";
    return shown < 0 ? QString() : program->doc->recordAt(shown)->getString(C::Title, FIELD_STRING);
}

} // namespace

class SearchAndFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void quickSearchFollowsItsSettings()
    {
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect([](QWidget* dialog) {
            auto* box = qobject_cast<SearchSettingsDlg*>(dialog);
            QCOMPARE(box->fieldKeys(), QStringList{"title"});
            clickListRow(box->searchFieldList, 1);
            clickButton(box, "Ok");
        });
        program.click(program->tab->m_pFastSearch->searchButton());
        saveAndRestart(program, coins);
        QCOMPARE(program->doc->dbSettings["fastSearchParam.fieldid"], "title[,]notes");

        AweasomeFastSearch* search = program->tab->m_pFastSearch;
        QTest::keyClicks(search->lineEdit, "red");
        QCOMPARE(program.rowTitles().size(), 4); // not before the keys rest
        QTRY_COMPARE(program.rowTitles(), QStringList({"ant", "red"}));
        QCOMPARE(program->catList->tree->topLevelItem(0)->childCount(), 2);
        QVERIFY(program->tab->m_pFilterButton->isChecked());
        QTRY_VERIFY(search->lineEdit->hasFocus());

        driver.expect([](QWidget* dialog) {
            QTest::keyClick(qobject_cast<SearchSettingsDlg*>(dialog)->ignoreDiaeresisBox, Qt::Key_Space);
            clickButton(dialog, "Ok");
        });
        program.click(search->searchButton());
        QTRY_COMPARE(program.rowTitles(), QStringList({"ant", "cat", "red"}));
        search->lineEdit->selectAll();
        QTest::keyClicks(search->lineEdit, "Acme");
        QTRY_COMPARE(program.rowTitles(), QStringList{});
        QTRY_VERIFY(previewedTitle(program).startsWith("Nothing found for \"Acme\"\n\nSearched in: Title, Notes\n"));

        search->OnClear();
        QTRY_COMPARE(program.rowTitles().size(), 4);
        QVERIFY(!program->tab->m_pFilterButton->isChecked());
    }

    void quickSearchPassesOverALeadingPictureField()
    {
        Fixture coins;
        TestProgram program(coins.path());
        QTest::keyClicks(program->tab->m_pFastSearch->lineEdit, "box");
        QTRY_COMPARE(program.rowTitles(), QStringList{"box"});
    }

    void savedFilterIsBuiltAndKept()
    {
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect([](QWidget* dialog) {
            CDataFilterDlg& editor = *qobject_cast<CDataFilterDlgWin*>(dialog)->mainWidget;
            QVERIFY(!editor.deleteFilterButton->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            clickButton(&editor, "New");
            clickListRow(editor.filterList, 2);
            addCondition(editor, "OR", C::Quantity, ">=", "1990");
            addCondition(editor, "AND NOT", C::Title, "Contains", "x");
            QCOMPARE(editor.conditionTree->topLevelItem(1)->text(0), R"(AND NOT "Title" Contains "x")");
            clickButton(&editor, "Done");
        });
        driver.expect(fillBox({"Modern"}));
        program.click(program->tab->m_pFilterButton);
        QCOMPARE(program.rowTitles(), QStringList({"cat", "red"}));

        saveAndRestart(program, coins);
        QCOMPARE(program.rowTitles(), QStringList({"cat", "red"}));
        program->OnFilterTrig();
        QCOMPARE(program.rowTitles().size(), 4);
        program->OnFilterTrig();
        QCOMPARE(program.rowTitles().size(), 2);

        // Deleting selects "None", which counts however the window is closed.
        driver.expect([](QWidget* dialog) {
            QTest::mouseClick(qobject_cast<CDataFilterDlgWin*>(dialog)->mainWidget->deleteFilterButton, Qt::LeftButton);
            dialog->close();
        });
        driver.expect(answerBox("Yes", "delete selected Filter"));
        program.click(program->tab->m_pFilterButton);
        QVERIFY(program->doc->filters.isEmpty());
        QCOMPARE(program.rowTitles().size(), 4);
    }

    void conditionsAreInsertedChangedAndDeleted()
    {
        Fixture coins;
        sFormulaElement orphan;
        orphan.field = 99;
        orphan.text = "%2";
        coins.doc.filters = {{{orphan, orphan}, "Old"}};
        CDataFilterDlgWin dialog(&coins.data, &coins.settings, nullptr);
        dialog.show();
        CDataFilterDlg& editor = *dialog.mainWidget;
        const auto selectCondition = [tree = editor.conditionTree](int row) {
            tree->setCurrentItem(tree->topLevelItem(row));
        };
        clickListRow(editor.filterList, 2);

        selectCondition(0);
        addCondition(editor, "AND", C::Title, "Ends with", "t");
        selectCondition(1);
        editor.textEdit->setText("u");
        clickButton(&editor, "Apply");
        selectCondition(2);
        DialogDriver driver;
        driver.expect(answerBox("Yes", "delete selected Equation"));
        QTest::mouseClick(editor.deleteConditionButton, Qt::LeftButton);

        QCOMPARE(rowTexts(editor.conditionTree->invisibleRootItem()),
                 QStringList({R"("" Equal "%2")", R"(AND "Title" Ends with "u")"}));
        QVERIFY(!editor.deleteConditionButton->isEnabled());
    }

    void theFilterEditorRefusesANumberInDoubt()
    {
        Fixture coins;
        coins.doc.filters = {{{}, "Many"}};
        CDataFilterDlgWin dialog(&coins.data, &coins.settings, nullptr);
        dialog.show();
        CDataFilterDlg& editor = *dialog.mainWidget;
        clickListRow(editor.filterList, 2);
        const auto refused = [&] { return editor.textEdit->property("refusedValue").toBool(); };

        DialogDriver driver;
        driver.expect(answerBox("Ok", "The filter cannot compare with this"));
        addCondition(editor, "OR", C::Quantity, ">", "1,234");
        QVERIFY(driver.isDone());
        QVERIFY(refused() && !editor.textEdit->toolTip().isEmpty());
        QVERIFY(coins.doc.filters[0].conditions.isEmpty());

        editor.compareCombo->setCurrentText("Contains"); // compares the text
        QVERIFY(!refused());
        addCondition(editor, "OR", C::Quantity, ">", "1234");
        QVERIFY(!refused());
        QCOMPARE(coins.doc.filters[0].conditions.size(), 1);
        QCOMPARE(coins.doc.filters[0].conditions[0].text, "1234");
    }

    void tagFilterNarrows_data()
    {
        QTest::addColumn<int>("fieldRow");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("items without a value") << 0 << QList{3} << QStringList{"red"};
        QTest::newRow("value with the separator of the stored text") << 0 << QList{0} << QStringList{"box"};
        QTest::newRow("tag behind an unused one") << 2 << QList{1} << QStringList{"box", "red"};
        QTest::newRow("all values restrict nothing") << 2 << QList{0, 1, 2} << QStringList{"ant", "box", "cat", "red"};
    }

    void tagFilterNarrows()
    {
        QFETCH(int, fieldRow);
        QFETCH(QList<int>, ticks);
        QFETCH(QStringList, shown);
        Fixture coins;
        TestProgram program(coins.path());
        DialogDriver driver;
        driver.expect([&](QWidget* dialog) {
            QTreeWidget* tree = qobject_cast<CTagsDlgWin*>(dialog)->mainWidget->valueTree;
            QCOMPARE(rowTexts(tree->topLevelItem(0)),
                     QStringList({"#1 (1)", "UK (1)", "a land (1)", "Uncategorized (1)"}));
            QCOMPARE(rowTexts(tree->topLevelItem(2)), QStringList({"red (2)", "blue (2)", "Uncategorized (1)"}));
            for (const int tick : ticks) {
                tree->setCurrentItem(tree->topLevelItem(fieldRow)->child(tick));
                QTest::keyClick(tree, Qt::Key_Space);
            }
            clickButton(dialog, "Done");
        });
        program.click(program->tab->m_pTagsButton);
        QCOMPARE(program.rowTitles(), shown);

        saveAndRestart(program, coins);
        const bool narrowed = shown.size() < 4;
        driver.expect([&](QWidget* dialog) {
            const QTreeWidgetItem* row =
                qobject_cast<CTagsDlgWin*>(dialog)->mainWidget->valueTree->topLevelItem(fieldRow);
            QCOMPARE(row->child(ticks.first())->checkState(0) == Qt::Checked, narrowed);
            clickButton(dialog, "Clear");
            QCOMPARE(row->checkState(0), Qt::Unchecked);
            dialog->close();
        });
        program.click(program->tab->m_pTagsButton);
        QCOMPARE(program.rowTitles(), shown);
        QCOMPARE(program->tab->m_pTagsButton->isShownChecked(), narrowed);
    }

    void thePreviewFollowsWhatIsListed()
    {
        Fixture coins;
        sFormulaElement modern;
        modern.op = OP_GREATER_OR_EQUAL;
        modern.field = C::Quantity;
        modern.text = modern.foldedText = "1990";
        coins.doc.filters = {{{modern}, "Modern"}};
        QVERIFY(coins.save());
        TestProgram program(coins.path(), [](CAppSettings& settings) { settings.layoutIndex = 0; });
        QCOMPARE(currentTitle(program), "ant");
        const auto search = [&](const QString& text) {
            QLineEdit* box = program->tab->m_pFastSearch->lineEdit;
            box->selectAll();
            text.isEmpty() ? QTest::keyClick(box, Qt::Key_Backspace) : QTest::keyClicks(box, text);
            QTRY_VERIFY(!program->searchTimer->isActive());
        };

        search("box");
        QCOMPARE(currentTitle(program), "box");
        QTRY_COMPARE(previewedTitle(program), "box");
        search("");
        QCOMPARE(program.rowTitles().size(), 4);
        QCOMPARE(currentTitle(program), "box");
        search("nothing like it");
        QCOMPARE(currentTitle(program), "");
        // Only Title is searched at first: what was not found is told, with where it was looked for.
        QTRY_COMPARE(previewedTitle(program),
                     "Nothing found for \"nothing like it\"\n\nSearched in: Title\n\nThe "
                     "search settings, at the magnifier of the search box, choose the fields.");
        search("");
        QCOMPARE(currentTitle(program), "ant");
        QTRY_COMPARE(previewedTitle(program), "ant");

        program->docView->previousFilter = sViewState::FirstSavedFilter;
        program->OnFilterTrig();
        QCOMPARE(program.rowTitles(), QStringList({"box", "cat", "red"}));
        QCOMPARE(currentTitle(program), "box");
        QTRY_COMPARE(previewedTitle(program), "box");

        QTreeWidget* tree = program->catList->tree;
        const QList<QTreeWidgetItem*> land = tree->findItems("a land", Qt::MatchStartsWith | Qt::MatchRecursive);
        QVERIFY(!land.isEmpty());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(land.first()).center());
        QCOMPARE(program.rowTitles(), QStringList{"cat"});
        QCOMPARE(currentTitle(program), "cat");
        QTRY_COMPARE(previewedTitle(program), "cat");

        DialogDriver driver;
        driver.expect([](QWidget* dialog) {
            QTreeWidget* tree = qobject_cast<CTagsDlgWin*>(dialog)->mainWidget->valueTree;
            tree->setCurrentItem(tree->topLevelItem(0)->child(3)); // no country
            QTest::keyClick(tree, Qt::Key_Space);
            clickButton(dialog, "Done");
        });
        program.click(program->tab->m_pTagsButton);
        QCOMPARE(program.rowTitles(), QStringList{});
        QCOMPARE(currentTitle(program), "");
        QTRY_COMPARE(previewedTitle(program), "");
    }

    void sortingKeepsTheCurrentItemInSight_data()
    {
        QTest::addColumn<bool>("cards");
        QTest::addColumn<bool>("byHeader");
        QTest::newRow("grid, by its header") << false << true;
        QTest::newRow("grid, by the sort list") << false << false;
        QTest::newRow("cards, by the sort list") << true << false;
    }
    void sortingKeepsTheCurrentItemInSight()
    {
        QFETCH(bool, cards);
        QFETCH(bool, byHeader);
        LongList coins;
        TestProgram program(coins.path());
        CDataGridView* grid = program->listWidget->dataGrid;
        QAbstractItemView* view = grid;
        if (cards) {
            program.click(program->tab->m_pThumbSplitButton->firstButton());
            view = program->listWidget->thumbview;
        }
        QVERIFY(view->isVisible());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
        QCOMPARE(grid->currentIndex().row(), 1);

        if (byHeader) {
            const QVector<sGridColumn>& columns = program->docView->gridColumns;
            const int quantity =
                int(std::find_if(columns.cbegin(), columns.cend(),
                                 [](const sGridColumn& column) { return column.fieldIndex == C::Quantity; }) -
                    columns.cbegin());
            QHeaderView* header = grid->header;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              {header->sectionViewportPosition(quantity) + 5, header->height() / 2});
            QCOMPARE(header->sortIndicatorSection(), quantity);
        } else {
            program.choose(program->tab->m_pSortCombo, "Quantity (A-Z)");
        }
        QCOMPARE(grid->currentIndex().row(), 198); // "item 001" has the second highest quantity
        QVERIFY(isInSight(view));
    }

    // The grid lists what the tree shows chosen: the field's root, once the tree shows another field.
    void anotherFieldInTheTreeListsEveryItem()
    {
        Fixture coins;
        TestProgram program(coins.path(), [](CAppSettings& settings) { settings.layoutIndex = 0; });
        CCategoryList* panel = program->catList;
        const QList<QTreeWidgetItem*> land = panel->tree->findItems("a land", Qt::MatchStartsWith | Qt::MatchRecursive);
        QVERIFY(!land.isEmpty());
        QTest::mouseClick(panel->tree->viewport(), Qt::LeftButton, {},
                          panel->tree->visualItemRect(land.first()).center());
        QCOMPARE(program.rowTitles(), QStringList{"cat"});

        QTest::mouseClick(panel->m_pSortButton, Qt::LeftButton);
        QTRY_VERIFY(panel->m_pPopupMenu->isVisible());
        QTest::mousePress(panel->categoryActions[2]->rowWidget(), Qt::LeftButton); // Tags
        QCOMPARE(panel->m_pSortButton->text(), coins.doc.docHeader[C::Tags].caption);
        QCOMPARE(program.rowTitles(), QStringList({"ant", "box", "cat", "red"}));
        QCOMPARE(currentTitle(program), "cat");
        QTRY_COMPARE(previewedTitle(program), "cat");

        // A value of the field shown still narrows, and outlives a rebuild.
        const QList<QTreeWidgetItem*> blue = panel->tree->findItems("blue", Qt::MatchStartsWith | Qt::MatchRecursive);
        QVERIFY(!blue.isEmpty());
        QTest::mouseClick(panel->tree->viewport(), Qt::LeftButton, {},
                          panel->tree->visualItemRect(blue.first()).center());
        QCOMPARE(program.rowTitles(), QStringList({"box", "red"}));
        program->refreshItemViews();
        QCOMPARE(program.rowTitles(), QStringList({"box", "red"}));
    }

    void subSortOutlivesRefillAndReopening()
    {
        Fixture coins;
        TestProgram program(coins.path());
        program.choose(program->tab->m_pSortCombo, "Quantity (A-Z)");
        program.choose(program->tab->m_pSubSortCombo, "Title (Z-A)");
        const QStringList order{"ant", "cat", "box", "red"};
        QCOMPARE(program.rowTitles(), order);
        program->updateGrid(true);
        QCOMPARE(program.rowTitles(), order);

        saveAndRestart(program, coins);
        QCOMPARE(program.rowTitles(), order);
        QCOMPARE(program->tab->m_pSortCombo->title().trimmed(), "Quantity (A-Z)");
        QCOMPARE(program->tab->m_pSubSortCombo->title().trimmed(), "Title (Z-A)");
    }
};

KZ_TEST_MAIN(SearchAndFilterTest)
#include "SearchAndFilterTest.moc"
