#include "newcollection/CollectionFiles.h"

#include "database/DataFile.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr int kLastNumber = 1'000'000;
const QString kExtension = QStringLiteral(".kz");

QString collectionFolder(const QString& location, const QString& fileName)
{
    return QDir(location).filePath(fileName + kExtension);
}

// Letters and digits of any script, their marks, and "_".
bool isWord(const QString& text)
{
    static const QRegularExpression word(QRegularExpression::anchoredPattern(R"([\p{L}\p{N}\p{M}_]+)"));
    return word.match(text).hasMatch();
}

bool canCreate(const QString& path)
{
    QFile probe(path);
    return probe.open(QIODevice::WriteOnly | QIODevice::NewOnly) && probe.remove();
}

bool writeImage(const sTemplateImage& image, const QString& target)
{
    return image.sourcePath.isEmpty() ? writeFileAtomically(target, image.data)
                                      : copyFileKeepingTime(image.sourcePath, target);
}

// Returns the paths of the pictures that could not be written.
QStringList writeImages(const QList<sTemplateImage>& images, const QDir& folder, CProgressDialog* dialog)
{
    QStringList skipped;
    ThrottledProgress progress(dialog);
    for (int i = 0; i < images.size(); ++i) {
        const sTemplateImage& image = images[i];
        if (!isPlainFileName(image.name)) {
            qWarning() << "Refused the template's picture" << image.name;
        } else if (const QString target = folder.filePath(image.name); !writeImage(image, target)) {
            qWarning() << "Skipped the template's picture" << image.name;
            skipped.append(target);
        }
        progress.report(i);
    }
    return skipped;
}

} // namespace

QString proposeFileName(const QString& location, const QString& base)
{
    if (!QFileInfo::exists(collectionFolder(location, base)))
        return base;
    for (int number = 1; number < kLastNumber; ++number) {
        const QString name = base + QString::number(number);
        if (!QFileInfo::exists(collectionFolder(location, name)) && !QDir(location).exists(name))
            return name;
    }
    return base + QString::number(kLastNumber);
}

NameCheck checkNames(const QString& location, const QString& fileName, const QString& collectionName)
{
    if (!isWord(fileName))
        return NameCheck::BadFileName;
    if (collectionName.count(' ') == collectionName.size())
        return NameCheck::BadCollectionName;
    const QString folder = collectionFolder(location, fileName);
    if (QFileInfo::exists(folder))
        return NameCheck::Taken;
    return canCreate(folder) ? NameCheck::Good : NameCheck::NotWritable;
}

QString newDatabasePath(const QString& location, const QString& fileName)
{
    return collectionFolder(location, fileName) + '/' + fileName + kExtension;
}

bool writeNewCollection(CDataFile& database, const QString& path, const QList<sTemplateImage>& images,
                        CProgressDialog* progress, FileFailure* failure, QStringList* skippedPictures)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString imageFolder = imagesFolderOf(path);
    for (const QString& made : {folder, imageFolder}) {
        if (!QDir().mkdir(made)) {
            if (failure)
                *failure = {made, {}};
            if (made != folder)
                removeFolderRecursively(folder);
            return false;
        }
    }
    if (!database.saveFile(path, failure)) {
        removeFolderRecursively(folder);
        return false;
    }
    const QStringList skipped = writeImages(images, imageFolder, progress);
    if (skippedPictures)
        *skippedPictures = skipped;
    return true;
}
