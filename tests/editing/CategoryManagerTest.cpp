#include "editing/categories/CategoryManager.h"

#include "editing/categories/CatManagerDlg.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeListWidgetItemCheckbox.h"

#include <QLineEdit>

namespace {

constexpr int kTags = TestCollection::Tags;
using Ids = QList<int>;

struct Tagged : TestCollection {
    Tagged()
    {
        values() = QStringList{"beta", "Alpha", "alpha"};
        doc.docHeader[kTags].inGrid = 1;
        for (const Ids& tags : {Ids{0, 1}, Ids{2, 0, 0}, Ids{1, 4}})
            addItem("item")->setTags(kTags, tags);
        doc.templateRecord->setTags(kTags, {0});
    }

    QStringList& values() { return doc.docHeader[kTags].values; }
    QString names(const slinedata& record)
    {
        QStringList found;
        for (const int tag : record.getTags(kTags))
            found << values().value(tag, "?");
        return found.join(' ');
    }
    // Those of the items, then the defaults.
    QStringList allNames()
    {
        QStringList all;
        for (const auto& record : doc.records)
            all << names(*record);
        return all << names(*doc.templateRecord);
    }
};

QStringList rowsOf(const CCatManagerDlg* dialog)
{
    QStringList rows;
    for (int row = 0; row < dialog->valueList->count(); ++row)
        rows << dialog->valueList->item(row)->text();
    return rows;
}

void clickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

class CategoryManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // The scale is its owner's to give, the entry dialog's or that of the template editor's samples, whatever the
    // settings' text size says.
    void theRowsGrowWithTheManagersScaleAndNotTheSettings()
    {
        Tagged collection;
        const auto rowHeight = [&](double scale) {
            CCategoryManager manager(nullptr, &collection.data, &collection.settings, kTags, nullptr, scale);
            manager.setCategories({"Sea", "Mountains"}, {0}, false);
            return manager.list->checkboxItem(0)->rowWidget()->sizeHint().height();
        };
        collection.settings.textScale = 1.0;
        const int normal = rowHeight(1.0);
        const int large = rowHeight(1.5);
        collection.settings.textScale = 2.0;
        QCOMPARE(rowHeight(1.0), normal);
        QCOMPARE(rowHeight(1.5), large);
        QVERIFY(rowHeight(2.0) > large);
    }

    void orderingKeepsEveryItemsNames()
    {
        Tagged collection;
        const QStringList before = collection.allNames();
        CCatManagerDlgWin window(&collection.data, &collection.settings, nullptr);
        window.show();
        clickButton(&window, "A-Z");
        QCOMPARE(rowsOf(window.mainWidget), QStringList({"Alpha(2)", "alpha(1)", "beta(2)"}));
        QCOMPARE(collection.allNames(), before);

        clickButton(&window, "Z-A");
        clickRow(window.mainWidget->valueList, 0);
        for (const char* button : {"Up", "Down", "Down", "Down", "Up"})
            clickButton(&window, button);
        QCOMPARE(collection.values(), QStringList({"alpha", "beta", "Alpha"}));
        QCOMPARE(collection.allNames(), before);
        const auto& columns = collection.data.viewState.gridColumns;
        QVERIFY(std::any_of(columns.begin(), columns.end(),
                            [&](const sGridColumn& column) { return column.values == collection.values(); }));
    }

    void deletesTheTickedRowsOrElseTheCurrentOne()
    {
        Tagged collection;
        CCatManagerDlgWin window(&collection.data, &collection.settings, nullptr);
        window.show();
        QListWidget* list = window.mainWidget->valueList;
        list->item(0)->setCheckState(Qt::Checked);
        list->item(2)->setCheckState(Qt::Checked);
        clickRow(list, 1);
        DialogDriver driver;
        driver.expect(answerBox("No")).expect(answerBox("Yes")).expect(answerBox("Yes"));
        clickButton(&window, "Del");
        clickButton(&window, "Del");
        QCOMPARE(collection.allNames(), QStringList({"Alpha", "", "Alpha ?", ""}));

        clickRow(list, 0);
        clickButton(&window, "Del");
        QVERIFY(collection.values().isEmpty());
    }

