#include "shell/MainWindow.h"

#include "controller/Collector.h"
#include "settings/AppSettings.h"
#include "views/grid/ListWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

QRect centredIn(const QRect& area, const QSize& size)
{
    return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

// The screen on which the window was left, if it is still there.
QScreen* startScreen(const CAppSettings& settings)
{
    QScreen* const last =
        settings.saveWindowGeometry ? QGuiApplication::screenAt({settings.windowX, settings.windowY}) : nullptr;
    return last ? last : QGuiApplication::primaryScreen();
}

} // namespace

KZ::KZ(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags), mainWidget(new CCollector(this))
{
    setCentralWidget(mainWidget);
    setMouseTracking(true);
    setMinimumSize(kMinimumSize);

    CAppSettings& settings = *mainWidget->settings;
    QScreen* const screen = startScreen(settings);
    settings.screenNumber = QGuiApplication::screens().indexOf(screen);
    startMaximized = settings.saveWindowGeometry && settings.windowWidth == CAppSettings::kMaximizedWidth;

    const QRect geometry = initialGeometry(settings, screen->availableGeometry());
    resize(geometry.size());
    move(geometry.topLeft());
}

KZ::~KZ()
{
    // The controller stores this window's geometry, so it goes while the window is still whole.
    delete mainWidget;
}

QRect KZ::initialGeometry(const CAppSettings& settings, const QRect& available)
{
    QRect wanted(settings.windowX, settings.windowY, settings.windowWidth, settings.windowHeight);
    if (!settings.saveWindowGeometry)
        wanted = centredIn(available, CAppSettings::kDefaultWindow.size());
    else if (settings.windowWidth < 0) // not a width but a mark: the window was maximised or minimised
        wanted = centredIn(available, kMinimumSize);

    const QSize size = wanted.size().boundedTo(available.size());
    const auto placed = [](int position, int length, int first, int last) {
        return position < first || position > last - length ? first : position;
    };
    return {QPoint(placed(wanted.x(), size.width(), available.left(), available.right()),
                   placed(wanted.y(), size.height(), available.top(), available.bottom())),
            size};
}

void KZ::showAtStart()
{
    const QRect screenArea = screen()->geometry();
    if (!startMaximized) {
        if (!mainWidget->settings->saveWindowGeometry)
            move(centredIn(screenArea, size().boundedTo(screenArea.size())).topLeft());
        show();
    } else if (screenArea.width() > minimumWidth() && screenArea.height() > minimumHeight()) {
        showMaximized();
    } else {
        move(screenArea.topLeft());
        show();
    }
}

void KZ::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        mainWidget->maximized = isMaximized();
        mainWidget->OnMaximize();
    }
    QMainWindow::changeEvent(event);
}

void KZ::moveEvent(QMoveEvent* event)
{
    if (CMenu* const menu = mainWidget->listWidget->scaleMenu; menu->shown)
        menu->close(); // it would stay behind
    QMainWindow::moveEvent(event);
}

void KZ::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mainWidget->OnExit());
    if (event->isAccepted())
        emit closed();
}
