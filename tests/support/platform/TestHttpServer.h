#pragma once

#include <QTcpServer>

#include <functional>
#include <optional>

// A web server on the local host, served by the test's own event loop.
class TestHttpServer
{
public:
    struct Request {
        QByteArray head; // the request line and the headers
        QByteArray body;

        // The path with its query.
        QByteArray target() const { return head.split(' ').value(1); }
    };
    struct Response {
        int status = 200;
        QByteArray body;
    };

    TestHttpServer();

    QString url(const QString& path = {}) const;

    // Without a response the client is left waiting.
    std::function<std::optional<Response>(const Request&)> respond = [](const Request&) { return Response(); };
    QList<Request> requests;

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
};
