#include "support/shell/TestProgram.h"

#include "database/DataFile.h"
#include "platform/SingleInstance.h"
#include "settings/AppSettings.h"
#include "shell/Startup.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomeDropDownList.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <mutex>

namespace {

constexpr int kStartTimeoutMs = 60'000;

} // namespace

TestProgram::TestProgram(const QString& startFile, const Preparation& prepare, const Starting& starting)
{
    static std::once_flag configured;
    std::call_once(configured, [] { configureApplication(*qApp); });

    CAppSettings settings;
    if (prepare)
        prepare(settings);
    if (!settings.saveSettings())
        qFatal("Cannot write the settings of the program under test");
    start(startFile, starting);
}

TestProgram::~TestProgram() = default;

void TestProgram::restart(const QString& startFile)
{
    m_window.reset();
    start(startFile);
}

void TestProgram::start(const QString& startFile, const Starting& starting)
{
    m_window = std::make_unique<KZ>();
    m_window->showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kStartTimeoutMs));

    const CCollector* collector = m_window->mainWidget;
    m_window->mainWidget->listenForSecondStarts(new SecondStartListener);
    if (starting)
        starting(*this);
    m_window->mainWidget->start(startFile);
    QTRY_VERIFY_WITH_TIMEOUT(collector->tab->isVisible() || collector->dbManagerWin, kStartTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), kStartTimeoutMs));
}

void TestProgram::showRibbonPageOf(const QWidget* control) const
{
    const CCollector* collector = m_window->mainWidget;
    const CTab* ribbon = collector->tab;
    const std::pair<const QWidget*, QWidget*> tabs[] = {
        {ribbon->m_pHomePage, collector->homeTabButton},   {ribbon->m_pFilePage, collector->fileTabButton},
        {ribbon->m_pToolsPage, collector->toolsTabButton}, {ribbon->m_pSettingPage, collector->settingTabButton},
        {ribbon->m_pHelpPage, collector->helpTabButton},
    };
    for (const auto& [page, button] : tabs) {
        if (page->isAncestorOf(control) && !page->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

void TestProgram::click(QAbstractButton* button) const
{
    showRibbonPageOf(button);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->text() + button->toolTip()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestProgram::choose(AweasomeDropDownList* list, const QString& caption) const
{
    click(list->titleButton());
    QTRY_VERIFY(list->popupMenu()->isVisible());
    for (const AweasomeAction* entry : list->popupMenu()->entries()) {
        if (entry->text().trimmed() == caption) {
            QTest::mouseClick(entry->rowWidget(), Qt::LeftButton);
            return;
        }
    }
    list->popupMenu()->close();
    QFAIL(qPrintable("No entry " + caption));
}

// No events are processed while the menu is open: the display would report that the real pointer has left it, which
// cancels a submenu that is about to open, and a late change of focus would close it.
void TestProgram::chooseFromItemMenu(QAction* entry) const
{
    CDataGridView* grid = m_window->mainWidget->listWidget->dataGrid;
    QMenu* menu = m_window->mainWidget->itemMenu;
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, reachRow(grid->currentRow()));
    QVERIFY(menu->isVisible());

    if (auto* submenu = qobject_cast<QMenu*>(entry->parent()); submenu && submenu != menu) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(submenu->menuAction()).center());
        QTest::keyClick(menu, Qt::Key_Right); // the click alone opens it from a timer
        QVERIFY(submenu->isVisible());
        menu = submenu;
    }
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

void TestProgram::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QWidget* focused = m_window->focusWidget();
    QTest::keyClick(focused ? focused : m_window->mainWidget, key, modifiers);
}

// Scrolls the row into sight, and gives a point of it in the grid's viewport.
QPoint TestProgram::reachRow(int row) const
{
    CDataGridView* grid = m_window->mainWidget->listWidget->dataGrid;
    const QModelIndex cell = grid->model()->index(row, grid->columnAt(0));
    grid->scrollTo(cell);
    return grid->visualRect(cell).center();
}

void TestProgram::clickRow(int row, Qt::KeyboardModifiers modifiers) const
{
    CDataGridView* grid = m_window->mainWidget->listWidget->dataGrid;
    QVERIFY(grid->isVisible() && row < grid->rowCount());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, reachRow(row));
}

void TestProgram::doubleClickRow(int row) const
{
    clickRow(row);
    QTest::mouseDClick(m_window->mainWidget->listWidget->dataGrid->viewport(), Qt::LeftButton, {}, reachRow(row));
}

QStringList TestProgram::rowTitles() const
{
    const CCollector* collector = m_window->mainWidget;
    const sDocument* doc = collector->doc;
    QStringList titles;
    for (const int index : collector->listWidget->dataGrid->recordsInDisplayOrder(RowScope::Visible))
        titles.append(collector->datafile->getFieldValueText(doc->recordAt(index), doc->titleFieldIndex));
    return titles;
}
