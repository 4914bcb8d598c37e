// A damaged file that still loads goes through every view, the entry dialog, the mass edit, the exports and a save.
// Run under AddressSanitizer and UBSan, this is where a view that believes a stored index or count shows it.

#include "support/PackedDate.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"

#include <QLoggingCategory>

#include <cmath>
#include <limits>

using C = TestCollection;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What is done to the collection before it is saved, and to the bytes of the file after that. Either may be null.
struct Mangling {
    void (*inModel)(TestCollection& c) = nullptr;
    void (*inFile)(QByteArray& bytes) = nullptr;
};

template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}

// Fails the test unless `from` occurs exactly once.
void replaceOnce(QByteArray& bytes, const QByteArray& from, const QByteArray& to)
{
    const int at = bytes.indexOf(from);
    QVERIFY2(at >= 0 && bytes.indexOf(from, at + 1) < 0, from.toHex().constData());
    bytes.replace(at, from.size(), to);
}

// A field's type code in the file, found by its caption and key.
void retype(QByteArray& bytes, const QString& key, int fromType, int toType)
{
    const QString caption = key.left(1).toUpper() + key.mid(1);
    replaceOnce(bytes, streamed(fromType, caption, key), streamed(toType, caption, key));
}

slinedata& item(TestCollection& c, int index)
{
    return *c.doc.records[index];
}

void setEveryField(TestCollection& c, void (*change)(sFieldDesc& field, int index))
{
    for (int index = 0; index < c.doc.fieldCount(); ++index)
        change(c.doc.docHeader[index], index);
}

// Items "Full", with two pictures and an icon, "Plain" with the defaults, and "Second", full and with one picture.
void fill(TestCollection& c)
{
    c.addFullItem("Full");
    c.addItem("Plain");
    c.addFullItem("Second");
    for (const int index : {0, 2}) {
        item(c, index).setInt(C::Icon, c.storage.storeImage(C::plainImage(Qt::green)).number, FIELD_ICON);
        c.addPicture(&item(c, index), Qt::blue);
    }
    c.addPicture(&item(c, 0), Qt::red, {30, 300});
}

// Each entry of the ribbon list that names a file asks for one, the PDF list also whether to take the selection.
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

    driver.expect(typeFileName(folder + "/list")).expect(answerBox("Selected")).expect([](QWidget* pageSetUp) {
        QTest::keyClick(pageSetUp, Qt::Key_Return);
    });
    program.choose(program->tab->m_pReportList, "PDF List Report");
    QCOMPARE(opened.paths, QStringList(folder + "/list.pdf"));
    QVERIFY(!pdfTexts(opened.paths.first()).isEmpty());
}

