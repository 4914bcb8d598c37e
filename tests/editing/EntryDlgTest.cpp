#include "editing/categories/CatManagerDlg.h"
#include "editing/categories/CategoryManager.h"
#include "editing/entry/WebSearchPage.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/DateEdit.h"
#include "editing/fields/FormulaWidget.h"
#include "editing/fields/LocationWidget.h"
#include "editing/fields/SLManager.h"
#include "editing/pictures/CamWidget.h"
#include "editing/pictures/ImageManager.h"
#include "support/PackedDate.h"
#include "support/PictureBomb.h"
#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/ScrollArea.h"
#include "widgets/WheelRule.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomeListWidgetItemCheckbox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using C = TestCollection;
using Mode = CEntryDlg::Mode;

namespace {

// A books collection, so that every type has its editor.
struct Fixture : TestCollection {
    Fixture() : TestCollection(kBooksDocType) {}

    int run(slinedata* record, Mode mode, const std::function<void(CEntryDlg&)>& work)
    {
        if (!window) {
            window.emplace(nullptr, &storage, &settings, false);
            window->content->updateLayout1(&data);
        }
        const int index = data.recordIndexById(record->id);
        window->content->updateLayout(record, index < 0 ? doc.recordCount() : index, mode);
        window->fitToContent();
        DialogDriver driver;
        driver.expect(inEntryForm(work));
        window->execOnScreen();
        window->storeMaximized();
        // A window that is shown again before the window manager has let go of it gets no focus.
        if (!QTest::qWaitFor([] { return !QGuiApplication::focusWindow(); }))
            qWarning("The closed window keeps the focus");
        return window->content->resultCode;
    }

    slinedata freshRecord()
    {
        slinedata record;
        data.initRecord(&record);
        return record;
    }

