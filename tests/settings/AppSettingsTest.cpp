#include "platform/AtomicFile.h"
#include "settings/SettingsFile.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

#include <QDataStream>
#include <QDir>

namespace {

const QStringList kDatabases{"/data/Stamps.kz", "/data/Coins.kz"};

// A settings file written field by field, without the program's writer. Fields count from 1, the magic.
class SampleFile
{
public:
    SampleFile()
    {
        append(QString("KZSET"), QString(), QString("/backups/"), QString("English"), 0, true, 11, 22, 800, 600);
        append(7, 4, 1, 101, 102, 103, 104, 2, kDatabases, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        append(3, QStringList{"kept"}, QList<QByteArray>{"a", "b"}, QByteArray("blob"),
               QMap<QString, QString>{{"openImage", "/pictures/"}}, true, QString("token"), QString("secret"), 1.5,
               quint8(2));
        append(1.0, 2.0, 3.0, 4.0, QString("text"), 77, 0, false);
    }

    template <typename T>
    SampleFile& with(int field, const T& value)
    {
        m_fields[field - 1] = streamed(value);
        return *this;
    }

    QByteArray upTo(int field) const { return m_fields.mid(0, field).join(); }
    QByteArray bytes() const { return m_fields.join(); }

private:
    template <typename T>
    static QByteArray streamed(const T& value)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(12);
        out << value;
        return bytes;
    }

    template <typename... T>
    void append(const T&... values)
    {
        (m_fields.append(streamed(values)), ...);
    }

    QByteArrayList m_fields;
};

void load(CAppSettings& settings, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(settings.getSettingsFolder()));
    QVERIFY(writeFileAtomically(settings.getSettingsFile(), bytes));
    settings.loadSettings();
}

} // namespace

class AppSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryFieldAndWritesTheSameBytes()
    {
        TestSettings s;
        load(s, SampleFile().bytes());

        QVERIFY(!s.firstRun);
        QCOMPARE(s.backupFolder, "/backups/");
        QCOMPARE(s.language, "English");
        QVERIFY(s.saveWindowGeometry);
        QCOMPARE(QRect(s.windowX, s.windowY, s.windowWidth, s.windowHeight), QRect(11, 22, 800, 600));
        QCOMPARE((QList{s.autoSaveMinutes, s.backupCount, s.layoutIndex, s.startupMode}), (QList{7, 4, 1, 2}));
        QCOMPARE(s.splitterSizes, (std::array{101, 102, 103, 104}));
        QCOMPARE(s.knownDatabases, kDatabases);
        QCOMPARE(s.lastUpdateCheck, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        QCOMPARE(s.updateCheckPeriod, UpdateCheckPeriod::Monthly);
        QCOMPARE(s.rememberedValues.value("openImage"), "/pictures/");
        QVERIFY(s.hideDatabasePath);
        QCOMPARE(s.dropboxToken, "token");
        QCOMPARE(s.dropboxTokenSecret, "secret");
        QCOMPARE(s.textScale, 1.5);
        QCOMPARE(s.copyFilesMode, CopyFilesMode::Shortcut);
        QCOMPARE((QList{s.marginLeft, s.marginRight, s.marginTop, s.marginBottom}), (QList{1.0, 2.0, 3.0, 4.0}));
        QVERIFY(!s.installTemplatePreviews);

        QVERIFY(QFile::remove(s.getSettingsFile()));
        QVERIFY(s.saveSettings());
        QCOMPARE(readFile(s.getSettingsFile()), SampleFile().bytes());
    }

    void firstRunLastsUntilAFileIsFound()
    {
        CAppSettings first;
        first.loadSettings();
        QVERIFY(first.saveSettings());
        QVERIFY(first.firstRun);
        QVERIFY(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/kzset.cfg"));

        CAppSettings second;
        second.loadSettings();
        QVERIFY(!second.firstRun);
        QVERIFY(second.backupFolder.endsWith("/Bravik CuratorixSuite Docs/Backup/"));
    }

    void savingHidesTheFileFromOtherUsers()
    {
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        TestSettings s;
        load(s, SampleFile().bytes());
        QVERIFY(QFile::setPermissions(s.getSettingsFile(), QFile::ReadOwner | QFile::WriteOwner | others));
        QVERIFY(s.saveSettings());
        QVERIFY(!(QFile::permissions(s.getSettingsFile()) & others));
    }

    void aFailedSaveSaysSo()
    {
        TestSettings s;
        QVERIFY(writeFileAtomically(s.getSettingsFolder(), "a file where the folder should be"));
        QVERIFY(!s.saveSettings());
    }

    void anOlderFileLeavesLaterFieldsAtTheirDefaults()
    {
        TestSettings s;
        load(s, SampleFile().upTo(20));
        QCOMPARE(s.autoSaveMinutes, 7);
        QCOMPARE(s.updateCheckPeriod, UpdateCheckPeriod::Daily);
        QVERIFY(s.installTemplatePreviews);

        load(s, SampleFile().upTo(31).chopped(3));
        QCOMPARE(s.autoSaveMinutes, 7);
        QCOMPARE(s.textScale, 1.5);
        QCOMPARE(s.marginLeft, 5.0);
    }

    void aDamagedFileGivesDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("databases");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("wrong magic") << SampleFile().with(1, QString("KZSEX")).bytes() << QStringList();
        QTest::newRow("cut after the magic") << SampleFile().upTo(1) << QStringList();
        QTest::newRow("cut among the numbers") << SampleFile().upTo(13) << QStringList();
        QTest::newRow("absurd list length") << SampleFile().with(19, 0x7FFFFFF0).upTo(19) << QStringList();
        QTest::newRow("cut after the databases keeps them") << SampleFile().upTo(20).chopped(1) << kDatabases;
    }

    void aDamagedFileGivesDefaults()
    {
        QFETCH(QByteArray, bytes);
        TestSettings s;
        s.backupFolder = defaultBackupFolder();
        load(s, bytes);
        QVERIFY(!s.firstRun);
        QCOMPARE(s.autoSaveMinutes, 3);
        QCOMPARE(s.backupFolder, defaultBackupFolder());
        QCOMPARE(s.windowWidth, 1024);
        QCOMPARE(s.layoutIndex, 3);
        QVERIFY(s.language.isEmpty());
        QTEST(s.knownDatabases, "databases");
    }

    void noMangledByteLeadsToAnImpossibleValue()
    {
        const QByteArray sound = SampleFile().bytes();
        TestSettings s;
        for (int position = 0; position < sound.size(); ++position) {
            for (const char byte : {'\x7F', '\xFF'}) {
                QByteArray mangled = sound;
                mangled[position] = byte;
                decodeSettings(mangled, s);
                QVERIFY(s.layoutIndex >= 0 && s.layoutIndex <= 3);
                QVERIFY(s.autoSaveMinutes >= 0 && s.autoSaveMinutes < 36000);
                QVERIFY(s.backupCount <= 1000);
                for (const int pixels : {s.windowX, s.windowHeight, s.splitterSizes[0], s.splitterSizes[3]})
                    QVERIFY(qAbs(pixels) <= 100000);
                QVERIFY(s.textScale >= 0.5 && s.textScale <= 4);
                QVERIFY(s.copyFilesMode <= CopyFilesMode::Shortcut);
            }
        }
    }

    void loadingNormalisesPathsAndIgnoresTheStoredScheme()
    {
        TestSettings s;
        s.appstyle->selectScheme(2);
        const QStringList twice{"C:\\Data\\A.kz", "c:/data/a.KZ", "/b.kz"};
        load(s, SampleFile().with(3, QString("D:\\Backup")).with(5, 4).with(19, twice).bytes());
        QCOMPARE(s.backupFolder, "D:/Backup/");
        QCOMPARE(s.knownDatabases, (QStringList{"C:/Data/A.kz", "/b.kz"}));
        QCOMPARE(s.appstyle->currentScheme, 0);

        load(s, SampleFile().with(3, QString()).bytes());
        QCOMPARE(s.backupFolder, defaultBackupFolder());
    }

    void aTypedBackupFolderIsStoredAsALoadedOneWould()
    {
        TestSettings s;
        for (const auto& [typed, stored] : {std::pair<QString, QString>{"D:\\Copies", "D:/Copies/"},
                                            {"/copies/", "/copies/"},
                                            {"", defaultBackupFolder()},
                                            {"  ", defaultBackupFolder()}}) {
            s.setBackupFolder(typed);
            QCOMPARE(s.backupFolder, stored);
        }
    }

    void knownDatabasesHoldNoFoldersAndNoDuplicates()
    {
        TestSettings s;
        s.addKnownDatabase("\\data\\A.kz", false);
        s.addKnownDatabase("/DATA/a.kz", true);
        s.addKnownDatabase(QDir::tempPath(), true);
        QCOMPARE(s.knownDatabases, QStringList{"/data/A.kz"});
        QVERIFY(!QFile::exists(s.getSettingsFile()));

        s.addKnownDatabase("/data/B.kz", true);
        s.loadSettings();
        QCOMPARE(s.knownDatabases, (QStringList{"/data/A.kz", "/data/B.kz"}));

        s.removeKnownDatabase("/data/b.kz");
        s.removeKnownDatabase("/data/A.kz");
        s.loadSettings();
        QCOMPARE(s.knownDatabases, QStringList{"/data/B.kz"});
    }

    void scanningFindsDatabasesAlsoInFoldersOfTheirName()
    {
        const QTemporaryDir folder;
        QVERIFY(writeFileAtomically(folder.filePath("A.kz"), "x"));
        QVERIFY(writeFileAtomically(folder.filePath("notes.txt"), "x"));
        QVERIFY(QDir().mkdir(folder.filePath("B.skz")));
        QVERIFY(QFile::link(folder.filePath("A.kz"), folder.filePath("link.kz")));

        TestSettings s;
        s.scanFolderForDatabases(folder.path());
        s.knownDatabases.sort();
        QCOMPARE(s.knownDatabases.replaceInStrings(folder.path(), ""),
                 (QStringList{"/A.kz", "/A.kz/A.kz", "/B.skz/B.skz"}));
    }
};

KZ_TEST_MAIN(AppSettingsTest)
#include "AppSettingsTest.moc"
