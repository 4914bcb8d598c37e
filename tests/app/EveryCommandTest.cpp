#include "controller/OpenFileDlg.h"
#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "support/DialogDriver.h"
#include "support/Files.h"
#include "support/OpenedUrls.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/shell/TestProgram.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePopupMenuAbstract.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

constexpr int kTimeoutMs = 60'000;

// While it lives, collects the warnings by which Qt tells of a fault in the program. Others depend on the machine.
class Faults
{
public:
    Faults() { s_previous = qInstallMessageHandler(handle); }
    ~Faults() { qInstallMessageHandler(s_previous); }
    Q_DISABLE_COPY_MOVE(Faults)

    static void add(const QString& fault)
    {
        const QMutexLocker lock(&s_mutex);
        if (!s_found.contains(fault))
            s_found.append(fault);
    }
    static QStringList take()
    {
        const QMutexLocker lock(&s_mutex);
        return std::exchange(s_found, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        static const QRegularExpression fault("QObject::|QMetaObject::|QWidget::|Q\\w*Layout|style ?sheet|"
                                              "Unknown property|QCssParser|pixmap|QImage|QIcon|QPainter|QFont::|"
                                              "QColor::|QString::arg|QFSFileEngine|QFile::|libpng|JPEG",
                                              QRegularExpression::CaseInsensitiveOption);
        if (type == QtDebugMsg)
            return;
        if (type != QtInfoMsg && message.contains(fault))
            add(message);
        s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_found;
};

// What is left of a plain button whose picture did not load. Subclasses paint themselves.
bool isBlankButton(const QWidget* widget)
{
    const QMetaObject* type = widget->metaObject();
    if (type != &QPushButton::staticMetaObject && type != &QToolButton::staticMetaObject)
        return false;
    const auto* button = static_cast<const QAbstractButton*>(widget);
    return button->isVisible() && button->text().isEmpty() && button->icon().isNull() &&
           !button->styleSheet().contains("url(");
}

// A label handed a picture that did not load. A label without a picture holds none at all.
bool isBlankPicture(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || !label->isVisible())
        return false;
    // Only the pointer form tells a null picture from none.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return label->pixmap() && label->pixmap()->isNull();
    QT_WARNING_POP
}

// The text of a label or push button that is wider than the control, or nothing. Rich text is not measured, nor are
// controls that cannot be seen.
QString cutTextOf(const QWidget* widget)
{
    if (!widget->isVisible() || widget->visibleRegion().isEmpty())
        return {};
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
            return {};
        const int need = label->wordWrap() ? label->minimumSizeHint().width()
                                           : label->fontMetrics().size(0, text).width() + 2 * label->margin();
        return need > label->contentsRect().width() + 2 * label->margin() ? text : QString();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->fontMetrics().horizontalAdvance(button->text()) > button->width() ? button->text() : QString();
    return {};
}

// Painting makes Qt parse the style sheets and use the pictures. Of a missing picture it often says nothing.
void inspect(QWidget* window)
{
    static const QRegularExpression picture("url\\(\\s*['\"]?([^'\")]+)");
    window->grab();
    if (window->isModal() && !window->screen()->availableGeometry().contains(window->frameGeometry()))
        Faults::add(QString("A window that leaves the screen: ") + window->metaObject()->className());
    for (const QWidget* widget : window->findChildren<QWidget*>() + QWidgetList{window}) {
        if (isBlankButton(widget))
            Faults::add(QString("A blank button in ") + widget->parent()->metaObject()->className());
        if (isBlankPicture(widget))
            Faults::add(QString("A picture that did not load in ") + widget->parent()->metaObject()->className());
        if (const QString text = cutTextOf(widget); !text.isEmpty())
            Faults::add(QString("Cut text in ") + widget->metaObject()->className() + ": " + text);
        for (auto matches = picture.globalMatch(widget->styleSheet()); matches.hasNext();) {
            if (const QString path = matches.next().captured(1); !QFile::exists(path))
                Faults::add("A style sheet names the missing picture " + path);
        }
    }
}

// The entries of a menu and of its submenus.
QList<QAction*> entriesOf(const QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            entries += action->isEnabled() ? entriesOf(action->menu()) : QList<QAction*>();
        else if (!action->isSeparator())
            entries += action;
    }
    if (const auto* kitMenu = qobject_cast<const AweasomePopupMenuAbstract*>(menu)) {
        for (AweasomeAction* action : kitMenu->entries()) {
            if (!action->isSeparator() && !entries.contains(action))
                entries += action;
        }
    }
    return entries;
}