    void namesAreChecked()
    {
        Tagged collection;
        CCatManagerDlgWin window(&collection.data, &collection.settings, nullptr);
        window.show();
        const QString long23(23, 'x');
        DialogDriver driver;
        window.mainWidget->nameEdit->setText("beta");
        driver.expect(fillBox({QString(129, 'x')})).expect(answerBox("Ok", "Wrong category name!"));
        driver.expect(fillBox({long23}));
        clickButton(&window, "Add");
        QCOMPARE(rowsOf(window.mainWidget).last(), long23 + "(0)");

        clickRow(window.mainWidget->valueList, 0);
        driver.expect(fillBox({QString(23, 'y')})).expect(answerBox("Ok", "Wrong")).expect(answerBox("Cancel"));
        clickButton(&window, "Rename Selected");
        window.mainWidget->nameEdit->setText("gamma");
        clickButton(&window, "Rename Selected");
        QCOMPARE(collection.values(), QStringList({"gamma", "Alpha", "alpha", long23}));
    }

    void enterAddsEachNameTypedAsAddDoes()
    {
        Tagged collection;
        CCatManagerDlgWin window(&collection.data, &collection.settings, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit* name = window.mainWidget->nameEdit;
        QVERIFY(name->hasFocus());
        for (const char* city : {"Philadelphia", "Denver", "San Francisco"}) {
            QTest::keyClicks(name, city);
            QTest::keyClick(name, Qt::Key_Return);
        }
        QTest::keyClicks(name, "London");
        QTest::keyClick(name, Qt::Key_Enter);
        QCOMPARE(collection.values(),
                 QStringList({"beta", "Alpha", "alpha", "Philadelphia", "Denver", "San Francisco", "London"}));
        QVERIFY(window.isVisible());
        QVERIFY(name->text().isEmpty());
    }

    void withoutATagsField()
    {
        TestCollection collection;
        collection.doc.docHeader[kTags].type = FIELD_CATEGORY;
        CCatManagerDlgWin window(&collection.data, &collection.settings, nullptr);
        window.show();
        window.mainWidget->nameEdit->setText("new");
        for (const char* button : {"Add", "A-Z", "Z-A"})
            clickButton(&window, button);
        QVERIFY(rowsOf(window.mainWidget).isEmpty());
    }

    void untouchedTagsKeepTheirOrder()
    {
        Tagged collection;
        bool control = false;
        CCategoryManager editor(&control, &collection.data, &collection.settings, kTags, nullptr, 1.0);
        editor.resize(200, 150);
        editor.show();
        editor.setCategories(collection.values(), {2, 7, 0}, false);
        editor.updateCheckedList();
        QCOMPARE(editor.checkedIndexes, Ids({2, 7, 0}));

        MassEdit::setState(&editor, MassEdit::State::Unchanged);
        clickRow(editor.list, 1);
        editor.updateCheckedList();
        QCOMPARE(editor.checkedIndexes, Ids({0, 1, 2}));
        QCOMPARE(MassEdit::state(&editor), MassEdit::State::Edited);

        control = true;
        editor.OnSelNone();
        clickRow(editor.list, 1);
        editor.updateCheckedList();
        QCOMPARE(MassEdit::state(&editor), MassEdit::State::Unchanged);
        QVERIFY(editor.checkedIndexes.contains(0));
    }

    void theEditedRecordIsRenumberedOnce_data()
    {
        QTest::addColumn<QString>("home");
        for (const char* home : {"listed", "template", "new"})
            QTest::newRow(home) << home;
    }
    void theEditedRecordIsRenumberedOnce()
    {
        QFETCH(QString, home);
        Tagged collection;
        slinedata fresh = *collection.doc.templateRecord;
        slinedata* record = home == "listed"     ? collection.doc.recordAt(0)
                            : home == "template" ? collection.doc.templateRecord.get()
                                                 : &fresh;
        record->setTags(kTags, {0});
        slinedata snapshot = *record;
        CCategoryManager editor(nullptr, &collection.data, &collection.settings, kTags, nullptr, 1.0);
        connect(&editor, &CCategoryManager::tagsRenumbered, this,
                [&](const TagRenumbering& renumbering) { renumbering.apply(snapshot); });
        editor.record = record;
        editor.setCategories(collection.values(), {0}, false);
        editor.list->checkboxItem(2)->setChecked(true); // not saved yet

        DialogDriver driver;
        driver.expect([](QWidget* window) {
            QVERIFY(!window->findChild<CCatManagerDlg*>()->fieldCombo->isEnabled());
            clickButton(window, "A-Z");
            clickButton(window, "Ok");
        });
        editor.OnDeleteCat();
        QCOMPARE(collection.names(*record), "beta");
        QCOMPARE(collection.names(snapshot), "beta");
        editor.updateCheckedList();
        QCOMPARE(editor.checkedIndexes, Ids({2, 1}));
        QVERIFY(collection.data.viewState.modified);
    }
};

KZ_TEST_MAIN(CategoryManagerTest)
#include "CategoryManagerTest.moc"
