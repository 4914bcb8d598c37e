#include "support/platform/TestHttpServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>

namespace {

QSslConfiguration selfSignedConfiguration()
{
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                                    "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -keyout -"));
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        qFatal("Cannot make a certificate: %s", openssl.readAllStandardError().constData());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate(pem.mid(pem.indexOf("-----BEGIN CERTIFICATE"))));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace

void TestHttpServer::Listener::incomingConnection(qintptr descriptor)
{
    if (tls.localCertificate().isNull())
        return QTcpServer::incomingConnection(descriptor);
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSslConfiguration(tls);
    socket->startServerEncryption();
    addPendingConnection(socket);
}

TestHttpServer::TestHttpServer(Security security)
{
    if (security == Security::Tls)
        m_server.tls = selfSignedConfiguration();
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("The test server cannot listen: %s", qPrintable(m_server.errorString()));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, &m_server, [this, socket] { serve(socket); });
    });
}

void TestHttpServer::trustCertificate() const
{
    QSslConfiguration client = QSslConfiguration::defaultConfiguration();
    client.setCaCertificates({m_server.tls.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(client);
}

void TestHttpServer::serveFiles(const QMap<QByteArray, QByteArray>& files)
{
    respond = [files](const Request& request) {
        const QByteArray path = request.target().split('?').first();
        return files.contains(path) ? Response{200, files[path]} : Response{404, "<html>Not found</html>"};
    };
}

QString TestHttpServer::url(const QString& path) const
{
    const QString scheme = m_server.tls.localCertificate().isNull() ? "http" : "https";
    return scheme + "://127.0.0.1:" + QString::number(m_server.serverPort()) + path;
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
        const qint64 length = response->statedLength < 0 ? response->body.size() : response->statedLength;
        socket->write("HTTP/1.1 " + QByteArray::number(response->status) + " Test\r\nConnection: close\r\n" +
                      response->headers + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n" +
                      response->body);
        socket->disconnectFromHost();
    }
}
