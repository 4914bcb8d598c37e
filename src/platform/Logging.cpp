#include "platform/Logging.h"

#include "platform/AtomicFile.h"
#include "platform/UserFolders.h"
#include "support/Files.h"

#include <QDateTime>
#include <QDir>
#include <QMutex>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char kFlushMessage[] = "Save LOGS to file";
constexpr int kMaxLogLines = 1000;

// Where the last `count` lines of the text begin.
int startOfLastLines(const QByteArray& text, int count)
{
    int position = text.endsWith('\n') ? text.size() - 1 : text.size();
    for (int line = 0; line < count && position >= 0; ++line)
        position = position > 0 ? text.lastIndexOf('\n', position - 1) : -1;
    return position + 1;
}

// The lines logged since the last flush. Changed under the mutex; a signal handler reads it through the atomics.
class LogBuffer
{
public:
    QRecursiveMutex mutex; // writing the log file may itself log

    void append(const QByteArray& line)
    {
        m_size = 0;
        // The file keeps only the last lines, so a long run need not hoard the rest.
        if (m_text.size() > m_trimSize) {
            m_text.remove(0, startOfLastLines(m_text, kMaxLogLines));
            m_trimSize = m_text.size() + kTrimStep;
        }
        m_text += line;
        m_data = m_text.constData();
        m_size = m_text.size();
    }

    QByteArray take()
    {
        m_size = 0;
        return std::exchange(m_text, {});
    }

    void writeTo(int descriptor) const
    {
        const size_t size = m_size;
        [[maybe_unused]] const ssize_t written = ::write(descriptor, m_data, size);
    }

private:
    static constexpr int kTrimStep = 1 << 20;

    QByteArray m_text;
    int m_trimSize = kTrimStep;
    std::atomic<const char*> m_data{nullptr};
    std::atomic<size_t> m_size{0};
};

// Never destroyed: Qt still logs while static objects go away.
LogBuffer& logBuffer = *new LogBuffer;

QString levelText(QtMsgType type, const QString& message)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("{Debug} \t\t %1").arg(message);
    case QtWarningMsg:
        return QStringLiteral("{Warning} \t %1").arg(message);
    case QtCriticalMsg:
        return QStringLiteral("{Critical} \t %1").arg(message);
    case QtFatalMsg:
        return QStringLiteral("{Fatal} \t\t %1").arg(message);
    case QtInfoMsg:
        break;
    }
    return {};
}

void printLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void flushLogBuffer()
{
    const QByteArray block = logBuffer.take() + '\n';
    QDir().mkpath(getUserDataFolder());
    QFile file(logFilePath());
    if (!file.open(QIODevice::Append))
        return;
    file.write(block);
    file.close();
    trimLogFile(file.fileName(), kMaxLogLines);
}

} // namespace

void logMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QString stamp = QStringLiteral("[%1] ").arg(QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss"));
    const QByteArray line = (stamp + levelText(type, message)).toUtf8() + '\n';
    {
        const QMutexLocker lock(&logBuffer.mutex);
        logBuffer.append(line);
        printLine(line);
        if (type == QtFatalMsg || message == QLatin1String(kFlushMessage))
            flushLogBuffer();
    }
    if (type == QtFatalMsg)
        std::abort();
}

void saveLogsToFile()
{
    // Not through qDebug: logging rules may have switched debug messages off.
    logMessageHandler(QtDebugMsg, {}, kFlushMessage);
}

QString logFilePath()
{
    return getUserDataFolder() + "KZLogFile.log";
}

QString previousLogFilePath()
{
    return getUserDataFolder() + "KZLogFile.logcopy";
}

void rotateLogFile()
{
    if (!QFile::exists(logFilePath()))
        return;
    QFile::remove(previousLogFilePath());
    QFile::rename(logFilePath(), previousLogFilePath());
}

void trimLogFile(const QString& path, int maxLines)
{
    const QByteArray text = readFile(path).value_or(QByteArray());
    const int start = startOfLastLines(text, maxLines);
    if (start > 0 && !writeFileAtomically(path, text.mid(start)))
        printLine("Error when remove log file: " + path.toUtf8() + '\n');
}

void writeLogBufferAfterCrash(int descriptor)
{
    logBuffer.writeTo(descriptor);
}
