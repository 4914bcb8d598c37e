#include "controller/DatabaseSaving.h"

#include "backup/VersionCopies.h"
#include "database/DataFile.h"
#include "settings/Translation.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>

namespace {

// The system's reason when the database is not whole in the file. The file is closed afterwards.
std::optional<QString> writeTo(QFile& file, CDataFile& data, bool templateOnly)
{
    QDataStream out(&file);
    data.save(out, data.getCFilePath() + '/', data.getCFileName(), templateOnly);
    std::optional<QString> cause;
    // Taken before the close, which forgets an error of an earlier write.
    if (out.status() != QDataStream::Ok || !file.flush() || file.error() != QFile::NoError)
        cause = writeFailureCause(file);
    file.close();
    if (!cause && file.error() != QFile::NoError)
        cause = file.errorString();
    return cause;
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
    if (!fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        outcome.failure = FileFailure{fresh.fileName(), fresh.errorString()};
    else if (const std::optional<QString> cause = writeTo(fresh, data, templateOnly))
        outcome.failure = FileFailure{fresh.fileName(), *cause};
    else if (!templateOnly && !readsBack(fresh, data))
        outcome.failure = FileFailure{fresh.fileName(), translateText("The written file does not read back.")};
    else
        outcome = rotateVersionCopies(path, fresh.fileName(), referenceTime);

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