QString captionOf(const QAction* action)
{
    const auto* kitAction = qobject_cast<const AweasomeAction*>(action);
    return (kitAction ? kitAction->text() : action->text()).trimmed();
}

QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Uses every control that it finds, so a new command needs no line here, and cancels whatever opens.
class Tour
{
public:
    explicit Tour(const TestProgram& program) : m_program(program)
    {
        m_driver.otherwise([this](QWidget* dialog) {
            ++dialogCount;
            inspect(dialog);
        });
    }

    void useButtonsOf(const QWidget* bar, bool onManagerPage)
    {
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
            if (button->window() == bar->window())
                buttons += button;
        }
        for (const QPointer<QAbstractButton>& button : qAsConst(buttons)) {
            use(button ? (button->text() + ' ' + button->toolTip()).simplified() : QString(), [&] {
                onManagerPage ? showManagerPage() : showItems();
                m_program.showRibbonPageOf(button);
                if (!button || !button->isVisible() || !button->isEnabled())
                    return false;
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            });
        }
    }

    void useContextMenus()
    {
        CDataGridView* grid = m_program->listWidget->dataGrid;
        const std::pair<const char*, QWidget*> places[] = {{"Item menu", grid->viewport()},
                                                           {"Header menu", grid->horizontalHeader()->viewport()}};
        for (const auto& [name, place] : places) {
            use(name, [this, place = place] {
                showItems();
                m_program->OnList();
                QTest::mouseClick(place, Qt::RightButton, {}, QPoint(10, 10));
                return true;
            });
        }
    }

    // The keyboard commands, pressed as a user does: with the focus in the grid.
    void useShortcuts()
    {
        struct Shortcut {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Shortcut kShortcuts[] = {
            {"Ctrl+N", Qt::Key_N, Qt::ControlModifier},
            {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier},
            {"Ctrl+Alt+N", Qt::Key_N, Qt::ControlModifier | Qt::AltModifier},
            {"Alt+A", Qt::Key_A, Qt::AltModifier},
            {"Delete", Qt::Key_Delete, {}},
            {"Backspace", Qt::Key_Backspace, {}},
        };
        for (const Shortcut& shortcut : kShortcuts) {
            use(shortcut.name, [this, &shortcut] {
                showItems();
                CDataGridView* grid = m_program->listWidget->dataGrid;
                if (grid->rowCount() > 0)
                    m_program.clickRow(grid->currentRow() < 0 ? 0 : grid->currentRow());
                else
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
                m_program.pressKey(shortcut.key, shortcut.modifiers);
                return true;
            });
        }
    }

    // The controller's commands that no menu or button holds, such as the look-ups of one kind of collection.
    void useUnplacedActions()
    {
        for (const QPointer<QAction> action :
             m_program->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!action->associatedWidgets().isEmpty() || action->text().isEmpty())
                continue;
            use(captionOf(action), [this, action] {
                showItems();
                if (!action || !action->isEnabled())
                    return false;
                action->trigger();
                return true;
            });
        }
    }

    QStringList used;
    QStringList opening; // the commands that opened a dialog
    QStringList faults;
    int dialogCount = 0;

private:
    // `press` returns false when its control cannot be used. If it opens a menu it is repeated for each entry, since
    // some menus are filled anew whenever they open.
    void use(const QString& name, const std::function<bool()>& press)
    {
        qInfo().noquote() << name; // the last line before a crash or a hang names the command
        m_dialogsBefore = dialogCount;
        if (!press())
            return;
        const int entryCount = openMenu() ? entriesOf(openMenu()).size() : 0;
        if (openMenu())
            inspect(openMenu());
        finish(name);

        for (int index = 0; index < entryCount && press() && openMenu(); ++index) {
            QAction* entry = entriesOf(openMenu()).value(index);
            closeMenus();
            if (!entry || !entry->isEnabled() || !entry->isVisible())
                continue;
            const QString entryName = name + " > " + captionOf(entry);
            qInfo().noquote() << entryName;
            m_dialogsBefore = dialogCount;
            entry->trigger();
            finish(entryName);
        }
    }

    void finish(const QString& name)
    {
        closeMenus();
        settle();
        closeMenus();
        used += name;
        if (dialogCount > m_dialogsBefore)
            opening += name;
        for (const QString& fault : Faults::take())
            faults += name + ": " + fault;
    }

    void closeMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void settle()
    {
        QTest::qWait(0); // some commands go on in a queued call
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget() && m_driver.isDone(), kTimeoutMs);
    }

    // The ribbon and the panes, with the first item selected if there is one.
    void showItems()
    {
        if (m_program->dbManagerTopBar->isVisible()) {
            m_program.click(m_program->homeTabButton);
            QTRY_VERIFY_WITH_TIMEOUT(m_program->mainSplitter->isVisible(), kTimeoutMs);
        }
        if (m_program->listWidget->dataGrid->selectedIndexCount() == 0)
            m_program->selectFirsItem();
    }

    void showManagerPage()
    {
        if (m_program->dbManagerTopBar->isVisible())
            return;
        // Closing the question, as the tour does with every window, would stay with the collection.
        if (m_program->docView->modified && !m_program->datafile->isNoDocument())
            m_driver.expect(answerBox("No", "save changes?"));
        m_program.click(m_program->leftOpenButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_program->dbManagerTopBar->isVisible(), kTimeoutMs);
        if (!m_program->datafile->isNoDocument())
            QTRY_VERIFY_WITH_TIMEOUT(!m_program->dbManagerWin->mainWidget->previews.isEmpty(), kTimeoutMs);
    }

    const TestProgram& m_program;
    int m_dialogsBefore = 0;
    DialogDriver m_driver;
    OpenedUrls m_browser;
};

