#include "platform/CrashHandler.h"

#include "platform/Logging.h"
#include "platform/ReportUpload.h"

#include <QDir>
#include <QMessageBox>
#include <QThreadPool>
#include <QUuid>

#include <array>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct FatalSignal {
    int number;
    const char* name;
};

constexpr FatalSignal kFatalSignals[] = {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},
                                         {SIGFPE, "SIGFPE"},   {SIGILL, "SIGILL"},   {SIGTRAP, "SIGTRAP"}};
constexpr int kMaxStackFrames = 128;
constexpr size_t kSignalStackSize = 128 * 1024;

// The signal handler may not allocate, so all it needs is made ready here.
struct CrashHandler {
    QByteArray dumpPath;
    QByteArray dumpHeading;
    QByteArray logPath;
    std::array<char, kSignalStackSize> signalStack{}; // lets a stack overflow be reported too
    stack_t previousStack{};
    std::array<struct sigaction, std::size(kFatalSignals)> previousActions{};

    std::atomic_bool stopUpload{false};
    QThreadPool uploader;
};

// Deleted by removeCrashHandler alone, so that an exit() does not pull it from under the handler.
CrashHandler* exceptionHandler = nullptr;

void writeText(int descriptor, const char* text)
{
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text, std::strlen(text));
}

int openForAppending(const QByteArray& path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

void writeLog()
{
    const int log = openForAppending(exceptionHandler->logPath);
    if (log < 0)
        return;
    writeLogBufferAfterCrash(log);
    writeText(log, "ExceptionHandler FilterCallback\n");
    ::close(log);
}

void writeDump(int signalNumber)
{
    const int dump = openForAppending(exceptionHandler->dumpPath);
    if (dump < 0)
        return;
    writeText(dump, exceptionHandler->dumpHeading.constData());
    for (const FatalSignal& fatal : kFatalSignals) {
        if (fatal.number == signalNumber)
            writeText(dump, fatal.name);
    }
    writeText(dump, "\n");

    void* frames[kMaxStackFrames];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, kMaxStackFrames), dump);
    ::close(dump);
}

void onFatalSignal(int signalNumber)
{
    writeLog(); // first, as walking a damaged stack may crash again
    writeDump(signalNumber);
    ::raise(signalNumber); // SA_RESETHAND has put the default action back
}

void catchFatalSignals()
{
    // The first call of backtrace loads a library, which must not happen inside the handler.
    void* frame = nullptr;
    ::backtrace(&frame, 1);

    stack_t stack{};
    stack.ss_sp = exceptionHandler->signalStack.data();
    stack.ss_size = exceptionHandler->signalStack.size();
    ::sigaltstack(&stack, &exceptionHandler->previousStack);

    struct sigaction action = {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigfillset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i].number, &action, &exceptionHandler->previousActions[i]);
}

} // namespace

void installCrashHandler(const QString& dumpFolder, int buildNumber, const QString& reportUrl,
                         const QString& logFilePath)
{
    removeCrashHandler();
    if (!QDir().mkpath(dumpFolder))
        QMessageBox::warning(nullptr, "Dumper", "Unable to create dump directory");

    const QString dumpName = QUuid::createUuid().toString(QUuid::WithoutBraces) + ".dmp";
    exceptionHandler = new CrashHandler;
    exceptionHandler->dumpPath = QFile::encodeName(QDir(dumpFolder).absoluteFilePath(dumpName));
    exceptionHandler->dumpHeading = "Build " + QByteArray::number(buildNumber, 16) + " ended by ";
    exceptionHandler->logPath = QFile::encodeName(logFilePath);
    catchFatalSignals();

    exceptionHandler->uploader.start([=, &stop = exceptionHandler->stopUpload] {
        SendDumpToServer(dumpFolder, reportUrl, buildNumber, stop);
        saveLogsToFile();
    });
}

void removeCrashHandler()
{
    if (!exceptionHandler)
        return;
    exceptionHandler->stopUpload = true;
    exceptionHandler->uploader.waitForDone();

    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i].number, &exceptionHandler->previousActions[i], nullptr);
    ::sigaltstack(&exceptionHandler->previousStack, nullptr);
    delete std::exchange(exceptionHandler, nullptr);
}
