#include "database/text/CustomFiles.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/FormulaDlg.h"
#include "editing/fields/FormulaWidget.h"
#include "editing/fields/LocationWidget.h"
#include "editing/fields/SLManager.h"
#include "editing/fields/TextEdit.h"
#include "support/OpenedUrls.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/settings/TestSettings.h"
#include "widgets/EListWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>

using MassEdit::State;

namespace {

void drop(CTextEdit& edit, const QList<QUrl>& urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter({5, 5}, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit.viewport(), &enter);
    QDropEvent event({5, 5}, Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit.viewport(), &event);
    QCOMPARE(event.dropAction(), Qt::CopyAction);
}

void clickTool(QWidget& editor, const QString& toolTip)
{
    for (auto* button : editor.findChildren<QAbstractButton*>()) {
        if (button->toolTip() == toolTip)
            return QTest::mouseClick(button, Qt::LeftButton);
    }
    QFAIL(qPrintable(toolTip));
}

void doubleClickRow(QListWidget* list, const QString& text)
{
    const QPoint place = list->visualItemRect(list->findItems(text, Qt::MatchExactly).value(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
}

void focus(QWidget* widget)
{
    widget->window()->show();
    QApplication::setActiveWindow(widget->window());
    widget->setFocus();
}

} // namespace

class FieldEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void untouchedTextComesBackExactly()
    {
        TestCollection collection;
        CTextEdit edit(nullptr, "QWidget", nullptr, &collection.data);
        const QString text = QStringLiteral("a\r\nb\u00A0c\u2028d");
        edit.setValue(text);
        QCOMPARE(edit.value(), text);
        QTest::keyClick(&edit, 'x');
        QVERIFY(edit.value().startsWith("xa\nb"));
    }

    void textKeepsItsMarkWhileControlIsHeld()
    {
        TestCollection collection;
        bool control = false;
        CTextEdit edit(&control, "QWidget", nullptr, &collection.data);
        collection.settings.appstyle->applyWidgetStyle(&edit, StyleKind::Edit);
        MassEdit::setState(&edit, State::Unchanged);
        edit.setValue("one two");
        focus(&edit);
        QCoreApplication::processEvents();
        QCOMPARE(MassEdit::state(&edit), State::Unchanged);

        QGuiApplication::clipboard()->setText("pasted ");
        for (const Qt::Key key : {Qt::Key_V, Qt::Key_Left}) {
            control = true;
            QTest::keyClick(&edit, key, Qt::ControlModifier);
            QCOMPARE(MassEdit::state(&edit), State::Edited);
        }
        control = true;
        QTest::mouseClick(edit.viewport(), Qt::LeftButton);
        QCOMPARE(MassEdit::state(&edit), State::Unchanged);
    }

    void droppedFilesBecomeLinks()
    {
        TestCollection collection;
        CTextEdit edit(nullptr, "QWidget", nullptr, &collection.data);
        edit.show();
        edit.setValue("first\nlast");
        const QUrl scan = QUrl::fromLocalFile(collection.folder.filePath("my scan#1.pdf"));
        const QUrl missing = QUrl::fromLocalFile(collection.folder.filePath("gone.pdf"));
        putFile(scan.toLocalFile(), "old");

        DialogDriver driver;
        driver.expect(answerBox("Close"));
        drop(edit, {scan, scan});
        QCOMPARE(edit.value(), "first\nlast");

        driver.expect(answerBox("Shortcut")).expect([](QWidget* box) {
            clickButton(box, "Do not ask me again");
            clickButton(box, "Copy");
        });
        drop(edit, {scan, scan});
        QCOMPARE(collection.settings.copyFilesMode, CopyFilesMode::Copy);

        putFile(scan.toLocalFile(), "new");
        driver.expect(answerBox("Ok", "File already exist")).expect(answerBox("Ok", "gone.pdf"));
        drop(edit, {scan, missing, QUrl("https://example.org/a?b")});
        QCOMPARE(edit.value().split('\n'),
                 QStringList({"first", "file://" + collection.folder.path() + "/my%20scan%231.pdf",
                              "custom-files:///my%20scan%231.pdf", "https://example.org/a?b", "last"}));
        QCOMPARE(contentOf(customFilesFolder(collection.data) + "my scan#1.pdf"), "old");
    }

    // The folder may have come from someone else: a link there is a name taken, never a way out of it.
    void aDroppedFileIsNotCopiedThroughALink()
    {
        TestCollection collection;
        collection.settings.copyFilesMode = CopyFilesMode::Copy;
        CTextEdit edit(nullptr, "QWidget", nullptr, &collection.data);
        edit.show();
        const QTemporaryDir outside;
        const QUrl letter = QUrl::fromLocalFile(collection.folder.filePath("letter.pdf"));
        putFile(letter.toLocalFile(), "a letter");
        const QString folder = customFilesFolder(collection.data);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(outside.filePath("made.pdf"), folder + "letter.pdf"));

        DialogDriver driver;
        driver.expect(answerBox("Ok", "File already exist"));
        drop(edit, {letter});
        QVERIFY(driver.isDone());
        QVERIFY(QDir(outside.path()).isEmpty());
        QVERIFY(QFileInfo(folder + "letter.pdf").isSymLink());
        QCOMPARE(edit.value(), "");
    }

