#include "controller/Installation.h"
#include "platform/AtomicFile.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

#include <QDir>

namespace {

void put(const QString& path, const QByteArray& content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()) && writeFileAtomically(path, content));
}

QByteArray contentOf(const QString& path)
{
    return readFile(path).value_or("missing");
}

// Settings whose program folders are empty and writable.
struct Installation {
    Installation()
    {
        settings.dataFolder = program.path() + '/';
        settings.templatesFolder = settings.dataFolder + "templates/";
    }

    QTemporaryDir program;
    TestSettings settings;
    const QString user = settings.getSettingsFolder() + "/BravikKZ/";
};

} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRunWithoutSamplesStillWritesTheSettings()
    {
        Installation at;
        installSamples(at.settings);
        QVERIFY(QFile::exists(at.settings.getSettingsFile()));
    }

    void samplesComeOnceAndNeverReplaceTheUsersFiles()
    {
        Installation at;
        const QString documents = CAppSettings::getDocsFolder();
        put(at.settings.dataFolder + "samples/Coins.kz", "sample");
        put(at.settings.dataFolder + "samples/Books.kz", "sample");
        put(documents + "Coins.kz", "mine");

        installSamples(at.settings);
        QCOMPARE(contentOf(documents + "Coins.kz"), "mine");
        QCOMPARE(contentOf(documents + "Books.kz"), "sample");
        QVERIFY(at.settings.knownDatabases.contains(documents + "Books.kz"));

        QFile::remove(documents + "Books.kz");
        at.settings.firstRun = false;
        installSamples(at.settings);
        QVERIFY(!QFile::exists(documents + "Books.kz"));
    }

    void missingParserIsAddedBesideTheUsersOwn()
    {
        Installation at;
        put(at.settings.templatesFolder + "parsers/parser.prm", "shipped");
        put(at.settings.templatesFolder + "parsers/parser.prs", "shipped");
        put(at.user + "parser.prm", "downloaded");

        installParsers(at.settings);
        QCOMPARE(contentOf(at.user + "parser.prm"), "downloaded");
        QCOMPARE(contentOf(at.user + "parser.prs"), "shipped");
    }

    void previewsAreReplacedOnlyWhenAskedForOrIncomplete()
    {
        Installation at;
        const QString page = at.user + "templatePreview3.kz/Dark.html";
        put(at.settings.templatesFolder + "templatePreview/Dark.html", "shipped");
        put(page, "edited");
        installTemplatePreviews(at.settings);
        QCOMPARE(contentOf(page), "shipped");

        put(page, "edited");
        installTemplatePreviews(at.settings);
        QCOMPARE(contentOf(page), "edited");

        put(at.settings.templatesFolder + "templatePreview/Light.html", "shipped");
        installTemplatePreviews(at.settings);
        QCOMPARE(contentOf(page), "shipped");
    }
};

KZ_TEST_MAIN(InstallationTest)
#include "InstallationTest.moc"
