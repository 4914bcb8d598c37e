#include "shell/Startup.h"

#include "controller/Collector.h"
#include "dialogs/MessageBoxes.h"
#include "platform/CrashHandler.h"
#include "platform/Logging.h"
#include "platform/ScreenScale.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "shell/AgreementDlg.h"
#include "shell/MainWindow.h"
#include "support/Version.h"
#include "widgets/ScaledStyle.h"
#include "widgets/WheelRule.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLoggingCategory>
#include <QOpenGLContext>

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
    installWheelRule(application);
    installScaledStyle();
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

namespace {

// What stands in the way of second starts, and whether the user can put it right by removing a folder.
QString channelBlockText(const ChannelBlock& block)
{
    const QString path = QDir::toNativeSeparators(block.path);
    switch (block.fault) {
    case ChannelFault::Link:
        return translateText("%1 is a link.").arg(path);
    case ChannelFault::NotAFolder:
        return translateText("%1 is not a folder.").arg(path);
    case ChannelFault::AnotherUsers:
        return translateText("%1 belongs to another user.").arg(path);
    case ChannelFault::OpenToOthers:
        return translateText("%1 can be entered by other users.").arg(path);
    case ChannelFault::CannotListen:
        break;
    }
    return translateText("No socket can be made at %1: %2").arg(path, block.reason);
}

// Tells, over the main window, that files opened from outside will not reach it, and why.
void tellSecondStartsCannotArrive(const ChannelBlock& block, CAppSettings* settings, QWidget* parent)
{
    QString text = translateText("Files opened from outside, as from the file manager, cannot reach this window:") +
                   "\r\n" + channelBlockText(block) + "\r\n" + translateText("Open them from the database manager.");
    if (block.fault != ChannelFault::CannotListen)
        text += ' ' + translateText(
                          "Once it has been removed (by its owner or the administrator) and CuratorixSuite has been "
                          "started again, they reach it.");
    qWarning().noquote() << text;
    showInfoMessage(translateText("Warning"), text, settings, parent);
}

} // namespace

void tellInstanceNotReached(qint64 pid, bool stoppedAnswering, const std::optional<ChannelBlock>& block)
{
    CAppSettings settings;
    settings.loadSettings();
    QString text;
    if (stoppedAnswering) {
        text = translateText("CuratorixSuite runs already on this computer (process %1), but it does not answer.")
                   .arg(pid) +
               "\r\n" + translateText("Close it, or end that process, then start CuratorixSuite again.");
    } else {
        text = translateText("CuratorixSuite runs already on this computer (process %1), but it cannot be reached "
                             "from another start.")
                   .arg(pid) +
               "\r\n" +
               (block ? channelBlockText(*block) + "\r\n" + translateText("Open the file from its window.")
                      : translateText("Use its window, or close it and start CuratorixSuite again."));
    }
    qDebug().noquote() << text;
    showInfoMessage(translateText("Error"), text, &settings, nullptr);
}

namespace {

// The main window must not exist yet: building it installs the samples and writes the settings, which would count as
// an agreement at the next start.
bool isAgreementAccepted()
{
    if (settingsFileExists(getLocalDataPath()))
        return true;
    CAppSettings settings;
    settings.loadSettings();
    CEulaDlg agreement(&settings, nullptr);
    agreement.exec();
    return agreement.result == CEulaDlg::Agreed;
}

} // namespace

int runMainWindow(const QString& startFile, std::unique_ptr<SecondStartListener> secondStarts)
{
    qDebug("Start KZ %x", getAppVersion());
    qDebug("openGLModuleType(): %d", QOpenGLContext::openGLModuleType());

    // The agreement's event loop hears second starts before there is a window to open their files.
    QStringList earlyFiles;
    const QMetaObject::Connection keeping =
        QObject::connect(secondStarts.get(), &SecondStartListener::argumentsArrived, secondStarts.get(),
                         [&earlyFiles](const QStringList& arguments) {
                             if (const QString file = startFileOf(arguments); !file.isEmpty())
                                 earlyFiles.append(file);
                         });
    if (!isAgreementAccepted()) {
        qDebug("CEulaDlg failed");
        saveLogsToFile();
        return EXIT_SUCCESS;
    }

    KZ window;
    QObject::disconnect(keeping);
    const std::optional<ChannelBlock> unheard = secondStarts->block();
    window.mainWidget->listenForSecondStarts(secondStarts.release());
    sendLogsIfDumpsExist(window.mainWidget);
    QObject::connect(&window, &KZ::closed, qApp, &QCoreApplication::quit);
    window.showAtStart();
    if (unheard)
        tellSecondStartsCannotArrive(*unheard, window.mainWidget->settings, &window);
    window.mainWidget->start(startFile, earlyFiles);

    installCrashHandler(getUserDataFolder(), getAppVersion(), serviceAddress(Service::Reports), logFilePath());
    const int exitCode = QApplication::exec();
    saveLogsToFile();
    removeCrashHandler();
    return exitCode;
}
