#include "database/text/CustomFiles.h"

#include "database/DataFile.h"

#include <QFileInfo>
#include <QUrl>

namespace {

const QLatin1String kLinkPrefix("custom-files:///");

} // namespace

QString customFilesFolder(const CDataFile& database)
{
    // Unlike the images folder, this one is named for all of the file's name but its extension.
    return database.getCFilePath() + '/' + QFileInfo(database.getCFileName()).completeBaseName() + "/custom-files/";
}

QString customFileLink(const QString& fileName)
{
    return kLinkPrefix + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString localFileLink(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString resolveCustomFileLinks(const QString& text, const CDataFile& database)
{
    if (!text.contains(kLinkPrefix))
        return text;
    return QString(text).replace(kLinkPrefix, localFileLink(customFilesFolder(database)));
}
