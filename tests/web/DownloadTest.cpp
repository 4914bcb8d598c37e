#include "web/Download.h"
#include "support/TestMain.h"
#include "support/platform/TestHttpServer.h"

using Response = TestHttpServer::Response;
using Transport = Download::Transport;
Q_DECLARE_METATYPE(std::optional<Response>)

class DownloadTest : public QObject
{
    Q_OBJECT

private slots:
    void aBadReplyGivesNothing_data()
    {
        QTest::addColumn<std::optional<Response>>("response");
        const auto row = [](const char* name, std::optional<Response> response) { QTest::newRow(name) << response; };
        row("no answer", std::nullopt);
        row("error page", Response{500, "sorry"});
        row("part of the file", Response{206, "half"});
        row("cut", Response{200, "half", {}, 8});
        row("huge", Response{200, QByteArray(5000, 'x')});
        row("endless redirection", Response{302, {}, "Location: /again\r\n"});
        row("redirection to a file", Response{302, {}, "Location: file:///etc/passwd\r\n"});
    }

    void aBadReplyGivesNothing()
    {
        QFETCH(std::optional<Response>, response);
        TestHttpServer server;
        server.respond = [&](const auto&) { return response; };
        Download::Rules rules{response ? 60'000 : 300};
        rules.largestBytes = 1000;
        QVERIFY(!Download(server.url("/"), rules).wait());
    }

    void secureDownloadsNeedATrustedServerAllTheWay()
    {
        TestHttpServer plain;
        plain.serveFiles({{"/file", "plain"}});
        TestHttpServer secure(TestHttpServer::Security::Tls);
        secure.respond = [&](const TestHttpServer::Request& request) {
            const QByteArray location = "Location: " + plain.url("/file").toLatin1() + "\r\n";
            return request.target() == "/moved" ? Response{302, {}, location} : Response{200, "secure"};
        };
        const auto get = [](const QString& address, Transport transport) {
            return Download(address, {60'000, transport}).wait().value_or("nothing");
        };

        QCOMPARE(get(secure.url("/file"), Transport::Https), "nothing");
        secure.trustCertificate();
        QCOMPARE(get(secure.url("/file"), Transport::Https), "secure");
        QCOMPARE(get(secure.url("/moved"), Transport::Https), "nothing");
        QCOMPARE(get(plain.url("/file"), Transport::Https), "nothing");
        QTest::ignoreMessage(QtWarningMsg, "Not a secure address: http://maker.test/file");
        QCOMPARE(get("http://maker.test/file", Transport::HttpsOrLoopback), "nothing");
        QVERIFY(plain.requests.isEmpty());
        QCOMPARE(get(plain.url("/file"), Transport::HttpsOrLoopback), "plain");
    }
};

KZ_TEST_MAIN(DownloadTest)
#include "DownloadTest.moc"
