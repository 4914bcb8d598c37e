#include "database/images/PicturePlace.h"

#include "database/DataFile.h"
#include "database/file/DBFileInfo.h"
#include "database/images/PictureListing.h"
#include "database/images/Storage.h"
#include "platform/AtomicFile.h"
#include "platform/FileIdentity.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/DatabaseNames.h"
#include "support/FileSizes.h"
#include "support/Files.h"
#include "support/PictureMetadata.h"

#include <QDir>

namespace {

const QString kAnswerKey = QStringLiteral("picturePlace:");
const QString kOwn = QStringLiteral("own");
const QString kReadOnly = QStringLiteral("read-only");

// Where the picture folder of the database belongs: in the database's real folder, under its own name, which is not
// followed when it is a link.
QString ownPictureFolder(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    return realFilePath(database.absolutePath()) + '/' + database.baseName();
}

// The folder that holds what a link in the picture folder leads to, or the folder it leads to.
QString placeOfLink(const QString& linkPath)
{
    const QFileInfo target(linkedFilePath(linkPath));
    return target.isDir() ? target.filePath() : target.path();
}

// What the answer is given for: the collection, and what lies outside it, each by path and by what it is on disk.
QString answeredState(const QString& databasePath, const PicturesOutside& outside)
{
    sDBFileInfo head;
    const QString identifier = CDataFile::readFileHeader(databasePath, &head) ? head.cfuid : QString();
    QStringList lines{identifier + ' ' + identityOf(QFileInfo(realFilePath(databasePath)).absolutePath()).text()};
    for (const QString& place : outside.places)
        lines.append(place + ' ' + identityOf(place).text());
    for (const QString& database : outside.sharingDatabases)
        lines.append(QStringLiteral("shared with ") + database);
    if (outside.secondNames > 0)
        lines.append(QStringLiteral("second names"));
    return lines.join('\n');
}

} // namespace

QStringList databasesSharingPictures(const QString& databasePath)
{
    const QFileInfo database(databasePath);
    const QString own = database.fileName();
    QStringList sharing;
    for (const QFileInfo& entry : folderEntries(database.absolutePath())) {
        const QString name = entry.fileName();
        // The program's own versions and work files end in no database's suffix; a user's copy named after the
        // database, as Coins.kz.old.kz, takes the same pictures like any other.
        if (name != own && isDatabaseFileName(name) && entry.isFile() && entry.baseName() == database.baseName())
            sharing.append(name);
    }
    sharing.sort();
    return sharing;
}

PicturesOutside picturesOutside(const QString& databasePath)
{
    const QString pictureFolder = imagesFolderOf(databasePath);
    // Where the folder lies in truth, and not only what it is called: another collection's folder beside this one is
    // as foreign as one on another disk.
    const QString folderPlace = linkedFilePath(pictureFolder);

    PicturesOutside outside;
    if (folderPlace != ownPictureFolder(databasePath)) {
        outside.folderPlace = folderPlace;
        outside.places.append(folderPlace);
    }
    // A link that leads to nothing counts too: a new picture at its name would be written where it leads.
    const QString folder = QDir(pictureFolder).path() + '/';
    const std::shared_ptr<const PictureListing> listed = PictureListing::of(pictureFolder);
    for (const FolderEntry& entry : listed->entries) {
        if (entry.isSymLink) {
            const QString path = folder + entry.name;
            if (liesWithin(path, folderPlace))
                continue;
            outside.places.append(placeOfLink(path));
            ++outside.linkedPictures;
        } else if (entry.isPlainFile && entry.names > 1 && CStorage::imageNumberOf(entry.name) != CStorage::kNoImage) {
            // Only a picture, a name that the store gives: no layout or other file of the user's there is handed
            // out or put in Trash.
            ++outside.secondNames;
        }
    }
    outside.places.sort();
    outside.places.removeDuplicates();
    outside.sharingDatabases = databasesSharingPictures(databasePath);
    return outside;
}