// `mustOpen` names commands that must open a dialog, `mustReach` those that must at least be used.
void useEveryCommand(const QString& path, const QStringList& mustReach, const QStringList& mustOpen = {},
                     double textScale = 1)
{
    const Faults listening;
    const TestProgram program(path, [&path, textScale](CAppSettings& settings) {
        if (!path.isEmpty())
            settings.scanFolderForDatabases(QFileInfo(path).absolutePath());
        settings.textScale = textScale;
    });
    const int itemCount = program->doc->recordCount();

    Tour tour(program);
    tour.useButtonsOf(program->leftBar, false);
    tour.useButtonsOf(program->tab, false);
    tour.useContextMenus();
    tour.useShortcuts();
    tour.useUnplacedActions();
    inspect(&program.window());
    tour.useButtonsOf(program->dbManagerTopBar, true);
    tour.useButtonsOf(program->leftBar, true);
    inspect(&program.window());

    const QStringList faults = tour.faults + Faults::take();
    for (const QString& fault : faults)
        QTest::qFail(qPrintable(fault), __FILE__, __LINE__);
    for (const QString& command : mustReach)
        QVERIFY2(!tour.used.filter(command).isEmpty(), qPrintable("Never reached: " + command));
    for (const QString& command : mustOpen)
        QVERIFY2(tour.opening.contains(command), qPrintable("Opened nothing: " + command));
    QVERIFY(tour.dialogCount > 0);
    QCOMPARE(program->datafile->isNoDocument(), path.isEmpty());
    QVERIFY(program->doc->recordCount() >= itemCount); // duplicating asks nothing
    QVERIFY(path.isEmpty() || QFile::exists(path));
}

} // namespace

class EveryCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void withNoCollection() { useEveryCommand({}, {"About", "New"}); }

    void withAnEmptyCollection()
    {
        TestCollection collection;
        QVERIFY(collection.save());
        useEveryCommand(collection.path(), {"Save Template", "Header menu > ", "Delete"},
                        {"Ctrl+N", "Ctrl+Shift+N", "Alt+A"});
    }

    void withASample_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("mustReach");
        QTest::newRow("books") << "Books.kz/Books.kz" << QStringList{"Authors", "Item menu > ", "Find on Amazon"};
        QTest::newRow("stamps") << "Stamps.kz/Stamps.kz" << QStringList{"Item menu > ", "Philafind", "Find on SW"};
    }

    void withASample()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, mustReach);
        const QTemporaryDir folder;
        copyFolderRecursively(CAppSettings().dataFolder + "samples", folder.path(), false);
        useEveryCommand(folder.filePath(file), mustReach + QStringList{"Header menu > ", "Ctrl+Alt+N"},
                        {"Ctrl+N", "Ctrl+Shift+N", "Alt+A", "Delete", "Backspace"});
    }

    void withASampleInBigText()
    {
        const QTemporaryDir folder;
        copyFolderRecursively(CAppSettings().dataFolder + "samples", folder.path(), false);
        useEveryCommand(folder.filePath("Books.kz/Books.kz"), {"Item menu > "}, {}, 2);
    }
};

KZ_TEST_MAIN(EveryCommandTest)
#include "EveryCommandTest.moc"