    void comboKeepsATextThatItDoesNotList()
    {
        TestSettings settings;
        QWidget page;
        CComboBox combo(true, "QWidget", &settings, nullptr, &page);
        QLineEdit other(&page);
        QSignalSpy left(&combo, &CComboBox::focusOut);
        combo.addItems({"Mint", "Good"});
        for (const char* text : {"mint", "", "Good", "Other"}) {
            combo.setValue(text);
            focus(&combo);
            QTest::keyClick(&combo, Qt::Key_Return);
            other.setFocus();
            QCOMPARE(combo.currentText(), text);
        }
        QCOMPARE(combo.count(), 2);
        QCOMPARE(left.count(), 4);
    }

    void comboInAMassEdit()
    {
        TestSettings settings;
        bool control = false;
        CComboBox combo(true, "QWidget", &settings, &control, nullptr);
        MassEdit::setState(&combo, State::Unchanged);
        combo.addItems({"Mint", "Good"});
        combo.setValue("Mint");
        focus(&combo);
        QTest::mouseClick(combo.lineEdit(), Qt::LeftButton);
        QVERIFY(!combo.view()->isVisible());
        QCOMPARE(MassEdit::state(&combo), State::Unchanged);

        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(MassEdit::state(&combo), State::Edited);
        control = true;
        QTest::mouseClick(&combo, Qt::LeftButton, {}, {combo.width() - 5, 10});
        QCOMPARE(MassEdit::state(&combo), State::Unchanged);

        MassEdit::setState(&combo, State::Off);
        // Through the window, which hands the release to a list that is already open.
        QTest::mouseClick(combo.windowHandle(), Qt::LeftButton, {}, combo.lineEdit()->geometry().center());
        QVERIFY(combo.view()->isVisible());
    }

    void stringList()
    {
        TestSettings settings;
        bool control = false;
        CSLManager editor(&control, nullptr, 3, &settings, nullptr, 1.0);
        editor.resize(300, 150);
        editor.show();
        MassEdit::setState(&editor, State::Unchanged);
        editor.setSuggestions({"Twain, Mark"});
        editor.setStrings({"A", "B"});
        QCOMPARE(MassEdit::state(&editor), State::Unchanged);

        QTest::keyClicks(editor.entry, " Doe,   John ");
        QCOMPARE(MassEdit::state(editor.list), State::Edited);
        control = true;
        clickTool(editor, "Add");
        QCOMPARE(MassEdit::state(&editor), State::Unchanged);
        QCOMPARE(editor.strings().size(), 2);

        control = false;
        clickTool(editor, "Add");
        clickTool(editor, "Add"); // disabled at the maximum
        clickTool(editor, "Move to First");
        QCOMPARE(editor.strings(), QStringList({"Doe, John", "A", "B"}));

        DialogDriver driver;
        driver.expect(answerBox("Yes", "Delete selected")).expect(answerBox("No")).expect(answerBox("Yes", "Clear"));
        clickTool(editor, "Del");
        clickTool(editor, "Clear");
        QCOMPARE(editor.strings(), QStringList({"A", "B"}));
        clickTool(editor, "Clear");
        QVERIFY(editor.strings().isEmpty());
    }

