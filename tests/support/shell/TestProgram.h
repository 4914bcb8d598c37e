#pragma once

#include "controller/Collector.h"
#include "shell/MainWindow.h"

#include <functional>
#include <memory>

class AweasomeDropDownList;
class QAbstractButton;

// The real main window, started as main() starts it, on settings of its own, and worked with real clicks and keys.
// `program->` leads to the controller:
//
//     TestProgram program(collection.path());
//     program.click(program->tab->m_pStatButton);
//     program.choose(program->tab->m_pSaveAsList, "Save Template");
//
// A dialog that a click opens needs a step in a DialogDriver first. Whatever cannot be done fails the test.
class TestProgram
{
public:
    using Preparation = std::function<void(CAppSettings& settings)>;
    // Runs once the window is built and listens, before its start.
    using Starting = std::function<void(const TestProgram& program)>;

    // Returns once the file is open or, without one, the database manager is shown. It is not a first run, and the
    // settings are the defaults unless `prepare` changes them.
    explicit TestProgram(const QString& startFile = {}, const Preparation& prepare = {}, const Starting& starting = {});
    // Asks nothing, and saves no database.
    ~TestProgram();
    Q_DISABLE_COPY_MOVE(TestProgram)

    KZ& window() const { return *m_window; }
    CCollector* operator->() const { return m_window->mainWidget; }

    // Ends the program without a question, and starts it again on the settings that it has left.
    void restart(const QString& startFile = {});

    // Does nothing for a control that is not on the ribbon.
    void showRibbonPageOf(const QWidget* control) const;
    // A button of the ribbon, the left bar or the manager's bar. Its ribbon page is brought up first.
    void click(QAbstractButton* button) const;
    // An entry of one of the ribbon's lists, by its caption.
    void choose(AweasomeDropDownList* list, const QString& caption) const;
    // An entry of the item menu, which a right click on the current row opens.
    void chooseFromItemMenu(QAction* entry) const;
    // To the widget that has the focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClickRow(int row) const;
    // The titles of the items in the grid, from top to bottom.
    QStringList rowTitles() const;

private:
    void start(const QString& startFile, const Starting& starting = {});
    QPoint reachRow(int row) const;

    std::unique_ptr<KZ> m_window;
};
