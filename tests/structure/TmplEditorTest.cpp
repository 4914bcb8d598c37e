#include "structure/TmplEditor.h"

#include "database/model/TileGeometry.h"
#include "editing/fields/FormulaDlg.h"
#include "structure/editor/TEFieldDlg.h"
#include "structure/editor/TEPage.h"
#include "structure/editor/TEPageDlg.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using Field = TestCollection::Field;

// Three pages: Date and Country are on the second, Rating on the third, Code on none and the rest on the first, one
// below the other.
struct LaidOutCollection : TestCollection {
    explicit LaidOutCollection(double textScale = 1.0)
    {
        settings.textScale = textScale;
        doc.forms = {{"One", {}}, {"Two", {}}, {"Three", {}}};
        const QMap<int, int> pages = {{Date, 2}, {Country, 2}, {Rating, 3}, {Code, 0}};
        for (int index = 0; index < FieldCount; ++index) {
            sFieldDesc& field = doc.docHeader[index];
            field.page = pages.value(index, 1);
            setTile(field, sFieldDesc::CaptionTile, {160, index * 48, 64, 16});
            setTile(field, sFieldDesc::EditorTile, {160, index * 48 + 16, 64, 24});
        }
        addFullItem("Penny");
    }
};

struct OpenEditor {
    explicit OpenEditor(double textScale = 1.0) : collection(textScale)
    {
        editor.useStockPagesAndKeys();
        editor.refreshLists();
        window.show();
    }

    CTEPageItem* tile(const QString& key, bool title = false) const
    {
        for (CTEPageItem* candidate : editor.tiles) {
            if (candidate->fieldKey == key && candidate->isTitle() == title)
                return candidate;
        }
        return nullptr;
    }

    void click(const QString& key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(tile(key), Qt::LeftButton, modifiers);
    }

    QStringList selection() const
    {
        QStringList keys;
        for (const CTEPageItem* candidate : editor.tiles) {
            if (candidate->isSelected())
                keys.append(candidate->fieldKey);
        }
        return keys;
    }

    // The list has an empty row where the fields have the icon.
    int listedField() const { return editor.fieldList->currentRow(); }
    int pageOf(const QString& key) const { return editor.fields.value(indexOf(key)).page; }
    int indexOf(const QString& key) const { return CDataFile::indexOfKeyIn(editor.fields, key); }

    LaidOutCollection collection;
    CTmplEditorWin window{&collection.data, &collection.settings, nullptr};
    CTmplEditor& editor = *window.mainWidget;
};

// Makes the changes in a field dialog, then presses Ok.
DialogDriver::Step editField(const std::function<void(CTEFieldDlg&)>& change)
{
    return [change](QWidget* window) {
        change(*window->findChild<CTEFieldDlg*>());
        clickButton(window, "Ok");
    };
}

DialogDriver::Step nameField(const QString& caption)
{
    return editField([caption](CTEFieldDlg& dialog) { dialog.captionEdit->setText(caption); });
}

// The page row's button of that tip: it comes before the field row's.
QPushButton* pageButton(const QWidget* window, const QString& tip)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

