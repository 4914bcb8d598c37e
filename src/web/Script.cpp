#include "web/Script.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr quint32 kParserMagic = 0x00707273;
constexpr quint32 kParserVersion = 2;
// An endless reply must not fill the memory before the time is up.
constexpr qint64 kLargestPictureBytes = 128 * 1024 * 1024;

QPixmap readPicture(QIODevice* device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
}

QPixmap downloadPicture(const QUrl& url, int timeoutMs)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(request);

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [reply](qint64 received) {
        if (received > kLargestPictureBytes)
            reply->abort();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError)
        return {};

    QBuffer body;
    body.setData(reply->readAll());
    return readPicture(&body);
}

// Qt's own operator would reserve as much as a damaged count asks for.
void readTexts(QDataStream& in, QStringList& texts)
{
    quint32 count = 0;
    in >> count;
    for (QString text; count > 0 && (in >> text).status() == QDataStream::Ok; --count)
        texts.append(text);
}

} // namespace

QPixmap Script::getImagePixmap(const QString& source, int timeoutMs)
{
    static const QStringList downloaded{"http", "https", "ftp", "data"};
    const QUrl url(source);
    if (downloaded.contains(url.scheme()))
        return downloadPicture(url, timeoutMs);

    QFile file(url.isLocalFile() ? url.toLocalFile() : source);
    return !source.isEmpty() && file.open(QIODevice::ReadOnly) ? readPicture(&file) : QPixmap();
}

sParserFile Script::readParserFileInfo(const QString& folder, const QString& suffix)
{
    sParserFile parser;
    parser.fileName = "parser" + suffix;
    QFile file(QDir(folder).filePath(parser.fileName));
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_6);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != kParserMagic || version != kParserVersion)
        return {};

    quint32 count = 0;
    in >> parser.version >> parser.format >> count;
    for (; count > 0 && in.status() == QDataStream::Ok; --count) {
        sParserFile::Entry entry;
        readTexts(in >> entry.key, entry.values);
        parser.entries.append(entry);
    }
    return in.status() == QDataStream::Ok ? parser : sParserFile();
}
