#include "controller/DatabaseSaving.h"

#include "backup/Copies.h"
#include "backup/VersionCopies.h"
#include "database/DataFile.h"
#include "database/FolderProgress.h"
#include "database/images/PictureListing.h"
#include "platform/CollectionLock.h"
#include "settings/Translation.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDataStream>
#include <QDir>
#include <QRegularExpression>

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
bool readsBack(const QString& path, CDataFile& data)
{
    QFile file;
    if (!openOwnedFile(path, file))
        return false;
    QDataStream in(&file);
    return data.load(in, data.getCFilePath() + '/', QFileInfo(path).fileName(), nullptr, true) == CDataFile::LOAD_OK;
}

} // namespace

SaveOutcome writeDatabase(CDataFile& data, bool templateOnly)
{
    if (data.isNoDocument())
        return {FileFailure(), {}};

    const QString path = data.databasePath();
    const qint64 referenceTime = QFileInfo(path).lastModified().toMSecsSinceEpoch();
    QDir().mkpath(data.getCFilePath());

    removeLeftoversOfOpen(data.guard, path);
    TemporaryFile temporary(path);
    SaveOutcome outcome;
    if (!temporary.isOpen()) {
        outcome.failure = FileFailure{path, qt_error_string(temporary.error()), temporary.error()};
    } else if (std::optional<FileFailure> failure = writeTo(temporary.file(), data, templateOnly)) {
        // The user knows the database, not the hidden file that was to take its place.
        failure->path = path;
        outcome.failure = std::move(failure);
    } else if (!templateOnly && !readsBack(temporary.path(), data)) {
        outcome.failure = FileFailure{path, translateText("The written file does not read back.")};
    } else {
        outcome = rotateVersionCopies(path, temporary.path(), referenceTime);
        if (outcome)
            temporary.placed();
    }

    if (outcome.failure)
        qWarning("Cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(outcome.failure->cause));
    return outcome;
}

void removeLeftovers(const QString& databasePath)
{
    QStringList owned{databasePath, restoreJournalPath(databasePath), CollectionLock::lockPathOf(databasePath)};
    for (int slot = 0; slot < kVersionCount; ++slot)
        owned << versionCopyPath(databasePath, slot) << versionCopyPath(databasePath, slot) + ".tmpkz";
    removeLeftoverTemporaries(owned);
}

void removeLeftoversOfOpen(const CollectionGuard& guard, const QString& databasePath)
{
    if (guard.holdsLockOf(databasePath) && !guard.isReadOnly())
        removeLeftovers(databasePath);
}

QStringList foldersOfManyNames(const QString& databasePath)
{
    const QString pictures = imagesFolderOf(databasePath);
    return {pictures, pictures + QStringLiteral("/custom-files")};
}

void removeLeftoversInsideOpen(const CollectionGuard& guard, const QString& databasePath)
{
    if (!guard.holdsLockOf(databasePath) || guard.isReadOnly())
        return;
    const QStringList folders = foldersOfManyNames(databasePath);
    // The picture folder by the listing that the whole open shares: it may hold a hundred thousand names.
    removeLeftoverTemporariesAmong(folders.first(), PictureListing::of(folders.first())->entries);
    for (const QString& folder : folders.mid(1))
        removeLeftoverTemporariesIn(folder);
}

QString copyClaimOf(const QString& copyPath)
{
    return copyPath + QStringLiteral(".copying");
}

bool isStoppedCopy(const QString& copyPath)
{
    const QFileInfo copy(copyPath);
    const QString pictures = QFileInfo(imagesFolderOf(copyPath)).fileName();
    bool claimed = false;
    for (const QFileInfo& entry : folderEntries(copy.path())) {
        // The claim is the Save as's alone: a save's own leftover beside a collection that the user moved away is no
        // sign that the pictures there were copied by a Save as.
        if (isLeftoverOf(entry.filePath(), copyClaimOf(copyPath)))
            claimed = true;
        else if (!isLeftoverOf(entry.filePath(), copyPath) &&
                 (entry.fileName() != pictures || entry.isSymLink() || !entry.isDir()))
            return false;
    }
    return claimed;
}

CopyStart startCopy(const QString& copyPath, const QString& pictureFolder, std::optional<TemporaryFile>& claim,
                    CAppSettings* settings, QWidget* parent)
{
    if (!QDir().mkdir(QFileInfo(copyPath).path()))
        return CopyStart::FolderNotMade;
    // Until the copy is whole: a stop before that leaves a folder that is known for what it is.
    claim.emplace(copyClaimOf(copyPath));
    if (!pictureFolder.isEmpty() && !copyFolderWithProgress(pictureFolder, imagesFolderOf(copyPath), settings, parent))
        return CopyStart::PicturesNotCopied;
    return CopyStart::Started;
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
