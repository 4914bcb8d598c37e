#include "platform/ReportUpload.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

constexpr int kTransferTimeoutMs = 30000;
constexpr int kStopPollMs = 50;
constexpr int kHttpOk = 200;
constexpr qint64 kLargestAnswer = 64 * 1024;
constexpr qint64 kMaxDumpSize = 100 * 1024 * 1024;

enum class SendResult { Failed = 0, Rejected = 1, Accepted = 2 };

struct FormField {
    const char* name;
    QByteArray value;
};

struct FormFile {
    QString path;
    QString sentName;
    const char* contentType;
};

// Posts the fields and the file as a form that belongs to the reply. Null when the file does not open.
QNetworkReply* postReport(QNetworkAccessManager& network, const QString& reportUrl,
                          std::initializer_list<FormField> fields, const FormFile& file)
{
    auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto* body = new QFile(file.path, form.get());
    if (!body->open(QIODevice::ReadOnly)) {
        qDebug("File opening fail");
        return nullptr;
    }

    for (const FormField& field : fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", QByteArray("form-data; name=\"") + field.name + '"');
        part.setBody(field.value);
        form->append(part);
    }
    const QByteArray quotedName = file.sentName.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    QHttpPart part;
    part.setRawHeader("Content-Type", file.contentType);
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"" + quotedName + '"');
    part.setBodyDevice(body);
    form->append(part);

    network.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply* reply = network.post(QNetworkRequest(QUrl(reportUrl)), form.get());
    form.release()->setParent(reply);
    // An endless answer never lets the time-out come. Queued, because the reply goes on working after its signal.
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [reply](qint64 received) {
            if (received > kLargestAnswer && reply->isRunning())
                reply->abort();
        },
        Qt::QueuedConnection);
    return reply;
}

QString responseOf(QNetworkReply* reply)
{
    return reply->isOpen() ? QString::fromUtf8(reply->read(kLargestAnswer)) : QString();
}

// Gives the file a new name before its last dot. When that fails, `path` stays as it is.
void renameInPlace(QString& path, const QString& prefix, const QString& postfix)
{
    const QFileInfo file(path);
    const QString renamed = file.dir().filePath(prefix + file.completeBaseName() + postfix + '.' + file.suffix());
    if (QFile::rename(path, renamed))
        path = renamed;
}

void addVersionToFileName(QString& path, int buildNumber)
{
    renameInPlace(path, {}, "__" + QString::number(buildNumber, 16) + "__");
    qDebug("Rename file to: %s  version: %d", qUtf8Printable(path), buildNumber);
}

void addTimeToFileName(QString& path)
{
    renameInPlace(path, {}, QDateTime::currentDateTimeUtc().toString(" M_d_yyyy h-m-s"));
    qDebug("Rename file to: %s", qUtf8Printable(path));
}

struct DumpAnswer {
    SendResult result = SendResult::Failed;
    QString response;
};

DumpAnswer sendDump(const QString& path, const QString& reportUrl, int buildNumber, const std::atomic_bool& stop)
{
    QEventLoop loop;
    QNetworkAccessManager network;
    QNetworkReply* reply = postReport(network, reportUrl, {{"ver", QByteArray::number(buildNumber)}, {"type", "win"}},
                                      {path, QFileInfo(path).fileName(), "application/octet-stream"});
    if (!reply)
        return {};

    QTimer stopPoll;
    QObject::connect(&stopPoll, &QTimer::timeout, reply, [&] {
        if (stop)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stopPoll.start(kStopPollMs);
    loop.exec();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return {};
    return {status.toInt() == kHttpOk ? SendResult::Accepted : SendResult::Rejected, responseOf(reply)};
}

} // namespace

QNetworkReply* sendFileToServer(const QString& path, const QString& reportUrl, int buildNumber)
{
    if (reportUrl.isEmpty())
        return nullptr;
    if (QThread::currentThread() != qApp->thread()) {
        qDebug("Need to run in the main thread!");
        QMetaObject::invokeMethod(qApp, [=] { sendFileToServer(path, reportUrl, buildNumber); });
        return nullptr;
    }
    if (!QFile::exists(path)) {
        qDebug("File not exist: %s", qUtf8Printable(path));
        return nullptr;
    }

    QString sent = path;
    renameInPlace(sent, QString::number(buildNumber, 16) + "__",
                  QDateTime::currentDateTime().toString("_dd_MM_yyyy hh-mm-ss"));
    qDebug("Send to server: %s", qUtf8Printable(reportUrl));
    qDebug("New file path:  %s", qUtf8Printable(sent));

    auto* network = new QNetworkAccessManager(qApp);
    QNetworkReply* reply = postReport(*network, reportUrl, {{"type", "win"}}, {sent, sent, "text/plain"});
    if (!reply) {
        delete network;
        return nullptr;
    }
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, sent] {
        qDebug("Sending finished with reply: %s", qUtf8Printable(responseOf(reply)));
        network->deleteLater();
        qDebug("Removing file status: %s", QFile::remove(sent) ? "true" : "false");
    });
    qDebug("Waiting for server reply...");
    return reply;
}

QStringList collectDumpFiles(const QString& folder)
{
    const QFileInfoList dumps = QDir(folder).entryInfoList({"*.dmp"}, QDir::Files, QDir::Name);
    const QFileInfo* newest = nullptr;
    for (const QFileInfo& dump : dumps) {
        if (dump.size() <= kMaxDumpSize && (!newest || dump.lastModified() > newest->lastModified()))
            newest = &dump;
    }
    for (const QFileInfo& dump : dumps) {
        if (&dump == newest)
            continue;
        qDebug("Delete file %s", qUtf8Printable(dump.filePath()));
        QFile::remove(dump.filePath());
    }
    return newest ? QStringList(newest->filePath()) : QStringList();
}

void SendDumpToServer(const QString& dumpFolder, const QString& reportUrl, int buildNumber,
                      const std::atomic_bool& stop)
{
    qDebug("SendDumpToServer");
    const QStringList dumps = collectDumpFiles(dumpFolder);
    if (dumps.isEmpty() || reportUrl.isEmpty())
        return;

    qDebug("dmp_files.count() %d", dumps.size());
    for (QString path : dumps) {
        qDebug("for(const auto &path : dmp_files) %s", qUtf8Printable(path));
        addVersionToFileName(path, buildNumber);
        addTimeToFileName(path);
        const DumpAnswer answer = sendDump(path, reportUrl, buildNumber, stop);
        if (answer.result == SendResult::Accepted)
            QFile::remove(path);
        qDebug("sender.SendCrashReport.result  %d   responce:  %s", int(answer.result),
               qUtf8Printable(answer.response));
    }
}
