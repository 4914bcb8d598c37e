#include "controller/PicturePlaceQuestion.h"

#include "database/CollectionGuard.h"
#include "database/DataFile.h"
#include "database/file/DBFileInfo.h"
#include "database/images/PicturePlace.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDir>

namespace {

QString nativeList(QStringList paths)
{
    for (QString& path : paths)
        path = QDir::toNativeSeparators(path);
    return paths.join(", ");
}

// A collection as the user knows it: by its name, and by its file, since two may have one name.
QString collectionTitle(const QString& databasePath)
{
    const QString file = QFileInfo(databasePath).fileName();
    sDBFileInfo head;
    if (!CDataFile::readFileHeader(databasePath, &head) || head.docName.trimmed().isEmpty())
        return file;
    return "\"" + head.docName.trimmed() + "\" (" + file + ")";
}

// One sentence for one picture, another for several.
QString counted(int count, const char* one, const char* several)
{
    return count == 1 ? translateText(one) : translateText(several).arg(count);
}

QString questionAbout(const QString& databasePath, const PicturesOutside& outside)
{
    const QString name = collectionTitle(databasePath);
    QStringList lines;
    if (!outside.folderPlace.isEmpty())
        lines.append(translateText("The picture folder of %1 is a link to %2.")
                         .arg(name, QDir::toNativeSeparators(outside.folderPlace)));
    if (outside.linkedPictures > 0) {
        QStringList places = outside.places;
        places.removeAll(outside.folderPlace);
        lines.append(counted(outside.linkedPictures, "One picture of %2 is a link out of its picture folder, to %3.",
                             "%1 pictures of %2 are links out of its picture folder, to %3.")
                         .arg(name, nativeList(places)));
    }
    if (!outside.sharingDatabases.isEmpty()) {
        const QString folder = QFileInfo(databasePath).absoluteDir().filePath(QFileInfo(databasePath).baseName());
        QStringList others;
        for (const QString& database : outside.sharingDatabases)
            others.append(collectionTitle(QFileInfo(databasePath).absoluteDir().filePath(database)));
        lines.append(translateText("The picture folder of %1, %2, is also that of %3 beside it: a collection's "
                                   "pictures lie in the folder named by its file's name up to the first dot.")
                         .arg(name, QDir::toNativeSeparators(folder), others.join(", ")));
    }
    if (outside.secondNames > 0)
        lines.append(counted(outside.secondNames, "One picture of %2 has a second name elsewhere (a hard link).",
                             "%1 pictures of %2 have a second name elsewhere (hard links).")
                         .arg(name));
    if (!outside.places.isEmpty() || !outside.sharingDatabases.isEmpty())
        lines.append(translateText("Pictures there that this collection does not use are deleted by its Trash, also "
                                   "when another collection uses them."));
    if (outside.secondNames > 0)
        lines.append(translateText("A picture with a second name may be another file of yours: no export hands it "
                                   "out unless it is this collection's own."));
    lines.append(translateText("Use them as this collection's own, or open it read-only?"));
    return lines.join("\r\n");
}

// The answer given now or before; None for Cancel.
PictureAnswer answerAbout(const QString& databasePath, const PicturesOutside& outside, CAppSettings* settings,
                          QWidget* parent)
{
    if (const PictureAnswer given = rememberedPictureAnswer(databasePath, outside, *settings);
        given != PictureAnswer::None)
        return given;
    PictureAnswer answer = PictureAnswer::None;
    switch (askThreeWays(translateText("Warning"), questionAbout(databasePath, outside),
                         {"Use as its own", "Open read-only", "Cancel"}, settings, parent)) {
    case CInfoDlg::Accepted:
        answer = PictureAnswer::Own;
        break;
    case CInfoDlg::Middle:
        answer = PictureAnswer::ReadOnly;
        break;
    default:
        return PictureAnswer::None;
    }
    // Saved with the list of known databases once the collection is read.
    rememberPictureAnswer(databasePath, outside, answer, *settings);
    return answer;
}

} // namespace

bool askPicturePlaceFirst(const QString& databasePath, CDataFile* datafile, QWidget* parent)
{
    const QString path = realFilePath(databasePath);
    if (datafile->guard.isReadOnlyAgreedFor(path))
        return true;
    const PicturesOutside outside = picturesOutside(path);
    return outside.isEmpty() || answerAbout(path, outside, datafile->settings, parent) != PictureAnswer::None;
}

bool askPicturePlace(const QString& databasePath, CollectionGuard& guard, CAppSettings* settings, QWidget* parent)
{
    guard.choosePicturesReadOnly({});
    guard.takePicturesAsOwn({});
    const PicturesOutside outside = picturesOutside(databasePath);
    if (outside.isEmpty())
        return true;
    switch (answerAbout(databasePath, outside, settings, parent)) {
    case PictureAnswer::None:
        return false;
    case PictureAnswer::Own:
        guard.takePicturesAsOwn(outside);
        break;
    case PictureAnswer::ReadOnly:
        guard.choosePicturesReadOnly(outside);
        break;
    }
    return true;
}
