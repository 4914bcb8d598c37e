#include "web/Script.h"

#include "support/PictureReading.h"
#include "web/Download.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

namespace {

constexpr quint32 kParserMagic = 0x00707273;
constexpr quint32 kParserVersion = 2;

QPixmap readPicture(QIODevice* device)
{
    return QPixmap::fromImage(readBoundedPicture(device));
}

QPixmap downloadPicture(const QUrl& url, int timeoutMs)
{
    QBuffer body;
    body.setData(Download(url, {timeoutMs}).wait().value_or(QByteArray()));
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

std::optional<sParserFile> readParser(QIODevice* device)
{
    QDataStream in(device);
    in.setVersion(QDataStream::Qt_4_6);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != kParserMagic || version != kParserVersion)
        return std::nullopt;

    sParserFile parser;
    quint32 count = 0;
    in >> parser.version >> parser.format >> count;
    for (; count > 0 && in.status() == QDataStream::Ok; --count) {
        sParserFile::Entry entry;
        readTexts(in >> entry.key, entry.values);
        parser.entries.append(entry);
    }
    return in.status() == QDataStream::Ok ? std::optional(parser) : std::nullopt;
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
    const QString fileName = "parser" + suffix;
    QFile file(QDir(folder).filePath(fileName));
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    std::optional<sParserFile> parser = readParser(&file);
    if (!parser)
        return {};
    parser->fileName = fileName;
    return *parser;
}

bool Script::isParserFile(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && readParser(&buffer).has_value();
}
