#include "support/shell/DamagedFile.h"

#include "controller/OpenFileDlg.h"
#include "support/TestFiles.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeFastSearch.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QSplitter>
#include <QTest>

using C = TestCollection;

namespace {

void addItems(TestCollection& c)
{
    c.addFullItem("Full");
    c.addItem("Plain");
    c.addFullItem("Second");
    for (const Damaged::Item which : {Damaged::Full, Damaged::Second}) {
        slinedata& item = Damaged::item(c, which);
        item.setInt(C::Icon, c.storage.storeImage(C::plainImage(Qt::green)).number, FIELD_ICON);
        c.addPicture(&item, Qt::blue);
    }
    c.addPicture(&Damaged::item(c, Damaged::Full), Qt::red, {30, 300});
}

// The rows of the grid, which a saved filter may leave with fewer than the items.
int rowCount(const TestProgram& program)
{
    return program->listWidget->dataGrid->rowCount();
}

// Each pane of the preview takes the item of every row in turn: the page, the statistics and the fast edit, which
// writes the item back when the next is chosen.
void showInEveryPane(const TestProgram& program)
{
    program.click(program->tab->m_pListButton);
    for (AweasomePushButton* pane :
         {program->tab->m_pStatButton, program->tab->m_pEditButton, program->tab->m_pDetailsButton}) {
        program.click(pane);
        for (int row = 0; row < rowCount(program); ++row) {
            program.clickRow(row);
            program.window().grab();
        }
    }
}

void showInEveryView(const TestProgram& program)
{
    for (int column = 0; column < program->docView->gridColumns.size(); ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            program->OnGridMouseClicked(column, order);
        program.window().grab();
    }
    program.click(program->tab->m_pThumbSplitButton->firstButton());
    program.window().grab();
    showInEveryPane(program);

    // Clearing the search also switches a saved filter off.
    QTest::keyClicks(program->tab->m_pFastSearch->lineEdit, "e");
    program->searchTimer->stop(); // and does at once what it was to do
    program->runQuickSearch();
    program.window().grab();
    program->tab->m_pFastSearch->OnClear();
    program->searchTimer->stop();
    program->runQuickSearch();

    const int shownCount = rowCount(program);
    DialogDriver driver;
    if (program->docView->modified) // by the switches between the views
        driver.expect(answerBox("No", "save changes?"));
    program.click(program->leftOpenButton);
    QTRY_VERIFY(program->dbManagerWin && !program->dbManagerWin->mainWidget->previews.isEmpty());
    program.window().grab();
    program.click(program->homeTabButton);
    QTRY_VERIFY(program->mainSplitter->isVisible());
    QCOMPARE(rowCount(program), shownCount);
}

// The mass edit gives every item the title "Mended" when the form has an editor for the title.
void editEveryItem(const TestProgram& program, bool& titleTyped)
{
    DialogDriver driver;
    for (int row = 0; row < rowCount(program); ++row) {
        driver.expect(inEntryForm([](CEntryDlg& form) { clickButton(&form, "Ok"); }));
        program.doubleClickRow(row);
    }
    program.pressKey(Qt::Key_A, Qt::ControlModifier);
    titleTyped = false;
    driver.expect(inEntryForm([&](CEntryDlg& form) {
        titleTyped = qobject_cast<QLineEdit*>(form.editorOfField(program->doc->titleFieldIndex));
        if (titleTyped)
            typeInto(form, program->doc->titleFieldIndex, "Mended");
        clickButton(&form, "Ok");
    }));
    program.chooseFromItemMenu(program->itemActions.editSelected);
    QVERIFY(driver.isDone());
}

// Each command that writes a file asks for its name, the PDF list also whether to take the selection.
void exportEverything(const TestProgram& program, const QString& folder)
{
    const auto pressOk = [](QWidget* window) { clickButton(window, "Ok"); };
    const OpenedFiles opened;
    DialogDriver driver;
    driver.expect(pressOk).expect(typeFileName(folder + "/all"));
    program.choose(program->tab->m_pExportList, "Export All to .CSV");
    QVERIFY(QFileInfo(folder + "/all.csv").size() > 0);

    driver.expect(typeFileName(folder));
    program.chooseFromItemMenu(program->itemActions.saveToHtml);
    QTRY_VERIFY(QFileInfo(folder + "/index.html").size() > 0);

    driver.expect(typeFileName(folder + "/list")).expect(answerBox("Selected")).expect(acceptPageSetUp);
    program.choose(program->tab->m_pReportList, "PDF List Report");
    QTRY_COMPARE(opened.paths(), QStringList(folder + "/list.pdf"));
    QVERIFY(!pdfTexts(opened.paths().first()).isEmpty());
}

} // namespace

namespace Damaged {

slinedata& item(TestCollection& c, Item which)
{
    return *c.doc.records.at(which);
}

void replaceOnce(QByteArray& bytes, const QByteArray& from, const QByteArray& to)
{
    const int at = bytes.indexOf(from);
    QVERIFY2(at >= 0 && bytes.indexOf(from, at + 1) < 0, from.toHex().constData());
    bytes.replace(at, from.size(), to);
}

void retype(QByteArray& bytes, const QString& key, int fromType, int toType)
{
    const QString caption = key.left(1).toUpper() + key.mid(1);
    replaceOnce(bytes, streamed(fromType, caption, key), streamed(toType, caption, key));
}

} // namespace Damaged

void useDamagedFile(const Damage& damage)
{
    TestCollection c;
    addItems(c);
    if (damage.inModel)
        damage.inModel(c);
    QVERIFY(c.save());
    if (damage.inFile) {
        QByteArray bytes = contentOf(c.path());
        damage.inFile(bytes);
        putFile(c.path(), bytes);
    }
    CDataFile loaded(nullptr, nullptr);
    QVERIFY2(!QTest::currentTestFailed() && loaded.loadFile(c.path()) == CDataFile::LOAD_OK && !loaded.isNoDocument(),
             "The damaged file must load");

    const DialogDriver unexpected; // a message about the file fails the test
    TestProgram program(c.path());
    QVERIFY(!program->datafile->isNoDocument());
    QCOMPARE(program->doc->recordCount(), int(Damaged::ItemCount));
    showInEveryView(program);
    bool titleTyped = false;
    editEveryItem(program, titleTyped);
    exportEverything(program, c.folder.path());

    program.click(program->leftSaveButton);
    QVERIFY(!program->docView->modified);
    program.restart(c.path());
    QCOMPARE(program->doc->recordCount(), int(Damaged::ItemCount));
    if (titleTyped)
        QCOMPARE(program.rowTitles(), QStringList(QVector<QString>(rowCount(program), "Mended").toList()));
    showInEveryPane(program);
}
