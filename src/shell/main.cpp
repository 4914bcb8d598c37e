#include "controller/Collector.h"
#include "platform/CrashHandler.h"
#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "settings/Services.h"
#include "shell/AgreementDlg.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "support/Version.h"

#include <QApplication>
#include <QFileInfo>
#include <QOpenGLContext>

namespace {

// The start file is made absolute, since it may be opened by an instance that runs in another folder.
QStringList commandLine()
{
    QStringList arguments = QCoreApplication::arguments();
    if (const QString file = startFileOf(arguments); !file.isEmpty())
        arguments[1] = QFileInfo(file).absoluteFilePath();
    return arguments;
}

bool isAgreementAccepted(CAppSettings* settings)
{
    if (settingsFileExists(getLocalDataPath()))
        return true;
    CEulaDlg agreement(settings, nullptr);
    agreement.exec();
    return agreement.result == CEulaDlg::Agreed;
}

int runMainWindow(const QString& startFile)
{
    qDebug("Start KZ %x", getAppVersion());
    qDebug("openGLModuleType(): %d", QOpenGLContext::openGLModuleType());

    KZ window;
    sendLogsIfDumpsExist(window.mainWidget);
    if (!isAgreementAccepted(window.mainWidget->settings)) {
        qDebug("CEulaDlg failed");
        saveLogsToFile();
        return EXIT_SUCCESS;
    }

    QObject::connect(&window, &KZ::closed, qApp, &QCoreApplication::quit);
    window.showAtStart();
    window.mainWidget->start(startFile);

    installCrashHandler(getUserDataFolder(), getAppVersion(), serviceAddress(Service::Reports), logFilePath());
    const int exitCode = QApplication::exec();
    saveLogsToFile();
    removeCrashHandler();
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    rotateLogFile();
    qInstallMessageHandler(logMessageHandler);

    configureToolkit();
    QApplication application(argc, argv);
    const QStringList arguments = commandLine();

    const InstanceLock lock;
    if (lock.isHeldByAnother()) {
        sendToRunningInstance(arguments);
        qDebug(R"(CreateMutex(0, true, TEXT("Global\BRAVIK_KZ_STARTED_4")) failed)");
        saveLogsToFile();
        return EXIT_SUCCESS;
    }

    configureApplication(application);
    return runMainWindow(startFileOf(arguments));
}