QString readOnlyCause(const PicturesOutside& outside)
{
    if (!outside.places.isEmpty()) {
        QStringList places = outside.places;
        for (QString& place : places)
            place = QDir::toNativeSeparators(place);
        return translateText("its pictures lie outside its folder, in %1").arg(places.join(", "));
    }
    if (!outside.sharingDatabases.isEmpty())
        return translateText("its picture folder is also that of %1 beside it")
            .arg(outside.sharingDatabases.join(", "));
    return translateText("some of its pictures have a second name elsewhere");
}

PictureRule::PictureRule(const QString& databasePath, const PicturesOutside& accepted)
    : m_ownFolder(ownPictureFolder(databasePath)),
      m_sharing(databasesSharingPictures(databasePath)),
      m_accepted(accepted)
{
}

bool PictureRule::isOwn(const QString& picturePath, QString* cause) const
{
    const auto refuse = [cause](const QString& why) {
        if (cause)
            *cause = why;
        return false;
    };
    const QString place = linkedFilePath(picturePath);
    if (!liesInside(place, m_ownFolder)) {
        if (std::any_of(m_accepted.places.begin(), m_accepted.places.end(),
                        [&place](const QString& accepted) { return liesInside(place, accepted); }))
            return true;
        return refuse(
            translateText("It is a link to %1, outside the collection.").arg(QDir::toNativeSeparators(place)));
    }
    if (const FileIdentity file = identityOf(place, FollowLink::No);
        file.isRegular && file.names > 1 && m_accepted.secondNames == 0)
        return refuse(translateText("It has a second name elsewhere (a hard link), so it may be another file."));
    for (const QString& database : m_sharing) {
        if (!m_accepted.sharingDatabases.contains(database))
            return refuse(translateText("Its picture folder is also that of %1 beside the collection.").arg(database));
    }
    return true;
}

bool OutgoingPictures::admits(const QString& picturePath)
{
    QString cause;
    if (m_rule.isOwn(picturePath, &cause))
        return true;
    if (!m_told.contains(picturePath)) {
        m_told.insert(picturePath);
        m_heldBack.append({picturePath, cause, 0});
    }
    return false;
}

std::optional<QByteArray> outgoingPicture(const QString& picturePath, const PictureRule& rule, FileFailure* failure)
{
    if (QString cause; !rule.isOwn(picturePath, &cause)) {
        if (failure)
            *failure = {picturePath, cause, 0};
        return std::nullopt;
    }
    // The link's own name would be refused; what it leads to is the collection's.
    QFile file;
    const QFileInfo entry(picturePath);
    if (!openOwnedFile(entry.isSymLink() ? realFilePath(picturePath) : picturePath, file, failure))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        if (failure)
            *failure = {picturePath, file.errorString(), 0};
        return std::nullopt;
    }
    std::optional<QByteArray> bare = pictureWithoutMetadata(bytes);
    if (!bare && failure)
        *failure = {picturePath, translateText("It is not a picture that can be read."), 0};
    return bare;
}

PictureAnswer rememberedPictureAnswer(const QString& databasePath, const PicturesOutside& outside,
                                      const CAppSettings& settings)
{
    const QString answer = settings.rememberedValues.value(kAnswerKey + realFilePath(databasePath));
    const QString state = answeredState(databasePath, outside);
    if (answer == kOwn + '\n' + state)
        return PictureAnswer::Own;
    if (answer == kReadOnly + '\n' + state)
        return PictureAnswer::ReadOnly;
    return PictureAnswer::None;
}

void rememberPictureAnswer(const QString& databasePath, const PicturesOutside& outside, PictureAnswer answer,
                           CAppSettings& settings)
{
    const QString key = kAnswerKey + realFilePath(databasePath);
    if (answer == PictureAnswer::None) {
        settings.rememberedValues.remove(key);
        return;
    }
    settings.rememberedValues.insert(key, (answer == PictureAnswer::Own ? kOwn : kReadOnly) + '\n' +
                                              answeredState(databasePath, outside));
}
