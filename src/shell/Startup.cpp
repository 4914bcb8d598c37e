#include "shell/Startup.h"

#include "controller/Collector.h"
#include "platform/ScreenScale.h"
#include "platform/UserFolders.h"
#include "shell/WheelFilter.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLoggingCategory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void configureToolkit()
{
#ifdef Q_OS_WIN
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES);
#endif
#ifdef Q_OS_UNIX
    if (geteuid() == 0) // the web engine refuses to run as root with its sandbox
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    qputenv("QT_LOGGING_RULES", "qt.network.ssl.warning=false");
    QLoggingCategory::setFilterRules("qt.scenegraph.general=true");
}

void configureApplication(QApplication& application)
{
    startupScreenWidth();
    application.installEventFilter(new CURIEventFilter(&application));
    QApplication::setApplicationName("CuratorixSuite");
    QApplication::setFont(QFont("Arial", 12));
    QApplication::setWindowIcon(QIcon(QCoreApplication::applicationDirPath() + "/kzdata/images/kzicon-p.ico"));
}

void sendLogsIfDumpsExist(CCollector* controller)
{
    if (!QDir(getUserDataFolder()).entryList({"*.dmp"}, QDir::Files).isEmpty())
        controller->OnSendLogs(true);
}

bool settingsFileExists(const QString& folder)
{
    return QFile::exists(folder + "/kzset.cfg");
}
