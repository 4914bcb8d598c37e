#include "newcollection/CollectionTemplate.h"

#include "database/DataFile.h"
#include "support/FileSizes.h"
#include "support/Files.h"

#include <QDir>

bool isTemplate(const QByteArray& bytes)
{
    sDBFileInfo info;
    return !bytes.isEmpty() && CDataFile::readFileHeader({}, &info, {}, &bytes);
}

std::optional<sCollectionTemplate> readTemplate(const QString& path)
{
    sCollectionTemplate result;
    result.templateBytes = readFile(path).value_or(QByteArray());
    if (!isTemplate(result.templateBytes))
        return std::nullopt;

    const QDir images(imagesFolderOf(path));
    for (const QString& name : images.entryList({"*.jpg"}, QDir::Files, QDir::Unsorted))
        result.templateImages.append({name, {}, images.filePath(name)});
    return result;
}

bool loadTemplate(CDataFile& database, const sCollectionTemplate& source)
{
    QDataStream in(source.templateBytes);
    return database.load(in, {}, {}) == CDataFile::LOAD_OK;
}
