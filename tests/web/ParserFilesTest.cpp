#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/platform/TestHttpServer.h"
#include "support/settings/TestSettings.h"
#include "support/web/ParserBytes.h"
#include "web/ParserTools.h"

#include <QBuffer>

class ParserFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsOnlyWholeFiles()
    {
        const QTemporaryDir folder;
        const auto read = [&](const QByteArray& bytes) {
            putFile(folder.filePath("parser.prm"), bytes);
            return Script::readParserFileInfo(folder.path() + '/', ".prm");
        };
        const sParserFile parser = read(parserBytes("5", "A"));
        QCOMPARE(parser.version + parser.format + parser.fileName, "5Aparser.prm");
        QCOMPARE(parser.entries.value(0).values, QStringList({"a", "b"}));

        QCOMPARE(read(parserBytes("5", "A", 3)).version, "");
        QCOMPARE(read(parserBytes("5", "A").chopped(1)).version, "");
    }

    void refreshesTheUsersCopy_data()
    {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QByteArray() << "5";
        QTest::newRow("older") << parserBytes("4", "A") << "5";
        QTest::newRow("newer") << parserBytes("6", "A") << "6";
        QTest::newRow("of another format") << parserBytes("4", "B") << "4";
    }

    void refreshesTheUsersCopy()
    {
        QFETCH(QByteArray, own);
        const QTemporaryDir program;
        TestSettings settings;
        settings.templatesFolder = program.path() + '/';
        const QString userFolder = CParserTools::userParserFolder(&settings);
        putFile(program.filePath("parsers/parser.prs"), parserBytes("5", "A"));
        if (!own.isEmpty())
            putFile(userFolder + "/parser.prs", own);

        QTEST(CParserTools::loadParserFiles(&settings, ".prs").version, "expected");
        QTEST(Script::readParserFileInfo(userFolder, ".prs").version, "expected");
    }

    void loadsPicturesFromAnywhereButNotForEver()
    {
        QBuffer png;
        QPixmap(7, 5).save(&png, "PNG");
        const QTemporaryDir folder;
        const QString path = folder.filePath("a b.jpg");
        putFile(path, png.data());
        TestHttpServer server;
        server.respond = [&](const auto&) { return TestHttpServer::Response{200, png.data()}; };

        const QString data = "data:image/png;base64," + png.data().toBase64();
        for (const QString& source : {path, QUrl::fromLocalFile(path).toString(), data, server.url("/a")})
            QVERIFY2(Script::getImagePixmap(source).size() == QSize(7, 5), qPrintable(source));

        server.respond = [](const auto&) { return std::nullopt; };
        QVERIFY(Script::getImagePixmap(server.url("/a"), 50).isNull());
    }
};

KZ_TEST_MAIN(ParserFilesTest)
#include "ParserFilesTest.moc"
