#include "platform/Logging.h"
#include "platform/SingleInstance.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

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

    InstanceLock lock;
    if (lock.isHeldByAnother()) {
        qDebug(R"(CreateMutex(0, true, TEXT("Global\BRAVIK_KZ_STARTED_4")) failed)");
        switch (const RunningInstance outcome = handToRunningInstance(arguments, lock)) {
        case RunningInstance::TookArguments:
            saveLogsToFile();
            return EXIT_SUCCESS;
        case RunningInstance::DoesNotAnswer:
        case RunningInstance::CannotBeReached:
            configureApplication(application);
            tellInstanceNotReached(lock.holderPid(), outcome == RunningInstance::DoesNotAnswer, blockedChannel());
            saveLogsToFile();
            return EXIT_FAILURE;
        case RunningInstance::Ended: // while this one waited: this one runs in its place
            break;
        }
    }
    // Only now: a second start appends its few lines to the running instance's log, and the last run's log stays.
    rotateLogFile();

    // At once, so that a start that comes while the agreement is shown or the window is built is not turned away.
    auto secondStarts = std::make_unique<SecondStartListener>();
    configureApplication(application);
    return runMainWindow(startFileOf(arguments), std::move(secondStarts));
}
