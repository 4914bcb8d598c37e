#include "platform/AtomicFile.h"
#include "platform/ScreenScale.h"
#include "platform/UserFolders.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/HangGuard.h"
#include "support/KilledRun.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

class PlatformTest : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_root;
    QString at(const QString& name) const { return m_root->filePath(name); }

    static bool isOwnerOnly(const QString& path)
    {
        return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }

private slots:
    void init() { m_root.emplace(); }

    void failedWriteLeavesTheOldFile()
    {
        putFile(at("file"), "old");
        QVERIFY(!writeFileAtomically(at("file"), [](QIODevice& device) { return device.write("half") < 0; }));

        // A full disk, met only when the buffer is flushed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
        const bool written = [this] {
            const FileSizeLimit limit(10);
            return writeFileAtomically(at("file"), QByteArray(100, 'x'));
        }();

        QVERIFY(!written);
        QCOMPARE(contentOf(at("file")), "old");
        QCOMPARE(folderEntries(m_root->path()).size(), 1);
    }

    void replacingKeepsLinkAndPermissions()
    {
        putFile(at("real"), "old");
        QVERIFY(QFile::link(at("real"), at("link")));
        QVERIFY(writeFileAtomically(at("link"), "secret", FileAccess::OwnerOnly));
        QVERIFY(isOwnerOnly(at("real")));

        QVERIFY(!replaceFile(at("fresh"), at("link")));
        QCOMPARE(contentOf(at("real")), "secret");
        putFile(at("fresh"), "new");
        QVERIFY(replaceFile(at("fresh"), at("link")));
        QCOMPARE(contentOf(at("real")), "new");
        QVERIFY(isOwnerOnly(at("real")));
        QVERIFY(!QFile::exists(at("fresh")));
    }

    // As for any other file, but with the name replaced: the link that lay there, and none of the fresh file.
    void ownedNameIsReplacedWholeOrNotAtAll()
    {
        putFile(at("outside"), "outside", QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        QVERIFY(QFile::link(at("outside"), at("owned")));
        QVERIFY(copyToOwnedFile(at("outside"), at("owned")));
        QVERIFY(!QFileInfo(at("owned")).isSymLink());
        QCOMPARE(QFileInfo(at("owned")).lastModified(), QFileInfo(at("outside")).lastModified());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
        FileFailure failure;
        const bool written = [&] {
            const FileSizeLimit limit(10);
            return writeOwnedFile(at("owned"), QByteArray(100, 'x'), &failure);
        }();
        QVERIFY(!written);
        QCOMPARE(failure.path, at("owned"));
        QCOMPARE(failure.error, EFBIG);
        QCOMPARE(contentOf(at("owned")), "outside");
        QCOMPARE(folderEntries(m_root->path()).size(), 2);
        QCOMPARE(contentOf(at("outside")), "outside");
    }

    // An export's folder may be an unpacked archive: a link or a second name at a name that an export writes leads to
    // a file of the user's, which stays as it was, at its mode.
    void aDisposableFileTakesTheNameAndLeavesWhatItLedTo()
    {
        putFile(at("letter"), "Dear Anna");
        QVERIFY(QFile::setPermissions(at("letter"), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(at("letter"), at("linked.html")));
        QCOMPARE(::link(QFile::encodeName(at("letter")).constData(), QFile::encodeName(at("twin.html")).constData()),
                 0);
        putFile(at("own.html"), "an older page");
        for (const char* name : {"linked.html", "twin.html", "own.html", "new.html"}) {
            QVERIFY2(writeDisposableFile(at(name), "a page"), name);
            QCOMPARE(contentOf(at(name)), "a page");
            QVERIFY(!QFileInfo(at(name)).isSymLink());
        }
        QCOMPARE(contentOf(at("letter")), "Dear Anna");
        QVERIFY(isOwnerOnly(at("letter")));
        QCOMPARE(QFileInfo(at("letter")).permissions() & (QFile::ReadOther | QFile::WriteOwner),
                 QFile::Permissions(QFile::WriteOwner));

        QVERIFY(QDir().mkpath(at("folder.html")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
        FileFailure failure;
        QVERIFY(!writeDisposableFile(at("folder.html"), "a page", &failure));
        QVERIFY(QFileInfo(at("folder.html")).isDir());
    }

    void everyWriteReachesTheDiskBeforeItTakesTheName_data()
    {
        QTest::addColumn<QString>("writer");
        for (const char* writer : {"writeOwnedFile", "copyToOwnedFile", "replaceOwnedFile", "writeFileAtomically",
                                   "copyFileAtomically", "replaceFile", "TemporaryFile"})
            QTest::newRow(writer) << writer;
    }

    // A power cut after the rename must find the new content under the name, not an empty file: the data is forced
    // to the disk after it was last written and before the rename.
    void everyWriteReachesTheDiskBeforeItTakesTheName()
    {
        QFETCH(QString, writer);
        putFile(at("source"), QByteArray(100'000, 's'));
        putFile(at("fresh"), QByteArray(100'000, 'f'));
        const QString target = at("target");
        putFile(target, "old");
        const QMap<QString, std::function<bool()>> writers{
            {"writeOwnedFile", [&] { return writeOwnedFile(target, QByteArray(100'000, 'n')); }},
            {"copyToOwnedFile", [&] { return copyToOwnedFile(at("source"), target); }},
            {"replaceOwnedFile", [&] { return replaceOwnedFile(at("fresh"), target); }},
            {"writeFileAtomically", [&] { return writeFileAtomically(target, QByteArray(100'000, 'n')); }},
            {"copyFileAtomically", [&] { return copyFileAtomically(at("source"), target); }},
            {"replaceFile", [&] { return replaceFile(at("fresh"), target); }},
            {"TemporaryFile",
             [&] {
                 TemporaryFile temporary(target);
                 return temporary.file().write(QByteArray(100'000, 'n')) == 100'000 && temporary.file().flush() &&
                        replaceFile(temporary.path(), target);
             }},
        };
        const QVector<long> calls = systemCallsOf([&] { ::_exit(writers[writer]() ? 0 : 1); });
        if (calls.isEmpty())
            QSKIP("This system does not let a process trace its child");

        const auto isOneOf = [](long call, std::initializer_list<long> numbers) {
            return std::find(numbers.begin(), numbers.end(), call) != numbers.end();
        };
        const auto lastBefore = [&](int end, std::initializer_list<long> numbers) {
            for (int i = end - 1; i >= 0; --i) {
                if (isOneOf(calls[i], numbers))
                    return i;
            }
            return -1;
        };
        const int renamed = lastBefore(calls.size(), {SYS_rename, SYS_renameat, SYS_renameat2});
        QVERIFY(renamed >= 0);
        const int written = lastBefore(renamed, {SYS_write, SYS_pwrite64, SYS_writev, SYS_copy_file_range});
        const int synced = lastBefore(renamed, {SYS_fsync, SYS_fdatasync});
        QVERIFY2(synced > written, "no sync between the last write and the rename");
        QCOMPARE(contentOf(target).size(), 100'000); // the child's work, done
    }

    void ownedFileRefusesWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        // A FIFO opened for reading would wait for a writer for good.
        QTest::newRow("FIFO") << "fifo"
                              << "FIFO";
        QTest::newRow("link to a file") << "link"
                                        << "symbolic link";
        QTest::newRow("dangling link") << "dangling"
                                       << "symbolic link";
        QTest::newRow("folder") << "folder"
                                << "folder";
        QTest::newRow("device") << "device"
                                << "device";
    }

    void ownedFileRefusesWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        putFile(at("outside"), "outside");
        const QString name = at("owned");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name), 0600), 0);
        else if (kind == "link")
            QVERIFY(QFile::link(at("outside"), name));
        else if (kind == "dangling")
            QVERIFY(QFile::link(at("nowhere"), name));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(name));

        const QString path = kind == "device" ? QStringLiteral("/dev/null") : name;
        QFile file;
        FileFailure failure;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open"));
        const HangGuard guard("opening what is no file", std::chrono::seconds(10));
        QVERIFY(!openOwnedFile(path, file, &failure));
        QVERIFY2(failure.cause.contains(cause), qPrintable(failure.cause));
        QCOMPARE(failure.path, path);
        QVERIFY(failure.reading);
        QVERIFY(!file.isOpen());
        QCOMPARE(contentOf(at("outside")), "outside");
        QVERIFY(!QFile::exists(at("nowhere")));
    }

    void ownedFileOpensToRead()
    {
        putFile(at("owned"), "two");
        QFile file;
        QVERIFY(openOwnedFile(at("owned"), file));
        QCOMPARE(file.readAll(), "two");
        QVERIFY(!(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK));
        file.close();
        FileFailure failure;
        QVERIFY(!openOwnedFile(at("missing"), file, &failure));
        QCOMPARE(failure.error, ENOENT);
        QVERIFY(failure.reading);
        QVERIFY(!QFile::exists(at("missing")));
    }

    void atomicCopyReplacesAndKeepsTheTime()
    {
        const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
        const QByteArray content(3'000'000, 'x');
        putFile(at("source"), content, old);
        putFile(at("target"), "old");
        QVERIFY(!copyFileAtomically(at("missing"), at("target")));
        QVERIFY(copyFileAtomically(at("source"), at("target")));
        QVERIFY(contentOf(at("target")) == content);
        QCOMPARE(QFileInfo(at("target")).lastModified(), old);

        // The disk fills up in the middle of the copy.
        putFile(at("target"), "old");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write"));
        const bool copied = [&] {
            const FileSizeLimit limit(content.size() / 2);
            return copyFileAtomically(at("source"), at("target"));
        }();
        QVERIFY(!copied);
        QCOMPARE(contentOf(at("target")), "old");
    }

    void tempFolderIsPrivateAndLosesOnlyItsFiles()
    {
        putFile(getTempFolder() + "/left", "x");
        putFile(getTempFolder() + "/sub/kept", "x");
        clearTempFolder();
        QVERIFY(isOwnerOnly(getTempFolder()));
        QVERIFY(!QFile::exists(getTempFolder() + "/left"));
        QVERIFY(QFile::exists(getTempFolder() + "/sub/kept"));
    }

    void scalesByScreen()
    {
        QCOMPARE(screenScalePercent(), 100);
        QCOMPARE(calcUiScalePercent({1920, 1080}, 96), 125);
        QCOMPARE(calcUiScalePercent({1080, 1920}, 144), 200);
        QCOMPARE(calcUiScalePercent({1920, 1080}, 192), 100);
        QCOMPARE(calcUiScalePercent({2160, 1080}, 144), 150);
    }
};

KZ_TEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
