#include "backup/Copies.h"

#include "backup/VersionCopies.h"
#include "database/DataFile.h"
#include "database/backups/BackupCopy.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// Reading every copy whole would keep the window shut for seconds. Past this many bytes only their heads are read,
// and a copy that was cut short is refused when it is chosen.
constexpr qint64 kWholeReadBudget = 32 * 1024 * 1024;

} // namespace

QString collectionNameOf(const QString& databasePath)
{
    sDBFileInfo head;
    if (CDataFile::readFileHeader(databasePath, &head) && !head.docName.trimmed().isEmpty())
        return head.docName;
    return QFileInfo(databasePath).fileName();
}

QString backupTitle(const QString& collectionName)
{
    return translateText("Backup of %1").arg(collectionName);
}

QString backupWrittenText(const QString& collectionName, const QString& backupPath, bool withoutPictures)
{
    return translateText(withoutPictures ? "Backup of %1 written without its pictures:" : "Backup of %1 written:")
               .arg(collectionName) +
           ' ' + QDir::toNativeSeparators(backupPath);
}

QString restoredText(const QString& databasePath)
{
    return translateText("Backup restored to %1:").arg(collectionNameOf(databasePath)) + ' ' +
           QDir::toNativeSeparators(databasePath);
}

QString restoreWarning(const QString& target, const CDataFile* open)
{
    if (!QFileInfo::exists(target))
        return translateText("The backup becomes a new collection.");
    if (open && !open->isNoDocument() && isSameFile(target, open->databasePath()))
        return translateText("Your current database will be overwritten!");
    return translateText("\"%1\" will be overwritten!").arg(collectionNameOf(target));
}

namespace {

QList<sDBFileInfo> readableCopies(const QStringList& paths, CAppSettings* settings)
{
    QList<sDBFileInfo> heads;
    for (const QString& path : paths) {
        if (sDBFileInfo head; CDataFile::readFileHeader(path, &head, settings->imagesFolder + "noimage.png"))
            heads.append(head);
    }
    std::stable_sort(heads.begin(), heads.end(), [](const auto& a, const auto& b) { return a.modified > b.modified; });

    QList<sDBFileInfo> copies;
    qint64 budget = kWholeReadBudget;
    for (const sDBFileInfo& head : qAsConst(heads)) {
        const qint64 size = QFileInfo(head.fileName).size();
        const bool affordable = size <= budget;
        if (affordable)
            budget -= size;
        if (!affordable || CDataFile::readsWhole(head.fileName, settings))
            copies.append(head);
    }
    return copies;
}

} // namespace

QString versionCopyPath(const QString& databasePath, int slot)
{
    return databasePath + QString::asprintf(".%03d", slot);
}

QList<sDBFileInfo> findBackups(const QString& folder, CAppSettings* settings)
{
    // The folder "name.kz3" holds "name.kz".
    static const QRegularExpression backupName(R"(^(.+\.kz)[0-9]+$)");
    QStringList paths;
    for (const QFileInfo& entry : folderEntries(folder)) {
        if (const QRegularExpressionMatch match = backupName.match(entry.fileName()); match.hasMatch())
            paths.append(entry.absoluteFilePath() + '/' + match.captured(1));
    }
    return readableCopies(paths, settings);
}

QList<sDBFileInfo> findVersions(const QString& databasePath, CAppSettings* settings)
{
    QStringList paths;
    for (int slot = 0; slot < kVersionCount; ++slot)
        paths.append(versionCopyPath(databasePath, slot));
    return readableCopies(paths, settings);
}

bool restoreVersion(const QString& versionPath, const QString& databasePath, CAppSettings* settings,
                    FileFailure* failure, ReplacedDatabase* replaced)
{
    if (!CDataFile::readsWhole(versionPath, settings)) {
        if (failure)
            *failure = {versionPath, QStringLiteral("The version cannot be read whole.")};
        return false;
    }
    // A damaged database would take the place of a sound version in the slots: its backup alone keeps it.
    const bool readable = CDataFile::readsWhole(databasePath, settings);
    QString backedUpTo;
    const auto replace = [&](const QString& keptIn, bool* leftMidway) {
        return restoreCollection(databasePath, {versionPath, {}, readable, keptIn}, nullptr,
                                 keepVersionReplacedByRestore, failure, leftMidway);
    };
    if (!replaceBackedUp(databasePath, versionPath, RestoredCopy::Version, settings, replace, &backedUpTo, failure)) {
        if (replaced) // the backup that a restore stopped midway keeps, to be told
            *replaced = {backedUpTo, readable};
        return false;
    }
    if (replaced)
        *replaced = {backedUpTo, readable};
    return true;
}

std::optional<FileFailure> keepVersionReplacedByRestore(const QString& replaced, const QString& databasePath,
                                                        qint64 referenceTime)
{
    return keepReplacedVersion(databasePath, replaced, referenceTime);
}

QString restoreFailureText(const FileFailure& failure)
{
    // The system's own errors are told as those of every other write; a restore's refusals say what they found.
    if (failure.path.isEmpty())
        return failure.cause;
    if (failure.error != 0 || failure.cause.isEmpty())
        return fileFailureText(failure);
    return QDir::toNativeSeparators(failure.path) + '\n' + failure.cause;
}

QString restoredCollectionSummary(const QString& databasePath)
{
    sDBFileInfo head;
    if (!CDataFile::readFileHeader(databasePath, &head))
        return translateText("It cannot be read.");
    const QString items = translateCount(head.itemCount, "%1 item", "%1 items");
    return translateText(head.accessMode != 0 && !head.password.isEmpty() ? "It holds %1 and has a password."
                                                                          : "It holds %1 and has no password.")
        .arg(items);
}

QString replacedBackedUpText(const QString& backupFolder)
{
    return translateText("The collection that it replaced was backed up first, to %1: the Backup Manager restores it "
                         "from there.")
        .arg(QDir::toNativeSeparators(backupFolder));
}

QString restoreFinishedText(RestoredCopy copy, const QString& databasePath, const QString& replacedKeptIn,
                            bool replacedReads)
{
    const QString shown = QDir::toNativeSeparators(databasePath);
    QStringList lines{copy == RestoredCopy::Backup ? translateText("The backup has been restored to %1.").arg(shown)
                                                   : translateText("The version has been restored to %1.").arg(shown),
                      restoredCollectionSummary(databasePath)};
    if (!replacedKeptIn.isEmpty())
        lines.append(replacedReads ? replacedBackedUpText(replacedKeptIn)
                                   : translateText("The database that it replaced could not be read. It was backed up "
                                                   "as it was, with its pictures, to %1.")
                                         .arg(QDir::toNativeSeparators(replacedKeptIn)));
    return lines.join("\r\n");
}
