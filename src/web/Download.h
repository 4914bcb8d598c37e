#pragma once

#include <QNetworkAccessManager>
#include <QTimer>

#include <functional>
#include <optional>

// One GET request, which always comes to an end, and gives either the whole body of a successful reply or nothing.
// Deleting it drops the request without a signal.
class Download : public QObject
{
    Q_OBJECT

public:
    using Body = std::optional<QByteArray>;

    // Holds for every redirection too. Certificates are always checked.
    enum class Transport { Any, HttpsOrLoopback, Https };
    // What the time-out limits: the whole request, or each wait for more data.
    enum class Watch { Whole, Stall };

    struct Rules {
        int timeoutMs = 30'000;
        Transport transport = Transport::Any;
        Watch watch = Watch::Whole;
        qint64 largestBytes = 128 << 20; // an endless reply must not fill the memory before the time is up
        const char* userAgent = nullptr; // with it the request also asks for what a browser accepts
    };

    Download(const QUrl& url, const Rules& rules, QObject* parent = nullptr);
    ~Download() override;

    // Hands the result to `receive`, unless `owner` is deleted first.
    static void start(const QUrl& url, const Rules& rules, QObject* owner,
                      const std::function<void(const Body&)>& receive);

    // Runs an event loop until the end. Call it before any other loop has run.
    [[nodiscard]] Body wait();
    void abort();

signals:
    // `total` is -1 while it is not known.
    void progress(qint64 received, qint64 total);
    // Once, and always from the event loop, so a receiver may open dialogs.
    void finished(const Download::Body& body);

private:
    void watchProgress(qint64 received, qint64 total);
    void finish();

    const Rules m_rules;
    QNetworkAccessManager m_network;
    QNetworkReply* m_reply = nullptr; // null when the address was refused
    QTimer m_watch;
};