    void location()
    {
        TestSettings settings;
        const TestServices services(QMap<QString, QString>{{"sites/maps", "maps.example.org"}});
        bool control = false;
        CLocationWidget editor(&control, &settings);
        editor.resize(200, 24);
        QSignalSpy left(&editor, &CLocationWidget::focusOut);
        MassEdit::setState(&editor, State::Unchanged);
        editor.setLocation(48.858370, 2.294481);
        focus(&editor);

        {
            const OpenedUrls opened;
            QTest::mouseClick(editor.mapButton(), Qt::LeftButton);
            QTRY_COMPARE(opened.urls(), QStringList{"https://maps.example.org/maps?f=q&q=48.85837,2.294481"});
        }

        editor.longitudeEdit()->setFocus();
        QVERIFY(left.count() > 0);
        editor.longitudeEdit()->selectAll();
        QTest::keyClicks(editor.longitudeEdit(), "-1.5");
        QCOMPARE(editor.latitude(), std::optional(48.858370));
        QCOMPARE(editor.longitude(), std::optional(-1.5));
        QCOMPARE(MassEdit::state(editor.latitudeEdit()), State::Edited);
        control = true;
        QTest::mouseClick(editor.latitudeEdit(), Qt::LeftButton);
        QCOMPARE(MassEdit::state(&editor), State::Unchanged);
    }

    void tabVisitsBothCoordinates()
    {
        TestSettings settings;
        QWidget page;
        QLineEdit last(&page);
        CLocationWidget editor(nullptr, &settings, &page);
        QLineEdit first(&page);
        QWidget::setTabOrder(&first, &editor);
        QWidget::setTabOrder(&editor, &last);
        focus(&first);
        const QWidgetList order{editor.latitudeEdit(), editor.longitudeEdit(), editor.mapButton(), &last};
        for (QWidget* next : order) {
            QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
            QCOMPARE(page.focusWidget(), next);
        }
        for (int i = order.size() - 2; i >= -1; --i) {
            QTest::keyClick(page.focusWidget(), Qt::Key_Backtab);
            QCOMPARE(page.focusWidget(), order.value(i, &first));
        }
    }

    void formula()
    {
        TestCollection collection;
        sFieldDesc& total = collection.doc.docHeader[TestCollection::Total];
        collection.data.viewState.modified = false;
        CFormulaWidget editor(nullptr, &collection.data, &collection.settings, nullptr, TestCollection::Total);
        QSignalSpy updated(&editor, &CFormulaWidget::formulaUpdated);
        const auto build = [](QWidget* window, const QString& operation) {
            auto* dialog = window->findChild<CFormulaDlg*>();
            QVERIFY(dialog->fieldList->findItems("Notes", Qt::MatchExactly).isEmpty());
            clickButton(window, "Clear");
            doubleClickRow(dialog->fieldList, "Price");
            doubleClickRow(dialog->opsList, operation);
            doubleClickRow(dialog->fieldList, "Quantity");
        };

        DialogDriver driver;
        driver.expect([&](QWidget* window) {
            build(window, "+");
            clickButton(window, "Ok");
        });
        QTest::mouseClick(editor.editButton(), Qt::LeftButton);
        QCOMPARE(editor.formula, "f_price+f_quantity");
        QVERIFY(!collection.data.viewState.modified);

        driver.expect([&](QWidget* window) {
            build(window, "*");
            clickButton(window, "Set Default");
            clickButton(window, "Cancel");
        });
        driver.expect(answerBox("Yes"));
        QTest::mouseClick(editor.editButton(), Qt::LeftButton);
        QCOMPARE(total.values, QStringList{"f_price*f_quantity"});
        QVERIFY(collection.data.recalcAllFormulas && collection.data.viewState.modified);
        QCOMPARE(updated.count(), 1);

        driver.expect([](QWidget* window) {
            clickButton(window, "Default");
            clickButton(window, "Ok");
        });
        QTest::mouseClick(editor.editButton(), Qt::LeftButton);
        QCOMPARE(editor.formula, "");
    }

private:
};

KZ_TEST_MAIN(FieldEditorsTest)
#include "FieldEditorsTest.moc"