void dragHandle(CTEPageItem* tile, int index, QPoint shift)
{
    QList<CTEPageItemHandle*> handles = tile->parentWidget()->findChildren<CTEPageItemHandle*>();
    handles.erase(std::remove_if(handles.begin(), handles.end(), [](auto* handle) { return handle->isHidden(); }),
                  handles.end());
    QCOMPARE(handles.size(), CTEPageItemHandle::kCount);
    CTEPageItemHandle* handle = handles[index];
    const QPoint grip = handle->rect().center();
    const QPoint start = handle->mapToGlobal(grip);
    QMouseEvent press(QEvent::MouseButtonPress, grip, start, Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent move(QEvent::MouseMove, grip + shift, start + shift, Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(handle, &press);
    QCoreApplication::sendEvent(handle, &move);
}

// Dark pixels of a value tile's picture outside the badge in its middle, where only frames and arrows belong.
int darkPixelsBesideTheBadge(const CTEPageItem& tile)
{
    QImage picture(tile.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    tile.paintTile(&painter, false, false);
    painter.end();
    constexpr int kBadgeHalfWidth = 40;
    constexpr int kFrameRows = 4;
    int dark = 0;
    for (int y = kFrameRows; y < picture.height() - kFrameRows; ++y) {
        for (int x = 0; x < picture.width() / 2 - kBadgeHalfWidth; ++x)
            dark += qGray(picture.pixel(x, y)) < 128;
    }
    return dark;
}

} // namespace

class TmplEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void aValueTileShowsItsCaptionAndNoSampleTextBesideIt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("page");
        QTest::newRow("text") << "title" << 0;
        QTest::newRow("number") << "price" << 0;
        QTest::newRow("integer") << "quantity" << 0;
        QTest::newRow("fixed category") << "condition" << 0;
        QTest::newRow("time") << "time" << 0;
        QTest::newRow("date") << "date" << 1;
        QTest::newRow("category") << "country" << 1;
    }
    void aValueTileShowsItsCaptionAndNoSampleTextBesideIt()
    {
        QFETCH(QString, key);
        QFETCH(int, page);
        OpenEditor open;
        open.editor.pageCombo->setCurrentIndex(page);
        CTEPageItem* tile = open.tile(key);
        QVERIFY(tile);
        tile->resize(240, 24);
        QCOMPARE(darkPixelsBesideTheBadge(*tile), 0);
    }

    void theFieldListShowsNoEmptyRowForNoField()
    {
        OpenEditor open;
        QCOMPARE(open.listedField(), 0);
        QVERIFY(open.editor.fieldList->isRowHidden(0));
        QVERIFY(open.editor.fieldList->selectedItems().isEmpty() ||
                open.editor.fieldList->isRowHidden(open.listedField()));
        QVERIFY(!open.editor.fieldList->isRowHidden(1));
    }

    void onlyAConfirmedOkChangesTheDatabase()
    {
        OpenEditor open;
        const sDocument& doc = open.collection.doc;
        DialogDriver driver;
        driver.expect(editField([](CTEFieldDlg& dialog) {
            QVERIFY(!dialog.idEdit->isEnabled());
            dialog.typeCombo->setCurrentText("String");
        }));
        open.click("price");
        QTest::mouseDClick(open.tile("price"), Qt::LeftButton);
        open.tile("price")->setGeometry(40, 16, 208, 24);

        driver.expect(answerBox("No", "APPLY template changes"));
        clickButton(&open.window, "Ok");
        QTest::keyClick(&open.window, Qt::Key_Escape);
        QVERIFY(open.window.isVisible());
        QCOMPARE(open.editor.result, int(CTmplEditor::Cancelled));
        QCOMPARE(doc.fieldType(Field::Price), FIELD_NUMBER);

        driver.expect(answerBox("Yes"));
        clickButton(&open.window, "Ok");
        QCOMPARE(open.editor.result, int(CTmplEditor::Applied));
        QCOMPARE(doc.recordAt(0)->getString(Field::Price, FIELD_STRING), "12.5");
        QCOMPARE(doc.docHeader[Field::Price].position[sFieldDesc::EditorTile], 517);
        QCOMPARE(doc.docHeader[Field::Price].size[sFieldDesc::EditorTile], 794);
    }

    void clicksSelectTilesOnAScrolledCanvas()
    {
        OpenEditor open;
        for (QScrollArea* area : open.editor.findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(100);
        open.click("price");
        QCOMPARE(open.selection(), QStringList{"price"});
        QCOMPARE(open.listedField(), int(Field::Price));
        open.click("notes", Qt::ShiftModifier);
        open.click("tags", Qt::ControlModifier);
        open.click("price", Qt::ControlModifier);
        open.click("notes");
        QCOMPARE(open.selection(), QStringList({"notes", "tags"}));
        QTest::mouseClick(open.editor.canvas, Qt::LeftButton, {}, {400, 300});
        QCOMPARE(open.selection(), QStringList());
        QCOMPARE(open.listedField(), 0);
    }

    void listLeadsToAFieldsPage()
    {
        OpenEditor open;
        open.tile("price")->move(400, 80);
        open.editor.fieldList->setCurrentRow(Field::Country);
        QCOMPARE(open.editor.pageCombo->currentIndex(), 1);
        QCOMPARE(open.selection(), QStringList{"country"});
        QCOMPARE(open.listedField(), int(Field::Country));

        open.editor.fieldList->setCurrentRow(Field::Code);
        QCOMPARE(open.editor.pageCombo->currentIndex(), -1);
        QCOMPARE(open.listedField(), 0);
        open.editor.pageCombo->setCurrentIndex(0);
        QCOMPARE(open.tile("price")->pos(), QPoint(400, 80));
    }

    void aTallerWindowLengthensTheFieldList()
    {
        OpenEditor open;
        const QListWidget* list = open.editor.fieldList;
        QCOMPARE(list->height(), 410);

        open.window.makeResizable(); // which hides the window
        open.window.show();
        open.window.resize(open.window.width(), open.window.height() + 200);
        QTRY_COMPARE(list->height(), 610);
        for (const QPushButton* button : list->parentWidget()->findChildren<QPushButton*>()) {
            if (button->y() > list->y())
                QCOMPARE(button->y(), list->geometry().bottom() + 11);
        }
    }

    void handlesResizeOnTheGrid_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("less than a cell") << false << 3 << QPoint(7, 30) << QRect(160, 208, 64, 24);
        QTest::newRow("two cells wider") << false << 3 << QPoint(16, 0) << QRect(160, 208, 80, 24);
        QTest::newRow("a pixel narrower") << false << 3 << QPoint(-1, 0) << QRect(160, 208, 56, 24);
        QTest::newRow("left edge stops short of the right") << false << 7 << QPoint(99, 0) << QRect(208, 208, 16, 24);
        QTest::newRow("top-left corner") << false << 0 << QPoint(-8, -17) << QRect(152, 192, 72, 40);
        QTest::newRow("bottom edge stops at the limit") << true << 5 << QPoint(0, 200) << QRect(160, 192, 64, 64);
        QTest::newRow("top edge beyond the limit") << true << 1 << QPoint(0, -100) << QRect(160, 192, 64, 16);
    }

    void handlesResizeOnTheGrid()
    {
        QFETCH(bool, title);
        QFETCH(int, handle);
        QFETCH(QPoint, shift);
        OpenEditor open;
        CTEPageItem* tile = open.tile("price", title);
        tile->setSelected(true);
        dragHandle(tile, handle, shift);
        QTEST(tile->geometry(), "expected");
        QCOMPARE(tile->previewImage.size(), title ? QSize(0, 0) : tile->size());
    }

    // The canvas shows the page grown with the text, on a grid grown alike, and the places stored are the page's own:
    // what the user did not move stays where it was, and what the user moved is stored where it went on the page.
    void theCanvasShowsThePageGrownWithTheText_data()
    {
        QTest::addColumn<double>("textScale");
        QTest::newRow("Normal") << 1.0;
        QTest::newRow("Large") << 1.5;
        QTest::newRow("Big") << 2.0;
    }
    void theCanvasShowsThePageGrownWithTheText()
    {
        QFETCH(double, textScale);
        OpenEditor open(textScale);
        const auto grown = [textScale](const QRect& plain) {
            return QRect(qRound(plain.x() * textScale), qRound(plain.y() * textScale),
                         qRound(plain.width() * textScale), qRound(plain.height() * textScale));
        };
        const QVector<sFieldDesc> before = open.editor.fields;
        CTEPageItem* price = open.tile("price");
        QCOMPARE(price->geometry(), grown({160, 208, 64, 24}));
        QCOMPARE(open.tile("price", true)->geometry(), grown({160, 192, 64, 16}));
        QCOMPARE(open.editor.canvas->size(), grown({0, 0, 2048, 2048}).size());

        // Two cells of the grid wider.
        price->setSelected(true);
        dragHandle(price, 3, QPoint(qRound(16 * textScale), 0));
        QCOMPARE(price->geometry(), grown({160, 208, 80, 24}));

        open.editor.pageCombo->setCurrentIndex(1); // stores the first page
        for (int index = 0; index < open.editor.fields.size(); ++index) {
            const sFieldDesc& field = open.editor.fields[index];
            const bool moved = field.key == "price";
            QCOMPARE(tileOf(field, sFieldDesc::CaptionTile), tileOf(before[index], sFieldDesc::CaptionTile));
            QCOMPARE(tileOf(field, sFieldDesc::EditorTile),
                     moved ? QRect(160, 208, 80, 24) : tileOf(before[index], sFieldDesc::EditorTile));
        }
        open.editor.pageCombo->setCurrentIndex(0);
        QCOMPARE(open.tile("price")->geometry(), grown({160, 208, 80, 24}));
    }

    void newFieldsTakeFreePlacesAndKeys()
    {
        OpenEditor open;
        DialogDriver driver;
        driver.expect([](QWidget* window) {
            auto* dialog = window->findChild<CTEPageDlg*>();
            dialog->titleEdit->clear();
            dialog->OnOk();
            QCOMPARE(dialog->titleEdit->grab().toImage().pixelColor(20, 0), QColor(Qt::red));
            QVERIFY(window->isVisible());
            dialog->titleEdit->setText("  Extra   page ");
            clickButton(window, "Ok");
        });
        open.editor.OnAddPage();
        QCOMPARE(open.editor.pageCombo->currentText(), "Extra page");

        driver.expect(nameField("A")).expect(nameField("B")).expect([](QWidget* window) {
            clickButton(window, "Cancel");
        });
        for (int i = 0; i < 3; ++i)
            open.editor.OnAddField();
        QCOMPARE(open.editor.tiles.size(), 4);
        QCOMPARE(open.tile("custom")->geometry(), QRect(0, 16, 128, 24));
        QCOMPARE(open.tile("custom2", true)->geometry(), QRect(128, 0, 128, 16));
        QCOMPARE(open.selection(), QStringList({"custom2", "custom2"}));
        QCOMPARE(open.pageOf("custom2"), 4);
    }

    void pagesStopAtTenAndTheFirstStays()
    {
        OpenEditor open;
        QPushButton* add = pageButton(&open.window, "Add");
        QPushButton* remove = pageButton(&open.window, "Delete");
        DialogDriver driver;
        for (int page = open.editor.pages.size() + 1; page <= 10; ++page) {
            QVERIFY(add->isEnabled());
            driver.expect([page](QWidget* window) {
                window->findChild<CTEPageDlg*>()->titleEdit->setText(QString("Page %1").arg(page));
                clickButton(window, "Ok");
            });
            QTest::mouseClick(add, Qt::LeftButton);
        }
        QCOMPARE(open.editor.pages.size(), 10);
        QVERIFY(!add->isEnabled());

        open.editor.pageCombo->setCurrentIndex(0);
        QVERIFY(!remove->isEnabled());
        open.editor.pageCombo->setCurrentIndex(9);
        driver.expect(answerBox("Yes", "Page 10"));
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(open.editor.pages.size(), 9);
        QVERIFY(add->isEnabled());
    }

    void copyKeepsItsPageAndChoices()
    {
        OpenEditor open;
        DialogDriver driver;
        for (const Field field : {Field::Country, Field::Tags}) {
            open.editor.fields[field].catFilter = true;
            open.editor.fields[field].catSelection = QStringList{"UK"};
            driver.expect(nameField("Copy"));
            open.editor.fieldList->setCurrentRow(field);
            open.editor.OnCopyField();
            QCOMPARE(open.editor.fields.last().values, open.editor.fields[field].values);
            QVERIFY(!open.editor.fields.last().catFilter && open.editor.fields.last().catSelection.isEmpty());
        }
        QCOMPARE(open.pageOf("country2"), 2);
        QCOMPARE(open.pageOf("tags2"), 1);
    }

    void protectedFieldsSurviveEveryCommand()
    {
        OpenEditor open;
        open.editor.protectedKeys.append("date");
        DialogDriver driver;
        open.click("title");
        open.click("notes", Qt::ShiftModifier);
        driver.expect(answerBox("Yes", "delete selected items?"));
        open.editor.OnDelField();
        QCOMPARE(open.indexOf("notes"), -1);

        open.click("title");
        open.click("price", Qt::ShiftModifier);
        open.editor.findChild<QActionGroup*>()->actions().at(1)->trigger();
        QCOMPARE(open.pageOf("title"), 1);
        QCOMPARE(open.pageOf("price"), 2);
        QCOMPARE(open.selection(), QStringList({"price", "price"}));

        driver.expect(answerBox("Yes", "Two"));
        open.editor.OnDelPage();
        QCOMPARE(open.editor.pages.size(), 2);
        QCOMPARE(open.indexOf("price"), -1);
        QCOMPARE(open.indexOf("country"), -1);
        QCOMPARE(open.pageOf("date"), 1);
        QCOMPARE(open.pageOf("rating"), 2);
        open.editor.OnDelPage(); // the first page: no question comes
        QCOMPARE(open.editor.pages.size(), 2);
    }

    void wrongCaptionOrIdIsRefused_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank caption") << "  "
                                       << "x"
                                       << "Wrong name!";
        QTest::newRow("number") << "A"
                                << "-5"
                                << "ID should not be a number!";
        QTest::newRow("number once cleaned") << "A"
                                             << "1-2"
                                             << "ID should not be a number!";
        QTest::newRow("nothing left") << "A"
                                      << "___"
                                      << "Wrong ID!";
        QTest::newRow("taken once cleaned") << "A"
                                            << "Price €"
                                            << "ID already exists!";
    }

    void wrongCaptionOrIdIsRefused()
    {
        QFETCH(QString, caption);
        QFETCH(QString, id);
        QFETCH(QString, message);
        OpenEditor open;
        DialogDriver driver;
        driver.expect(editField([&](CTEFieldDlg& dialog) {
            dialog.captionEdit->setText(caption);
            dialog.idEdit->setText(id);
        }));
        driver.expect(answerBox("Ok", message));
        open.editor.OnAddField();
        QCOMPARE(open.editor.fields.size(), int(Field::FieldCount));
    }

    void predefinedFieldGetsAFreeKey()
    {
        OpenEditor open;
        DialogDriver driver;
        driver.expect(editField([](CTEFieldDlg& dialog) {
            dialog.predefinedList->setCurrentItem(dialog.predefinedList->findItems("Price", Qt::MatchExactly).at(0));
            QVERIFY(dialog.currencyBox->isChecked());
        }));
        open.editor.OnAddField();
        const sFieldDesc& added = open.editor.fields.last();
        QCOMPARE(added.key, "price2");
        QCOMPARE(added.type, FIELD_NUMBER);
        QVERIFY(added.isCurrency());
        QCOMPARE(added.properties.size(), 6);
    }

    void choicesNeverBecomeAFormula()
    {
        OpenEditor open;
        DialogDriver driver;
        const auto edit = [&](Field field, const std::function<void(CTEFieldDlg&)>& change) {
            open.editor.fieldList->setCurrentRow(field);
            driver.expect(editField(change));
            open.editor.OnEditField();
            return open.editor.fields[field].values;
        };
        QCOMPARE(edit(Field::Country, [](CTEFieldDlg& dialog) { dialog.typeCombo->setCurrentText("Formula"); }),
                 QStringList());
        QCOMPARE(edit(Field::Total, [](CTEFieldDlg&) {}), QStringList{"f_price * f_quantity"});

        const auto enterFormula = [&](CTEFieldDlg& dialog) {
            dialog.typeCombo->setCurrentText("Formula");
            driver.expect([](QWidget* window) {
                QTest::keyClicks(window->findChild<CFormulaDlg*>()->formulaEdit, " 1+2 ");
                clickButton(window, "Ok");
            });
            clickButton(&dialog, "Edit Formula");
        };
        QCOMPARE(edit(Field::Condition, enterFormula), QStringList{"1+2"});
    }

    void typeThatIsNotOfferedIsKept()
    {
        OpenEditor open;
        open.editor.fields[Field::Code].page = 1;
        open.editor.refreshLists();
        open.editor.fieldList->setCurrentRow(Field::Code);
        DialogDriver driver;
        driver.expect(nameField("  Secret   code "));
        open.editor.OnEditField();
        QCOMPARE(open.editor.fields[Field::Code].caption, "Secret code");
        QCOMPARE(open.editor.fields[Field::Code].type, FIELD_TYPE12);
    }
};

KZ_TEST_MAIN(TmplEditorTest)
#include "TmplEditorTest.moc"
