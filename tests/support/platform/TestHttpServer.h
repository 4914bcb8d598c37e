#pragma once

#include <QMap>
#include <QSslConfiguration>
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
        QByteArray headers = {};  // further lines, each with its line end
        qint64 statedLength = -1; // in place of the body's own
    };
    enum class Security { None, Tls };

    // With TLS the server has a new certificate, which nobody trusts until trustCertificate() is called.
    explicit TestHttpServer(Security security = Security::None);
    void trustCertificate() const;

    // Answers each of these paths with its content, whatever the query, and any other with an error page.
    void serveFiles(const QMap<QByteArray, QByteArray>& files);

    QString url(const QString& path = {}) const;

    // Without a response the client is left waiting.
    std::function<std::optional<Response>(const Request&)> respond = [](const Request&) { return Response(); };
    QList<Request> requests;

private:
    void serve(QTcpSocket* socket);

    class Listener : public QTcpServer
    {
    public:
        QSslConfiguration tls; // without a certificate for plain HTTP

    protected:
        void incomingConnection(qintptr descriptor) override;
    };

    Listener m_server;
};
