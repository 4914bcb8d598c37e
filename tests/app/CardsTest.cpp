#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/designer/TestLayouts.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomePopupMenu.h"

namespace {

void openCardMenu(const TestProgram& program)
{
    program.click(program->tab->m_pThumbSplitButton->secondButton());
    QTRY_VERIFY(program->thumbSelMenu->isVisible());
}

// The ticked entry ends in a star.
QStringList cardMenu(const TestProgram& program)
{
    openCardMenu(program);
    QStringList texts;
    for (const AweasomeAction* entry : program->thumbSelMenu->entries())
        texts.append(entry->text().trimmed() + (entry->isChecked() ? "*" : ""));
    program->thumbSelMenu->close();
    return texts;
}

void chooseFromCardMenu(const TestProgram& program, const QString& text)
{
    openCardMenu(program);
    AweasomePopupMenu* menu = program->thumbSelMenu;
    for (AweasomeAction* entry : menu->entries()) {
        if (entry->text().trimmed() == text)
            return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    QFAIL(qPrintable("No entry " + text));
}

int cardWidth(const TestProgram& program)
{
    const CListView* cards = program->listWidget->thumbview;
    return cards->isVisible() ? cards->visualRect(cards->model()->index(0, 0)).width() : 0;
}

} // namespace

class CardsTest : public QObject
{
    Q_OBJECT

private slots:
    void theViewAndItsZoomComeBackAfterASave()
    {
        TestCollection coins;
        for (const char* title : {"Penny", "Crown", "Florin"})
            coins.addItem(title);
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        program.clickRow(0);
        program.clickRow(2, Qt::ControlModifier);
        program.click(program->tab->m_pThumbSplitButton->firstButton());
        QCOMPARE(cardWidth(program), 112);

        chooseFromCardMenu(program, "Scale");
        CListWidget* list = program->listWidget;
        QTRY_VERIFY(list->zoomSlider->isVisible());
        list->zoomSlider->setValue(95);
        QCOMPARE(list->zoomLabel->text(), QString("100%"));
        QCOMPARE(cardWidth(program), 112);
        list->zoomSlider->setValue(200);
        list->scaleMenu->close();
        QCOMPARE(list->dataGrid->recordsInDisplayOrder(RowScope::Selected).size(), 2);

        program.click(program->leftSaveButton);
        program.restart(coins.path());
        QCOMPARE(cardWidth(program), 224);
        QVERIFY(!program->docView->modified);
        QTRY_VERIFY(program->listWidget->thumbview->hasFocus());
    }

    void aNewCardIsOfferedAndStaysChosenWhenAnotherIsDeleted()
    {
        TestCollection coins;
        coins.addItem("Penny");
        coins.doc.cardTemplates = {"no layout", cardTemplate(coins.data, "Cut").chopped(9)};
        QVERIFY(coins.save());
        TestProgram program(coins.path());

        DialogDriver driver;
        driver.expect([](QWidget* manager) { clickButton(manager, "New"); })
            .expect([](QWidget* creator) { clickButton(creator, "Ok"); })
            .expect([](QWidget* designer) {
                for (const char* button : {"Save", "Save", "Close"})
                    clickButton(designer, button);
            });
        chooseFromCardMenu(program, "Manager");
        QCOMPARE(cardMenu(program), QStringList({"Manager", "Scale", "Default*", "Cut", "Cards"}));

        chooseFromCardMenu(program, "Cards");
        driver.expect(answerBox("Ok", "Can't open file!"));
        chooseFromCardMenu(program, "Cut");
        QCOMPARE(cardWidth(program), 176);

        driver.expect([](QWidget* manager) { clickButton(manager, "Delete"); }).expect(answerBox("Yes"));
        chooseFromCardMenu(program, "Manager");
        QCOMPARE(cardWidth(program), 176);

        program.click(program->leftSaveButton);
        program.restart(coins.path());
        QCOMPARE(cardMenu(program), QStringList({"Manager", "Scale", "Default", "Cards*"}));
    }

    void aLongMenuContinuesInSubmenus()
    {
        constexpr int kCards = 60;
        TestCollection coins;
        for (int i = 0; i < kCards; ++i)
            coins.doc.cardTemplates.append(cardTemplate(coins.data, QString::number(i)));
        QVERIFY(coins.save());
        TestProgram program(coins.path());
        const QStringList firstOpening = cardMenu(program);
        QCOMPARE(cardMenu(program), firstOpening);

        int entries = 0;
        for (auto* menu = program->thumbSelMenu; menu; menu = menu->findChild<AweasomePopupMenu*>()) {
            QVERIFY(menu->actions().size() * menu->itemHeight() <= menu->screenSize().height());
            entries += menu->entries().size();
        }
        QCOMPARE(entries, 3 + kCards);
    }
};

KZ_TEST_MAIN(CardsTest)
#include "CardsTest.moc"