    std::optional<CEntryDlgWin> window;
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// What a list or time editor shows.
QString shownValue(const QWidget* editor)
{
    if (const auto* list = qobject_cast<const QComboBox*>(editor))
        return list->currentText();
    return qobject_cast<const QAbstractSpinBox*>(editor)->text();
}

template <typename Widget>
Widget* editor(const CEntryDlg& form, int field)
{
    return qobject_cast<Widget*>(form.editorOfField(field));
}

} // namespace

class EntryDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installWheelRule(*qApp); } // as the program does

    void untouchedValuesStay()
    {
        Fixture f;
        f.addFullItem("Plain");
        f.addItem({});

        // None of these comes back unchanged from its editor.
        slinedata* odd = f.addItem(" two\nlines " + QString(2500, 'x'));
        odd->setInt(C::Icon, 4711, FIELD_ICON);
        f.addPicture(odd);
        odd->addImage(C::Images, {0, "no picture"});
        odd->addImage(C::Images, {999, "file is gone"});
        odd->setText(C::Notes, "a\r\nb" + QString(QChar::Nbsp) + QString(5000, 'y'), FIELD_TEXT);
        odd->setNumber(C::Price, 0.1 + 0.2);
        odd->setInt(C::Quantity, INT_MIN, FIELD_INTEGER);
        odd->setDate(C::Date, packDate(1965, 2, 31));
        odd->setCategory(C::Country, QString(300, 'c'));
        odd->setFixedCategory(C::Condition, "No longer listed");
        odd->setTags(C::Tags, {2, -1, 0, 17});
        odd->setRating(C::Rating, 9);
        odd->setAuthors(C::Authors, {"Doe,  John", "Homer", ""});
        odd->setFormulaScript(C::Total, "1" + QString(2500, ' ') + "+ 1");
        odd->setLocation(C::Place, -33.865143, 151.209296);
        odd->setTime(C::Time, packTime(25, 61, 7));

        slinedata* partial = f.addFullItem("Partial");
        partial->setNumber(C::Price, 1.5e10);
        partial->setDate(C::Date, packDate(1965, 0, 0));
        partial->setCategory(C::Country, "uk");
        partial->freeValueAt(C::Notes);
        f.addItem("Today")->setDate(C::Date, CDateEdit::kCurrentDate);

        for (const auto& item : f.doc.records) {
            const QStringList before = storedValues(*item);
            const int result = f.run(item.get(), Mode::Edit, [](CEntryDlg& form) {
                for (int step = 0; step < 3 * C::FieldCount; ++step)
                    press(Qt::Key_Tab);
                clickButton(&form, "Ok");
            });
            QCOMPARE(result, CEntryDlg::Written);
            QCOMPARE(storedValues(*item), before);
        }
    }

    // A box takes no more than is stored of it: what it shows is what Ok stores.
    void editedValuesAreCutToTheirLimits()
    {
        Fixture f;
        slinedata* item = f.addItem(QString(1200, 'x'));
        item->setText(C::Notes, QString(4100, 'y'), FIELD_TEXT);
        item->setCategory(C::Country, QString(300, 'c'));
        f.run(item, Mode::Edit, [](CEntryDlg& form) {
            for (const int field : {C::Title, C::Notes, C::Country}) {
                form.editorOfField(field)->setFocus();
                press(Qt::Key_End, field == C::Notes ? Qt::ControlModifier : Qt::NoModifier);
                press(Qt::Key_Backspace);
                press(Qt::Key_Z);
                press(Qt::Key_Z);
            }
            typeInto(form, C::Price, "1234567.89");
            press(Qt::Key_Return, Qt::ControlModifier);
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(item->getString(C::Title, FIELD_STRING), QString(999, 'x') + 'z');
        QCOMPARE(item->getString(C::Notes, FIELD_TEXT), QString(3999, 'y') + 'z');
        QCOMPARE(item->getString(C::Country, FIELD_CATEGORY), QString(199, 'c') + 'z');
        QCOMPARE(item->getDouble(C::Price, FIELD_NUMBER), 1234567.89);
    }

    // What is read as CSV import reads it, or kept with a word, and never stored as 0 for want of a reading.
    void typedNumbersAreReadOrRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored"); // the value of addFullItem() when the typed text is refused
        QTest::addColumn<bool>("refused");
        const auto row = [](const char* name, int field, const char* typed, double stored, bool refused = false) {
            QTest::newRow(name) << field << typed << stored << refused;
        };
        row("decimal comma", C::Price, "48,85", 48.85);
        row("dots group, comma is decimal", C::Price, "-1.234,5", -1234.5);
        row("currency beside it", C::Price, "12,50 EUR", 12.5);
        row("an empty box is 0", C::Price, "", 0);
        row("a comma that may group thousands", C::Price, "1,234", 12.5, true);
        row("repeated decimal marks", C::Price, "1.234.567", 12.5, true);
        row("no number", C::Price, "abc", 12.5, true);
        row("blanks group", C::Quantity, "1 234", 1234);
        row("no fraction in an integer", C::Quantity, "12,5", 4, true);
        row("no integer beyond its range", C::Quantity, "3000000000", 4, true);
        row("a coordinate with a decimal comma", C::Place, "48,85", 48.85);
        row("a coordinate of two numbers", C::Place, "48 85", 51.5, true);
    }

    void typedNumbersAreReadOrRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Fixture f;
        slinedata* item = f.addFullItem("a");
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            typeInto(form, field, typed);
            const QWidget* box = QApplication::focusWidget();
            QCOMPARE(box->property("refusedValue").toBool(), refused);
            if (refused) {
                DialogDriver driver;
                driver.expect(answerBox("Ok", "not stored")).expect(answerBox("Ok", "not stored"));
                press(Qt::Key_Return, Qt::ControlModifier);
                QVERIFY(form.isVisible() && form.window()->focusWidget() == box);
                clickButton(&form, "Apply");
                QVERIFY(driver.isDone());
                QTest::keyClick(form.window()->focusWidget(), Qt::Key_Escape);
            } else {
                press(Qt::Key_Return, Qt::ControlModifier);
            }
            QVERIFY(!form.isVisible());
        });
        const double stored = field == C::Price      ? item->getDouble(field, FIELD_NUMBER)
                              : field == C::Quantity ? item->getInt(field, FIELD_INTEGER)
                                                     : item->getLocationValue(field).latitude;
        QTEST(stored, "stored");
    }

    void cancelGoesBackToTheLastApply()
    {
        Fixture f;
        slinedata* item = f.addFullItem("First");
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            typeInto(form, C::Title, "Applied");
            clickButton(&form, "Apply");
            typeInto(form, C::Title, "Dropped");
            typeInto(form, C::Price, "2");
            press(Qt::Key_Return);
            press(Qt::Key_Tab);
            QCOMPARE(item->getString(C::Title, FIELD_STRING), "Dropped");
            QCOMPARE(editor<CFormulaWidget>(form, C::Total)->valueEdit->text(), "8");
            clickButton(&form, "Cancel");
        });
        QCOMPARE(item->getString(C::Title, FIELD_STRING), "Applied");
        QCOMPARE(item->getDouble(C::Total, FIELD_FORMULA), 50.0);
    }

    void boxesShowEveryDigitOfANumber()
    {
        Fixture f;
        slinedata* item = f.addFullItem("Hoard");
        item->setNumber(C::Price, 123456.78);
        item->setInt(C::Quantity, 1, FIELD_INTEGER);
        item->setLocation(C::Place, 48.858370, 2.294481);
        f.data.recalcFormulas(item, 0);
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            QCOMPARE(editor<QLineEdit>(form, C::Price)->text(), "123456.78");
            QCOMPARE(editor<CFormulaWidget>(form, C::Total)->valueEdit->text(), "123456.78");
            QCOMPARE(editor<CLocationWidget>(form, C::Place)->latitudeEdit()->text(), "48.85837");
            typeInto(form, C::Price, "16777217");
            press(Qt::Key_Tab);
            QCOMPARE(editor<CFormulaWidget>(form, C::Total)->valueEdit->text(), "16777217");
            clickButton(&form, "Cancel");
        });
    }

    void escapeKeepsLiveSavesOnly()
    {
        Fixture f;
        slinedata* item = f.addFullItem("First");
        const int result = f.run(item, Mode::Edit, [](CEntryDlg& form) {
            typeInto(form, C::Title, "Saved");
            typeInto(form, C::Notes, "Not saved");
            press(Qt::Key_Escape);
            QVERIFY(!form.isVisible() && !form.currentItem);
        });
        QCOMPARE(result, CEntryDlg::Written);
        QCOMPARE(item->getString(C::Title, FIELD_STRING), "Saved");
        QCOMPARE(item->getString(C::Notes, FIELD_TEXT), "First line\nSecond line");
    }

    void newItemStartsFromTheDefaults()
    {
        Fixture f;
        f.addItem("Other")->setCategory(C::Country, "andorra");
        f.addItem("Long")->setCategory(C::Country, QString(128, 'c'));
        slinedata& defaults = *f.doc.templateRecord;
        defaults.setNumber(C::Price, 2.5);
        defaults.setDate(C::Date, CDateEdit::kCurrentDate);
        defaults.setTags(C::Tags, {1});
        defaults.setAuthors(C::Authors, {"Doe, John"});

        slinedata record = f.freshRecord();
        const QDate started = QDate::currentDate();
        f.run(&record, Mode::Add, [](CEntryDlg& form) {
            const auto* country = editor<CComboBox>(form, C::Country);
            QCOMPARE(country->count(), 4);
            QCOMPARE(country->itemText(3), "andorra");
            QVERIFY(!form.nextButton->isEnabled());
            QTest::keyClicks(QApplication::focusWidget(), "Typed at once");
            clickButton(&form, "Ok");
        });
        QCOMPARE(record.getString(C::Title, FIELD_STRING), "Typed at once");
        QCOMPARE(record.getDouble(C::Price, FIELD_NUMBER), 2.5);
        QVERIFY(unpackDate(record.getInt(C::Date, FIELD_DATE)) >= started);
        QCOMPARE(record.getString(C::Condition, FIELD_FIXED_CATEGORY), "Mint");
        QCOMPARE(record.getTags(C::Tags), QList<int>{1});
        QCOMPARE(record.getAuthors(C::Authors), QStringList{"Doe, John"});
        QCOMPARE(f.doc.persons.size(), 1);
    }

    void stepSavesPicturesAndAuthors()
    {
        Fixture f;
        slinedata* item = f.addItem("First");
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            const QSignalSpy moved(&form, &CEntryDlg::moveRight);
            form.scrollArea->setFocus();
            QVERIFY(editor<CImageManager>(form, C::Images)->addImageFile(f.writePictureFile("front.png")));
            editor<CSLManager>(form, C::Authors)->setStrings({"Doe, John"});
            QTest::mouseClick(form.nextButton, Qt::LeftButton);
            QCOMPARE(moved.size(), 1);
        });
        QCOMPARE(item->getImageAt(C::Images, 0).name, "front");
        QCOMPARE(item->getAuthors(C::Authors), QStringList{"Doe, John"});
        QCOMPARE(f.storage.lookupCache(0).size(), 1);
    }

    // Leaving the item by its arrows or for the template would drop what the red box holds.
    void stepAndTemplateKeepARefusedNumber()
    {
        Fixture f;
        slinedata* item = f.addFullItem("a");
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            const QSignalSpy moved(&form, &CEntryDlg::moveRight);
            typeInto(form, C::Price, "1,234");
            const QWidget* box = QApplication::focusWidget();
            DialogDriver driver;
            driver.expect(answerBox("Ok", "not stored")).expect(answerBox("Ok", "not stored"));
            QTest::mouseClick(form.nextButton, Qt::LeftButton);
            QTest::mouseClick(form.editTemplateButton, Qt::LeftButton);
            QVERIFY(driver.isDone());
            QVERIFY(moved.isEmpty() && form.isVisible() && form.window()->focusWidget() == box);
        });
        QCOMPARE(item->getDouble(C::Price, FIELD_NUMBER), 12.5);
    }

    // 30,000 x 30,000 pixels: 3.4 GB once decoded.
    void addingAPictureBombIsRefusedByName()
    {
        Fixture f;
        const QString bomb = f.folder.filePath("bomb.png");
        putPictureBomb(bomb, {30000, 30000});
        slinedata* item = f.addItem("First");
        const PeakMemory peak;
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            auto* strip = editor<CImageManager>(form, C::Images);
            QVERIFY(strip->addButton->isEnabled());
            DialogDriver driver;
            driver.expect(typeFileName(bomb))
                .expect(answerBox("Ok", "The file " + bomb + " corrupted or is too large!"));
            QTest::mouseClick(strip->addButton, Qt::LeftButton);
            QVERIFY(strip->images.isEmpty());
            clickButton(&form, "Ok");
        });
        QCOMPARE(item->imageCount(C::Images), 0);
        QVERIFY2(peak.megabytes() < 1024, qPrintable(QString::number(peak.megabytes())));
    }

    // The stamp tells the views that the item's thumbnails must be made again.
    void aNewIconPictureGetsAFreshStamp()
    {
        Fixture f;
        slinedata* item = f.addItem("Coin");
        const auto putIcon = [&](const QString& file) {
            f.run(item, Mode::Edit, [&](CEntryDlg& form) {
                auto* icon = editor<CImageManager>(form, C::Icon);
                icon->clear();
                QVERIFY(icon->addImageFile(file));
                clickButton(&form, "Ok");
            });
            return item->copyIconValue(C::Icon);
        };

        const sIconValue first = putIcon(f.writePictureFile("obverse.png"));
        QVERIFY(first.value > 0 && first.stamp != 0);
        const sIconValue second = putIcon(f.writePictureFile("reverse.png", Qt::blue));
        QVERIFY(second.value != first.value && second.stamp != first.stamp);
    }

    void cancelAfterSortingTagsKeepsTheirNames()
    {
        Fixture f;
        slinedata* item = f.addItem("Red");
        item->setTags(C::Tags, {0});
        f.run(item, Mode::Edit, [](CEntryDlg& form) {
            DialogDriver driver;
            driver.expect([](QWidget* dialog) { dialog->findChild<CCatManagerDlg*>()->OnAZSelCat(); });
            editor<CCategoryManager>(form, C::Tags)->OnDeleteCat();
            clickTag(form, C::Tags, 0);
            clickButton(&form, "Cancel");
        });
        QCOMPARE(f.doc.docHeader[C::Tags].values.indexOf("red"), 2);
        QCOMPARE(item->getTags(C::Tags), QList<int>{2});
    }

    // A million tags froze the dialog, with a widget for each row, and it kept their memory after it closed.
    void tagRowsCostOnlyWhatIsShownAndWhileOpen()
    {
        constexpr int kTagCount = 20000;
        Fixture f;
        QStringList& tags = f.doc.docHeader[C::Tags].values;
        while (tags.size() < kTagCount)
            tags << QString("tag %1").arg(tags.size());
        slinedata* item = f.addItem("Red");
        item->setTags(C::Tags, {1, kTagCount - 1});

        CheckBoxCEListWidget* list = nullptr;
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            list = editor<CCategoryManager>(form, C::Tags)->list;
            QCOMPARE(list->count(), kTagCount);
            QVERIFY(list->findChildren<AweasomeListWidgetItemCheckbox*>().size() <
                    2 * CheckBoxCEListWidget::kRowsMadeAtOnce);
            list->scrollToBottom();
            QVERIFY(list->checkboxItem(kTagCount - 1)->isChecked());
            clickTag(form, C::Tags, kTagCount - 1);
            clickButton(&form, "Ok");
        });
        QCOMPARE(list->count(), 0);
        QCOMPARE(item->getTags(C::Tags), QList<int>{1});
    }

    void massEditIsNotMarkedByADialogThatChangedNoValue()
    {
        Fixture f;
        slinedata scratch = f.freshRecord();
        f.run(&scratch, Mode::MassEdit, [](CEntryDlg& form) {
            { // A driver for each: between two dialogs, one would take the form itself for the second.
                DialogDriver driver;
                driver.expect([](QWidget* dialog) { dialog->findChild<CCatManagerDlg*>()->OnAZSelCat(); });
                editor<CCategoryManager>(form, C::Tags)->OnDeleteCat();
            }
            DialogDriver driver;
            driver.expect([](QWidget* dialog) { clickButton(dialog, "Cancel"); });
            editor<CFormulaWidget>(form, C::Total)->OnEditFormula();
            clickButton(&form, "Ok");
        });
        QVERIFY(scratch.isFieldNull(C::Tags) && scratch.isFieldNull(C::Total));

        // Confirming the default formula is how all the items are made to follow it.
        scratch = f.freshRecord();
        f.run(&scratch, Mode::MassEdit, [](CEntryDlg& form) {
            DialogDriver driver;
            driver.expect([](QWidget* dialog) { clickButton(dialog, "Ok"); });
            editor<CFormulaWidget>(form, C::Total)->OnEditFormula();
            clickButton(&form, "Ok");
        });
        QVERIFY(!scratch.isFieldNull(C::Total));
    }

    // Turned on the way to another field, the wheel neither changes a value nor marks it for all the items.
    void aWheelOverTheValuesOnTheWayChangesNone_data()
    {
        QTest::addColumn<bool>("massEdit");
        QTest::newRow("one item") << false;
        QTest::newRow("mass edit") << true;
    }
    void aWheelOverTheValuesOnTheWayChangesNone()
    {
        QFETCH(bool, massEdit);
        Fixture f;
        slinedata* item = f.addFullItem("Penny");
        const QStringList before = storedValues(*item);
        slinedata scratch = f.freshRecord();
        f.run(massEdit ? &scratch : item, massEdit ? Mode::MassEdit : Mode::Edit, [](CEntryDlg& form) {
            typeInto(form, C::Title, "Penny");
            for (const int field : {C::Country, C::Condition, C::Date, C::Time, C::Rating}) {
                QWidget* value = form.editorOfField(field);
                form.scrollArea->ensureWidgetVisible(value);
                turnWheel(value, -2);
            }
            QVERIFY(form.editorOfField(C::Title)->hasFocus());
            clickButton(&form, "Ok");
        });
        if (massEdit) {
            for (const int field : {C::Country, C::Condition, C::Date, C::Time, C::Rating})
                QVERIFY2(scratch.isFieldNull(field), qPrintable(QString::number(field)));
        } else {
            QCOMPARE(storedValues(*item), before);
        }
    }

    // The form gives its first field the focus as it opens, which is not the user's choice of it: a chord that
    // carries a character leaves the value to the wheel rule, and only a key that works on the value chooses it.
    void onlyAKeyThatWorksOnAValueLetsTheWheelChangeIt_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<KeyChord>("chord");
        QTest::addColumn<bool>("choosesControl");
        const struct {
            const char* name;
            int field;
            KeyChord typed; // a character that the editor takes: its list has no line to type in
        } kValues[] = {
            {"category", C::Country, {Qt::Key_1, {}, "1"}},
            {"fixed category", C::Condition, {}},
            {"time", C::Time, {Qt::Key_1, {}, "1"}},
        };
        for (const auto& value : kValues) {
            for (const ChordCase& chord : chordCases())
                QTest::addRow("%s, %s", value.name, chord.name) << value.field << chord.chord << chord.choosesControl;
            if (!value.typed.text.isEmpty())
                QTest::addRow("%s, a typed character", value.name) << value.field << value.typed << true;
        }
    }
    void onlyAKeyThatWorksOnAValueLetsTheWheelChangeIt()
    {
        QFETCH(int, field);
        QFETCH(KeyChord, chord);
        Fixture f;
        slinedata* item = f.addFullItem("Penny");
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            QWidget* value = form.editorOfField(field);
            form.scrollArea->ensureWidgetVisible(value);
            value->setFocus();
            bool changed = false;
            holdChord(&form, chord, [&] { changed = wheelChanges(value, [value] { return shownValue(value); }); });
            QTEST(changed, "choosesControl");
            QVERIFY(form.isVisible() && value->hasFocus());
            clickButton(&form, "Cancel");
        });
    }

    void typedCategoryThatWasTakenBackIsNotApplied()
    {
        Fixture f;
        slinedata scratch = f.freshRecord();
        f.run(&scratch, Mode::MassEdit, [](CEntryDlg& form) {
            auto* country = editor<CComboBox>(form, C::Country);
            typeInto(form, C::Country, "US");
            QTest::keyPress(country, Qt::Key_Control);
            QTest::mouseClick(country->lineEdit(), Qt::LeftButton, Qt::ControlModifier);
            QTest::keyRelease(country, Qt::Key_Control);
            press(Qt::Key_Tab);
            clickButton(&form, "Ok");
        });
        QVERIFY(scratch.isFieldNull(C::Country));
    }

    void imageStripFollowsToTheFixedPages()
    {
        Fixture f;
        std::swap(f.doc.docHeader[C::Images], f.doc.docHeader[C::Title]);
        constexpr int kStrip = C::Title;
        slinedata record = f.freshRecord();
        f.run(&record, Mode::Edit, [&](CEntryDlg& form) {
            const QRect place = form.imageStrip->geometry();
            clickTab(form, 2);
            QVERIFY(form.camera->isVisible() && form.imageStrip->isVisible());
            emit form.camera->imageCaptured(new QImage(C::plainImage(Qt::blue)));

            DialogDriver driver;
            driver.expect(answerBox("Ok", "corrupted or is too large"));
            emit form.camera->imageCaptured(new QImage);

            clickTab(form, 1);
            QVERIFY(form.webPage->isVisible() && form.imageStrip->isVisible());
            clickTab(form, 0);
            QVERIFY(form.imageStrip->isVisible());
            QCOMPARE(form.imageStrip->geometry(), place);
            clickButton(&form, "Ok");
        });
        QCOMPARE(record.imageCount(kStrip), 1);
    }

    void fieldsLieWhereTheDatabaseSays()
    {
        Fixture f;
        f.doc.forms.append(sForm{"Second", {}});
        f.doc.docHeader[C::Date].page = 0;
        f.doc.docHeader[C::Time].page = 5;
        f.doc.docHeader[C::Notes].page = 2;
        f.doc.docHeader[C::Notes].position[sFieldDesc::EditorTile] = 0x7F02;
        // Left of Title in its row, though later among the fields.
        f.doc.docHeader[C::Quantity].position[sFieldDesc::EditorTile] = 0x70000C00;

        f.run(f.addItem("First"), Mode::Edit, [](CEntryDlg& form) {
            QVERIFY(!form.editorOfField(C::Date) && !form.editorOfField(C::Time) && !form.editorOfField(C::Code));
            QCOMPARE(form.editorOfField(C::Quantity)->geometry(), QRect(0, 96, 240, 24));
            QCOMPARE(QApplication::focusWidget(), form.editorOfField(C::Quantity));
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.editorOfField(C::Title));

            clickTab(form, 1);
            const QWidget* low = form.editorOfField(C::Notes);
            QVERIFY(low->isVisible() && form.pageStack->rect().contains(low->geometry()));
            QTRY_VERIFY(form.scrollArea->verticalScrollBar()->isVisible());
            QVERIFY2(!form.scrollArea->horizontalScrollBar()->isVisible(), "the window makes room for the bar");
        });
    }

    void maximisedWindowComesBackMaximised()
    {
        Fixture f;
        slinedata* item = f.addItem("First");
        QSize maximised;
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            const int width = form.width();
            form.window()->showMaximized();
            QTRY_VERIFY(form.width() > width);
            maximised = form.size();
        });
        f.run(item, Mode::Edit, [&](CEntryDlg& form) {
            QTRY_VERIFY(form.window()->isMaximized());
            QTRY_COMPARE(form.width(), maximised.width());
        });
    }
};

KZ_TEST_MAIN(EntryDlgTest)
#include "EntryDlgTest.moc"