// The mass edit gives every item the title "Mended" when the form has an editor for the title.
void editEveryItem(const TestProgram& program, bool& titleTyped)
{
    DialogDriver driver;
    for (int row = 0; row < program->doc->recordCount(); ++row) {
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

void showInEveryView(const TestProgram& program)
{
    for (int column = 0; column < program->docView->gridColumns.size(); ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            program->OnGridMouseClicked(column, order);
        program.window().grab();
    }
    for (int row = 0; row < program->doc->recordCount(); ++row) {
        program.clickRow(row);
        program.window().grab();
    }
    program.click(program->tab->m_pThumbSplitButton->firstButton());
    program.window().grab();
    program.click(program->tab->m_pStatButton);
    program.window().grab();
    program.click(program->tab->m_pListButton);
    program.window().grab();
}

} // namespace

Q_DECLARE_METATYPE(Mangling)

class MangledDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void isShownEditedExportedAndSaved_data()
    {
        QTest::addColumn<Mangling>("mangling");
        const auto inModel = [](void (*change)(TestCollection&)) { return Mangling{change, nullptr}; };
        const auto inFile = [](void (*change)(QByteArray&)) { return Mangling{nullptr, change}; };

        // The structure
        QTest::newRow("unknown and negative field types") << inModel([](C& c) {
            c.doc.docHeader[C::Quantity].type = 99;
            c.doc.docHeader[C::Country].type = -7;
        });
        QTest::newRow("only fields that hold nothing") << inModel([](C& c) {
            c.doc.docHeader.resize(2); // with none, it would be no database
            c.doc.docHeader[0].type = FIELD_NONE;
            c.doc.docHeader[1].type = 99;
        });
        QTest::newRow("a date field read as a time") << inFile([](QByteArray& bytes) {
            retype(bytes, "date", FIELD_DATE, FIELD_TIME);
            retype(bytes, "time", FIELD_TIME, FIELD_DATE);
        });
        QTest::newRow("an integer field read as a rating")
            << Mangling{[](C& c) { item(c, 0).setInt(C::Quantity, 1'000'000'000, FIELD_INTEGER); },
                        [](QByteArray& bytes) { retype(bytes, "quantity", FIELD_INTEGER, FIELD_RATING); }};
        QTest::newRow("a title read as a text of markup")
            << Mangling{[](C& c) { item(c, 0).setText(C::Title, "<table><tr><td>Full", FIELD_STRING); },
                        [](QByteArray& bytes) { retype(bytes, "title", FIELD_STRING, FIELD_TEXT); }};
        QTest::newRow("a text read as a fixed category")
            << inFile([](QByteArray& bytes) { retype(bytes, "notes", FIELD_TEXT, FIELD_FIXED_CATEGORY); });
        QTest::newRow("pages that do not exist") << inModel(
            [](C& c) { setEveryField(c, [](sFieldDesc& field, int index) { field.page = index % 2 ? 99 : -1; }); });
        QTest::newRow("places and sizes beyond the page") << inModel([](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                field.position = {-1, index % 2 ? kIntMax : kIntMin, 0x7F7F, -0x10000};
                field.size = {0, index % 2 ? -5 : kIntMax, 0xFFFF, kIntMin};
            });
        });
        QTest::newRow("grid columns out of order") << inModel([](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                const int orders[] = {-3, 1000, 1, 1, 0, kIntMax};
                field.gridOrder = orders[index % std::size(orders)];
                field.inGrid = 1;
                field.gridWidth = index % 2 ? kIntMax : 1;
                field.gridAlign = index % 2 ? 77 : -1;
            });
        });
        QTest::newRow("repeated, empty and numeric keys") << inModel([](C& c) {
            c.doc.docHeader[C::Notes].key = "title";
            c.doc.docHeader[C::Price].key = "";
            c.doc.docHeader[C::Quantity].key = "12";
            c.doc.docHeader[C::Authors].key = "title";
        });
        QTest::newRow("preview places, styles and flags out of range") << inModel([](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                field.defaultEntryA = index % 2 ? 99 : -1;
                field.defaultEntryB = index % 2 ? kIntMin : -1;
                field.defaultEntryD = kIntMax - index;
                field.flags = -1;
                field.style = "}}{;url(nowhere.png) font: 9999px";
            });
        });
        QTest::newRow("lists of choices missing or repeated") << inModel([](C& c) {
            c.doc.docHeader[C::Condition].values.clear();
            c.doc.docHeader[C::Tags].values = QStringList{"", "", "red", "red"};
            c.doc.docHeader[C::Country].values = QStringList{"UK", "UK"};
            c.doc.docHeader[C::Total].values.clear();
        });
        QTest::newRow("a title field beyond the fields") << inModel([](C& c) { c.doc.titleFieldIndex = 99; });
        QTest::newRow("a title field before the fields") << inModel([](C& c) { c.doc.titleFieldIndex = -5; });
        QTest::newRow("the pictures as the title field") << inModel([](C& c) { c.doc.titleFieldIndex = C::Images; });

        // The document
        QTest::newRow("a sort, a category panel and a layout beyond their lists") << inModel([](C& c) {
            c.doc.categoryFieldIndex = 99;
            c.doc.gridSort = sDocument::kSortColumnMask | sDocument::kSortDescending;
            c.doc.currentLayout = 12345;
            c.doc.viewZoom = kIntMin;
        });
        QTest::newRow("a negative sort and category panel") << inModel([](C& c) {
            c.doc.categoryFieldIndex = -4;
            c.doc.gridSort = -1;
            c.doc.viewZoom = kIntMax;
        });
        QTest::newRow("layouts and card settings that mean nothing") << inModel([](C& c) {
            c.doc.layoutStrings = QStringList{"", "&&&", "x&-5|-5|nokey|-1&../../page.html", "Mine&99|99|title|-1&"};
            c.doc.cardViewSettings = QStringList{"77", "x[,]-5[,]"};
            c.doc.cardTemplates = QList<QByteArray>{"junk", "", QByteArray(300, '\xFF')};
            c.doc.statSettings = QStringList{"[,]", "-1", "99[,]99[,]99"};
            c.doc.curTempl = "../../../nowhere";
        });
        QTest::newRow("picture options out of range") << inModel([](C& c) {
            c.doc.imagesForPreview = 255;
            c.doc.previewQuality = 0;
            c.doc.maxImageSize = QSize(-5, kIntMax);
        });
        QTest::newRow("money and dates shown in impossible ways") << inModel([](C& c) {
            c.doc.curSettings.currencyPosition = 9;
            c.doc.curSettings.numberFormat = -4;
            c.doc.curSettings.currencySymbol = QString(500, QChar(0x20AC));
            c.doc.curSettings.dateFormat = "'''' yyyyyyyyyyyyyyyy dddd MMMMMM '";
        });
        QTest::newRow("no pages") << inModel([](C& c) { c.doc.forms.clear(); });
        QTest::newRow("pages without names or icons") << inModel([](C& c) {
            c.doc.forms = QVector<sForm>{{"", QIcon()}, {QString(1000, 'x'), QIcon()}};
        });
        QTest::newRow("a search ignoring diaeresis") << inModel([](C& c) {
            c.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "1";
            c.doc.dbSettings[DbSetting::kSearchedString] = QString::fromUtf8("é");
            c.doc.dbSettings[DbSetting::kReverseAuthorNames] = "x";
            c.doc.dbSettings[DbSetting::kLocalized] = "junk";
        });
        QTest::newRow("an item count in the head that disagrees") << inFile([](QByteArray& bytes) {
            // the type, the count and the mark of an icon that is not null
            replaceOnce(bytes, streamed(0, 3, 1) + "\x89PNG", streamed(0, 1000, 1) + "\x89PNG");
        });
        QTest::newRow("a count of value slots that disagrees")
            << inFile([](QByteArray& bytes) { replaceOnce(bytes, streamed(3, int(C::FieldCount)), streamed(3, -7)); });
        QTest::newRow("stray bytes after the end")
            << inFile([](QByteArray& bytes) { bytes += QByteArray(77, '\x9C'); });

        // The items
        QTest::newRow("ratings beyond both ends") << inModel([](C& c) {
            item(c, 0).setRating(C::Rating, -3);
            item(c, 1).setRating(C::Rating, kIntMax);
            item(c, 2).setRating(C::Rating, kIntMin);
        });
        QTest::newRow("dates that no calendar has") << inModel([](C& c) {
            item(c, 0).setDate(C::Date, kIntMax);
            item(c, 1).setDate(C::Date, -1);
            item(c, 2).setDate(C::Date, packDate(2020, 13, 40));
        });
        QTest::newRow("times beyond a day") << inModel([](C& c) {
            item(c, 0).setTime(C::Time, kIntMax);
            item(c, 1).setTime(C::Time, kIntMin);
            item(c, 2).setTime(C::Time, packTime(25, 61, 99));
        });
        QTest::newRow("numbers that are not finite") << inModel([](C& c) {
            item(c, 0).setNumber(C::Price, kNaN);
            item(c, 1).setNumber(C::Price, kInfinity);
            item(c, 2).setNumber(C::Price, -std::numeric_limits<double>::max());
            item(c, 0).setInt(C::Quantity, kIntMin, FIELD_INTEGER);
            item(c, 2).setInt(C::Quantity, kIntMax, FIELD_INTEGER);
            item(c, 1).setInt(C::Code, kIntMin, FIELD_TYPE12);
        });
        QTest::newRow("places off the globe") << inModel([](C& c) {
            item(c, 0).setLocation(C::Place, kNaN, kNaN);
            item(c, 1).setLocation(C::Place, 1e308, -kInfinity);
            item(c, 2).setLocation(C::Place, -91, 181);
        });
        QTest::newRow("tags that name no tag") << inModel([](C& c) {
            item(c, 0).setTags(C::Tags, {99, -1, kIntMin, kIntMax});
            item(c, 1).setTags(C::Tags, {0, 0, 0});
            item(c, 2).setTags(C::Tags, {-2});
        });
        QTest::newRow("categories that are not in their lists") << inModel([](C& c) {
            item(c, 0).setCategory(C::Country, "Atlantis");
            item(c, 0).setFixedCategory(C::Condition, "Broken");
            item(c, 2).setFixedCategory(C::Condition, "");
        });
        QTest::newRow("pictures that are not in the store") << inModel([](C& c) {
            item(c, 0).setImageList(C::Images, {{kIntMax, "a"}, {-1, ""}, {0, "zero"}, {12345, "nowhere"}});
            item(c, 0).setInt(C::Icon, kIntMax, FIELD_ICON);
            item(c, 2).setInt(C::Icon, -5, FIELD_ICON);
            item(c, 2).setIconStamp(C::Icon, -1);
        });
        QTest::newRow("picture names that point outside the folder") << inModel([](C& c) {
            ImageEntries entries = item(c, 0).getImageList(C::Images);
            entries[0].name = "../../../../etc/passwd";
            entries[1].name = "/etc/passwd";
            entries.append({entries[0].number, "<img src=x onerror=alert(1)>"});
            entries.append({entries[0].number, QString(2000, 'n') + "\\..\\"});
            item(c, 0).setImageList(C::Images, entries);
        });
        QTest::newRow("two items share their pictures") << inModel([](C& c) {
            item(c, 2).setImageList(C::Images, item(c, 0).getImageList(C::Images));
            item(c, 2).setInt(C::Icon, item(c, 0).getInt(C::Icon, FIELD_ICON), FIELD_ICON);
        });
        QTest::newRow("texts with stray characters") << inModel([](C& c) {
            item(c, 0).setText(C::Title, QString::fromLatin1("Full\0\x1B[31m\r\n", 12) + QChar(0xFFFF) + QChar(0x202E),
                               FIELD_STRING);
            item(c, 0).setText(C::Notes, "<script>alert(1)</script></td></tr></table></div><img src=file:///x>",
                               FIELD_TEXT);
            item(c, 2).setAuthors(C::Authors, {"", ",", "Doe, John, Jr", "\t"});
        });
        QTest::newRow("a text cut inside a character") << inModel([](C& c) {
            item(c, 0).setText(C::Title, QString::fromUtf8("Noël 😀").chopped(1), FIELD_STRING);
            item(c, 2).setText(C::Notes, QString(QChar(0xDE00)) + "<b>" + QChar(0xD83D), FIELD_TEXT);
            item(c, 2).setCategory(C::Country, QString(QChar(0xD800)));
        });
        QTest::newRow("very long texts") << inModel([](C& c) {
            item(c, 0).setText(C::Title, QString(20'000, 'W'), FIELD_STRING);
            item(c, 2).setText(C::Notes, QString("word ").repeated(40'000), FIELD_TEXT);
        });
        QTest::newRow("formulas that cannot run") << inModel([](C& c) {
            c.doc.docHeader[C::Total].flags = sFieldDesc::TextFormula;
            item(c, 0).setFormulaScript(C::Total, "(((");
            item(c, 1).setFormulaScript(C::Total, "f_nowhere * f_title / 0");
            item(c, 2).setFormulaScript(C::Total, "throw new Error('no')");
        });
        QTest::newRow("ids that repeat") << inModel([](C& c) {
            for (const auto& record : c.doc.records)
                record->staticId = 7;
            item(c, 1).staticId = 0;
        });
        QTest::newRow("times of change that no clock shows") << inModel([](C& c) {
            item(c, 0).modifiedTime = QDateTime();
            item(c, 1).modifiedTime = QDateTime(QDate(-4000, 1, 1), QTime(0, 0), Qt::UTC);
            item(c, 2).modifiedTime = QDateTime(QDate(999'999, 12, 31), QTime(23, 59), Qt::UTC);
        });
        QTest::newRow("persons of books with impossible values") << inModel([](C& c) {
            c.doc.docType = kBooksDocType;
            sPerson person;
            person.lastName = "Austen";
            person.born = kIntMax;
            person.died = -1;
            person.gender = 77;
            person.photos.entries = {{-1, "../x"}, {kIntMax, ""}};
            c.doc.persons = {person, sPerson(), person};
        });
        QTest::newRow("filters that name no field") << inModel([](C& c) {
            sFormulaElement condition;
            condition.field = 99;
            condition.op = 1000;
            condition.logic = -5;
            sFormulaElement sub = condition;
            sub.field = -1;
            condition.subConditions = {sub};
            c.doc.filters = {sFilter{{condition}, ""}, sFilter{{}, "empty"}};
        });
    }

    void isShownEditedExportedAndSaved()
    {
        QFETCH(Mangling, mangling);
        TestCollection c;
        fill(c);
        if (mangling.inModel)
            mangling.inModel(c);
        QVERIFY(c.save());
        if (mangling.inFile) {
            QByteArray bytes = contentOf(c.path());
            mangling.inFile(bytes);
            putFile(c.path(), bytes);
        }
        if (QTest::currentTestFailed())
            return;
        CDataFile loaded(nullptr, nullptr);
        QVERIFY2(loaded.loadFile(c.path()) == CDataFile::LOAD_OK && !loaded.isNoDocument(), "It must load");

        const DialogDriver unexpected; // a message about the file fails the test
        TestProgram program(c.path());
        QVERIFY(!program->datafile->isNoDocument());
        const int itemCount = program->doc->recordCount();
        QCOMPARE(itemCount, 3);
        showInEveryView(program);
        bool titleTyped = false;
        editEveryItem(program, titleTyped);
        exportEverything(program, c.folder.path());

        program.click(program->leftSaveButton);
        QVERIFY(!program->docView->modified);
        program.restart(c.path());
        QCOMPARE(program->doc->recordCount(), itemCount);
        if (titleTyped)
            QCOMPARE(program.rowTitles(), QStringList({"Mended", "Mended", "Mended"}));
        showInEveryView(program);
    }
};

KZ_TEST_MAIN(MangledDatabaseTest)
#include "MangledDatabaseTest.moc"
