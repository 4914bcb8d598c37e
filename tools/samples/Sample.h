#pragma once

#include "artwork/Shape.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "newcollection/types/FieldSets.h"

#include <QVariant>

// A sample collection in the making. Whatever goes wrong fails the build.
class Sample
{
public:
    // By field key. Tags and authors are one text, separated by ", ".
    using Values = std::initializer_list<std::pair<const char*, QVariant>>;

    // `dataFolder` ends with a slash. The first four arguments are those that the wizard asks for.
    Sample(const QString& fileName, const QString& name, int docType, const QString& icon, const QString& dataFolder);

    // Before the first item.
    void addField(const FieldRow& row);
    // Shows exactly these fields in the grid: keys and widths, from left to right.
    void setColumns(std::initializer_list<std::pair<const char*, int>> columns);
    // Keeps fields that no item fills out of the preview.
    void hideInPreview(std::initializer_list<const char*> keys);

    void addItem(Values values, QSize pictureSize, const Shape& picture);
    void addFilter(const QString& name, const char* key, FILTERS_OP comparison, const QString& text);
    // `categoryKey` is the field that the category tree shows.
    void save(const char* categoryKey);

private:
    int indexOf(const char* key) const;
    void setValue(slinedata& item, int index, const QVariant& value);

    CStorage m_storage;
    CDataFile m_database{&m_storage, nullptr};
    QString m_path;
};

void makeStampSample(const QString& dataFolder);
void makeBookSample(const QString& dataFolder);
