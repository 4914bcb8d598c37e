#include "support/platform/TestHttpServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

TestHttpServer::TestHttpServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("The test server cannot listen: %s", qPrintable(m_server.errorString()));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { serve(socket); });
    });
}

QString TestHttpServer::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
}

void TestHttpServer::serve(QTcpSocket* socket)
{
    static const QRegularExpression contentLength("\ncontent-length: *(\\d+)",
                                                  QRegularExpression::CaseInsensitiveOption);
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const int headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const Request request{received.left(headEnd), received.mid(headEnd + 4)};
    if (request.body.size() < contentLength.match(request.head).captured(1).toInt())
        return;

    socket->readAll();
    requests += request;
    if (const std::optional<Response> response = respond(request)) {
        socket->write("HTTP/1.1 " + QByteArray::number(response->status) + " Test\r\nConnection: close\r\n" +
                      "Content-Length: " + QByteArray::number(response->body.size()) + "\r\n\r\n" + response->body);
        socket->disconnectFromHost();
    }
}
