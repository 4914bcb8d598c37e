#include "web/Download.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>

namespace {

constexpr int kStatusOk = 200;
constexpr char kBrowserAccept[] = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

bool isAllowed(const QUrl& url, Download::Transport transport)
{
    if (transport == Download::Transport::Any || url.scheme() == "https")
        return true;
    const bool loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return transport == Download::Transport::HttpsOrLoopback && url.scheme() == "http" && loopback;
}

bool hasSucceeded(const QNetworkReply& reply)
{
    // Only HTTP has a status.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return reply.error() == QNetworkReply::NoError && (!status.isValid() || status.toInt() == kStatusOk);
}

} // namespace

Download::Download(const QUrl& url, const Rules& rules, QObject* parent) : QObject(parent), m_rules(rules)
{
    if (!isAllowed(url, rules.transport)) {
        qWarning().noquote() << "Not a secure address:" << url.toDisplayString();
        QTimer::singleShot(0, this, &Download::finish);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (rules.userAgent) {
        request.setRawHeader("User-Agent", rules.userAgent);
        request.setRawHeader("Accept", kBrowserAccept);
    }
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::finished, this, &Download::finish, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &Download::watchProgress);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& target) {
        if (!isAllowed(target, m_rules.transport))
            abort();
    });

    m_watch.setSingleShot(true);
    connect(&m_watch, &QTimer::timeout, this, &Download::abort);
    m_watch.start(rules.timeoutMs);
}

Download::~Download()
{
    if (m_reply)
        m_reply->disconnect(this);
}

void Download::start(const QUrl& url, const Rules& rules, QObject* owner,
                     const std::function<void(const Body&)>& receive)
{
    auto* download = new Download(url, rules, owner);
    connect(download, &Download::finished, owner, receive);
    connect(download, &Download::finished, download, &QObject::deleteLater);
}

Download::Body Download::wait()
{
    Body result;
    QEventLoop loop;
    connect(this, &Download::finished, &loop, [&](const Body& body) {
        result = body;
        loop.quit();
    });
    loop.exec();
    return result;
}

void Download::abort()
{
    if (m_reply && !m_reply->isFinished())
        m_reply->abort();
}

void Download::watchProgress(qint64 received, qint64 total)
{
    if (qMax(received, total) > m_rules.largestBytes) {
        // Not from inside the reply, which goes on working after its signal.
        m_watch.start(0);
        return;
    }
    if (m_rules.watch == Watch::Stall)
        m_watch.start(m_rules.timeoutMs);
    emit progress(received, total);
}

void Download::finish()
{
    m_watch.stop();
    const bool whole = m_reply && hasSucceeded(*m_reply) && m_reply->bytesAvailable() <= m_rules.largestBytes;
    emit finished(whole ? Body(m_reply->readAll()) : std::nullopt);
}
