#include "controller/DatabaseSaving.h"

#include "backup/VersionCopies.h"
#include "database/DataFile.h"
#include "settings/Translation.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>

namespace {

// Why the database is not whole in the file, if it is not. The file is closed afterwards.
std::optional<FileFailure> writeTo(QFile& file, CDataFile& data, bool templateOnly)
{
    QDataStream out(&file);
    data.save(out, data.getCFilePath() + '/', data.getCFileName(), templateOnly);
    std::optional<FileFailure> failure;
    // Taken before the close, which forgets an error of an earlier write.
    if (out.status() != QDataStream::Ok || !file.flush() || file.error() != QFile::NoError)
        failure = writeFailureOf(file);
    file.close();
    if (!failure && file.error() != QFile::NoError)
        failure = FileFailure{file.fileName(), file.errorString()};
    return failure;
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

SaveOutcome writeDatabase(CDataFile& data, bool templateOnly)
{
    if (data.isNoDocument())
        return {FileFailure(), {}};

    const QString path = data.databasePath();
    const qint64 referenceTime = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    QDir().mkpath(data.getCFilePath());

    // A leftover is removed rather than truncated: it may be read-only, or a link to some other file.
    QFile fresh(path + ".tmp");
    fresh.remove();
    SaveOutcome outcome;
    errno = 0;
    if (!fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const int error = errno;
        outcome.failure = FileFailure{fresh.fileName(), fresh.errorString(), error};
    } else if (std::optional<FileFailure> failure = writeTo(fresh, data, templateOnly)) {
        outcome.failure = std::move(failure);
    } else if (!templateOnly && !readsBack(fresh, data)) {
        outcome.failure = FileFailure{fresh.fileName(), translateText("The written file does not read back.")};
    } else {
        outcome = rotateVersionCopies(path, fresh.fileName(), referenceTime);
    }

    if (outcome.failure) {
        qWarning("Cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(outcome.failure->cause));
        fresh.remove();
    }
    return outcome;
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
