#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The start file is made absolute, since it may be opened by an instance that runs in another folder.
QStringList commandLine()
{
    QStringList arguments = QCoreApplication::arguments();
    if (const QString file = startFileOf(arguments); !file.isEmpty())
        arguments[1] = QFileInfo(file).absoluteFilePath();
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(logMessageHandler);

    configureToolkit();
    QApplication application(argc, argv);
    const QStringList arguments = commandLine();

    const InstanceLock lock;
    if (lock.isHeldByAnother()) {
        qDebug(R"(CreateMutex(0, true, TEXT("Global\BRAVIK_KZ_STARTED_4")) failed)");
        if (sendToRunningInstance(arguments)) {
            saveLogsToFile();
            return EXIT_SUCCESS;
        }
        configureApplication(application);
        tellInstanceDoesNotAnswer(lock.holderPid());
        saveLogsToFile();
        return EXIT_FAILURE;
    }
    // Only now: a second start appends its few lines to the running instance's log, and the last run's log stays.
    rotateLogFile();

    configureApplication(application);
    return runMainWindow(startFileOf(arguments));
}
