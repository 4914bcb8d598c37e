#include "controller/DatabaseSaving.h"

#include "backup/VersionCopies.h"
#include "database/DataFile.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>

namespace {

bool writeTo(QFile& file, CDataFile& data, bool templateOnly)
{
    QDataStream out(&file);
    data.save(out, data.getCFilePath() + '/', data.getCFileName(), templateOnly);
    const bool written = out.status() == QDataStream::Ok && file.flush();
    file.close();
    return written && file.error() == QFile::NoError;
}

// Only the head is compared. That the rest arrived is known from the write.
bool readsBack(QFile& file, CDataFile& data)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    const auto result = data.load(in, data.getCFilePath() + '/', QFileInfo(file).fileName(), nullptr, true);
    file.close();
    return result == CDataFile::LOAD_OK;
}

} // namespace

bool writeDatabase(CDataFile& data, bool templateOnly)
{
    if (data.isNoDocument())
        return false;

    const QString path = data.databasePath();
    const qint64 referenceTime = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    QDir().mkpath(data.getCFilePath());

    // A leftover is removed rather than truncated: it may be read-only, or a link to some other file.
    QFile fresh(path + ".tmp");
    fresh.remove();
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly) && writeTo(fresh, data, templateOnly) &&
        (templateOnly || readsBack(fresh, data)) && rotateVersionCopies(path, fresh.fileName(), referenceTime))
        return true;

    qWarning("Cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(fresh.errorString()));
    fresh.remove();
    return false;
}

QString pathOfCopy(const QString& chosenPath)
{
    static const QLatin1String kExtension(".kz");
    static const QRegularExpression kUnwanted(R"([*|:"<>?\\.])");

    const QFileInfo chosen(chosenPath);
    QString name = chosen.fileName();
    if (name.endsWith(kExtension, Qt::CaseInsensitive))
        name.chop(kExtension.size());
    if (name.isEmpty())
        return {};
    name = name.replace(kUnwanted, "_") + kExtension;
    return chosen.absoluteDir().filePath(name + '/' + name);
}
