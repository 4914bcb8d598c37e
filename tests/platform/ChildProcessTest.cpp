#include "platform/ChildProcess.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The descriptors beyond the standard three in an `ls -l /proc/self/fd` of a child, less ls's own of that folder.
QStringList inheritedOf(const QByteArray& listing)
{
    QStringList inherited;
    for (const QString& line : QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts)) {
        const QString descriptor = line.section(" -> ", 0, 0).section(' ', -1);
        if (line.contains(" -> ") && !line.endsWith("/fd") && descriptor.toInt() > STDERR_FILENO)
            inherited.append(line.section(' ', -3));
    }
    return inherited;
}

} // namespace

class ChildProcessTest : public QObject
{
    Q_OBJECT

private slots:
    // A program started to live on by itself, as an installer or another maker's program is, keeps nothing of this
    // program's: not a socket or a file held open without closing it on exec, as the web engine's are.
    void aProgramOnItsOwnInheritsOnlyTheStandardDescriptors()
    {
        int pair[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        const int file = ::open("/dev/null", O_RDONLY);
        QVERIFY(file > STDERR_FILENO);
        const auto closeAll = qScopeGuard([&] {
            ::close(pair[0]);
            ::close(pair[1]);
            ::close(file);
        });
        const QTemporaryDir folder;
        const QString listing = folder.filePath("descriptors");
        QVERIFY(startOnItsOwn("/bin/sh", {"-c", "ls -l /proc/self/fd >\"$0.new\" && mv \"$0.new\" \"$0\"", listing}));
        QTRY_VERIFY(QFile::exists(listing));
        QFile listed(listing);
        QVERIFY(listed.open(QIODevice::ReadOnly));
        const QStringList inherited = inheritedOf(listed.readAll());
        QVERIFY2(inherited.isEmpty(), qPrintable(inherited.join(", ")));
    }

    void aProgramThatCannotStartIsTold()
    {
        const QTemporaryDir folder;
        QVERIFY(!startOnItsOwn(folder.filePath("missing"), {}));
        QFile notExecutable(folder.filePath("plain"));
        QVERIFY(notExecutable.open(QIODevice::WriteOnly));
        notExecutable.close();
        QVERIFY(!startOnItsOwn(notExecutable.fileName(), {}));
    }
};

KZ_TEST_MAIN(ChildProcessTest)
#include "ChildProcessTest.moc"
