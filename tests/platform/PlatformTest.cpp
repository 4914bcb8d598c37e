#include "platform/AtomicFile.h"
#include "platform/ScreenScale.h"
#include "platform/UserFolders.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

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
