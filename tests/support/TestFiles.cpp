#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

void putFile(const QString& path, const QByteArray& content, const QDateTime& modified)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush());
    QVERIFY(!modified.isValid() || file.setFileTime(modified, QFile::FileModificationTime));
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> treeSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    constexpr auto kAll = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator entries(folder, kAll, QDirIterator::Subdirectories); entries.hasNext();) {
        entries.next();
        const QFileInfo entry = entries.fileInfo();
        const QByteArray what = entry.isSymLink() ? "link to " + entry.symLinkTarget().toUtf8()
                                : entry.isDir()   ? QByteArray("folder")
                                : entry.isFile()  ? "file " + contentOf(entry.filePath())
                                                  : QByteArray("special");
        tree.insert(QDir(folder).relativeFilePath(entry.filePath()), what);
    }
    return tree;
}

QMap<QString, QByteArray> treeSnapshotWithModes(const QString& folder)
{
    QMap<QString, QByteArray> tree = treeSnapshot(folder);
    for (auto entry = tree.begin(); entry != tree.end(); ++entry) {
        struct stat status {
        };
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(entry.key()));
        if (::lstat(path.constData(), &status) == 0)
            entry.value() += " mode " + QByteArray::number(status.st_mode & 07777, 8);
    }
    return tree;
}

bool putLink(const QString& target, const QString& link)
{
    std::error_code error;
    std::filesystem::create_symlink(QFile::encodeName(target).toStdString(), QFile::encodeName(link).toStdString(),
                                    error);
    return !error;
}

bool makeImmutable(const QString& path, bool immutable)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0)
        ::close(descriptor);
    return done;
}

bool unpackHardLink(const QString& folder, const QString& member, const QString& target)
{
    const QTemporaryDir made;
    putFile(made.filePath(target), "the sender's");
    QDir().mkpath(QFileInfo(made.filePath(member)).path());
    if (::link(QFile::encodeName(made.filePath(target)).constData(),
               QFile::encodeName(made.filePath(member)).constData()) != 0)
        return false;
    // The first of two names is stored as a file and the second as a link to it: deleting the first leaves the link.
    const QString archive = made.filePath("received.tar");
    const QList<QStringList> steps{
        {"-cf", archive, "-C", made.path(), target, member},
        {"--delete", "-f", archive, target},
        {"-xf", archive, "-C", folder},
    };
    for (const QStringList& step : steps) {
        if (QProcess::execute("tar", step) != 0)
            return false;
    }
    return QFileInfo(QDir(folder).filePath(member)).isFile();
}
